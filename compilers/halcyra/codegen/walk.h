// The back end's entry: every unit of a parsed translation unit is handed
// to the generate operations of its operations and operands; each scope is
// then optimised and its break and continue jumps resolved.
#pragma once

#include <memory>

#include "ir/operations/operation.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

struct SGenerationState {
  std::shared_ptr<IContext> context;
  std::shared_ptr<CScope> walked;
};

void unit_visitor(const SGenerationState& state, const SUnit& unit);
void generate_function_unit(const SGenerationState& state, const std::shared_ptr<CScope>& function);
void generate_scope_unit(const std::shared_ptr<IContext>& context,
                         const std::shared_ptr<CScope>& scope);
// The passes over a scope whose units are generated: the optimiser, then
// the resolution of its break and continue jumps.
void finish_scope_unit(const std::shared_ptr<CScope>& scope);
void generate_operand_unit(const std::shared_ptr<IContext>& context,
                           const std::shared_ptr<CScope>& scope, const OperandPtr& operand);
void generate_operation_unit(const std::shared_ptr<IContext>& context,
                             const std::shared_ptr<CScope>& scope,
                             const OperationPtr& operation);
void apply_pragma_unit(const SGenerationState& state, const std::shared_ptr<IControl>& control);

// Installs the generators of the operation classes (idempotent).
void install_generators();

}  // namespace halcyra
}  // namespace tarvix
