// What the intermediate representation calls of the code generation: the
// generation of code, post-fix, variable, assembly and string operands and
// the copy of branch scopes.
// They come with the code generation of the operations; until then they
// answer failure or refuse plainly.
#include <string>

#include "ir/operand_classes.h"
#include "ir/operand_kinds.h"
#include "ir/statement_operations.h"

namespace tarvix {
namespace halcyra {

bool GenerateCodeOperand(const std::shared_ptr<CCodeOperand>&, const std::shared_ptr<IContext>&,
                         const std::shared_ptr<CScope>&, bool, const DatatypePtr&) {
  return false;
}

bool GeneratePostFix(const std::shared_ptr<CPostFixOperand>&, const std::shared_ptr<IContext>&,
                     const std::shared_ptr<CScope>&, bool, const DatatypePtr&) {
  return false;
}

bool GenerateVarOperand(const std::shared_ptr<CVarOperand>&, const std::shared_ptr<IContext>&,
                        const std::shared_ptr<CScope>&, bool, const DatatypePtr&) {
  return false;
}

bool GenerateAsmOperand(const std::shared_ptr<CAsmOperand>&, const std::shared_ptr<IContext>&,
                        const std::shared_ptr<CScope>&) {
  return false;
}

bool GenerateStringOperand(const std::shared_ptr<CStringOperand>&,
                           const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&,
                           const DatatypePtr&) {
  return false;
}

IOperation::ScopePtr copy_branch_scope(const IOperation::ScopePtr& branch, SCloneMap&) {
  if (branch) throw std::string("failed to copy a branch scope: scope copies are not available");
  return nullptr;
}

}  // namespace halcyra
}  // namespace tarvix
