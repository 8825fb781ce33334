// The PIC18 mnemonic groups of the Halcyra inline assembler: the tables as
// data (words in the order they are tried, a word before its prefixes) and
// the nine group grammars built from them.
#pragma once

#include "asm_common/asm_mnemonic_group.h"

namespace tarvix {
namespace halcyra {

extern const asm_mnemonic_table_rows kPic18MovffMnemonic;
extern const asm_mnemonic_table_rows kPic18TableMnemonics;
extern const asm_mnemonic_table_rows kPic18RegisterDestMnemonics;  // (to W, to the register)
extern const asm_mnemonic_table_rows kPic18RegisterMnemonics;
extern const asm_mnemonic_table_rows kPic18LiteralMnemonics;
extern const asm_mnemonic_table_rows kPic18BitMnemonics;
extern const asm_mnemonic_table_rows kPic18InherentMnemonics;
extern const asm_mnemonic_table_rows kPic18CallMnemonics;
extern const asm_mnemonic_table_rows kPic18BranchMnemonics;  // (known target, new label)

struct grammar_asm_movff_mnemonic : grammar_asm_code_group {
  explicit grammar_asm_movff_mnemonic(SInstr& record)
      : grammar_asm_code_group(kPic18MovffMnemonic, record) {}
};
struct grammar_asm_register_dest_mnemonics : grammar_asm_pair_group {
  grammar_asm_register_dest_mnemonics() : grammar_asm_pair_group(kPic18RegisterDestMnemonics) {}
};
struct grammar_asm_register_mnemonics : grammar_asm_code_group {
  explicit grammar_asm_register_mnemonics(SInstr& record)
      : grammar_asm_code_group(kPic18RegisterMnemonics, record) {}
};
struct grammar_asm_bit_mnemonics : grammar_asm_code_group {
  explicit grammar_asm_bit_mnemonics(SInstr& record)
      : grammar_asm_code_group(kPic18BitMnemonics, record) {}
};
struct grammar_asm_call_mnemonics : grammar_asm_code_group {
  explicit grammar_asm_call_mnemonics(SInstr& record)
      : grammar_asm_code_group(kPic18CallMnemonics, record) {}
};

}  // namespace halcyra
}  // namespace tarvix
