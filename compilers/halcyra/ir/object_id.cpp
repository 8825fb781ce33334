/*
 * Hands out object ids from the process-wide atomic counter, or from a range private to the thread
 * while a ScopedObjectIdRange is active. ScopedCopiedIds changes only what CopiedObjectId answers.
 * Both scopes save the thread's state and restore it on destruction, so they must end in reverse
 * order on the thread that made them.
 */
#include "ir/object_id.h"

#include <atomic>

namespace tarvix {
namespace halcyra {

namespace {
// Constant-initialised, so objects built before main already count from 1.
std::atomic<uint32_t> g_next_object_id{1};

// The range of the file this thread compiles, while it has one.
thread_local bool t_in_range = false;
thread_local uint32_t t_next_in_range = 0;

thread_local bool t_copying = false;
thread_local uint32_t t_copy_shift = 0;
// Counts ids taken or skipped from either source; copied ids are left out.
thread_local uint32_t t_new_ids = 0;
}  // namespace

uint32_t NewObjectId() {
  ++t_new_ids;
  if (t_in_range) return t_next_in_range++;
  // Relaxed order is enough, as only the uniqueness of the number matters.
  return g_next_object_id.fetch_add(1, std::memory_order_relaxed);
}

uint32_t ThreadNewIdCount() { return t_new_ids; }

void SkipObjectIds(uint32_t count) {
  t_new_ids += count;
  if (t_in_range) {
    t_next_in_range += count;
  } else {
    g_next_object_id.fetch_add(count, std::memory_order_relaxed);
  }
}

uint32_t PeekObjectId() { return g_next_object_id.load(std::memory_order_relaxed); }

uint32_t PeekThreadObjectId() { return t_in_range ? t_next_in_range : PeekObjectId(); }

bool SetThreadObjectId(uint32_t next) {
  if (!t_in_range) return false;
  t_next_in_range = next;
  return true;
}

bool CopyingObjectIds() { return t_copying; }

// With a shift of 100, source 7 becomes 107.
uint32_t CopiedObjectId(uint32_t source) {
  return t_copying ? source + t_copy_shift : NewObjectId();
}

// A nested shift replaces the outer one and is not added to it.
ScopedCopiedIds::ScopedCopiedIds(uint32_t shift)
    : saved_active_(t_copying), saved_shift_(t_copy_shift), new_before_(t_new_ids) {
  t_copying = true;
  t_copy_shift = shift;
}

ScopedCopiedIds::~ScopedCopiedIds() {
  t_copying = saved_active_;
  t_copy_shift = saved_shift_;
}

uint32_t ScopedCopiedIds::new_ids() const { return t_new_ids - new_before_; }

ScopedObjectIdRange::ScopedObjectIdRange(uint32_t first) {
  // A range already active on the thread simply goes on.
  if (first == 0) return;
  active_ = true;
  saved_active_ = t_in_range;
  saved_next_ = t_next_in_range;
  t_in_range = true;
  t_next_in_range = first;
}

ScopedObjectIdRange::~ScopedObjectIdRange() {
  if (!active_) return;
  t_in_range = saved_active_;
  // The outer range resumes where it stopped, unaffected by ids taken inside.
  t_next_in_range = saved_next_;
}

}  // namespace halcyra
}  // namespace tarvix
