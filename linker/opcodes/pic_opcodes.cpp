/*
 * Gives the PIC opcodes that need more than a table lookup their operands, machine words and text.
 * ResolveOperands replaces values that depend on a variable, such as an address byte or a bit
 * number, so it has to run once addresses are known and before Encode packs the operands into
 * words. Encode and WriteText each branch on the family from Core(): where an instruction does not
 * exist, Encode leaves the words alone and WriteText writes a message or an empty line. Matches
 * compares two opcodes and may fill operands that are still unbound from the other one.
 */
#include "linker/opcodes/pic_opcodes.h"

#include "linker/model/function_table.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/opcodes/opcode_text.h"
#include "linker/model/register_file.h"
#include "linker/model/renumber_table.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

// Besides choosing the families, this keeps the index Core() - 1 used on a row's words within 0 to
// 2.
bool OnFamilies1To3() { return Core() >= kPic16 && Core() <= kPic18; }

}  // namespace

// ---- CALLW -----------------------------------------------------------------------

bool CALLW::Matches(COPCODE& other) {
  // The kind alone decides, since CALLW has no operand. The position is taken over when still
  // unbound, but a different bound position does not prevent a match.
  if (other.kind() != kCALLW) return false;
  if (!position.IsBound()) position.CompareAndBind(other.position);
  return true;
}

// ---- XORLW -----------------------------------------------------------------------

XORLW::XORLW(const PosOperand& pos, int32_t value, uint32_t kind) : CTableOpcode(Row(), pos) {
  literal.SetBound(value);
  literal_kind.SetBound(kind);
}

XORLW::XORLW(const PosOperand& pos, int32_t value, uint32_t kind, U32Operand reg_id)
    : XORLW(pos, value, kind) {
  // The literal given by the caller stays in force unless ResolveOperands finds a bit variable
  // behind this id.
  reg = std::move(reg_id);
}

void XORLW::ResolveOperands() {
  // The lookup may give null, in which case the literal is left as constructed.
  CObjVar* var = FindVar(reg.Get());
  // The bit number becomes a mask: bit 3 gives 1 << 3 = 0x08. Variables that are not of bit type
  // keep the literal.
  if (var && var->IsBitType()) literal.Set((1 << var->GetBitIndex()) & 0xFF);
}

// ---- BTG -------------------------------------------------------------------------

BTG::BTG(const PosOperand& pos, U32Operand reg_id) : CTableOpcode(Row(), pos) {
  reg = std::move(reg_id);
  // For a bit variable this 0 is only a start value that ResolveOperands replaces; for any other
  // variable bit 0 is the one toggled.
  bit.SetBound(0);
  destination.SetBound(1);
}

BTG::BTG(const PosOperand& pos, U32Operand reg_id, I32Operand byte_offset, I32Operand bit_number)
    : CTableOpcode(Row(), pos) {
  reg = std::move(reg_id);
  offset = std::move(byte_offset);
  bit = std::move(bit_number);
  // The destination is not a choice here: the toggled value goes back to the register, which is
  // what 1 stands for.
  destination.SetBound(1);
}

void BTG::ResolveOperands() {
  CObjVar* var = FindVarById(reg.Get());
  // A bit variable's own index overrides whatever bit number the constructor received. The
  // register id must name an existing variable, because the lookup result is used without a test.
  if (var->IsBitType()) bit.Set(static_cast<int32_t>(var->GetBitIndex()));
}

// ---- MOVLW -----------------------------------------------------------------------

MOVLW::MOVLW(const PosOperand& pos, int32_t value, uint32_t kind) : CTableOpcode(Row(), pos), addend(0) {
  literal.SetBound(value);
  literal_kind.SetBound(kind);
}

MOVLW::MOVLW(const PosOperand& pos, U32Operand reg_id, I32Operand byte_offset, U8Operand addend_value,
             uint8_t high)
    : CTableOpcode(Row(), pos), addend(std::move(addend_value)), high_byte(high) {
  reg = std::move(reg_id);
  offset = std::move(byte_offset);
  // Start value only; ResolveOperands computes the real byte from the variable's address.
  literal.SetBound(0);
  literal_kind.SetBound(0);
}

// The base copies only its own operands, so a field added to MOVLW has to be added here too, or
// clones would lose it.
MOVLW::MOVLW(const MOVLW& other, CopyTag tag)
    : CTableOpcode(other, tag), addend(other.addend.Snapshot()), high_byte(other.high_byte) {}

void MOVLW::ResolveOperands() {
  // Register id 0 marks the literal form, whose value must not be overwritten.
  if (reg.Get() == 0) return;
  uint32_t v = FindVarById(reg.Get())->GetAddress() + static_cast<uint32_t>(offset.Get());
  // The offset is added before the byte is chosen, the addend after it. Address 0x1F0 with offset
  // 0x20 is 0x210: the high byte is 0x02, the low byte 0x10, and an addend of 1 makes them 0x03
  // and 0x11.
  if (high_byte) v >>= 8;
  // The sum wraps within one byte: 0xFF with an addend of 2 gives 0x01, and nothing carries into
  // the other half of the address.
  literal.Set(static_cast<int32_t>(((v & 0xFF) + addend.Get()) & 0xFF));
}

void MOVLW::Encode() {
  // Only a function id needs special treatment, because the literal then names a function and is
  // not the byte to load.
  if (literal_kind.Get() != kLiteralFunctionId) {
    CTableOpcode::Encode();
    return;
  }
  if (!OnFamilies1To3()) return;
  uint32_t byte = 0;
  if (literal.Get() != 0) {
    CObjFunction* function = FindFunctionById(static_cast<uint32_t>(literal.Get()));
    // The instruction loads the function's number; id 0 or an id without a function leaves the
    // byte at 0.
    if (function) byte = function->function_number;
  }
  // The number is merged without a mask, so it has to fit into the low eight bits to leave the
  // instruction bits intact.
  SetWord(0, static_cast<uint32_t>(Row().word[Core() - 1]) | byte);
}

std::ostream& MOVLW::WriteText(std::ostream& out, bool listing, bool) {
  if (!OnFamilies1To3()) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << "\tMOVLW";
  // The register is tested first, as in ResolveOperands. The text then shows the symbolic
  // expression, for example LOW(buf+D'0'), and not the byte computed from it.
  if (reg.Get() != 0) {
    CObjVar* var = FindVarById(reg.Get());
    out << (high_byte ? " HIGH(" : " LOW(") << var->assembler_name << "+D'" << offset.Get() << "')";
    // Without the cast the stream would print an eight-bit value as a character. A zero addend is
    // left out.
    if (addend.Get() != 0) out << "+D'" << static_cast<unsigned>(addend.Get()) << "'";
  } else if (literal_kind.Get() == kLiteralFunctionId) {
    CObjFunction* function = FindFunctionById(static_cast<uint32_t>(literal.Get()));
    if (function)
      out << ' ' << HexText(function->function_number, 2, true);
    else
      out << " 0";
  } else {
    out << ' ';
    WriteLiteral(*this, out);
  }
  return out << '\n';
}

bool MOVLW::Matches(COPCODE& other) {
  if (!COPCODE::Matches(other)) return false;
  const MOVLW* that = dynamic_cast<const MOVLW*>(&other);
  // Both fields are plain comparisons that bind nothing. Literal forms have addend 0 and high_byte
  // 0, so for two of them the base comparison decides.
  return that && addend.Get() == that->addend.Get() && high_byte == that->high_byte;
}

// ---- MOVFF -----------------------------------------------------------------------

MOVFF::MOVFF(const PosOperand& pos, U32Operand source, I32Operand source_offset, U32Operand target,
             I32Operand target_offset)
    : COPCODE(pos, kMOVFF), second_register(std::move(target)), second_offset(std::move(target_offset)) {
  reg = std::move(source);
  offset = std::move(source_offset);
  // Encode fills two 16-bit words, hence four bytes.
  size_ = 4;
}

MOVFF::MOVFF(const MOVFF& other, CopyTag tag)
    : COPCODE(other, tag), second_register(other.second_register.Snapshot()),
      second_offset(other.second_offset.Snapshot()) {}

// Encode and WriteText use this result without a null test, so the target id must belong to a
// known variable by then.
CObjVar* MOVFF::GetSecondRegister() const { return FindVarById(second_register.Get()); }
CObjVar* MOVFF::FindSecondRegister() const { return FindVar(second_register.Get()); }

void MOVFF::RenumberIds(CRenumberTable& table) {
  COPCODE::RenumberIds(table);
  // Id 0 means no register and is kept out of the renumbering.
  if (second_register.Get() != 0) second_register.Set(table.Renumber(second_register.Get()));
}

void MOVFF::Encode() {
  if (Core() != kPic18) return;
  uint32_t from = GetRegister()->GetAddress() + static_cast<uint32_t>(offset.Get());
  uint32_t to = GetSecondRegister()->GetAddress() + static_cast<uint32_t>(second_offset.Get());
  // Each word holds a full 12-bit address: source 0x161 and target 0x020 give 0xC161 and 0xF020.
  // The leading F makes the second word act as a no-operation if execution lands on it alone.
  SetWord(0, 0xC000 | (from & 0xFFF));
  SetWord(1, 0xF000 | (to & 0xFFF));
}

std::ostream& MOVFF::WriteText(std::ostream& out, bool listing, bool) {
  // The 14-bit families get the message and the remaining ones an empty line, so the code below
  // deals with PIC18 only.
  if (Core() == kPic16 || Core() == kPic16Ext) return WriteNotSupportedLine(*this, out, listing, "MOVFF");
  if (Core() != kPic18) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << "\tMOVFF";
  WriteOpcodeRegister(out, *this, *GetRegister(), offset.Get());
  out << ", ";
  WriteOpcodeRegister(out, *this, *GetSecondRegister(), second_offset.Get());
  return out << '\n';
}

// ---- LFSR ------------------------------------------------------------------------

LFSR::LFSR(const PosOperand& pos, int32_t fsr, int32_t byte_offset, uint32_t value, uint32_t kind)
    : COPCODE(pos, kLFSR), fsr_number(fsr) {
  offset.SetBound(byte_offset);
  literal_kind.SetBound(kind);
  // The meaning of value depends on the kind: here it is a variable id and the literal stays 0
  // until ResolveOperands stores the address. In the other branch it is the number itself and no
  // register is set.
  if (kind == kLiteralVariableAddress) {
    reg.SetBound(value);
    literal.SetBound(0);
  } else {
    literal.SetBound(static_cast<int32_t>(value));
  }
  size_ = 4;
}

LFSR::LFSR(const LFSR& other, CopyTag tag) : COPCODE(other, tag), fsr_number(other.fsr_number.Snapshot()) {}

void LFSR::ResolveOperands() {
  if (literal_kind.Get() == kLiteralVariableAddress)
    literal.Set(static_cast<int32_t>(FindVarById(reg.Get())->GetAddress()));
}

void LFSR::Encode() {
  if (!OnFamilies1To3()) return;
  // The offset is added at encoding time for both forms, so the literal must hold the address
  // without it.
  uint32_t v = static_cast<uint32_t>(literal.Get() + offset.Get());
  uint32_t n = static_cast<uint32_t>(fsr_number.Get()) & 3;
  // Bits 8 to 11 of the value go into the first word and the low byte into the second: 0x123 for
  // FSR 2 gives 0xEE21 and 0xF023.
  SetWord(0, 0xEE00 | n << 4 | ((v >> 8) & 0xF));
  SetWord(1, 0xF000 | (v & 0xFF));
}

std::ostream& LFSR::WriteText(std::ostream& out, bool listing, bool) {
  if (Core() == kPic16 || Core() == kPic16Ext) return WriteNotSupportedLine(*this, out, listing, "LFSR");
  if (Core() != kPic18) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << "\tLFSR " << HexText(static_cast<uint32_t>(fsr_number.Get()) & 0xFF, 2, true) << ", ";
  if (literal_kind.Get() == kLiteralVariableAddress) {
    // The variable form shows the name and offset in place of the resolved address.
    WriteOpcodeRegister(out, *this, *GetRegister(), offset.Get());
  } else {
    // The value the code loads: literal and offset together.
    out << HexText(static_cast<uint32_t>(literal.Get() + offset.Get()), 8, true);
  }
  return out << '\n';
}

bool LFSR::Matches(COPCODE& other) {
  LFSR* that = other.kind() == kLFSR ? dynamic_cast<LFSR*>(&other) : nullptr;
  // Of the operands only the FSR number is compared. Two LFSRs that load different values into the
  // same FSR therefore match, and a caller that cares about the value has to compare it
  // separately.
  if (!that || !fsr_number.CompareAndBind(that->fsr_number)) return false;
  if (!position.IsBound()) position.CompareAndBind(other.position);
  return true;
}

// ---- RETFIE, RETURN ----------------------------------------------------------------

CFastReturnOpcode::CFastReturnOpcode(const PosOperand& pos, int kind, uint8_t fast_flag)
    : COPCODE(pos, kind), fast(fast_flag) {}

CFastReturnOpcode::CFastReturnOpcode(const CFastReturnOpcode& other, CopyTag tag)
    : COPCODE(other, tag), fast(other.fast.Snapshot()) {}

void CFastReturnOpcode::Encode() {
  bool retfie = kind_ == kRETFIE;
  switch (Core()) {
    case kPic16:
    case kPic16Ext:
      SetWord(0, retfie ? 0x0009 : 0x0008);
      break;
    case kPic18:
      // Bit 0 carries the fast flag, which exists only in this encoding: a fast RETFIE is 0x0011
      // and a fast RETURN 0x0013.
      SetWord(0, (retfie ? 0x0010 : 0x0012) | (fast.Get() & 1));
      break;
    default:
      break;
  }
}

std::ostream& CFastReturnOpcode::WriteText(std::ostream& out, bool listing, bool) {
  if (!OnFamilies1To3()) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << '\t' << GetName();
  // RETURN shows a set flag on all three families, even where Encode does not store it; RETFIE
  // shows it only on PIC18.
  bool show_fast = kind_ == kRETURN || Core() == kPic18;
  if (show_fast && fast.Get() != 0) out << " 1";
  return out << '\n';
}

bool RETURN::Matches(COPCODE& other) {
  RETURN* that = other.kind() == kRETURN ? dynamic_cast<RETURN*>(&other) : nullptr;
  if (!that || !fast.CompareAndBind(that->fast)) return false;
  // The base comparison has the last word here, whereas RETFIE stops at the kind and the flag.
  return COPCODE::Matches(other);
}

bool RETFIE::Matches(COPCODE& other) {
  RETFIE* that = other.kind() == kRETFIE ? dynamic_cast<RETFIE*>(&other) : nullptr;
  if (!that || !fast.CompareAndBind(that->fast)) return false;
  // The position never rejects a match; it is only filled in when unbound.
  if (!position.IsBound()) position.CompareAndBind(other.position);
  return true;
}

// ---- MOVIW, MOVWI ------------------------------------------------------------------

CIndirectMoveOpcode::CIndirectMoveOpcode(const PosOperand& pos, int kind, int32_t fsr, int32_t mode)
    : COPCODE(pos, kind), fsr_number(fsr) {
  literal_kind.SetBound(static_cast<uint32_t>(mode));
}

CIndirectMoveOpcode::CIndirectMoveOpcode(const CIndirectMoveOpcode& other, CopyTag tag)
    : COPCODE(other, tag), fsr_number(other.fsr_number.Snapshot()) {}

void CIndirectMoveOpcode::Encode() {
  if (Core() != kPic16Ext) return;
  uint32_t n = static_cast<uint32_t>(fsr_number.Get()) & 1;
  // The mode sits in the two lowest bits and the FSR number in bit 2: MOVWI INDF1++ is mode 2, so
  // 0x0018 | 4 | 2 = 0x001E.
  SetWord(0, (IsStore() ? 0x0018 : 0x0010) | n << 2 | (literal_kind.Get() & 3));
}

std::ostream& CIndirectMoveOpcode::WriteText(std::ostream& out, bool listing, bool) {
  const char* mnemonic = IsStore() ? "MOVWI" : "MOVIW";
  if (Core() == kPic16 || Core() == kPic18) return WriteNotSupportedLine(*this, out, listing, mnemonic);
  if (Core() != kPic16Ext) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << '\t' << mnemonic << ' ';
  int32_t n = fsr_number.Get();
  // The case numbers are the same mode bits that Encode stores, so both have to change together.
  // Any other mode leaves the operand empty.
  switch (literal_kind.Get()) {
    case 0: out << "++INDF" << n; break;
    case 1: out << "--INDF" << n; break;
    case 2: out << "INDF" << n << "++"; break;
    case 3: out << "INDF" << n << "--"; break;
    default: break;
  }
  return out << '\n';
}

// ---- MOVIW_IDX, MOVWI_IDX ----------------------------------------------------------

CIndexedMoveOpcode::CIndexedMoveOpcode(const PosOperand& pos, int32_t fsr, int32_t index_value)
    : COPCODE(pos, kMOVIW_IDX), fsr_number(fsr), index(index_value) {}

CIndexedMoveOpcode::CIndexedMoveOpcode(const CIndexedMoveOpcode& other, CopyTag tag)
    : COPCODE(other, tag), fsr_number(other.fsr_number.Snapshot()), index(other.index.Snapshot()) {}

void CIndexedMoveOpcode::Encode() {
  if (Core() != kPic16Ext) return;
  uint32_t n = static_cast<uint32_t>(fsr_number.Get()) & 1;
  // The index is stored as a six-bit two's complement number: a store through FSR 0 with index -1
  // becomes 0x3F80 | 0x3F = 0x3FBF.
  SetWord(0, (IsStore() ? 0x3F80 : 0x3F00) | n << 6 | (static_cast<uint32_t>(index.Get()) & 0x3F));
}

std::ostream& CIndexedMoveOpcode::WriteText(std::ostream& out, bool listing, bool) {
  // IsStore supplies the mnemonic because both derived classes share one kind.
  const char* mnemonic = IsStore() ? "MOVWI" : "MOVIW";
  if (Core() == kPic16 || Core() == kPic18) return WriteNotSupportedLine(*this, out, listing, mnemonic);
  if (Core() != kPic16Ext) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  // The index is printed as its masked bits, so -1 reads 0x3F, matching the encoded field.
  out << '\t' << mnemonic << ' ' << HexText(static_cast<uint32_t>(index.Get()) & 0x3F, 2, true)
      << "[INDF" << fsr_number.Get() << "]";
  return out << '\n';
}

// ---- ADDFSR ------------------------------------------------------------------------

ADDFSR::ADDFSR(const PosOperand& pos, int32_t fsr, int32_t value) : COPCODE(pos, kADDFSR), fsr_number(fsr) {
  literal.SetBound(value);
  literal_kind.SetBound(kLiteralNumber);
}

ADDFSR::ADDFSR(const ADDFSR& other, CopyTag tag) : COPCODE(other, tag), fsr_number(other.fsr_number.Snapshot()) {}

void ADDFSR::Encode() {
  if (Core() != kPic16Ext) return;
  uint32_t n = static_cast<uint32_t>(fsr_number.Get()) & 1;
  // The value is a six-bit two's complement field: adding -2 to FSR 1 gives 0x3100 | 0x40 | 0x3E =
  // 0x317E.
  SetWord(0, 0x3100 | n << 6 | (static_cast<uint32_t>(GetLiteralValue()) & 0x3F));
}

std::ostream& ADDFSR::WriteText(std::ostream& out, bool listing, bool) {
  if (Core() == kPic16 || Core() == kPic18) return WriteNotSupportedLine(*this, out, listing, "ADDFSR");
  if (Core() != kPic16Ext) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << "\tADDFSR " << fsr_number.Get() << ", "
      << HexText(static_cast<uint32_t>(GetLiteralValue()) & 0x3F, 2, true);
  return out << '\n';
}

// ---- INDF_BANK ---------------------------------------------------------------------

INDF_BANK::INDF_BANK(const PosOperand& pos, U32Operand reg_id) : COPCODE(pos, kINDF_BANK) {
  reg = std::move(reg_id);
}

void INDF_BANK::Encode() {
  CObjVar* var;
  uint32_t a;
  switch (Core()) {
    case kPic16: {
      var = GetRegister();
      a = var->GetAddress();
      // The file field of a 14-bit instruction has seven bits, so the bank part of the STATUS
      // address is dropped.
      uint32_t status = FindVarById(kStatusId)->GetAddress() & 0x7F;
      // These are BSF and BCF on bit 7 of STATUS, the IRP bit, which picks banks 2 and 3 when set
      // and banks 0 and 1 when clear. With STATUS at 3, a variable in bank 2 gives 0x1783.
      SetWord(0, (BankOf(a, var) >= 2 ? 0x1780 : 0x1380) | status);
      break;
    }
    case kPic16Ext:
      a = GetRegister()->GetAddress();
      // Here the result is a MOVLW of the address's high byte: a variable at 0x1A0 gives 0x3001.
      SetWord(0, 0x3000 | ((a >> 8) & 0xFF));
      break;
    case kPic18:
      var = GetRegister();
      a = var->GetAddress();
      SetWord(0, 0x0E00 | (BankOf(a, var) & 0xFF));
      break;
    default:
      break;
  }
}

std::ostream& INDF_BANK::WriteText(std::ostream& out, bool listing, bool) {
  if (!OnFamilies1To3()) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  CObjVar* var = GetRegister();
  if (Core() == kPic16) {
    CObjVar* status = FindVarById(kStatusId);
    // The choice of BSF or BCF uses the same limit of bank 2 as Encode; bit 7 is then written by
    // name as IRP.
    out << '\t' << (BankOfAddress(var->GetAddress()) >= 2 ? "BSF" : "BCF") << '\t' << status->assembler_name;
    WriteBitOperand(out, 7, status);
    return out << '\n';
  }
  out << "\tMOVLW\tHIGH(" << var->assembler_name << ")\n";
  return out << '\n';
}

// ---- MOVW_FSR ----------------------------------------------------------------------

MOVW_FSR::MOVW_FSR(const PosOperand& pos, int32_t selector) : COPCODE(pos, kMOVW_FSR) {
  // The selector lives in the inherited offset operand, so it is not a byte offset in this class.
  offset.SetBound(selector);
}

void MOVW_FSR::Encode() {
  int32_t selector = offset.Get();
  uint32_t address = 0;
  // Any selector other than 0 or 1 leaves the address at 0.
  if (selector == 0 || selector == 1) address = FindVarById(selector == 0 ? kFsr0LId : kFsr0HId)->GetAddress();
  switch (Core()) {
    case kPic16Ext:
      SetWord(0, 0x0080 | (address & 0x7F));
      break;
    case kPic18:
      // Bit 8 is the access flag: 0 reaches the register through the access bank, 1 through BSR.
      // FSR0L at 0xFE9 is an access address and gives 0x6EE9.
      SetWord(0, 0x6E00 | (IsAccessAddress(address) ? 0 : 1) << 8 | (address & 0xFF));
      break;
    default:
      break;
  }
}

std::ostream& MOVW_FSR::WriteText(std::ostream& out, bool listing, bool) {
  // PIC16 must be tested before OnFamilies1To3, which also accepts it.
  if (Core() == kPic16) return WriteNotSupportedLine(*this, out, listing, "MOVW_FSR");
  if (!OnFamilies1To3()) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  out << "\tMOVWF ";
  switch (offset.Get()) {
    case 0: out << "FSR0L"; break;
    case 1: out << "FSR0H"; break;
    default: out << "MOV_FRS with" << offset.Get() << kNotSupportedText; break;
  }
  return out << '\n';
}

}  // namespace linker
}  // namespace tarvix
