// The least the walker needs of the one expression form not translated yet:
// members reached through 'this' inside a method answer "not handled", so
// the name is looked up as any other.
#include "semantics/later_parts.h"

namespace tarvix {
namespace ardix {

COperand* TranslateMemberOfThis(ParseNodeIterator, COperand*, COpResult*, bool, bool* handled) {
  *handled = false;
  return nullptr;
}

}  // namespace ardix
}  // namespace tarvix
