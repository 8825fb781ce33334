/*
 * Reads register instructions whose destination operand selects one of the mnemonic's two codes.
 */
#include "asm_pic18/asm_group_support.h"

namespace tarvix {
namespace ardix {

asm_destination_grammar::asm_destination_grammar(const AsmLineRefs& refs)
    : asm_destination_grammar::base_type(instruction) {
  TARVIX_ASM_GROUP_RECORD(refs);
  TARVIX_ASM_REGISTER_OPERAND_ACTIONS;
  phx::function<destination_code_impl> destination_code;
  // The destination comes after the name, so the pair waits in _a: 0 stores the first code, 1 or
  // another value the second.
  instruction = table[qi::_a = qi::_1, phx::ref(r.kind) = uint8_t(kRecordRegister)] >>
                identifier[instr_op(phx::ref(r), qi::_1, fid, ln)] >>
                -offset[phx::ref(r.byte_index) = low16(qi::_1)] >> qi::lit(',') >>
                expression[phx::ref(r.code) = destination_code(qi::_a, qi::_1)] >>
                -(qi::lit(',') >> qi::omit[expression]);
}

}  // namespace ardix
}  // namespace tarvix
