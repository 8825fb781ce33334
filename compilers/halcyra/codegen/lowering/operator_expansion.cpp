#include "codegen/lowering/operator_expansion.h"

#include "codegen/inline/inline_expansion.h"
#include "codegen/lowering/operator_call.h"
#include "codegen/operations/floating_operands.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/call_resolution.h"
#include "ir/inline_support.h"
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
  found->pairs.clear();
  found->function = FindOperatorFunction(&found->pairs, at, context, name, scope,
                                         found->arguments, types, mode);
  return found->function;
}

std::shared_ptr<CFunction> find_value_operator_function(
    SOperatorFunction* found, const my_position_iterator& at,
    const IOperation::ContextPtr& context, const std::string& name,
    const IOperation::ScopePtr& scope, const std::vector<TemplateArgumentValue>& types, int mode) {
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
  found.parameters = SCloneMap();
  SCloneMap access;
  bind_parameters(*function, found.pairs, &found.parameters);
  std::vector<ParamPtr> params = function->get_params();
  for (size_t index = 0; index < found.arguments.size() && index < params.size(); ++index) {
    OperandPtr argument = found.arguments[index];
    if (argument && argument->get_value_operand()) argument = argument->get_value_operand();
    if (!argument || !params[index] || !params[index]->get_var()) continue;
    uint32_t holder = 0;
    const uint16_t offset = argument->get_offset(&holder);
    if (offset != 0) access.Set(params[index]->get_var()->get_id(), uint32_t(offset) * 8);
  }
  inline_function_body(scope, function, code, found.parameters, access);
  if (warn_empty && !has_real_code(code->get_code())) {
    std::string text =
        "operation '" + format_call_text(name, function->get_text(0)) + "' generated no code";
    report_warning_at(at, text.c_str());
  }
  if (!settings().debug_inline) StampCodePosition(code, file, line);
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
