// Unary, cast and postfix expressions, and the node actions that give every
// unary operation the shape 113{operator operand}.
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/expression_optimizer.h"
#include "grammar_cpp/tree_actions.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

namespace {

struct postfix_unary_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    if (node.children.size() >= 2 && NodeIdOf(node) == postfix_expression_ID) {
      node.children.splice(node.children.begin(), node.children, std::next(node.children.begin()));
      SetNodeId(node, unary_expression_ID);
    }
  }
};

struct unwrap_postfix_operand_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    if (node.children.size() < 2 || NodeIdOf(node) != unary_expression_ID) return;
    int op = NodeIdOf(node.children.front());
    if (op != postincrement_ID && op != postdecrement_ID) return;
    CppTreeNode& operand = ChildAt(node, 1);
    if (!operand.children.empty() && NodeIdOf(operand) == expression_ID &&
        NodeIdOf(operand.children.front()) == unary_expression_ID)
      ReplaceByChild(operand, 0);
  }
};

}  // namespace

void DefineUnaryRules(CppGrammarDefinition& g) {
  using sc::access_node_d;
  using sc::str_p;

  // Every way the expression rules recur passes through nesting_guard_d, so
  // that input nested too deep is a syntax error instead of the end of the
  // stack.
  // "--" and "++" are tried both as one operator and as two signs, so the
  // rule's failures are remembered by place: a run of signs costs time in
  // proportion to its length.
  auto operand = access_node_d[nesting_guard_d[g.unary_expression]][unwrap_operand_action()];
  g.unary_expression = remember_failures(
      (ahead(g.cast_statement, g.cast_ahead) >> g.cast_statement >>
       (operand | error_p("unexpected end of expression"))) |
          access_node_d[access_node_d[g.postfix_expression][postfix_unary_action()]]
                       [unwrap_postfix_operand_action()] |
          (set_id<preincrement_ID>(str_p("++")) >> operand) |
          (set_id<predecrement_ID>(str_p("--")) >> operand) |
          ((tok_p('*') | (ahead(sc::lexeme_d[tok_p('&') >> not_char('&')]) >> tok_p('&')) |
            tok_p('!') | tok_p('~') | tok_p('-') | tok_p('+')) >>
           operand),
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

}  // namespace ardix
}  // namespace tarvix
