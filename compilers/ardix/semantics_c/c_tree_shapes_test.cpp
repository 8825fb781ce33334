/*
 * Builds small trees by hand, runs the rewrite on them and compares the result as text, covering
 * both the shapes that change and those that must stay.
 */
#include "semantics_c/c_tree_shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar_cpp/node_ids.h"

namespace tarvix {
namespace ardix {
namespace {

ParseNode Node(int id, const std::string& text, std::vector<ParseNode> children = {}) {
  ParseNode node;
  node.id = id;
  node.text = text;
  node.children = std::move(children);
  return node;
}

// The tree as "id(text){children}" for comparison.
std::string Shape(const ParseNode& node) {
  std::string out = std::to_string(node.id) + "(" + node.text + ")";
  if (node.children.empty()) return out;
  out += "{";
  for (const ParseNode& child : node.children) out += Shape(child) + " ";
  return out + "}";
}

// The first statement checks a step nested inside an expression node. The second has a decrement
// as its operand: the 103 node around "--i" disappears, while the outer node keeps its text
// "(--i)--" and only its id and children change.
TEST(CTreeShapes, PostfixStepsBecomeUnaryOperationsAtAnyDepth) {
  std::vector<ParseNode> nodes = {Node(statement_list_ID, "", {
      Node(expression_ID, "", {Node(postfix_expression_ID, "i++",
                                    {Node(identifier_ID, "i"), Node(postincrement_ID, "++")})}),
      Node(assignment_expression_ID, "=", {
          Node(identifier_ID, "r"),
          Node(postfix_expression_ID, "(--i)--", {
              Node(expression_ID, "", {Node(unary_expression_ID, "--i",
                                            {Node(predecrement_ID, "--"), Node(identifier_ID, "i")})}),
              Node(postdecrement_ID, "--")})})})};
  ToSharedTreeShapes(&nodes);
  EXPECT_EQ(Shape(nodes[0]),
            "106(){103(){113(i++){901(++) 1(i) } } 100(=){1(r) 113((--i)--){903(--) "
            "113(--i){902(--) 1(i) } } } }");
}

// The subscript has four children, so it fails the two-child test and stays 125. In "(i)++" the
// operator moves to the front, but the 103 node remains because it holds an identifier, not a
// unary operation.
TEST(CTreeShapes, OtherPostfixShapesAndAParenthesisedNameStay) {
  std::vector<ParseNode> nodes = {
      Node(postfix_expression_ID, "a[1]", {Node(identifier_ID, "a"), Node(0, "["), Node(4, "1"),
                                           Node(0, "]")}),
      Node(postfix_expression_ID, "(i)++",
           {Node(expression_ID, "", {Node(identifier_ID, "i")}), Node(postincrement_ID, "++")})};
  ToSharedTreeShapes(&nodes);
  EXPECT_EQ(Shape(nodes[0]), "125(a[1]){1(a) 0([) 4(1) 0(]) }");
  EXPECT_EQ(Shape(nodes[1]), "113((i)++){901(++) 103(){1(i) } }");
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
