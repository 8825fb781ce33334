// Steps of FSR on the 14-bit cores. The mid-range core has no registers
// that step FSR on access (PREINC0, POSTINC0, POSTDEC0): its code reaches
// the same bytes through INDF with FSR stepped by an increment or decrement
// of its own. The enhanced core steps all of FSR0.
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

// The enhanced core's FSR0 is 16 bits wide and its linear memory runs
// across 256-byte pages, where a step of FSR0L alone would wrap. Its steps
// by a constant (an increment or decrement, or a small constant added or
// subtracted through W) become ADDFSR, which carries and leaves W and the
// flags alone, wherever the step's own W and flags are not read later.
// Nothing happens on other cores.
void StepFsr0Whole(InstrList* list);
void StepFsr0Whole(CScope* scope);

}  // namespace ardix
}  // namespace tarvix
