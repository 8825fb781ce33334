#include "asm_pic18/asm_group_support.h"

namespace tarvix {
namespace ardix {

// The access-bank operand is read and dropped: the linker chooses it by
// the variable's address.
asm_file_grammar::asm_file_grammar(const AsmLineRefs& refs) : asm_file_grammar::base_type(instruction) {
  TARVIX_ASM_GROUP_RECORD(refs);
  TARVIX_ASM_REGISTER_OPERAND_ACTIONS;
  instruction = table[phx::ref(r.code) = first(qi::_1), phx::ref(r.kind) = uint8_t(kRecordRegister)] >>
                identifier[instr_op(phx::ref(r), qi::_1, fid, ln)] >>
                -offset[phx::ref(r.byte_index) = low16(qi::_1)] >> -(qi::lit(',') >> qi::omit[expression]);
}

}  // namespace ardix
}  // namespace tarvix
