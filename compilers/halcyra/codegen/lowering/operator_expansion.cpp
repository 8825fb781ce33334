/*
 * Finds the inline function for an operation and copies its body into a code operand, with one
 * SOperatorFunction shared by both steps. The search reads the arguments and leaves the function
 * and its pairs; the expansion turns these into the parameter map that its caller may read
 * afterwards. Callers must stop on an empty function, since the expansion dereferences it.
 */
#include "codegen/lowering/operator_expansion.h"

#include "codegen/inline/inline_expansion.h"
#include "codegen/lowering/operator_call.h"
#include "codegen/operations/floating_operands.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/call_resolution.h"
#include "ir/inline_support.h"
#include "ir/operand_checks.h"
#include "symbols/function.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

std::shared_ptr<CFunction> find_operator_function(SOperatorFunction* found,
                                                  const my_position_iterator& at,
                                                  const IOperation::ContextPtr& context,
                                                  const std::string& name,
                                                  const IOperation::ScopePtr& scope,
                                                  const std::vector<TemplateArgumentValue>& types,
                                                  int mode) {
  // One struct may be searched with several type lists in turn, so pairs from an earlier try must
  // not remain.
  found->pairs.clear();
  found->function = FindOperatorFunction(&found->pairs, at, context, name, scope,
                                         found->arguments, types, mode);
  return found->function;
}

std::shared_ptr<CFunction> find_value_operator_function(
    SOperatorFunction* found, const my_position_iterator& at,
    const IOperation::ContextPtr& context, const std::string& name,
    const IOperation::ScopePtr& scope, const std::vector<TemplateArgumentValue>& types, int mode) {
  // Both fields are emptied so that a struct used before does not keep an older find.
  if (has_floating_operand(found->arguments)) {
    found->pairs.clear();
    found->function = nullptr;
    return nullptr;
  }
  return find_operator_function(found, at, context, name, scope, types, mode);
}

void report_missing_operator_function(const my_position_iterator& at, const std::string& name,
                                      const std::string& missing) {
  if (settings().developer) {
    report_error_at(at, missing.c_str());
  } else {
    std::string text = "failed to generate code for " + name;
    report_error_at(at, text.c_str());
  }
}

bool expand_operator_function(SOperatorFunction& found, const std::string& name,
                              const OperandPtr& code, const IOperation::ScopePtr& scope,
                              const my_position_iterator& at, uint32_t file, uint16_t line,
                              bool warn_empty) {
  const std::shared_ptr<CFunction>& function = found.function;
  if (!function->is_inline()) {
    std::string text = function->get_text(0) + " must be inline";
    report_error_at(at, text.c_str());
    return false;
  }
  // Starts from an empty map, so bindings of an earlier expansion cannot mix in.
  found.parameters = SCloneMap();
  bind_parameters(*function, found.pairs, &found.parameters);
  // A member or element argument is its variable seen at an offset: the
  // body reaches it there.
  AccessList accesses;
  // The index travels with each access and later selects the parameter, which relies on the
  // arguments being in parameter order.
  for (size_t index = 0; index < found.arguments.size(); ++index)
    CollectAccessValue(found.arguments[index], uint32_t(index), &accesses);
  SCloneMap access;
  std::vector<ParamPtr> params = function->get_params();
  for (const auto& entry : accesses) {
    // An index past the last parameter, or a parameter without a variable, is passed over.
    ParamPtr param = entry.second < params.size() ? params[entry.second] : nullptr;
    if (param && param->get_var()) access.Set(param->get_var()->get_id(), entry.first);
  }
  // Both maps must be complete by now, as the copy is made with them.
  inline_function_body(scope, function, code, found.parameters, access);
  // An empty body is only warned about; the expansion still counts as done.
  if (warn_empty && !has_real_code(code->get_code())) {
    std::string text =
        "operation '" + format_call_text(name, function->get_text(0)) + "' generated no code";
    report_warning_at(at, text.c_str());
  }
  // Stamping follows the copy so that it covers the copied code; under debug_inline the code is
  // left unstamped.
  if (!settings().debug_inline) StampCodePosition(code, file, line);
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
