// The operator levels of BASIC expressions, loosest first: assignment (at
// statement level only), and/or/xor, '&' '|' '^', comparisons, shifts,
// '+' '-', '*' '/' mod, and the prefix operators. Every two-operand level is
// left-associative.
#include "grammar_basic/basic_grammar_definition.h"
#include "grammar_basic/basic_tree_actions.h"
#include "grammar_cpp/expression_optimizer.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace basic {

namespace {

template <typename ParserT>
auto zero_optimized(const ParserT& p) {
  return sc::access_node_d[p][basic_zero_optimizer_action()];
}

}  // namespace

void DefineExpressionRules(BasicGrammarDefinition& g) {
  using sc::root_node_d;
  using sc::str_p;

  g.expression = keep_d[g.expression_root];
  g.expression_root = zero_optimized(g.assignment_expression);
  // '=' assigns only right behind a primary expression at the start; in
  // every other place it compares.
  g.assignment_expression = (ahead(g.primary_expression >> tok_p('=')) >> g.primary_expression >>
                             root_node_d[tok_p('=')] >> zero_optimized(g.logical_expression)) |
                            zero_optimized(g.logical_expression);
  g.logical_expression = zero_optimized(g.bitwise_expression) >>
                         *(root_node_d[g.OR | g.AND | g.XOR] >> zero_optimized(g.bitwise_expression));
  g.bitwise_expression = g.comparison_expression >>
                         *(root_node_d[tok_p('&') | tok_p('|') | tok_p('^')] >>
                           g.comparison_expression);
  g.comparison_expression =
      zero_optimized(g.shift_expression) >>
      *(root_node_d[sc::longest_d[str_p("<>") | tok_p('=') | tok_p('<') | str_p("<=") |
                                  tok_p('>') | str_p(">=")]] >>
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
      *(root_node_d[set_id<multiplicative_expression_ID>(tok_p('*')) |
                    set_id<multiplicative_expression_ID>(g.MOD) |
                    set_id<multiplicative_expression_ID>(tok_p('/'))] >>
        g.unary_expression);
  // A run of signs is tried at each place once.
  g.unary_expression = remember_failures(
      g.primary_expression |
          ((tok_p('!') | tok_p('~') | tok_p('-')) >> nesting_guard_d[g.unary_expression]),
      g.unary_failures);
  g.value_expression = zero_optimized(g.logical_expression);
}

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
