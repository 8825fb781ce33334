// A reader/writer lock for data that every code-generation thread reads
// all the time and that is changed seldom, such as the input operands of
// all operations of one family. A std::shared_mutex counts its readers in
// one word, so every read by any thread moves that word's cache line to
// its own core; with several workers the reads queue on that line. Here a
// reader counts itself in a slot of its own thread (threads beyond the
// slots share one, the counts add), and a writer, after raising its flag,
// waits until every slot is empty. Readers that come while a writer waits
// or writes step back and wait for it. Meets the standard's SharedMutex
// requirements as far as std::shared_lock and std::unique_lock use them;
// it is not recursive on either side.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace tarvix {
namespace halcyra {

class ReadMostlyLock {
 public:
  static constexpr unsigned kSlots = 32;

  ReadMostlyLock() = default;
  ReadMostlyLock(const ReadMostlyLock&) = delete;
  ReadMostlyLock& operator=(const ReadMostlyLock&) = delete;

  void lock_shared() {
    std::atomic<uint32_t>& readers = slots_[ThreadSlot()].readers;
    for (;;) {
      readers.fetch_add(1, std::memory_order_seq_cst);
      if (!writing_.load(std::memory_order_seq_cst)) return;
      readers.fetch_sub(1, std::memory_order_release);
      WaitForWriter();
    }
  }
  void unlock_shared() { slots_[ThreadSlot()].readers.fetch_sub(1, std::memory_order_release); }

  void lock();
  void unlock() {
    writing_.store(false, std::memory_order_release);
    writers_.unlock();
  }

 private:
  struct alignas(64) Slot {
    std::atomic<uint32_t> readers{0};
  };

  // This thread's slot, given out in the order threads first ask.
  static unsigned ThreadSlot() {
    thread_local const unsigned slot = NextSlot();
    return slot;
  }
  static unsigned NextSlot();
  void WaitForWriter() const;

  Slot slots_[kSlots];
  alignas(64) std::atomic<bool> writing_{false};
  std::mutex writers_;
};

}  // namespace halcyra
}  // namespace tarvix
