// The tree that the C/C++ grammar builds while it parses: node data with a
// keep flag, its factory, and the tree policy that combines matches. Spirit's
// own AST policy differs from what the grammar needs in rule grouping (kept
// nodes, childless nodes over matches without trees, children keep their
// ids), so the grammar brings its own policy on top of Spirit's match policy.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "driver/source_scanner.h"

namespace tarvix {
namespace ardix {

template <typename IteratorT>
class cpp_node_data {
 public:
  using iterator_t = IteratorT;
  using const_iterator_t = IteratorT;

  cpp_node_data() = default;
  cpp_node_data(const IteratorT& first, const IteratorT& last) : first_(first), last_(last) {}

  void swap(cpp_node_data& x) {
    using std::swap;
    swap(first_, x.first_);
    swap(last_, x.last_);
    swap(is_root_, x.is_root_);
    swap(keep_, x.keep_);
    swap(id_, x.id_);
    swap(value_, x.value_);
  }

  IteratorT begin() const { return first_; }
  IteratorT end() const { return last_; }
  bool is_root() const { return is_root_; }
  void is_root(bool b) { is_root_ = b; }
  bool keep() const { return keep_; }
  void keep(bool b) { keep_ = b; }
  sc::parser_id id() const { return id_; }
  void id(sc::parser_id r) { id_ = r; }
  int64_t value() const { return value_; }
  void value(int64_t v) { value_ = v; }

 private:
  IteratorT first_, last_;
  bool is_root_ = false;
  bool keep_ = false;
  sc::parser_id id_;
  int64_t value_ = 0;
};

template <typename IteratorT>
void swap(cpp_node_data<IteratorT>& a, cpp_node_data<IteratorT>& b) {
  a.swap(b);
}

struct cpp_node_factory {
  template <typename IteratorT>
  class factory {
   public:
    using iterator_t = IteratorT;
    using node_t = cpp_node_data<IteratorT>;

    static node_t create_node(const iterator_t& first, const iterator_t& last, bool) {
      return node_t(first, last);
    }
    static node_t empty_node() { return node_t(); }
    template <typename ContainerT>
    static node_t group_nodes(const ContainerT& nodes) {
      return node_t(nodes.begin()->value.begin(), nodes.back().value.end());
    }
  };
};

// The tag of a rule that only names a part of other rules' expressions (to
// share it, or to recur through it): it makes no node of its own, its match
// passes on as the part's would. No node id has this number.
constexpr int kPassThroughRuleId = 0x7ffffff0;

template <typename MatchPolicyT>
struct cpp_tree_policy : public sc::common_tree_tree_policy<MatchPolicyT, cpp_node_factory> {
  using match_t = typename MatchPolicyT::match_t;
  using iterator_t = typename MatchPolicyT::iterator_t;
  using factory_t = typename cpp_node_factory::template factory<iterator_t>;

  template <typename FunctorT, typename MatchT>
  static void apply_op_to_match(const FunctorT& op, MatchT& m) {
    op(m);
  }

  // A root node takes the trees before it as its first children; the trees
  // after a root join its children.
  template <typename MatchAT, typename MatchBT>
  static void concat(MatchAT& a, const MatchBT& b) {
    using container_t = typename MatchAT::container_t;
    if (!b.trees.empty() && b.trees.begin()->value.is_root()) {
      container_t saved;
      std::swap(a.trees, saved);
      std::swap(b.trees, a.trees);
      container_t* non_root = &a.trees;
      while (!non_root->empty() && non_root->begin()->value.is_root())
        non_root = &non_root->begin()->children;
      non_root->splice(non_root->begin(), saved);
    } else if (!a.trees.empty() && a.trees.begin()->value.is_root()) {
      container_t& children = a.trees.begin()->children;
      children.splice(children.end(), b.trees);
    } else {
      a.trees.splice(a.trees.end(), b.trees);
    }
  }

  // Rule grouping: a single tree without the keep mark takes the rule's id
  // down its leftmost chain of unnamed nodes; anything else (no tree, several
  // trees, a kept tree) gets a node of its own over the rule's whole match,
  // even when the match holds no tree.
  template <typename MatchT, typename Iterator1T, typename Iterator2T>
  static void group_match(MatchT& m, const sc::parser_id& id, const Iterator1T& first,
                          const Iterator2T& last) {
    if (!m || id == sc::parser_id(static_cast<std::size_t>(kPassThroughRuleId))) return;
    using container_t = typename MatchT::container_t;
    if (m.trees.size() == 1 && !m.trees.begin()->value.keep()) {
      container_t* unset = &m.trees;
      while (!unset->empty() && unset->begin()->value.id() == sc::parser_id()) {
        unset->begin()->value.id(id);
        unset = &unset->begin()->children;
      }
      m.trees.begin()->value.is_root(false);
      return;
    }
    MatchT grouped(m.length(), factory_t::create_node(first, last, false));
    std::swap(grouped.trees.begin()->children, m.trees);
    grouped.trees.begin()->value.id(id);
    m = grouped;
  }
};

template <typename IteratorT>
struct cpp_match_policy
    : public sc::common_tree_match_policy<cpp_match_policy<IteratorT>, IteratorT, cpp_node_factory,
                                          cpp_tree_policy<cpp_match_policy<IteratorT>>, sc::nil_t> {
  using base_t =
      sc::common_tree_match_policy<cpp_match_policy<IteratorT>, IteratorT, cpp_node_factory,
                                   cpp_tree_policy<cpp_match_policy<IteratorT>>, sc::nil_t>;
  cpp_match_policy() = default;
  template <typename PolicyT>
  cpp_match_policy(const PolicyT& policies) : base_t(policies) {}
};

using CppMatchPolicy = cpp_match_policy<marker_position_iterator>;
using CppScannerPolicies = sc::scanner_policies<SourceIterationPolicy, CppMatchPolicy>;
// The phrase-level scanner every rule of the C/C++ grammar runs on.
using CppScanner = sc::scanner<marker_position_iterator, CppScannerPolicies>;
using CppNodeData = cpp_node_data<marker_position_iterator>;
using CppTreeNode = sc::tree_node<CppNodeData>;
using CppTreeMatch = sc::tree_match<marker_position_iterator, cpp_node_factory>;
using CppTrees = CppTreeMatch::container_t;

// The text of a node; an empty node (made without a range) has none.
inline std::string NodeTextOf(const CppNodeData& data) {
  if (data.begin() == marker_position_iterator()) return std::string();
  const char* first = data.begin().base();
  const char* last = data.end().base();
  if (!first || !last || last < first) return std::string();
  return std::string(first, last);
}
inline std::string NodeTextOf(const CppTreeNode& node) { return NodeTextOf(node.value); }

// Trees are lists (the grammar target's setting, see source_scanner.h).
inline CppTreeNode& ChildAt(CppTreeNode& node, std::size_t index) {
  return *std::next(node.children.begin(), static_cast<std::ptrdiff_t>(index));
}
inline const CppTreeNode& ChildAt(const CppTreeNode& node, std::size_t index) {
  return *std::next(node.children.begin(), static_cast<std::ptrdiff_t>(index));
}

inline int NodeIdOf(const CppTreeNode& node) { return static_cast<int>(node.value.id().to_long()); }
inline void SetNodeId(CppTreeNode& node, int id) {
  node.value.id(sc::parser_id(static_cast<std::size_t>(id)));
}

}  // namespace ardix
}  // namespace tarvix

namespace boost {
namespace spirit {
BOOST_SPIRIT_CLASSIC_NAMESPACE_BEGIN
namespace impl {
// Node directives find the tree policy of a scanner through this selector.
template <typename IteratorT>
struct tree_policy_selector<tarvix::ardix::cpp_match_policy<IteratorT>> {
  using type = tarvix::ardix::cpp_tree_policy<tarvix::ardix::cpp_match_policy<IteratorT>>;
};
}  // namespace impl
BOOST_SPIRIT_CLASSIC_NAMESPACE_END
}  // namespace spirit
}  // namespace boost
