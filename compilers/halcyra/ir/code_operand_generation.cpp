#include "ir/operand_classes.h"

namespace tarvix {
namespace halcyra {

// The generation of code operands comes with the code generation of the
// operations; until it lands a code operand cannot be generated.
bool GenerateCodeOperand(const std::shared_ptr<CCodeOperand>&, const std::shared_ptr<IContext>&,
                         const std::shared_ptr<CScope>&, bool, const DatatypePtr&) {
  return false;
}

// Likewise the post-fix generation, which comes with it.
bool GeneratePostFix(const std::shared_ptr<CPostFixOperand>&, const std::shared_ptr<IContext>&,
                     const std::shared_ptr<CScope>&, bool, const DatatypePtr&) {
  return false;
}

}  // namespace halcyra
}  // namespace tarvix
