// The target opcode base: one object per PIC instruction, directive or
// marker in a function's code list. Placement, encoding, text, matching
// against optimiser patterns and copying are its virtual operations.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include "linker/opcodes/deferred_value.h"

namespace tarvix {
namespace linker {

class CObjVar;
class CRenumberTable;
class CTextLine;
class LABEL_USER;

// Kind codes by which the passes test opcodes.
enum OpcodeKind : int {
  kADDWF = 1, kADDWFC = 2, kANDWF = 3, kCLRW = 4, kCLRF = 5, kCOMF = 6, kCPFSEQ = 7, kCPFSGT = 8,
  kCPFSLT = 9, kDECF = 10, kDECFSZ = 11, kDCFSNZ = 12, kINCF = 13, kINCFSZ = 14, kINFSNZ = 15,
  kIORWF = 16, kMOVF = 17, kMOVWF = 18, kMOVFF = 19, kMULWF = 20, kNEGF = 21, kRLCF = 22,
  kRLNCF = 23, kRRCF = 24, kRRNCF = 25, kSETF = 26, kSUBFWB = 27, kSUBWF = 28, kSUBWFB = 29,
  kSWAPF = 30, kTSTFSZ = 31, kXORWF = 32, kBCF = 33, kBSF = 34, kBTFSC = 35, kBTFSS = 36, kBTG = 37,
  kBC = 38, kBN = 39, kBNC = 40, kBNN = 41, kBNOV = 42, kBNZ = 43, kBOV = 44, kBRA = 45, kBZ = 46,
  kCALL = 47, kRCALL = 47, kCALL_ADDR = 48, kCLRWDT = 49, kDAW = 50, kNOP = 51, kPOP = 53,
  kPUSH = 54, kRESET = 56, kRETFIE = 57, kRETLW = 58, kRETURN = 59, kSLEEP = 60, kADDLW = 61,
  kANDLW = 63, kIORLW = 64, kLFSR = 65, kMOVLB = 66, kMOVLW = 67, kMULLW = 68, kSUBLW = 69,
  kXORLW = 70, kTBLRDx = 71, kTBLRDxp = 72, kTBLRDxm = 73, kTBLRDpx = 74, kTBLWTx = 75,
  kTBLWTxp = 76, kTBLWTxm = 77, kTBLWTpx = 78, kGOTO = 79, kGOTO_ADDR = 80, kLABEL = 81,
  kLBL_ADDR_W = 83, kASRF = 84, kLSLF = 85, kLSRF = 86, kMOVLP = 87, kBRW = 88, kCALLW = 89,
  kMOVIW = 90, kMOVIW_IDX = 91, kMOVWI = 92, kADDFSR = 94, kBANK = 95, kBANK_HOLDER = 96,
  kCODEPAGE_SWITCH = 97, kCODEPAGE_HOLDER = 98, kINDF_BANK = 99, kMOVW_FSR = 100,
  kDIRECTIVE_DW = 101, kOPCODE_MSG = 103, kBANK_OFF = 104, kBANK_ON = 105, kOPTIMISE_OFF = 106,
  kOPTIMISE_ON = 107, kCODE_DEP_BEGIN = 108, kCODE_DEP_END = 109, kFUNCTION_BEGIN = 110,
  kFUNCTION_END = 111, kSCOPE_BEGIN = 112, kSCOPE_END = 113, kANY_CODE_PRODUCER = 114,
  kAVOID_CODE_BOUNDARY_BEGIN = 115, kAVOID_CODE_BOUNDARY_END = 116, kJMP_TABLE_BEGIN = 117,
  kJMP_TABLE_ENTRY = 118, kJMP_TABLE_END = 119, kRET_TABLE_BEGIN = 120, kRET_TABLE_ENTRY = 121,
  kRET_TABLE_END = 122, kVAR_LIFETIME_BEGIN = 123, kVAR_LIFETIME_END = 124,
};

// Literal kinds.
constexpr uint32_t kLiteralNumber = 0;
constexpr uint32_t kLiteralFunctionId = 1;
constexpr uint32_t kLiteralVariableAddress = 3;
constexpr uint32_t kLiteralLinkTime = 0x10000000;  // + byte selector
inline bool IsLinkTimeKind(uint32_t kind) { return (kind >> 28) == 1; }

// Selects the copy constructors that the copy operations use: every operand
// becomes an own, bound value; address, placed flag and code start afresh.
struct CopyTag {};

class COPCODE {
 public:
  COPCODE(const PosOperand& position, int kind);
  COPCODE(const COPCODE& other, CopyTag);
  COPCODE(const COPCODE&) = delete;
  COPCODE& operator=(const COPCODE&) = delete;

  // Virtual operations, in slot order.
  virtual const char* GetName() const = 0;
  virtual ~COPCODE();
  virtual void ResolveOperands() {}
  virtual std::ostream& WriteText(std::ostream& out, bool listing, bool markers) = 0;
  virtual uint32_t Place(uint32_t at);
  virtual const uint8_t* GetCode();
  virtual void Encode() = 0;
  virtual bool WritesRegister() const { return false; }
  virtual COPCODE* CopyRenumbered(CRenumberTable& table) const;
  virtual COPCODE* Clone() const { return nullptr; }
  virtual bool Matches(COPCODE& other);
  virtual void ResetBindings();
  virtual CObjVar* GetSecondRegister() const { return nullptr; }
  virtual CObjVar* FindSecondRegister() const { return nullptr; }
  virtual uint32_t GetSecondRegisterId() const { return 0; }
  virtual bool NeedsBankSelection() const { return true; }
  virtual void SetSecondRegisterId(uint32_t) {}

  int32_t GetLiteralValue() const;
  CObjVar* GetRegister() const;   // throws for an unknown id
  CObjVar* FindRegister() const;  // none for an unknown id
  uint32_t GetRegisterId() const { return reg.Get(); }
  void SetOffset(int32_t value) { offset.SetBound(value); }

  int kind() const { return kind_; }
  bool is_label_user() const { return label_user_; }
  int size() const { return size_; }
  void set_size(int size) { size_ = size; }
  uint32_t address() const { return address_; }
  bool placed() const { return placed_; }
  void set_placed(bool placed) { placed_ = placed; }
  // Room for the code of an opcode larger than two words.
  void AllocateCodeBuffer(size_t bytes);
  size_t code_capacity() const { return buffer_ ? buffer_size_ : sizeof(code_); }
  uint8_t* code_bytes() { return buffer_ ? buffer_.get() : code_; }
  // Stores a program word low byte first at the given word index.
  void SetWord(int index, uint32_t word);
  uint16_t Word(int index) const;

  COPCODE* partner() const { return partner_; }
  void SetPartner(COPCODE* partner);

  // Writes the address and code columns of a listing line; -1, -1 for the
  // whole opcode.
  void WriteListingPrefix(std::ostream& out, int index = -1, int count = -1);
  void WriteListingPrefix(CTextLine& out, int index = -1, int count = -1);

  U32Operand reg;          // variable or special register id; 0 = none
  I32Operand offset;       // bytes added to the register's address
  I32Operand bit;
  U8Operand destination;   // 1: F, 0: W
  I32Operand literal;
  U32Operand literal_kind;
  PosOperand position;
  // Set by the reachability search; 0 = never reached.
  int32_t reachable = 0;
  // Scratch of the code-page walk: the instruction's place in its list.
  uint32_t walk_place = 0;

 protected:
  // Reference in the copies of the register operand through a renumbering.
  virtual void RenumberIds(CRenumberTable& table);
  // Compare-and-bind of the register ids, with the fixed-address rule.
  bool MatchRegister(COPCODE& other);

  uint32_t address_ = 0;
  bool placed_ = false;
  // Set by the label users whose kind names a place in the code: the
  // answer of AsLabelUser, fixed with the kind at construction.
  bool label_user_ = false;
  int kind_;
  int size_;

 private:
  uint8_t code_[8] = {};
  std::unique_ptr<uint8_t[]> buffer_;
  size_t buffer_size_ = 0;
  COPCODE* partner_ = nullptr;
};

// Kind tests.
inline bool IsSkipKind(int kind) {
  switch (kind) {
    case 7: case 8: case 9: case 11: case 12: case 14: case 15: case 31: case 35: case 36:
      return true;
    default:
      return false;
  }
}
inline bool IsConditionalBranchKind(int kind) { return (kind >= 38 && kind <= 44) || kind == 46; }
inline bool IsSkipInstruction(const COPCODE* op) { return IsSkipKind(op->kind()); }
inline bool IsConditionalBranch(const COPCODE* op) { return IsConditionalBranchKind(op->kind()); }
bool IsReturn(const COPCODE* op);
// The kinds of label user that AsLabelUser (label_user_opcodes.h) answers
// for: the skips, the relative branches, CALL, GOTO and the load of a
// label's address.
bool IsLabelUserKind(int kind);
bool EndsFlow(const COPCODE* op);

// 2048-word code page of a program address on the 14-bit cores; 0 otherwise.
uint32_t CodePageOf(uint32_t address);

// Value of a link-time literal index (32..45); 0 for any other index.
int32_t LinkTimeValue(int32_t index);

}  // namespace linker
}  // namespace tarvix
