/*
 * Parses a bit instruction as a register name, an optional offset, a bit number and an optional
 * access operand, filling the shared record from left to right. For bcf flags, 3, 0 the code is
 * INSTR_CLR_BIT and extra gets 3. A name in place of a number is matched too, so that the
 * unexpected action can handle it.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_pic18/asm_pic18_grammars.h"

namespace tarvix {
namespace halcyra {

grammar_asm_bit::grammar_asm_bit(const asm_context& context, SInstr& record, bool flag)
    : grammar_asm_bit::base_type(start),
      mnemonics(record),
      operand(context, flag),
      offset(context, flag) {
  using qi::_1;
  using qi::_r1;
  using qi::_r2;
  namespace phx = boost::phoenix;
  const phx::function<instr_op__impl> instr_op(instr_op__impl{flag, &context, &record});
  const phx::function<unexpected_id_error__impl> unexpected(unexpected_id_error__impl{flag});
  const phx::function<store_low_bits_impl<uint16_t>> byte_index(
      store_low_bits_impl<uint16_t>{&record.byte_index});
  // The bit number goes to extra because byte_index is taken by the offset after the register
  // name.
  const phx::function<store_low_bits_impl<uint32_t>> bit_number(
      store_low_bits_impl<uint32_t>{&record.extra});
  // The register is a name; the access operand is read and dropped.
  start = mnemonics >> identifier[instr_op(_r1, _1, _r2)] >> -offset(_r1)[byte_index(_1)] >> ',' >>
          (operand(_r1)[bit_number(_1)] | identifier[unexpected(_r2, _1)]) >>
          -(',' >> (operand(_r1) | identifier[unexpected(_r2, _1)]));
}

}  // namespace halcyra
}  // namespace tarvix
