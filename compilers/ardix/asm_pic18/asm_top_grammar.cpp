#include "asm_pic18/asm_top_grammar.h"

#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>

namespace tarvix {
namespace ardix {

asm_top_grammar::asm_top_grammar(COperand*& operand, SInstr& record, const uint32_t& file_id,
                                 const uint16_t& line)
    : asm_top_grammar::base_type(line_rule),
      refs{record, file_id, line},
      label(operand, file_id, line),
      data(operand, file_id, line),
      movff(refs),
      lfsr(refs),
      table_access(refs),
      destination(refs),
      file(refs),
      literal(refs),
      bit(refs),
      no_operand(refs),
      call(refs),
      branch(refs) {
  using qi::_val;
  // The order decides between mnemonics that share a beginning: movff
  // before movf, the literal group's return/retfie with an operand before
  // the bare ones, bcf before bc.
  instruction = data[_val = false] |
                (movff | lfsr | table_access | destination | file | literal | bit | no_operand |
                 call | branch)[_val = true];
  line_rule = (label[_val = false] >> -instruction[_val = qi::_1]) | instruction[_val = qi::_1];
}

}  // namespace ardix
}  // namespace tarvix
