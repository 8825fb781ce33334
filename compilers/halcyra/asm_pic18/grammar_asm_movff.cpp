/*
 * Reads movff with two register names, the source first, each with an optional offset, and takes
 * no plain number as an address.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_pic18/asm_pic18_grammars.h"

namespace tarvix {
namespace halcyra {

grammar_asm_movff::grammar_asm_movff(const asm_context& context, SInstr& record, bool flag)
    : grammar_asm_movff::base_type(start), mnemonics(record), offset(context, flag) {
  using qi::_1;
  using qi::_r1;
  using qi::_r2;
  namespace phx = boost::phoenix;
  const phx::function<instr_op__impl> instr_op(instr_op__impl{flag, &context, &record});
  const phx::function<instr_op2_impl> instr_op2(instr_op2_impl{flag, &record});
  const phx::function<store_low_bits_impl<uint16_t>> offset1(
      store_low_bits_impl<uint16_t>{&record.byte_index});
  const phx::function<store_low_bits_impl<uint16_t>> offset2(
      store_low_bits_impl<uint16_t>{&record.byte_index2});
  // Both halves fill the same record, so the second name needs its own action and its own field:
  // byte_index2 keeps its offset from overwriting the first one in byte_index.
  start = mnemonics >> identifier[instr_op(_r1, _1, _r2)] >> -offset(_r1)[offset1(_1)] >> ',' >>
          identifier[instr_op2(_r1, _1, _r2)] >> -offset(_r1)[offset2(_1)];
}

}  // namespace halcyra
}  // namespace tarvix
