// What the optimisation passes share about records and variables: byte
// comparisons, constant bytes, variable look-ups, the skip shadow, and the
// removal of records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CVar;

// Operand and byte index equal.
inline bool SameByte(const SInstr& a, const SInstr& b) {
  return a.operand == b.operand && a.byte_index == b.byte_index;
}
// Operand, byte index and bit / target equal.
inline bool SamePlace(const SInstr& a, const SInstr& b) {
  return SameByte(a, b) && a.extra == b.extra;
}
// The byte of a constant record that its byte index selects.
uint8_t SelectedByte(const SInstr& r);
// The bit number when exactly one bit of `value` is set (or, with
// `cleared`, exactly one bit is clear); -1 otherwise.
int SingleBit(uint8_t value, bool cleared);

// Variable ids lie below the special registers and their register ids.
inline bool IsVariableOperand(uint32_t operand) { return operand < 0xFF000001u; }

// A variable by id through the current scope and its enclosing scopes.
CVar* FindScopeVar(uint32_t id);
// A variable by id in the global scope, which also searches every
// function's variables.
CVar* FindUnitVar(uint32_t id);
bool IsVolatileVar(const CVar* var);
// The register operands whose every access moves FSR0 count as volatile
// too: dropping or repeating such an access moves the pointer.
bool IsSteppingRegister(uint32_t operand);
// INDF0..2 or a stepping register: a byte reached through an FSR.
bool IsIndirectRegister(uint32_t operand);
// Whether the core has registers that step FSR0 on access (PREINC0,
// POSTDEC0...): not the mid-range 14-bit core.
bool HasSteppingRegisters();
// A record's operand that must be accessed exactly as written: a stepping
// register or a volatile variable (found through the unit).
bool IsVolatileOperand(uint32_t operand);

// A use of a variable in the sense of the per-operation filter: a data
// operand code with operand kind 2.
inline bool IsUseOf(const SInstr& r, uint32_t id);
// Records of `list` outside [first, last] that use `id` (any byte, or the
// byte `byte` when it is not negative).
bool UsedOutside(const InstrList& list, uint32_t id, int byte, size_t first, size_t last);

// The skip shadow of the function-level passes: set after a skip
// instruction, left alone by pseudo records.
inline void UpdateSkipShadow(const SInstr& r, bool* shadow);

// User code between optimisation-off and -on markers is left as written:
// the passes start no rule there. Follows the markers during a scan.
void UpdateOptimizationSwitch(const SInstr& r, bool* off);

// Removes the records at the given positions (any order).
void EraseRecords(InstrList* list, std::initializer_list<size_t> positions);

// A list names `label` in a record other than its definition: a jump to it,
// or an inline-assembly branch still waiting for it.
bool LabelIsNamed(const InstrList& list, uint32_t label, size_t ignore_a, size_t ignore_b);

}  // namespace ardix
}  // namespace tarvix

#include "codegen/optimizer/optimizer_records_inl.h"
