#include "pic16/pic16_form_support.h"

namespace tarvix {
namespace ardix {

// The name forms load the variable's address into W (182 for HIGH, 174
// otherwise) and are tried before the expression; only movlw may take one.
// "HIGH" or "LOW" without "(name)" is the plain name. A name followed by a
// quote is the prefix of a number (h'1F'), never a variable.
pic16_literal_form::pic16_literal_form(const Pic16LineRefs& refs)
    : pic16_literal_form::base_type(instruction), table(Pic16Table::kLiteral, refs.enhanced) {
  TARVIX_PIC16_FORM_RECORD(refs);
  phx::function<pic16_refuse_address_impl> refuse_address;
  phx::function<pic16_check_literal_impl> check_literal;
  auto as_address = [&](uint32_t code) {
    return (refuse_address(phx::ref(r)), instr_op(phx::ref(r), qi::_1, fid, ln),
            phx::ref(r.kind) = uint8_t(kRecordRegister), phx::ref(r.code) = code);
  };
  instruction =
      table[phx::ref(r.code) = first(qi::_1), phx::ref(r.kind) = uint8_t(kRecordConstant)] >>
      ((qi::no_case[qi::lit("high")] >> qi::lit('(') >> identifier[as_address(INSTR_ADDR_HIGH_TO_W)] >>
        qi::lit(')')) |
       (qi::no_case[qi::lit("low")] >> qi::lit('(') >> identifier[as_address(INSTR_ADDR_TO_W)] >>
        qi::lit(')')) |
       (identifier >> !qi::lit('\''))[as_address(INSTR_ADDR_TO_W)] |
       expression[phx::ref(r.operand) =
                      phx::static_cast_<uint32_t>(check_literal(qi::_1, phx::ref(r.code)))]) >>
      -offset[phx::ref(r.byte_index) = low16(qi::_1)];
}

}  // namespace ardix
}  // namespace tarvix
