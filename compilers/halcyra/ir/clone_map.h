// Which object was copied as which, for one copy job (an inline expansion):
// references inside the copied code are redirected through it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tarvix {
namespace halcyra {

// Pairs (source id, clone id) sorted by source id. One process-wide lock
// guards every map; no other lock is taken while it is held.
struct SCloneMap {
  // Records the clone of a source id, replacing an earlier one.
  void Set(uint32_t source, uint32_t clone);
  // The clone recorded for the source id.
  bool Find(uint32_t source, uint32_t* clone) const;
  // The first source (in id order) recorded with that clone.
  bool FindSource(uint32_t clone, uint32_t* source) const;
  // The clone of the id, or the id itself when none is recorded.
  uint32_t Map(uint32_t id) const;

  std::vector<std::pair<uint32_t, uint32_t>> pairs;
};

}  // namespace halcyra
}  // namespace tarvix
