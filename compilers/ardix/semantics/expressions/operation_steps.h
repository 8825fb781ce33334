// The steps the expression translators share around one operation: build a
// two-operand operation through the factory and generate it, copy an
// operand through a temporary in a nested scope, and merge a result into
// the code gathered so far.
#pragma once

#include <cstdint>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;
class COpResult;
class CVar;

// Builds the operation of `index` on (first, second), generates it at the
// node and deletes the operation and the operands it handed back (never the
// result). Null when no code could be generated.
COperand* GenerateBinaryAt(int index, COperand* first, COperand* second, COpResult* result,
                           bool order_flag, const ParseNode& node, bool* destination_var_assigned);

// A temporary of the operand's type (or of `type`, which then converts the
// value as '=' does) and the given own pointer level, made in
// the current scope, receives the operand with '=' generated in a nested
// scope. The temporary's operand
// comes back with the bracketed copy in its list 1; the operand is consumed.
// Null (the scope restored, the operand deleted) when the copy fails.
COperand* CopyThroughTemp(COperand* operand, uint16_t pointer_level, const ParseNode& node,
                          CDataType* type = nullptr);

// The l-value and FSR marks the translation keeps on an operand.
inline bool HasFsrFlag(const COperand* operand);

// Whether the operand's code calls a function, which may call the function
// whose "$ret" another operand reads, or move FSR0, directly or further down.
bool CallsAFunction(const COperand* operand);

// Whether the operand is a call's result left where the callee wrote it: a
// function's "$ret", or the return variable of a function type, which every
// call through a pointer of that type writes.
bool IsCallResult(const COperand* operand);

// A pointer variable set from `value` takes the sizes of the block it now
// points to: those new gave the value, or, when the value is another pointer
// variable itself, the sizes that variable holds. delete counts the objects
// to destroy by them.
void TakeAllocationSizes(CVar* destination, const COperand* value);

// Whether the operand is a pointer variable as a whole (not an object it
// points to, nor a member or element of it).
bool IsPointerVariableItself(const COperand* operand);

// Moves all of produced's code, type and flags into existing (made when
// null) and deletes produced; returns existing.
COperand* MergeIntoExisting(COperand* existing, COperand* produced);

}  // namespace ardix
}  // namespace tarvix

#include "model/operand.h"

namespace tarvix {
namespace ardix {
inline bool HasFsrFlag(const COperand* operand) { return operand && operand->access_flag2 != 0; }
inline bool IsLvalue(const COperand* operand) { return operand && operand->access_flag1 != 0; }
inline void SetLvalue(COperand* operand, bool on) { operand->access_flag1 = on ? 1 : 0; }
}  // namespace ardix
}  // namespace tarvix
