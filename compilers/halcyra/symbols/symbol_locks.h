// The process-wide reader/writer locks of the symbol objects: one per kind
// of field, shared by all objects of the class, or for the kinds every
// worker takes all the time a set of them split by object (each object's
// fields always under the same one). An operation takes its lock
// for one read or one change and releases it before calling out, so no
// thread ever takes a lock it already holds. With the held-lock check on
// (test programs turn it on), every lock remembers per thread that it is
// held and stops the program at once when the holder takes it again.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <shared_mutex>
#include <thread>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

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

// Tries a lock a few times before the caller blocks on it. The sections
// these locks guard are a few loads and stores long, and every worker takes
// them all the time: a clash that puts the waiter to sleep costs two context
// switches where the holder would have let go within a microsecond.
template <class Try>
bool TryBriefly(Try try_lock) {
  for (int attempt = 0; attempt < 64; ++attempt) {
    if (try_lock()) return true;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  return false;
}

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

// A reader/writer lock for std::unique_lock and std::shared_lock.
class SymbolLock {
 public:
  explicit SymbolLock(const char* name) : name_(name) {}
  SymbolLock(const SymbolLock&) = delete;
  SymbolLock& operator=(const SymbolLock&) = delete;

  void lock() {
    lock_check::Taking(this, name_);
    if (!TryBriefly([this] { return mutex_.try_lock(); })) mutex_.lock();
  }
  void unlock() {
    mutex_.unlock();
    lock_check::Released(this);
  }
  void lock_shared() {
    lock_check::Taking(this, name_);
    if (!TryBriefly([this] { return mutex_.try_lock_shared(); })) mutex_.lock_shared();
  }
  void unlock_shared() {
    mutex_.unlock_shared();
    lock_check::Released(this);
  }
  const char* name() const { return name_; }

 private:
  std::shared_mutex mutex_;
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
    if (!TryBriefly([this] { return mutex_.try_lock(); })) mutex_.lock();
  }
  void unlock() {
    mutex_.unlock();
    lock_check::Released(this);
  }
  void lock_shared() {
    lock_check::Taking(this, name_);
    if (!TryBriefly([this] { return mutex_.try_lock_shared(); })) mutex_.lock_shared();
  }
  void unlock_shared() {
    mutex_.unlock_shared();
    lock_check::Released(this);
  }
  void lock_upgrade() {
    lock_check::Taking(this, name_);
    if (!TryBriefly([this] { return mutex_.try_lock_upgrade(); })) mutex_.lock_upgrade();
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
  boost::upgrade_mutex mutex_;
  const char* const name_;
};

// A lock of the symbol model split by object: the fields of one object are
// always guarded by the same one of its locks, and objects of different
// units (other workers' files) nearly always fall to different ones, so
// that those workers neither wait for each other nor share the cache line.
// A section holds the lock of one object at a time, as it held the one
// lock of the kind before.
// The share of a set of locks split by object that an object's fields
// always take.
constexpr size_t kLockStripes = 64;
inline size_t LockStripeOf(const void* object) {
  // The lowest bits are the same for every object: allocations are aligned.
  const auto address = reinterpret_cast<uintptr_t>(object);
  return ((address >> 4) ^ (address >> 12)) % kLockStripes;
}

class SymbolLockStripes {
 public:
  explicit SymbolLockStripes(const char* name);
  SymbolLockStripes(const SymbolLockStripes&) = delete;
  SymbolLockStripes& operator=(const SymbolLockStripes&) = delete;

  SymbolLock& of(const void* object) { return stripes_[LockStripeOf(object)].lock; }

 private:
  struct alignas(64) SStripe {
    explicit SStripe(const char* name) : lock(name) {}
    SymbolLock lock;
  };
  std::deque<SStripe> stripes_;  // made in place: a lock cannot move
};

// Plain reader/writer locks split by object the same way, for the fields of
// the operands and operations of a file: the objects of one file keep to
// their own share of the locks, and the workers compiling other files
// seldom meet them.
class SharedMutexStripes {
 public:
  std::shared_mutex& of(const void* object) { return stripes_[LockStripeOf(object)].lock; }

 private:
  struct alignas(64) SStripe {
    std::shared_mutex lock;
  };
  SStripe stripes_[kLockStripes];
};

// The locks of the symbol model.
SymbolLock& TypeLock(const void* type);  // pointer levels, reference, name text, owner, rom flag
SymbolLock& AliasLock();         // the target of every alias type
SymbolLock& EnumTypeLock();      // taken before the element-list lock
SymbolLock& ElementListLock();   // taken before the initialiser lock
SymbolLock& InitialiserLock();
SymbolLock& ConstantListLock();
SymbolLock& FileNameListLock();
SymbolUpgradeLock& FunctionListLock();
SymbolLock& LabelListLock();
SymbolLock& MemberListLock();
SymbolLock& TemplateListLock();
SymbolUpgradeLock& TypeListLock();
SymbolLock& UnitListLock(const void* container);  // the units of each container
SymbolLock& VariableListLock();
SymbolLock& FunctionLock();      // parameters, fixed address, signature text of functions
SymbolLock& ParameterLock();     // the variable of every function parameter
SymbolLock& ScopeTemplateLock(const void* scope);  // template, arguments, body of each scope
SymbolLock& TemplateObjectLock();  // the fields of every template object
SymbolLock& ContextLock();       // the stack and call range of every template context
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
