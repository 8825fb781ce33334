/*
 * Keeps the functions and scopes of the link in maps by id, with functions split into defined ones
 * and prototypes by their own flag. The table stores plain pointers and frees nothing, so whoever
 * destroys a function or scope has to unregister it first. It also carries the nesting counters
 * that EnterFunction and RegisterScope raise and LeaveFunction and LeaveScope lower.
 */
#include "linker/model/function_table.h"

#include <iostream>

#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

CObjFunctionTable& FunctionTable() {
  static CObjFunctionTable table;
  return table;
}

void NoteOtherIndexSize(const std::string& name, uint16_t link_index_size) {
  CObjFunctionTable& table = FunctionTable();
  auto found = table.other_index_size.find(name);
  if (found == table.other_index_size.end()) return;
  // insert reports false for a name already in the set, which ends a repeated call without output.
  if (!table.noted_other_index_size.insert(name).second) return;
  // Pushes out pending standard output first, so the note appears after the text that came before
  // it.
  std::cout.flush();
  std::cerr << "note: '" << found->second.library << "' defines '" << name << "' for index size "
            << found->second.index_size << "; this link uses index size " << link_index_size << "\n";
}

void CObjFunctionTable::EnterFunction(CObjFunction* function) {
  ++depth;
  ++function_depth;
  // Scope numbering starts again in each function, while depth carries on from the surrounding
  // level.
  scope_counter = 1;
  current_function_name = function->name;
}

void CObjFunctionTable::RegisterScope(CObjScope* scope) {
  scopes[scope->id] = scope;
  ++scope_counter;
  ++depth;
}

void CObjFunctionTable::RegisterFunction(CObjFunction* function) {
  (function->prototype ? prototypes : defined)[function->id] = function;
}

void CObjFunctionTable::UnregisterFunction(CObjFunction* function) {
  // The flag picks the map here as it did on registration, so it must not change in between, or
  // the entry is not found.
  auto& map = function->prototype ? prototypes : defined;
  auto it = map.find(function->id);
  // A later function with the same id may have taken the slot; its entry must survive the removal
  // of the earlier one.
  if (it != map.end() && it->second == function) map.erase(it);
}

void CObjFunctionTable::UnregisterScope(CObjScope* scope) {
  auto it = scopes.find(scope->id);
  if (it != scopes.end() && it->second == scope) scopes.erase(it);
}

CObjFunction* CObjFunctionTable::FindFunctionById(uint32_t id) const {
  // A definition wins over a prototype with the same id.
  auto it = defined.find(id);
  if (it != defined.end()) return it->second;
  it = prototypes.find(id);
  return it != prototypes.end() ? it->second : nullptr;
}

CObjScope* CObjFunctionTable::FindScopeById(uint32_t id) const {
  auto it = scopes.find(id);
  return it != scopes.end() ? it->second : nullptr;
}

CObjFunction* CObjFunctionTable::FindFunctionByName(const std::string& text) const {
  // Assembler names first, so that a unique output name wins over a source
  // name that another function happens to share.
  for (const auto& entry : defined)
    if (!(entry.second->flags & 2) && entry.second->assembler_name == text) return entry.second;
  // Reached only when no assembler name matched. Among several functions with the same source
  // name, the lowest id wins, since the map is ordered by id.
  for (const auto& entry : defined)
    if (!(entry.second->flags & 2) && entry.second->name == text) return entry.second;
  return nullptr;
}

CObjScope* CObjFunctionTable::FindGlobalScope() const {
  for (const auto& entry : scopes)
    if (entry.second->global) return entry.second;
  return nullptr;
}

void CObjFunctionTable::ReplaceReturnType(uint32_t old_id, uint32_t new_id) {
  for (auto& entry : prototypes)
    if (entry.second->return_type_id == old_id) entry.second->return_type_id = new_id;
  for (auto& entry : defined)
    if (entry.second->return_type_id == old_id) entry.second->return_type_id = new_id;
}

}  // namespace linker
}  // namespace tarvix
