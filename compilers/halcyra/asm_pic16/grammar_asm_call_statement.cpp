/*
 * Reads a call mnemonic and its target. A numeric target goes straight into the record's operand
 * and is marked kAsmTargetNumber in extra, while a name is handed with its position to call_op.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_pic16/asm_pic16_grammars.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {

grammar_asm_call_statement::grammar_asm_call_statement(const asm_context& context,
                                                       SInstr& record, bool flag)
    : grammar_asm_call_statement::base_type(start), mnemonics(record), operand(context, flag) {
  using qi::_1;
  using qi::_r1;
  using qi::_r2;
  namespace phx = boost::phoenix;
  const phx::function<call_op_impl> call_op(call_op_impl{flag, &record});
  const phx::function<store_low_bits_impl<uint32_t>> target(
      store_low_bits_impl<uint32_t>{&record.operand});
  // The kind is reset because the record is shared and may hold another statement's.
  start = mnemonics[phx::ref(record.kind) = kAsmKindNone] >>
          (operand(_r1)[target(_1), phx::ref(record.extra) = kAsmTargetNumber] |
           identifier[call_op(_r1, _1, _r2)]);
}

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
