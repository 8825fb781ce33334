/*
 * Works on one tree node at a time, in place. A literal's text becomes a number, an operation with
 * a 0 or 1 operand may give way to one of its children, and a declarator's children are turned
 * round. The rewrites look only at the node's direct operands and its operator text, and a node
 * that fits no case is left as it was. An operand is dropped only after its whole subtree has been
 * searched for a call.
 */
#include "grammar_basic/basic_tree_actions.h"

#include "grammar_basic/basic_node_ids.h"
#include "grammar_cpp/expression_optimizer.h"
#include "grammar_cpp/literal_value.h"
#include "grammar_cpp/node_ids.h"

namespace tarvix {
namespace ardix {
namespace basic {

namespace {

// The id is tested first, so the value is read only from an integer constant.
bool IsConstant(const CppTreeNode& node, int64_t k) {
  return NodeIdOf(node) == int_constant_ID && node.value.value() == k;
}

// An empty text gives '\0', which equals no operator, so such a node is not rewritten.
char FirstChar(const CppTreeNode& node) {
  std::string text = NodeTextOf(node);
  return text.empty() ? '\0' : text[0];
}

// Searches the subtree to its leaves, so the call in 0 * (a + f(1)) is found below the addition.
bool HoldsCall(const CppTreeNode& node) {
  if (NodeIdOf(node) == kCalledName) return true;
  for (const CppTreeNode& child : node.children)
    if (HoldsCall(child)) return true;
  return false;
}

// The absorbing constant stands for the operation; the other operand goes
// only when no call in it would be lost.
void ReplaceDropping(CppTreeNode& node, std::size_t keep) {
  // keep is 0 or 1, so 1 - keep is the other operand. 0 * y becomes 0, while 0 * f(x) stays whole
  // so that f still runs.
  if (!HoldsCall(ChildAt(node, 1 - keep))) ReplaceByChild(node, keep);
}

}  // namespace

int64_t EvaluateBasicLiteral(int kind, const std::string& text) {
  if (kind == kBinaryPrefixLiteral) {
    // "%101" is passed on as "101"; a text without the percent sign, or an empty one, goes
    // unchanged.
    std::string digits = text.empty() || text[0] != '%' ? text : text.substr(1);
    return EvaluateLiteral(kBinarySuffixLiteral, digits);
  }
  return EvaluateLiteral(kind, text);
}

void BasicZeroOptimize(CppTreeNode& node) {
  int id = NodeIdOf(node);
  std::size_t count = node.children.size();
  if (id == multiplicative_expression_ID && count >= 2) {
    const CppTreeNode& left = ChildAt(node, 0);
    const CppTreeNode& right = ChildAt(node, 1);
    char op = FirstChar(node);
    if (op == '*') {
      if (IsConstant(left, 1))
        ReplaceByChild(node, 1);
      else if (IsConstant(right, 1))
        ReplaceByChild(node, 0);
      else if (IsConstant(left, 0))
        ReplaceDropping(node, 0);
      else if (IsConstant(right, 0))
        ReplaceDropping(node, 1);
    } else if (op == '/') {
      if (IsConstant(right, 1))
        ReplaceByChild(node, 0);
      else if (IsConstant(left, 0))
        ReplaceDropping(node, 0);
    }
    return;
  }
  if (count != 2) return;
  const CppTreeNode& left = ChildAt(node, 0);
  const CppTreeNode& right = ChildAt(node, 1);
  char op = FirstChar(node);
  switch (id) {
    // Only 0 is folded here: 5 and 1 must not become 5, as the result is a truth value.
    case kAnd:
      if (IsConstant(left, 0))
        ReplaceDropping(node, 0);
      else if (IsConstant(right, 0))
        ReplaceDropping(node, 1);
      return;
    case kOr:
      // A logical or gives a truth value: an operand stands for it only
      // when it is 0 or 1 itself.
      if (IsConstant(left, 0) && (IsConstant(right, 0) || IsConstant(right, 1)))
        ReplaceByChild(node, 1);
      else if (IsConstant(right, 0) && (IsConstant(left, 0) || IsConstant(left, 1)))
        ReplaceByChild(node, 0);
      return;
    case additive_expression_ID:
      if (op == '+') {
        if (IsConstant(left, 0))
          ReplaceByChild(node, 1);
        else if (IsConstant(right, 0))
          ReplaceByChild(node, 0);
      } else if (op == '-' && IsConstant(right, 0)) {
        // Only a 0 on the right can go: x - 0 is x, but 0 - x is the negated x.
        ReplaceByChild(node, 0);
      }
      return;
    case inclusive_or_expression_ID:
      if (op == '|' || op == '^') {
        if (IsConstant(left, 0))
          ReplaceByChild(node, 1);
        else if (IsConstant(right, 0))
          ReplaceByChild(node, 0);
      } else if (op == '&') {
        if (IsConstant(left, 0))
          ReplaceDropping(node, 0);
        else if (IsConstant(right, 0))
          ReplaceDropping(node, 1);
      }
      return;
    case shift_expression_ID:
      // The first character is enough for "<<" and ">>" alike.
      if ((op == '<' || op == '>') && IsConstant(right, 0)) ReplaceByChild(node, 0);
      return;
    default:
      return;
  }
}

void SwapDeclaration(CppTreeNode& node) {
  static const int kNameSide[] = {identifier_ID, array_def_ID, 4, 3, 2, 5, 40, 7,
                                  kOpenIndex,    kCloseIndex,  kFixedAddress};
  auto& children = node.children;
  // Moves the last child to the front until a name-side node stands last. Children (name, A, B)
  // turn into (B, name, A), then (A, B, name), so A and B keep their order. The bound ends the
  // loop when no child is on the name side, with the first order restored after a full round, and
  // keeps back() from being called on an empty list.
  for (std::size_t turns = 0; turns < children.size(); ++turns) {
    int last = NodeIdOf(children.back());
    for (int id : kNameSide)
      if (id == last) return;
    children.splice(children.begin(), children, std::prev(children.end()));
  }
}

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
