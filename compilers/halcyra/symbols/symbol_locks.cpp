#include "symbol_locks.h"

#include <algorithm>
#include <atomic>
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

}  // namespace halcyra
}  // namespace tarvix
