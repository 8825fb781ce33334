// The grammar of one line of PIC18 inline assembly: a label, an
// instruction, or a label followed by an instruction. Its attribute tells
// whether the line holds an instruction (a data directive does not).
#pragma once

#include <cstdint>

#include "asm_common/asm_data_grammar.h"
#include "asm_common/asm_label_grammar.h"
#include "asm_pic18/asm_groups.h"

namespace tarvix {
namespace ardix {

class COperand;

struct asm_top_grammar : qi::grammar<AsmIterator, bool(), asm_skipper> {
  asm_top_grammar(COperand*& operand, SInstr& record, const uint32_t& file_id, const uint16_t& line);

  AsmLineRefs refs;
  asm_label_grammar label;
  asm_data_grammar data;
  asm_movff_grammar movff;
  asm_lfsr_grammar lfsr;
  asm_table_access_grammar table_access;
  asm_destination_grammar destination;
  asm_file_grammar file;
  asm_literal_grammar literal;
  asm_bit_grammar bit;
  asm_no_operand_grammar no_operand;
  asm_call_grammar call;
  asm_branch_grammar branch;
  qi::rule<AsmIterator, bool(), asm_skipper> instruction;
  qi::rule<AsmIterator, bool(), asm_skipper> line_rule;
};

}  // namespace ardix
}  // namespace tarvix
