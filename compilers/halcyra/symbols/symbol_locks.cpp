#include "symbol_locks.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace tarvix {
namespace halcyra {
namespace {

std::vector<const void*>& HeldLocks() {
  thread_local std::vector<const void*> held;
  return held;
}

}  // namespace

void EnableLockCheck(bool on) { lock_check::on.store(on); }
bool LockCheckEnabled() { return lock_check::on.load(); }

bool HeldByThisThread(const void* lock) {
  const auto& held = HeldLocks();
  return std::find(held.begin(), held.end(), lock) != held.end();
}

namespace lock_check {

std::atomic<bool> on{false};

void NoteTaking(const void* lock, const char* name) {
  if (HeldByThisThread(lock)) {
    // Taking it again would deadlock or be undefined; stop where it happens.
    std::fprintf(stderr, "internal error: the %s is taken again by the thread that holds it\n",
                 name);
    std::fflush(stderr);
    std::abort();
  }
  HeldLocks().push_back(lock);
}

void NoteReleased(const void* lock) {
  auto& held = HeldLocks();
  auto found = std::find(held.begin(), held.end(), lock);
  if (found != held.end()) held.erase(found);
}

}  // namespace lock_check

#define TARVIX_SYMBOL_LOCK(Type, Function, text) \
  Type& Function() {                             \
    static Type lock(text);                      \
    return lock;                                 \
  }

TARVIX_SYMBOL_LOCK(SymbolLock, AliasLock, "alias lock")
TARVIX_SYMBOL_LOCK(SymbolLock, EnumTypeLock, "enum-type lock")
TARVIX_SYMBOL_LOCK(SymbolLock, ElementListLock, "element-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, InitialiserLock, "initialiser lock")
TARVIX_SYMBOL_LOCK(SymbolLock, ConstantListLock, "constant-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, FileNameListLock, "file-name-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, MemberListLock, "member-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, TemplateListLock, "template-list lock")
TARVIX_SYMBOL_LOCK(SymbolUpgradeLock, TypeListLock, "type-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, VariableListLock, "variable-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, FunctionLock, "function lock")
TARVIX_SYMBOL_LOCK(SymbolLock, ParameterLock, "parameter lock")
TARVIX_SYMBOL_LOCK(SymbolLock, TemplateObjectLock, "template-object lock")
TARVIX_SYMBOL_LOCK(SymbolLock, BindingLock, "binding lock")
TARVIX_SYMBOL_LOCK(SymbolLock, FunctionTextLock, "function-text lock")
TARVIX_SYMBOL_LOCK(SymbolLock, VariableLock, "variable lock")
TARVIX_SYMBOL_LOCK(SymbolLock, ReturnTypeLock, "return-type lock")
TARVIX_SYMBOL_LOCK(SymbolLock, VarRegistryLock, "variable-registry lock")
TARVIX_SYMBOL_LOCK(SymbolLock, TempSetLock, "temporary-set lock")
TARVIX_SYMBOL_LOCK(SymbolLock, ElementMapLock, "element-map lock")
TARVIX_SYMBOL_LOCK(SymbolLock, PragmaLock, "pragma lock")
TARVIX_SYMBOL_LOCK(SymbolLock, GlobalTableLock, "global-table lock")

#undef TARVIX_SYMBOL_LOCK

namespace {

// One more round of a wait for an object lock: a pause while the holder is
// likely to let go within a microsecond, then the core to others, at last a
// nap, as a holder put off its core does not let go soon.
void WaitRound(int* round) {
  ++*round;
  if (*round < 64) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  } else if (*round < 128) {
    std::this_thread::yield();
  } else {
    const timespec nap{0, 50000};
    nanosleep(&nap, nullptr);
  }
}

}  // namespace

void SpinSharedWord::LockSlow() {
  // First the right to wait for the readers, as one writer or upgrader at a
  // time may hold it.
  for (int round = 0;; WaitRound(&round)) {
    uint32_t state = state_.load(std::memory_order_relaxed);
    if ((state & (kWriter | kUpgrader | kWriterWaits)) == 0 &&
        state_.compare_exchange_weak(state, state | kWriterWaits, std::memory_order_acquire))
      break;
  }
  WaitForReaders();
}

void SpinSharedWord::LockSharedSlow() {
  for (int round = 0;; WaitRound(&round)) {
    uint32_t state = state_.load(std::memory_order_relaxed);
    if ((state & (kWriter | kWriterWaits)) == 0 &&
        state_.compare_exchange_weak(state, state + 1, std::memory_order_acquire))
      return;
  }
}

void SpinSharedWord::lock_upgrade() {
  for (int round = 0;; WaitRound(&round)) {
    uint32_t state = state_.load(std::memory_order_relaxed);
    if ((state & (kWriter | kUpgrader | kWriterWaits)) == 0 &&
        state_.compare_exchange_weak(state, state | kUpgrader, std::memory_order_acquire))
      return;
  }
}

void SpinSharedWord::unlock_upgrade_and_lock() {
  // Only the upgrader may set the flag while it holds the lock.
  state_.fetch_or(kWriterWaits, std::memory_order_relaxed);
  WaitForReaders();
}

void SpinSharedWord::WaitForReaders() {
  for (int round = 0; (state_.load(std::memory_order_acquire) & kReaders) != 0; WaitRound(&round)) {
  }
  state_.store(kWriter, std::memory_order_relaxed);
}

namespace {

// Rounds a waiter for a slotted lock's word spins before it sleeps: some
// microseconds, well over a section's length, well under a sleep's cost
// (two context switches, and a wake-up late by a time slice on a busy
// machine).
constexpr int kSpinRounds = 1024;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Sleeps while the word holds the value (a changed word returns at once).
void FutexWait(std::atomic<uint32_t>* word, uint32_t value) {
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(word), FUTEX_WAIT_PRIVATE, value, nullptr,
          nullptr, 0);
}

void FutexWakeAll(std::atomic<uint32_t>* word) {
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(word), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr,
          nullptr, 0);
}

// Spins, then sleeps, until the word holds none of the busy bits; the
// sleepers' bit tells the holder to wake the sleepers when it lets go.
void WaitWhileSet(std::atomic<uint32_t>* word, uint32_t busy, uint32_t sleepers) {
  for (int round = 0;;) {
    uint32_t state = word->load(std::memory_order_relaxed);
    if ((state & busy) == 0) return;
    if (round < kSpinRounds) {
      ++round;
      Pause();
      continue;
    }
    if ((state & sleepers) == 0 &&
        !word->compare_exchange_weak(state, state | sleepers, std::memory_order_relaxed))
      continue;
    FutexWait(word, state | sleepers);
    // Woken with the others: the lock is about to be free, or is.
    round = 0;
  }
}

// How many thread numbers are handed out: a writer looks at no slot above.
std::atomic<uint32_t> thread_numbers{0};

}  // namespace

uint32_t SlottedSharedLock::NewThreadNumber() {
  return thread_numbers.fetch_add(1, std::memory_order_seq_cst) + 1;
}

void SlottedSharedLock::Await(uint32_t busy, uint32_t taken) {
  for (;;) {
    WaitWhileSet(&word_, busy, kSleepers);
    uint32_t state = word_.load(std::memory_order_relaxed);
    if ((state & busy) == 0 &&
        word_.compare_exchange_weak(state, state | taken, std::memory_order_seq_cst))
      return;
  }
}

void SlottedSharedLock::Release(uint32_t held) {
  if ((word_.fetch_and(~(held | kSleepers), std::memory_order_release) & kSleepers) != 0)
    FutexWakeAll(&word_);
}

void SlottedSharedLock::LockSharedSlow(std::atomic<uint32_t>& readers) {
  do {
    // Out of the writer's way while it waits for the slots, then again in.
    readers.fetch_sub(1, std::memory_order_release);
    WaitWhileSet(&word_, kWriter, kSleepers);
    readers.fetch_add(1, std::memory_order_seq_cst);
  } while ((word_.load(std::memory_order_seq_cst) & kWriter) != 0);
}

void SlottedSharedLock::WaitForReaders() {
  const uint32_t used = std::min(thread_numbers.load(std::memory_order_seq_cst), kSlots);
  for (uint32_t k = 0; k < used; ++k)
    for (int round = 0; slots_[k].readers.load(std::memory_order_seq_cst) != 0; WaitRound(&round)) {
    }
}

void SlottedSharedLock::unlock_upgrade_and_lock() {
  // Only the upgrader may change the word while it holds the lock, bar the
  // sleepers' bit.
  uint32_t state = word_.load(std::memory_order_relaxed);
  while (!word_.compare_exchange_weak(state, (state & ~kUpgrader) | kWriter,
                                      std::memory_order_seq_cst)) {
  }
  WaitForReaders();
}

void SlottedSharedLock::unlock_and_lock_upgrade() {
  // Readers that sleep for the writer to go may come in now.
  uint32_t state = word_.load(std::memory_order_relaxed);
  while (!word_.compare_exchange_weak(state, kUpgrader, std::memory_order_release)) {
  }
  if ((state & kSleepers) != 0) FutexWakeAll(&word_);
}

}  // namespace halcyra
}  // namespace tarvix
