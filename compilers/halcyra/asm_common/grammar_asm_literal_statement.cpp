/*
 * Parses a statement with one literal operand: a mnemonic, then HIGH(name), LOW(name),
 * FPTR(number), a number or a bare name, and last an optional offset. The table parser writes the
 * mnemonic's code into the shared record, and the alternative that matches then fills the record
 * further or replaces the code. The code is copied to a rule local first, because the lookahead
 * and the bare-name action must know whether the mnemonic was movlw.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_common/asm_shared_grammars.h"

namespace tarvix {
namespace halcyra {

grammar_asm_literal_statement::grammar_asm_literal_statement(const asm_context& context,
                                                             SInstr& record, bool flag,
                                                             const asm_mnemonic_table_rows& rows,
                                                             asm_core_test test)
    : grammar_asm_literal_statement::base_type(start),
      mnemonics(rows, record, test),
      operand(context, flag),
      offset(context, flag) {
  using qi::_1;
  using qi::_a;
  using qi::_pass;
  using qi::_r1;
  using qi::_r2;
  namespace phx = boost::phoenix;
  // For example, movlw starts as code 64; HIGH(_buffer) turns it into 182, and _buffer+1 into 174
  // with byte index 1.
  const uint32_t movlw = instr::INSTR_NUM_TO_W;
  const uint32_t address_low = instr::INSTR_ADDR_TO_W;
  const uint32_t address_high = instr::INSTR_ADDR_HIGH_TO_W;
  const phx::function<instr_op__impl> instr_op(instr_op__impl{flag, &context, &record});
  const phx::function<address_op_impl> address_op(address_op_impl{flag, &context, &record});
  const phx::function<store_low_bits_impl<uint32_t>> value(
      store_low_bits_impl<uint32_t>{&record.operand});
  // The index is kept in 16 bits, so an offset of -1 is stored as 65535.
  const phx::function<store_low_bits_impl<uint16_t>> byte_index(
      store_low_bits_impl<uint16_t>{&record.byte_index});
  // The loads of an address replace movlw only; another mnemonic before
  // HIGH( or LOW( is no literal statement at all.
  start = mnemonics[_a = phx::ref(record.code)] >>
          !(qi::eps(_a != movlw) >> (ascii_word("HIGH") | ascii_word("LOW")) >> '(') >>
          ((ascii_word("HIGH") >> '(' >>
            identifier[instr_op(_r1, _1, _r2), phx::ref(record.code) = address_high] >> ')') |
           (ascii_word("LOW") >> '(' >>
            identifier[instr_op(_r1, _1, _r2), phx::ref(record.code) = address_low] >> ')') |
           (ascii_word("FPTR") >> '(' >>
            operand(_r1)[value(_1), phx::ref(record.kind) = kModeFunctionPointer] >> ')') |
           operand(_r1)[value(_1), phx::ref(record.kind) = kModeLiteral] |
           identifier[address_op(_r1, _1, _r2, address_low, _a == movlw, _pass)]) >>
          -offset(_r1)[byte_index(_1)];
}

}  // namespace halcyra
}  // namespace tarvix
