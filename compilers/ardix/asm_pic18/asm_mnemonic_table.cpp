#include "asm_pic18/asm_group_support.h"
#include "asm_common/asm_line_error.h"

namespace tarvix {
namespace ardix {

// The symbol table takes the longest mnemonic that matches; within a group
// every mnemonic that begins with another stands before it in the table,
// so this is the table's first match as well.
asm_mnemonic_table::asm_mnemonic_table(Pic18Group group) : asm_mnemonic_table::base_type(mnemonic) {
  for (std::size_t i = 0; i < kPic18MnemonicCount; ++i)
    if (kPic18Mnemonics[i].group == group) mnemonics.add(kPic18Mnemonics[i].text, kPic18Mnemonics[i].codes);
  mnemonic = qi::no_case[mnemonics];
}

void refuse_address_impl::operator()(const SInstr& record) const {
  if (record.code == INSTR_NUM_TO_W) return;
  const std::string mnemonic = Pic18MnemonicText(Pic18Group::kLiteral, record.code);
  if (record.code == INSTR_RETURN || record.code == INSTR_RETFIE)
    throw AsmLineError("'" + mnemonic + "' takes a number, not a name");
  throw AsmLineError("'" + mnemonic + "' can't take an address; only movlw loads one");
}

}  // namespace ardix
}  // namespace tarvix
