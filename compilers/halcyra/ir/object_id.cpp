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
}  // namespace

uint32_t NewObjectId() {
  if (t_in_range) return t_next_in_range++;
  return g_next_object_id.fetch_add(1, std::memory_order_relaxed);
}

uint32_t PeekObjectId() { return g_next_object_id.load(std::memory_order_relaxed); }

uint32_t PeekThreadObjectId() { return t_in_range ? t_next_in_range : PeekObjectId(); }

ScopedObjectIdRange::ScopedObjectIdRange(uint32_t first) {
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
  t_next_in_range = saved_next_;
}

}  // namespace halcyra
}  // namespace tarvix
