#include "symbols/symbol_locks.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace tarvix {
namespace halcyra {
namespace {

TEST(SymbolLocks, TheCheckIsOnInTests) { EXPECT_TRUE(LockCheckEnabled()); }

TEST(SymbolLocks, AHeldLockIsKnownUntilReleased) {
  int type = 0;
  {
    std::shared_lock<SymbolLock> read(TypeLock(&type));
    EXPECT_TRUE(HeldByThisThread(&TypeLock(&type)));
    EXPECT_FALSE(HeldByThisThread(&AliasLock()));
    std::thread other([&type] { EXPECT_FALSE(HeldByThisThread(&TypeLock(&type))); });
    other.join();
  }
  EXPECT_FALSE(HeldByThisThread(&TypeLock(&type)));
}

TEST(SymbolLocks, UpgradeKeepsTheLockHeldOnce) {
  boost::upgrade_lock<SymbolUpgradeLock> look(TypeListLock());
  {
    boost::upgrade_to_unique_lock<SymbolUpgradeLock> change(look);
    EXPECT_TRUE(HeldByThisThread(&TypeListLock()));
  }
  EXPECT_TRUE(HeldByThisThread(&TypeListLock()));
  look.unlock();
  EXPECT_FALSE(HeldByThisThread(&TypeListLock()));
}

TEST(SymbolLocks, AStripedLockIsTheSameForOneObjectAndCheckedOnItsOwn) {
  int first = 0, second = 0;
  EXPECT_EQ(&UnitListLock(&first), &UnitListLock(&first));
  std::unique_lock<SymbolLock> change(UnitListLock(&first));
  EXPECT_TRUE(HeldByThisThread(&UnitListLock(&first)));
  if (&UnitListLock(&second) != &UnitListLock(&first))
    EXPECT_FALSE(HeldByThisThread(&UnitListLock(&second)));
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
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    EXPECT_DEATH(
        {
          EnableLockCheck(true);
          SymbolLock& lock = VariableListLock();
          if (c.first_shared) lock.lock_shared(); else lock.lock();
          if (c.second_shared) lock.lock_shared(); else lock.lock();
        },
        "variable-list lock is taken again");
  }
  int object = 0;
  EXPECT_DEATH(
      {
        EnableLockCheck(true);
        std::shared_lock<SymbolLock> read(ScopeTemplateLock(&object));
        std::unique_lock<SymbolLock> again(ScopeTemplateLock(&object));
      },
      "scope-template lock is taken again");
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
