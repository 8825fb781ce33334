// The root scope of one compiled unit: built-in types and registers, and
// the unit-wide lists the object writer walks.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/function.h"
#include "model/scope.h"
#include "model/var_id_index.h"

namespace tarvix {
namespace ardix {

class CConstObj : public CBase {
 public:
  // Takes a new object id; copies `length` bytes (none for length <= 0).
  CConstObj(const uint8_t* bytes, int length);
  std::vector<uint8_t> bytes;
};

struct ScopeRegistryEntry {
  uint32_t id;
  uint32_t parent_id;
  uint16_t depth;
};

class CGlobalScope : public CScope {
 public:
  explicit CGlobalScope(uint32_t id);
  ~CGlobalScope() override;

  CDataType* GetReturnType() override { return nullptr; }
  const DimensionList* GetReturnDimensions() override { return nullptr; }
  uint16_t GetReturnPointerLevel() override { return 0; }
  const std::string* GetName() override { return nullptr; }
  CFunction* GetFunction() override { return nullptr; }
  uint32_t SerializeExtraCode(container::ImageWriter& out) override;
  using CScope::Serialize;
  // The whole object image of the unit.
  bool Serialize(container::ImageWriter& out) override;
  CVar* FindVarById(uint32_t id, bool search_parents) override;
  uint32_t GetInlineBodyId() override { return 0; }
  CDataType* GetOwnerClass() override { return nullptr; }

  CFunction* CreateFunction(const std::string& name, CDataType* return_type,
                            uint16_t return_pointer_level, const DimensionList* return_dims);
  CFunction* AddFunction(CFunction* function);
  CFunction* FindFunctionById(uint32_t id) const;
  CFunction* FindFunction(const std::string& name, const std::vector<CVar*>* params,
                          const CDataType* owner_class, bool destructor) const;
  // Methods of the current scope's owner class, of its bases, then free ones.
  std::vector<CFunction*> FindFunctions(const std::string& name);
  std::vector<CFunction*> FindFunctions(const std::string& name, const CDataType* cls) const;
  // Methods of `cls` and of its bases alone: what a name after '.' or '->'
  // may call, where a free function of that name is no candidate.
  std::vector<CFunction*> FindMethods(const std::string& name, const CDataType* cls) const;
  CTemplate* AddTemplate(CTemplate* templ);
  std::vector<CTemplate*> FindTemplates(const std::string& name, uint32_t kind) const;
  int64_t GetFileId(const char* name);
  std::string GetFileName(uint32_t id) const;
  CConstObj* AddConstObj(const uint8_t* bytes, int length, bool allow_terminator);
  uint32_t GetOuterScope(uint32_t a, uint32_t b);
  void RegisterScope(uint32_t id, uint32_t parent_id, uint16_t depth);
  // Every scope registered, in order; ids may repeat.
  const std::vector<ScopeRegistryEntry>& Registry() const { return registry_; }
  // The look-up FindVarById answers from.
  VarIdIndex& VarIndex() { return var_index_; }

  std::vector<CFunction*> functions;  // owned
  std::vector<CFileName*> files;
  std::vector<CConstObj*> const_objects;
  std::vector<CTemplate*> templates;
  InstrList extra_code;
  uint32_t interrupt_exit_labels[2] = {0, 0};

 private:
  void AddBuiltins();

  std::vector<ScopeRegistryEntry> registry_;
  // By id: the place of its first entry.
  std::unordered_map<uint32_t, size_t> first_entry_;

  VarIdIndex var_index_{this};

  // The functions of each name, in list order: FindFunctions of a long file
  // would otherwise walk every function per call. A function's name never
  // changes and the list only grows, so the functions appended since are
  // added at each look-up; a list that changed otherwise is read afresh.
  const std::vector<CFunction*>* FunctionsNamed(const std::string& name) const;
  mutable std::unordered_map<std::string, std::vector<CFunction*>> functions_by_name_;
  mutable size_t functions_named_ = 0;
  mutable const CFunction* last_named_ = nullptr;
};

// Which built-ins a new global scope gets: the C names (the default) or the
// BASIC names with the string types, the task type and exact-name lookup.
void SetBasicGlobalScope(bool basic);
bool BasicGlobalScope();

// The name of the BASIC task type, a function type.
constexpr const char* kBasicTaskTypeName = "$ZirkoTask";

// The process-wide scope pointers: set by the global scope's constructor,
// cleared by its destructor; the translator moves the current one.
CGlobalScope* GlobalScope();
CScope* CurrentScope();
void SetCurrentScope(CScope* scope);

}  // namespace ardix
}  // namespace tarvix
