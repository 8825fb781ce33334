#include "grammar_cpp/expression_optimizer.h"

#include <cstring>
#include <string>

#include "grammar_cpp/node_ids.h"

namespace tarvix {
namespace ardix {

namespace {

std::string NodeText(const CppTreeNode& node) { return NodeTextOf(node); }

char FirstChar(const CppTreeNode& node) {
  std::string text = NodeTextOf(node);
  return text.empty() ? '\0' : text[0];
}

bool IsConstant(const CppTreeNode& node, int64_t k) {
  return NodeIdOf(node) == int_constant_ID && node.value.value() == k;
}

// A literal written without 'u' or 'l' whose value an int holds is of C's
// int type, which every promoted operand has at least: an operation with
// it has the other operand's promoted type. A literal written unsigned or
// long may make the operation wider or unsigned (x * 1UL is an unsigned
// long, c + 0u an unsigned int), which the other operand alone is not.
bool IsIntLiteral(const CppTreeNode& node) {
  if (NodeIdOf(node) != int_constant_ID) return false;
  const std::string text = NodeTextOf(node);
  std::size_t last = text.find_last_not_of(" \t\r\n");
  if (last != std::string::npos && std::strchr("uUlL", text[last])) return false;
  return node.value.value() >= 0 && node.value.value() <= 0x7FFF;
}

// The constant `k` as an int: its operation takes the other operand's type.
bool IsIntConstant(const CppTreeNode& node, int64_t k) {
  return IsConstant(node, k) && IsIntLiteral(node);
}

// Whether C gives the subtree the int type: int literals, enumerators and
// the operators on them, and comparisons and logical operators of anything.
bool IsIntTyped(const CppTreeNode& node) {
  switch (NodeIdOf(node)) {
    case 0:  // punctuation leaves
      return true;
    case int_constant_ID:
      return IsIntLiteral(node);
    case enumerator_ID:
    case relational_expression_ID:
    case equality_expression_ID:
    case logical_and_expression_ID:
    case logical_or_expression_ID:
      return true;
    case additive_expression_ID:
    case multiplicative_expression_ID:
    case and_expression_ID:
    case inclusive_or_expression_ID:
    case exclusive_or_expression_ID:
      break;
    default:
      return false;
  }
  for (const CppTreeNode& child : node.children)
    if (!IsIntTyped(child)) return false;
  return true;
}

bool IsAdditive(const CppTreeNode& node, char op) {
  return NodeIdOf(node) == additive_expression_ID && FirstChar(node) == op &&
         node.children.size() >= 2;
}

// The other operand is dropped: allowed only when it cannot matter, its
// type neither, so the constant 0 kept is of the operation's type (0 * 5UL
// is an unsigned long 0, which a kept int 0 is not).
void ReplaceDropping(CppTreeNode& node, std::size_t keep) {
  const CppTreeNode& dropped = ChildAt(node, 1 - keep);
  if (HasNoEffects(dropped) && IsIntLiteral(ChildAt(node, keep)) && IsIntTyped(dropped))
    ReplaceByChild(node, keep);
}

}  // namespace

void ReplaceByChild(CppTreeNode& node, std::size_t index) {
  bool root = node.value.is_root();
  bool keep = node.value.keep();
  CppTreeNode child = std::move(ChildAt(node, index));
  node = std::move(child);
  node.value.is_root(root);
  node.value.keep(keep);
}

bool HasNoEffects(const CppTreeNode& node) {
  switch (NodeIdOf(node)) {
    case 0:  // punctuation leaves
    case int_constant_ID:
    case float_constant_ID:
    case string_literal_ID:
    case enumerator_ID:
    case sizeof_expression_ID:  // its operand is not evaluated
    case cast_statement_ID:
    case datatype_ID:
    case CONST_ID:
      return true;
    case unary_expression_ID:
      // A dereference reads memory, which may be a device register.
      if (!node.children.empty() && FirstChar(node.children.front()) == '*') return false;
      break;
    case additive_expression_ID:
    case multiplicative_expression_ID:
    case shift_expression_ID:
    case relational_expression_ID:
    case equality_expression_ID:
    case and_expression_ID:
    case inclusive_or_expression_ID:
    case exclusive_or_expression_ID:
    case logical_and_expression_ID:
    case logical_or_expression_ID:
    case conditional_expression_ID:
    case expression_ID:
      break;
    default:
      if (NodeIdOf(node) >= SIGNED_ID && NodeIdOf(node) <= DOUBLE_ID) return true;
      return false;
  }
  for (const CppTreeNode& child : node.children)
    if (!HasNoEffects(child)) return false;
  return true;
}

void ZeroOptimize(CppTreeNode& node) {
  if (node.children.size() != 2) return;
  const CppTreeNode& left = ChildAt(node, 0);
  const CppTreeNode& right = ChildAt(node, 1);
  char op = FirstChar(node);
  switch (NodeIdOf(node)) {
    case assignment_expression_ID: {
      std::string text = NodeText(node);
      for (const char* zero_op : {"+=", "-=", "|=", "^=", ">>=", "<<="})
        if (text == zero_op) {
          if (IsConstant(right, 0)) ReplaceByChild(node, 0);
          return;
        }
      for (const char* one_op : {"*=", "/="})
        if (text == one_op) {
          if (IsConstant(right, 1)) ReplaceByChild(node, 0);
          return;
        }
      return;
    }
    case additive_expression_ID:
      if (op == '+') {
        if (IsIntConstant(left, 0))
          ReplaceByChild(node, 1);
        else if (IsIntConstant(right, 0))
          ReplaceByChild(node, 0);
      } else if (op == '-' && IsIntConstant(right, 0)) {
        ReplaceByChild(node, 0);
      }
      return;
    case and_expression_ID:
      if (IsConstant(left, 0))
        ReplaceDropping(node, 0);
      else if (IsConstant(right, 0))
        ReplaceDropping(node, 1);
      return;
    case inclusive_or_expression_ID:
    case exclusive_or_expression_ID:
      if (IsIntConstant(left, 0))
        ReplaceByChild(node, 1);
      else if (IsIntConstant(right, 0))
        ReplaceByChild(node, 0);
      return;
    case logical_and_expression_ID:
      // The right operand of a false left one is never evaluated.
      if (IsConstant(left, 0))
        ReplaceByChild(node, 0);
      else if (IsConstant(right, 0) && HasNoEffects(left))
        ReplaceByChild(node, 1);
      return;
    case logical_or_expression_ID:
      // The result is a truth value: an operand stands for it only when it is
      // already 0 or 1.
      if (IsConstant(left, 0) && (IsConstant(right, 0) || IsConstant(right, 1)))
        ReplaceByChild(node, 1);
      else if (IsConstant(right, 0) && (IsConstant(left, 0) || IsConstant(left, 1)))
        ReplaceByChild(node, 0);
      return;
    case shift_expression_ID:
      if (IsConstant(right, 0)) ReplaceByChild(node, 0);
      return;
    case multiplicative_expression_ID:
      if (op == '*') {
        if (IsIntConstant(left, 1))
          ReplaceByChild(node, 1);
        else if (IsIntConstant(right, 1))
          ReplaceByChild(node, 0);
        else if (IsConstant(left, 0))
          ReplaceDropping(node, 0);
        else if (IsConstant(right, 0))
          ReplaceDropping(node, 1);
      } else if (op == '/') {
        if (IsIntConstant(right, 1))
          ReplaceByChild(node, 0);
        else if (IsConstant(left, 0))
          ReplaceDropping(node, 0);
      }
      return;
    default:
      return;
  }
}

void MultiPlusOptimize(CppTreeNode& node) {
  auto wrap = [](int64_t a, int64_t b, bool add) {
    uint64_t ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b);
    return static_cast<int64_t>(add ? ua + ub : ua - ub);
  };
  for (;;) {
    bool plus = IsAdditive(node, '+');
    bool minus = IsAdditive(node, '-');
    if (!plus && !minus) return;
    CppTreeNode& constant = ChildAt(node, 1);
    if (NodeIdOf(constant) != int_constant_ID) return;
    CppTreeNode& inner = ChildAt(node, 0);
    int64_t c = constant.value.value();
    if (plus && IsAdditive(inner, '+')) {
      if (NodeIdOf(ChildAt(inner, 1)) == int_constant_ID) {
        c = wrap(c, ChildAt(inner, 1).value.value(), true);
        inner.children.erase(std::next(inner.children.begin()));
      } else if (NodeIdOf(ChildAt(inner, 0)) == int_constant_ID) {
        c = wrap(c, ChildAt(inner, 0).value.value(), true);
        inner.children.erase(inner.children.begin());
      } else {
        return;
      }
    } else if (IsAdditive(inner, '-') && NodeIdOf(ChildAt(inner, 1)) == int_constant_ID) {
      // (p - b) + c is p + (c - b); (p - b) - c is p - (c + b).
      c = wrap(c, ChildAt(inner, 1).value.value(), !plus);
      inner.children.erase(std::next(inner.children.begin()));
    } else if (minus && IsAdditive(inner, '+') && NodeIdOf(ChildAt(inner, 1)) == int_constant_ID) {
      c = wrap(c, ChildAt(inner, 1).value.value(), false);
      inner.children.erase(std::next(inner.children.begin()));
    } else {
      return;
    }
    ReplaceByChild(inner, 0);
    constant.value.value(c);
  }
}

}  // namespace ardix
}  // namespace tarvix
