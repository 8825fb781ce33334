// The table of functions and scopes of the link, by id.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace tarvix {
namespace linker {

class CObjFunction;
class CObjScope;

class CObjFunctionTable {
 public:
  void EnterFunction(CObjFunction* function);
  void LeaveScope() { --depth; }
  void LeaveFunction() {
    --function_depth;
    --depth;
  }
  void RegisterScope(CObjScope* scope);
  void RegisterFunction(CObjFunction* function);
  void UnregisterFunction(CObjFunction* function);
  void UnregisterScope(CObjScope* scope);
  CObjFunction* FindFunctionById(uint32_t id) const;
  CObjScope* FindScopeById(uint32_t id) const;
  CObjFunction* FindFunctionByName(const std::string& text) const;
  CObjScope* FindGlobalScope() const;
  void ReplaceReturnType(uint32_t old_id, uint32_t new_id);

  uint32_t scope_counter = 0;
  uint32_t depth = 0;
  uint32_t function_depth = 0;
  std::string current_function_name;
  std::map<uint32_t, CObjFunction*> defined;
  std::map<uint32_t, CObjFunction*> prototypes;
  std::map<uint32_t, CObjScope*> scopes;

  // A function defined only in library members left out of the link for
  // their array index size: where, and for which size.
  struct OtherIndexSize {
    std::string library;
    uint16_t index_size = 0;
  };
  std::map<std::string, OtherIndexSize> other_index_size;
  std::set<std::string> noted_other_index_size;
};

// After the error that `name` stayed unresolved: the note, once per name,
// that a library left out for its index size defines it (the left-out
// member is otherwise never mentioned, so the error alone does not say why).
void NoteOtherIndexSize(const std::string& name, uint16_t link_index_size);

CObjFunctionTable& FunctionTable();
inline CObjFunction* FindFunctionById(uint32_t id) { return FunctionTable().FindFunctionById(id); }
inline CObjScope* FindScopeById(uint32_t id) { return FunctionTable().FindScopeById(id); }

}  // namespace linker
}  // namespace tarvix
