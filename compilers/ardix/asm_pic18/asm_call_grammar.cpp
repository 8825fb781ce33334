#include "asm_pic18/asm_group_support.h"

namespace tarvix {
namespace ardix {

// A number is an absolute address (tried first, so "call beach" is 0xBEAC);
// a name a function. The fast flag belongs to call only: after rcall the
// comma and the rest are left over, though the flag was stored.
asm_call_grammar::asm_call_grammar(const AsmLineRefs& refs) : asm_call_grammar::base_type(instruction) {
  TARVIX_ASM_GROUP_RECORD(refs);
  phx::function<low16_impl> low16;
  phx::function<call_op_impl> call_op;
  instruction =
      table[phx::ref(r.code) = first(qi::_1), phx::ref(r.kind) = uint8_t(0)] >>
      (expression[phx::ref(r.operand) = phx::static_cast_<uint32_t>(qi::_1), phx::ref(r.extra) = 1u] |
       identifier[call_op(phx::ref(r), qi::_1, fid, ln)]) >>
      -(qi::lit(',') >> expression[phx::ref(r.byte_index) = low16(qi::_1)] >>
        qi::eps(phx::ref(r.code) == uint32_t(INSTR_CALL)));
}

}  // namespace ardix
}  // namespace tarvix
