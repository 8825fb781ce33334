// The arithmetic a deferring timer shares: how many instruction-clock ticks
// passed, how many counter increments a prescaler lets through, and when the
// overflow falls due.
#pragma once

#include <cstdint>

#include "core/target_core.h"

namespace tarvix {
namespace sim {

// Instruction-clock ticks come every 4 clocks, at the counters c with
// c % 4 == phase; the number of them in [1, c].
inline int64_t InstructionTicksThrough(int32_t c, int32_t phase) {
  int32_t first = phase == 0 ? 4 : phase;
  return c >= first ? (c - first) / 4 + 1 : 0;
}

// The counter of the first instruction-clock tick after clock `after` (the
// counters c with c % 4 == phase); clocks never run below 0.
inline int64_t FirstInstructionTickAfter(int64_t after, int32_t phase) {
  return after + 1 + ((phase - (after + 1) % 4) + 4) % 4;
}

// The counter increments that `ticks` further ticks make through a prescaler
// of `prescale` (0: none), advancing its count.
template <typename Count>
int64_t PrescaledIncrements(int64_t ticks, int64_t prescale, Count& prescaler_count) {
  if (prescale <= 0) {
    prescaler_count = 0;
    return ticks;
  }
  int64_t increments = 0;
  if (prescaler_count >= prescale) {  // a prescale made smaller: the next tick counts
    increments = 1;
    prescaler_count = 0;
    --ticks;
  }
  int64_t total = prescaler_count + ticks;
  increments += total / prescale;
  prescaler_count = static_cast<Count>(total % prescale);
  return increments;
}

// The ticks until `left` more increments: each takes prescale ticks, the first
// one fewer by the prescaler count.
inline int64_t TicksForIncrements(int64_t left, int64_t prescale, int64_t prescaler_count) {
  if (prescale <= 0) return left;
  int64_t first_increment = prescaler_count >= prescale ? 1 : prescale - prescaler_count;
  return first_increment + (left - 1) * prescale;
}

// The clock of the last of `ticks` ticks, the first at `first`, then one every
// 4 clocks; kNeverDue past the counter's range.
inline int32_t DueAfterTicks(int64_t first, int64_t ticks) {
  int64_t due = first + 4 * (ticks - 1);
  return due < CPicPeripheral::kNeverDue ? static_cast<int32_t>(due) : CPicPeripheral::kNeverDue;
}

}  // namespace sim
}  // namespace tarvix
