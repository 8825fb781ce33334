// The forms on one file register: clrf/movwf, and the bit operations.
#include "pic16/pic16_form_support.h"

namespace tarvix {
namespace ardix {

pic16_file_form::pic16_file_form(const Pic16LineRefs& refs)
    : pic16_file_form::base_type(instruction), table(Pic16Table::kFile, refs.enhanced) {
  TARVIX_PIC16_FORM_RECORD(refs);
  // The offset is optional and its store runs after instr_op, so a written offset has the last
  // word on byte_index.
  instruction = table[phx::ref(r.code) = first(qi::_1), phx::ref(r.kind) = uint8_t(kRecordRegister)] >>
                identifier[instr_op(phx::ref(r), qi::_1, fid, ln)] >>
                -offset[phx::ref(r.byte_index) = low16(qi::_1)];
}

pic16_bit_form::pic16_bit_form(const Pic16LineRefs& refs)
    : pic16_bit_form::base_type(instruction), table(Pic16Table::kBit, refs.enhanced) {
  TARVIX_PIC16_FORM_RECORD(refs);
  phx::function<pic16_check_range_impl> check;
  // The comma and bit number are required: without them the form just fails and the next one is
  // tried. A number outside 0..7 throws instead, so bit 8 ends the line with "bit number 8 out of
  // range 0..7".
  instruction = table[phx::ref(r.code) = first(qi::_1), phx::ref(r.kind) = uint8_t(kRecordRegister)] >>
                identifier[instr_op(phx::ref(r), qi::_1, fid, ln)] >>
                -offset[phx::ref(r.byte_index) = low16(qi::_1)] >> qi::lit(',') >>
                expression[phx::ref(r.extra) = phx::static_cast_<uint32_t>(
                                check(qi::_1, 0, 7, std::string("bit number")))];
}

}  // namespace ardix
}  // namespace tarvix
