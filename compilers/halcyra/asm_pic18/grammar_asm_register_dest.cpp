/*
 * Parses a register instruction whose destination operand decides its code. The mnemonic yields
 * two codes, which wait in the rule's local _a until the number after the comma picks one. So movf
 * x, 0 becomes INSTR_MEM_TO_W and movf x, 1 becomes INSTR_TEST_MEM.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_pic18/asm_pic18_grammars.h"

namespace tarvix {
namespace halcyra {
namespace {

// Destination 0 writes to W (first code); any other value, all 64 bits
// compared, to the register (second).
struct pick_destination_impl {
  typedef void result_type;
  SInstr* record;
  // The width matters for large values: the low 32 bits of 4294967296 are zero, yet it picks the
  // second code.
  void operator()(const code_pair& codes, int64_t destination) const {
    record->code = destination == 0 ? codes.first : codes.second;
  }
};

}  // namespace

grammar_asm_register_dest::grammar_asm_register_dest(const asm_context& context, SInstr& record,
                                                     bool flag)
    : grammar_asm_register_dest::base_type(start), operand(context, flag), offset(context, flag) {
  using qi::_1;
  using qi::_a;
  using qi::_r1;
  using qi::_r2;
  namespace phx = boost::phoenix;
  const phx::function<instr_op__impl> instr_op(instr_op__impl{flag, &context, &record});
  const phx::function<unexpected_id_error__impl> unexpected(unexpected_id_error__impl{flag});
  const phx::function<store_low_bits_impl<uint16_t>> byte_index(
      store_low_bits_impl<uint16_t>{&record.byte_index});
  const phx::function<pick_destination_impl> destination(pick_destination_impl{&record});
  // instr_op runs before the code is chosen, so it cannot rely on record.code. The comma and the
  // destination are required: incf x alone does not match.
  start = mnemonics[_a = _1] >> identifier[instr_op(_r1, _1, _r2)] >>
          -offset(_r1)[byte_index(_1)] >> ',' >>
          (operand(_r1)[destination(_a, _1)] | identifier[unexpected(_r2, _1)]) >>
          -(',' >> (operand(_r1) | identifier[unexpected(_r2, _1)]));
}

}  // namespace halcyra
}  // namespace tarvix
