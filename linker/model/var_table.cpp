/*
 * Keeps one link's variables and types by id, merges types that several objects describe alike,
 * and reports global names used twice. Each id is held in an ordered map, whose walks run in id
 * order, and in a hashed index for lookups, so a change to one needs the same change to the other.
 * UnifyDataTypes points variables, members and return types at a surviving type and leaves the
 * merged types registered. CheckGlobalVars fills the name table, so LookupGlobal finds a name only
 * after it has run.
 */
#include "linker/model/var_table.h"

#include <iostream>
#include <sstream>
#include <vector>

#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/text_helpers.h"

namespace tarvix {
namespace linker {

namespace {

constexpr uint32_t kTempRegTypeId = 0xFF000F00;

std::string IdText(uint32_t id) {
  std::ostringstream out;
  WriteId(out, id);
  return out.str();
}

}  // namespace

CVarTable::CVarTable() {
  temp_reg_type_.reset(new CObjDataType);
  temp_reg_type_->id = kTempRegTypeId;
  temp_reg_type_->name = "LnkTempReg";
  temp_reg_type_->bit_size = 8;
  types_[kTempRegTypeId] = temp_reg_type_.get();
  type_index_[kTempRegTypeId] = temp_reg_type_.get();

  w_ = new CObjVar(0xFF000F01, "W", kTempRegTypeId, 1, 0xFFFFFFFF, 0);
  AdoptVar(w_);
  for (uint32_t id : {0xF8000000u, 0xF8000002u}) {
    CObjVar* context =
        new CObjVar(id, id == 0xF8000000u ? "Int1Context" : "Int2Context", 0xF0000001, 1, 0xFFFFFFFF, 0);
    context->SetDimensionCount(1);
    AdoptVar(context);
  }
}

// Frees the adopted variables and the built-in type; what came in through AddVar and AddDataType
// is held by plain pointer and is not freed here.
CVarTable::~CVarTable() = default;

// Ownership is taken first, so a variable whose id is already taken is still freed with the table.
void CVarTable::AdoptVar(CObjVar* var) {
  owned_.emplace_back(var);
  AddVar(var);
}

void CVarTable::AddVar(CObjVar* var) {
  if (vars_.emplace(var->id, var).second) {
    var_index_.emplace(var->id, var);
  } else {
    std::cerr << "Internal Warning:Duplicate Var id:" << IdText(var->id) << "\n";
  }
}

void CVarTable::RemoveVars(const std::list<CObjVar*>& vars) {
  for (CObjVar* var : vars) RemoveVar(var);
}

CObjVar* CVarTable::FindVarById(uint32_t id) const {
  CObjVar* var = LookupVar(id);
  if (!var) {
    // An id that an object file named is blamed on that file; an id without such a note counts as
    // an internal error.
    if (const std::string* file = NamedBy(id))
      throw CBadObjException("Var not found id:" + HexText(id, 8, true) + " in File: '" + *file + "'");
    throw CGeneralException("Internal Error: Var not found id:" + IdText(id));
  }
  return var;
}

// Compares the pointer as well as the id, so removing a variable that AddVar turned away leaves
// the registered holder of that id in place.
void CVarTable::RemoveVar(CObjVar* var) {
  auto it = vars_.find(var->id);
  if (it != vars_.end() && it->second == var) {
    vars_.erase(it);
    var_index_.erase(var->id);
  }
  if (var->global) {
    for (auto g = globals_.begin(); g != globals_.end();) {
      if (g->second == var) g = globals_.erase(g); else ++g;
    }
  }
}

bool CVarTable::AddDataType(CObjDataType* type) {
  if (!types_.emplace(type->id, type).second) return false;
  type_index_.emplace(type->id, type);
  return true;
}

CObjDataType* CVarTable::FindDataTypeById(uint32_t id) const {
  CObjDataType* type = LookupDataType(id);
  if (!type) {
    if (const std::string* file = NamedBy(id))
      throw CBadObjException("Data Type not found id:" + HexText(id, 8, true) + " in File: '" + *file + "'");
    throw CGeneralException("Internal Error: Data Type not found id:" + IdText(id));
  }
  return type;
}

void CVarTable::RemoveDataType(uint32_t id) {
  types_.erase(id);
  type_index_.erase(id);
}

namespace {

bool IsAggregate(uint8_t kind) {
  return kind == CObjDataType::kStruct || kind == CObjDataType::kUnion || kind == CObjDataType::kClass;
}

// Walks both lists in step: names and the low 16 bits of the sizes must agree in order, and both
// lists must end together. A missing list equals only another missing list.
bool SameMembers(const CObjDataType& a, const CObjDataType& b) {
  if (!a.members || !b.members) return !a.members && !b.members;
  const auto& x = a.members->vars();
  const auto& y = b.members->vars();
  auto i = x.begin();
  auto j = y.begin();
  for (; i != x.end() && j != y.end(); ++i, ++j) {
    if (((*i)->GetBitSize() & 0xFFFF) != ((*j)->GetBitSize() & 0xFFFF)) return false;
    if ((*i)->name != (*j)->name) return false;
  }
  return i == x.end() && j == y.end();
}

}  // namespace

// A variable keeps its indirection, as the difference in pointer levels is added to it. With an
// old type of level 1 and a new one of level 0, a variable at level 0 ends at 1. An unknown type
// counts as level 0.
void CVarTable::ReplaceDataType(uint32_t old_id, uint32_t new_id) {
  CObjDataType* old_type = LookupDataType(old_id);
  CObjDataType* new_type = LookupDataType(new_id);
  int level_change = (old_type ? old_type->pointer_level : 0) - (new_type ? new_type->pointer_level : 0);
  for (const auto& entry : vars_) {
    CObjVar* var = entry.second;
    // Looked up before the id changes, so the members walked below are those of the variable's
    // former type.
    CObjDataType* current = LookupDataType(var->type_id);
    if (var->type_id == old_id) {
      var->pointer_level = static_cast<uint8_t>(var->pointer_level + level_change);
      var->type_id = new_id;
    }
    if (current && IsAggregate(current->kind) && current->members) {
      for (CObjVar* member : current->members->vars())
        if (member->type_id == old_id) member->type_id = new_id;
    }
  }
}

void CVarTable::UnifyDataTypes() {
  // A snapshot in id order. A base chain must end at a type with base id 0; an unregistered base
  // id makes FindDataTypeById throw.
  std::vector<CObjDataType*> types;
  for (const auto& entry : types_) types.push_back(entry.second);
  for (CObjDataType* type : types) {
    if (type->base_type_id == 0) continue;
    const CObjDataType* last = type;
    while (last->base_type_id != 0) last = FindDataTypeById(last->base_type_id);
    ReplaceDataType(type->id, last->id);
    FunctionTable().ReplaceReturnType(type->id, last->id);
  }
  // Enums merge by name alone, so unnamed ones merge too. The lowest id survives: with three equal
  // types the first round moves the variables to the first, and the second round finds none left
  // to move.
  for (size_t a = 0; a < types.size(); ++a) {
    for (size_t b = a + 1; b < types.size(); ++b) {
      CObjDataType* first = types[a];
      CObjDataType* later = types[b];
      bool merge = false;
      if (first->kind == CObjDataType::kEnum && later->kind == CObjDataType::kEnum)
        merge = first->name == later->name;
      if (merge) {
        ReplaceDataType(later->id, first->id);
        FunctionTable().ReplaceReturnType(later->id, first->id);
      }
    }
  }
  for (size_t a = 0; a < types.size(); ++a) {
    CObjDataType* first = types[a];
    if (!IsAggregate(first->kind)) continue;
    for (size_t b = a + 1; b < types.size(); ++b) {
      CObjDataType* later = types[b];
      if (later->kind != first->kind || later->name != first->name || !SameMembers(*first, *later)) continue;
      ReplaceDataType(later->id, first->id);
      FunctionTable().ReplaceReturnType(later->id, first->id);
    }
  }
}

namespace {

// A device header and the linker both name a special function register;
// their types come from different places, so the register is the same when
// address and width agree.
bool SameRegister(const CObjVar& a, const CObjVar& b) {
  if (!a.fixed_address || !b.fixed_address || a.address != b.address) return false;
  if (a.type_id == b.type_id) return true;
  if (!a.GetDataType() || !b.GetDataType() || a.IsBitType() != b.IsBitType()) return false;
  return (a.GetBitSize() & 0xFFFF) == (b.GetBitSize() & 0xFFFF);
}

}  // namespace

bool CVarTable::CheckGlobalVars() {
  bool ok = true;
  for (const auto& entry : vars_) {
    CObjVar* var = entry.second;
    if (!var->global || (var->flags & 3) || var->name.empty()) continue;
    // On the first call the lowest id claims the name, and later ones are compared with it.
    auto found = globals_.find(var->name);
    if (found == globals_.end()) {
      globals_[var->name] = var;
      continue;
    }
    CObjVar* earlier = found->second;
    if (earlier == var) continue;
    if (SameRegister(*earlier, *var) || IsReturnVarName(var->name)) continue;
    std::cerr << "Error: Duplicate global var:" << var->name << "\n";
    ok = false;
  }
  return ok;
}

CObjVar* CVarTable::LookupGlobal(const std::string& name) const {
  auto it = globals_.find(name);
  return it == globals_.end() ? nullptr : it->second;
}

CObjDataType* CVarTable::FindLargestFptrType() const {
  CObjDataType* largest = nullptr;
  uint32_t largest_bytes = 0;
  for (const auto& entry : types_) {
    CObjDataType* type = entry.second;
    if (type->kind != CObjDataType::kFunctionPointer) continue;
    uint32_t bytes = 0;
    if (type->members) {
      bool first = true;
      for (CObjVar* member : type->members->vars()) {
        // The first member is left out of the sum and the others are rounded up to whole bytes one
        // by one: sizes of 16, 8 and 12 bits give 1 + 2 = 3.
        if (!first) bytes += (member->GetBitSize() + 7) / 8;
        first = false;
      }
    }
    // The null test lets a type with 0 bytes be chosen; on a tie the lower id stays.
    if (!largest || bytes > largest_bytes) {
      largest = type;
      largest_bytes = bytes;
    }
  }
  return largest;
}

uint32_t CVarTable::GetRomIndex(uint32_t rom_object_id) const {
  // 0 also stands for an id without a number; HasRomIndex tells it from a stored 0.
  auto it = rom_indexes_.find(rom_object_id);
  return it == rom_indexes_.end() ? 0 : it->second;
}

// Reads vars_ and not globals_, so it works before CheckGlobalVars; of several matches the lowest
// id is returned.
CObjVar* CVarTable::LookupGlobalReturnVar() const {
  for (const auto& entry : vars_)
    if (entry.second->global && IsReturnVarName(entry.second->name)) return entry.second;
  return nullptr;
}

void CVarTable::ClearReferenceCounts() {
  for (auto& entry : vars_) entry.second->reference_count = 0;
}

}  // namespace linker
}  // namespace tarvix
