// A test check shared by the cores' tests: a program run through the calm
// loop agrees with the same program stepped an instruction at a time.
#ifndef TARVIX_SIMULATORS_CORE_CALM_RUN_CHECK_H_
#define TARVIX_SIMULATORS_CORE_CALM_RUN_CHECK_H_

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/target_core.h"

namespace tarvix {
namespace sim {

// Runs `calm` 2,000 times through RunInstructions, in batches of changing
// length, steps `stepped` as many instructions after each batch and
// compares cycles, PC, the prefetched word, W and `addresses`. The handler
// of the program counts its Timer2 entries at `timer2_count` and its Timer0
// entries at `timer0_count`: both must have run in many batches.
template <class Machine>
void ExpectCalmRunAsStepped(Machine& calm, Machine& stepped,
                            std::initializer_list<uint32_t> addresses,
                            uint32_t timer2_count, uint32_t timer0_count) {
  const std::vector<uint32_t> kept(addresses);
  std::atomic<bool> attention{false};
  RunLimits limits;
  limits.breakpoint_mark = calm.core().breakpoint_mark();
  limits.attention = &attention;
  const int kBatches[] = {37, 5, 64, 11, 2, 23, 200};
  int timer2_batches = 0, timer0_batches = 0;  // batches that ran the handler for each
  for (int i = 0; i < 2000; ++i) {
    const uint8_t timer2 = calm.reg(timer2_count), timer0 = calm.reg(timer0_count);
    const int n = calm.core().RunInstructions(kBatches[i % 7], limits);
    ASSERT_GT(n, 0);
    stepped.Steps(n);
    ASSERT_EQ(calm.cycles(), stepped.cycles()) << "batch " << i;
    ASSERT_EQ(calm.core().pc(), stepped.core().pc()) << "batch " << i;
    ASSERT_EQ(calm.core().prefetched(), stepped.core().prefetched()) << "batch " << i;
    ASSERT_EQ(calm.core().wreg()->Peek(), stepped.core().wreg()->Peek()) << "batch " << i;
    for (uint32_t a : kept)
      ASSERT_EQ(calm.reg(a), stepped.reg(a)) << "batch " << i << " 0x" << std::hex << a;
    timer2_batches += calm.reg(timer2_count) != timer2;
    timer0_batches += calm.reg(timer0_count) != timer0;
  }
  EXPECT_GT(timer2_batches, 200);
  EXPECT_GT(timer0_batches, 50);
}

}  // namespace sim
}  // namespace tarvix

#endif  // TARVIX_SIMULATORS_CORE_CALM_RUN_CHECK_H_
