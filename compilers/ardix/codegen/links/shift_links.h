// Record pieces that the shift links and the multiplication and division
// links share: loading an operand byte, filling a byte with an operand's
// sign, and the test of a value for zero ahead of a condition's jumps.
#pragma once

#include <cstdint>

#include "codegen/links/link_records.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

// Byte `byte` of the operand in slot `selector` into W: a literal for a
// constant, a load for anything else.
void LoadOperandByte(LinkRecords* r, const COperand* op, uint32_t selector, int byte);

// Byte `byte` of `target` becomes 0, or 0xFF when `source` (in slot
// `source_selector`) is signed and negative. A constant source decides it
// now, without a test.
void SignFillByte(LinkRecords* r, uint32_t target, int byte, const COperand* source,
                  uint32_t source_selector);

// Bytes 0 .. bytes - 1 of `target` tested for zero; falls through when any
// is set and jumps to the condition's false target when all are clear.
void ZeroTestBytes(LinkRecords* r, uint32_t target, int bytes, uint32_t false_target);

// The value result from `source` (the destination of a compound
// assignment): its bytes, the rest of the result extended by its sign.
void CopyIntoResult(LinkRecords* r, const COperand* source, uint32_t source_selector,
                    int result_bytes);

// The integer type of that width and signedness in the current scope.
CDataType* IntegerTypeOf(int bits, bool is_signed);

}  // namespace ardix
}  // namespace tarvix
