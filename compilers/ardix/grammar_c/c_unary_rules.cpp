// Unary, cast and postfix expressions. The C tree keeps a postfix
// increment or decrement as 125{operand, 901|903}; parentheses around a
// unary operation leave no expression node behind.
#include "grammar_c/c_grammar_definition.h"
#include "grammar_cpp/expression_optimizer.h"
#include "grammar_cpp/tree_actions.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace c_only {

namespace {

// A postfix without an increment or decrement whose first part is a
// parenthesized unary operation is that operation.
struct postfix_collapse_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    if (NodeIdOf(node) != postfix_expression_ID || node.children.empty()) return;
    for (const CppTreeNode& child : node.children) {
      int id = NodeIdOf(child);
      if (id == postincrement_ID || id == postdecrement_ID) return;
    }
    const CppTreeNode& first = node.children.front();
    if (NodeIdOf(first) != expression_ID || first.children.empty() ||
        NodeIdOf(first.children.front()) != unary_expression_ID)
      return;
    ReplaceByChild(node, 0);
    ReplaceByChild(node, 0);
  }
};

}  // namespace

void DefineUnaryRules(COnlyGrammarDefinition& g) {
  using sc::access_node_d;
  using sc::str_p;

  // "--" and "++" are tried both as one operator and as two signs, so the
  // rule's failures are remembered by place: a run of signs costs time in
  // proportion to its length.
  auto operand = access_node_d[nesting_guard_d[g.unary_expression]][unwrap_operand_action()];
  g.unary_expression = remember_failures(
      (ahead(g.cast_statement, g.cast_ahead) >> g.cast_statement >>
       (operand | error_p("unexpected end of expression"))) |
          access_node_d[g.postfix_expression][postfix_collapse_action()] |
          (set_id<preincrement_ID>(str_p("++")) >> operand) |
          (set_id<predecrement_ID>(str_p("--")) >> operand) |
          ((tok_p('*') | (ahead(sc::lexeme_d[tok_p('&') >> not_char('&')]) >> tok_p('&')) |
            tok_p('!') | tok_p('~') | tok_p('-') | drop_d[tok_p('+')]) >>
           operand) |
          g.primary_expression,
      g.unary_failures);

  // volatile may stand beside the type and after each '*' of the cast
  // ((volatile unsigned char *)0x300, the usual way to reach a register);
  // a cast's value is no object, so it leaves no mark on the tree.
  g.cast_statement = tok_p('(') >> drop_d[*g.VOLATILE] >> g.datatype >> drop_d[*g.VOLATILE] >>
                     *(tok_p('*') >> drop_d[*g.VOLATILE]) >> drop_d[!g.CONST] >>
                     drop_d[*g.VOLATILE] >> drop_d[tok_p(')')];

  g.postfix_expression = g.primary_expression >> g.postfix_expression_helper;
  g.postfix_expression_helper =
      !(set_id<postincrement_ID>(str_p("++")) | set_id<postdecrement_ID>(str_p("--")));
}

}  // namespace c_only
}  // namespace ardix
}  // namespace tarvix
