/*
 * Builds one form's mnemonic lookup for the chosen core and checks operands the grammar has
 * parsed. The checks run in semantic actions, and a bad operand throws AsmLineError. That ends the
 * line, where a plain mismatch would let the next form try.
 */
#include "asm_common/asm_line_error.h"
#include "pic16/pic16_form_support.h"

namespace tarvix {
namespace ardix {

pic16_mnemonic_table::pic16_mnemonic_table(Pic16Table table, bool enhanced)
    : pic16_mnemonic_table::base_type(mnemonic) {
  for (std::size_t i = 0; i < kPic16MnemonicCount; ++i) {
    const Pic16Mnemonic& entry = kPic16Mnemonics[i];
    if (entry.table == table && (enhanced || !entry.enhanced_only)) mnemonics.add(entry.text, entry.codes);
  }
  // no_case lowers the input before the lookup, so an entry must be lower case to be found.
  mnemonic = qi::no_case[mnemonics];
}

int32_t pic16_check_range_impl::operator()(int32_t value, int32_t lo, int32_t hi,
                                           const std::string& what) const {
  if (value < lo || value > hi)
    throw AsmLineError(what + " " + std::to_string(value) + " out of range " + std::to_string(lo) +
                       ".." + std::to_string(hi));
  return value;
}

// Relies on the form having stored the code before it parses the constant.
int32_t pic16_check_literal_impl::operator()(int32_t value, uint32_t code) const {
  pic16_check_range_impl check;
  if (code == INSTR_LBSR) return check(value, 0, kPic16BankMax, "bank number");
  if (code == INSTR_NUM_TO_PCLATH) return check(value, 0, kPic16PageMax, "code page");
  return check(value, kPic16LiteralMin, kPic16LiteralMax, "literal");
}

void pic16_refuse_address_impl::operator()(const SInstr& record) const {
  // Has to run before as_address stores the address code, since it judges by the mnemonic's own
  // code.
  if (record.code == INSTR_NUM_TO_W) return;
  const std::string mnemonic = Pic16MnemonicText(Pic16Table::kLiteral, record.code);
  if (record.code == INSTR_RETFIE) throw AsmLineError("'" + mnemonic + "' takes a number, not a name");
  throw AsmLineError("'" + mnemonic + "' can't take an address; only movlw loads one");
}

}  // namespace ardix
}  // namespace tarvix
