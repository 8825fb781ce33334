// The vocabulary of the PIC18 inline assembler as data: every mnemonic with
// its group and its code (or code pair), and the core registers that
// objects carry by fixed ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "asm_common/asm_actions.h"

namespace tarvix {
namespace ardix {

// The operand shapes; the line grammar tries them in this order.
enum class Pic18Group {
  kMovff,
  kTableAccess,
  kDestination,
  kFile,
  kLiteral,
  kBit,
  kNoOperand,
  kCall,
  kBranch,
};

struct Pic18Mnemonic {
  const char* text;  // lower case; matched without regard to case
  Pic18Group group;
  // Code tables use `first` only. Destination: first = result in W, second
  // = result in the file register. Branch: first = known target, second =
  // pending label.
  AsmCodePair codes;
};

extern const Pic18Mnemonic kPic18Mnemonics[];
extern const std::size_t kPic18MnemonicCount;

// STATUS, INDF0, FSR0L, PRODL ... TABLAT by their object ids.
AsmRegisterTable Pic18Registers();

// The mnemonic of a group that carries this first code ("addlw" for the
// literal group's 160); empty when none does.
std::string Pic18MnemonicText(Pic18Group group, uint32_t first_code);

}  // namespace ardix
}  // namespace tarvix
