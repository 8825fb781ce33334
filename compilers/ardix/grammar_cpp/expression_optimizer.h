// Simplifications of expression subtrees made while they are built: operands
// 0 and 1 that decide an operation, and constants folded at the right end of
// chains of '+' and '-'.
#pragma once

#include "grammar_cpp/cpp_tree.h"

namespace tarvix {
namespace ardix {

void ZeroOptimize(CppTreeNode& node);
void MultiPlusOptimize(CppTreeNode& node);

// True when evaluating the subtree has no effect and reads no object, so
// that dropping it cannot change what the program does.
bool HasNoEffects(const CppTreeNode& node);

// The node takes over the subtree of its child `index`; the node keeps its
// own build marks, so a stale root mark from inside the tree never steers a
// later concatenation.
void ReplaceByChild(CppTreeNode& node, std::size_t index);

struct zero_optimizer_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    ZeroOptimize(node);
  }
};

struct multi_plus_optimizer_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    MultiPlusOptimize(node);
  }
};

}  // namespace ardix
}  // namespace tarvix
