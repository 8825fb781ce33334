/*
 * Puts the symbol model's locks through use by one thread and by many. The contention tests share
 * one scheme: two plain counters are changed together under the lock, a reader that finds them
 * unequal or an upgrader whose counter moved sets a torn flag, and the totals after the joins show
 * whether an increment was lost. Section does one such locked step, and both the crowded runs and
 * the sleeping-waiter test are built on it. The death tests cover the opposite case, one thread
 * taking a lock it already holds.
 */
#include "symbols/symbol_locks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace tarvix {
namespace halcyra {
namespace {

TEST(SymbolLocks, TheCheckIsOnInTests) { EXPECT_TRUE(LockCheckEnabled()); }

TEST(SymbolLocks, AHeldLockIsKnownUntilReleased) {
  ObjectLock lock;
  {
    std::shared_lock<ObjectLock> read(lock);
    EXPECT_TRUE(HeldByThisThread(&lock));
    // This lock is not taken here, so a true answer would mean the check ignores which lock it is
    // asked about.
    EXPECT_FALSE(HeldByThisThread(&AliasLock()));
    // The join comes while read still holds the lock, so the other thread asks about a lock that
    // is held, only not by itself.
    std::thread other([&lock] { EXPECT_FALSE(HeldByThisThread(&lock)); });
    other.join();
  }
  EXPECT_FALSE(HeldByThisThread(&lock));
}

// An upgrade changes the mode of a hold the thread already has. If it were recorded as a second
// hold, the single unlock at the end would leave the lock marked as held.
TEST(SymbolLocks, UpgradeKeepsTheLockHeldOnce) {
  ObjectLock own;
  auto upgrade_and_back = [](auto& lock) {
    using Lock = std::remove_reference_t<decltype(lock)>;
    boost::upgrade_lock<Lock> look(lock);
    {
      boost::upgrade_to_unique_lock<Lock> change(look);
      EXPECT_TRUE(HeldByThisThread(&lock));
    }
    EXPECT_TRUE(HeldByThisThread(&lock));
    // Unlocked by hand, since the last expectation has to run after the release but before look
    // goes out of scope.
    look.unlock();
    EXPECT_FALSE(HeldByThisThread(&lock));
  };
  upgrade_and_back(TypeListLock());
  upgrade_and_back(own);
}

TEST(SymbolLocks, AnObjectsLockIsCheckedOnItsOwn) {
  ObjectLock first, second;
  // Stays locked to the end of the test, so the copy below is made from a lock that is held at
  // that moment.
  std::unique_lock<ObjectLock> change(first);
  EXPECT_TRUE(HeldByThisThread(&first));
  EXPECT_FALSE(HeldByThisThread(&second));
  // A copied object's lock is its own, and free.
  ObjectLock copy(first);
  std::unique_lock<ObjectLock> other(copy);
  EXPECT_TRUE(HeldByThisThread(&copy));
}

// Writers, upgraders turned writers and readers on one object lock: every
// change is whole when a reader or the next writer sees it.
TEST(SymbolLocks, AnObjectLockKeepsWritersApartAndReadersOut) {
  ObjectLock lock;
  long first = 0, second = 0;
  bool torn = false;
  enum Mode { kWrite, kUpgrade, kRead };
  std::vector<std::thread> threads;
  for (Mode mode : {kWrite, kUpgrade, kRead, kWrite, kUpgrade, kRead})
    threads.emplace_back([&, mode] {
      for (int k = 0; k < 20000; ++k) {
        if (mode == kWrite) {
          std::unique_lock<ObjectLock> change(lock);
          // A plain read and write, not an atomic step: if two writers were ever inside together,
          // an increment could be lost and the total would fall short.
          first = first + 1;
          second = second + 1;
        } else if (mode == kUpgrade) {
          boost::upgrade_lock<ObjectLock> look(lock);
          // An upgrade lock admits readers but no writer or second upgrader, so the value seen
          // here must still stand once the lock has become exclusive.
          const long seen = first;
          boost::upgrade_to_unique_lock<ObjectLock> change(look);
          if (first != seen) torn = true;
          first = first + 1;
          second = second + 1;
        } else {
          std::shared_lock<ObjectLock> read(lock);
          if (first != second) torn = true;
        }
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(torn);
  // Two kWrite and two kUpgrade threads make 20000 changes each, 80000 in all.
  EXPECT_EQ(first, 4 * 20000);
  EXPECT_EQ(second, 4 * 20000);
}

enum class Mode { kWrite, kUpgrade, kRead };

// One section of the mode on the lock: a writer changes both fields, an
// upgrader turned writer too after it looked, a reader compares them.
template <class Lock>
void Section(Lock& lock, Mode mode, long* first, long* second, std::atomic<bool>* torn) {
  if (mode == Mode::kWrite) {
    std::unique_lock<Lock> change(lock);
    *first = *first + 1;
    *second = *second + 1;
  } else if (mode == Mode::kUpgrade) {
    // For any other lock type an upgrade section does nothing, while ExpectChangesWhole still
    // counts its thread as a changer. Pass kUpgrade only with a SymbolUpgradeLock, or the totals
    // will not match.
    if constexpr (std::is_same_v<Lock, SymbolUpgradeLock>) {
      boost::upgrade_lock<Lock> look(lock);
      const long seen = *first;
      boost::upgrade_to_unique_lock<Lock> change(look);
      if (*first != seen) *torn = true;
      *first = *first + 1;
      *second = *second + 1;
    }
  } else {
    std::shared_lock<Lock> read(lock);
    if (*first != *second) *torn = true;
  }
}

// Many threads on a process-wide lock, more of them than the lock has
// reader slots, so that some readers share one: every change is whole when
// a reader or the next writer sees it.
template <class Lock>
void ExpectChangesWhole(Lock& lock, const std::vector<Mode>& modes) {
  const int kRounds = 4000;
  long first = 0, second = 0;
  // Atomic because readers hold the lock together and may set it at the same moment.
  std::atomic<bool> torn{false};
  std::vector<std::thread> threads;
  // Twelve threads for each entry of modes: three modes give 36 threads, four give 48.
  for (int copy = 0; copy < 12; ++copy)
    for (Mode mode : modes)
      threads.emplace_back([&, mode] {
        for (int k = 0; k < kRounds; ++k) Section(lock, mode, &first, &second, &torn);
      });
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(torn.load()) << lock.name();
  long changers = 0;
  // With {kWrite, kRead, kRead} there are 12 changers and 48000 changes; with an upgrader added,
  // 24 and 96000.
  for (Mode mode : modes) changers += mode == Mode::kRead ? 0 : 12;
  EXPECT_EQ(first, changers * kRounds) << lock.name();
  EXPECT_EQ(second, changers * kRounds) << lock.name();
}

TEST(SymbolLocks, TheProcessWideLocksKeepWritersApartAndReadersOut) {
  ExpectChangesWhole(TemplateListLock(), {Mode::kWrite, Mode::kRead, Mode::kRead});
  ExpectChangesWhole(TypeListLock(), {Mode::kWrite, Mode::kUpgrade, Mode::kRead, Mode::kRead});
}

// Waiters that gave up spinning sleep until the holder lets go; they must
// all be woken, and come in only after the holder's change.
TEST(SymbolLocks, WaitersAsleepOnAHeldLockAreWokenWhenItIsFree) {
  struct Case {
    Mode held;
    std::vector<Mode> waiting;
  };
  // The case held for upgrade has no readers among its waiters: a reader may enter beside an
  // upgrade holder, and done would then not be 0.
  const Case cases[] = {
      {Mode::kWrite, {Mode::kRead, Mode::kRead, Mode::kWrite, Mode::kRead}},
      {Mode::kWrite, {Mode::kUpgrade, Mode::kRead, Mode::kWrite}},
      {Mode::kUpgrade, {Mode::kWrite, Mode::kUpgrade, Mode::kWrite}},
  };
  SymbolUpgradeLock& lock = TypeListLock();
  for (const Case& c : cases) {
    long first = 0, second = 0;
    std::atomic<bool> torn{false};
    std::atomic<int> done{0};
    std::vector<std::thread> waiters;
    {
      // Both guards start unlocked so that one scope serves either mode; whichever is locked below
      // lets go at the closing brace.
      boost::upgrade_lock<SymbolUpgradeLock> look(lock, boost::defer_lock);
      std::unique_lock<SymbolUpgradeLock> change(lock, std::defer_lock);
      if (c.held == Mode::kWrite) change.lock(); else look.lock();
      for (Mode mode : c.waiting)
        waiters.emplace_back([&, mode] {
          Section(lock, mode, &first, &second, &torn);
          ++done;
        });
      // Long past the spinning: the waiters that must wait sleep.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      EXPECT_EQ(done.load(), 0);
      // A waiter that got in early would have its increment overwritten here, and the total would
      // come out below 100 plus the changers.
      first = 100;
      second = 100;
    }
    // Joined only after the scope has released the lock; inside it, the join would wait for
    // threads that wait for this one.
    for (std::thread& waiter : waiters) waiter.join();
    EXPECT_FALSE(torn.load());
    long changers = 0;
    for (Mode mode : c.waiting) changers += mode == Mode::kRead ? 0 : 1;
    // The three cases end at 101, 102 and 103.
    EXPECT_EQ(first, 100 + changers);
    EXPECT_EQ(second, 100 + changers);
  }
}

TEST(SymbolLocks, ASpinLockLetsOneThreadInAtATime) {
  SpinLock lock;
  long count = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int k = 0; k < 20000; ++k) {
        std::lock_guard<SpinLock> hold(lock);
        count = count + 1;
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(count, 4 * 20000);
}

using SymbolLocksDeathTest = ::testing::Test;

TEST_F(SymbolLocksDeathTest, TakingAHeldLockAgainStopsAtOnce) {
  struct Case {
    bool first_shared, second_shared;
  };
  // All four pairs are refused, even shared after shared, which two different threads could hold
  // together.
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    // The statement runs in a child process, so the lock it leaves held does not stay held for the
    // tests that follow.
    EXPECT_DEATH(
        {
          EnableLockCheck(true);
          SymbolLock& lock = VariableListLock();
          if (c.first_shared) lock.lock_shared(); else lock.lock();
          if (c.second_shared) lock.lock_shared(); else lock.lock();
        },
        "variable-list lock is taken again");
  }
  EXPECT_DEATH(
      {
        EnableLockCheck(true);
        ObjectLock lock;
        std::shared_lock<ObjectLock> read(lock);
        std::unique_lock<ObjectLock> again(lock);
      },
      "lock of an object's fields is taken again");
  // A reader from another thread could join an upgrade holder; from the same thread it still
  // counts as taking the lock again.
  EXPECT_DEATH(
      {
        EnableLockCheck(true);
        boost::upgrade_lock<SymbolUpgradeLock> look(TypeListLock());
        std::shared_lock<SymbolUpgradeLock> again(TypeListLock());
      },
      "type-list lock is taken again");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
