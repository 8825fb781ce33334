// Tree and semantic actions that the C/C++ grammar and the C grammar both
// run: data-type levels at braces, the collapse of unary operands, the
// expression-statement rewrite, the qualifier order of function names, the
// template parameter tables and the DATA pragma check.
#pragma once

#include <iterator>
#include <string>

#include "driver/diagnostics.h"
#include "grammar_cpp/cpp_tree.h"
#include "grammar_cpp/expression_optimizer.h"
#include "grammar_cpp/node_ids.h"
#include "grammar_cpp/parse_state.h"

namespace tarvix {
namespace ardix {

struct push_datatype_level_action {
  void operator()(char) const { PushDatatypeLevel(); }
};
struct pop_datatype_level_action {
  void operator()(char) const { PopDatatypeLevel(); }
};

// Parentheses around an operand that is itself a unary operation leave no
// expression node behind.
struct unwrap_operand_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    int id = NodeIdOf(node);
    if (!node.children.empty() && (id == expression_ID || id == postfix_expression_ID) &&
        NodeIdOf(node.children.front()) == unary_expression_ID)
      ReplaceByChild(node, 0);
  }
};

// An expression statement loses its leading dereferences: `*p++;` is
// translated as `p++;`, its value being thrown away.
struct deref_statement_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    if (NodeIdOf(node) != expression_ID || node.children.empty()) return;
    CppTreeNode* unary = &node.children.front();
    if (NodeIdOf(*unary) != unary_expression_ID || unary->children.empty()) return;
    CppTreeNode* first = &unary->children.front();
    for (;;) {
      if (NodeTextOf(*first).compare(0, 1, "*") != 0) return;
      unary->children.pop_front();
      if (unary->children.empty()) return;
      CppTreeNode* next = &unary->children.front();
      if (NodeIdOf(*next) == unary_expression_ID) {
        unary = next;
        if (unary->children.empty()) return;
        first = &unary->children.front();
      } else {
        first = next;
      }
    }
  }
};

// The class qualifier of a function's name goes first among the function
// node's children; the others keep their order.
struct qualifier_to_front_action {
  template <typename IteratorT>
  void operator()(CppTreeNode& node, const IteratorT&, const IteratorT&) const {
    auto& children = node.children;
    for (auto child = children.begin(); child != children.end(); ++child) {
      if (NodeIdOf(*child) != scope_qualifier_ID) continue;
      children.splice(children.begin(), children, child);
      return;
    }
  }
};

struct template_type_param_action {
  template <typename IteratorT>
  void operator()(const IteratorT& first, const IteratorT& last) const {
    pending_template_types.emplace_back(first, last);
  }
};

struct template_value_param_action {
  template <typename IteratorT>
  void operator()(const IteratorT& first, const IteratorT& last) const {
    pending_template_values.emplace_back(first, last);
  }
};

struct template_names_insert_action {
  template <typename IteratorT>
  void operator()(const IteratorT&, const IteratorT&) const {
    for (const std::string& name : pending_template_types) template_type_names.InsertIfAbsent(name);
    for (const std::string& name : pending_template_values)
      template_value_names.InsertIfAbsent(name);
  }
};

struct template_names_clear_action {
  template <typename IteratorT>
  void operator()(const IteratorT&, const IteratorT&) const {
    template_type_names.Clear();
    template_value_names.Clear();
    pending_template_types.clear();
    pending_template_values.clear();
  }
};

// A DATA value must be a constant: a name there is an error (reported even
// when the form fails later).
struct invalid_flag_action {
  template <typename IteratorT>
  void operator()(const IteratorT& first, const IteratorT& last) const {
    PrintError("invalid pragma DATA argument '" + std::string(first, last) + "'");
  }
};

}  // namespace ardix
}  // namespace tarvix
