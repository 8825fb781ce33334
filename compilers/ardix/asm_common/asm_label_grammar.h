// A label ("name:") and the data directive ("data 1, 2, \"text\"") of
// inline assembly. Both append their records to list 1 of the line's code
// operand while the line is parsed, so they stand before the instruction
// that follows on the same line.
#pragma once

#include <cstdint>
#include <string>

#include "asm_common/asm_expression_grammar.h"
#include "asm_common/asm_identifier_grammar.h"

namespace tarvix {
namespace ardix {

class COperand;

// The references are read when the actions run, not when the grammar is
// built.
struct asm_label_grammar : qi::grammar<AsmIterator, qi::locals<std::string>, asm_skipper> {
  asm_label_grammar(COperand*& operand, const uint32_t& file_id, const uint16_t& line);
  qi::rule<AsmIterator, qi::locals<std::string>, asm_skipper> label;
  asm_identifier_grammar identifier;
};

struct asm_data_grammar : qi::grammar<AsmIterator, asm_skipper> {
  asm_data_grammar(COperand*& operand, const uint32_t& file_id, const uint16_t& line);
  qi::rule<AsmIterator, asm_skipper> data;
  asm_expression_grammar expression;
  asm_string_grammar string;
};

}  // namespace ardix
}  // namespace tarvix
