// The marks the operation layer keeps on operands, under the names the code
// generation uses. The operand keeps them in its operation-layer fields.
#pragma once

#include <cstdint>

#include "model/operand.h"

namespace tarvix {
namespace ardix {

// The value lies on the software stack that FSR0 addresses.
inline bool IsStacked(const COperand* op) { return op && op->work_flag1 != 0; }
inline void SetStacked(COperand* op, bool on) { op->work_flag1 = on ? 1 : 0; }

// The operation writes the operand ('=', compound assignments, '++', '--').
inline bool IsDestination(const COperand* op) { return op && op->work_flag2 != 0; }
inline void SetDestination(COperand* op, bool on) { op->work_flag2 = on ? 1 : 0; }

// The operand's old value is read: set on every new operand, cleared by '='
// on its destination.
inline bool IsFetched(const COperand* op) { return op && op->work_flag3 != 0; }
inline void SetFetched(COperand* op, bool on) { op->work_flag3 = on ? 1 : 0; }

// Bytes FSR0 stands above the start of the value a code operand's code left
// on the stack.
inline int16_t StackByteCount(const COperand* op) { return int16_t(op->counter); }
inline void SetStackByteCount(COperand* op, int count) { op->counter = uint16_t(int16_t(count)); }

// The translator's l-value mark: the operand stands for a named variable and
// a widened copy of it is written back.
inline bool IsWriteBack(const COperand* op) { return op && op->access_flag1 != 0; }

// The operand's offset inside its variable, in bits.
inline uint32_t BitOffset(const COperand* op) { return op->byte_offset; }

}  // namespace ardix
}  // namespace tarvix
