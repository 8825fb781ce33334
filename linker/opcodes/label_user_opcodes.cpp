#include "linker/opcodes/label_user_opcodes.h"

#include "linker/model/function_table.h"
#include "linker/model/label_registry.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/opcodes/opcode_text.h"
#include "linker/model/renumber_table.h"
#include "linker/model/text_helpers.h"

namespace tarvix {
namespace linker {

namespace {

bool Is14BitCore() { return Core() == kPic16 || Core() == kPic16Ext; }
bool OnFamilies1To3() { return Core() >= kPic16 && Core() <= kPic18; }

}  // namespace

// ---- LABEL_USER --------------------------------------------------------------------

LABEL_USER::LABEL_USER(const PosOperand& pos, int kind, U32Operand target_id)
    : COPCODE(pos, kind), label_id(std::move(target_id)) {
  label_user_ = IsLabelUserKind(kind);
}

LABEL_USER::LABEL_USER(const PosOperand& pos, int kind, const std::string& target_name)
    : COPCODE(pos, kind), label_id(0u, true), label_name_(target_name) {
  label_user_ = IsLabelUserKind(kind);
}

LABEL_USER::LABEL_USER(const LABEL_USER& other, CopyTag tag)
    : COPCODE(other, tag), label_id(other.label_id.Snapshot()), label_name_(other.label_name_),
      label_number_(other.label_number_), absolute_target_(other.absolute_target_) {}

void LABEL_USER::ResetBindings() {
  label_id.Reset();
  COPCODE::ResetBindings();
}

uint32_t LABEL_USER::GetLabelAddress() const {
  return absolute_target_ ? label_id.Get() : FindTargetLabel(*this)->address();
}

CObjFunction* LABEL_USER::GetTargetFunction() const { return FindFunctionById(label_id.Get()); }

void LABEL_USER::RenumberIds(CRenumberTable& table) {
  COPCODE::RenumberIds(table);
  if (label_id.Get() != 0 && !absolute_target_) label_id.Set(table.Renumber(label_id.Get()));
}

int32_t LABEL_USER::RelativeWords() const {
  int32_t distance = static_cast<int32_t>(GetLabelAddress() - address_ - 2);
  return distance >> 1;
}

// ---- skips -------------------------------------------------------------------------

BTFSC::BTFSC(const PosOperand& pos, U32Operand target_id, U32Operand reg_id, I32Operand byte_offset,
             I32Operand bit_number)
    : CSkipOpcode(Row(), pos, std::move(target_id)) {
  reg = std::move(reg_id);
  offset = std::move(byte_offset);
  bit = std::move(bit_number);
}

BTFSS* BTFSC::Invert() const { return new BTFSS(position, label_id, reg, offset, bit); }

BTFSS::BTFSS(const PosOperand& pos, U32Operand target_id, U32Operand reg_id, I32Operand byte_offset,
             I32Operand bit_number)
    : CSkipOpcode(Row(), pos, std::move(target_id)) {
  reg = std::move(reg_id);
  offset = std::move(byte_offset);
  bit = std::move(bit_number);
}

BTFSC* BTFSS::Invert() const { return new BTFSC(position, label_id, reg, offset, bit); }

// ---- branches ----------------------------------------------------------------------

void CBranchOpcode::Encode() {
  if (Core() == kPic18) {
    uint32_t field = kind_ == kBRA ? (static_cast<uint32_t>(RelativeWords()) & 0x7FF)
                                   : (static_cast<uint32_t>(RelativeWords()) & 0xFF);
    SetWord(0, pic18_bits_ | field);
  } else if (Core() == kPic16Ext && kind_ == kBRA) {
    SetWord(0, 0x3200 | ((GetLabelAddress() - address_ - 1) & 0x1FF));
  }
}

std::ostream& CBranchOpcode::WriteText(std::ostream& out, bool listing, bool) {
  bool written = Core() == kPic18 || (Core() == kPic16Ext && kind_ == kBRA);
  if (!written && (Core() == kPic16 || Core() == kPic16Ext))
    return WriteNotSupportedLine(*this, out, listing, name_);
  if (!written) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << '\t' << name_ << '\t';
  if (absolute_target_)
    out << HexText(label_id.Get(), 4, true);
  else
    WriteLabelTarget(*this, out);
  return out << '\n';
}

// ---- CALL, RCALL, GOTO --------------------------------------------------------------

CALL::CALL(const PosOperand& pos, U32Operand target_id, uint8_t fast_flag)
    : LABEL_USER(pos, kCALL, std::move(target_id)), fast(fast_flag) {
  SetSize();
}

CALL::CALL(const PosOperand& pos, const std::string& target_name, uint8_t fast_flag)
    : LABEL_USER(pos, kCALL, target_name), fast(fast_flag) {
  SetSize();
}

CALL::CALL(const CALL& other, CopyTag tag) : LABEL_USER(other, tag), fast(other.fast.Snapshot()) {}

void CALL::SetSize() { size_ = Is14BitCore() ? 1 : Core() == kPic18 ? 4 : 0; }

void CALL::Encode() {
  if (Is14BitCore()) {
    SetWord(0, 0x2000 | (GetLabelAddress() & 0x7FF));
  } else if (Core() == kPic18) {
    uint32_t t = GetLabelAddress();
    SetWord(0, 0xEC00 | (fast.Get() & 1u) << 8 | ((t >> 1) & 0xFF));
    SetWord(1, 0xF000 | ((t >> 9) & 0xFFF));
  }
}

std::ostream& CALL::WriteText(std::ostream& out, bool listing, bool) {
  if (!OnFamilies1To3()) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << "\tCALL ";
  if (CObjFunction* function = FindFunctionById(label_id.Get())) {
    out << function->assembler_name;
    if (fast.Get() != 0) out << ", 1";
  } else if (label_id.Get() == 0 && !label_name_.empty()) {
    // A call the linker made by name: the name is its label.
    out << label_name_;
    if (fast.Get() != 0) out << ", 1";
  } else {
    out << "Id:";
    WriteId(out, label_id.Get());
  }
  return out << '\n';
}

bool CALL::Matches(COPCODE& other) {
  LABEL_USER* that = other.kind() == kCALL ? dynamic_cast<LABEL_USER*>(&other) : nullptr;
  if (!that || !label_id.CompareAndBind(that->label_id)) return false;
  if (!position.IsBound()) position.CompareAndBind(other.position);
  return true;
}

RCALL::RCALL(const PosOperand& pos, uint32_t target_id) : LABEL_USER(pos, kRCALL, U32Operand(target_id)) {
  size_ = Core() == kPic18 ? 2 : 0;
}

void RCALL::Encode() {
  if (Core() == kPic18) SetWord(0, 0xD800 | (static_cast<uint32_t>(RelativeWords()) & 0x7FF));
}

std::ostream& RCALL::WriteText(std::ostream& out, bool listing, bool) {
  if (Is14BitCore()) return WriteNotSupportedLine(*this, out, listing, "RCALL");
  if (Core() != kPic18) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << "\tRCALL ";
  if (absolute_target_) {
    out << HexText(label_id.Get(), 4, true);
  } else if (CObjFunction* function = FindFunctionById(label_id.Get())) {
    out << function->assembler_name;
  } else {
    out << "Id:";
    WriteId(out, label_id.Get());
  }
  return out << '\n';
}

GOTO::GOTO(const PosOperand& pos, U32Operand target_id, uint8_t fixed_flag)
    : LABEL_USER(pos, kGOTO, std::move(target_id)), fixed(fixed_flag), mode(0) {
  SetSize();
}

GOTO::GOTO(const PosOperand& pos, const std::string& target_name)
    : LABEL_USER(pos, kGOTO, target_name), fixed(1), mode(0) {
  SetSize();
}

GOTO::GOTO(const GOTO& other, CopyTag tag)
    : LABEL_USER(other, tag), fixed(other.fixed.Snapshot()), mode(other.mode.Snapshot()) {}

void GOTO::SetSize() { size_ = Is14BitCore() ? 1 : 4; }

void GOTO::Encode() {
  if (Is14BitCore()) {
    SetWord(0, 0x2800 | (GetLabelAddress() & 0x7FF));
  } else if (Core() == kPic18) {
    uint32_t t = GetLabelAddress();
    SetWord(0, 0xEF00 | ((t >> 1) & 0xFF));
    SetWord(1, 0xF000 | ((t >> 9) & 0xFFF));
  }
}

std::ostream& GOTO::WriteText(std::ostream& out, bool listing, bool) {
  if (!OnFamilies1To3()) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << "\tGOTO\t";
  WriteLabelTarget(*this, out);
  return out << '\n';
}

bool GOTO::Matches(COPCODE& other) {
  LABEL_USER* that = other.kind() == kGOTO ? dynamic_cast<LABEL_USER*>(&other) : nullptr;
  if (!that || !label_id.CompareAndBind(that->label_id)) return false;
  if (!position.IsBound()) position.CompareAndBind(other.position);
  return true;
}

// ---- ADD_LBL_ADDR_W, MOV_LBL_ADDR_W --------------------------------------------------

void CLabelAddressOpcode::Encode() {
  if (!OnFamilies1To3()) return;
  uint32_t shift = 8 * static_cast<uint32_t>(byte_selector);
  uint32_t t8 = shift < 32 ? (GetLabelAddress() >> shift) & 0xFF : 0;
  if (Core() == kPic18)
    SetWord(0, (IsAdd() ? 0x0F00 : 0x0E00) | t8);
  else
    SetWord(0, (IsAdd() ? 0x3E00 : 0x3000) | t8);
}

std::ostream& CLabelAddressOpcode::WriteText(std::ostream& out, bool listing, bool) {
  if (!OnFamilies1To3()) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << '\t' << (IsAdd() ? "ADDLW" : "MOVLW") << '\t';
  switch (byte_selector) {
    case 0: out << "LOW"; break;
    case 1: out << "HIGH"; break;
    case 2: out << "UPPER"; break;
    default: break;
  }
  out << "( ";
  WriteLabelTarget(*this, out);
  return out << " )\n";
}

// ---- CALL_ADDR, GOTO_ADDR ------------------------------------------------------------

CAbsoluteJumpOpcode::CAbsoluteJumpOpcode(const PosOperand& pos, int kind, U32Operand target)
    : COPCODE(pos, kind), target_address(std::move(target)) {
  size_ = Is14BitCore() ? 1 : 4;
}

CAbsoluteJumpOpcode::CAbsoluteJumpOpcode(const CAbsoluteJumpOpcode& other, CopyTag tag)
    : COPCODE(other, tag), target_address(other.target_address.Snapshot()) {}

void CAbsoluteJumpOpcode::Encode() {
  uint32_t a = target_address.Get();
  bool call = kind_ == kCALL_ADDR;
  if (Is14BitCore()) {
    SetWord(0, (call ? 0x2000 : 0x2800) | (a & 0x7FF));
  } else if (Core() == kPic18) {
    SetWord(0, (call ? (0xEC00 | FastBit() << 8) : 0xEF00) | ((a >> 1) & 0xFF));
    SetWord(1, 0xF000 | ((a >> 9) & 0xFFF));
  }
}

bool CAbsoluteJumpOpcode::Matches(COPCODE& other) {
  CAbsoluteJumpOpcode* that = other.kind() == kind_ ? dynamic_cast<CAbsoluteJumpOpcode*>(&other) : nullptr;
  if (!that || !target_address.CompareAndBind(that->target_address)) return false;
  if (!position.IsBound()) position.CompareAndBind(other.position);
  return true;
}

std::ostream& CALL_ADDR::WriteText(std::ostream& out, bool listing, bool) {
  if (!OnFamilies1To3()) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << "\tCALL " << HexText(target_address.Get(), 8, true);
  if (fast.Get() != 0) out << ", 1";
  return out << '\n';
}

std::ostream& GOTO_ADDR::WriteText(std::ostream& out, bool listing, bool) {
  if (!OnFamilies1To3()) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  return out << "\tGOTO\t" << HexText(target_address.Get(), 8, true) << '\n';
}

}  // namespace linker
}  // namespace tarvix
