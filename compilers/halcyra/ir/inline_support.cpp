/*
 * Redirects a callee's parameters to the caller's variables through the clone map, restamps
 * expanded code with one source position, and answers two type queries.
 */
#include "ir/inline_support.h"

#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

void SeedParameterClones(const std::vector<std::pair<uint32_t, int32_t>>& pairs,
                         SCloneMap& clones, const std::shared_ptr<CFunction>& callee) {
  if (!callee) return;
  for (const auto& pair : pairs) {
    // A negative index is dropped before the cast, which would turn -1 into 4294967295; an index
    // past the last parameter is left to the null check on the look-up.
    if (pair.second < 0) continue;
    if (VarPtr parameter = callee->get_param_var(static_cast<uint32_t>(pair.second)))
      clones.Set(parameter->get_id(), pair.first);
  }
}

void StampCodePosition(const OperandPtr& operand, uint32_t file, uint16_t line) {
  if (!operand) return;
  operand->visit_code([file, line](InstrList& code) {
    for (SInstr& record : code) {
      record.file_id = file;
      record.line = line;
    }
  });
}

bool IsScopeTypeKind(uint32_t kind) { return kind == 200 || kind == 201; }

DatatypePtr FindTypeForName(const std::string& name, const std::shared_ptr<CScope>& scope) {
  // Template arguments and qualified names come with the template and
  // name look-ups of the symbols.
  return scope ? scope->find_type(name.c_str(), true) : nullptr;
}

}  // namespace halcyra
}  // namespace tarvix
