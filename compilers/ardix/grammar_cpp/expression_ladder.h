// The comma expression and the ladder of binary operators down to the
// multiplicative level, with the optimizer actions on their operands: the
// C/C++ and the C grammar define them alike, each on its own definition.
#pragma once

#include "grammar_cpp/expression_optimizer.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace expression_ladder_detail {

template <typename ParserT>
auto zero_optimized(const ParserT& p) {
  return sc::access_node_d[p][zero_optimizer_action()];
}

}  // namespace expression_ladder_detail

template <typename Definition>
void DefineExpressionLadder(Definition& g) {
  using sc::root_node_d;
  using sc::str_p;
  using expression_ladder_detail::zero_optimized;

  g.expression = keep_d[g.expression_root] >> *(tok_p(',') >> keep_d[g.expression_root]);
  g.expression_root = zero_optimized(g.assignment_expression);

  g.assignment_expression =
      g.conditional_expression >>
      !(root_node_d[sc::longest_d[tok_p('=') | str_p("+=") | str_p("-=") | str_p("|=") |
                                  str_p("^=") | str_p("&=") | str_p("<<=") | str_p(">>=") |
                                  str_p("*=") | str_p("/=") | str_p("%=")]] >>
        zero_optimized(nesting_guard_d[g.assignment_expression]));

  g.conditional_expression =
      zero_optimized(g.logical_or_expression) >>
      *(root_node_d[tok_p('?')] >> zero_optimized(nesting_guard_d[g.assignment_expression]) >>
        tok_p(':') >> zero_optimized(nesting_guard_d[g.assignment_expression]));

  g.logical_or_expression = zero_optimized(g.logical_and_expression) >>
                            *(root_node_d[str_p("||")] >> zero_optimized(g.logical_and_expression));
  g.logical_and_expression =
      zero_optimized(g.inclusive_or_expression) >>
      *(root_node_d[set_id<logical_and_expression_ID>(g.logical_and_operator)] >>
        zero_optimized(g.inclusive_or_expression));
  g.inclusive_or_expression =
      zero_optimized(g.exclusive_or_expression) >>
      *(root_node_d[tok_p('|')] >> zero_optimized(g.exclusive_or_expression));
  g.exclusive_or_expression = zero_optimized(g.and_expression) >>
                              *(root_node_d[tok_p('^')] >> zero_optimized(g.and_expression));
  // A '&' followed at once by a second '&' belongs to the logical and.
  g.and_expression = g.equality_expression >> *(ahead(sc::lexeme_d[tok_p('&') >> not_char('&')]) >>
                                                root_node_d[tok_p('&')] >> g.equality_expression);
  g.equality_expression =
      g.relational_expression >>
      *(root_node_d[sc::longest_d[str_p("!=") | str_p("==")]] >> g.relational_expression);
  g.relational_expression =
      zero_optimized(g.shift_expression) >>
      *(root_node_d[sc::longest_d[tok_p('<') | str_p("<=") | tok_p('>') | str_p(">=")]] >>
        zero_optimized(g.shift_expression));
  g.shift_expression =
      sc::access_node_d[zero_optimized(g.additive_expression)][multi_plus_optimizer_action()] >>
      *(root_node_d[str_p("<<") | str_p(">>")] >>
        sc::access_node_d[zero_optimized(g.additive_expression)][multi_plus_optimizer_action()]);
  g.additive_expression =
      zero_optimized(g.multiplicative_expression) >>
      *(root_node_d[tok_p('+') | tok_p('-')] >> zero_optimized(g.multiplicative_expression));
  g.multiplicative_expression =
      g.unary_expression >>
      *(root_node_d[tok_p('*') | tok_p('%') | tok_p('/')] >> g.unary_expression);

  // The flag is cleared on both exits; the second exit then fails.
  g.constant_expression =
      sc::eps_p[set_constant_expression_flag()] >>
      ((g.conditional_expression >> sc::eps_p[clear_constant_expression_flag()]) |
       (sc::eps_p[clear_constant_expression_flag()] >> sc::nothing_p));
  g.template_argument =
      sc::eps_p[set_constant_expression_flag()] >>
      ((zero_optimized(g.shift_expression) >> sc::eps_p[clear_constant_expression_flag()]) |
       (sc::eps_p[clear_constant_expression_flag()] >> sc::nothing_p));
}

}  // namespace ardix
}  // namespace tarvix
