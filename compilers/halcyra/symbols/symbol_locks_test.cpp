#include "symbols/symbol_locks.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace tarvix {
namespace halcyra {
namespace {

TEST(SymbolLocks, TheCheckIsOnInTests) { EXPECT_TRUE(LockCheckEnabled()); }

TEST(SymbolLocks, AHeldLockIsKnownUntilReleased) {
  {
    std::shared_lock<SymbolLock> read(TypeLock());
    EXPECT_TRUE(HeldByThisThread(&TypeLock()));
    EXPECT_FALSE(HeldByThisThread(&AliasLock()));
    std::thread other([] { EXPECT_FALSE(HeldByThisThread(&TypeLock())); });
    other.join();
  }
  EXPECT_FALSE(HeldByThisThread(&TypeLock()));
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
