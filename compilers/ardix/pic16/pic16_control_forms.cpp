// The forms without operand, and calls and jumps.
#include "pic16/pic16_form_support.h"

namespace tarvix {
namespace ardix {

// Writes the code and the kind only: nothing else of a form that failed
// before it (retfie's literal attempt) can be left but what it would
// write itself.
pic16_no_operand_form::pic16_no_operand_form(const Pic16LineRefs& refs)
    : pic16_no_operand_form::base_type(instruction), table(Pic16Table::kNoOperand, refs.enhanced) {
  phx::function<pic16_first_code_impl> first;
  instruction = table[phx::ref(refs.record.code) = first(qi::_1),
                      phx::ref(refs.record.kind) = uint8_t(0)];
}

// A number is an absolute address (tried first); a name a function.
pic16_call_form::pic16_call_form(const Pic16LineRefs& refs)
    : pic16_call_form::base_type(instruction), table(Pic16Table::kCall, refs.enhanced) {
  TARVIX_PIC16_FORM_RECORD(refs);
  phx::function<call_op_impl> call_op;
  instruction = table[phx::ref(r.code) = first(qi::_1), phx::ref(r.kind) = uint8_t(0)] >>
                (expression[phx::ref(r.operand) = phx::static_cast_<uint32_t>(qi::_1),
                            phx::ref(r.extra) = 1u] |
                 identifier[call_op(phx::ref(r), qi::_1, fid, ln)]);
}

// A number is an absolute address and takes the known-target code; a name
// is a label, defined already or pending.
pic16_jump_form::pic16_jump_form(const Pic16LineRefs& refs)
    : pic16_jump_form::base_type(instruction), table(Pic16Table::kJump, refs.enhanced) {
  TARVIX_PIC16_FORM_RECORD(refs);
  phx::function<jump_op_impl> jump_op;
  instruction =
      table[qi::_a = qi::_1, phx::ref(r.kind) = uint8_t(0)] >>
      (expression[phx::ref(r.code) = first(qi::_a), phx::ref(r.operand) = phx::static_cast_<uint32_t>(qi::_1),
                  phx::ref(r.extra) = 1u] |
       identifier[jump_op(phx::ref(r), qi::_1, qi::_a, fid, ln)]);
}

}  // namespace ardix
}  // namespace tarvix
