#include "asm_pic18/asm_group_support.h"

namespace tarvix {
namespace ardix {

// The name forms load the variable's address into W (182 for HIGH, 174
// otherwise); they are tried before the expression, so "movlw ffh" is a
// name. Only movlw may take one. A name followed by a quote is the prefix
// of a number (h'1F', b'101', d'10'), never a variable.
asm_literal_grammar::asm_literal_grammar(const AsmLineRefs& refs)
    : asm_literal_grammar::base_type(instruction) {
  TARVIX_ASM_GROUP_RECORD(refs);
  TARVIX_ASM_REGISTER_OPERAND_ACTIONS;
  phx::function<refuse_address_impl> refuse_address;
  auto as_address = [&](uint32_t code) {
    return (refuse_address(phx::ref(r)), instr_op(phx::ref(r), qi::_1, fid, ln),
            phx::ref(r.kind) = uint8_t(kRecordRegister), phx::ref(r.code) = code);
  };
  instruction =
      table[phx::ref(r.code) = first(qi::_1), phx::ref(r.kind) = uint8_t(kRecordConstant)] >>
      ((qi::no_case[qi::lit("high")] >> qi::lit('(') >> identifier[as_address(INSTR_ADDR_HIGH_TO_W)] >> qi::lit(')')) |
       (qi::no_case[qi::lit("low")] >> qi::lit('(') >> identifier[as_address(INSTR_ADDR_TO_W)] >> qi::lit(')')) |
       (identifier >> !qi::lit('\''))[as_address(INSTR_ADDR_TO_W)] |
       expression[phx::ref(r.operand) = phx::static_cast_<uint32_t>(qi::_1)]) >>
      -offset[phx::ref(r.byte_index) = low16(qi::_1)];
}

}  // namespace ardix
}  // namespace tarvix
