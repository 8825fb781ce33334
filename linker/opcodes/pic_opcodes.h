// The PIC instruction opcodes that name no label: one class per mnemonic,
// most of them driven by the instruction table.
#pragma once

#include <utility>

#include "linker/opcodes/instruction_table.h"
#include "linker/opcodes/opcode.h"
#include "linker/opcodes/row_opcode.h"

namespace tarvix {
namespace linker {

// An instruction whose encoding, text and answers come from its table row.
class CTableOpcode : public CRowOpcode<COPCODE> {
 protected:
  // The kind is taken from the row, so the table decides both the encoding and the identity of the
  // opcode. The constructor is protected because only a concrete class knows its row.
  CTableOpcode(const InstrRow& row, const PosOperand& pos) : CRowOpcode(row, pos, row.kind) {}
  // The tag keeps this apart from an ordinary copy constructor; derived classes pass it on from
  // Clone down to the base.
  CTableOpcode(const CTableOpcode& other, CopyTag tag) : CRowOpcode(other, tag) {}
};

// Fixes CTableOpcode as the base for the shared class body, which supplies the Row() that the
// constructors hand to it.
#define TARVIX_TABLE_OPCODE_COMMON(NAME) TARVIX_ROW_OPCODE_COMMON(NAME, CTableOpcode)

// register, offset, destination
#define TARVIX_REG_DEST_OPCODE(NAME)                                                         \
  class NAME : public CTableOpcode {                                                         \
   public:                                                                                   \
    NAME(const PosOperand& pos, U32Operand reg_id, I32Operand byte_offset, U8Operand dest)   \
        : CTableOpcode(Row(), pos) {                                                         \
      reg = std::move(reg_id);                                                               \
      offset = std::move(byte_offset);                                                       \
      destination = std::move(dest);                                                         \
    }                                                                                        \
    TARVIX_TABLE_OPCODE_COMMON(NAME)                                                         \
  };

// register, offset
#define TARVIX_REG_OPCODE(NAME)                                                      \
  class NAME : public CTableOpcode {                                                 \
   public:                                                                           \
    NAME(const PosOperand& pos, U32Operand reg_id, I32Operand byte_offset)           \
        : CTableOpcode(Row(), pos) {                                                 \
      reg = std::move(reg_id);                                                       \
      offset = std::move(byte_offset);                                               \
    }                                                                                \
    TARVIX_TABLE_OPCODE_COMMON(NAME)                                                 \
  };

// register, offset, bit
#define TARVIX_BIT_OPCODE(NAME)                                                             \
  class NAME : public CTableOpcode {                                                        \
   public:                                                                                  \
    NAME(const PosOperand& pos, U32Operand reg_id, I32Operand byte_offset, I32Operand bit_number) \
        : CTableOpcode(Row(), pos) {                                                        \
      reg = std::move(reg_id);                                                              \
      offset = std::move(byte_offset);                                                      \
      bit = std::move(bit_number);                                                          \
    }                                                                                       \
    TARVIX_TABLE_OPCODE_COMMON(NAME)                                                        \
  };

// no operand
#define TARVIX_FIXED_OPCODE(NAME)                                           \
  class NAME : public CTableOpcode {                                        \
   public:                                                                  \
    explicit NAME(const PosOperand& pos) : CTableOpcode(Row(), pos) {}      \
    TARVIX_TABLE_OPCODE_COMMON(NAME)                                        \
  };

// literal, literal kind (plain numbers, stored bound)
#define TARVIX_LITERAL_OPCODE(NAME)                                                     \
  class NAME : public CTableOpcode {                                                    \
   public:                                                                              \
    NAME(const PosOperand& pos, int32_t value, uint32_t kind = kLiteralNumber)          \
        : CTableOpcode(Row(), pos) {                                                    \
      literal.SetBound(value);                                                          \
      literal_kind.SetBound(kind);                                                      \
    }                                                                                   \
    TARVIX_TABLE_OPCODE_COMMON(NAME)                                                    \
  };

// Each line defines a complete class, so none needs a semicolon. The macro chosen settles which
// operands the constructor takes, and the table row settles how they are encoded and written.
// Class names need not equal the printed mnemonic: RLCF writes RLF on PIC16.
TARVIX_REG_DEST_OPCODE(ADDWF)
TARVIX_REG_DEST_OPCODE(ADDWFC)
TARVIX_REG_DEST_OPCODE(ANDWF)
TARVIX_FIXED_OPCODE(CLRW)
TARVIX_REG_OPCODE(CLRF)
TARVIX_REG_DEST_OPCODE(COMF)
TARVIX_REG_DEST_OPCODE(DECF)
TARVIX_REG_DEST_OPCODE(INCF)
TARVIX_REG_DEST_OPCODE(IORWF)
TARVIX_REG_DEST_OPCODE(MOVF)
TARVIX_REG_OPCODE(MOVWF)
TARVIX_REG_OPCODE(MULWF)
TARVIX_REG_OPCODE(NEGF)
TARVIX_REG_DEST_OPCODE(RLCF)
TARVIX_REG_DEST_OPCODE(RLNCF)
TARVIX_REG_DEST_OPCODE(RRCF)
TARVIX_REG_DEST_OPCODE(RRNCF)
TARVIX_REG_OPCODE(SETF)
TARVIX_REG_DEST_OPCODE(SUBFWB)
TARVIX_REG_DEST_OPCODE(SUBWF)
TARVIX_REG_DEST_OPCODE(SUBWFB)
TARVIX_REG_DEST_OPCODE(SWAPF)
TARVIX_REG_DEST_OPCODE(XORWF)
TARVIX_BIT_OPCODE(BCF)
TARVIX_BIT_OPCODE(BSF)
TARVIX_FIXED_OPCODE(CLRWDT)
TARVIX_FIXED_OPCODE(DAW)
TARVIX_FIXED_OPCODE(NOP)
TARVIX_FIXED_OPCODE(POP)
TARVIX_FIXED_OPCODE(PUSH)
TARVIX_FIXED_OPCODE(RESET)
TARVIX_LITERAL_OPCODE(RETLW)
TARVIX_FIXED_OPCODE(SLEEP)
TARVIX_LITERAL_OPCODE(ADDLW)
TARVIX_LITERAL_OPCODE(ANDLW)
TARVIX_LITERAL_OPCODE(IORLW)
TARVIX_LITERAL_OPCODE(MOVLB)
TARVIX_LITERAL_OPCODE(MULLW)
TARVIX_LITERAL_OPCODE(SUBLW)
TARVIX_FIXED_OPCODE(TBLRDx)
TARVIX_FIXED_OPCODE(TBLRDxp)
TARVIX_FIXED_OPCODE(TBLRDxm)
TARVIX_FIXED_OPCODE(TBLRDpx)
TARVIX_FIXED_OPCODE(TBLWTx)
TARVIX_FIXED_OPCODE(TBLWTxp)
TARVIX_FIXED_OPCODE(TBLWTxm)
TARVIX_FIXED_OPCODE(TBLWTpx)
TARVIX_REG_DEST_OPCODE(ASRF)
TARVIX_REG_DEST_OPCODE(LSLF)
TARVIX_REG_DEST_OPCODE(LSRF)
TARVIX_LITERAL_OPCODE(MOVLP)
TARVIX_FIXED_OPCODE(BRW)

class CALLW : public CTableOpcode {
 public:
  // Apart from its Matches override this equals a class made by TARVIX_FIXED_OPCODE.
  explicit CALLW(const PosOperand& pos) : CTableOpcode(Row(), pos) {}
  TARVIX_TABLE_OPCODE_COMMON(CALLW)
  bool Matches(COPCODE& other) override;
};

// Behaves like the literal opcodes until a register is named. ResolveOperands then turns a bit
// variable into its mask, so bit 3 makes the literal 0x08.
class XORLW : public CTableOpcode {
 public:
  XORLW(const PosOperand& pos, int32_t value, uint32_t kind = kLiteralNumber);
  // The literal becomes the mask of a bit variable named by the register.
  XORLW(const PosOperand& pos, int32_t value, uint32_t kind, U32Operand reg_id);
  TARVIX_TABLE_OPCODE_COMMON(XORLW)
  void ResolveOperands() override;
};

class BTG : public CTableOpcode {
 public:
  // Meant for bit variables, whose bit number ResolveOperands looks up; with other variables it
  // stays at bit 0.
  explicit BTG(const PosOperand& pos, U32Operand reg_id);
  // Gives the bit number explicitly, though a bit variable still replaces it with its own.
  BTG(const PosOperand& pos, U32Operand reg_id, I32Operand byte_offset, I32Operand bit_number);
  TARVIX_TABLE_OPCODE_COMMON(BTG)
  void ResolveOperands() override;
};

class MOVLW : public CTableOpcode {
 public:
  // The kind tells how the value is read: as a plain byte, as the id of a function whose number is
  // loaded, or as a link-time heap symbol with LOW, HIGH or UPPER.
  MOVLW(const PosOperand& pos, int32_t value, uint32_t kind = kLiteralNumber);
  // The address form: a byte of a variable's address plus an addend.
  MOVLW(const PosOperand& pos, U32Operand reg_id, I32Operand byte_offset, U8Operand addend_value,
        uint8_t high);
  // Written by hand because addend and high_byte are unknown to the base copy.
  MOVLW(const MOVLW& other, CopyTag tag);
  // The search by name runs once, at the first call, and the reference is kept for later calls.
  static const InstrRow& Row() {
    static const InstrRow& row = InstrRowByName("MOVLW");
    return row;
  }
  // Hands back a new object that the caller owns; the tag selects the copying constructor above.
  COPCODE* Clone() const override { return new MOVLW(*this, CopyTag{}); }
  void ResolveOperands() override;
  void Encode() override;
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  bool Matches(COPCODE& other) override;
  // Does nothing: Matches only compares addend and high_byte, so these two never take on a value
  // from another opcode.
  void ResetBindings() override {}

  // Added after the address byte has been picked, with the sum cut to eight bits. It is 0 in the
  // literal form.
  U8Operand addend;
  // Any non-zero value selects bits 8 to 15 of the address, and 0 selects the low byte.
  uint8_t high_byte = 0;
};

// Copies one register to another on PIC18. The inherited register and offset describe the source,
// and the two operands added here describe the target.
class MOVFF : public COPCODE {
 public:
  MOVFF(const PosOperand& pos, U32Operand source, I32Operand source_offset, U32Operand target,
        I32Operand target_offset);
  MOVFF(const MOVFF& other, CopyTag tag);
  const char* GetName() const override { return "MOVFF"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  // The write goes to the second register, not to the inherited one, which is only read.
  bool WritesRegister() const override { return true; }
  COPCODE* Clone() const override { return new MOVFF(*this, CopyTag{}); }
  CObjVar* GetSecondRegister() const override;
  CObjVar* FindSecondRegister() const override;
  // Returns the raw id without a lookup; 0 means that no target is set.
  uint32_t GetSecondRegisterId() const override { return second_register.Get(); }
  // Both words hold complete 12-bit addresses, so the bank register plays no part.
  bool NeedsBankSelection() const override { return false; }
  void SetSecondRegisterId(uint32_t id) override { second_register.SetBound(id); }

  // An id, not an address. It has to follow each renumbering of the variables, which RenumberIds
  // takes care of.
  U32Operand second_register;
  // Added to the target's address by Encode, independently of the source offset.
  I32Operand second_offset;

 protected:
  // Calls the base for the source id and then translates the target id; without the second step
  // the target would keep its old id.
  void RenumberIds(CRenumberTable& table) override;
};

// Loads a 12-bit value into one of the file select registers with a two-word PIC18 instruction.
class LFSR : public COPCODE {
 public:
  // With literal kind 3 the value is the id of a variable whose address is
  // loaded; otherwise the value itself.
  LFSR(const PosOperand& pos, int32_t fsr, int32_t byte_offset, uint32_t value, uint32_t kind);
  // Copies the FSR number as well, which the base does not know.
  LFSR(const LFSR& other, CopyTag tag);
  const char* GetName() const override { return "LFSR"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  // The instruction carries its value in its own words and touches no banked register.
  bool NeedsBankSelection() const override { return false; }
  COPCODE* Clone() const override { return new LFSR(*this, CopyTag{}); }
  // Has an effect only in the variable form, where it must run before Encode; until then the
  // literal is 0.
  void ResolveOperands() override;
  // Compares the kind and the FSR number but neither the value nor the variable.
  bool Matches(COPCODE& other) override;

  // Encode keeps the two lowest bits, so 0 to 2 name the three FSRs.
  I32Operand fsr_number;
};

// RETFIE and RETURN: a fixed word with the PIC18 fast bit.
class CFastReturnOpcode : public COPCODE {
 public:
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  bool NeedsBankSelection() const override { return false; }

  // Encode stores bit 0 on PIC18 only, while the text shows a non-zero flag as a trailing 1.
  U8Operand fast;

 protected:
  // The kind has to be kRETFIE or kRETURN, since Encode treats anything but kRETFIE as a RETURN.
  CFastReturnOpcode(const PosOperand& pos, int kind, uint8_t fast_flag);
  CFastReturnOpcode(const CFastReturnOpcode& other, CopyTag tag);
};

class RETFIE : public CFastReturnOpcode {
 public:
  RETFIE(const PosOperand& pos, uint8_t fast_flag) : CFastReturnOpcode(pos, kRETFIE, fast_flag) {}
  RETFIE(const RETFIE& other, CopyTag tag) : CFastReturnOpcode(other, tag) {}
  const char* GetName() const override { return "RETFIE"; }
  COPCODE* Clone() const override { return new RETFIE(*this, CopyTag{}); }
  // Needs the same kind and fast flag; a differing position does not stand in the way.
  bool Matches(COPCODE& other) override;
  // Matches may bind the flag to that of another opcode, so it is released here before the next
  // comparison.
  void ResetBindings() override { fast.Reset(); }
};

class RETURN : public CFastReturnOpcode {
 public:
  RETURN(const PosOperand& pos, uint8_t fast_flag) : CFastReturnOpcode(pos, kRETURN, fast_flag) {}
  RETURN(const RETURN& other, CopyTag tag) : CFastReturnOpcode(other, tag) {}
  const char* GetName() const override { return "RETURN"; }
  COPCODE* Clone() const override { return new RETURN(*this, CopyTag{}); }
  // The fast flag takes part: a fast return restores W, STATUS and BSR
  // from the shadow registers, which a plain one would lose.
  bool Matches(COPCODE& other) override;
};

// Enhanced-core indirect moves: MOVIW/MOVWI with a pre/post increment or
// decrement mode (held in the literal kind operand).
class CIndirectMoveOpcode : public COPCODE {
 public:
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  bool NeedsBankSelection() const override { return false; }

  // Only bit 0 is encoded, which leaves FSR 0 and FSR 1.
  I32Operand fsr_number;

 protected:
  // The mode runs from 0 to 3: pre-increment, pre-decrement, post-increment, post-decrement.
  CIndirectMoveOpcode(const PosOperand& pos, int kind, int32_t fsr, int32_t mode);
  CIndirectMoveOpcode(const CIndirectMoveOpcode& other, CopyTag tag);
  // Picks both the instruction bit and the mnemonic. Being pure virtual, it must not be called
  // from this class's constructors.
  virtual bool IsStore() const = 0;
};

// The load direction, from memory to W; it encodes from 0x0010.
class MOVIW : public CIndirectMoveOpcode {
 public:
  MOVIW(const PosOperand& pos, int32_t fsr, int32_t mode) : CIndirectMoveOpcode(pos, kMOVIW, fsr, mode) {}
  MOVIW(const MOVIW& other, CopyTag tag) : CIndirectMoveOpcode(other, tag) {}
  const char* GetName() const override { return "MOVIW"; }
  COPCODE* Clone() const override { return new MOVIW(*this, CopyTag{}); }

 protected:
  bool IsStore() const override { return false; }
};

// The store direction, from W to memory. Only bit 3 of the word differs from the load: 0x0018 in
// place of 0x0010.
class MOVWI : public CIndirectMoveOpcode {
 public:
  MOVWI(const PosOperand& pos, int32_t fsr, int32_t mode) : CIndirectMoveOpcode(pos, kMOVWI, fsr, mode) {}
  MOVWI(const MOVWI& other, CopyTag tag) : CIndirectMoveOpcode(other, tag) {}
  const char* GetName() const override { return "MOVWI"; }
  COPCODE* Clone() const override { return new MOVWI(*this, CopyTag{}); }

 protected:
  bool IsStore() const override { return true; }
};

// Enhanced-core indexed indirect moves; both classes carry kind 91.
class CIndexedMoveOpcode : public COPCODE {
 public:
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  bool NeedsBankSelection() const override { return false; }

  // As with the other indirect moves, bit 0 alone reaches the code.
  I32Operand fsr_number;
  // A signed displacement that fits from -32 to 31. Encode keeps six bits, so 32 would become
  // 0x20, which the processor reads as -32.
  I32Operand index;

 protected:
  // Takes no kind, because it sets the same one for loads and stores.
  CIndexedMoveOpcode(const PosOperand& pos, int32_t fsr, int32_t index_value);
  CIndexedMoveOpcode(const CIndexedMoveOpcode& other, CopyTag tag);
  // The only thing that separates a load from a store in Encode and WriteText.
  virtual bool IsStore() const = 0;
};

class MOVIW_IDX : public CIndexedMoveOpcode {
 public:
  MOVIW_IDX(const PosOperand& pos, int32_t fsr, int32_t index_value) : CIndexedMoveOpcode(pos, fsr, index_value) {}
  MOVIW_IDX(const MOVIW_IDX& other, CopyTag tag) : CIndexedMoveOpcode(other, tag) {}
  const char* GetName() const override { return "MOVIW_IDX"; }
  COPCODE* Clone() const override { return new MOVIW_IDX(*this, CopyTag{}); }

 protected:
  bool IsStore() const override { return false; }
};

// Code that switches on kind() sees this store as a MOVIW_IDX; the class itself or GetName tells
// the two apart.
class MOVWI_IDX : public CIndexedMoveOpcode {
 public:
  MOVWI_IDX(const PosOperand& pos, int32_t fsr, int32_t index_value) : CIndexedMoveOpcode(pos, fsr, index_value) {}
  MOVWI_IDX(const MOVWI_IDX& other, CopyTag tag) : CIndexedMoveOpcode(other, tag) {}
  const char* GetName() const override { return "MOVWI_IDX"; }
  COPCODE* Clone() const override { return new MOVWI_IDX(*this, CopyTag{}); }

 protected:
  bool IsStore() const override { return true; }
};

// Adds a signed constant to FSR 0 or FSR 1 on the enhanced core. The constant has six bits, so it
// ranges from -32 to 31.
class ADDFSR : public COPCODE {
 public:
  ADDFSR(const PosOperand& pos, int32_t fsr, int32_t value);
  ADDFSR(const ADDFSR& other, CopyTag tag);
  const char* GetName() const override { return "ADDFSR"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  // The FSR number is part of the instruction word, so the selected bank does not matter.
  bool NeedsBankSelection() const override { return false; }
  COPCODE* Clone() const override { return new ADDFSR(*this, CopyTag{}); }

  // Bit 0 moves to bit 6 of the word: FSR 1 adds 0x40.
  I32Operand fsr_number;
};

// Selects the indirect-addressing bank of a variable.
class INDF_BANK : public COPCODE {
 public:
  INDF_BANK(const PosOperand& pos, U32Operand reg_id);
  // The class has no operand of its own, so the base copy is complete.
  INDF_BANK(const INDF_BANK& other, CopyTag tag) : COPCODE(other, tag) {}
  const char* GetName() const override { return "INDF_BANK"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  void Encode() override;
  // On PIC16 it changes STATUS, which is present in each bank; on the other two families it
  // becomes a MOVLW, which uses no register address.
  bool NeedsBankSelection() const override { return false; }
  COPCODE* Clone() const override { return new INDF_BANK(*this, CopyTag{}); }
};

// Stores W into FSR0L (selector 0) or FSR0H (selector 1).
class MOVW_FSR : public COPCODE {
 public:
  // Encode has an address only for selectors 0 and 1, and it produces code only on the enhanced
  // core and PIC18.
  MOVW_FSR(const PosOperand& pos, int32_t selector);
  // The selector is held in the inherited offset, so copying the base carries it along.
  MOVW_FSR(const MOVW_FSR& other, CopyTag tag) : COPCODE(other, tag) {}
  const char* GetName() const override { return "MOVW_FSR"; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool markers) override;
  // Looks up the FSR0 byte by its fixed variable id and builds a MOVWF to it. NeedsBankSelection
  // is not overridden here, so the inherited answer applies.
  void Encode() override;
  COPCODE* Clone() const override { return new MOVW_FSR(*this, CopyTag{}); }
};

}  // namespace linker
}  // namespace tarvix
