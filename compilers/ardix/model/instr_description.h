// The -dev listing of intermediate code: one line per instruction record, in
// a notation of PIC18 registers and the working register W.
#pragma once

#include <string>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

// Operand kinds of a record as the listing reads them.
enum InstrOperandKind : uint8_t {
  kInstrImmediate = 1,
  kInstrDirect = 2,
  kInstrFunctionPointer = 4,
  kInstrHeapTargeted = 5,
};

// The PIC18 description of the record, without tab and line end.
std::string InstrDescriptionText(const SInstr& record);

// The record's whole line (tab, text, heap suffix, line end); empty for a
// record that prints no line (code 284). Variables and functions are looked
// up in the current global scope.
std::string InstrDescriptionLine(const SInstr& record);

// Writes that line on standard output and flushes it.
void FormatInstrDescription(const SInstr& record);

}  // namespace ardix
}  // namespace tarvix
