/*
 * Reads call and rcall with a target that is a number or a name, and for call a second number as
 * well. A numeric target lands in operand and is marked by kAsmTargetNumber in extra, while a name
 * is left to call_op. For call 512, 1 the record gets operand 512 and byte_index 1; rcall 512, 1
 * matches only up to the comma.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_pic18/asm_pic18_grammars.h"

namespace tarvix {
namespace halcyra {

grammar_asm_call::grammar_asm_call(const asm_context& context, SInstr& record, bool flag)
    : grammar_asm_call::base_type(start), operand(context, flag), mnemonics(record) {
  using qi::_1;
  using qi::_r1;
  using qi::_r2;
  namespace phx = boost::phoenix;
  const uint32_t call = instr::INSTR_CALL;
  const phx::function<call_op_impl> call_op(call_op_impl{flag, &record});
  const phx::function<unexpected_id_error__impl> unexpected(unexpected_id_error__impl{flag});
  const phx::function<store_low_bits_impl<uint32_t>> target(
      store_low_bits_impl<uint32_t>{&record.operand});
  const phx::function<store_low_bits_impl<uint16_t>> fast(
      store_low_bits_impl<uint16_t>{&record.byte_index});
  // The second operand belongs to call only: for rcall the test after it
  // gives the whole part back.
  start = mnemonics[phx::ref(record.kind) = kAsmKindNone] >>
          (operand(_r1)[target(_1), phx::ref(record.extra) = kAsmTargetNumber] |
           identifier[call_op(_r1, _1, _r2)]) >>
          -(',' >> ((operand(_r1)[fast(_1)] >> qi::eps(phx::ref(record.code) == call)) |
                    identifier[unexpected(_r2, _1)]));
}

}  // namespace halcyra
}  // namespace tarvix
