// Scopes: a variable container with types, labels, code, loop targets and
// enumerations; the type and enumeration registry of each scope.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/instruction.h"
#include "model/object_id.h"
#include "model/scope_lists.h"
#include "model/var_container.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CEnumInfo;
struct ScopeOwnership;
class COperand;

class CLabel : public CBase {
 public:
  CLabel(uint32_t id, std::string name) : CBase(id), name(std::move(name)) {}
  std::string name;
};

class CFileName : public CBase {
 public:
  // Takes a new object id.
  explicit CFileName(std::string name);
  std::string name;
};

// Variables made before they come under a scope (a view of another
// variable, the variables of a merged scope, the members of a new struct
// variable) or uncovered by the removal of a named one of the same id: each
// such event keeps the lowest id it concerns, so that a pass that remembers
// what it saw of a scope can tell whether an older variable has come under
// it since.
size_t ScopeJoinCount();
// The lowest id of the events from number `count` on; kNoObjectId for none.
uint32_t LowestJoinedIdSince(size_t count);
void NoteScopeJoin(uint32_t id);

class CScope : public CVarContainer {
 public:
  CScope(uint32_t id, CVarContainer* parent);
  ~CScope() override;

  bool RemoveVar(CVar* var) override;
  bool RemoveVarById(uint32_t id) override;
  virtual CLabel* AddLabel(const std::string& name);
  virtual CLabel* GetLabelRef(const std::string& name);
  // Appends the instruction records that precede the scope's own code in
  // its block and returns their number.
  virtual uint32_t SerializeExtraCode(container::ImageWriter& out);
  virtual CVar* FindVarById(uint32_t id, bool search_parents);
  virtual uint32_t GetInlineBodyId();
  virtual CDataType* GetOwnerClass();
  // Unlike the address and the id, never the same for two scopes of one run.
  uint64_t Serial() const { return serial_; }

  using CVarContainer::Serialize;
  // The scope block of the whole code list.
  bool Serialize(container::ImageWriter& out, uint32_t scope_id);
  // One scope block from *position on; nested blocks share the position, so
  // a nested block ends on its scope-end record. `owned`, when given, holds
  // this scope's variables and types by the scope they belong to.
  bool SerializeScopeBlock(container::ImageWriter& out, uint32_t scope_id, size_t* position,
                           const ScopeOwnership* owned = nullptr);
  // The types of `list` declared in `scope_id` (every type for 0).
  static bool SerializeTypes(container::ImageWriter& out, const std::vector<CDataType*>& list,
                             uint32_t scope_id);
  // The variables of `list` owned by `owner_filter` (every one for 0), the
  // return variable first when given.
  static bool SerializeVars(container::ImageWriter& out, const std::vector<CVar*>& list,
                            uint32_t owner_filter, const CVar* return_var);
  static bool SerializeVar(container::ImageWriter& out, const CVar* var);

  CVar* AddTempVarFor(CVar* var, CDataType* type, uint16_t pointer_level);
  bool MergeScope(CScope* other, bool move);
  void PopTemplateBindings();

  CLabel* FindLabel(const std::string& name);
  CLabel* FindLabelById(uint32_t id);
  bool ResolveLabels(COperand* code);
  // The same on a plain instruction list.
  bool ResolveLabelsInList(InstrList* list);
  bool AppendCode(const InstrList& list);
  bool CodeHasLabel(uint32_t label_id) const;
  // Drops the label records of the code list that no record refers to.
  void RemoveUnusedLabels();
  uint32_t GetBreakTarget(CScope** found);
  uint32_t GetContinueTarget(CScope** found);
  COperand* GenerateDestructorCalls(COperand* code, const char* file, int line,
                                    CScope* stop_scope);

  // ---- Types and enumerations ----
  CDataType* AddDataType(CDataType* type);
  CDataType* AddTypedef(const std::string& name, CDataType* source, uint16_t pointer_level);
  CDataType* FindDataType(const std::string& name, const TemplArgList* template_args);
  int FindDataTypes(const std::string& name, std::vector<CDataType*>* result);
  CDataType* FindDataTypeById(uint32_t id);
  CDataType* FindIntegerType(uint16_t bit_size, bool is_signed, bool program_memory);
  CDataType* FindEnumType(const CEnumInfo* descriptor);
  // The pointer level of the return belongs to the type: a function
  // returning u8 * and one returning u8 are pointed at by different types.
  CDataType* FindFptrType(const CDataType* return_type, const std::vector<CVar*>& params,
                          uint16_t return_level = 0);
  CDataType* GetFptrType(const CDataType* return_type, const std::vector<CVar*>& params,
                         uint16_t return_level = 0) {
    return FindFptrType(return_type, params, return_level);
  }
  bool RemoveDataTypeById(uint32_t id);
  bool RegisterFptrParamTypes(CScope* scope);
  CEnumInfo* AddEnum(const std::string& name);
  CEnumInfo* FindEnum(const std::string& name);
  bool FindEnumElement(const std::string& element, const std::string* enum_name,
                       int64_t* value, CDataType** type);
  // The first enumeration of this scope's own list with the element (and
  // not merged in from a nested scope when `declared_here`), null for none.
  CEnumInfo* FindOwnEnumOfElement(const std::string& element, bool declared_here) const;
  COperand* FindTemplateValueArg(const std::string& name);

  TypeList types;  // owned, except those in borrowed_types
  std::vector<CLabel*> labels;
  std::vector<CLabel*> label_refs;
  InstrList code;
  std::vector<uint32_t> break_targets;
  std::vector<uint32_t> continue_targets;
  EnumList enumerations;  // owned

 private:
  uint64_t serial_;
  // The nearest enclosing function or global scope, reached through scopes
  // only (null where the chain leaves them): it answers GetOwnerClass and
  // GetInlineBodyId for the scopes inside it. Fixed with the parent.
  CScope* answering_ = nullptr;
  // Types of other scopes listed here too (function-pointer parameter
  // types); their owners delete them.
  std::unordered_set<const CDataType*> borrowed_types_;
};

// An exact "char", "short", "int", "long" (and the rom forms) become the
// names of the built-in types.
std::string NormalizeTypeName(const std::string& name);

// Fixed types of the global scope.
CDataType* GetConstantType(int64_t value);
CDataType* GetUnsignedCharType();
CDataType* GetPointerDataType();
// Pointers wider than a byte: their high byte selects the bank or page.
bool WidePointers();
CDataType* GetIndexDataType();
CDataType* GetDefaultEnumType();
CDataType* GetFloatType();

}  // namespace ardix
}  // namespace tarvix
