#pragma once

#include <cstdint>

#include "exprion.h"
#include "values/messages.h"

namespace tarvix {
namespace exprion {

// The host's context value and table, process-wide. Both start empty when
// the library is loaded; the host must not call Init while an evaluation
// runs, so nothing here is locked.

// Init's contract: 0 and nothing changed for a zero context or a missing
// table; otherwise stores both (an incomplete table stays stored) and
// answers whether every entry is set.
int StoreHostCallbacks(int context, const EvaluatorCallbacks* table);
void ClearHostCallbacks();
bool all_callbacks_set();

const EvaluatorCallbacks& HostTable();
int32_t HostContext();

// Calls one host entry with the stored context after the completeness test;
// an incomplete table fails with its message before any call, a host that
// answers "no" fails without one.
template <typename Entry, typename... Args>
void CallHost(Entry EvaluatorCallbacks::*entry, Args... args) {
  if (!all_callbacks_set()) Fail(kCallbacksNotSet);
  if ((HostTable().*entry)(HostContext(), args...) == 0) FailSilently();
}

// Width in bits of what lies at `level` pointer levels below a value of the
// given type: the pointer width for a non-zero level, else the type's own.
// A type handle of 0 fails without a message.
uint16_t type_size_bits(int32_t type_id, uint16_t level);

// Room the evaluator gives the host for a symbol's array extents.
constexpr uint16_t kMaxDimensions = 16;

// Target-memory reads at a bit address, least significant byte first, one
// host call per byte. A byte address outside 32 bits fails without a
// message and without a host call.
uint8_t read_target_u8(long long bit_address);
int8_t read_target_i8(long long bit_address);
uint16_t read_target_u16(long long bit_address);
int16_t read_target_i16(long long bit_address);
uint32_t read_target_u32(long long bit_address);
int32_t read_target_i32(long long bit_address);

}  // namespace exprion
}  // namespace tarvix
