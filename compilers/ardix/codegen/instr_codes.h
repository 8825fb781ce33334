// What the code generation knows about each instruction code: the code
// classes the filters and passes test, the template selectors, the special
// registers, the code names, and the record arrays that operator links build
// their own templates in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

// Operand field of a template record (kind kRecordSelector).
enum ETemplateSelector : uint32_t {
  kSelectNone = 0,
  kSelectLeft = 1,    // the only operand of a one-operand operation
  kSelectRight = 2,
  kSelectResult = 3,
  kSelectTempA = 4,
  kSelectTempB = 7,
  kSelectTempC = 8,   // lower bytes of stacked operands
};

// Special registers in the operand field of a kind-2 record.
enum ESpecialRegister : uint32_t {
  kRegSTATUS = 0xFF000001,
  kRegINDF0 = 0xFF000002,
  kRegFSR0L = 0xFF000003,
  kRegPRODL = 0xFF000004,
  kRegPRODH = 0xFF000005,
  kRegPOSTINC0 = 0xFF000006,
  kRegPOSTDEC0 = 0xFF000007,
  kRegINDF1 = 0xFF000008,
  kRegFSR1L = 0xFF000009,
  kRegPOSTINC1 = 0xFF00000A,
  kRegPOSTDEC1 = 0xFF00000B,
  kRegINDF2 = 0xFF00000C,
  kRegFSR2L = 0xFF00000D,
  kRegPOSTINC2 = 0xFF00000E,
  kRegPOSTDEC2 = 0xFF00000F,
  kRegFSR0H = 0xFF000010,
  kRegFSR1H = 0xFF000011,
  kRegFSR2H = 0xFF000012,
  kRegPREINC0 = 0xFF000013,
  kRegPREINC1 = 0xFF000014,
  kRegBSR = 0xFF000086,
  kRegPCL = 0xFF000087,
  kRegPCLATH = 0xFF000088,
  kRegPCLATU = 0xFF000089,
  kRegTBLPTRU = 0xFF00008A,
  kRegTBLPTRH = 0xFF00008B,
  kRegTBLPTRL = 0xFF00008C,
  kRegTABLAT = 0xFF00008D,
};
constexpr uint32_t kFirstSpecialRegister = 0xFF000001;

// The PIC18 special registers by the names templates and inline assembly
// give them.
struct Pic18RegisterName {
  const char* name;
  uint32_t id;
};
extern const Pic18RegisterName kPic18RegisterNames[];
extern const size_t kPic18RegisterNameCount;
inline bool IsSpecialRegister(uint32_t operand) { return operand >= kFirstSpecialRegister; }

// A record with its code, kind, operand, byte index and source position.
SInstr MakeRecord(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte_index,
                  int32_t file_id, uint16_t line);

// STATUS bits the generated code uses.
constexpr uint32_t kStatusC = 0;
constexpr uint32_t kStatusZ = 2;

// Code classes.
bool IsDataOperandCode(uint32_t code);
bool HasDataOperand(uint32_t code);
bool IsLiteralCode(uint32_t code);
bool IsFileRegisterCode(uint32_t code);
bool IsValueCode(uint32_t code);
bool IsPseudoCode(uint32_t code);
bool IsSkipCode(uint32_t code);
bool IsZeroTestCode(uint32_t code);
bool ReadsW(uint32_t code);
bool WritesW(uint32_t code);
bool WritesFileRegister(uint32_t code);
bool ChangesZeroFlag(uint32_t code);
bool KeepsZeroFlag(uint32_t code);
// A code the 14-bit cores have no instruction for: the skips on N and OV,
// add and subtract with carry, the bit toggle, the compares with W and the
// skipping zero test, setf, negf, the increments and decrements that skip
// on not zero, the rotates without carry, the multiply, the PIC18 branches
// and decimal adjust, lfsr, movlb of the PIC18 and the table reads and
// writes. Template set B must hold none of them.
bool IsPic18OnlyCode(uint32_t code);
// A real instruction for the goto filters: above 0 and not a pseudo code.
bool IsRealInstruction(uint32_t code);
// A GOTO that counts real instructions (byte index, signed) instead of
// naming a label.
bool IsRelativeGoto(const SInstr& record);
// The record the relative GOTO at `at` reaches, counted in real
// instructions from the GOTO itself; records.size() for the end. False
// when the count leaves the list.
bool RelativeGotoTarget(const std::vector<SInstr>& records, size_t at, size_t* target);
// The label a jump names (operand or bit-or-target field); false for a
// record that is no jump.
bool GetJumpTarget(const SInstr& record, uint32_t* label);

// The code's name without its INSTR_ prefix ("MEM_TO_W"); empty for a
// number without a code.
std::string InstrCodeName(uint32_t code);
// A code by its name or one of its aliases, with or without the INSTR_ or
// CINSTR_ prefix; false when no code has that name.
bool InstrCodeByName(const std::string& name, uint32_t* code);

// A template built at run time: grows by one record per append.
struct SInstrArray {
  SInstr* records = nullptr;
  uint16_t count = 0;
};

// Appends a template record: kind 0, no source position, the rest 0.
void AppendInstrRecord(SInstrArray* array, uint32_t code, uint32_t operand, int16_t byte_index,
                       uint32_t bit_or_target);
// The same with the operand kind set.
void AppendInstrRecordFlag(SInstrArray* array, uint32_t code, uint8_t kind, uint32_t operand,
                           int16_t byte_index, uint32_t bit_or_target);
// Frees the storage; the array is empty afterwards.
void FreeInstrRecords(SInstrArray* array);

}  // namespace ardix
}  // namespace tarvix
