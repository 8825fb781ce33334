/*
 * Parses a statement that is a mnemonic alone: the table parser gets the record to fill, and the
 * rule sets the record's kind to none once a mnemonic has matched.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_common/asm_shared_grammars.h"

namespace tarvix {
namespace halcyra {

grammar_asm_inherent_statement::grammar_asm_inherent_statement(SInstr& record, bool,
                                                               const asm_mnemonic_table_rows& rows,
                                                               asm_core_test test)
    : grammar_asm_inherent_statement::base_type(start), mnemonics(rows, record, test) {
  start = mnemonics[boost::phoenix::ref(record.kind) = kAsmKindNone];
}

}  // namespace halcyra
}  // namespace tarvix
