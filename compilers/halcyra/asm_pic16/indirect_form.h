// The enhanced core's indirect moves as records: moviw and movwi through
// FSRn become moves of W from or to the special register that stands for
// the addressing mode; the indexed form and a register written alone keep
// the codes of the indexed instructions.
#pragma once

#include <cstdint>

#include "common/instr/instruction_codes.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {

using instr::SInstr;

// What was written after the mnemonic: "++" or "--" before or after the
// register, the register alone, or an index and the register in brackets.
enum indirect_form : uint32_t {
  kMoviwPreIncrement = 48,
  kMoviwPreDecrement = 49,
  kMoviwPostIncrement = 50,
  kMoviwPostDecrement = 51,
  kMoviwPlain = 52,
  kMovwiPreIncrement = 53,
  kMovwiPreDecrement = 54,
  kMovwiPostIncrement = 55,
  kMovwiPostDecrement = 56,
  kMovwiPlain = 57,
  kMoviwIndexed = instr::INSTR_IDX_INDF_TO_W,
  kMovwiIndexed = instr::INSTR_W_TO_IDX_INDF,
};

// Sets the record's operand (the special register of the form on FSR1 for
// n 1, FSR2 for n 2, FSR0 for any other n) and its code.
void apply_indirect_form(SInstr& record, uint32_t form, int64_t fsr);

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
