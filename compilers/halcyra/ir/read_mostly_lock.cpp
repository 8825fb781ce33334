/*
 * Takes the writer's side of the lock and hands out reader slots; waiting for readers yields.
 */
#include "ir/read_mostly_lock.h"

#include <thread>

namespace tarvix {
namespace halcyra {

unsigned ReadMostlyLock::NextSlot() {
  static std::atomic<unsigned> next{0};
  return next.fetch_add(1, std::memory_order_relaxed) % kSlots;
}

void ReadMostlyLock::WaitForWriter() const {
  while (writing_.load(std::memory_order_acquire)) std::this_thread::yield();
}

void ReadMostlyLock::lock() {
  writers_.lock();
  // Raised before the slots are read, or a reader could enter one already found empty.
  writing_.store(true, std::memory_order_seq_cst);
  for (const Slot& slot : slots_)
    while (slot.readers.load(std::memory_order_seq_cst) != 0) std::this_thread::yield();
}

}  // namespace halcyra
}  // namespace tarvix
