// The statements of a function body, built while they are parsed into
// nested scopes, operations, operands and labels in code order (there is no
// parse tree). The function grammar parses each body with `block`; nested
// statements go through `start`. The rules are defined in three units
// (simple statements, control statements, assembly) to keep each build small.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/grammar_datatype.h"
#include "grammar/declaration/grammar_declaration.h"
#include "grammar/expression/grammar_expression.h"
#include "grammar/expression/grammar_expression_num.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_string.h"
#include "grammar/statement/asm_line.h"
#include "grammar/statement/statement_actions.h"

namespace tarvix {
namespace halcyra {

// How deep statements may nest in one function body. A level costs up to
// about 15 KB of the parsing thread's stack (nested for loops, the costliest),
// so the bound keeps a body within a quarter of the workers' 64 MB; beyond it
// the function is reported once and the rest of its body skipped.
constexpr int kMaxStatementNesting = 1024;

// The nesting of the body being parsed; too_deep is cleared when its
// outermost block ends.
struct statement_nesting {
  int depth = 0;
  int blocks = 0;
  bool too_deep = false;
  my_position_iterator outer_brace;
};

struct grammar_statement
    : qi::grammar<my_position_iterator, void(scope_arg), grammar_skipper> {
  // The look-up list is referred to and must outlive the grammar.
  explicit grammar_statement(const lookup_list& lookup);
  grammar_statement(const grammar_statement&) = delete;
  grammar_statement& operator=(const grammar_statement&) = delete;

  const lookup_list& lookup;
  const grammar_identifier& identifier = shared_grammar_identifier();
  const grammar_literal& literal = shared_grammar_literal();
  const grammar_string& string = shared_grammar_string();
  std::unique_ptr<asm_line_recogniser> asm_line;
  grammar_enum enums;
  grammar_declaration declaration;
  grammar_datatype datatypes;
  grammar_expression expression;
  grammar_expression_num num;

  template <typename... Locals>
  using rule = qi::rule<my_position_iterator, void(scope_arg), grammar_skipper,
                        qi::locals<Locals...>>;
  using control_rule = rule<statement_context>;

  // The statement entry, and the statement kinds in the order it tries them.
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper> start;
  // An expression statement or a message statement, each comma part in an
  // unnamed scope of its own.
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper> statement;
  // { declarations and statements }: the block's own scope, empty when the
  // closing bracket is missing.
  qi::rule<my_position_iterator, scope_arg(scope_arg), grammar_skipper,
           qi::locals<position_range, scope_arg, position_range, bool>>
      block;
  rule<position_range, std::string> label;
  rule<position_range> goto_stmt;
  rule<position_range, scope_arg> return_stmt;
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper> break_stmt, continue_stmt;
  rule<position_range> msg_internal_error, msg_error, msg_warning, msg_display;
  qi::rule<my_position_iterator, msg_argument_list(), grammar_skipper> msg_args;
  control_rule while_stmt, dowhile_stmt, for_stmt, switch_stmt;
  // An if with its else-if arms; the arms before the current one wait in
  // the list for their else scope and end label.
  rule<statement_context, std::vector<statement_context>> if_stmt;
  // One `if (condition) statement` of a chain, in the scope given.
  qi::rule<my_position_iterator, void(statement_context&, scope_arg), grammar_skipper> if_arm;
  rule<position_range> asm_stmt;
  qi::rule<my_position_iterator, void(scope_arg, position_range), grammar_skipper,
           qi::locals<position_range>>
      asm_body;

  // Helpers of the rules above.
  rule<scope_arg, OperandPtr> statement_part;
  qi::rule<my_position_iterator, void(statement_context&), grammar_skipper> expression_list;
  // The flag: a declaration's position is the opening bracket, not the keyword.
  qi::rule<my_position_iterator, void(statement_context&, bool), grammar_skipper,
           qi::locals<DatatypePtr>>
      condition_list;
  // A head that begins with a type refused with its report.
  qi::rule<my_position_iterator, void(statement_context&), grammar_skipper,
           qi::locals<DatatypePtr>>
      refused_head;
  qi::rule<my_position_iterator, void(statement_context&), grammar_skipper> case_clause,
      default_clause;
  qi::rule<my_position_iterator, void(scope_arg, char), grammar_skipper> asm_lines;
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper, qi::locals<position_range>>
      asm_line_entry;
  qi::rule<my_position_iterator, grammar_skipper> semicolon, kw_goto, kw_break, kw_continue,
      kw_return, kw_while, kw_do, kw_for, kw_if, kw_else, kw_switch, kw_case, kw_default, kw_asm,
      kw__asm, kw_E, kw_W, kw_D, kw_I, kw_typename;
  qi::rule<my_position_iterator> line_end;
  qi::rule<my_position_iterator, position_range(), grammar_skipper> here;

  // Nesting bookkeeping of the body being parsed.
  bool enter_statement(const position_range& at);
  void leave_statement();
  bool enter_block(const position_range& brace);
  void leave_block(bool outer);
  bool too_deep() const { return nesting_.too_deep; }
  // The end of the outermost body: the text after the '}' that matches its
  // '{', or the end of the input.
  const char* end_of_outer_body(const char* end) const;

 private:
  void define_simple();
  void define_control();
  void define_asm();

  statement_nesting nesting_;
};

}  // namespace halcyra
}  // namespace tarvix
