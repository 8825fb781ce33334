// The vocabulary of the PIC12/16 inline assembler as data: every mnemonic
// with its table, its code (or code pair) and whether only the enhanced
// mid-range core has it; the core registers; the indirect-access operands
// of the enhanced core's moves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "asm_common/asm_actions.h"

namespace tarvix {
namespace ardix {

enum class Pic16Table {
  kByte,     // f, d
  kFile,     // f
  kLiteral,  // k or a name
  kBit,      // f, b
  kNoOperand,
  kCall,
  kJump,
};

struct Pic16Mnemonic {
  const char* text;  // lower case; matched without regard to case
  Pic16Table table;
  // Byte: first = result in W, second = result in f. Jump: first = known
  // target, second = pending label. Other tables use `first` only.
  AsmCodePair codes;
  bool enhanced_only;
};

extern const Pic16Mnemonic kPic16Mnemonics[];
extern const std::size_t kPic16MnemonicCount;

// STATUS, INDF and FSR by the ids objects carry for them.
AsmRegisterTable Pic16Registers();

// The mnemonic of a table that carries this first code; empty when none.
std::string Pic16MnemonicText(Pic16Table table, uint32_t first_code);

// The indirect operand forms of moviw and movwi.
enum class Pic16IndirectForm { kPreIncrement, kPreDecrement, kPostIncrement, kPostDecrement, kPlain, kIndexed };

// The form code of a move ("moviw" 48..52 and 8320, "movwi" 53..57 and
// 8321), as the record's action receives it.
uint32_t Pic16IndirectFormCode(bool to_w, Pic16IndirectForm form);

// Writes operand and code for a form code and FSR number n: the operand by
// the row of the form and the column of n (1, 2, any other), the code 96 or
// 102 for the pre/post-modified forms, 8320 or 8321 for the others.
void SetIndfOperand(SInstr& record, uint32_t form_code, int32_t fsr_number);

// Value limits of the 14-bit instruction set, beyond which a line fails.
constexpr int32_t kPic16LiteralMin = -128;
constexpr int32_t kPic16LiteralMax = 255;
constexpr int32_t kPic16FsrOffsetMin = -32;
constexpr int32_t kPic16FsrOffsetMax = 31;
constexpr int32_t kPic16BankMax = 31;
constexpr int32_t kPic16PageMax = 127;

}  // namespace ardix
}  // namespace tarvix
