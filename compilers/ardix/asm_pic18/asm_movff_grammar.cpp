/*
 * Parses movff's two names, each with an optional offset, into the two operands of one record.
 */
#include "asm_pic18/asm_group_support.h"

namespace tarvix {
namespace ardix {

asm_movff_grammar::asm_movff_grammar(const AsmLineRefs& refs)
    : asm_movff_grammar::base_type(instruction) {
  TARVIX_ASM_GROUP_RECORD(refs);
  TARVIX_ASM_REGISTER_OPERAND_ACTIONS;
  phx::function<instr_op2_impl> instr_op2(instr_op2_impl{Pic18Registers()});
  // A missing offset stores nothing, so "movff _a+1, _b" ends with byte_index2 0 only because the
  // record already held 0.
  instruction = table[phx::ref(r.code) = first(qi::_1), phx::ref(r.kind) = uint8_t(kRecordRegister)] >>
                identifier[instr_op(phx::ref(r), qi::_1, fid, ln)] >>
                -offset[phx::ref(r.byte_index) = low16(qi::_1)] >> qi::lit(',') >>
                identifier[instr_op2(phx::ref(r), qi::_1, fid, ln)] >>
                -offset[phx::ref(r.byte_index2) = low16(qi::_1)];
}

}  // namespace ardix
}  // namespace tarvix
