/*
 * Gives the ids that object files number on their own one shared numbering for the whole link. The
 * current file index is half of the lookup key, so it has to be set before a file's ids are
 * translated. Definitions and uses go through the same table but differ in what they accept, and
 * named types are merged by name across files. While a copy is open, uses of the copied ids are
 * redirected to fresh ones. Each new global id also records its origin, so that a dump can trace
 * it back.
 */
#include "linker/model/obj_id_map.h"

#include <memory>
#include <utility>

#include "linker/model/linker_exceptions.h"
#include "linker/model/text_helpers.h"

namespace tarvix {
namespace linker {

namespace {

struct BuiltInType {
  uint32_t id;
  const char* name;
};

// Spellings of one type share an id, so int and signed short compare equal by id alone.
const BuiltInType kBuiltInTypes[] = {
    {0xF0000000, "void"},
    {0xF0000001, "unsigned char"},
    {0xF0000002, "signed char"},
    {0xF0000003, "char"},
    {0xF0000007, "unsigned short"},
    {0xF0000007, "unsigned int"},
    {0xF0000009, "signed short"},
    {0xF0000009, "short"},
    {0xF0000009, "signed int"},
    {0xF0000009, "int"},
    {0xF000000A, "unsigned long"},
    {0xF000000C, "signed long"},
    {0xF000000C, "long"},
    {0xF000000D, "bit"},
    {0xF000000D, "bool"},
    {0xF000000F, "rom unsigned char"},
    {0xF0000010, "rom signed char"},
    {0xF0000011, "rom char"},
    {0xF0000015, "rom unsigned short"},
    {0xF0000015, "rom unsigned int"},
    {0xF0000017, "rom signed short"},
    {0xF0000017, "rom short"},
    {0xF0000017, "rom signed int"},
    {0xF0000017, "rom int"},
    {0xF0000018, "rom unsigned long"},
    {0xF000001A, "rom signed long"},
    {0xF000001A, "rom long"},
    {0xF000001B, "rom bool"},
    {0xF000001E, "float"},
};

}  // namespace

CObjIdMap::CObjIdMap() {
  for (const BuiltInType& t : kBuiltInTypes) built_in_types_[t.name] = t.id;
}

uint32_t CObjIdMap::MapId(uint32_t local) {
  if (local == 0 || IsGlobalId(local)) return local;
  auto it = translation_.find(Key(file_index_, local));
  if (it != translation_.end()) return Translated(it->second, local);
  // The counter and origins_ must grow together, since FindOrigin uses the id as an index. The
  // first id is 0x10000001, at index 0.
  uint32_t id = ++last_global_id_;
  translation_.emplace(Key(file_index_, local), id);
  origins_.emplace_back(file_index_, local);
  return id;
}

uint32_t CObjIdMap::Translated(uint32_t id, uint32_t local) {
  if (copied_.empty() || copied_.count(id) == 0) return id;
  // A first use inserts 0, which is never handed out as a fresh id and so means that none was
  // given yet.
  uint32_t& fresh = copy_ids_[id];
  if (fresh == 0) {
    fresh = ++last_global_id_;
    origins_.emplace_back(file_index_, local);
  }
  return fresh;
}

uint32_t CObjIdMap::Find(uint32_t local) const {
  if (local == 0 || IsGlobalId(local)) return local;
  auto it = translation_.find(Key(file_index_, local));
  return it == translation_.end() ? 0 : it->second;
}

void CObjIdMap::BeginCopy(std::set<uint32_t> own) {
  copied_ = std::move(own);
  copy_ids_.clear();
}

void CObjIdMap::EndCopy() {
  copied_.clear();
  copy_ids_.clear();
}

uint32_t CObjIdMap::NewId(uint32_t local) {
  // An earlier MapId of the same id counts as a definition too, so this throws even if that was
  // only a forward reference.
  if (local != 0 && !IsGlobalId(local) && translation_.count(Key(file_index_, local)))
    throw CGeneralException("Error: duplicate IDs detected, original ID:" + HexText(local, 8, true));
  return MapId(local);
}

uint32_t CObjIdMap::GetId(uint32_t local) {
  if (local == 0 || IsGlobalId(local)) return local;
  auto it = translation_.find(Key(file_index_, local));
  if (it == translation_.end())
    throw CGeneralException("Error: ID referenced doesn't exist yet, original ID:" +
                            HexText(local, 8, true) + "\n");
  return Translated(it->second, local);
}

uint32_t CObjIdMap::MapTypeId(uint32_t local, const std::string& name) {
  uint32_t fixed = BuiltInTypeId(name);
  if (fixed == 0 && !name.empty()) {
    // A type of a name that an earlier object gave takes that type's id, so
    // that signatures and overload names agree across objects.
    auto known = type_names_.find(name);
    if (known != type_names_.end()) {
      fixed = known->second;
    } else {
      // First object to give this name: its id becomes the one later objects get.
      fixed = MapId(local);
      type_names_[name] = fixed;
      return fixed;
    }
  }
  if (fixed == 0) return MapId(local);
  // Recorded so that later GetId calls for this local id succeed; an earlier translation is
  // overwritten.
  translation_[Key(file_index_, local)] = fixed;
  return fixed;
}

uint32_t CObjIdMap::BuiltInTypeId(const std::string& name) const {
  auto it = built_in_types_.find(name);
  return it == built_in_types_.end() ? 0 : it->second;
}

bool CObjIdMap::FindOrigin(uint32_t global, uint32_t* file_index, uint32_t* local) const {
  // Internal and built-in ids fall outside this range and have no origin.
  if (global <= kFirstGlobalId || global > last_global_id_) return false;
  const auto& origin = origins_[global - kFirstGlobalId - 1];
  *file_index = origin.first;
  *local = origin.second;
  return true;
}

}  // namespace linker
}  // namespace tarvix
