#include "codegen/unit_generator.h"

#include "codegen/ghost_pass.h"
#include "codegen/symbol_resolver.h"
#include "codegen/walk.h"
#include "driver/job.h"
#include "ir/unit_walk.h"
#include "symbols/function.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {

namespace {

// A function handed out for a call or an operator (an inline one expanded
// from its generated body) has its body generated first.
void GenerateForPreparation(const FunctionPtr& function, const std::shared_ptr<IContext>& context) {
  SGenerationState state{context ? context : std::make_shared<IContext>(), nullptr};
  generate_function_unit(state, function);
}

}  // namespace

void generate_units(const std::shared_ptr<CGlobal_Scope>& scope) {
  install_generators();
  install_symbol_resolver();
  register_preparation_pass(&GenerateForPreparation);
  SGenerationState state{std::make_shared<IContext>(), scope};
  generate_units(scope, [&](const SUnit& unit) { unit_visitor(state, unit); }, abort_flag);
}

void ghost_parser(const std::shared_ptr<CGlobal_Scope>& scope) { remap_ghosts(scope); }

void collect_global_string_code(const std::shared_ptr<CGlobal_Scope>& scope) {
  if (scope) scope->collect_global_string_code();
}

}  // namespace halcyra
}  // namespace tarvix
