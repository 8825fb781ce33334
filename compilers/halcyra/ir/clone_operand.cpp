#include "ir/operand.h"

#include <string>

namespace tarvix {
namespace halcyra {

// The operand classes copy themselves by kind; until they exist only an
// empty operand can be copied, and any other ends the copy plainly.
OperandPtr CloneOperand(const OperandPtr& operand, SCloneMap&,
                        const std::shared_ptr<CScope>&) {
  if (!operand) return nullptr;
  throw std::string("failed to clone operand of kind ") + std::to_string(operand->get_kind()) +
      ": operand copies are not available";
}

}  // namespace halcyra
}  // namespace tarvix
