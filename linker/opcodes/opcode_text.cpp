/*
 * Turns the operands of an opcode into assembly text and the leading address and code columns of a
 * listing line. Most writers come in two overloads: the CTextLine one does the work, while the
 * std::ostream one wraps the stream in a temporary CTextLine and forwards to it. The wording
 * depends on the bound family, which Core() reports, so the same operand can read differently
 * after the family changes. The two whole-line writers at the end serve opcodes that have no
 * instruction on that family and write the listing prefix first when asked.
 */
#include "linker/opcodes/opcode_text.h"

#include <cstdlib>
#include <string>

#include "linker/model/function_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/opcodes/opcode.h"
#include "linker/model/register_file.h"
#include "linker/model/text_helpers.h"

namespace tarvix {
namespace linker {

// A namespace-scope const array has internal linkage by default; the extern declaration in the
// header included above is what makes this one visible to other translation units.
const char kNotSupportedText[] = "***Instruction not supported on target!";

namespace {

// The row is the family minus one and the column is the bit number. Each name carries its own
// comma, and a nullptr makes WriteBitOperand fall back to the number.
const char* const kStatusBits[3][8] = {
    {",C", ",DC", ",Z", ",PD", ",TO", ",RP0", ",RP1", ",IRP"},
    {",C", ",DC", ",Z", ",PD", ",TO", nullptr, nullptr, nullptr},
    {",C", ",DC", ",Z", ",OV", ",N", nullptr, nullptr, nullptr},
};

// Entry n belongs to literal value 32 + n. The parentheses are part of the text, so that LOW, HIGH
// or UPPER can be written straight in front.
const char* const kLinkTimeSymbols[] = {
    "(__HEAPSTART)",
    "(__HEAPEND)",
    "(__HEAP_BLOCK0_BANK)",
    "(__HEAP_BLOCK0_START_OFFSET)",
    "(__HEAP_BLOCK0_END_OFFSET)",
    "(__HEAP_BLOCK1_BANK)",
    "(__HEAP_BLOCK1_START_OFFSET)",
    "(__HEAP_BLOCK1_END_OFFSET)",
    "(__HEAP_BLOCK2_BANK)",
    "(__HEAP_BLOCK2_START_OFFSET)",
    "(__HEAP_BLOCK2_END_OFFSET)",
    "(__HEAP_BLOCK3_BANK)",
    "(__HEAP_BLOCK3_START_OFFSET)",
    "(__HEAP_BLOCK3_END_OFFSET)",
};

}  // namespace

void COPCODE::WriteListingPrefix(std::ostream& out, int index, int count) {
  CTextLine line(out);
  WriteListingPrefix(line, index, count);
}

void COPCODE::WriteListingPrefix(CTextLine& out, int index, int count) {
  // A count of -1 stands for the whole instruction and overrides the index that was passed.
  if (count == -1) {
    index = 0;
    count = size_ * BytesPerAddressUnit();
  }
  // An opcode without a place gets no address column at all, so its code bytes start the line.
  if (placed_) out.Hex(address_ + index / 2, 4, false) << "  ";
  const uint8_t* code = GetCode();
  size_t capacity = code_capacity();
  int written = 0;
  for (int i = 0; i < count; ++i) {
    // PIC18 code is printed word by word with the high byte first: i ^ 1 visits bytes 1, 0, 3, 2.
    // The other families run from the last byte down, so two bytes appear as 1, 0.
    size_t at = Core() == kPic18 ? static_cast<size_t>(index + (i ^ 1))
                                 : static_cast<size_t>(index + count - 1 - i);
    // Positions beyond the code buffer print as 00 instead of being read.
    out.Hex(at < capacity ? code[at] : 0, 2, false);
    written += 2;
  }
  // The width setting counts bytes, hence two characters for each. Longer code is not cut; it only
  // loses the padding.
  int width = 2 * Settings().listing_code_width;
  if (written < width) out.Repeat(' ', width - written);
  out << "  ";
}

void WriteRegisterOperand(CTextLine& out, const CObjVar& var, int32_t offset) {
  out << ' ' << var.assembler_name;
  if (offset != 0) {
    out << (offset > 0 ? "+" : "-") << "D'";
    // Widening to long long before taking the absolute value keeps the most negative int32_t from
    // overflowing.
    out.Decimal(std::llabs(static_cast<long long>(offset))) << "'";
  }
}

void WriteRegisterOperand(std::ostream& out, const CObjVar& var, int32_t offset) {
  CTextLine line(out);
  WriteRegisterOperand(line, var, offset);
}

void WriteOpcodeRegister(CTextLine& out, const COPCODE&, const CObjVar& var, int32_t offset) {
  // Only whole bytes are added here: a bit offset of 11 contributes 11 / 8 = 1, and the remaining
  // bit 3 is not part of this operand.
  WriteRegisterOperand(out, var, offset + var.bit_offset / 8);
}

void WriteOpcodeRegister(std::ostream& out, const COPCODE& op, const CObjVar& var, int32_t offset) {
  CTextLine line(out);
  WriteOpcodeRegister(line, op, var, offset);
}

void WriteBitOperand(CTextLine& out, uint32_t bit, const CObjVar* reg) {
  int family = Core();
  if (reg && reg->id == kStatusId) {
    // On this family a STATUS bit adds nothing to the line, not even the comma.
    if (family == kPic18Ext) return;
    if (family >= kPic16 && family <= kPic18 && bit < 8 && kStatusBits[family - 1][bit]) {
      out << kStatusBits[family - 1][bit];
      return;
    }
  }
  out << ",";
  out.Decimal(bit);
}

void WriteBitOperand(std::ostream& out, uint32_t bit, const CObjVar* reg) {
  CTextLine line(out);
  WriteBitOperand(line, bit, reg);
}

void WriteDestination(CTextLine& out, bool to_file) { out << (to_file ? ", F" : ", W"); }

void WriteDestination(std::ostream& out, bool to_file) { out << (to_file ? ", F" : ", W"); }

void WriteAccessFlag(CTextLine& out, bool set) { out << (set ? ", 1" : ", 0"); }

void WriteAccessFlag(std::ostream& out, bool set) { out << (set ? ", 1" : ", 0"); }

void WriteLiteral(const COPCODE& op, CTextLine& out) {
  uint32_t kind = op.literal_kind.Get();
  // Kinds in this range are link-time expressions; other kinds print the literal's low byte, so
  // 0x1F5 becomes 0xF5.
  if (kind < 0x10000000 || kind > 0x1FFFFFFF) {
    out.Hex(static_cast<uint32_t>(op.literal.Get()) & 0xFF, 2, true);
    return;
  }
  switch (kind - 0x10000000) {
    case 0: out << "LOW"; break;
    case 1: out << "HIGH"; break;
    case 2: out << "UPPER"; break;
    default: break;
  }
  int32_t index = op.literal.Get();
  // The upper bound is tied to the 14 entries of kLinkTimeSymbols (32 + 14 - 1 = 45) and must move
  // with the table. An index outside the range writes no symbol.
  if (index >= 32 && index <= 45) out << kLinkTimeSymbols[index - 32];
}

void WriteLiteral(const COPCODE& op, std::ostream& out) {
  CTextLine line(out);
  WriteLiteral(op, line);
}

// The sources are tried in a fixed order: the label's own name, then a function with that id, then
// a number. A label number of 0 counts as not given and the id is printed in its place.
void WriteLabelTarget(const LABEL_USER& user, CTextLine& out) {
  std::string name = user.GetLabelName();
  if (!name.empty()) {
    out << name;
    return;
  }
  if (CObjFunction* function = FindFunctionById(user.GetLabelId())) {
    out << function->assembler_name;
    return;
  }
  out << "label";
  out.Decimal(user.label_number() != 0 ? user.label_number() : user.GetLabelId());
}

void WriteLabelTarget(const LABEL_USER& user, std::ostream& out) {
  CTextLine line(out);
  WriteLabelTarget(user, line);
}

std::ostream& WriteNotSupportedLine(COPCODE& op, std::ostream& out, bool listing, const char* mnemonic) {
  if (listing) op.WriteListingPrefix(out);
  if (mnemonic) out << mnemonic;
  return out << kNotSupportedText << '\n';
}

std::ostream& WriteEmptyLine(COPCODE& op, std::ostream& out, bool listing) {
  if (listing) op.WriteListingPrefix(out);
  return out << '\n';
}

}  // namespace linker
}  // namespace tarvix
