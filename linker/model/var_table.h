// The link's table of variables and data types by id.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>

#include "linker/model/link_instance.h"
#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

class CVarTable {
 public:
  CVarTable();
  ~CVarTable();
  CVarTable(const CVarTable&) = delete;
  CVarTable& operator=(const CVarTable&) = delete;

  void AddVar(CObjVar* var);  // warns and keeps the first for a taken id
  CObjVar* LookupVar(uint32_t id) const {
    auto it = var_index_.find(id);
    return it == var_index_.end() ? nullptr : it->second;
  }
  CObjVar* FindVarById(uint32_t id) const;  // throws for an unknown id
  void RemoveVar(CObjVar* var);
  void RemoveVars(const std::list<CObjVar*>& vars);
  bool AddDataType(CObjDataType* type);
  CObjDataType* LookupDataType(uint32_t id) const {
    auto it = type_index_.find(id);
    return it == type_index_.end() ? nullptr : it->second;
  }
  CObjDataType* FindDataTypeById(uint32_t id) const;  // throws for an unknown id
  void RemoveDataType(uint32_t id);
  // The object file whose records first named an id (not one of the marks
  // at the top of the id space, which every object uses). A lookup of the id
  // that fails later, after the linker has dropped or never made what it
  // names, blames that file as damaged instead of the linker.
  void NoteNamedBy(uint32_t id, const std::string* file) {
    if (file && id != 0 && id < 0xFFFFFF00u) named_by_.emplace(id, file);
  }
  const std::string* NamedBy(uint32_t id) const {
    auto it = named_by_.find(id);
    return it == named_by_.end() ? nullptr : it->second;
  }
  // A variable the table owns (register variables, context areas).
  void AdoptVar(CObjVar* var);

  // Merges typedef chains, equal enums and equal aggregates of different
  // objects (right after all objects are read).
  void UnifyDataTypes();
  void ReplaceDataType(uint32_t old_id, uint32_t new_id);
  // False when a duplicate global was reported.
  bool CheckGlobalVars();
  CObjVar* LookupGlobal(const std::string& name) const;
  CObjDataType* FindLargestFptrType() const;
  void SetRomIndex(uint32_t rom_object_id, uint32_t index) { rom_indexes_[rom_object_id] = index; }
  bool HasRomIndex(uint32_t rom_object_id) const { return rom_indexes_.count(rom_object_id) != 0; }
  uint32_t GetRomIndex(uint32_t rom_object_id) const;

  CObjVar* w() const { return w_; }
  // The placed variables as EQU lines of the assembly file, and as the RAM
  // map of the map file.
  void WriteEquListing(std::ostream& out) const;
  void WriteRamMap(std::ostream& out) const;
  // Every variable by id.
  const std::map<uint32_t, CObjVar*>& vars() const { return vars_; }
  // Every data type by id.
  const std::map<uint32_t, CObjDataType*>& data_types() const { return types_; }
  void ClearReferenceCounts();
  // A global variable named "$ret", or none.
  CObjVar* LookupGlobalReturnVar() const;

 private:
  // By id in id order for the walks, and hashed for the lookups.
  std::map<uint32_t, CObjVar*> vars_;
  std::unordered_map<uint32_t, CObjVar*> var_index_;
  std::map<uint32_t, CObjDataType*> types_;
  std::unordered_map<uint32_t, CObjDataType*> type_index_;
  std::map<std::string, CObjVar*> globals_;
  std::list<std::unique_ptr<CObjVar>> owned_;
  std::map<uint32_t, uint32_t> rom_indexes_;
  std::unordered_map<uint32_t, const std::string*> named_by_;
  std::unique_ptr<CObjDataType> temp_reg_type_;
  CObjVar* w_ = nullptr;
};

// The table of the link in progress, made on first use.
inline CVarTable& VarTable() { return LinkInstance<CVarTable>::Get(); }
inline void ResetVarTable() { LinkInstance<CVarTable>::Reset(); }

// The lookups every pass uses.
inline CObjVar* FindVarById(uint32_t id) { return VarTable().FindVarById(id); }
inline CObjVar* FindVar(uint32_t id) { return VarTable().LookupVar(id); }
inline void RegisterVar(CObjVar* var) { VarTable().AddVar(var); }
inline void UnregisterVar(CObjVar* var) { VarTable().RemoveVar(var); }
inline bool RegisterType(CObjDataType* type) { return VarTable().AddDataType(type); }
inline CObjDataType* FindDataTypeById(uint32_t id) { return VarTable().FindDataTypeById(id); }
inline void UnregisterDataType(CObjDataType* type) { VarTable().RemoveDataType(type->id); }
inline bool IsRomObjectNumbered(uint32_t id) { return VarTable().HasRomIndex(id); }
inline uint32_t RomObjectNumber(uint32_t id) { return VarTable().GetRomIndex(id); }

}  // namespace linker
}  // namespace tarvix
