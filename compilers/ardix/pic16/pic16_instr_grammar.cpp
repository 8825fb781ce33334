#include "pic16/pic16_instr_grammar.h"

#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>

namespace tarvix {
namespace ardix {

pic16_instr_grammar::pic16_instr_grammar(SInstr& record, COperand*& operand, const uint32_t& file_id,
                                         const uint16_t& line, bool enhanced)
    : pic16_instr_grammar::base_type(line_rule),
      refs{record, file_id, line, enhanced},
      label(operand, file_id, line),
      data(operand, file_id, line),
      fsr_add_instr(refs),
      indf_move_instr(refs),
      byte_instr(refs),
      file_instr(refs),
      literal_instr(refs),
      bit_instr(refs),
      noop_instr(refs),
      call_instr(refs),
      jump_instr(refs) {
  using qi::_val;
  // The order decides between forms that share a beginning: the literal
  // retfie before the bare one, the bare callw before call.
  instruction = data[_val = false] |
                (fsr_add_instr | indf_move_instr | byte_instr | file_instr | literal_instr | bit_instr |
                 noop_instr | call_instr | jump_instr)[_val = true];
  line_rule = (label[_val = false] >> -instruction[_val = qi::_1]) | instruction[_val = qi::_1];
}

}  // namespace ardix
}  // namespace tarvix
