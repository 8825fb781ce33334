#include "asm_pic18/asm_group_support.h"

namespace tarvix {
namespace ardix {

// A number is an absolute address and takes the known-target code; a name
// is a label, defined already or pending.
asm_branch_grammar::asm_branch_grammar(const AsmLineRefs& refs) : asm_branch_grammar::base_type(instruction) {
  TARVIX_ASM_GROUP_RECORD(refs);
  phx::function<jump_op_impl> jump_op;
  instruction =
      table[qi::_a = qi::_1, phx::ref(r.kind) = uint8_t(0)] >>
      (expression[phx::ref(r.code) = first(qi::_a), phx::ref(r.operand) = phx::static_cast_<uint32_t>(qi::_1),
                  phx::ref(r.extra) = 1u] |
       identifier[jump_op(phx::ref(r), qi::_1, qi::_a, fid, ln)]);
}

}  // namespace ardix
}  // namespace tarvix
