#include "codegen/unit_generator.h"

#include <set>

#include "codegen/ghost_pass.h"
#include "codegen/symbol_resolver.h"
#include "codegen/template_instances.h"
#include "codegen/walk.h"
#include "driver/job.h"
#include "driver/print_manager.h"
#include "ir/type_substitution.h"
#include "ir/unit_walk.h"
#include "symbols/function.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {

namespace {

// A function handed out for a call or an operator (an inline one expanded
// from its generated body) has its units generated when it is prepared.
void GeneratePreparedUnit(const FunctionPtr& function, const std::shared_ptr<IContext>& context,
                          const SUnit& unit) {
  const std::shared_ptr<IContext> used = context ? context : std::make_shared<IContext>();
  switch (unit.kind) {
    case kOperandUnit:
      generate_operand_unit(used, function, unit.operand);
      break;
    case kOperationUnit:
      generate_operation_unit(used, function, unit.operation);
      break;
    case kScopeUnit:
      generate_scope_unit(used, unit.scope);
      break;
    default:
      report_internal_error("", "executed unexpected code in stat_visitor");
  }
}

// An instance of a function template is made while code is generated,
// after the walk that gave the unit's variables their instances: its own
// variables of template types take theirs here.
void SubstituteTypes(const FunctionPtr& function, const std::shared_ptr<IContext>& context,
                     CScope::TypeMap* map) {
  if (function->get_specialisation()) instance_type_visitor(context, map).visit_function(function);
  substitute_types(function, *map);
}

// A template instance is made while the code that uses it is generated and
// is no unit of the walk: its units were generated when it was prepared
// (in the instance's context, which is gone now), and the passes over its
// whole body (optimiser, break and continue) run here. An inline one lives
// on in its callers' copies only.
void CompleteInstances(const std::shared_ptr<CGlobal_Scope>& scope) {
  std::set<const CScope*> walked;
  for (const SUnit& unit : scope->get_units())
    if (unit.kind == kFunctionUnit && unit.scope) walked.insert(unit.scope.get());
  for (const auto& entry : scope->get_functions()) {
    if (abort_flag.load()) return;
    const FunctionPtr& function = entry.second;
    if (!function || function->is_inline() || !function->get_specialisation() ||
        walked.count(function.get()))
      continue;
    finish_scope_unit(function);
  }
}

}  // namespace

void generate_units(const std::shared_ptr<CGlobal_Scope>& scope) {
  install_generators();
  install_symbol_resolver();
  register_preparation_pass({&SubstituteTypes, &GeneratePreparedUnit});
  SGenerationState state{std::make_shared<IContext>(), scope};
  // The variables of template types take their instances before any code
  // that uses them is generated.
  CScope::TypeMap instances = scope->get_type_map();
  instance_type_visitor(state.context, &instances).visit_scope(scope);
  scope->set_type_map(instances);
  generate_units(scope, [&](const SUnit& unit) { unit_visitor(state, unit); }, abort_flag);
  CompleteInstances(scope);
}

void ghost_parser(const std::shared_ptr<CGlobal_Scope>& scope) { remap_ghosts(scope); }

void collect_global_string_code(const std::shared_ptr<CGlobal_Scope>& scope) {
  if (scope) scope->collect_global_string_code();
}

}  // namespace halcyra
}  // namespace tarvix
