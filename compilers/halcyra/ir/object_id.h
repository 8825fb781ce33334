// Object ids of the Halcyra compilers: one counter for the whole process, so
// ids stay unique across input files and worker threads.
#pragma once

#include <cstdint>

namespace tarvix {
namespace halcyra {

// The next id; the first call of a process answers 1. Never reset.
uint32_t NewObjectId();

// The id the next NewObjectId of the process counter would answer.
uint32_t PeekObjectId();

// The id the next NewObjectId of this thread would answer: from its range
// while it has one, else from the process counter.
uint32_t PeekThreadObjectId();

// Moves where this thread's range goes on to `next`; false, and nothing
// moved, while the thread takes its ids from the process counter.
bool SetThreadObjectId(uint32_t next);

// How many ids this thread has taken with NewObjectId so far.
uint32_t ThreadNewIdCount();

// Takes `count` ids as that many NewObjectId calls on this thread would,
// for work done again whose objects are not needed a second time.
void SkipObjectIds(uint32_t count);

// Whether a ScopedCopiedIds lives on this thread.
bool CopyingObjectIds();

// The id a copied object takes: a new one, or while a ScopedCopiedIds
// lives on the thread, its source's id moved on by the shift.
uint32_t CopiedObjectId(uint32_t source);

// While one lives, a copy made on this thread takes the id its source has
// plus `shift` instead of the next id, so that a copy of a parse made at
// one place of the range holds the ids a parse at another place would
// have given. The objects made new meanwhile are counted.
class ScopedCopiedIds {
 public:
  explicit ScopedCopiedIds(uint32_t shift);
  ~ScopedCopiedIds();
  ScopedCopiedIds(const ScopedCopiedIds&) = delete;
  ScopedCopiedIds& operator=(const ScopedCopiedIds&) = delete;
  // Objects that took a new id, not a copied one, since construction.
  uint32_t new_ids() const;

 private:
  bool saved_active_ = false;
  uint32_t saved_shift_ = 0;
  uint32_t new_before_ = 0;
};

// While one lives, the ids this thread takes come from a range of their own
// that starts at first, instead of the process counter. A run gives each
// input file a range of its own, so that the ids of a file do not depend on
// what the other workers compile meanwhile, and the objects of a run with
// one worker and with eight are the same bytes. first == 0 keeps the
// process counter.
class ScopedObjectIdRange {
 public:
  explicit ScopedObjectIdRange(uint32_t first);
  ~ScopedObjectIdRange();
  ScopedObjectIdRange(const ScopedObjectIdRange&) = delete;
  ScopedObjectIdRange& operator=(const ScopedObjectIdRange&) = delete;

 private:
  bool active_ = false;
  uint32_t saved_next_ = 0;
  bool saved_active_ = false;
};

}  // namespace halcyra
}  // namespace tarvix
