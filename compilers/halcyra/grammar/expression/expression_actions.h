// The semantic actions of the expression grammar: each turns what a rule
// matched into an operand, building the operations of the expression's
// intermediate representation as the text is parsed. An empty operand
// stands for an earlier error and travels up without a further message.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_literal.h"
#include "ir/operations/call_operation.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

class COperand;
using OperandPtr = std::shared_ptr<COperand>;
using template_argument_list = std::vector<TemplateArgument>;
using operand_list = std::vector<OperandPtr>;

// How many actions the expression grammar ran on this thread: the measure
// of how much a parse backtracks.
uint64_t& expression_action_calls();

OperandPtr binary_op_impl(const position_range& at, const scope_arg& scope, const std::string& op,
                          const OperandPtr& left, const OperandPtr& right);
OperandPtr assign_op_impl(const position_range& at, const scope_arg& scope, char op,
                          const OperandPtr& left, const OperandPtr& right);
OperandPtr ternary_impl(const position_range& at, const scope_arg& scope,
                        const OperandPtr& condition, const OperandPtr& second,
                        const OperandPtr& third);
OperandPtr increment_impl(const position_range& at, const scope_arg& scope,
                          const OperandPtr& operand, int postfix);
OperandPtr decrement_impl(const position_range& at, const scope_arg& scope,
                          const OperandPtr& operand, int postfix);
bool is_function_name(const position_range& at, const scope_arg& scope, const OperandPtr& operand);
OperandPtr address_of_impl(const position_range& at, const scope_arg& scope,
                           const OperandPtr& operand);
OperandPtr negation_impl(const position_range& at, const scope_arg& scope,
                         const OperandPtr& operand);
OperandPtr bitwise_not_impl(const position_range& at, const scope_arg& scope,
                            const OperandPtr& operand);
// `written_volatile`: the type names a type parameter bound to a volatile
// argument, which it stands for plain.
OperandPtr cast_impl(const position_range& at, const scope_arg& scope, const OperandPtr& operand,
                     const DatatypePtr& type, bool written_volatile);
OperandPtr deref_impl(const position_range& at, const scope_arg& scope, const OperandPtr& operand);
OperandPtr logical_not_impl(const position_range& at, const scope_arg& scope,
                            const OperandPtr& operand);

OperandPtr index_list_impl(const position_range& at, const scope_arg& scope,
                           const OperandPtr& base, const operand_list& subscripts);
OperandPtr index_impl(const position_range& at, const scope_arg& scope, const OperandPtr& base,
                      const operand_list& subscripts);
OperandPtr member_impl(const position_range& at, const scope_arg& scope, const OperandPtr& object,
                       const std::string& member);
OperandPtr member_ptr_impl(const position_range& at, const scope_arg& scope,
                           const OperandPtr& object, const std::string& member);

OperandPtr identifier_impl(const lookup_list& lookup, const position_range& at,
                           const scope_arg& scope, const std::string& name);
OperandPtr id_operand_impl(const position_range& at, const scope_arg& scope,
                           const std::string& name);
// An integer that no built-in type holds is reported at the literal.
OperandPtr constant_impl(const position_range& at, const scope_arg& scope,
                         const constant_value& value);
// An integer literal's text gives its constant C's type: the radix and
// the suffix decide it (0x8000 and 5u are unsigned ints, 40000 and 1L
// longs), with an int of 16 bits.
OperandPtr literal_type_impl(const position_range& text, const scope_arg& scope,
                             const OperandPtr& constant);
OperandPtr string_operand_impl(const position_range& at, const scope_arg& scope,
                               const std::string& text);
OperandPtr nullptr_impl(const position_range& at, const scope_arg& scope);

// The type queries (isclass, isenum, isfptr, isunion) and sizeof (unit 0
// bytes, 1 bits): answered at once for a known type, else deferred to an
// operation.
enum EQuery { kIsclass, kIsenum, kIsfptr, kIsunion };
OperandPtr query_type_impl(const position_range& at, const scope_arg& scope, EQuery query,
                           const DatatypePtr& type);
OperandPtr query_expr_impl(const lookup_list& lookup, const position_range& at,
                           const scope_arg& scope, EQuery query, const OperandPtr& operand);
OperandPtr sizeof_type_impl(const position_range& at, const scope_arg& scope,
                            const DatatypePtr& type, int unit);
OperandPtr sizeof_expr_impl(const lookup_list& lookup, const position_range& at,
                            const scope_arg& scope, const OperandPtr& operand, int unit);
void invalid_operand_impl(const position_range& at);

OperandPtr function_call_impl(const position_range& at, const scope_arg& scope,
                              const OperandPtr& callee, const template_argument_list& targs,
                              const operand_list& arguments);
void type_argument_impl(template_argument_list& list, const DatatypePtr& type);
bool constant_argument_impl(const lookup_list& lookup, const position_range& at,
                            const scope_arg& scope, template_argument_list& list,
                            const std::string& name);
void value_argument_impl(const position_range& at, const scope_arg& scope,
                         template_argument_list& list, const constant_value& value);
void expression_argument_impl(template_argument_list& list, const OperandPtr& operand);

OperandPtr qualified_name_impl(const position_range& at, const scope_arg& scope,
                               const std::string& name, const std::vector<DatatypePtr>& qualifiers);
OperandPtr bit_access_impl(const position_range& at, const scope_arg& scope,
                           const std::string& name, const constant_value& value);

// A callee name may open template arguments only when it names a template
// seen from the scope.
bool has_template_name(const scope_arg& scope, const OperandPtr& callee);

}  // namespace halcyra
}  // namespace tarvix
