// Primary expressions: indexed names, calls (only with "call"), names with
// members, constants, strings, enumerators and parenthesized expressions.
// `f(x)` is always an indexed name; `f(a, b)` leaves only `f`.
#include "grammar_basic/basic_grammar_definition.h"
#include "grammar_basic/basic_tree_actions.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace basic {

void DefinePrimaryRules(BasicGrammarDefinition& g) {
  auto argument = nesting_guard_d[g.expression];
  auto index = set_id<kOpenIndex>(tok_p('(')) >> nesting_guard_d[g.value_expression] >>
               set_id<kCloseIndex>(tok_p(')'));
  // A primary is tried at the same place by the assignment look-ahead and
  // again by the expression; its outcome is remembered, so nested calls and
  // parentheses cost time in proportion to their depth.
  g.primary_expression = memo(
      (ahead(g.identifier >> tok_p('(')) >> g.identifier >> *index) |
          (drop_d[g.CALL] >> keep_d[sc::root_node_d[set_id<kCalledName>(g.identifier)]] >>
           tok_p('(') >> !(argument >> *(tok_p(',') >> argument)) >> tok_p(')')) |
          (g.identifier >> !(g.DOT >> nesting_guard_d[g.primary_expression])) |
          sc::root_node_d[g.float_constant] | sc::root_node_d[g.int_constant] |
          sc::root_node_d[set_id<kEnumerator>(prefix(enumerator_names))] |
          sc::root_node_d[g.string_literal] |
          inner_d[tok_p('(') >> sc::access_node_d[nesting_guard_d[g.logical_expression]]
                                                  [basic_zero_optimizer_action()] >>
                  (tok_p(')') | error_p("missing right paren"))],
      g.primary_memo);
}

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
