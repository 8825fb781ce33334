#include "linker/opcodes/opcode.h"

#include <cstring>

#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_settings.h"
#include "linker/model/renumber_table.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

COPCODE::COPCODE(const PosOperand& pos, int kind)
    : reg(0u, true), offset(0, true), bit(0, false), destination(0, false), literal(0, false),
      literal_kind(0u, false), position(pos), kind_(kind), size_(Core() == kPic18 ? 2 : 1) {}

COPCODE::COPCODE(const COPCODE& other, CopyTag)
    : reg(other.reg.Snapshot()), offset(other.offset.Snapshot()), bit(other.bit.Snapshot()),
      destination(other.destination.Snapshot()), literal(other.literal.Snapshot()),
      literal_kind(other.literal_kind.Snapshot()), position(other.position.Snapshot()),
      label_user_(other.label_user_), kind_(other.kind_), size_(other.size_) {
  if (other.buffer_) AllocateCodeBuffer(other.buffer_size_);
}

COPCODE::~COPCODE() {
  if (partner_ && partner_->partner_ == this) partner_->partner_ = nullptr;
}

void COPCODE::SetPartner(COPCODE* partner) {
  partner_ = partner;
  if (partner) partner->partner_ = this;
}

uint32_t COPCODE::Place(uint32_t at) {
  address_ = at;
  placed_ = true;
  return at + size_;
}

const uint8_t* COPCODE::GetCode() {
  Encode();
  return code_bytes();
}

void COPCODE::AllocateCodeBuffer(size_t bytes) {
  buffer_.reset(new uint8_t[bytes > 0 ? bytes : 1]());
  buffer_size_ = bytes;
}

void COPCODE::SetWord(int index, uint32_t word) {
  size_t at = static_cast<size_t>(index) * 2;
  if (at + 1 >= code_capacity()) return;
  code_bytes()[at] = word & 0xFF;
  code_bytes()[at + 1] = (word >> 8) & 0xFF;
}

uint16_t COPCODE::Word(int index) const {
  const uint8_t* bytes = buffer_ ? buffer_.get() : code_;
  size_t at = static_cast<size_t>(index) * 2;
  if (at + 1 >= (buffer_ ? buffer_size_ : sizeof(code_))) return 0;
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

COPCODE* COPCODE::CopyRenumbered(CRenumberTable& table) const {
  COPCODE* copy = Clone();
  if (copy) copy->RenumberIds(table);
  return copy;
}

void COPCODE::RenumberIds(CRenumberTable& table) {
  if (reg.Get() != 0) reg.Set(table.Renumber(reg.Get()));
}

bool COPCODE::MatchRegister(COPCODE& other) {
  if (reg.CompareAndBind(other.reg)) return true;
  CObjVar* a = FindVar(reg.Get());
  CObjVar* b = FindVar(other.reg.Get());
  if (!a || !b || !a->fixed_address || !b->fixed_address) return false;
  if (a->IsBitType() && b->IsBitType()) return a->GetBitAddress() == b->GetBitAddress();
  return a->GetAddress() == b->GetAddress();
}

bool COPCODE::Matches(COPCODE& other) {
  if (kind_ != other.kind_) return false;
  if (!offset.CompareAndBind(other.offset)) return false;
  if (!bit.CompareAndBind(other.bit)) return false;
  if (!literal.CompareAndBind(other.literal)) return false;
  if (!literal_kind.CompareAndBind(other.literal_kind)) return false;
  if (!destination.CompareAndBind(other.destination)) return false;
  if (!MatchRegister(other)) return false;
  if (!position.IsBound()) position.CompareAndBind(other.position);
  return true;
}

void COPCODE::ResetBindings() {
  reg.Reset();
  offset.Reset();
  bit.Reset();
  destination.Reset();
  literal.Reset();
  literal_kind.Reset();
  position.Reset();
}

int32_t LinkTimeValue(int32_t index) {
  if (index < 32 || index > 45) return 0;
  return Settings().link_time_values[index - 32];
}

int32_t COPCODE::GetLiteralValue() const {
  uint32_t kind = literal_kind.Get();
  if (!IsLinkTimeKind(kind)) return literal.Get();
  uint32_t n = kind & 0x0FFFFFFF;
  int32_t value = LinkTimeValue(literal.Get());
  if (n >= 4) return value < 0 ? -1 : 0;
  return value >> (8 * n);
}

CObjVar* COPCODE::GetRegister() const { return FindVarById(reg.Get()); }
CObjVar* COPCODE::FindRegister() const { return FindVar(reg.Get()); }

bool IsReturn(const COPCODE* op) { return op->kind() >= 57 && op->kind() <= 59; }

bool IsLabelUserKind(int k) {
  return IsSkipKind(k) || IsConditionalBranchKind(k) || k == 45 || k == 47 || k == 55 || k == 79 ||
         k == 83;
}

bool EndsFlow(const COPCODE* op) {
  int k = op->kind();
  if (k == 57 || k == 58 || k == 59 || k == 122) return true;
  if (k == 79) {
    const GOTO* jump = dynamic_cast<const GOTO*>(op);
    return !(jump && jump->IsMode2());
  }
  return false;
}

uint32_t CodePageOf(uint32_t address) {
  return (Core() == kPic16 || Core() == kPic16Ext) ? address >> 11 : 0;
}

}  // namespace linker
}  // namespace tarvix
