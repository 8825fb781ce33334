#include "asm_pic18/asm_group_support.h"

namespace tarvix {
namespace ardix {

asm_movff_grammar::asm_movff_grammar(const AsmLineRefs& refs)
    : asm_movff_grammar::base_type(instruction) {
  SInstr& r = refs.record;
  auto fid = phx::cref(refs.file_id);
  auto ln = phx::cref(refs.line);
  phx::function<first_code_impl> first;
  phx::function<low16_impl> low16;
  phx::function<instr_op_impl> instr_op(instr_op_impl{Pic18Registers()});
  phx::function<instr_op2_impl> instr_op2(instr_op2_impl{Pic18Registers()});
  instruction = table[phx::ref(r.code) = first(qi::_1), phx::ref(r.kind) = uint8_t(kRecordRegister)] >>
                identifier[instr_op(phx::ref(r), qi::_1, fid, ln)] >>
                -offset[phx::ref(r.byte_index) = low16(qi::_1)] >> qi::lit(',') >>
                identifier[instr_op2(phx::ref(r), qi::_1, fid, ln)] >>
                -offset[phx::ref(r.byte_index2) = low16(qi::_1)];
}

}  // namespace ardix
}  // namespace tarvix
