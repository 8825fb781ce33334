/*
 * Turns one intermediate instruction record into a line of listing text. SpecialText is asked
 * first; a code it declines is looked up in kInstrTexts, and Expand fills that row's placeholders
 * from the record. How an operand prints depends on the record's kind, on the forms its row allows
 * and on the current global scope, so the same record can print differently under another scope.
 * The line function then adds tab, suffix and line end, unless a variant routine takes over the
 * whole line.
 */
#include "model/instr_description.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>

#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"

namespace tarvix {
namespace ardix {

namespace {

// Built-in registers a code may name by register name instead of V(...).
enum RegisterBit : uint32_t {
  kRegStatus = 1u << 0,
  kRegIndf = 1u << 1,
  kRegFsr = 1u << 2,
  kRegMull = 1u << 3,
  kRegMulh = 1u << 4,
  kRegPostinc = 1u << 5,
  kRegPostdec = 1u << 6,
  kRegFsrh = 1u << 7,
  kRegPreinc = 1u << 8,
  // The operand may be an immediate number.
  kNumbers = 1u << 16,
};

struct RegisterName {
  uint32_t id;
  uint32_t bit;
  const char* name;
};
// The id is compared with the record's whole operand. A register with no row here, or whose bit
// the instruction's row lacks, is treated as a variable.
const RegisterName kRegisters[] = {
    {0xFF000001, kRegStatus, "STATUS"},   {0xFF000002, kRegIndf, "INDF"},
    {0xFF000003, kRegFsr, "FSR"},         {0xFF000004, kRegMull, "MULL"},
    {0xFF000005, kRegMulh, "MULH"},       {0xFF000006, kRegPostinc, "POSTINC"},
    {0xFF000007, kRegPostdec, "POSTDEC"}, {0xFF000010, kRegFsrh, "FSRH"},
    {0xFF000013, kRegPreinc, "PREINC"},
};

// Placeholders: {X} the operand in register, number or variable notation,
// {i} the byte index, {j} the second byte index, {b} the auxiliary word as
// a bit number, {L} the auxiliary word as a label id, {n} the operand in
// decimal, {h} the operand in hexadecimal.
struct InstrText {
  uint32_t code;
  const char* text;
  // A mask of RegisterBit values, read only for {X}; rows without that placeholder hold 0.
  uint32_t operand_forms;
};

constexpr uint32_t kIndf = kRegIndf;
constexpr uint32_t kIndfStatus = kRegIndf | kRegStatus;
constexpr uint32_t kIndfNumbers = kRegIndf | kNumbers;

// Rows may stand in any order, but a code needs a single row: the lookup keeps the last match, so
// a duplicate would hide the earlier one. A row for a code that SpecialText handles would never be
// read.
const InstrText kInstrTexts[] = {
    {3, "V1[{i}] + V2[{j}] -> W", 0},
    {4, "V1[{i}] + V2[{j}] + C -> W", 0},
    {5, "V1[{i}] - V2[{j}] -> W", 0},
    {6, "V1[{i}] - V2[{j}] - C -> W", 0},
    {7, "goto FALSE", 0},
    {8, "goto TRUE", 0},
    {10, "0 -> W", 0},
    {12, "255 -> W", 0},
    {13, "255 - W -> W", 0},
    {14, "127 -> W", 0},
    {15, "128 -> W", 0},
    {16, "GOTO label (unresolved yet)", 0},
    {27, "0x80 ^ W -> W", 0},
    {31, "255 ^ W -> W", 0},
    {32, "255 & W -> W", 0},
    {33, "255 + W -> W", 0},
    {34, "1 + W -> W", 0},
    {39, "BRANCH label (unresolved yet)", 0},
    {40, "BRANCH label (unresolved yet)", 0},
    {41, "BRANCH label (unresolved yet)", 0},
    {42, "BRANCH label (unresolved yet)", 0},
    {43, "BRANCH label (unresolved yet)", 0},
    {44, "BRANCH label (unresolved yet)", 0},
    {45, "BRANCH label (unresolved yet)", 0},
    {46, "BRANCH label (unresolved yet)", 0},
    {47, "BRANCH label (unresolved yet)", 0},
    {65, "RETLW {n}", 0},
    {66, "DATA {n}", 0},
    {96, "{X} -> W",
     kRegIndf | kRegPreinc | kRegPostinc | kRegPostdec | kRegMull | kRegMulh | kRegFsr | kRegFsrh},
    {97, "{X} + W + C -> W", kIndf},
    {98, "{X} += W + C", kIndf},
    {99, "{X} += W", kRegIndf | kRegFsr},
    {100, "{X} -= W", kIndf},
    {101, "~{X} -> {X}", kIndf},
    {102, "W -> {X}", kRegIndf | kRegPostinc | kRegPreinc | kRegFsr | kRegFsrh},
    {103, "set Z if {X} == 0", kRegIndf | kRegMull | kRegMulh},
    {104, "0 -> {X}", kRegIndf | kRegFsr | kRegPreinc | kRegPostinc | kRegPostdec},
    {105, "++{X}", kRegIndf | kRegFsr | kRegPreinc | kRegPostinc | kRegPostdec},
    {106, "--{X}", kRegIndf | kRegFsr | kRegPreinc | kRegPostinc | kRegPostdec},
    {107, "if NEG {X} goto label {L}", kIndf},
    {108, "if !NEG {X} goto label {L}", kIndf},
    {109, "{X} &= W", kIndf},
    {110, "{X} |= W", kIndf},
    {111, "{X} ^= W", kIndf},
    {112, "{X} <<= 1", kIndf},
    {113, "{X} >>= 1", kIndf},
    {114, "set {X}.{b}", kIndfStatus},
    {115, "clear {X}.{b}", kIndfStatus},
    {116, "if set {X}.0 goto label {L}", kIndf},
    {117, "if clear {X}.0 goto label {L}", kRegIndf | kRegPostinc | kRegPreinc},
    {118, "toggle {X}.{b}", kIndfStatus},
    {119, "skip if {X}.{b}) set", kIndfStatus},
    {120, "skip if {X}.{b}) clear", kIndfStatus},
    {121, "swap {X}", kRegIndf | kRegFsr},
    {122, "skip if ++{X} == 0", kIndfStatus},
    {123, "skip if --{X} == 0", kIndfStatus},
    {124, "skip if {X} == W", kIndfStatus},
    {125, "skip if {X} > W", kIndfStatus},
    {126, "skip if {X} < W", kIndfStatus},
    {127, "{X} -= W + C", kIndf},
    {128, "{X} - W - C -> W", kIndf},
    {129, "skip if {X} == 0", kIndf},
    {130, "FF -> {X}", kIndf},
    {131, "-{X}", kIndf},
    {132, "++{X}, skip if !Z", kIndf},
    {133, "{X}+1 -> W, skip if !Z", kIndf},
    {134, "--{X}, skip if !Z", kIndf},
    {135, "{X}-1 -> W, skip if !Z", kIndf},
    {136, "W - {X} - !C -> {X}", kIndf},
    {137, "W - {X} - !C -> W", kIndf},
    {138, "{X} <<= 1 (no C)", kIndf},
    {139, "W = {X} << 1 (no C)", kIndf},
    {140, "{X} >>= 1 (no C)", kIndf},
    {141, "W = {X} >> 1 (no C)", kIndf},
    {160, "{X} + W -> W", kIndfNumbers},
    {161, "{X} - W -> W", kIndfNumbers},
    {163, "~{X} -> W", kIndfNumbers},
    {164, "{X} ^ W -> W", kIndfNumbers},
    {165, "{X} | W -> W", kIndfNumbers},
    {166, "{X} & W -> W", kIndfNumbers},
    {167, "{X}+1 -> W", kIndfNumbers},
    {168, "{X}-1 -> W", kIndfNumbers},
    {169, "{X} << 1 -> W", kIndf},
    {170, "{X} >> 1 -> W", kIndf},
    {171, "skip if ++{X}.{b}) set",
     kRegIndf | kRegStatus | kRegPreinc | kRegPostinc | kRegPostdec},
    {172, "skip if --{X}.{b}) set", kIndfStatus},
    {173, "swap {X} -> W", kRegIndf | kRegFsr},
    {176, "W * {X} -> MULH:MULL", kIndfNumbers},
    {192, "++W", 0},
    {193, "if Z goto label {L}", 0},
    {194, "if !Z goto label {L}", 0},
    {195, "if C goto label {L}", 0},
    {196, "if !C goto label {L}", 0},
    {197, "NOP", 0},
    {202, "SLEEP", 0},
    {203, "CLRW", 0},
    {204, "CLRWDT", 0},
    {272, "label: {n}", 0},
    {278, "Context save", 0},
    {279, "Context restore", 0},
    {280, "Function start (0x{h})", 0},
    {281, "Function end (0x{h})", 0},
    {282, "Scope start (0x{h})", 0},
    {283, "Scope end (0x{h})", 0},
    {8192, "{X},C >>= 1,Sign", kIndf},
    {8193, "W,C = {X}.Sign >> 1", kIndf},
    {8194, "{X},C <<= 1 (no C)", kIndf},
    {8195, "W,C = {X} << 1 (no C)", kIndf},
    {8196, "{X},C >>= 1 (no C)", kIndf},
    {8197, "W,C = {X} >> 1 (no C)", kIndf},
    {8448, "BRANCH to W", 0},
};

// Works in a fixed buffer: vsnprintf cuts a longer result to 511 characters and still ends it with
// a zero. Names of unbounded length are therefore joined as strings, as CallText does, and not
// passed through here.
std::string Format(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string Decimal(uint32_t value) { return std::to_string(value); }

// The operand as a variable of the unit.
std::string VarNotation(const SInstr& record) {
  CGlobalScope* global = GlobalScope();
  // The id prints with at least two hex digits, so 5 gives V(0x05), while a longer id keeps all
  // its digits.
  if (global && global->FindVarById(record.operand, false))
    return Format("V(0x%02X)[%d]", record.operand, record.byte_index);
  return Format("V(0x?\?)[%d]", record.byte_index);
}

// Tries register, then number, then variable notation. The first two need both the right record
// kind and permission in forms, so a heap-targeted record always ends up in variable notation.
std::string OperandNotation(const SInstr& record, uint32_t forms) {
  if (record.kind == kInstrDirect) {
    for (const RegisterName& reg : kRegisters) {
      // Both conditions count: 0xFF000001 is STATUS, but the mask of code 96 lacks kRegStatus, so
      // there it goes on to the variable lookup and prints as V(0xFF000001)[0] if the scope knows
      // that id.
      if (reg.id != record.operand || !(forms & reg.bit)) continue;
      // Codes 104 to 106 (clear, increment, decrement) print this register as PREINC0; the other
      // codes that allow it, such as 102, print PREINC.
      bool preinc0 = reg.bit == kRegPreinc && record.code >= 104 && record.code <= 106;
      return Format("%s[%d]", preinc0 ? "PREINC0" : reg.name, record.byte_index);
    }
  }
  // An immediate under a row without kNumbers is not shown as a number: operand 0x1F gives
  // N(0x1F)[0] with code 160, but with code 96 it is looked up as a variable id.
  if (record.kind == kInstrImmediate && (forms & kNumbers))
    return Format("N(0x%X)[%d]", record.operand, record.byte_index);
  return VarNotation(record);
}

// Copies the row's text and replaces each placeholder on the way. Code 114 on the known variable
// 0x21, with byte index 0 and extra 3, turns "set {X}.{b}" into "set V(0x21)[0].3".
std::string Expand(const InstrText& row, const SInstr& record) {
  std::string out;
  for (const char* p = row.text; *p; ++p) {
    // Testing p[1] before p[2] keeps the look-ahead from passing the terminating zero. Braces
    // around more than one character do not match and are copied as they stand.
    if (p[0] == '{' && p[1] && p[2] == '}') {
      // There is no default case, so a placeholder with an unknown letter disappears from the
      // output without a message. A new letter needs its case here.
      switch (p[1]) {
        case 'X':
          out += OperandNotation(record, row.operand_forms);
          break;
        case 'i':
          out += Decimal(record.byte_index);
          break;
        case 'j':
          out += Decimal(record.byte_index2);
          break;
        case 'b':
        case 'L':
          out += Decimal(record.extra);
          break;
        case 'n':
          out += Decimal(record.operand);
          break;
        case 'h':
          out += Format("%X", record.operand);
          break;
      }
      // Skips two of the three placeholder characters; the loop's own increment skips the third.
      p += 2;
      continue;
    }
    out += *p;
  }
  return out;
}

// Chooses between three kinds of target: a function pointer, a plain address when extra is
// nonzero, and otherwise a function id looked up in the global scope. The pointer kind is tested
// first, so extra has no effect on it.
std::string CallText(const SInstr& record) {
  std::string text;
  if (record.kind == kInstrFunctionPointer) {
    text = Format("CALL (func pointer 0x%X)", record.operand);
  } else if (record.extra != 0) {
    text = Format("CALL 0x%X", record.operand);
  } else {
    CGlobalScope* global = GlobalScope();
    CFunction* function = global ? global->FindFunctionById(record.operand) : nullptr;
    if (function) {
      text = "CALL ";
      // The class text may start with its type keyword, which is removed here: "class Box" with
      // the method get prints as Box::get.
      if (function->owner_class) text += WithoutTypeKeyword(function->owner_class->GetText(0)) + "::";
      text += function->name + Format(" (%X)", function->id);
    } else {
      text = "CALL ???";
    }
  }
  // Applies to all three kinds of target; a byte index of 0 adds nothing, while 2 appends ", 2".
  if (record.byte_index != 0) text += ", " + Decimal(record.byte_index);
  return text;
}

// The order of the tests decides the form: a nonzero extra means an absolute address, then a
// nonzero operand means a label, and only then does the byte index count as an offset from the
// current position.
std::string GotoText(const SInstr& record) {
  if (record.extra != 0) return Format("GOTO 0x%X", record.operand);
  // With operand and byte index both 0 the text is "GOTO label 0", so an offset of zero is never
  // printed.
  if (record.operand != 0 || record.byte_index == 0) return "GOTO label " + Decimal(record.operand);
  // The low 16 bits are read as a signed number: 0xFFFD becomes -3 and prints as "GOTO $ - 3". The
  // sign is written separately, hence the negation.
  int offset = int16_t(record.byte_index);
  return offset < 0 ? Format("GOTO $ - %d", -offset) : Format("GOTO $ + %d", offset);
}

// The text of the codes whose form depends on more than the table holds;
// false for the table's codes.
bool SpecialText(const SInstr& record, std::string* text) {
  switch (record.code) {
    // A function address is cut to its low 16 bits, so 0x12345 prints as fptr(0x2345); a record of
    // any other kind prints as a number with all its digits.
    case 64:
      *text = record.kind == kInstrFunctionPointer
                  ? Format("fptr(0x%X) -> W", record.operand & 0xFFFF)
                  : Format("N(0x%X)[%d] -> W", record.operand, record.byte_index);
      return true;
    // The variable form prints the id without asking the global scope, so an unknown id still
    // shows its number here, unlike in VarNotation.
    case 174:
      *text = record.kind == kInstrImmediate
                  ? Format("Rom obj(0x%04X) -> W", record.operand)
                  : Format("&V(0x%02X)[%d][%u] -> W", record.operand, record.byte_index,
                           record.extra);
      return true;
    // Here extra selects the form: nonzero loads the variable's content, zero the high part of its
    // address, and the byte index is printed only for the former.
    case 175:
      *text = record.extra != 0
                  ? Format("V(0x%02X)[%d] -> FSR0H", record.operand, record.byte_index)
                  : Format("&V(0x%02X).high -> FSR0H", record.operand);
      return true;
    case 182:
      *text = record.kind == kInstrImmediate
                  ? Format("Rom obj(high?](0x%04X) -> W", record.operand)
                  : Format("&V(high)(0x%02X)[%d][%u] -> W", record.operand, record.byte_index,
                           record.extra);
      return true;
    case 198:
      *text = CallText(record);
      return true;
    case 199:
      *text = GotoText(record);
      return true;
    case 200:
    case 201:
      *text = record.code == 200 ? "RETURN" : "RETFIE";
      if (record.operand != 0) *text += " " + Decimal(record.operand);
      return true;
    case 205:
    case 212:
      // Operand 0 leaves the text empty but still returns true. The listing then shows a line with
      // just the tab; returning false would print it as an unknown instruction.
      if (record.operand != 0)
        *text = (record.code == 205 ? "BRANCH if C to label " : "BRANCH to label ") +
                Decimal(record.operand);
      else
        text->clear();
      return true;
    case 219:
      *text = record.kind == kInstrDirect ? Format("&V(0x%02X) -> FSRH:FSRL", record.operand)
                                          : Format("N(0x%X) -> FSRH:FSRL", record.operand);
      return true;
    case 285:
      *text = Format(record.extra != 0 ? "Slave code start (0x%X)" : "Slave code end (0x%X)",
                     record.operand);
      return true;
    case 8320:
    case 8321: {
      // The names are chosen by operand alone, without a look at the record's kind. The id for
      // INDF1 has no row in kRegisters and gets its name only here.
      const char* name = record.operand == 0xFF000002   ? "INDF0"
                         : record.operand == 0xFF000008 ? "INDF1"
                                                        : "INDF?";
      *text = record.code == 8320 ? Format("%s[%d] -> W", name, record.byte_index)
                                  : Format("W -> %s[%d]", name, record.byte_index);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

std::string InstrDescriptionText(const SInstr& record) {
  std::string text;
  if (!SpecialText(record, &text)) {
    const InstrText* row = nullptr;
    for (const InstrText& candidate : kInstrTexts)
      if (candidate.code == record.code) row = &candidate;
    // A code without a row still yields text, with the code in lower-case hex: 214 gives "*unknown
    // instruction* (0xd6)".
    text = row ? Expand(*row, record) : Format("*unknown instruction* (0x%x)", record.code);
  }
  return text;
}

std::string InstrDescriptionLine(const SInstr& record) {
  // A variant routine replaces everything below, including the skipped code and the heap suffix,
  // so it has to supply its own tab and line end.
  if (auto variant = GetVariantRoutines().InstrDescriptionLine) return variant(record);
  // An empty string stands for "no line", so this return must come before the tab is added.
  if (record.code == DBG_OPTIMIZATION) return std::string();
  std::string line = "\t" + InstrDescriptionText(record);
  if (record.kind == kInstrHeapTargeted) line += "   (heap targeted instruction)";
  return line + "\n";
}

void FormatInstrDescription(const SInstr& record) {
  std::string line = InstrDescriptionLine(record);
  // A record without a line leaves the output untouched and does not flush it either.
  if (line.empty()) return;
  std::cout << line;
  std::cout.flush();
}

}  // namespace ardix
}  // namespace tarvix
