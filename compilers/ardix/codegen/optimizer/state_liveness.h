// Whether a rewrite may change a piece of machine state: W, the Z and N
// flags, the carry, or the FSR0 pointer pair. A forward scan per state: the
// state is dead when it is written before it is read. A label, a jump, a
// call, a return, a skip or an optimisation-off marker ends the scan with
// the state live (someone elsewhere may read it); the end of the list
// counts as dead.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

enum MachineStateBits : unsigned {
  kStateW = 1,
  kStateZN = 2,
  kStateC = 4,
  kStateFsr0L = 8,
  kStateFsr0H = 16,
  kStateFsr0 = kStateFsr0L | kStateFsr0H,
};

// What one record does to the states.
struct StateEffect {
  unsigned reads = 0;
  unsigned writes = 0;
  bool boundary = false;  // control may leave or enter here
  bool passes = false;    // a marker that neither reads nor writes
};
StateEffect GetStateEffect(const SInstr& record);

// True when every state in `states` is dead at `position` (before the
// record there runs).
bool StatesDeadFrom(const InstrList& list, size_t position, unsigned states);
// The same where a jump to `label` arrives; a label not in the list is live.
bool StatesDeadAtLabel(const InstrList& list, uint32_t label, unsigned states);

// An optimisation-off marker: 284 with operand 0, or -1 while the level
// is 0.
bool IsOptimizationOffMarker(const SInstr& record);

}  // namespace ardix
}  // namespace tarvix
