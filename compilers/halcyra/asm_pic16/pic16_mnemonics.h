// The PIC12/16 mnemonic groups of the Halcyra inline assembler: the tables
// as data (words in the order they are tried, a word before its prefixes),
// each row with how it depends on the enhanced core, and the seven group
// grammars built from them. The core is asked through is_enhanced_core.
#pragma once

#include "asm_common/asm_mnemonic_group.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {

extern const asm_mnemonic_table_rows kBitopMnemonics;
extern const asm_mnemonic_table_rows kCallMnemonics;
extern const asm_mnemonic_table_rows kBranchMnemonics;  // (known target, new label)
extern const asm_mnemonic_table_rows kLiteralMnemonics;
extern const asm_mnemonic_table_rows kControlMnemonics;
extern const asm_mnemonic_table_rows kFileopMnemonics;
extern const asm_mnemonic_table_rows kByteopMnemonics;  // (to W, to the register)

struct grammar_asm_bitop : grammar_asm_code_group {
  explicit grammar_asm_bitop(SInstr& record);
};
struct grammar_asm_call : grammar_asm_code_group {
  explicit grammar_asm_call(SInstr& record);
};
struct grammar_asm_literal : grammar_asm_code_group {
  explicit grammar_asm_literal(SInstr& record);
};
struct grammar_asm_control : grammar_asm_code_group {
  explicit grammar_asm_control(SInstr& record);
};
struct grammar_asm_fileop : grammar_asm_code_group {
  explicit grammar_asm_fileop(SInstr& record);
};
struct grammar_asm_branch : grammar_asm_pair_group {
  grammar_asm_branch();
};
struct grammar_asm_byteop : grammar_asm_pair_group {
  grammar_asm_byteop();
};

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
