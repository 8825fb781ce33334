// Every test program of the symbol model runs with the held-lock check on.
#include <gtest/gtest.h>

#include "symbols/symbol_locks.h"

namespace {

class LockCheckOn : public ::testing::Environment {
 public:
  void SetUp() override { tarvix::halcyra::EnableLockCheck(true); }
};

const auto* const lock_check_on = ::testing::AddGlobalTestEnvironment(new LockCheckOn);

}  // namespace
