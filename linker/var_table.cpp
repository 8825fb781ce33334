/*
 * Keeps the index from ids to variables and data types, reached through one shared table. Each new
 * table starts with its own register type, W and two context variables, which it owns; entries
 * made directly through AddVar or AddDataType are only indexed. The Lookup methods return null for
 * an unknown id, while the Find methods throw.
 */
#include "linker/var_table.h"

#include <iostream>
#include <sstream>

#include "linker/linker_exceptions.h"
#include "linker/text_helpers.h"

namespace tarvix {
namespace linker {

namespace {

constexpr uint32_t kTempRegTypeId = 0xFF000F00;

std::unique_ptr<CVarTable>& Instance() {
  static std::unique_ptr<CVarTable> table(new CVarTable);
  return table;
}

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

  w_ = new CObjVar(0xFF000F01, "W", kTempRegTypeId, 1, 0xFFFFFFFF, 0);
  AdoptVar(w_);
  for (uint32_t id : {0xF8000000u, 0xF8000002u}) {
    CObjVar* context =
        new CObjVar(id, id == 0xF8000000u ? "Int1Context" : "Int2Context", 0xF0000001, 1, 0xFFFFFFFF, 0);
    context->SetDimensionCount(1);
    AdoptVar(context);
  }
}

CVarTable::~CVarTable() = default;

void CVarTable::AdoptVar(CObjVar* var) {
  // Ownership is taken first, so a variable whose id turns out to be taken is still held by the
  // table.
  owned_.emplace_back(var);
  AddVar(var);
}

void CVarTable::AddVar(CObjVar* var) {
  // The first variable with an id stays; a later one is reported and left out of the index.
  if (!vars_.emplace(var->id, var).second) {
    std::cerr << "Internal Warning:Duplicate Var id:" << IdText(var->id) << "\n";
  }
}

CObjVar* CVarTable::LookupVar(uint32_t id) const {
  auto it = vars_.find(id);
  return it == vars_.end() ? nullptr : it->second;
}

CObjVar* CVarTable::FindVarById(uint32_t id) const {
  CObjVar* var = LookupVar(id);
  if (!var) throw CGeneralException("Internal Error: Var not found id:" + IdText(id));
  return var;
}

void CVarTable::RemoveVar(CObjVar* var) {
  auto it = vars_.find(var->id);
  // The pointer is compared because a duplicate that was left out shares its id with the indexed
  // variable, which must stay.
  if (it != vars_.end() && it->second == var) vars_.erase(it);
  if (var->global) {
    for (auto g = globals_.begin(); g != globals_.end();) {
      if (g->second == var) g = globals_.erase(g); else ++g;
    }
  }
}

bool CVarTable::AddDataType(CObjDataType* type) { return types_.emplace(type->id, type).second; }

CObjDataType* CVarTable::LookupDataType(uint32_t id) const {
  auto it = types_.find(id);
  return it == types_.end() ? nullptr : it->second;
}

CObjDataType* CVarTable::FindDataTypeById(uint32_t id) const {
  CObjDataType* type = LookupDataType(id);
  if (!type) throw CGeneralException("Internal Error: Data Type not found id:" + IdText(id));
  return type;
}

void CVarTable::RemoveDataType(uint32_t id) { types_.erase(id); }

CVarTable& VarTable() { return *Instance(); }
// Ends the life of the old table, so references obtained from VarTable() earlier must not be used
// again.
void ResetVarTable() { Instance().reset(new CVarTable); }

}  // namespace linker
}  // namespace tarvix
