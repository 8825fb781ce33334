/*
 * Rewrites postfix increments and decrements into operator-first unary nodes, in place and from
 * the leaves up, so an operand already has its final shape when its parent is examined.
 */
#include "semantics_c/c_tree_shapes.h"

#include <utility>

#include "grammar_cpp/node_ids.h"

namespace tarvix {
namespace ardix {

namespace {

bool IsIncrementOrDecrement(const ParseNode& node) {
  return node.id == postincrement_ID || node.id == postdecrement_ID;
}

void ToSharedShape(ParseNode* node) {
  for (ParseNode& child : node->children) ToSharedShape(&child);
  if (node->id != postfix_expression_ID || node->children.size() != 2 ||
      !IsIncrementOrDecrement(node->children[1]))
    return;
  std::swap(node->children[0], node->children[1]);
  node->id = unary_expression_ID;
  ParseNode& operand = node->children[1];
  if (operand.id == expression_ID && !operand.children.empty() &&
      operand.children.front().id == unary_expression_ID) {
    // The child is moved to a local first because assigning to operand replaces the vector that
    // owns the child.
    ParseNode inner = std::move(operand.children.front());
    operand = std::move(inner);
  }
}

}  // namespace

void ToSharedTreeShapes(std::vector<ParseNode>* nodes) {
  for (ParseNode& node : *nodes) ToSharedShape(&node);
}

}  // namespace ardix
}  // namespace tarvix
