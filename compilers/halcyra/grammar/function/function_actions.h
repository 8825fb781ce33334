// The actions that turn a function declaration into a CFunction held by a
// scope: the function made when its name is read, its parameters, its
// fixed address, its entry into a scope's function list and its body.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_literal.h"
#include "symbols/function.h"

namespace tarvix {
namespace halcyra {

FunctionPtr create_function(const position_range& at, const scope_arg& scope,
                            const std::vector<std::string>& storage_words,
                            const DatatypePtr& return_type, const std::string& name,
                            bool is_inline, bool is_system);
// `written_volatile`: volatile stood among the parameter's leading words.
bool declare_param(const scope_arg& scope, const VarPtr& variable, bool indirect,
                   bool written_volatile);
bool declare_unnamed_param(const position_range& at, const scope_arg& scope,
                           const DatatypePtr& type, bool indirect, bool written_volatile);
bool declare_fptr_param(const position_range& at, const scope_arg& scope,
                        const std::vector<DatatypePtr>& param_types, const std::string& name,
                        const DatatypePtr& return_type);
bool param_identifier_error(const position_range& at, const std::string& identifier);
bool param_constant_error(const position_range& at, const constant_value& value);
void set_function_address(const scope_arg& function, int64_t value);
void set_function_address_name(const scope_arg& function, const std::string& name);
// The function the target scope holds afterwards, or empty. A second
// definition is reported and answered with the new function, which no
// list keeps, so the first body and its range stay.
FunctionPtr declare_function(const position_range& at, const scope_arg& scope,
                             const scope_arg& target, const SpecialisationPtr& record,
                             const FunctionPtr& function, bool allow_nested);
bool set_function_body(const FunctionPtr& function, const scope_arg& body);

}  // namespace halcyra
}  // namespace tarvix
