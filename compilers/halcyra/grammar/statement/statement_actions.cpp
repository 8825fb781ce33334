/*
 * Turns the statements the grammar recognises into units (operands, operations and nested scopes)
 * appended to a CScope in the order of the calls. The steps of one statement share a
 * statement_context: open_statement_impl gives it a scope and a label group, later steps add
 * expressions, conditions, cases and labels, and closing steps read them back, so a label must be
 * placed before the step that reads it from the group. Arms of an else-if chain wait in a vector
 * and are closed from the last one outwards. Switches go through a lowering that can be replaced
 * at run time, guarded by a mutex.
 */
#include "grammar/statement/statement_actions.h"

#include <mutex>
#include <sstream>

#include "driver/job.h"
#include "driver/print_manager.h"
#include "grammar/parse_stack_guard.h"
#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/source_position.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

SUnit operand_unit(const OperandPtr& operand) {
  SUnit unit;
  unit.kind = kOperandUnit;
  unit.operand = operand;
  return unit;
}

SUnit operation_unit(const OperationPtr& operation) {
  SUnit unit;
  unit.kind = kOperationUnit;
  unit.operation = operation;
  return unit;
}

SUnit scope_unit(const scope_arg& scope) {
  SUnit unit;
  unit.kind = kScopeUnit;
  unit.scope = scope;
  return unit;
}

void append_operation(const scope_arg& scope, const OperationPtr& operation) {
  scope->add_unit(operation_unit(operation));
}

// The earlier comma parts of a condition, evaluated for their effect.
void append_effects(const scope_arg& scope, const operand_list& parts) {
  // The last part is left to the caller as the value: for "a++, b, c" units are added for a++ and
  // b only. Writing i + 1 < size keeps an empty list from wrapping below zero.
  for (size_t i = 0; i + 1 < parts.size(); ++i)
    if (parts[i]) scope->add_unit(operand_unit(rewrite_postfix_statement(parts[i])));
}

// Only whether the function is an interrupt matters to a return; the priority written to `high` is
// dropped.
bool in_interrupt(const FunctionPtr& function) {
  bool high = false;
  return is_interrupt_function(*function, &high);
}

std::mutex& lowering_lock() {
  static std::mutex lock;
  return lock;
}

// Empty until set_switch_lowering fills it. The reference is to shared state, so it is read or
// written only with lowering_lock() held.
switch_lowering& installed_lowering() {
  static switch_lowering lowering;
  return lowering;
}

// STAND-IN for the code generation's lowering: no dispatch yet, only the
// value and the clauses in source order, each behind a label of its own.
void lower_switch_standin(const lookup_list&, const position_range& keyword,
                          const scope_arg& scope, const OperandPtr& value,
                          const case_list& cases, const group_ptr&) {
  const source_location where = get_source_location(keyword, scope);
  if (value) scope->add_unit(operand_unit(value));
  bool had_default = false;
  for (const case_entry& entry : cases) {
    if (!entry.has_value) {
      // A second default is reported but still gets its label and scope below, so its statements
      // stay in the tree.
      if (had_default) report_error_at(keyword.begin(), "duplicate 'default' label");
      had_default = true;
    }
    auto label = scope->add_label(std::make_shared<CLabel>());
    label->SetAddress(where.file, where.line);
    append_operation(scope, std::make_shared<CLabelOperation>(label, where.file, where.line));
    if (entry.scope) scope->add_unit(scope_unit(entry.scope));
  }
}

// A use of a struct template has its size only once code generation makes
// its instance.
bool is_template_use(const DatatypePtr& type) {
  // A pointer or reference to a template use is no such case, so it is ruled out before the scope
  // behind the type is looked at.
  if (type->is_pointer() || type->is_reference()) return false;
  std::shared_ptr<CScope> scope = type->as_scope();
  return scope && scope->get_template() && !scope->get_template_args().empty();
}

}  // namespace

// Defines a named label at the current end of the scope. The result is false only when the scope
// refuses the label; a duplicate is reported here and still returns true.
bool create_label_impl(const position_range& at, const scope_arg& scope, const std::string& name) {
  label_ptr label = scope->find_label(name, false, 0);
  if (!label) {
    label = std::make_shared<CLabel>(name);
  } else {
    uint32_t file = 0;
    uint16_t line = 0;
    // Having an address is what marks a label as defined. One that was only named by an earlier
    // goto has none, and is completed below as the same object, so the jumps already made to it
    // reach this definition.
    if (label->GetAddress(&file, &line)) {
      const char* file_name = scope->get_file_name(file);
      const std::string where =
          std::string(file_name ? file_name : "???") + ":" + std::to_string(line);
      report_error_at(at.begin(), "duplicate label '", name.c_str(), "', already defined on ",
                      where.c_str());
      return true;
    }
  }
  const source_location where = get_source_location(at, scope);
  label->SetAddress(where.file, where.line);
  label_ptr registered = scope->add_label(label);
  if (!registered) {
    report_error_at(at.begin(), "failed to add label '", name.c_str(), "' to the scope");
    return false;
  }
  append_operation(scope, std::make_shared<CLabelOperation>(registered, where.file, where.line));
  return true;
}

void goto_op_impl(const position_range& at, const scope_arg& scope, const std::string& name) {
  const source_location where = get_source_location(at, scope);
  label_ptr label = scope->find_label(name, true, 0);
  if (!label) {
    // Undefined until its definition; an unplaced one is reported at this
    // first use when the function's labels are resolved.
    auto created = std::make_shared<CLabel>(name);
    // Only the place of use is recorded, not an address, so create_label_impl does not take the
    // later definition for a duplicate.
    created->SetReference(where.file, where.line);
    label = scope->add_label(created);
  }
  append_operation(scope, std::make_shared<CJumpOperation>(label, where.file, where.line));
}

// The operation carries its position and no target, unlike a goto; the labels of the enclosing
// loop or switch are given to its scope by set_scope_labels_impl.
void break_impl(const position_range& at, const scope_arg& scope) {
  const source_location where = get_source_location(at, scope);
  append_operation(scope, std::make_shared<CBreakOperation>(where.file, where.line));
}

void continue_impl(const position_range& at, const scope_arg& scope) {
  const source_location where = get_source_location(at, scope);
  append_operation(scope, std::make_shared<CContinueOperation>(where.file, where.line));
}

void jump_to_label_impl(const position_range& at, const scope_arg& scope, const label_ptr& label) {
  const source_location where = get_source_location(at, scope);
  append_operation(scope, std::make_shared<CJumpOperation>(label, where.file, where.line));
}

void set_scope_labels_impl(const scope_arg& scope, const label_ptr& first, const label_ptr& second) {
  scope->set_jump_labels(first, second);
}

void return_op_impl(const position_range& at, const scope_arg& scope) {
  FunctionPtr function = scope->get_function();
  if (!function) {
    report_error_at(at.begin(), "unexpected 'return' statement");
    return;
  }
  const source_location where = get_source_location(at, scope);
  append_operation(scope,
                   std::make_shared<CReturnOperation>(where.file, where.line, in_interrupt(function)));
  // Checked after the return is appended, so the operation stays even when the error is reported.
  // A function with no return type known yet gives no error.
  DatatypePtr type = function->get_return_type();
  if (type && type->get_size() != 0) report_error_at(at.begin(), "function must return a value");
}

void return_value_op_impl(const position_range& at, const scope_arg& scope,
                          const OperandPtr& value) {
  FunctionPtr function = scope->get_function();
  if (!function) {
    report_error_at(at.begin(), "unexpected 'return' statement");
    return;
  }
  const source_location where = get_source_location(at, scope);
  DatatypePtr type = function->get_return_type();
  // Size zero alone does not mean void: a dummy type and a struct template whose instance is not
  // made yet are let through, and their value is kept in the return.
  if (type && type->get_kind() != kDummyKind && type->get_size() == 0 && !is_template_use(type)) {
    report_error_at(at.begin(), "'void' function returning a value");
    // A void function has no return variable to take the value: the
    // return alone is kept, so the user's error is the only message.
    append_operation(scope,
                     std::make_shared<CReturnOperation>(where.file, where.line, in_interrupt(function)));
    return;
  }
  append_operation(scope, std::make_shared<CReturnOperation>(value, where.file, where.line,
                                                             in_interrupt(function)));
}

// Appends the condition of an if and hands back the two scopes its arms are to fill. With no
// condition nothing is appended and both scopes are left as they were, so a caller cannot count on
// them being set.
void if_condition_impl(const position_range& at, const scope_arg& scope,
                       const operand_list& conditions, const group_ptr& group,
                       scope_arg& true_scope, scope_arg& false_scope) {
  if (conditions.empty()) return;
  const source_location where = get_source_location(at, scope);
  append_effects(scope, conditions);
  // Both scopes start as children of the statement's scope; push_if_arm may later move the false
  // one outwards.
  true_scope = new_scope_impl(at, "true", scope);
  false_scope = new_scope_impl(at, "false", scope);
  auto condition = std::make_shared<CConditionalOperation>(conditions.back(), true_scope,
                                                           false_scope, group, false);
  scope->add_unit(operand_unit(MakeCodeOperand(condition, where.file, where.line)));
}

// Like if_condition_impl but with no false scope, since leaving the loop is simply running on to
// what follows in the scope.
void loop_condition_impl(const position_range& at, const scope_arg& scope,
                         const operand_list& conditions, const group_ptr& group,
                         scope_arg& true_scope, bool loop_flag) {
  const source_location where = get_source_location(at, scope);
  // A body opened earlier by open_body_scope_impl is reused. The scope is made before the empty
  // check, so a loop with no condition, such as for (;;), still has a body to fill but gets no
  // conditional operation.
  if (!true_scope) true_scope = new_scope_impl(at, "true", scope);
  if (conditions.empty()) return;
  append_effects(scope, conditions);
  auto condition = std::make_shared<CConditionalOperation>(conditions.back(), true_scope, nullptr,
                                                           group, loop_flag);
  scope->add_unit(operand_unit(MakeCodeOperand(condition, where.file, where.line)));
}

// Adds the declared variables and their initial values to the scope in order, then returns an
// operand for the last one, which lets a declaration serve as a condition. For "char a = 1, b =
// f()" that is b. The result is null for an empty list or a null last entry.
OperandPtr add_locals_impl(const lookup_list&, const position_range& at, const scope_arg& scope,
                           var_list& variables) {
  for (auto& variable : variables) {
    if (!variable) continue;
    // The scope may answer with another object than the one offered. The list entry is replaced by
    // it, so the init code and the returned operand speak of the variable the scope holds.
    if (auto held = scope->add_var(variable)) variable = held;
    variable->generate_init_code(nullptr, scope);
    // Tested after the init code is generated, so an element count settled by then is the one
    // judged.
    if (!variable->is_not_array() && variable->get_element_count() == 0)
      report_error_at(at.begin(), "zero array dimension");
  }
  if (variables.empty() || !variables.back()) return nullptr;
  const std::shared_ptr<CVar>& last = variables.back();
  const SSourceLocation where = get_source_location(last->get_pos().begin, *scope);
  return MakeVarOperand(last, false, where.file, static_cast<uint16_t>(where.line));
}

// The new scope knows its parent, but the parent has no unit for it yet. Its contents join the
// code only through add_scope_unit_impl, a conditional operation or a case entry that holds it.
scope_arg new_scope_impl(const position_range& at, const char* name, const scope_arg& enclosing) {
  return std::make_shared<CScope>(SourceRange{at.begin(), at.end()}, name, enclosing, 0xFFFF);
}

void add_scope_unit_impl(const scope_arg& scope, const scope_arg& nested) {
  if (nested) scope->add_unit(scope_unit(nested));
}

void set_body_range_impl(const scope_arg& scope, const position_range& brace) {
  if (scope) scope->set_body_range(SourceRange{brace.begin(), brace.end()});
}

void add_operand_unit_impl(const scope_arg& scope, const OperandPtr& operand) {
  if (operand) scope->add_unit(operand_unit(operand));
}

// Unlike append_effects this takes the last operand too, because in an expression statement no
// value is left over for a caller.
void add_expression_units_impl(const scope_arg& scope, const operand_list& operands) {
  for (const OperandPtr& operand : operands)
    if (operand) scope->add_unit(operand_unit(rewrite_postfix_statement(operand)));
}

OperandPtr rewrite_postfix_statement(const OperandPtr& operand) {
  return resolve_postfix_operand(operand);
}

// The block's text runs from the start of `line` up to the start of `end`, so the closing token is
// not part of it.
void asm_block_impl(const position_range& line, const position_range& end, const scope_arg& scope) {
  const source_location where = get_source_location(line, scope);
  scope->add_unit(operand_unit(MakeAsmOperand(line.begin(), end.begin(), where.file, where.line)));
}

// Silent once the parse stack is exhausted: the parse then stops wherever it happens to be, and
// blaming the word found there would mislead the user.
void report_unexpected_identifier(const position_range& at, const std::string& name) {
  if (parse_stack_exhausted()) return;
  report_error_at(at.begin(), "unexpected identifier '", name.c_str(), "'");
}

void report_unexpected_constant(const position_range& at, const constant_value& value) {
  if (parse_stack_exhausted()) return;
  std::ostringstream text;
  // The pointer form of boost::get yields null on another type instead of throwing, which picks
  // the branch. A double is printed with the stream's default six significant digits, so
  // 3.14159265 shows as 3.14159.
  if (const int64_t* integer = boost::get<int64_t>(&value))
    text << *integer;
  else
    text << boost::get<double>(value);
  report_error_at(at.begin(), "unexpected constant '", text.str().c_str(), "'");
}

namespace {

// One body for the four message statements; it works for any operation type constructed from a
// file id, a line and the arguments.
template <class Operation>
void add_message(const position_range& at, const scope_arg& scope,
                 const msg_argument_list& arguments) {
  SSourcePosition place = get_source_position(at.begin());
  // File id 0 stays when the position has no file name or the scope has no global scope.
  uint32_t file = 0;
  if (place.file && !place.file->empty()) {
    if (auto global = scope->get_global_scope()) file = global->find_file_id(place.file->c_str());
  }
  append_operation(scope, std::make_shared<Operation>(file, static_cast<uint16_t>(place.line),
                                                      arguments));
}

}  // namespace

void add_display_statement(const position_range& at, scope_arg scope,
                           const msg_argument_list& arguments) {
  add_message<CDisplayOperation>(at, scope, arguments);
}

void add_error_statement(const position_range& at, scope_arg scope,
                         const msg_argument_list& arguments) {
  add_message<CErrorOperation>(at, scope, arguments);
}

void add_internal_error_statement(const position_range& at, scope_arg scope,
                                  const msg_argument_list& arguments) {
  add_message<CInternalErrorOperation>(at, scope, arguments);
}

void add_warning_statement(const position_range& at, scope_arg scope,
                           const msg_argument_list& arguments) {
  add_message<CWarningOperation>(at, scope, arguments);
}

// Adds the new scope to the enclosing one at once, which fixes the statement's place among its
// neighbours before its contents are known. Only the keyword, scope and group are set;
// expressions, cases and the other scopes keep what they held, so the context must start out
// fresh.
void open_statement_impl(statement_context& statement, const position_range& keyword,
                         const char* name, const scope_arg& enclosing) {
  statement.keyword = keyword;
  statement.scope = new_scope_impl(keyword, name, enclosing);
  add_scope_unit_impl(enclosing, statement.scope);
  statement.group = std::make_shared<CLabelGroup>();
}

// Makes an unnamed label that marks the point after the units added so far; what is appended next
// comes behind it. Null means the scope did not take the label, and then no operation is appended.
label_ptr place_label_impl(const position_range& at, const scope_arg& scope) {
  label_ptr label = scope->add_label(std::make_shared<CLabel>());
  if (!label) return nullptr;
  const source_location where = get_source_location(at, scope);
  label->SetAddress(where.file, where.line);
  append_operation(scope, std::make_shared<CLabelOperation>(label, where.file, where.line));
  return label;
}

void add_body_scope_impl(const scope_arg& scope, const scope_arg& body) {
  add_scope_unit_impl(scope, body);
}

void add_case_impl(int64_t value, const scope_arg& case_scope, case_list& cases) {
  cases.push_back(case_entry{true, value, case_scope});
}

// The 0 is a filler: "case 0" is stored as {true, 0} and default as {false, 0}, so has_value must
// be read before the value.
void add_default_impl(const scope_arg& case_scope, case_list& cases) {
  cases.push_back(case_entry{false, 0, case_scope});
}

void switch_op_impl(const lookup_list& lookup, const position_range& keyword,
                    const scope_arg& scope, const operand_list& expressions,
                    const case_list& cases, const group_ptr& group) {
  // Without an expression nothing is emitted, the collected cases included.
  if (expressions.empty()) return;
  append_effects(scope, expressions);
  lower_switch(lookup, keyword, scope, expressions.back(), cases, group);
}

void lower_switch(const lookup_list& lookup, const position_range& keyword, const scope_arg& scope,
                  const OperandPtr& value, const case_list& cases, const group_ptr& group) {
  switch_lowering lowering;
  {
    // The lowering is copied under the lock and called outside it. The mutex is not recursive, so
    // a lowering that came back to lower_switch or set_switch_lowering would otherwise block on
    // itself.
    std::lock_guard<std::mutex> hold(lowering_lock());
    lowering = installed_lowering();
  }
  if (lowering)
    lowering(lookup, keyword, scope, value, cases, group);
  else
    lower_switch_standin(lookup, keyword, scope, value, cases, group);
}

// Applies to switches lowered from now on, on every thread; a call already running keeps its own
// copy. An empty lowering brings back the built-in path.
void set_switch_lowering(switch_lowering lowering) {
  std::lock_guard<std::mutex> hold(lowering_lock());
  installed_lowering() = std::move(lowering);
}

// Places a label at the current end of the statement's scope and records it in the group under the
// given role. The moment of the call matters as much as the role: kStartLabel has to come before
// the condition is appended, kEndLabel after everything the exit skips.
void label_element_impl(statement_context& statement, label_member member) {
  label_ptr label = place_label_impl(statement.keyword, statement.scope);
  switch (member) {
    case kStartLabel: statement.group->SetStart(label); break;
    case kTrueLabel: statement.group->SetTrue(label); break;
    case kFalseLabel: statement.group->SetFalse(label); break;
    case kEndLabel: statement.group->SetEnd(label); break;
  }
}

void open_body_scope_impl(statement_context& statement) {
  statement.true_scope = new_scope_impl(statement.keyword, "true", statement.scope);
}

void set_bracket_impl(statement_context& statement, const position_range& bracket) {
  statement.bracket = bracket;
}

// Moves the position that later labels, jumps and conditions of this statement are given, for a
// statement with more than one keyword.
void set_keyword_impl(statement_context& statement, const position_range& at) {
  statement.keyword = at;
}

// Reported at the bracket saved by set_bracket_impl, not at the point where the parser noticed the
// lack.
void missing_bracket_impl(const statement_context& statement, const char* text) {
  report_error_at(statement.bracket.begin(), text);
}

void add_expression_impl(statement_context& statement, const OperandPtr& operand) {
  statement.expressions.push_back(operand);
}

// A non-empty list is not enough, since declare_head_impl pushes a null operand when its
// declaration yields none.
bool last_expression_present(const statement_context& statement) {
  return !statement.expressions.empty() && statement.expressions.back() != nullptr;
}

// Expressions left in the list would be taken by the next condition as its earlier comma parts and
// be evaluated again.
void clear_expressions_impl(statement_context& statement) { statement.expressions.clear(); }

// The chosen position serves only the zero dimension error; the operand pushed here is located at
// the variable's own declaration.
void declare_head_impl(const lookup_list& lookup, statement_context& statement,
                       var_list& variables, bool at_bracket) {
  statement.expressions.push_back(add_locals_impl(
      lookup, at_bracket ? statement.bracket : statement.keyword, statement.scope, variables));
}

void if_condition_step(statement_context& statement) {
  if_condition_impl(statement.keyword, statement.scope, statement.expressions, statement.group,
                    statement.true_scope, statement.false_scope);
}

namespace {

// A variable of the scope that is no temporary: one its head declared.
bool declares_variables(const CScope& scope) {
  // Temporaries do not count, because source text cannot name them and an else part therefore
  // cannot depend on them.
  for (const auto& entry : scope.get_vars())
    if (!is_temp_var_id(entry.first)) return true;
  return false;
}

}  // namespace

// Sets an arm aside while the next arm of its else-if chain is read. Where possible its false
// scope becomes a sibling of the arm's scope instead of a child, so when the next arm opens in
// last_else_scope the nesting grows by one scope per arm, not two: ten arms give ten levels
// instead of twenty. An arm whose head declares a variable keeps its false scope inside, since the
// else part may use that name.
void push_if_arm(std::vector<statement_context>& chain, statement_context& arm) {
  // A long chain is one statement: a stop is seen at its next arm.
  leave_if_aborted();
  // Nothing is in the else scope yet, so nothing looked outwards from it.
  if (arm.scope && arm.false_scope && !declares_variables(*arm.scope)) {
    // A set else_owner records that the false scope was moved; pop_if_arm and close_if_chain go by
    // it.
    arm.else_owner = arm.scope->get_parent();
    if (arm.else_owner) arm.false_scope->set_parent(arm.else_owner);
  }
  chain.push_back(std::move(arm));
  // A moved-from context still holds its plain values, so a fresh one is assigned before the next
  // arm uses it.
  arm = statement_context();
}

// Takes back the arm pushed last, undoing the move of its false scope. The chain must not be
// empty, and the else part must not have been read yet, or its lookups would have gone through the
// other parent.
void pop_if_arm(std::vector<statement_context>& chain, statement_context& arm) {
  arm = std::move(chain.back());
  chain.pop_back();
  // The last arm after all: its else part is its own scope's.
  if (arm.else_owner) {
    arm.false_scope->set_parent(arm.scope);
    arm.else_owner.reset();
  }
}

// The chain must hold at least one arm.
scope_arg last_else_scope(const std::vector<statement_context>& chain) {
  return chain.back().false_scope;
}

// Gives each waiting arm its false scope and end label, from the innermost outwards, and leaves
// the chain empty.
void close_if_chain(std::vector<statement_context>& chain) {
  while (!chain.empty()) {
    statement_context& arm = chain.back();
    // A moved false scope is added to the scope that is now its parent, and the end label goes
    // there too. The order in that scope becomes arm, else part, end label, so the label still
    // lies behind both.
    if (arm.else_owner) {
      add_scope_unit_impl(arm.else_owner, arm.false_scope);
      arm.group->SetEnd(place_label_impl(arm.keyword, arm.else_owner));
    } else {
      add_scope_unit_impl(arm.scope, arm.false_scope);
      label_element_impl(arm, kEndLabel);
    }
    chain.pop_back();
  }
}

void loop_condition_step(statement_context& statement, bool loop_flag) {
  loop_condition_impl(statement.keyword, statement.scope, statement.expressions, statement.group,
                      statement.true_scope, loop_flag);
}

// The scope is passed in because this label may belong in the loop's body and not in the
// statement's own scope.
void resume_label_step(statement_context& statement, const scope_arg& scope) {
  statement.resume = place_label_impl(statement.keyword, scope);
}

// Ends the body with a jump to the start label, so it runs after the last body unit is added; both
// the true scope and the start label must exist by then.
void loop_back_step(statement_context& statement) {
  jump_to_label_impl(statement.keyword, statement.true_scope, statement.group->GetStart());
}

// Gives the scope the labels for going on and for leaving. Going on means the resume label if one
// was placed, such as ahead of a for loop's step expression, and otherwise the start label. The
// group is read now, so the end label has to be placed first.
void loop_labels_step(statement_context& statement) {
  set_scope_labels_impl(statement.scope,
                        statement.resume ? statement.resume : statement.group->GetStart(),
                        statement.group->GetEnd());
}

// A switch has an end to leave to but nothing to go on with, hence the null first label. Here too
// the end label must already be in the group.
void switch_labels_step(statement_context& statement) {
  set_scope_labels_impl(statement.scope, nullptr, statement.group->GetEnd());
}

// The clause's scope is not added as a unit here; it reaches the code through its case entry when
// the switch is lowered.
void case_scope_step(statement_context& statement, const position_range& word) {
  statement.case_scope = new_scope_impl(word, "", statement.scope);
}

void set_case_value_step(statement_context& statement, int64_t value) {
  statement.case_value = value;
}

// Pairs the value and scope saved by the two steps before it. The entry shares the scope, so
// statements added to it afterwards still belong to the case.
void add_case_step(statement_context& statement) {
  add_case_impl(statement.case_value, statement.case_scope, statement.cases);
}

void add_default_step(statement_context& statement) {
  add_default_impl(statement.case_scope, statement.cases);
}

void switch_step(const lookup_list& lookup, statement_context& statement) {
  switch_op_impl(lookup, statement.keyword, statement.scope, statement.expressions,
                 statement.cases, statement.group);
}

void statement_error_impl(const position_range& at, const char* text) {
  report_error_at(at.begin(), text);
}

}  // namespace halcyra
}  // namespace tarvix
