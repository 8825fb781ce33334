// Statements of sub and function bodies: labels, goto, exits, if, the do
// and for loops, select case, declarations and expression statements. Line
// ends are blanks; ':' may separate statements. Missing words are reported
// and the parse goes on.
#include "grammar_basic/basic_grammar_definition.h"
#include "grammar_basic/basic_small_grammars.h"
#include "grammar_basic/basic_tree_actions.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace basic {

// Builds the statement rules inside the grammar object, where rules refer to each other by
// reference, so one may name another assigned further down. A statement is the first alternative
// that matches, a list repeats statements, and loops, branches and case clauses re-enter the list
// through a nesting guard.
void DefineStatementRules(BasicGrammarDefinition& g) {
  auto general_error = error_p("general error");
  auto condition =
      sc::access_node_d[g.logical_expression][basic_zero_optimizer_action()];
  auto body = statement_nesting_guard_d[g.statement_list];
  // The look-ahead only reports a missing expression; g.expression must still match after it, or
  // the enclosing sequence fails.
  auto checked_expression = ahead(g.logical_expression | general_error) >> g.expression;

  // Order matters: a label goes before expressions, which could take its name alone and leave ':'
  // as a separator.
  g.statement =
      g.asm_block | g.label_statement | g.struct_definition | g.declaration | g.expression |
      g.selection_statement | g.for_loop_statement | g.while_loop_statement |
      g.do_while_loop_statement | g.select_statement | (g.EXIT >> (g.DO | g.FOR)) |
      g.return_statement | g.goto_statement | g.enum_statement |
      (drop_d[g.SUB] >> general_error) | (drop_d[g.FUNCTION] >> general_error) |
      (sc::lexeme_d[ahead(sc::ch_p(';'))] >> error_p("unexpected ';'") >> drop_d[tok_p(';')]);
  // Needs at least one statement, so rules that accept an empty body write !body.
  g.statement_list = +(g.statement >> !drop_d[tok_p(':')]);

  g.label_statement = ahead(g.identifier >> tok_p(':')) >> set_id<label_ID>(g.identifier) >>
                      drop_d[tok_p(':')];
  g.goto_statement = drop_d[g.GOTO] >> set_id<GOTO_ID>(g.identifier);
  // "exit do" and "exit for" are matched earlier in g.statement; only the sub and function forms
  // get here.
  g.return_statement = set_id<kExitStatement>(g.EXIT) >> drop_d[g.FUNCTION | g.SUB];

  g.selection_statement =
      g.IF >> condition >> drop_d[g.THEN | general_error] >> !body >>
      *(g.ELSEIF >> condition >> drop_d[g.THEN] >> !body) >> !(g.ELSE >> !body) >>
      (g.END | general_error) >> drop_d[g.IF];
  g.while_loop_statement =
      ahead(g.DO >> (g.WHILE | g.UNTIL)) >> drop_d[g.DO] >>
      (((g.WHILE | g.UNTIL) >> (condition | general_error) >> !body >> (g.LOOP | general_error)) |
       general_error);
  g.do_while_loop_statement =
      g.DO >> ((!body >> drop_d[g.LOOP] >> (g.WHILE | g.UNTIL | general_error) >>
                (condition | general_error)) |
               general_error);
  // The loop variable is a primary, because a full expression could take "i = 1" as an assignment
  // and leave no '=' to match.
  g.for_loop_statement = g.FOR >> g.primary_expression >> tok_p('=') >> condition >>
                         (g.TO | general_error) >> checked_expression >>
                         !(g.STEP >> checked_expression) >> !body >> (g.NEXT | general_error);

  g.case_value = g.int_constant | leaf_d[prefix(enumerator_names)];
  g.select_statement = g.SELECT >> drop_d[g.CASE | general_error] >> checked_expression >>
                       (+g.case_clause | general_error) >> (g.END | general_error) >>
                       (g.SELECT | general_error);
  // In "case 1 to 3, 7: x = 1" the values are the range 1 to 3 and 7; the ':' is dropped here
  // since no statement starts with one.
  g.case_clause =
      g.CASE >>
      ((g.case_value >> !(g.TO >> g.case_value) >>
        *(tok_p(',') >> g.case_value >> !(g.TO >> g.case_value))) |
       g.ELSE | general_error) >>
      drop_d[!tok_p(':')] >> body;
}

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
