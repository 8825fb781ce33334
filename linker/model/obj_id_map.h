// Translation of the ids of each object file into one id space per link.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "linker/model/link_instance.h"

namespace tarvix {
namespace linker {

constexpr uint32_t kFirstGlobalId = 0x10000000;
constexpr uint32_t kFirstInternalId = 0xF0000000;
constexpr uint32_t kBitTypeId = 0xF000000D;
constexpr uint32_t kVoidTypeId = 0xF0000000;
constexpr uint32_t kUnsignedCharTypeId = 0xF0000001;

// Ids with the four top bits set are global already.
inline bool IsGlobalId(uint32_t id) { return (id & 0xF0000000u) == 0xF0000000u; }

class CObjIdMap {
 public:
  CObjIdMap();

  uint32_t MapId(uint32_t local);
  uint32_t NewId(uint32_t local);   // throws for an id defined twice
  uint32_t GetId(uint32_t local);   // throws for an id not defined yet
  uint32_t MapTypeId(uint32_t local, const std::string& name);
  uint32_t NewInternalId() { return ++last_internal_id_; }
  // The id a local one of the current file has; 0 when it has none yet.
  uint32_t Find(uint32_t local) const;
  // While a part of an object is read a second time: each of the ids it
  // defines (`own`, as its first reading gave them) gets a fresh one, the
  // same at each use; every other id it names stays as it is.
  void BeginCopy(std::set<uint32_t> own);
  void EndCopy();

  void SetFileIndex(uint32_t index) { file_index_ = index; }
  uint32_t file_index() const { return file_index_; }
  // A translated id's file and local id, for the dumps.
  bool FindOrigin(uint32_t global, uint32_t* file_index, uint32_t* local) const;
  // Fixed id of a built-in type name; 0 when the name is no built-in type.
  uint32_t BuiltInTypeId(const std::string& name) const;

 private:
  // By file index (high half) and local id (low half).
  static uint64_t Key(uint32_t file_index, uint32_t local) { return uint64_t(file_index) << 32 | local; }
  // A translated id as a use sees it while a function is read again.
  uint32_t Translated(uint32_t id, uint32_t local);
  std::unordered_map<uint64_t, uint32_t> translation_;
  std::vector<std::pair<uint32_t, uint32_t>> origins_;  // by global id - first - 1
  std::map<std::string, uint32_t> built_in_types_;
  std::map<std::string, uint32_t> type_names_;
  uint32_t last_global_id_ = kFirstGlobalId;
  uint32_t last_internal_id_ = kFirstInternalId;
  uint32_t file_index_ = 0;
  std::set<uint32_t> copied_;
  std::map<uint32_t, uint32_t> copy_ids_;
};

// The one translator of the link, made on first use.
inline CObjIdMap& IdMap() { return LinkInstance<CObjIdMap>::Get(); }
inline void ResetIdMap() { LinkInstance<CObjIdMap>::Reset(); }

}  // namespace linker
}  // namespace tarvix
