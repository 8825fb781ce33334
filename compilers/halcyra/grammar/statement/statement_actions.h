// The semantic actions of the statement grammar: each turns a statement, or
// a fragment of one, into scopes, operations, operands and labels appended in
// code order to the scope being filled. Nothing here generates code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_literal.h"
#include "ir/label.h"
#include "ir/operations/statement_operations.h"

namespace tarvix {
namespace halcyra {

class COperand;
class CVar;
using OperandPtr = std::shared_ptr<COperand>;
using operand_list = std::vector<OperandPtr>;
using var_list = std::vector<std::shared_ptr<CVar>>;
using label_ptr = std::shared_ptr<CLabel>;
using group_ptr = std::shared_ptr<CLabelGroup>;
using msg_argument_list = std::vector<msg_argument>;

// One `case` (with its value) or `default` clause of a switch, in source
// order.
struct case_entry {
  bool has_value = false;
  int64_t value = 0;
  scope_arg scope;
};
using case_list = std::vector<case_entry>;

// What one if, loop or switch statement holds while it is parsed: fresh for
// each statement, so every statement gets its own scopes and label group.
struct statement_context {
  position_range keyword;
  scope_arg scope;
  group_ptr group;
  operand_list expressions;
  position_range bracket;
  scope_arg true_scope;
  scope_arg false_scope;
  case_list cases;
  int64_t case_value = 0;
  scope_arg case_scope;
  // Where continue goes when it is not the start label: in for behind the
  // body (before the increment), in do-while before the condition.
  label_ptr resume;
  // An else-if arm's else part and end label go here, behind the arm's own
  // scope, when that is not the scope itself.
  scope_arg else_owner;
};

// Labels and jumps.
bool create_label_impl(const position_range& at, const scope_arg& scope, const std::string& name);
void goto_op_impl(const position_range& at, const scope_arg& scope, const std::string& name);
void break_impl(const position_range& at, const scope_arg& scope);
void continue_impl(const position_range& at, const scope_arg& scope);
void jump_to_label_impl(const position_range& at, const scope_arg& scope, const label_ptr& label);
void set_scope_labels_impl(const scope_arg& scope, const label_ptr& first, const label_ptr& second);

// return with and without a value.
void return_op_impl(const position_range& at, const scope_arg& scope);
void return_value_op_impl(const position_range& at, const scope_arg& scope,
                          const OperandPtr& value);

// Conditions: the earlier comma parts are evaluated for their effect, the
// last one becomes the condition of a conditional operation.
void if_condition_impl(const position_range& at, const scope_arg& scope,
                       const operand_list& conditions, const group_ptr& group,
                       scope_arg& true_scope, scope_arg& false_scope);
void loop_condition_impl(const position_range& at, const scope_arg& scope,
                         const operand_list& conditions, const group_ptr& group,
                         scope_arg& true_scope, bool loop_flag);

// The variables of a declaration in a control-statement head: entered into
// the scope and initialised; the operand of the last one, or empty.
OperandPtr add_locals_impl(const lookup_list& lookup, const position_range& at,
                           const scope_arg& scope, var_list& variables);

scope_arg new_scope_impl(const position_range& at, const char* name, const scope_arg& enclosing);
void add_scope_unit_impl(const scope_arg& scope, const scope_arg& nested);
// A block's closing bracket; a function body's is its function's end.
void set_body_range_impl(const scope_arg& scope, const position_range& brace);
void add_operand_unit_impl(const scope_arg& scope, const OperandPtr& operand);
void add_expression_units_impl(const scope_arg& scope, const operand_list& operands);
// A statement operand whose value is never used: x++ becomes ++x.
OperandPtr rewrite_postfix_statement(const OperandPtr& operand);

// One recognised assembly line: its text runs from the line's begin to the
// next token after it.
void asm_block_impl(const position_range& line, const position_range& end, const scope_arg& scope);

void report_unexpected_identifier(const position_range& at, const std::string& name);
void report_unexpected_constant(const position_range& at, const constant_value& value);

// The compile-time message statements _D, _E, _I and _W.
void add_display_statement(const position_range& at, scope_arg scope,
                           const msg_argument_list& arguments);
void add_error_statement(const position_range& at, scope_arg scope,
                         const msg_argument_list& arguments);
void add_internal_error_statement(const position_range& at, scope_arg scope,
                                  const msg_argument_list& arguments);
void add_warning_statement(const position_range& at, scope_arg scope,
                           const msg_argument_list& arguments);

// The construction of the control statements.
// Opens the statement's own scope in the enclosing one, with a new label group.
void open_statement_impl(statement_context& statement, const position_range& keyword,
                         const char* name, const scope_arg& enclosing);
// A new anonymous label placed in the statement scope; empty when the scope
// refused it.
label_ptr place_label_impl(const position_range& at, const scope_arg& scope);
void add_body_scope_impl(const scope_arg& scope, const scope_arg& body);
void add_case_impl(int64_t value, const scope_arg& case_scope, case_list& cases);
void add_default_impl(const scope_arg& case_scope, case_list& cases);
void switch_op_impl(const lookup_list& lookup, const position_range& keyword,
                    const scope_arg& scope, const operand_list& expressions,
                    const case_list& cases, const group_ptr& group);

// The steps the control-statement rules take on their statement context.
enum label_member { kStartLabel, kTrueLabel, kFalseLabel, kEndLabel };
// Places an anonymous label in the statement scope as the group's member.
void label_element_impl(statement_context& statement, label_member member);
void open_body_scope_impl(statement_context& statement);
void set_bracket_impl(statement_context& statement, const position_range& bracket);
// The keyword position moves to the next token (do-while's "while" part).
void set_keyword_impl(statement_context& statement, const position_range& at);
void missing_bracket_impl(const statement_context& statement, const char* text);
void add_expression_impl(statement_context& statement, const OperandPtr& operand);
bool last_expression_present(const statement_context& statement);
void clear_expressions_impl(statement_context& statement);
// The variables of a head declaration; the operand of the last one is the
// head's only element.
void declare_head_impl(const lookup_list& lookup, statement_context& statement,
                       var_list& variables, bool at_bracket);
void if_condition_step(statement_context& statement);
// An else-if chain: the arm parsed so far waits in the chain, and the next
// one starts afresh in its else scope; a failed arm gives the place back.
// The else scope of a waiting arm follows the arm's scope instead of
// nesting in it, so the arm's condition temporaries are released before
// the next arm and a chain holds one arm's at a time; an arm whose head
// declares a variable keeps its else inside, where the variable is seen.
void push_if_arm(std::vector<statement_context>& chain, statement_context& arm);
void pop_if_arm(std::vector<statement_context>& chain, statement_context& arm);
scope_arg last_else_scope(const std::vector<statement_context>& chain);
// The waiting arms, innermost first: each takes its else scope and its end
// label.
void close_if_chain(std::vector<statement_context>& chain);
void loop_condition_step(statement_context& statement, bool loop_flag);
// Places the continue destination of for and do-while in the scope.
void resume_label_step(statement_context& statement, const scope_arg& scope);
void loop_back_step(statement_context& statement);
// The loop's continue and break destinations on its statement scope.
void loop_labels_step(statement_context& statement);
void switch_labels_step(statement_context& statement);
void case_scope_step(statement_context& statement, const position_range& word);
void set_case_value_step(statement_context& statement, int64_t value);
void add_case_step(statement_context& statement);
void add_default_step(statement_context& statement);
void switch_step(const lookup_list& lookup, statement_context& statement);

// A grammar error at the position; the parse goes on.
void statement_error_impl(const position_range& at, const char* text);

// The switch lowering of the code generation: builds the dispatch on the
// value and the case scopes into the switch scope. Until it exists, a
// stand-in puts the value and then each clause's scope behind a label of
// its own, so the clauses stay visible in order.
using switch_lowering = std::function<void(const lookup_list& lookup, const position_range& keyword,
                                           const scope_arg& scope, const OperandPtr& value,
                                           const case_list& cases, const group_ptr& group)>;
void lower_switch(const lookup_list& lookup, const position_range& keyword, const scope_arg& scope,
                  const OperandPtr& value, const case_list& cases, const group_ptr& group);
// Replaces the lowering (tests); an empty function restores the stand-in.
void set_switch_lowering(switch_lowering lowering);

}  // namespace halcyra
}  // namespace tarvix
