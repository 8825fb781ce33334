/*
 * Reads "addfsr", an FSR number, a comma and a value into the shared record, on the enhanced core
 * only. With "addfsr 1, 5" the record gets 1 in byte_index and 5 in operand.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_pic16/asm_pic16_grammars.h"
#include "asm_pic16/enhanced_core.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {

grammar_asm_addfsr::grammar_asm_addfsr(const asm_context& context, SInstr& record, bool flag)
    : grammar_asm_addfsr::base_type(start), operand(context, flag) {
  using qi::_1;
  using qi::_r1;
  using qi::_r2;
  namespace phx = boost::phoenix;
  const phx::function<unexpected_id_error__impl> unexpected(unexpected_id_error__impl{flag});
  const phx::function<store_low_bits_impl<uint16_t>> fsr(
      store_low_bits_impl<uint16_t>{&record.byte_index});
  const phx::function<store_low_bits_impl<uint32_t>> value(
      store_low_bits_impl<uint32_t>{&record.operand});
  // Bound as a function pointer so that the core is asked during parsing; a call here would freeze
  // the answer at construction.
  const asm_core_test enhanced = &is_enhanced_core;
  // No keyword names the register: FSR0 and FSR1 are the numbers 0 and 1.
  const uint32_t addfsr = instr::INSTR_ADD_NUM_TO_FSR;
  // The core test precedes the assignments, so on other cores the rule fails with the record
  // untouched.
  start = ascii_word("addfsr") >>
          qi::eps(phx::bind(enhanced))[phx::ref(record.code) = addfsr,
                                       phx::ref(record.kind) = kModeLiteral] >>
          operand(_r1)[fsr(_1)] >> ',' >>
          (operand(_r1)[value(_1)] | identifier[unexpected(_r2, _1)]);
}

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
