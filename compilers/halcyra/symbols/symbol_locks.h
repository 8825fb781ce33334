// The process-wide reader/writer locks of the symbol objects, one per kind
// of field and shared by all objects of the class, and the lock each object
// of the kinds every worker takes all the time keeps of its own
// (ObjectLock). An operation takes its lock for one read or one change and
// releases it before calling out, so no thread ever takes a lock it already
// holds. With the held-lock check on (test programs turn it on), every lock
// remembers per thread that it is held and stops the program at once when
// the holder takes it again.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <shared_mutex>
#include <thread>

#include <boost/thread/locks.hpp>

namespace tarvix {
namespace halcyra {

void EnableLockCheck(bool on);
bool LockCheckEnabled();
// Whether the calling thread holds the lock (always false with the check off).
bool HeldByThisThread(const void* lock);

namespace lock_check {
// Whether the check is on. It is only ever turned on, so every lock it
// noted as taken is noted as released; with it off a lock costs one load,
// no look-up of the thread's list.
extern std::atomic<bool> on;
void NoteTaking(const void* lock, const char* name);
void NoteReleased(const void* lock);
inline void Taking(const void* lock, const char* name) {
  if (on.load(std::memory_order_relaxed)) NoteTaking(lock, name);
}
inline void Released(const void* lock) {
  if (on.load(std::memory_order_relaxed)) NoteReleased(lock);
}
}  // namespace lock_check

// The lock of one object's own fields, for std::lock_guard: one byte in the
// object. Its sections copy a few fields and never call out, so a waiter
// spins (yielding now and then, in case the holder was put off its core)
// rather than sleep.
class SpinLock {
 public:
  SpinLock() = default;
  SpinLock(const SpinLock&) = delete;
  SpinLock& operator=(const SpinLock&) = delete;

  void lock() {
    for (int attempt = 1; held_.exchange(true, std::memory_order_acquire); ++attempt) {
      while (held_.load(std::memory_order_relaxed)) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
        if (attempt % 64 == 0) std::this_thread::yield();
        ++attempt;
      }
    }
  }
  void unlock() { held_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> held_{false};
};

// A reader/writer lock with an upgrade mode in one word, without the
// held-lock check. Its sections are a few loads and stores long, so a
// waiter spins, yields after a while and at last naps, rather than sleep on
// the kernel and cost two context switches where the holder would have let
// go within a microsecond. A writer, or the upgrader turning writer, keeps
// new readers out while it waits for the ones inside.
class SpinSharedWord {
 public:
  void lock() {
    uint32_t free = 0;
    if (!state_.compare_exchange_weak(free, kWriter, std::memory_order_acquire)) LockSlow();
  }
  void unlock() { state_.store(0, std::memory_order_release); }
  void lock_shared() {
    uint32_t state = state_.load(std::memory_order_relaxed);
    if ((state & (kWriter | kWriterWaits)) != 0 ||
        !state_.compare_exchange_weak(state, state + 1, std::memory_order_acquire))
      LockSharedSlow();
  }
  void unlock_shared() { state_.fetch_sub(1, std::memory_order_release); }
  // Readers may share the lock with the one upgrader, no writer may.
  void lock_upgrade();
  void unlock_upgrade() { state_.fetch_and(~kUpgrader, std::memory_order_release); }
  void unlock_upgrade_and_lock();
  void unlock_and_lock_upgrade() { state_.store(kUpgrader, std::memory_order_release); }

 private:
  static constexpr uint32_t kWriter = 1u << 31;
  static constexpr uint32_t kUpgrader = 1u << 30;
  static constexpr uint32_t kWriterWaits = 1u << 29;
  static constexpr uint32_t kReaders = kWriterWaits - 1;

  void LockSlow();
  void LockSharedSlow();
  void WaitForReaders();

  std::atomic<uint32_t> state_{0};
};

// The lock of one object's own fields, kept in the object itself. The
// objects of a file are only ever reached by the worker compiling it, so
// with a lock per object a worker never waits for another worker, not even
// for one put off its core while it holds a lock, as it did with the locks
// shared by all objects of a kind (or by a share of them). A copy of an
// object gets a lock of its own, free.
class ObjectLock {
 public:
  ObjectLock() = default;
  ObjectLock(const ObjectLock&) {}
  ObjectLock& operator=(const ObjectLock&) { return *this; }

  void lock() {
    lock_check::Taking(this, kName);
    word_.lock();
  }
  void unlock() {
    word_.unlock();
    lock_check::Released(this);
  }
  void lock_shared() {
    lock_check::Taking(this, kName);
    word_.lock_shared();
  }
  void unlock_shared() {
    word_.unlock_shared();
    lock_check::Released(this);
  }
  void lock_upgrade() {
    lock_check::Taking(this, kName);
    word_.lock_upgrade();
  }
  void unlock_upgrade() {
    word_.unlock_upgrade();
    lock_check::Released(this);
  }
  // Mode changes of a held lock: the thread keeps holding it.
  void unlock_upgrade_and_lock() { word_.unlock_upgrade_and_lock(); }
  void unlock_and_lock_upgrade() { word_.unlock_and_lock_upgrade(); }

 private:
  static constexpr const char* kName = "lock of an object's fields";
  SpinSharedWord word_;
};

// A reader/writer lock with an upgrade mode whose readers count themselves
// in slots of their own, each on a cache line of its own: every worker
// reads the process-wide locks all the time, and one count shared by all
// readers would travel from core to core with each read. A writer (or the
// upgrader turning writer) first sets its flag in the lock's word, which
// keeps new readers out, then waits for the slots to empty: a writer that
// let readers pass first would wait for a gap among the look-ups of all
// the other workers, for milliseconds when they all read the same header.
// A waiter for the word spins a while, as the sections are a few loads and
// stores long, and only then sleeps on the kernel; the holder that lets go
// wakes the sleepers.
class SlottedSharedLock {
 public:
  SlottedSharedLock() = default;
  SlottedSharedLock(const SlottedSharedLock&) = delete;
  SlottedSharedLock& operator=(const SlottedSharedLock&) = delete;

  void lock() {
    uint32_t free = 0;
    if (!word_.compare_exchange_strong(free, kWriter, std::memory_order_seq_cst))
      Await(kWriter | kUpgrader, kWriter);
    WaitForReaders();
  }
  void unlock() { Release(kWriter); }
  void lock_shared() {
    std::atomic<uint32_t>& readers = slots_[ThreadSlot() % kSlots].readers;
    readers.fetch_add(1, std::memory_order_seq_cst);
    if ((word_.load(std::memory_order_seq_cst) & kWriter) != 0) LockSharedSlow(readers);
  }
  void unlock_shared() {
    slots_[ThreadSlot() % kSlots].readers.fetch_sub(1, std::memory_order_release);
  }
  // Readers may share the lock with the one upgrader, no writer may.
  void lock_upgrade() { Await(kWriter | kUpgrader, kUpgrader); }
  void unlock_upgrade() { Release(kUpgrader); }
  void unlock_upgrade_and_lock();
  void unlock_and_lock_upgrade();

 private:
  static constexpr uint32_t kWriter = 1;
  static constexpr uint32_t kUpgrader = 2;
  static constexpr uint32_t kSleepers = 4;  // someone sleeps on the word
  // More than a run's workers, so that they seldom share a slot.
  static constexpr uint32_t kSlots = 32;

  // The calling thread's number, handed out in the order threads first
  // take one of these locks.
  static uint32_t ThreadSlot() {
    thread_local uint32_t number = 0;
    if (number == 0) number = NewThreadNumber();
    return number - 1;
  }
  static uint32_t NewThreadNumber();

  // Waits until the word holds none of the busy bits, then sets the taken
  // bit.
  void Await(uint32_t busy, uint32_t taken);
  void Release(uint32_t held);
  void LockSharedSlow(std::atomic<uint32_t>& readers);
  void WaitForReaders();

  struct alignas(64) Slot {
    std::atomic<uint32_t> readers{0};
  };
  Slot slots_[kSlots];
  alignas(64) std::atomic<uint32_t> word_{0};
};

// A reader/writer lock for std::unique_lock and std::shared_lock.
class SymbolLock {
 public:
  explicit SymbolLock(const char* name) : name_(name) {}
  SymbolLock(const SymbolLock&) = delete;
  SymbolLock& operator=(const SymbolLock&) = delete;

  void lock() {
    lock_check::Taking(this, name_);
    mutex_.lock();
  }
  void unlock() {
    mutex_.unlock();
    lock_check::Released(this);
  }
  void lock_shared() {
    lock_check::Taking(this, name_);
    mutex_.lock_shared();
  }
  void unlock_shared() {
    mutex_.unlock_shared();
    lock_check::Released(this);
  }
  const char* name() const { return name_; }

 private:
  SlottedSharedLock mutex_;
  const char* const name_;
};

// A reader/writer lock with an upgrade mode, for boost::upgrade_lock and
// boost::upgrade_to_unique_lock: a look-up that may turn into an add keeps
// other writers out between the look and the add.
class SymbolUpgradeLock {
 public:
  explicit SymbolUpgradeLock(const char* name) : name_(name) {}
  SymbolUpgradeLock(const SymbolUpgradeLock&) = delete;
  SymbolUpgradeLock& operator=(const SymbolUpgradeLock&) = delete;

  void lock() {
    lock_check::Taking(this, name_);
    mutex_.lock();
  }
  void unlock() {
    mutex_.unlock();
    lock_check::Released(this);
  }
  void lock_shared() {
    lock_check::Taking(this, name_);
    mutex_.lock_shared();
  }
  void unlock_shared() {
    mutex_.unlock_shared();
    lock_check::Released(this);
  }
  void lock_upgrade() {
    lock_check::Taking(this, name_);
    mutex_.lock_upgrade();
  }
  void unlock_upgrade() {
    mutex_.unlock_upgrade();
    lock_check::Released(this);
  }
  // Mode changes of a held lock: the thread keeps holding it.
  void unlock_upgrade_and_lock() { mutex_.unlock_upgrade_and_lock(); }
  void unlock_and_lock_upgrade() { mutex_.unlock_and_lock_upgrade(); }
  const char* name() const { return name_; }

 private:
  SlottedSharedLock mutex_;
  const char* const name_;
};

// The locks of the symbol model.
SymbolLock& AliasLock();         // the target of every alias type
SymbolLock& EnumTypeLock();      // taken before the element-list lock
SymbolLock& ElementListLock();   // taken before the initialiser lock
SymbolLock& InitialiserLock();
SymbolLock& ConstantListLock();
SymbolLock& FileNameListLock();
SymbolLock& MemberListLock();
SymbolLock& TemplateListLock();
SymbolUpgradeLock& TypeListLock();
SymbolLock& VariableListLock();
SymbolLock& FunctionLock();      // fixed address, return type, signature text of functions
SymbolLock& ParameterLock();     // the variable of every function parameter
SymbolLock& TemplateObjectLock();  // the fields of every template object
SymbolLock& BindingLock();       // the bindings of every template call
SymbolLock& FunctionTextLock();
SymbolLock& VariableLock();      // the non-atomic fields of every variable
SymbolLock& ReturnTypeLock();    // taken while a "$ret" variable widens its type
SymbolLock& VarRegistryLock();   // variable ids to variables, for dumps and listings
SymbolLock& TempSetLock();       // the ids of temporary variables
SymbolLock& ElementMapLock();    // element variables to their parents
SymbolLock& PragmaLock();
SymbolLock& GlobalTableLock();

}  // namespace halcyra
}  // namespace tarvix
