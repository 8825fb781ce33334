// The -dev listing texts of the PIC12/16 builds. The fixed-format rows are
// the PIC18 ones; this file holds the rows put together from several texts, and the
// codes whose text differs on these cores.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/instr_description.h"
#include "pic16/pic16_routines.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr uint32_t kStatus = 0xFF000001;
constexpr uint32_t kIndf = 0xFF000002;
constexpr uint32_t kPostinc = 0xFF000006;
constexpr uint32_t kPostdec = 0xFF000007;
constexpr uint32_t kPreinc = 0xFF000013;

enum RegisterSet : uint32_t {
  kWithIndf = 1u << 0,
  kWithStatus = 1u << 1,
  kWithIncrements = 1u << 2,  // PREINC, POSTINC, POSTDEC
};

// A row written as prefix, operand part and suffix; "{b}" in the suffix is
// the bit number (the label field).
struct AssembledRow {
  uint32_t code;
  const char* prefix;
  const char* suffix;
  uint32_t registers;
};

const AssembledRow kAssembledRows[] = {
    {109, "", "] &= W", kWithIndf},
    {110, "", "] |= W", kWithIndf},
    {111, "", "] ^= W", kWithIndf},
    {112, "", "] <<= 1", kWithIndf},
    {113, "", "] >>= 1", kWithIndf},
    {114, "set ", "].{b}", kWithIndf | kWithStatus},
    {115, "clear ", "].{b}", kWithIndf | kWithStatus},
    {118, "toggle ", "].{b}", kWithIndf | kWithStatus},
    {119, "skip if ", "].{b}) set", kWithIndf | kWithStatus},
    {120, "skip if ", "].{b}) clear", kWithIndf | kWithStatus},
    {122, "skip if ++", "] == 0", kWithIndf | kWithStatus},
    {123, "skip if --", "] == 0", kWithIndf | kWithStatus},
    {124, "skip if ", "] == W", kWithIndf | kWithStatus},
    {125, "skip if ", "] > W", kWithIndf | kWithStatus},
    {126, "skip if ", "] < W", kWithIndf | kWithStatus},
    {138, "", "] <<= 1 (no C)", kWithIndf},
    {139, "W = ", "] << 1 (no C)", kWithIndf},
    {140, "", "] >>= 1 (no C)", kWithIndf},
    {141, "W = ", "] >> 1 (no C)", kWithIndf},
    {169, "", "] << 1 -> W", kWithIndf},
    {170, "", "] >> 1 -> W", kWithIndf},
    {171, "skip if ++", "].{b}) set", kWithIndf | kWithStatus | kWithIncrements},
    {172, "skip if --", "].{b}) set", kWithIndf | kWithStatus},
    {8192, "", "],C >>= 1,Sign", kWithIndf},
    {8193, "W,C = ", "].Sign >> 1", kWithIndf},
    {8194, "", "],c <<= 1 (no C)", kWithIndf},
    {8195, "W,C = ", "] << 1 (no C)", kWithIndf},
    {8196, "", "],C >>= 1 (no C)", kWithIndf},
    {8197, "W,C = ", "] >> 1 (no C)", kWithIndf},
};

std::string Format(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

bool KnownVar(uint32_t id) {
  CGlobalScope* global = GlobalScope();
  return global && global->FindVarById(id, false);
}

const char* RegisterName(const SInstr& record, uint32_t registers) {
  if (record.kind != 2) return nullptr;
  switch (record.operand) {
    case kIndf: return registers & kWithIndf ? "INDF" : nullptr;
    case kStatus: return registers & kWithStatus ? "STATUS" : nullptr;
    case kPreinc: return registers & kWithIncrements ? "PREINC" : nullptr;
    case kPostinc: return registers & kWithIncrements ? "POSTINC" : nullptr;
    case kPostdec: return registers & kWithIncrements ? "POSTDEC" : nullptr;
    default: return nullptr;
  }
}

// Register name, or V(0x<lower-case id>), or V(0x??); then "[" and the
// byte index.
std::string OperandPart(const SInstr& record, uint32_t registers) {
  std::string text;
  if (const char* name = RegisterName(record, registers))
    text = std::string(name) + "[";
  else if (KnownVar(record.operand))
    text = Format("V(0x%x)[", record.operand);
  else
    text = "V(0x?\?)[";
  return text + std::to_string(record.byte_index);
}

std::string AssembledText(const AssembledRow& row, const SInstr& record) {
  std::string suffix = row.suffix;
  std::string::size_type bit = suffix.find("{b}");
  if (bit != std::string::npos) suffix.replace(bit, 3, std::to_string(record.extra));
  return row.prefix + OperandPart(record, row.registers) + suffix;
}

std::string CallText(const SInstr& record) {
  if (record.kind == 4) return Format("CALL (func pointer 0x%x)", record.operand);
  if (record.extra != 0) return Format("CALL 0x%x", record.operand);
  CGlobalScope* global = GlobalScope();
  CFunction* function = global ? global->FindFunctionById(record.operand) : nullptr;
  if (!function) return Format("CALL ??? (0x%x)", record.operand);
  std::string name = function->name;
  if (function->owner_class) name = WithoutTypeKeyword(function->owner_class->GetText(0)) + "::" + name;
  return "CALL " + name + Format(" (0x%x)", function->id);
}

std::string GotoText(const SInstr& record) {
  if (record.extra != 0) return Format("GOTO 0x%x", record.operand);
  if (record.operand != 0 || record.byte_index == 0) return "GOTO label " + std::to_string(record.operand);
  int offset = int16_t(record.byte_index);
  return offset < 0 ? Format("GOTO $ - %d", -offset) : Format("GOTO $ + %d", offset);
}

std::string AddressText(const SInstr& record, bool high) {
  if (record.kind == 1)
    return Format(high ? "Rom obj(high?](0x%04X) -> W" : "Rom obj(0x%04X) -> W", record.operand);
  std::string var = KnownVar(record.operand) ? Format("(0x%04X)", record.operand) : "(0x??)";
  return std::string(high ? "&V(high)" : "&V") + var +
         Format("[%d][%d] -> W", record.byte_index, int(record.extra));
}

std::string IrpText(const SInstr& record) {
  std::string var = KnownVar(record.operand) ? Format("V(0x%04X)", record.operand) : "V(0x??)";
  if (record.extra != 0) return var + Format("[%d] -> IRP", record.byte_index);
  return "&" + var + ".high -> IRP";
}

std::string Pic16Text(const SInstr& record) {
  for (const AssembledRow& row : kAssembledRows)
    if (row.code == record.code) return AssembledText(row, record);
  switch (record.code) {
    case 39: case 40: case 41: case 42: case 43: case 44: case 45: case 47:
      return Format("*unknown instruction* (0x%x)", record.code);
    case 101: {
      std::string part = OperandPart(record, kWithIndf);
      return "~" + part + "] -> " + part + "]";
    }
    case 174: return AddressText(record, false);
    case 175: return IrpText(record);
    case 182: return AddressText(record, true);
    case 198: return CallText(record);
    case 199: return GotoText(record);
    case 200: return "RETURN";
    case 201: return "RETFIE";
    case 280: return Format("Function start (0x%x)", record.operand);
    case 281: return Format("Function end (0x%x)", record.operand);
    case 282: return Format("Scope start (0x%x)", record.operand);
    case 283: return Format("Scope end (0x%x)", record.operand);
    case 285:
      return Format(record.extra != 0 ? "Slave code start (0x%x)" : "Slave code end (0x%x)", record.operand);
    default: return InstrDescriptionText(record);
  }
}

}  // namespace

std::string Pic16InstrDescriptionLine(const SInstr& record) {
  if (record.code == DBG_OPTIMIZATION) return std::string();
  std::string line = "\t" + Pic16Text(record);
  if (record.kind == kInstrHeapTargeted) line += "   (heap targeted instruction)";
  return line + "\n";
}

}  // namespace ardix
}  // namespace tarvix
