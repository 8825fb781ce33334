/*
 * Matches a mnemonic that takes no operand and resets the record's kind, which an earlier
 * statement or a failed alternative may have set.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_pic16/asm_pic16_grammars.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {

grammar_asm_control_statement::grammar_asm_control_statement(SInstr& record, bool)
    : grammar_asm_control_statement::base_type(start), mnemonics(record) {
  start = mnemonics[boost::phoenix::ref(record.kind) = kAsmKindNone];
}

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
