#include "grammar/function/function_template_actions.h"

#include "driver/print_manager.h"
#include "grammar/types/plaintype_actions.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {

namespace {

SourceRange range_of(const position_range& at) { return SourceRange{at.begin(), at.end()}; }

// A function answers no to is_template (it is no template type), so the
// template is asked for directly: the owner's own or an enclosing one.
TemplatePtr template_of(const scope_arg& owner) {
  return owner ? owner->get_template() : nullptr;
}

}  // namespace

scope_arg open_template_scope(const position_range& at, const scope_arg& scope,
                              const TemplateParams& params) {
  return create_template_scope(range_of(at), scope, "", params);
}

FunctionPtr create_template_function(const scope_arg& template_scope, const std::string& name,
                                     const DatatypePtr& return_type, bool is_system,
                                     bool is_inline) {
  if (!template_scope) return nullptr;
  return template_scope->create_template_function(name.c_str(), return_type, is_system,
                                                  is_inline);
}

void add_targ_type(const scope_arg& owner, const DatatypePtr& type) {
  if (TemplatePtr templ = template_of(owner)) templ->add_argument(type);
}

void add_targ_constant(const position_range& at, const scope_arg& lookup_scope,
                       const scope_arg& owner, const constant_value& value) {
  TemplatePtr templ = template_of(owner);
  if (!templ || !lookup_scope) return;
  ScopePtr global = lookup_scope->get_global_scope();
  DatatypePtr type = global ? global->find_value_type(value) : nullptr;
  if (!type) return;
  templ->add_argument(std::make_shared<CConstant>(range_of(at), "", type,
                                                  boost::optional<const_value>(value)));
}

bool add_targ_by_name(const lookup_list&, const scope_arg& lookup_scope, const scope_arg& owner,
                      const std::string& name) {
  TemplatePtr templ = template_of(owner);
  if (!templ || !lookup_scope) return false;
  const_value value;
  if (ConstantPtr constant =
          lookup_scope->find_constant(current_instance_context(), name, &value, true)) {
    templ->add_argument(constant);
    return true;
  }
  if (auto param = templ->find_type_param(name)) {
    // A parameter without a default stands for itself, as its placeholder.
    DatatypePtr type = param->default_type;
    if (!type) type = make_type<CDummyType>(param->range, owner, param->name.c_str());
    templ->add_argument(type);
    return true;
  }
  if (auto param = templ->find_val_param(name)) {
    templ->add_argument(param->constant);
    return true;
  }
  return false;
}

bool add_targ_operand(const scope_arg& owner, const std::shared_ptr<COperand>& operand) {
  TemplatePtr templ = template_of(owner);
  if (templ) templ->add_argument(operand);
  return true;
}

FunctionPtr register_function_template(const position_range& at, const scope_arg& target,
                                       const FunctionPtr& function, const position_range& here) {
  if (!function || !target) {
    report_error_at(at.begin(), "internal error, scope is not a function");
    return nullptr;
  }
  target->add_template(function);
  TemplatePtr templ = function->get_template();
  if (!templ) {
    report_error_at(at.begin(), "'", function->get_name().c_str(), "' is not a template");
    return nullptr;
  }
  templ->set_text(at.begin(), here.begin());
  if (templ->has_arguments()) {
    ScopePtr base =
        target->find_template(at.begin(), function->get_name(), templ->get_arguments(), false);
    TemplatePtr base_template = base ? base->get_template() : nullptr;
    if (!base_template || base_template == templ) {
      report_error_at(at.begin(), "no base template found for specialisation");
      return nullptr;
    }
    templ->set_base(base_template);
  }
  return function;
}

}  // namespace halcyra
}  // namespace tarvix
