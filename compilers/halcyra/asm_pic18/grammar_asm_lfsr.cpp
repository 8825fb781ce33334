/*
 * Reads lfsr with an FSR number and then an address, given as a number or as a name with an
 * optional offset. For lfsr 1, 300 the record gets kind kModeLiteral, byte_index 1 and operand
 * 300. The kind is set before the address is read, so anything instr_op writes for a name comes
 * later and stands.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_pic18/asm_pic18_grammars.h"

namespace tarvix {
namespace halcyra {

grammar_asm_lfsr::grammar_asm_lfsr(const asm_context& context, SInstr& record, bool flag)
    : grammar_asm_lfsr::base_type(start), operand(context, flag), offset(context, flag) {
  using qi::_1;
  using qi::_r1;
  using qi::_r2;
  namespace phx = boost::phoenix;
  const phx::function<instr_op__impl> instr_op(instr_op__impl{flag, &context, &record});
  // The FSR number occupies byte_index here, so a name's offset cannot go there as it does in
  // movff.
  const phx::function<store_low_bits_impl<uint16_t>> fsr(
      store_low_bits_impl<uint16_t>{&record.byte_index});
  const phx::function<store_low_bits_impl<uint32_t>> address(
      store_low_bits_impl<uint32_t>{&record.operand});
  // The offset after a name travels in the extra field.
  const phx::function<store_low_bits_impl<uint32_t>> name_offset(
      store_low_bits_impl<uint32_t>{&record.extra});
  start = ascii_word("lfsr")[phx::ref(record.code) = uint32_t(instr::INSTR_LFSR)] >>
          -ascii_word("FSR") >>
          operand(_r1)[phx::ref(record.kind) = kModeLiteral, fsr(_1)] >> ',' >>
          (operand(_r1)[address(_1)] |
           (identifier[instr_op(_r1, _1, _r2)] >> -offset(_r1)[name_offset(_1)]));
}

}  // namespace halcyra
}  // namespace tarvix
