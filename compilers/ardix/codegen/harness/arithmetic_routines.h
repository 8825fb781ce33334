// Plain unsigned "__mul_", "__div_" and "__rem_" routines of 8, 16 and 32
// bits, written in gpasm for the tests, so that the calls the code
// selection makes run in the harness and in gpsim apart from any run-time
// library. They take the calling sequence of the code selection: the
// arguments in the two variables bound to the routine's parameters 0 and 1,
// the result in its "$ret". Division by 0 gives a quotient of all ones and
// the dividend as remainder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codegen/harness/pic18_lowering.h"
#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CGlobalScope;

// Declares the nine routines in the unit, as the run-time library's header
// does: two unsigned parameters of the width and a "$ret".
void DeclareArithmeticRoutines(CGlobalScope* global);

// The data addresses a routine works on; `scratch` is the first of
// ArithmeticRoutineScratchBytes bytes of work space.
struct RoutinePlaces {
  uint32_t arg0 = 0;
  uint32_t arg1 = 0;
  uint32_t ret = 0;
  uint32_t scratch = 0;
};

// The gpasm text of the routine named `name` ("__div_16_16", ...), entered
// at the label `L<entry>`; empty for a name that is none of them.
std::string ArithmeticRoutineSource(const std::string& name, uint32_t entry,
                                    const RoutinePlaces& at);
int ArithmeticRoutineScratchBytes(const std::string& name);
// "__mul_8_8" ... "__rem_32_32".
bool IsArithmeticRoutineName(const std::string& name);

// The instructions of gpasm text in the forms PicInstrText writes; labels
// `L<n>` keep their number, other names are numbered from `label_base`.
bool ParseGpasm(const std::string& text, uint32_t label_base, std::vector<PicInstr>* code,
                std::string* error);

// The routines that CALL records of `records` name, after a jump over
// them, appended to `code`: their arguments are the variables of the
// records bound to them, their work space is placed in `layout`. A call
// of any other function is left to the caller.
bool AppendCalledRoutines(const InstrList& records, DataLayout* layout,
                          std::vector<PicInstr>* code, std::string* error);

}  // namespace ardix
}  // namespace tarvix
