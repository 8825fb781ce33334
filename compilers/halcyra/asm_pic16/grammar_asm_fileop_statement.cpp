/*
 * Reads a mnemonic, the name of a variable and an optional offset, filling the shared record
 * through instr_op and byte_index.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_pic16/asm_pic16_grammars.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {

grammar_asm_fileop_statement::grammar_asm_fileop_statement(const asm_context& context,
                                                           SInstr& record, bool flag)
    : grammar_asm_fileop_statement::base_type(start), mnemonics(record), offset(context, flag) {
  using qi::_1;
  using qi::_r1;
  using qi::_r2;
  namespace phx = boost::phoenix;
  const phx::function<instr_op__impl> instr_op(instr_op__impl{flag, &context, &record});
  const phx::function<store_low_bits_impl<uint16_t>> byte_index(
      store_low_bits_impl<uint16_t>{&record.byte_index});
  // The offset is stored after instr_op has run, so a written offset has the last word on
  // byte_index; without one, byte_index is left alone.
  start = mnemonics >> identifier[instr_op(_r1, _1, _r2)] >> -offset(_r1)[byte_index(_1)];
}

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
