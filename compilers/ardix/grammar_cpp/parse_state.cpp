/*
 * Holds the name tables and the two stacks of block levels by which a running parse knows which
 * words are types. ResetParseState empties them and leaves one level at the bottom; from then on
 * each push adds a level to both stacks, and the pop takes out of type_names the tags entered at
 * that level and puts back the names hidden there. A structure's tag arrives in two steps, first
 * remembered, then entered at the innermost level.
 */
#include "grammar_cpp/parse_state.h"

namespace tarvix {
namespace ardix {

NameTable template_type_names;
NameTable template_value_names;
NameTable type_names;
NameTable enum_names;
NameTable enumerator_names;
std::vector<std::string> pending_template_types;
std::vector<std::string> pending_template_values;
std::vector<std::vector<std::string>> datatype_levels;
std::vector<std::vector<std::string>> hidden_type_levels;
std::string pending_struct_name;
bool constant_expression_flag = false;

void ResetParseState() {
  pending_template_types.clear();
  pending_template_values.clear();
  template_type_names.Clear();
  template_value_names.Clear();
  type_names.Clear();
  datatype_levels.clear();
  datatype_levels.emplace_back();
  hidden_type_levels.clear();
  hidden_type_levels.emplace_back();
  enum_names.Clear();
  enumerator_names.Clear();
  // A tag remembered and never entered would otherwise become a type name
  // of the next file, at its first anonymous or already-known structure.
  pending_struct_name.clear();
}

void PushDatatypeLevel() {
  datatype_levels.emplace_back();
  hidden_type_levels.emplace_back();
}

void PopDatatypeLevel() {
  if (datatype_levels.empty()) return;
  for (const std::string& tag : datatype_levels.back()) type_names.Remove(tag);
  datatype_levels.pop_back();
  // A type a variable of the block hid is a type again after it.
  if (hidden_type_levels.empty()) return;
  for (const std::string& name : hidden_type_levels.back()) type_names.Insert(name);
  hidden_type_levels.pop_back();
}

void HideTypeName(const std::string& name) {
  // A name already hidden by an enclosing block is not recorded again, so the inner block's pop
  // leaves it hidden and the outer one's restores it.
  if (!type_names.Contains(name)) return;
  type_names.Remove(name);
  if (hidden_type_levels.empty()) hidden_type_levels.emplace_back();
  hidden_type_levels.back().push_back(name);
}

void RememberStructName(const std::string& tag) { pending_struct_name = tag; }

void EnterPendingStructName() {
  if (pending_struct_name.empty()) return;
  // The search covers the enclosing levels too. With S known at the file level, a `struct S` in a
  // block adds nothing; entered there again, S would stop being a type when that block is popped.
  bool recorded = false;
  for (const auto& level : datatype_levels)
    for (const std::string& tag : level)
      if (tag == pending_struct_name) recorded = true;
  if (!recorded) {
    if (datatype_levels.empty()) datatype_levels.emplace_back();
    datatype_levels.back().push_back(pending_struct_name);
    type_names.Insert(pending_struct_name);
  }
  pending_struct_name.clear();
}

}  // namespace ardix
}  // namespace tarvix
