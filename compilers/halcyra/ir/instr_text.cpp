/*
 * Turns one instruction record into its line of listing text. InstrText answers an empty string
 * for INSTR_NONE and otherwise puts "instr " before what CodeText finds, which tries three tables
 * by code and then a switch for the remaining forms. Operand texts come from print_operand, which
 * asks an installed lookup for variable names. The family and both lookups are process-wide
 * atomics, so a text follows whatever was stored last.
 */
#include "ir/instr_text.h"

#include <atomic>
#include <sstream>

#include "ir/label.h"

namespace tarvix {
namespace halcyra {

namespace {

// With no lookup stored, variables print in the v(0x..) form and list directives print empty
// quotes.
std::atomic<CTargetSpecific::Family> g_family{CTargetSpecific::Family::kPic18};
std::atomic<VariableNameLookup> g_variable_names{nullptr};
std::atomic<ListTextLookup> g_list_texts{nullptr};

// Lower-case digits without prefix or padding, 26 giving "1a"; the "0x" belongs to the text around
// the call.
std::string Hex(uint32_t value) {
  std::ostringstream out;
  out << std::hex << value;
  return out.str();
}

// Texts that are a prefix, the operand and a suffix.
struct OperandForm {
  uint32_t code;
  const char* before;
  const char* after;
};

// Searched before the switch in CodeText, so a code added here hides a case of the same number
// there. Code 174 on variable 0x1a gives "addr_lo(" + "v(0x1a)[0]" + ") -> W".
const OperandForm kOperandForms[] = {
    {64, "", " -> W"},         {96, "", " -> W"},         {97, "", " + W + C -> W"},
    {99, "", "+= W"},          {100, "", "-= W"},         {102, "W -> ", ""},
    {103, "testf ", ""},       {104, "0 -> ", ""},        {105, "incf ", ""},
    {106, "decf ", ""},        {109, "andwf ", ", F"},    {110, "iorwf ", ", F"},
    {111, "xorwf ", ", F"},    {112, "llf ", ", F"},      {113, "rlf ", ", F"},
    {121, "swapf ", ""},       {128, "", " - W - C -> W"}, {130, "0xFF -> ", ""},
    {132, "++", ", skip if not Z"}, {138, "rlncf ", ", F"}, {139, "rlncf ", ", W"},
    {140, "rrncf ", ", F"},    {141, "rrncf ", ", W"},    {164, "xorwf ", ", W"},
    {165, "iorwf ", ", W"},    {166, "andwf ", ", W"},    {174, "addr_lo(", ") -> W"},
    {182, "addr_hi(", ") -> W"},
};

// Texts that are a word and the bit: "1 ->x[0].3".
struct BitForm {
  uint32_t code;
  const char* before;
};
const BitForm kBitForms[] = {{114, "1 ->"}, {115, "0 ->"}, {119, "btfss "}, {120, "btfsc "}};

// Texts without an operand, or with the target address in hexadecimal.
struct FixedForm {
  uint32_t code;
  const char* text;
  bool with_address;
};
// An entry with an address ends in "0x" because Hex adds none. Codes 199 and 212 share one text,
// so a listing does not tell them apart.
const FixedForm kFixedForms[] = {
    {197, "nop", false},      {198, "call 0x", true}, {199, "goto 0x", true},
    {200, "return", false},   {202, "sleep", false},  {210, "bnz 0x", true},
    {212, "goto 0x", true},   {213, "bz 0x", true},   {214, "rcall 0x", true},
};

std::string OperandText(const SInstr& record) {
  std::ostringstream out;
  print_operand(out, record);
  return out.str();
}

// Brings the closing parenthesis that the callers open.
const char* InterruptText(const SInstr& record) {
  return record.operand != 0 ? "low priority interrupt)" : "high priority interrupt)";
}

std::string CodeText(const SInstr& record, const std::shared_ptr<CScope>& scope) {
  const uint32_t c = record.code;
  const bool literal = record.kind == kModeLiteral;
  for (const OperandForm& form : kOperandForms)
    if (form.code == c) return form.before + OperandText(record) + form.after;
  for (const BitForm& form : kBitForms)
    if (form.code == c)
      return form.before + OperandText(record) + "." + std::to_string(record.extra);
  for (const FixedForm& form : kFixedForms)
    if (form.code == c)
      return form.with_address ? form.text + Hex(record.operand) : std::string(form.text);
  switch (c) {
    // The sum goes back into the operand, so a literal has no form here and the text says so
    // instead of failing.
    case 98:
      if (literal) return "INVALID OPERAND MODE for " + std::to_string(record.operand);
      return OperandText(record) + " + W + C -> " + OperandText(record);
    case 127:
      return OperandText(record) + " - W - C -> " + OperandText(record);
    // A literal prints in decimal without a byte index, "5 + W -> W", where code 64 gives "0x5[0]
    // -> W".
    case 160:
      return (literal ? std::to_string(record.operand) : OperandText(record)) + " + W -> W";
    case 161:
      return literal ? "sublw " + std::to_string(record.operand) : "subwf " + OperandText(record);
    // The operand is the value tested and extra holds the target, while in kFixedForms the operand
    // is the target.
    case 193:
      return "if " + OperandText(record) + " Z goto 0x" + Hex(record.extra);
    case 201:
      if (g_family.load() == CTargetSpecific::Family::kPic16) return "retfie";
      return "retfie " + std::to_string(record.operand);
    // The name follows only while the label is registered, alive and named; otherwise the line
    // ends at the colon.
    case 272: {
      std::string text = "label 0x" + Hex(record.operand) + ":";
      std::shared_ptr<CLabel> label = FindRegisteredLabel(record.operand);
      if (label && !label->is_unnamed()) text += " " + label->get_name();
      return text;
    }
    // The lookup runs only with both a scope and a function to call; what it throws passes on to
    // the caller of InstrText.
    case 274: {
      ListTextLookup lookup = g_list_texts.load();
      std::string text = scope && lookup ? lookup(scope, record.operand) : std::string();
      return "list '" + text + "'";
    }
    case 278:
      return std::string("context save (") + InterruptText(record);
    case 279:
      return std::string("context restore (") + InterruptText(record);
    case 284:
      // The operand is unsigned, so 0xFFFFFFFF is recognised as -1 only through the cast.
      if (int32_t(record.operand) == -1) return "optimisation = default";
      return "optimisation = " + std::to_string(int32_t(record.operand));
    case 286:
      return (record.extra != 0 ? "operation start 0x" : "operation end 0x") + Hex(record.operand);
    default:
      // A code without a text shows its number, 176 as "0xb0", so an empty result means INSTR_NONE
      // and nothing else.
      return "0x" + Hex(c);
  }
}

}  // namespace

void CTargetSpecific::SetFamily(Family family) { g_family.store(family); }
void CTargetSpecific::SetVariableNameLookup(VariableNameLookup lookup) {
  g_variable_names.store(lookup);
}
void CTargetSpecific::SetListTextLookup(ListTextLookup lookup) { g_list_texts.store(lookup); }

std::string CTargetSpecific::InstrText(const SInstr& record,
                                       const std::shared_ptr<CScope>& scope) {
  if (record.code == instr::INSTR_NONE) return std::string();
  return "instr " + CodeText(record, scope);
}

void print_operand(std::ostream& out, const SInstr& record) {
  const std::string index = std::to_string(record.byte_index);
  if (record.kind == kModeVariable) {
    std::string name;
    // Loaded once, so that the null test and the call use the same function even if another thread
    // stores a new one. A lookup that succeeds with an empty name still falls back to the v(0x..)
    // form.
    VariableNameLookup lookup = g_variable_names.load();
    if (lookup && lookup(record.operand, &name) && !name.empty())
      out << name << "[" << index << "]";
    else
      out << "v(0x" << Hex(record.operand) << ")[" << index << "]";
  } else if (record.kind == kModeFunctionPointer) {
    // The index stands inside the parentheses, FPTR(0x1b[1]), unlike v(0x1a)[1].
    out << "FPTR(0x" << Hex(record.operand) << "[" << index << "])";
  } else {
    // Literals and every kind not handled above end here.
    out << "0x" << Hex(record.operand) << "[" << index << "]";
  }
}

}  // namespace halcyra
}  // namespace tarvix
