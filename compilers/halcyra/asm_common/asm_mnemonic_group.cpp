#include "asm_common/asm_mnemonic_group.h"

#include <boost/phoenix.hpp>

namespace tarvix {
namespace halcyra {
namespace {

struct write_row_impl {
  typedef void result_type;
  SInstr* record;
  void operator()(const asm_mnemonic_match& match) const {
    record->code = match.codes.first;
    if (match.row->kind != kAsmNoKind) record->kind = static_cast<uint8_t>(match.row->kind);
  }
};

struct row_pair_impl {
  typedef code_pair result_type;
  code_pair operator()(const asm_mnemonic_match& match) const { return match.codes; }
};

}  // namespace

grammar_asm_code_group::grammar_asm_code_group(const asm_mnemonic_table_rows& rows,
                                               SInstr& record_, asm_core_test test)
    : grammar_asm_code_group::base_type(start), record(record_) {
  const boost::phoenix::function<write_row_impl> write_row(write_row_impl{&record});
  start = mnemonic_table(rows, test)[write_row(qi::_1)];
}

grammar_asm_pair_group::grammar_asm_pair_group(const asm_mnemonic_table_rows& rows,
                                               asm_core_test test)
    : grammar_asm_pair_group::base_type(start) {
  const boost::phoenix::function<row_pair_impl> row_pair;
  start = mnemonic_table(rows, test)[qi::_val = row_pair(qi::_1)];
}

}  // namespace halcyra
}  // namespace tarvix
