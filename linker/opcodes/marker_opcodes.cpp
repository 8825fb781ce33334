#include "linker/opcodes/marker_opcodes.h"

#include "linker/model/label_registry.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"
#include "linker/opcodes/opcode_text.h"
#include "linker/model/register_file.h"
#include "linker/model/renumber_table.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

bool OnFamilies1To3() { return Core() >= kPic16 && Core() <= kPic18; }

uint32_t RegisterAddress(uint32_t id) { return FindVarById(id)->GetAddress(); }

}  // namespace

// The comment lines of the markers that write any: the verbose-only
// optimiser and dependency marks, and the marks shown with markers on.
std::ostream& CMarkerOpcode::WriteText(std::ostream& out, bool listing, bool markers) {
  const char* verbose_text = nullptr;
  const char* marker_text = nullptr;
  switch (kind_) {
    case kOPTIMISE_OFF: verbose_text = " ; OPTIMISE_OFF"; break;
    case kOPTIMISE_ON: verbose_text = " ; OPTIMISE_ON"; break;
    case kCODE_DEP_BEGIN: verbose_text = " ; CODE_DEP_BEGIN var ID:"; break;
    case kCODE_DEP_END: verbose_text = " ; CODE_DEP_END var ID:"; break;
    case kAVOID_CODE_BOUNDARY_END: marker_text = "; AVOID CODE BOUNDARY END "; break;
    case kRET_TABLE_BEGIN: marker_text = "; RET_TABLE_BEGIN"; break;
    case kRET_TABLE_ENTRY: marker_text = "; RET_TABLE_ENTRY"; break;
    case kRET_TABLE_END: marker_text = "; RET_TABLE_END"; break;
    default: break;
  }
  if (verbose_text && Settings().verbose) {
    WriteCommentPrefix(out, listing);
    out << verbose_text;
    if (kind_ == kCODE_DEP_BEGIN || kind_ == kCODE_DEP_END) out << HexText(reg.Get(), 8, true);
    out << '\n';
  } else if (marker_text && markers) {
    WriteCommentPrefix(out, listing);
    out << marker_text << '\n';
  }
  return out;
}

void CMarkerOpcode::WriteCommentPrefix(std::ostream& out, bool listing) {
  if (listing) WriteListingPrefix(out, 0, 0);
}

// ---- DIRECTIVE_DW ------------------------------------------------------------------

DIRECTIVE_DW::DIRECTIVE_DW(const PosOperand& pos, int32_t word_value)
    : CMarkerOpcode(pos, kDIRECTIVE_DW), value(word_value) {
  size_ = Core() == kPic18 ? 2 : 1;
}

void DIRECTIVE_DW::Encode() {
  if (OnFamilies1To3()) SetWord(0, static_cast<uint32_t>(value) & 0xFFFF);
}

std::ostream& DIRECTIVE_DW::WriteText(std::ostream& out, bool listing, bool) {
  if (!OnFamilies1To3()) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  return out << "\tDW " << HexText(static_cast<uint32_t>(value) & 0xFFFF, 4, true) << '\n';
}

// ---- AVOID_CODE_BOUNDARY_BEGIN -------------------------------------------------------

AVOID_CODE_BOUNDARY_BEGIN::AVOID_CODE_BOUNDARY_BEGIN(const PosOperand& pos, int32_t block_size)
    : CMarkerOpcode(pos, kAVOID_CODE_BOUNDARY_BEGIN), block(block_size) {
  AllocateCodeBuffer(block_size > 0 ? static_cast<size_t>(block_size) : 0);
}

std::ostream& AVOID_CODE_BOUNDARY_BEGIN::WriteText(std::ostream& out, bool listing, bool markers) {
  if (!markers) return out;
  WriteCommentPrefix(out, listing);
  out << "; AVOID CODE PAGE BOUNDARY BEGIN - page size:" << block << " words\n";
  return out << "\tORG\t" << HexText(address_ + static_cast<uint32_t>(size_), 4, true) << '\n';
}

// ---- FUNCTION_BEGIN, FUNCTION_END, SCOPE_BEGIN ----------------------------------------

FUNCTION_BEGIN::FUNCTION_BEGIN(const PosOperand& pos, CObjFunction* owner)
    : CMarkerOpcode(pos, kFUNCTION_BEGIN), function(owner) {
  if (function) LabelRegistry().Register(function->id, this);
}

FUNCTION_BEGIN::~FUNCTION_BEGIN() {
  if (function) LabelRegistry().Unregister(function->id, this);
}

std::ostream& FUNCTION_BEGIN::WriteText(std::ostream& out, bool listing, bool markers) {
  if (!markers || !function) return out;
  WriteCommentPrefix(out, listing);
  out << function->assembler_name << '\n';
  WriteCommentPrefix(out, listing);
  return out << "; { " << function->name << " ; function begin\n";
}

std::ostream& FUNCTION_END::WriteText(std::ostream& out, bool listing, bool markers) {
  if (!markers) return out;
  WriteCommentPrefix(out, listing);
  out << "; } " << (function ? function->name : "") << " function end\n";
  WriteCommentPrefix(out, listing);
  return out << '\n';
}

SCOPE_BEGIN::SCOPE_BEGIN(const PosOperand& pos, CObjScope* owner) : CMarkerOpcode(pos, kSCOPE_BEGIN), scope(owner) {
  if (scope) variables.assign(scope->variables().vars().begin(), scope->variables().vars().end());
}

// ---- OPCODE_MSG --------------------------------------------------------------------

std::ostream& OPCODE_MSG::WriteText(std::ostream& out, bool, bool) { return out << text << '\n'; }

// ---- LABEL -------------------------------------------------------------------------

LABEL::LABEL(const PosOperand& pos, U32Operand id, int32_t label_mode)
    : CMarkerOpcode(pos, kLABEL), label_id(std::move(id)), mode(label_mode) {
  if (!label_id.IsShared()) {
    if (!LabelRegistry().Register(label_id.Get(), this))
      throw CGeneralException("Internal Error: Duplicate Label ID:" + std::to_string(label_id.Get()));
    registered_ = true;
  }
}

LABEL::LABEL(const PosOperand& pos, const std::string& label_name)
    : CMarkerOpcode(pos, kLABEL), name(label_name), label_id(IdMap().NewInternalId()), mode(1) {
  if (!LabelRegistry().RegisterName(name, label_id.Get()))
    throw CGeneralException("Internal Error: Duplicate Label Name:" + name);
  if (!LabelRegistry().Register(label_id.Get(), this)) {
    LabelRegistry().UnregisterName(name, label_id.Get());
    throw CGeneralException("Internal Error: Duplicate Label ID:" + std::to_string(label_id.Get()));
  }
  registered_ = true;
}

// Copies serve comparisons of code; they define no label of the link.
LABEL::LABEL(const LABEL& other, CopyTag tag)
    : CMarkerOpcode(other, tag), name(other.name), label_id(other.label_id.Snapshot()),
      mode(other.mode.Snapshot()), label_number(other.label_number) {}

void LABEL::Define() {
  if (registered_) return;
  if (!LabelRegistry().Register(label_id.Get(), this))
    throw CGeneralException("Internal Error: Duplicate Label ID:" + std::to_string(label_id.Get()));
  if (!name.empty()) LabelRegistry().RegisterName(name, label_id.Get());
  registered_ = true;
}

bool ANY_CODE_PRODUCER::Matches(COPCODE& other) {
  if (held_->op || other.size() == 0) return false;
  COPCODE* copy = other.Clone();
  if (!copy) return false;
  held_->op.reset(copy);
  return true;
}

LABEL::~LABEL() {
  if (!registered_) return;
  LabelRegistry().Unregister(label_id.Get(), this);
  if (!name.empty()) LabelRegistry().UnregisterName(name, label_id.Get());
}

void LABEL::RenumberIds(CRenumberTable& table) {
  if (label_id.Get() != 0) label_id.Set(table.Renumber(label_id.Get()));
}

bool LABEL::Matches(COPCODE& other) {
  LABEL* that = other.kind() == kLABEL ? dynamic_cast<LABEL*>(&other) : nullptr;
  if (!that || !label_id.CompareAndBind(that->label_id)) return false;
  if (!position.IsBound()) position.CompareAndBind(other.position);
  return true;
}

std::ostream& LABEL::WriteText(std::ostream& out, bool listing, bool) {
  if (!OnFamilies1To3()) return WriteEmptyLine(*this, out, listing);
  if (listing) WriteListingPrefix(out);
  if (!name.empty())
    out << name;
  else
    out << "label" << (label_number != 0 ? label_number : label_id.Get());
  return out << '\n';
}

// ---- BANK --------------------------------------------------------------------------

void BANK::SetBankChange(int32_t known_bank, int32_t forced_bits) {
  prepared = 1;
  int family = Core();
  if (forced_bits == -1) {
    switch (family) {
      case kPic16: mask = Settings().ram_bank_count > 2 ? 3 : 1; break;
      case kPic16Ext: mask = 0x1F; break;
      case kPic18: mask = 0x0F; break;
      default: break;
    }
  } else {
    mask |= forced_bits | (known_bank ^ bank);
  }
  switch (family) {
    case kPic16:
      size_ = (mask & 3) == 0 ? 0 : (mask & 3) == 3 ? 2 : 1;
      break;
    case kPic16Ext:
      if (mask != 0) size_ = 1;
      break;
    case kPic18:
      if (mask != 0) size_ = 2;
      break;
    default:
      break;
  }
}

void BANK::Encode() {
  switch (Core()) {
    case kPic16: {
      if ((mask & 3) == 0) return;
      uint32_t status = RegisterAddress(kStatusId) & 0x7F;
      int word = 0;
      if (mask & 1) SetWord(word++, ((bank & 1) ? 0x1680 : 0x1280) | status);
      if (mask & 2) SetWord(word, ((bank & 2) ? 0x1700 : 0x1300) | status);
      break;
    }
    case kPic16Ext:
      if (mask != 0) SetWord(0, 0x0020 | (static_cast<uint32_t>(bank) & 0x1F));
      break;
    case kPic18:
      if (mask != 0) SetWord(0, 0x0100 | (static_cast<uint32_t>(bank) & 0xFF));
      break;
    default:
      break;
  }
}

std::ostream& BANK::WriteText(std::ostream& out, bool listing, bool) {
  switch (Core()) {
    case kPic16: {
      int byte = 0;
      if (mask & 1) {
        if (listing) WriteListingPrefix(out, byte, 2);
        out << '\t' << ((bank & 1) ? "BSF" : "BCF") << " STATUS, RP0\n";
        byte += 2;
      }
      if (mask & 2) {
        if (listing) WriteListingPrefix(out, byte, 2);
        out << '\t' << ((bank & 2) ? "BSF" : "BCF") << " STATUS, RP1\n";
      }
      break;
    }
    case kPic16Ext:
    case kPic18:
      if (mask != 0) {
        if (listing) WriteListingPrefix(out);
        out << "\tMOVLB " << HexText(static_cast<uint32_t>(bank) & 0xFF, 2, true) << '\n';
      }
      break;
    default:
      break;
  }
  return out;
}

// ---- BANK_HOLDER -------------------------------------------------------------------

uint32_t BANK_HOLDER::GetChangedBits() const {
  if (states.empty()) return 0;
  uint32_t first_bank = *states.begin() & 0xFF;
  uint32_t bits = 0;
  for (uint32_t state : states) bits |= ((state >> 8) & 0xFF) | ((state & 0xFF) ^ first_bank);
  return bits;
}

uint32_t BANK_HOLDER::GetBankBits() const {
  uint32_t bits = 0;
  for (uint32_t state : states) bits |= state & 0xFF;
  return bits;
}

bool BANK_HOLDER::HasState(uint32_t bank, uint32_t unknown_bits) const {
  // Keyed as AddBankUse keys them: "any" (-1) and "none needed" (-2) are
  // one byte there.
  return states.count(unknown_bits << 8 | (bank & 0xFF)) != 0;
}

void BANK_HOLDER::AddBankUse(int32_t new_bank, int32_t unknown_bits) {
  bits_to_change |= unknown_bits;
  if (last_bank != -1 && last_bank != new_bank) bits_to_change |= last_bank ^ new_bank;
  last_bank = new_bank;
  states.insert((static_cast<uint32_t>(unknown_bits) << 8) | (static_cast<uint32_t>(new_bank) & 0xFF));
}

// ---- CODEPAGE_SWITCH ---------------------------------------------------------------

CODEPAGE_SWITCH::CODEPAGE_SWITCH(COPCODE* served)
    : CMarkerOpcode(served ? served->position.Snapshot() : PosOperand(SourcePos{}), kCODEPAGE_SWITCH) {
  SetPartner(served);
  placed_ = true;
}

void CODEPAGE_SWITCH::Encode() {
  switch (Core()) {
    case kPic16: {
      uint32_t pclath = RegisterAddress(kPclathId) & 0x7F;
      int word = 0;
      if (mask & 1) SetWord(word++, ((page & 1) ? 0x1580 : 0x1180) | pclath);
      if (mask & 2) SetWord(word, ((page & 2) ? 0x1600 : 0x1200) | pclath);
      break;
    }
    case kPic16Ext:
      if (mask != 0) SetWord(0, 0x3180 | ((static_cast<uint32_t>(page) & 0xF) << 3));
      break;
    default:
      break;
  }
}

std::ostream& CODEPAGE_SWITCH::WriteText(std::ostream& out, bool listing, bool) {
  if (Core() == kPic16) {
    int byte = 0;
    if (mask & 1) {
      if (listing) WriteListingPrefix(out, byte, 2);
      out << '\t' << ((page & 1) ? "BSF" : "BCF") << " PCLATH,3\n";
      byte += 2;
    }
    if (mask & 2) {
      if (listing) WriteListingPrefix(out, byte, 2);
      out << '\t' << ((page & 2) ? "BSF" : "BCF") << " PCLATH,4\n";
    }
  } else if (Core() == kPic16Ext && mask != 0) {
    if (listing) WriteListingPrefix(out);
    out << "\tMOVLP " << HexText((static_cast<uint32_t>(page) * 8) & 0xFF, 2, true) << '\n';
  }
  return out;
}

void CODEPAGE_SWITCH::UpdateTargetPage(bool keep_mask) {
  bool known = false;
  uint32_t target = 0;
  COPCODE* served = partner();
  if (LABEL_USER* user = AsLabelUser(served)) {
    COPCODE* label = FindTargetLabel(*user);
    if (label->placed()) {
      known = true;
      target = label->address();
    }
  } else if (served && served->kind() == kCALL_ADDR) {
    known = true;
    target = static_cast<CALL_ADDR*>(served)->GetTargetAddress();
  }
  if (!known)
    page = 0x7FFFFFFF;
  else
    page = (Core() == kPic16 || Core() == kPic16Ext) ? static_cast<int32_t>(target >> 11) : 0;
  if (!keep_mask) mask = 0;
  if (page == 0x7FFFFFFF) mask = static_cast<int32_t>(0xFFFFFFFF);
  kept.clear();
  states.clear();
}

int32_t CODEPAGE_SWITCH::AddPageUse(int32_t entry_page, int32_t unknown_bits) {
  mask |= unknown_bits | (entry_page ^ page);
  states.insert(CODEPAGE_HOLDER::Key(entry_page, unknown_bits));
  switch (Core()) {
    case kPic16:
      size_ = (mask & 1 ? 1 : 0) + (mask & 2 ? 1 : 0);
      break;
    case kPic16Ext:
      size_ = mask != 0 ? 1 : 0;
      break;
    default:
      size_ = 0;
      break;
  }
  return page;
}

int32_t CODEPAGE_HOLDER::Pages() const {
  int32_t pages = 0;
  for (uint32_t key : states) pages |= static_cast<int32_t>(key & 0xFF);
  return pages;
}

int32_t CODEPAGE_HOLDER::UnknownSummary() const {
  if (states.empty()) return 0;
  const int32_t first = static_cast<int32_t>(*states.begin() & 0xFF);
  int32_t bits = 0;
  for (uint32_t key : states) bits |= (static_cast<int32_t>(key) >> 8) | (static_cast<int32_t>(key & 0xFF) ^ first);
  return bits;
}

}  // namespace linker
}  // namespace tarvix
