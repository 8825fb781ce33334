/*
 * Parses an lfsr line into the shared record: the number, with or without "fsr" before it, goes to
 * byte_index, and the part after the comma becomes a constant or a register operand.
 */
#include "asm_pic18/asm_group_support.h"

namespace tarvix {
namespace ardix {

asm_lfsr_grammar::asm_lfsr_grammar(const AsmLineRefs& refs) : asm_lfsr_grammar::base_type(instruction) {
  TARVIX_ASM_GROUP_RECORD(refs);
  TARVIX_ASM_REGISTER_OPERAND_ACTIONS;
  // The name's offset goes to extra because byte_index already holds the register number: "lfsr 2,
  // _buf+3" gives 2 and 3.
  instruction =
      qi::no_case[qi::lit("lfsr")][phx::ref(r.code) = uint32_t(INSTR_LFSR)] >> -qi::no_case[qi::lit("fsr")] >>
      expression[phx::ref(r.byte_index) = low16(qi::_1)] >> qi::lit(',') >>
      (expression[phx::ref(r.kind) = uint8_t(kRecordConstant), phx::ref(r.operand) = phx::static_cast_<uint32_t>(qi::_1)] |
       (identifier[phx::ref(r.kind) = uint8_t(kRecordRegister), instr_op(phx::ref(r), qi::_1, fid, ln)] >>
        -offset[phx::ref(r.extra) = phx::static_cast_<uint32_t>(qi::_1)]));
}

}  // namespace ardix
}  // namespace tarvix
