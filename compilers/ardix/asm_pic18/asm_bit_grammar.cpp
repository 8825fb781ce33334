/*
 * Reads a mnemonic, a register name with an optional offset, and a required second operand,
 * storing each part as it matches.
 */
#include "asm_pic18/asm_group_support.h"

namespace tarvix {
namespace ardix {

asm_bit_grammar::asm_bit_grammar(const AsmLineRefs& refs) : asm_bit_grammar::base_type(instruction) {
  TARVIX_ASM_GROUP_RECORD(refs);
  TARVIX_ASM_REGISTER_OPERAND_ACTIONS;
  // The second operand goes to `extra`; a third is parsed but its value dropped.
  instruction = table[phx::ref(r.code) = first(qi::_1), phx::ref(r.kind) = uint8_t(kRecordRegister)] >>
                identifier[instr_op(phx::ref(r), qi::_1, fid, ln)] >>
                -offset[phx::ref(r.byte_index) = low16(qi::_1)] >> qi::lit(',') >>
                expression[phx::ref(r.extra) = phx::static_cast_<uint32_t>(qi::_1)] >>
                -(qi::lit(',') >> qi::omit[expression]);
}

}  // namespace ardix
}  // namespace tarvix
