// The mid-range 14-bit core has no registers that step FSR on access
// (PREINC0, POSTINC0, POSTDEC0). Its code reaches the same bytes through
// INDF with FSR stepped by an increment or decrement of its own.
#pragma once

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CScope;

// Rewrites every access through a stepping register into an access through
// INDF0 and a step of FSR0L, where the core has no stepping registers
// (nothing happens elsewhere). The step's own Z is undone by a test of W
// where the access set Z from W and Z is read later. An access that
// follows a skip, or whose Z cannot be restored and is read later, stays
// as written: the linker refuses it rather than running a wrong program.
void LowerSteppingRegisters(InstrList* list);
void LowerSteppingRegisters(CScope* scope);

}  // namespace ardix
}  // namespace tarvix
