/*
 * Turns a parsed form and FSR number into a record's operand and code. The form picks a table of
 * special registers, the FSR number picks the entry, and the form's range then decides the code.
 */
#include "asm_pic16/indirect_form.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {
namespace {

// The special registers by addressing mode and FSR. The pre-decrement codes
// are not consecutive.
const uint32_t kPreIncrement[3] = {0xFF000013, 0xFF000014, 0xFF000015};
const uint32_t kPreDecrement[3] = {0xFF000019, 0xFF000020, 0xFF000021};
const uint32_t kPostIncrement[3] = {0xFF000006, 0xFF00000A, 0xFF00000E};
const uint32_t kPostDecrement[3] = {0xFF000007, 0xFF00000B, 0xFF00000F};
const uint32_t kIndf[3] = {0xFF000002, 0xFF000008, 0xFF00000C};

}  // namespace

void apply_indirect_form(SInstr& record, uint32_t form, int64_t fsr) {
  // FSR 2 gives index 2, while 7 or a negative number gives 0, so the tables are never read out of
  // bounds.
  const int n = fsr == 1 ? 1 : fsr == 2 ? 2 : 0;
  switch (form) {
    case kMoviwPreIncrement: case kMovwiPreIncrement: record.operand = kPreIncrement[n]; break;
    case kMoviwPreDecrement: case kMovwiPreDecrement: record.operand = kPreDecrement[n]; break;
    case kMoviwPostIncrement: case kMovwiPostIncrement: record.operand = kPostIncrement[n]; break;
    case kMoviwPostDecrement: case kMovwiPostDecrement: record.operand = kPostDecrement[n]; break;
    default: record.operand = kIndf[n]; break;
  }
  // These range tests rely on the enum's order. Form 55 on FSR 1 gives operand 0xFF00000A and
  // INSTR_W_TO_MEM; the plain forms 52 and 57 lie outside both ranges.
  if (form >= kMoviwPreIncrement && form <= kMoviwPostDecrement)
    record.code = instr::INSTR_MEM_TO_W;
  else if (form >= kMovwiPreIncrement && form <= kMovwiPostDecrement)
    record.code = instr::INSTR_W_TO_MEM;
  else if (form == kMoviwPlain || form == kMoviwIndexed)
    record.code = instr::INSTR_IDX_INDF_TO_W;
  else
    record.code = instr::INSTR_W_TO_IDX_INDF;
}

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
