// The process-wide state a parse keeps while it runs: the name tables that
// decide whether a word is an identifier, the structure-tag levels, and the
// constant-expression flag. One parse runs at a time.
#pragma once

#include <string>
#include <vector>

#include "grammar_cpp/name_table.h"

namespace tarvix {
namespace ardix {

extern NameTable template_type_names;
extern NameTable template_value_names;
extern NameTable type_names;
extern NameTable enum_names;
extern NameTable enumerator_names;
extern std::vector<std::string> pending_template_types;
extern std::vector<std::string> pending_template_values;
extern std::vector<std::vector<std::string>> datatype_levels;
extern std::string pending_struct_name;
extern bool constant_expression_flag;

// Empties the tables, the pending lists, the levels (leaving the file
// level) and the pending structure name; the flag is always clear between
// parses.
void ResetParseState();

void PushDatatypeLevel();
void PopDatatypeLevel();
// A variable declared with a type's name (`struct S S;`) hides the type
// name to the end of its block; the tag still names the type after
// "struct".
void HideTypeName(const std::string& name);
void RememberStructName(const std::string& tag);
void EnterPendingStructName();

// Semantic actions on matched text.
struct symbol_inserter {
  explicit symbol_inserter(NameTable& table) : table(&table) {}
  template <typename IteratorT>
  void operator()(const IteratorT& first, const IteratorT& last) const {
    table->Insert(std::string(first, last));
  }
  NameTable* table;
};

struct type_name_hider {
  template <typename IteratorT>
  void operator()(const IteratorT& first, const IteratorT& last) const {
    HideTypeName(std::string(first, last));
  }
};

struct set_constant_expression_flag {
  template <typename IteratorT>
  void operator()(const IteratorT&, const IteratorT&) const {
    constant_expression_flag = true;
  }
};
struct clear_constant_expression_flag {
  template <typename IteratorT>
  void operator()(const IteratorT&, const IteratorT&) const {
    constant_expression_flag = false;
  }
};
inline bool outside_constant_expression() { return !constant_expression_flag; }

}  // namespace ardix
}  // namespace tarvix
