// The routines of the PIC12/16 programs that replace the PIC18 ones. The
// three PIC12/16 compilers install them at start-up; everything else of
// translation and code generation they share with the PIC18 builds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CFunction;
class CMulOperation;
class CMulassignOperation;
class COperand;
class COpResult;
class CVar;

void InstallPic16Routines();

// Only "interrupt" names the handler; "interrupt_low" is an ordinary name
// and the low-priority flag is never set.
bool Pic16IsInterruptName(const std::string& name, bool* low_priority);

// Reports the jumps of the function's code whose label never became
// defined: the pending GOTO and BRANCH (16 and 46), and GOTO to a label
// that has no label record.
void Pic16ResolveGotoLabel(CFunction* function);

// On the enhanced core only arrays (or 'far') may lie in the linear range.
void Pic16CheckFixedAddress(const CVar& var, bool skip_check);

// The -dev listing line of a record: the PIC18 texts, except the pending
// branches, the IRP texts, and CALL, RETURN and RETFIE without suffix.
std::string Pic16InstrDescriptionLine(const SInstr& record);

// "__mul_" and the suffix of the result's width and the operands' widths
// and signs, with parameter types to match; null when the unit declares
// no such routine. That name into `name` when given ("" when the operands
// call for none).
CFunction* Pic16FindMulRoutine(const COperand* first, const COperand* second, const COpResult* result,
                               std::string* name);
// '*' as a call of that routine; '*=' as that product stored.
COperand* Pic16GenerateMul(CMulOperation* operation, int32_t file_id, uint16_t line);
COperand* Pic16GenerateMulassign(CMulassignOperation* operation, int32_t file_id, uint16_t line);

// Before the low byte of a 16-bit pointer is loaded into FSR: IRP cleared,
// and set when bit 0 of the pointer's high byte is; on the enhanced core
// the high byte goes into FSR0H. With `as_value`, the pointer's address as
// a value: byte 1 of the result is that bit as 0 or 1 (the enhanced core's
// whole high byte).
bool Pic16LoadPointerHigh(std::vector<SInstr>* records, bool as_value);
// A constant step through the pointer variable, or through the indirect
// register (with a 16-bit pointer's carry into FSR0H on the enhanced core).
COperand* Pic16ApplyConstStep(uint16_t bit_offset, COperand* operand, CVar* pointer, bool backwards);

}  // namespace ardix
}  // namespace tarvix
