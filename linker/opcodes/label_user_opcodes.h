// The instructions that name a place in the code: skips, branches, calls,
// gotos and the loads of a label's address, plus the absolute-address CALL
// and GOTO.
#pragma once

#include <string>
#include <utility>

#include "linker/opcodes/instruction_table.h"
#include "linker/opcodes/opcode.h"
#include "linker/opcodes/row_opcode.h"

namespace tarvix {
namespace linker {

class CObjFunction;

class LABEL_USER : public COPCODE {
 public:
  LABEL_USER(const PosOperand& pos, int kind, U32Operand target_id);
  LABEL_USER(const PosOperand& pos, int kind, const std::string& target_name);
  LABEL_USER(const LABEL_USER& other, CopyTag tag);

  void ResetBindings() override;

  virtual uint32_t GetLabelId() const { return label_id.Get(); }
  virtual uint32_t GetLabelAddress() const;

  std::string GetLabelName() const { return label_name_; }
  CObjFunction* GetTargetFunction() const;
  uint32_t label_number() const { return label_number_; }
  void set_label_number(uint32_t number) { label_number_ = number; }
  void SetLabelId(uint32_t id) { label_id.SetBound(id); }
  // A numeric target written in the source: `label_id` holds the program
  // address itself, which no label names.
  void SetAbsoluteTarget() { absolute_target_ = true; }
  bool HasAbsoluteTarget() const { return absolute_target_; }

  U32Operand label_id;

 protected:
  void RenumberIds(CRenumberTable& table) override;
  // The target's word offset for the PIC18 relative branches.
  int32_t RelativeWords() const;

  std::string label_name_;
  uint32_t label_number_ = 0;
  bool absolute_target_ = false;
};

// The opcode as a label user when its kind is one (see IsLabelUserKind).
inline LABEL_USER* AsLabelUser(COPCODE* op) {
  return op && op->is_label_user() ? static_cast<LABEL_USER*>(op) : nullptr;
}

// A skip instruction; its encoding and text come from its table row, as for
// the file-register instructions.
class CSkipOpcode : public CRowOpcode<LABEL_USER> {
 protected:
  CSkipOpcode(const InstrRow& row, const PosOperand& pos, U32Operand target_id)
      : CRowOpcode(row, pos, row.kind, std::move(target_id)) {}
  CSkipOpcode(const CSkipOpcode& other, CopyTag tag) : CRowOpcode(other, tag) {}
};

#define TARVIX_SKIP_OPCODE_COMMON(NAME) TARVIX_ROW_OPCODE_COMMON(NAME, CSkipOpcode)

// label id, register, offset[, destination]
#define TARVIX_SKIP_OPCODE(NAME)                                                                \
  class NAME : public CSkipOpcode {                                                             \
   public:                                                                                      \
    NAME(const PosOperand& pos, U32Operand target_id, U32Operand reg_id, I32Operand byte_offset) \
        : CSkipOpcode(Row(), pos, std::move(target_id)) {                                       \
      reg = std::move(reg_id);                                                                  \
      offset = std::move(byte_offset);                                                          \
    }                                                                                           \
    TARVIX_SKIP_OPCODE_COMMON(NAME)                                                             \
  };
#define TARVIX_SKIP_DEST_OPCODE(NAME)                                                           \
  class NAME : public CSkipOpcode {                                                             \
   public:                                                                                      \
    NAME(const PosOperand& pos, U32Operand target_id, U32Operand reg_id, I32Operand byte_offset, \
         U8Operand dest)                                                                        \
        : CSkipOpcode(Row(), pos, std::move(target_id)) {                                       \
      reg = std::move(reg_id);                                                                  \
      offset = std::move(byte_offset);                                                          \
      destination = std::move(dest);                                                            \
    }                                                                                           \
    TARVIX_SKIP_OPCODE_COMMON(NAME)                                                             \
  };

TARVIX_SKIP_OPCODE(CPFSEQ)
TARVIX_SKIP_OPCODE(CPFSGT)
TARVIX_SKIP_OPCODE(CPFSLT)
TARVIX_SKIP_OPCODE(TSTFSZ)
TARVIX_SKIP_DEST_OPCODE(DECFSZ)
TARVIX_SKIP_DEST_OPCODE(DCFSNZ)
TARVIX_SKIP_DEST_OPCODE(INCFSZ)
TARVIX_SKIP_DEST_OPCODE(INFSNZ)

class BTFSS;

class BTFSC : public CSkipOpcode {
 public:
  BTFSC(const PosOperand& pos, U32Operand target_id, U32Operand reg_id, I32Operand byte_offset,
        I32Operand bit_number);
  TARVIX_SKIP_OPCODE_COMMON(BTFSC)
  BTFSS* Invert() const;
};

class BTFSS : public CSkipOpcode {
 public:
  BTFSS(const PosOperand& pos, U32Operand target_id, U32Operand reg_id, I32Operand byte_offset,
        I32Operand bit_number);
  TARVIX_SKIP_OPCODE_COMMON(BTFSS)
  BTFSC* Invert() const;
};

// The relative branches: the eight conditional PIC18 branches and BRA.
class CBranchOpcode : public LABEL_USER {
 public:
  const char* GetName() const override { return name_; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;

 protected:
  CBranchOpcode(const PosOperand& pos, int kind, const char* name, uint32_t pic18_bits,
                U32Operand target_id)
      : LABEL_USER(pos, kind, std::move(target_id)), name_(name), pic18_bits_(pic18_bits) {}
  CBranchOpcode(const PosOperand& pos, int kind, const char* name, uint32_t pic18_bits,
                const std::string& target_name)
      : LABEL_USER(pos, kind, target_name), name_(name), pic18_bits_(pic18_bits) {}
  CBranchOpcode(const CBranchOpcode& other, CopyTag tag)
      : LABEL_USER(other, tag), name_(other.name_), pic18_bits_(other.pic18_bits_) {}

 private:
  const char* name_;
  uint32_t pic18_bits_;
};

#define TARVIX_BRANCH_OPCODE(NAME, BITS)                                                  \
  class NAME : public CBranchOpcode {                                                     \
   public:                                                                                \
    NAME(const PosOperand& pos, U32Operand target_id)                                     \
        : CBranchOpcode(pos, k##NAME, #NAME, BITS, std::move(target_id)) {}               \
    NAME(const PosOperand& pos, const std::string& target_name)                           \
        : CBranchOpcode(pos, k##NAME, #NAME, BITS, target_name) {}                        \
    NAME(const NAME& other, CopyTag tag) : CBranchOpcode(other, tag) {}                   \
    COPCODE* Clone() const override { return new NAME(*this, CopyTag{}); }                \
  };

TARVIX_BRANCH_OPCODE(BC, 0xE200)
TARVIX_BRANCH_OPCODE(BN, 0xE600)
TARVIX_BRANCH_OPCODE(BNC, 0xE300)
TARVIX_BRANCH_OPCODE(BNN, 0xE700)
TARVIX_BRANCH_OPCODE(BNOV, 0xE500)
TARVIX_BRANCH_OPCODE(BNZ, 0xE100)
TARVIX_BRANCH_OPCODE(BOV, 0xE400)
TARVIX_BRANCH_OPCODE(BZ, 0xE000)
TARVIX_BRANCH_OPCODE(BRA, 0xD000)

class CALL : public LABEL_USER {
 public:
  CALL(const PosOperand& pos, U32Operand target_id, uint8_t fast_flag);
  // Aimed at the label of that name.
  CALL(const PosOperand& pos, const std::string& target_name, uint8_t fast_flag);
  CALL(const CALL& other, CopyTag tag);
  const char* GetName() const override { return "CALL"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  bool NeedsBankSelection() const override { return false; }
  COPCODE* Clone() const override { return new CALL(*this, CopyTag{}); }
  bool Matches(COPCODE& other) override;
  void ResetBindings() override { label_id.Reset(); }
  bool IsFixed() const { return fast.Get() != 0; }

  U8Operand fast;

 private:
  void SetSize();
};

class RCALL : public LABEL_USER {
 public:
  RCALL(const PosOperand& pos, uint32_t target_id);
  RCALL(const RCALL& other, CopyTag tag) : LABEL_USER(other, tag) {}
  const char* GetName() const override { return "RCALL"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  bool NeedsBankSelection() const override { return false; }
  COPCODE* Clone() const override { return new RCALL(*this, CopyTag{}); }

 protected:
  void RenumberIds(CRenumberTable&) override {}
};

class GOTO : public LABEL_USER {
 public:
  GOTO(const PosOperand& pos, U32Operand target_id, uint8_t fixed_flag);
  GOTO(const PosOperand& pos, const std::string& target_name);
  GOTO(const GOTO& other, CopyTag tag);
  const char* GetName() const override { return "GOTO"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  COPCODE* Clone() const override { return new GOTO(*this, CopyTag{}); }
  bool Matches(COPCODE& other) override;
  void ResetBindings() override { LABEL_USER::ResetBindings(); }
  bool IsFixed() const { return fixed.Get() != 0; }
  bool IsMode1() const { return mode.Get() == 1; }
  bool IsMode2() const { return mode.Get() == 2; }

  U8Operand fixed;
  I32Operand mode;

 private:
  void SetSize();
};

// Loads or adds a byte of a label's address into W (both carry kind 83).
class CLabelAddressOpcode : public LABEL_USER {
 public:
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  bool NeedsBankSelection() const override { return false; }

  int32_t byte_selector;

 protected:
  CLabelAddressOpcode(const PosOperand& pos, U32Operand target_id, int32_t selector)
      : LABEL_USER(pos, kLBL_ADDR_W, std::move(target_id)), byte_selector(selector) {}
  CLabelAddressOpcode(const CLabelAddressOpcode& other, CopyTag tag)
      : LABEL_USER(other, tag), byte_selector(other.byte_selector) {}
  virtual bool IsAdd() const = 0;
};

class ADD_LBL_ADDR_W : public CLabelAddressOpcode {
 public:
  ADD_LBL_ADDR_W(const PosOperand& pos, U32Operand target_id, int32_t selector)
      : CLabelAddressOpcode(pos, std::move(target_id), selector) {}
  ADD_LBL_ADDR_W(const ADD_LBL_ADDR_W& other, CopyTag tag) : CLabelAddressOpcode(other, tag) {}
  const char* GetName() const override { return "ADD_LBL_ADDR_W"; }
  COPCODE* Clone() const override { return new ADD_LBL_ADDR_W(*this, CopyTag{}); }

 protected:
  bool IsAdd() const override { return true; }
};

class MOV_LBL_ADDR_W : public CLabelAddressOpcode {
 public:
  MOV_LBL_ADDR_W(const PosOperand& pos, U32Operand target_id, int32_t selector)
      : CLabelAddressOpcode(pos, std::move(target_id), selector) {}
  MOV_LBL_ADDR_W(const MOV_LBL_ADDR_W& other, CopyTag tag) : CLabelAddressOpcode(other, tag) {}
  const char* GetName() const override { return "MOV_LBL_ADDR_W"; }
  COPCODE* Clone() const override { return new MOV_LBL_ADDR_W(*this, CopyTag{}); }

 protected:
  bool IsAdd() const override { return false; }
};

// CALL and GOTO to an absolute program address.
class CAbsoluteJumpOpcode : public COPCODE {
 public:
  void Encode() override;
  bool NeedsBankSelection() const override { return false; }
  bool Matches(COPCODE& other) override;
  void ResetBindings() override { target_address.Reset(); }
  virtual uint32_t GetTargetAddress() const { return target_address.Get(); }

  U32Operand target_address;

 protected:
  CAbsoluteJumpOpcode(const PosOperand& pos, int kind, U32Operand target);
  CAbsoluteJumpOpcode(const CAbsoluteJumpOpcode& other, CopyTag tag);
  void RenumberIds(CRenumberTable&) override {}
  virtual uint32_t FastBit() const { return 0; }
};

class CALL_ADDR : public CAbsoluteJumpOpcode {
 public:
  CALL_ADDR(const PosOperand& pos, U32Operand target, uint8_t fast_flag)
      : CAbsoluteJumpOpcode(pos, kCALL_ADDR, std::move(target)), fast(fast_flag) {}
  CALL_ADDR(const CALL_ADDR& other, CopyTag tag) : CAbsoluteJumpOpcode(other, tag), fast(other.fast.Snapshot()) {}
  const char* GetName() const override { return "CALL_ADDR"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  COPCODE* Clone() const override { return new CALL_ADDR(*this, CopyTag{}); }

  U8Operand fast;

 protected:
  uint32_t FastBit() const override { return fast.Get() & 1; }
};

class GOTO_ADDR : public CAbsoluteJumpOpcode {
 public:
  GOTO_ADDR(const PosOperand& pos, U32Operand target) : CAbsoluteJumpOpcode(pos, kGOTO_ADDR, std::move(target)) {}
  GOTO_ADDR(const GOTO_ADDR& other, CopyTag tag) : CAbsoluteJumpOpcode(other, tag) {}
  const char* GetName() const override { return "GOTO_ADDR"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  COPCODE* Clone() const override { return new GOTO_ADDR(*this, CopyTag{}); }
};

}  // namespace linker
}  // namespace tarvix
