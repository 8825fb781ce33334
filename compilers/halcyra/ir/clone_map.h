// Which object was copied as which, for one copy job (an inline expansion):
// references inside the copied code are redirected through it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {

// Pairs (source id, clone id) sorted by source id. Each map's lock guards
// it; no other lock is taken while it is held.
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
  mutable ObjectLock lock;
};

// How a whole clone copies a scope's units: once they are first asked for,
// with the ids of the sources moved on by `shift` and the sources of
// `shared` (sorted addresses) remembered, as the clone itself would have.
struct SDeferredCopy {
  uint32_t shift = 0;
  std::shared_ptr<const std::vector<const void*>> shared;
};

// While one lives, a clone on this thread copies what a parse made whole,
// to stand for another parse of the same text: the inputs of an operation,
// the operation of a code operand and the label group of a condition are
// copied, not shared, as the generation of the one copy must not reach the
// other, and what the source shares (a condition's branch that is also a
// unit of its scope) is copied once.
class ScopedWholeClone {
 public:
  // Remembers the copy of every source, for the sources reached again;
  // `expected` objects are reserved for.
  explicit ScopedWholeClone(size_t expected = 0);
  // Remembers only the copies of `shared` (sorted addresses): those that a
  // copy of the same source reached again before (reached_again), as every
  // other source of the copy is reached once.
  explicit ScopedWholeClone(const std::vector<const void*>* shared);
  // The same, and a copied scope's units are made when first asked for.
  explicit ScopedWholeClone(const SDeferredCopy& deferred);
  ~ScopedWholeClone();
  ScopedWholeClone(const ScopedWholeClone&) = delete;
  ScopedWholeClone& operator=(const ScopedWholeClone&) = delete;

  // The sources, sorted, whose copy was asked for again: what a later copy
  // of the same source has to remember.
  std::vector<const void*> reached_again() const;
  // Some source was reached again from the units of another scope than
  // the one whose units first reached it: the units of one scope cannot
  // then be copied apart from the rest.
  bool reached_across_scopes() const { return across_; }

 private:
  struct SCopy {
    std::shared_ptr<void> copy;
    const void* scope = nullptr;  // whose units were being copied
  };
  std::unordered_map<const void*, SCopy> copies_;
  std::vector<const void*> again_;
  const std::vector<const void*>* shared_ = nullptr;
  std::vector<std::shared_ptr<void>> shared_copies_;
  const SDeferredCopy* deferred_ = nullptr;
  const void* scope_ = nullptr;
  bool across_ = false;
  ScopedWholeClone* saved_;
  friend std::shared_ptr<void> WholeCloneCopy(const void* source);
  friend void RecordWholeClone(const void* source, std::shared_ptr<void> copy);
  friend const SDeferredCopy* WholeCloneDeferral();
  friend class ScopedCloneUnits;
};
bool IsWholeClone();
// What the parse shared stays shared in the copy: the copy made of a
// source earlier in the same whole clone, or empty.
std::shared_ptr<void> WholeCloneCopy(const void* source);
void RecordWholeClone(const void* source, std::shared_ptr<void> copy);
// How the whole clone on this thread copies a scope's units later, or null
// when it copies them at once.
const SDeferredCopy* WholeCloneDeferral();

// While one lives, the whole clone on this thread copies the units of
// `scope` (a source).
class ScopedCloneUnits {
 public:
  explicit ScopedCloneUnits(const void* scope);
  ~ScopedCloneUnits();
  ScopedCloneUnits(const ScopedCloneUnits&) = delete;
  ScopedCloneUnits& operator=(const ScopedCloneUnits&) = delete;

 private:
  ScopedWholeClone* whole_;
  const void* saved_ = nullptr;
};

}  // namespace halcyra
}  // namespace tarvix
