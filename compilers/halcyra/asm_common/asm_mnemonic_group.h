// The rule builder of the mnemonic groups: a table of rows (word, code or
// code pair, operand kind, dependence on the core) becomes a grammar that
// tries the words in the table's order, in either letter case and without a
// test for the end of a word. A code group writes the row's code (and kind)
// into the record; a pair group gives the row's pair to the statement,
// which picks one.
#pragma once

#include <vector>

#include "asm_common/asm_parsers.h"
#include "asm_common/asm_skipper.h"

namespace tarvix {
namespace halcyra {

using asm_mnemonic_table_rows = std::vector<asm_mnemonic_row>;

struct grammar_asm_code_group : qi::grammar<asm_iterator, asm_skipper> {
  // `test` answers the rows that depend on the core (none: no such rows).
  grammar_asm_code_group(const asm_mnemonic_table_rows& rows, SInstr& record,
                         asm_core_test test = nullptr);
  grammar_asm_code_group(const grammar_asm_code_group&) = delete;
  grammar_asm_code_group& operator=(const grammar_asm_code_group&) = delete;

  SInstr& record;
  asm_plain_rule start;
};

struct grammar_asm_pair_group : qi::grammar<asm_iterator, code_pair(), asm_skipper> {
  explicit grammar_asm_pair_group(const asm_mnemonic_table_rows& rows,
                                  asm_core_test test = nullptr);
  grammar_asm_pair_group(const grammar_asm_pair_group&) = delete;
  grammar_asm_pair_group& operator=(const grammar_asm_pair_group&) = delete;

  qi::rule<asm_iterator, code_pair(), asm_skipper> start;
};

}  // namespace halcyra
}  // namespace tarvix
