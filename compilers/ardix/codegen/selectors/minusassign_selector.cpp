// The selector of '-='. The value is in the left slot, the destination in
// the right one; the value of the operation is the destination's new value.
#include "codegen/links/operator_links.h"
#include "codegen/selectors/store_cases.h"

namespace tarvix {
namespace ardix {

COperand* CMinusassignOperation::generate(int32_t file_id, uint16_t line) {
  return SelectStore(this, &left, &right, result, "Minusassign", file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
