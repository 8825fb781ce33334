// The tree actions particular to the BASIC grammar: the value of a literal
// constant, the rewrites of operations with a neutral or absorbing constant
// operand, and the type-first order of declarators.
#pragma once

#include <cstdint>
#include <string>

#include "grammar_cpp/cpp_tree.h"

namespace tarvix {
namespace ardix {
namespace basic {

// The value of a BASIC constant's text by the id of the form that matched
// it (the C forms, and '%' binaries).
int64_t EvaluateBasicLiteral(int kind, const std::string& text);
void BasicZeroOptimize(CppTreeNode& node);
void SwapDeclaration(CppTreeNode& node);

struct basic_const_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    int kind = NodeIdOf(node);
    node.value.value(EvaluateBasicLiteral(kind, NodeTextOf(node)));
    if (kind != 64) SetNodeId(node, 4);
  }
};

struct basic_zero_optimizer_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    BasicZeroOptimize(node);
  }
};

struct declaration_swap_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    SwapDeclaration(node);
  }
};

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
