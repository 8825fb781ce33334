#include "pic16/pic16_form_support.h"

namespace tarvix {
namespace ardix {

// Destination 0 selects the W code, any other value the f code; the form
// ends after d (no access-bank operand on these cores).
pic16_byte_form::pic16_byte_form(const Pic16LineRefs& refs)
    : pic16_byte_form::base_type(instruction), table(Pic16Table::kByte, refs.enhanced) {
  TARVIX_PIC16_FORM_RECORD(refs);
  phx::function<pic16_destination_code_impl> destination_code;
  instruction = table[qi::_a = qi::_1, phx::ref(r.kind) = uint8_t(kRecordRegister)] >>
                identifier[instr_op(phx::ref(r), qi::_1, fid, ln)] >>
                -offset[phx::ref(r.byte_index) = low16(qi::_1)] >> qi::lit(',') >>
                expression[phx::ref(r.code) = destination_code(qi::_a, qi::_1)];
}

}  // namespace ardix
}  // namespace tarvix
