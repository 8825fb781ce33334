// The actions of a template head: the parameter records and the text range
// a templated struct, union or class is read again from.
#pragma once

#include <string>

#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_literal.h"
#include "symbols/template.h"

namespace tarvix {
namespace halcyra {

template_param make_template_type_param(const position_range& at, const std::string& name,
                                        const DatatypePtr& default_type);
// False without a type: the value-parameter alternative then fails.
bool make_template_val_param(template_param& out, const position_range& at,
                             const std::string& name, const DatatypePtr& type);
bool make_template_val_param_with_default(template_param& out, const position_range& at,
                                          const std::string& name, const DatatypePtr& type,
                                          const constant_value& value);
// "unexpected constant " and the value, at the constant.
void template_constant_error(const position_range& at, const constant_value& value);
// The definition's text from `at` up to `here`, kept in its template; a
// type that is no template is reported.
void set_template_text(const position_range& at, const DatatypePtr& type,
                       const position_range& here);
void error_text_impl(const position_range& at, const char* text);

}  // namespace halcyra
}  // namespace tarvix
