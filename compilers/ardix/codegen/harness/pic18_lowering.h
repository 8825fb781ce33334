// Lowers a finished record list to PIC18 instructions, the way the linker
// encodes each code: variables in the access RAM, labels as `L<id>`,
// conditional jumps as a bit test and a GOTO, and a skip guard around every
// record that becomes more than one instruction right after a skip. The
// result runs on the host flag model and, as gpasm source, in gpsim.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

// Data addresses of the variables: one block per variable id, from address 0
// of the access RAM (0x00..0x5F).
class DataLayout {
 public:
  // False when the access RAM is full.
  bool Place(uint32_t id, uint16_t bytes);
  // Outside the access bank, from 0x100: reached with the bank selected.
  bool PlaceBanked(uint32_t id, uint16_t bytes);
  // At a chosen data address, such as a special function register.
  bool PlaceAt(uint32_t id, uint32_t address, uint16_t bytes);
  bool Has(uint32_t id) const { return blocks_.count(id) != 0; }
  // Address of byte `byte` of the variable or of a special register; false
  // for an unknown id.
  bool Address(uint32_t id, uint32_t byte, uint32_t* address) const;
  // (id, first address, size) in placement order.
  struct Block {
    uint32_t id;
    uint32_t address;
    uint16_t bytes;
  };
  const std::vector<Block>& Blocks() const { return order_; }

 private:
  std::map<uint32_t, Block> blocks_;
  std::vector<Block> order_;
  uint32_t next_ = 0;
  uint32_t next_banked_ = 0x100;
};

// Data addresses that the access bank does not reach.
bool IsBankedAddress(uint32_t address);

// Places every variable the records name, sized by the current scope chain
// (one byte when a variable is not found there).
bool PlaceRecordVariables(const InstrList& records, DataLayout* layout, std::string* error);

enum class PicForm : uint8_t {
  kNone,     // nop, clrwdt, return
  kLiteral,  // movlw k
  kFile,     // movwf f, clrf f, tstfsz f, mulwf f
  kFileDest, // movf f,W / addwf f,F
  kFileBit,  // bsf f,b
  kFileFile, // movff f1,f2
  kJump,     // goto, bra, bz ... to a label
  kLabel,    // a label definition
  kFsrLiteral,  // lfsr n, k: `bit` holds n, `file` the 12-bit value
};

struct PicInstr {
  std::string mnemonic;  // lower case; empty for a label
  PicForm form = PicForm::kNone;
  uint32_t file = 0;     // data address
  uint32_t file2 = 0;
  bool to_w = false;
  uint32_t bit = 0;
  uint8_t literal = 0;
  uint32_t label = 0;
  bool banked = false;   // the file operand goes through BSR (a = 1)
};

// False with a reason for a record the lowering cannot express.
bool LowerRecords(const InstrList& records, const DataLayout& layout,
                  std::vector<PicInstr>* code, std::string* error);

// True for the instructions that may skip the next one.
bool IsPicSkip(const std::string& mnemonic);

// The gpasm text of one instruction or label (no line end).
std::string PicInstrText(const PicInstr& instr);

}  // namespace ardix
}  // namespace tarvix
