// The actions of function templates and explicit specialisations: the
// template scope, the function made in it, explicit template arguments and
// the registration of the template with its text.
#pragma once

#include <memory>
#include <string>

#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_literal.h"
#include "symbols/function.h"
#include "symbols/template.h"

namespace tarvix {
namespace halcyra {

class COperand;

scope_arg open_template_scope(const position_range& at, const scope_arg& scope,
                              const TemplateParams& params);
FunctionPtr create_template_function(const scope_arg& template_scope, const std::string& name,
                                     const DatatypePtr& return_type, bool is_system,
                                     bool is_inline);
void add_targ_type(const scope_arg& owner, const DatatypePtr& type);
void add_targ_constant(const position_range& at, const scope_arg& lookup_scope,
                       const scope_arg& owner, const constant_value& value);
bool add_targ_by_name(const lookup_list& lookup, const scope_arg& lookup_scope,
                      const scope_arg& owner, const std::string& name);
bool add_targ_operand(const scope_arg& owner, const std::shared_ptr<COperand>& operand);
FunctionPtr register_function_template(const position_range& at, const scope_arg& target,
                                       const FunctionPtr& function, const position_range& here);

}  // namespace halcyra
}  // namespace tarvix
