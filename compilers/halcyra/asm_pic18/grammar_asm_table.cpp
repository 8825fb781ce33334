/*
 * Matches a table read or write, which takes no operands, and sets the kind its rows leave
 * unwritten.
 */
#include <boost/phoenix.hpp>

#include "asm_pic18/asm_pic18_grammars.h"

namespace tarvix {
namespace halcyra {

grammar_asm_table::grammar_asm_table(SInstr& record, bool)
    : grammar_asm_table::base_type(start), mnemonics(record) {
  start = mnemonics[boost::phoenix::ref(record.kind) = kAsmKindNone];
}

}  // namespace halcyra
}  // namespace tarvix
