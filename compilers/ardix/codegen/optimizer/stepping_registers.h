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
// INDF0 and a step of FSR0, where the core has no stepping registers
// (nothing happens on the PIC18). The enhanced core keeps its moves between
// W and the indirect byte (MOVIW, MOVWI) and steps all of FSR0 by ADDFSR
// for every other access. The mid-range core steps FSR0L; where the
// access's Z is read later it comes back from W, or the step is one that
// changes no flag. An access in a skip's shadow is jumped over together
// with its step. Only a skip through a stepping register stays as written,
// for the linker to refuse.
void LowerSteppingRegisters(InstrList* list);
void LowerSteppingRegisters(CScope* scope);

// The enhanced core's FSR0 is 16 bits wide and its linear memory runs
// across 256-byte pages, where a step of FSR0L alone would wrap. Its steps
// by a constant (an increment or decrement, or a constant added or
// subtracted through W) become ADDFSR, which carries and leaves W and the
// flags alone; a carry into FSR0H that follows at once joins the step, and
// a constant beyond ADDFSR's reach gets that carry. A step whose own flag
// a test of STATUS reads at once stays. Nothing happens on other cores.
void StepFsr0Whole(InstrList* list);
void StepFsr0Whole(CScope* scope);

}  // namespace ardix
}  // namespace tarvix
