// The comma expression and the ladder of binary operators down to the
// multiplicative level, with the optimizer actions on their operands: the
// C/C++ and the C grammar define them alike, each on its own definition.
#pragma once

#include "grammar_cpp/expression_optimizer.h"
#include "grammar_cpp/node_ids.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/register_declaration_guard.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace expression_ladder_detail {

template <typename ParserT>
auto zero_optimized(const ParserT& p) {
  return sc::access_node_d[p][zero_optimizer_action()];
}

// The conditional expression of a constant expression. A lone number (the
// address of a register, a bit number, a case label) reads as one unary
// expression that no operator follows; its way up the ladder is taken here
// without the ladder's rules: what they would do to its match, each level's
// look at the next character for an operator, the optimizer actions and the
// rules' groupings, in their order and with their places. Everything else
// goes to the conditional expression's rule.
template <typename Definition>
struct constant_ladder_parser : public sc::parser<constant_ladder_parser<Definition>> {
  using self_t = constant_ladder_parser<Definition>;
  explicit constant_ladder_parser(const Definition& g) : g(&g) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, sc::nil_t>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    using iterator_t = typename ScannerT::iterator_t;
    const char* number_end = nullptr;
    if (scan.first == iterator_t() || scan.first == scan.last ||
        !IsLoneNumber(scan.first.base(), scan.last.base(), &number_end))
      return g->conditional_expression.parse(scan);
    // The conditional expression's rule starts here; the levels below it
    // start after the skip of the first optimizer's node access.
    iterator_t outer = scan.first;
    if (scan.at_end()) return scan.no_match();
    iterator_t inner = scan.first;
    auto hit = g->unary_expression.parse(scan);
    if (!hit) return hit;
    iterator_t end = scan.first;
    // Each level's operators fail at the character after the number, and
    // the level goes back to the end of its operand.
    if (!scan.at_end()) static_cast<void>(*scan);
    scan.first = end;
    auto zero = [&]() {
      if (hit.trees.size() > 0) ZeroOptimize(*hit.trees.begin());
    };
    auto group = [&](int id, const iterator_t& first) {
      scan.group_match(hit, sc::parser_id(static_cast<std::size_t>(id)), first, end);
    };
    group(multiplicative_expression_ID, inner);
    zero();
    group(additive_expression_ID, inner);
    zero();
    if (hit.trees.size() > 0) MultiPlusOptimize(*hit.trees.begin());
    group(shift_expression_ID, inner);
    zero();
    group(relational_expression_ID, inner);
    group(equality_expression_ID, inner);
    group(and_expression_ID, inner);
    zero();
    group(exclusive_or_expression_ID, inner);
    zero();
    group(inclusive_or_expression_ID, inner);
    zero();
    group(logical_and_expression_ID, inner);
    zero();
    group(logical_or_expression_ID, inner);
    zero();
    group(conditional_expression_ID, outer);
    return hit;
  }
  const Definition* g;
};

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
      ((expression_ladder_detail::constant_ladder_parser<Definition>(g) >>
        sc::eps_p[clear_constant_expression_flag()]) |
       (sc::eps_p[clear_constant_expression_flag()] >> sc::nothing_p));
  g.template_argument =
      sc::eps_p[set_constant_expression_flag()] >>
      ((zero_optimized(g.shift_expression) >> sc::eps_p[clear_constant_expression_flag()]) |
       (sc::eps_p[clear_constant_expression_flag()] >> sc::nothing_p));
}

}  // namespace ardix
}  // namespace tarvix
