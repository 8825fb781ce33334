// What an enum specifier makes: the new enum type, its elements and its
// registration in the scope.
#pragma once

#include <memory>
#include <string>

#include "grammar/declaration/grammar_types.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

class COperand;

// The type named "int" of the scope or an enclosing one.
DatatypePtr enum_int_type(const scope_arg& scope);
// A new, unregistered enum type without elements.
DatatypePtr make_enum_type_impl(const position_range& at, const scope_arg& scope,
                                const std::string& name, const DatatypePtr& base);
void enum_set_defined(const DatatypePtr& type);
// A defined enum: the registered type (this one, or an equal one already
// there); else the known type of its name. Empty after a message.
DatatypePtr register_enum_impl(const position_range& at, const scope_arg& scope,
                               const DatatypePtr& type);
bool enum_element_add_impl(const position_range& at, const scope_arg& scope,
                           const DatatypePtr& type, const std::string& name,
                           const std::shared_ptr<COperand>& value);
bool enum_element_add_def_impl(const position_range& at, const scope_arg& scope,
                               const DatatypePtr& type, const std::string& name);
// Reports the text at the range's begin as an error, once however often
// the text is read, as a type's fault.
void enum_error_impl(const position_range& at, const scope_arg& scope, const char* text);

}  // namespace halcyra
}  // namespace tarvix
