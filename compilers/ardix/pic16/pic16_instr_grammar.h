// The grammar of one line of PIC12/16 inline assembly: a label, an
// instruction, or both. Its attribute tells whether the line holds an
// instruction (a label alone and a data directive do not).
#pragma once

#include <cstdint>

#include "asm_common/asm_data_grammar.h"
#include "asm_common/asm_label_grammar.h"
#include "pic16/pic16_forms.h"

namespace tarvix {
namespace ardix {

class COperand;

struct pic16_instr_grammar : qi::grammar<AsmIterator, bool(), asm_skipper> {
  // `enhanced` is the core of this line: a later change of the setting
  // takes effect from the next line on.
  pic16_instr_grammar(SInstr& record, COperand*& operand, const uint32_t& file_id, const uint16_t& line,
                      bool enhanced);

  Pic16LineRefs refs;
  asm_label_grammar label;
  asm_data_grammar data;
  pic16_fsr_add_form fsr_add_instr;
  pic16_indf_move_form indf_move_instr;
  pic16_byte_form byte_instr;
  pic16_file_form file_instr;
  pic16_literal_form literal_instr;
  pic16_bit_form bit_instr;
  pic16_no_operand_form noop_instr;
  pic16_call_form call_instr;
  pic16_jump_form jump_instr;
  qi::rule<AsmIterator, bool(), asm_skipper> instruction;
  qi::rule<AsmIterator, bool(), asm_skipper> line_rule;
};

}  // namespace ardix
}  // namespace tarvix
