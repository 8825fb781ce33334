// Opcodes that are no instruction of their own: data words, labels, function
// and scope bounds, table and region markers, annotations, and the bank and
// code-page switches that the linker inserts and sizes.
#pragma once

#include <list>
#include <memory>
#include <set>
#include <string>

#include "linker/opcodes/opcode.h"

namespace tarvix {
namespace linker {

class CObjFunction;
class CObjScope;
class CObjVar;

// Size 0, no code, no text and never copied unless a class says otherwise.
class CMarkerOpcode : public COPCODE {
 public:
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override {}
  bool NeedsBankSelection() const override { return false; }

 protected:
  CMarkerOpcode(const PosOperand& pos, int kind) : COPCODE(pos, kind) { size_ = 0; }
  CMarkerOpcode(const CMarkerOpcode& other, CopyTag tag) : COPCODE(other, tag) {}
  // A comment line: the listing prefix with the address and no code bytes.
  void WriteCommentPrefix(std::ostream& out, bool listing);
};

#define TARVIX_PLAIN_MARKER(NAME)                                                 \
  class NAME : public CMarkerOpcode {                                             \
   public:                                                                        \
    explicit NAME(const PosOperand& pos) : CMarkerOpcode(pos, k##NAME) {}         \
    const char* GetName() const override { return #NAME; }                        \
  };

TARVIX_PLAIN_MARKER(AVOID_CODE_BOUNDARY_END)
TARVIX_PLAIN_MARKER(RET_TABLE_ENTRY)
TARVIX_PLAIN_MARKER(RET_TABLE_END)
TARVIX_PLAIN_MARKER(JMP_TABLE_BEGIN)
TARVIX_PLAIN_MARKER(JMP_TABLE_ENTRY)
TARVIX_PLAIN_MARKER(JMP_TABLE_END)
TARVIX_PLAIN_MARKER(BANK_OFF)
TARVIX_PLAIN_MARKER(BANK_ON)
TARVIX_PLAIN_MARKER(OPTIMISE_OFF)
TARVIX_PLAIN_MARKER(OPTIMISE_ON)

// Markers that name a variable (or other id) in their register operand.
#define TARVIX_ID_MARKER(NAME)                                                           \
  class NAME : public CMarkerOpcode {                                                    \
   public:                                                                               \
    NAME(const PosOperand& pos, uint32_t id) : CMarkerOpcode(pos, k##NAME) { reg.SetBound(id); } \
    const char* GetName() const override { return #NAME; }                               \
  };

TARVIX_ID_MARKER(VAR_LIFETIME_BEGIN)
TARVIX_ID_MARKER(VAR_LIFETIME_END)
TARVIX_ID_MARKER(CODE_DEP_BEGIN)
TARVIX_ID_MARKER(CODE_DEP_END)

class DIRECTIVE_DW : public CMarkerOpcode {
 public:
  DIRECTIVE_DW(const PosOperand& pos, int32_t word_value);
  DIRECTIVE_DW(const DIRECTIVE_DW& other, CopyTag tag) : CMarkerOpcode(other, tag), value(other.value) {}
  const char* GetName() const override { return "DIRECTIVE_DW"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  COPCODE* Clone() const override { return new DIRECTIVE_DW(*this, CopyTag{}); }

  int32_t value;
};

class AVOID_CODE_BOUNDARY_BEGIN : public CMarkerOpcode {
 public:
  AVOID_CODE_BOUNDARY_BEGIN(const PosOperand& pos, int32_t block_size);
  const char* GetName() const override { return "AVOID_CODE_BOUNDARY_BEGIN"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;

  int32_t block;
};

class RET_TABLE_BEGIN : public CMarkerOpcode {
 public:
  RET_TABLE_BEGIN(const PosOperand& pos, int32_t table_value) : CMarkerOpcode(pos, kRET_TABLE_BEGIN), value(table_value) {}
  const char* GetName() const override { return "RET_TABLE_BEGIN"; }

  int32_t value;
};

class FUNCTION_BEGIN : public CMarkerOpcode {
 public:
  FUNCTION_BEGIN(const PosOperand& pos, CObjFunction* owner);
  ~FUNCTION_BEGIN() override;
  const char* GetName() const override { return "FUNCTION_BEGIN"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;

  CObjFunction* function;
};

class FUNCTION_END : public CMarkerOpcode {
 public:
  explicit FUNCTION_END(const PosOperand& pos, CObjFunction* owner = nullptr)
      : CMarkerOpcode(pos, kFUNCTION_END), function(owner) {}
  const char* GetName() const override { return "FUNCTION_END"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;

  CObjFunction* function;
};

class SCOPE_BEGIN : public CMarkerOpcode {
 public:
  SCOPE_BEGIN(const PosOperand& pos, CObjScope* owner);
  const char* GetName() const override { return "SCOPE_BEGIN"; }

  std::list<CObjVar*> variables;
  CObjScope* scope;
};

class SCOPE_END : public CMarkerOpcode {
 public:
  explicit SCOPE_END(const PosOperand& pos) : CMarkerOpcode(pos, kSCOPE_END) {}
  const char* GetName() const override { return "SCOPE_END"; }

  // Set when the scope ends are paired.
  SCOPE_BEGIN* begin = nullptr;
};

class OPCODE_MSG : public CMarkerOpcode {
 public:
  OPCODE_MSG(const PosOperand& pos, const std::string& message) : CMarkerOpcode(pos, kOPCODE_MSG), text(message) {}
  const char* GetName() const override { return "OPCODE_MSG"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;

  std::string text;
};

// The wildcard of an optimiser pattern: matches any one instruction and
// keeps a clone of it, shared with the pattern elements built from it, so
// that a replacement can put the matched instruction back.
class ANY_CODE_PRODUCER : public CMarkerOpcode {
 public:
  explicit ANY_CODE_PRODUCER(const PosOperand& pos)
      : CMarkerOpcode(pos, kANY_CODE_PRODUCER), held_(std::make_shared<Holder>()) {}
  // Another pattern element that shares this one's held instruction.
  ANY_CODE_PRODUCER* Share() const { return new ANY_CODE_PRODUCER(*this); }
  const char* GetName() const override { return "ANY_CODE_PRODUCER"; }
  bool NeedsBankSelection() const override { return true; }
  bool Matches(COPCODE& other) override;
  void ResetBindings() override { held_->op.reset(); }
  COPCODE* Clone() const override { return held_->op ? held_->op->Clone() : nullptr; }
  COPCODE* CopyRenumbered(CRenumberTable&) const override { return Clone(); }
  COPCODE* held() const { return held_->op.get(); }

 private:
  struct Holder {
    std::unique_ptr<COPCODE> op;
  };
  ANY_CODE_PRODUCER(const ANY_CODE_PRODUCER& other) : CMarkerOpcode(other.position, kANY_CODE_PRODUCER), held_(other.held_) {}
  std::shared_ptr<Holder> held_;
};

class LABEL : public CMarkerOpcode {
 public:
  // Registers the label under its id unless the id is shared.
  LABEL(const PosOperand& pos, U32Operand id, int32_t label_mode);
  // A named label with a fresh internal id.
  LABEL(const PosOperand& pos, const std::string& label_name);
  LABEL(const LABEL& other, CopyTag tag);
  ~LABEL() override;
  const char* GetName() const override { return "LABEL"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  COPCODE* Clone() const override { return new LABEL(*this, CopyTag{}); }
  bool Matches(COPCODE& other) override;
  void ResetBindings() override {
    label_id.Reset();
    position.Reset();
  }
  virtual uint32_t GetLabelId() const { return label_id.Get(); }
  // Enters a copy into the label maps, so that it defines its id (and
  // name) for the link as the original did; throws when the id is taken.
  void Define();

  std::string name;
  U32Operand label_id;
  I32Operand mode;
  uint32_t label_number = 0;

 protected:
  void RenumberIds(CRenumberTable& table) override;

 private:
  bool registered_ = false;
};

class BANK : public CMarkerOpcode {
 public:
  BANK(const PosOperand& pos, int32_t wanted_bank) : CMarkerOpcode(pos, kBANK), bank(wanted_bank) {}
  const char* GetName() const override { return "BANK"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  bool NeedsBankSelection() const override { return true; }
  void SetBankChange(int32_t known_bank, int32_t forced_bits);

  uint8_t prepared = 0;
  int32_t bank;
  int32_t mask = 0;
};

class BANK_HOLDER : public CMarkerOpcode {
 public:
  explicit BANK_HOLDER(const PosOperand& pos) : CMarkerOpcode(pos, kBANK_HOLDER) {}
  const char* GetName() const override { return "BANK_HOLDER"; }
  uint32_t GetChangedBits() const;
  uint32_t GetBankBits() const;
  bool HasState(uint32_t bank, uint32_t unknown_bits) const;
  // Records a state that reaches the holder.
  void AddBankUse(int32_t new_bank, int32_t unknown_bits);

  std::set<uint32_t> states;  // unknown bits << 8 | known bank
  int32_t bits_to_change = 0;
  int32_t last_bank = -1;
};

class CODEPAGE_SWITCH : public CMarkerOpcode {
 public:
  explicit CODEPAGE_SWITCH(COPCODE* served);
  const char* GetName() const override { return "CODEPAGE_SWITCH"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  void UpdateTargetPage(bool keep_mask);
  // Records the page state on entry; the bits to change and the size follow.
  int32_t AddPageUse(int32_t entry_page, int32_t unknown_bits);

  int32_t page = 0;
  int32_t mask = 0;
  std::set<COPCODE*> kept;
  std::set<uint32_t> states;  // unknown bits << 8 | page
  int previous_size = 0;
};

class CODEPAGE_HOLDER : public CMarkerOpcode {
 public:
  explicit CODEPAGE_HOLDER(const PosOperand& pos) : CMarkerOpcode(pos, kCODEPAGE_HOLDER) { placed_ = true; }
  const char* GetName() const override { return "CODEPAGE_HOLDER"; }
  void AddPageUse(int32_t page, int32_t unknown_bits) { states.insert(Key(page, unknown_bits)); }
  bool HasState(int32_t page, int32_t unknown_bits) const { return states.count(Key(page, unknown_bits)) != 0; }
  // OR of the recorded pages.
  int32_t Pages() const;
  // OR of the unknown bits and of the bits in which a page differs from the
  // first recorded one.
  int32_t UnknownSummary() const;
  static uint32_t Key(int32_t page, int32_t unknown_bits) {
    return (static_cast<uint32_t>(page) & 0xFF) | (static_cast<uint32_t>(unknown_bits) << 8);
  }

  std::set<COPCODE*> kept;
  std::set<uint32_t> states;
};

}  // namespace linker
}  // namespace tarvix
