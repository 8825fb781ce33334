/*
 * Classifies instruction codes by number, resolves jump targets, translates names to codes and
 * builds records. The predicates depend on nothing but the code passed in, and they overlap, so
 * one code may satisfy several. The append functions share one growing routine that owns the heap
 * block of an array until FreeInstrRecords releases it.
 */
#include "codegen/instr_codes.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace tarvix {
namespace ardix {

namespace {

// Both ends belong to the range: In(c, 96, 102) accepts 102.
bool In(uint32_t code, uint32_t first, uint32_t last) { return code >= first && code <= last; }

// Read only from name to code, so several names may share a code, as the two for 5 do.
struct CodeName {
  uint32_t code;
  const char* name;
};

// Names the selector tables of some operators use for the same codes.
const CodeName kCodeAliases[] = {
    {1, "COND_ALWAYS_FALSE"}, {2, "COND_ALWAYS_TRUE"}, {3, "ADD_OPS_TO_W"},
    {5, "A_SUB_B_TO_W"},      {5, "SUB_OPS_TO_W"},     {17, "IF_Z"},
    {18, "IF_NOT_Z"},         {19, "IF_C"},            {20, "IF_NOT_C"},
    {21, "IF_NEG"},           {22, "IF_NOT_NEG"},      {32, "AND_FF_W"},
    {35, "IF_N"},             {36, "IF_NOT_N"},        {37, "IF_OV"},
    {38, "IF_NOT_OV"},        {117, "GOTO_IF_BIT_CLR"},
    {14, "NUM_127_TO_W"},     {15, "NUM_128_TO_W"},    {27, "XOR_80_W"},
    {118, "TGL_BIT"},        {12, "NUM_255_TO_W"},
};

// `records` must be null or come from new[], since the old block is deleted here. Pointers into
// the array are stale after each append.
void AppendRecord(SInstrArray* array, const SInstr& record) {
  // Copied on every append: the arrays hold a few dozen records at most.
  uint16_t count = uint16_t(array->count + 1);
  SInstr* grown = new SInstr[count];
  if (array->records) std::copy(array->records, array->records + array->count, grown);
  delete[] array->records;
  grown[count - 1] = record;
  array->records = grown;
  array->count = count;
}

}  // namespace

bool IsDataOperandCode(uint32_t c) { return In(c, 64, 191) || In(c, 0x2000, 0x20FF); }
// Differs from the test above at both ends: the literals 64 to 95 are left out and 192 is let in.
bool HasDataOperand(uint32_t c) { return In(c, 96, 192) || In(c, 0x2000, 0x20FF); }
bool IsLiteralCode(uint32_t c) { return In(c, 64, 95) || In(c, 0x2050, 0x207F); }
// 103 is cut out of the range; IsValueCode claims it.
bool IsFileRegisterCode(uint32_t c) {
  return In(c, 96, 102) || In(c, 104, 159) || In(c, 0x2000, 0x204F) || In(c, 0x2080, 0x20FF);
}
// The upper range takes in the literal and file register codes from 0x2000 on, so a caller that
// tells the kinds apart must ask the narrower tests first.
bool IsValueCode(uint32_t c) { return c == 103 || In(c, 160, 192) || In(c, 0x2000, 0x2100); }
// 8191 is 0x1FFF, so the codes from 0x2000 up are real instructions again.
bool IsPseudoCode(uint32_t c) { return In(c, 256, 8191); }
bool IsSkipCode(uint32_t c) {
  return In(c, 17, 22) || In(c, 35, 38) || c == 119 || c == 120 || In(c, 122, 126) || c == 129 ||
         In(c, 132, 135) || c == 171 || c == 172;
}
// Mixes skips with jumps: 193, 194, 210 and 213 are no skip codes but carry a label that
// GetJumpTarget returns.
bool IsZeroTestCode(uint32_t c) {
  return c == 17 || c == 18 || c == 122 || c == 123 || c == 129 || In(c, 132, 135) || c == 171 ||
         c == 172 || c == 193 || c == 194 || c == 210 || c == 213;
}
bool ReadsW(uint32_t c) {
  // The compares with W (124..126) read it too.
  return c == 65 || In(c, 97, 100) || c == 102 || In(c, 124, 126) || In(c, 109, 111) ||
         c == 127 || c == 128 || c == 136 || c == 137 || c == 160 || c == 161 || In(c, 164, 166) || c == 176 || c == 192;
}
// A code may read W and replace it, as 97 and 160 do, so this alone does not show that the old W
// is dead. Codes below 64 answer false.
bool WritesW(uint32_t c) {
  return c == 64 || c == 96 || c == 97 || c == 128 || c == 137 || c == 139 || c == 141 ||
         c == 160 || c == 161 || In(c, 163, 170) || c == 173 || c == 174 || c == 182 ||
         c == 0x2001 || c == 0x2003 || c == 0x2005;
}
// Includes 122 and 123, which are also skip codes and change Z.
bool WritesFileRegister(uint32_t c) {
  return In(c, 98, 106) || In(c, 109, 115) || c == 118 || In(c, 121, 123) || c == 127 ||
         In(c, 130, 132) || c == 134 || c == 136 || c == 138 || c == 140 || c == 0x2000 ||
         c == 0x2002 || c == 0x2004;
}
bool ChangesZeroFlag(uint32_t c) {
  return In(c, 96, 101) || In(c, 103, 106) || In(c, 109, 111) || c == 122 || c == 123 ||
         In(c, 127, 129) || In(c, 131, 137) || c == 160 || c == 161 || In(c, 163, 168) ||
         c == 171 || c == 172 || c == 198 || c == 200 || c == 201 || In(c, 8192, 8197) ||
         c == 8449;
}
// Not the complement of ChangesZeroFlag. Code 107 is in neither list, so a caller needs a yes from
// this one before relying on an old Z.
bool KeepsZeroFlag(uint32_t c) {
  return c == 64 || c == 102 || c == 112 || c == 113 || c == 121 || c == 130 || In(c, 138, 142) ||
         c == 169 || c == 170 || c == 173 || c == 174 || c == 176 || c == 182 || c == 197 ||
         In(c, 202, 204) || c == 216 || c == 217 || c == 8272 || c == 8288;
}
bool IsPic18OnlyCode(uint32_t c) {
  return In(c, 35, 38) || c == 97 || c == 98 || c == 118 || In(c, 124, 141) || c == 176 ||
         In(c, 205, 215) || c == 219 || c == 220 || In(c, 224, 231);
}
// Codes 1 to 63 count as real, so a skip marker such as 17 takes up one place when a relative GOTO
// is counted.
bool IsRealInstruction(uint32_t c) { return c > 0 && !IsPseudoCode(c); }

bool IsRelativeGoto(const SInstr& r) {
  // Operand 0 marks the relative form; any other operand is a label id.
  return r.code == INSTR_GOTO && r.kind == kRecordSelector && r.operand == 0;
}

// `at` must be a valid index. On failure *target is not written.
bool RelativeGotoTarget(const std::vector<SInstr>& records, size_t at, size_t* target) {
  int counter = int16_t(records[at].byte_index);
  if (counter >= 0) {
    for (size_t p = at; p < records.size(); ++p) {
      if (!IsRealInstruction(records[p].code)) continue;
      if (counter-- == 0) return *target = p, true;
    }
    // One place past the last real instruction is allowed and gives size(): a lone GOTO with +1
    // yields 1, while +2 leaves the counter at 1 and fails.
    return counter == 0 && (*target = records.size(), true);
  }
  // With -1 the GOTO brings the counter to 0 and the next real instruction before it is the
  // target. Running out of records fails, even with the counter at 0.
  for (size_t p = at + 1; p-- > 0;) {
    if (!IsRealInstruction(records[p].code)) continue;
    if (counter++ == 0) return *target = p, true;
  }
  return false;
}

bool GetJumpTarget(const SInstr& r, uint32_t* label) {
  uint32_t c = r.code;
  // These codes keep the label in `extra`, because `operand` is taken by the data they test; the
  // group below has it in `operand`. *label is written only when true is returned.
  if (c == 107 || c == 108 || c == 116 || c == 117 || In(c, 193, 196)) {
    *label = r.extra;
    return true;
  }
  if (c == 199 || In(c, 205, 213) || c == 0x2100) {
    *label = r.operand;
    return true;
  }
  return false;
}

std::string InstrCodeName(uint32_t code) { return instr::InstructionCodeName(code); }

bool InstrCodeByName(const std::string& text, uint32_t* code) {
  std::string name = text;
  if (name.compare(0, 7, "CINSTR_") == 0)
    name.erase(0, 7);
  else if (name.compare(0, 6, "INSTR_") == 0)
    name.erase(0, 6);
  // Tried before the aliases, so an alias can never hide a regular name.
  if (instr::InstructionCodeByName(name, code)) return true;
  for (const CodeName& row : kCodeAliases)
    if (name == row.name) return *code = row.code, true;
  return false;
}

SInstr MakeRecord(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte_index,
                  int32_t file_id, uint16_t line) {
  SInstr r;
  r.code = code;
  r.kind = kind;
  r.operand = operand;
  r.byte_index = byte_index;
  // A negative file id wraps, so -1 is stored as 0xFFFFFFFF.
  r.file_id = uint32_t(file_id);
  r.line = line;
  return r;
}

void AppendInstrRecord(SInstrArray* array, uint32_t code, uint32_t operand, int16_t byte_index,
                       uint32_t bit_or_target) {
  AppendInstrRecordFlag(array, code, kRecordSelector, operand, byte_index, bit_or_target);
}

void AppendInstrRecordFlag(SInstrArray* array, uint32_t code, uint8_t kind, uint32_t operand,
                           int16_t byte_index, uint32_t bit_or_target) {
  SInstr record;
  record.code = code;
  record.kind = kind;
  // These records come from no source line, and the two markers say so.
  record.file_id = kNoFileId;
  record.line = kNoSourceLine;
  record.operand = operand;
  // A negative offset survives the cast: -1 is stored as 0xFFFF, and RelativeGotoTarget turns it
  // back through int16_t.
  record.byte_index = uint16_t(byte_index);
  record.extra = bit_or_target;
  AppendRecord(array, record);
}

void FreeInstrRecords(SInstrArray* array) {
  if (!array) return;
  delete[] array->records;
  // Cleared so that a second call does nothing and the array can be appended to again.
  array->records = nullptr;
  array->count = 0;
}

const Pic18RegisterName kPic18RegisterNames[] = {
    {"STATUS", kRegSTATUS},     {"INDF0", kRegINDF0},       {"FSR0L", kRegFSR0L},
    {"PRODL", kRegPRODL},       {"PRODH", kRegPRODH},       {"POSTINC0", kRegPOSTINC0},
    {"POSTDEC0", kRegPOSTDEC0}, {"INDF1", kRegINDF1},       {"FSR1L", kRegFSR1L},
    {"POSTINC1", kRegPOSTINC1}, {"POSTDEC1", kRegPOSTDEC1}, {"INDF2", kRegINDF2},
    {"FSR2L", kRegFSR2L},       {"POSTINC2", kRegPOSTINC2}, {"POSTDEC2", kRegPOSTDEC2},
    {"FSR0H", kRegFSR0H},       {"FSR1H", kRegFSR1H},       {"FSR2H", kRegFSR2H},
    {"PREINC0", kRegPREINC0},   {"PREINC1", kRegPREINC1},   {"BSR", kRegBSR},
    {"PCL", kRegPCL},           {"PCLATH", kRegPCLATH},     {"PCLATU", kRegPCLATU},
    {"TBLPTRU", kRegTBLPTRU},   {"TBLPTRH", kRegTBLPTRH},   {"TBLPTRL", kRegTBLPTRL},
    {"TABLAT", kRegTABLAT},
};
// Computed from the table, so a new row is counted without a change here.
const size_t kPic18RegisterNameCount =
    sizeof(kPic18RegisterNames) / sizeof(kPic18RegisterNames[0]);

}  // namespace ardix
}  // namespace tarvix
