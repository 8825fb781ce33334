// The data directive of inline assembly: "data 1, 2, \"text\"" appends one
// data record per value and per character (and a zero after each string)
// to list 1 of the line's code operand while the line is parsed.
#pragma once

#include <cstdint>

#include "asm_common/asm_expression_grammar.h"
#include "asm_common/asm_identifier_grammar.h"

namespace tarvix {
namespace ardix {

class COperand;

struct asm_data_grammar : qi::grammar<AsmIterator, asm_skipper> {
  asm_data_grammar(COperand*& operand, const uint32_t& file_id, const uint16_t& line);
  qi::rule<AsmIterator, asm_skipper> data;
  asm_expression_grammar expression;
  asm_string_grammar string;
};

}  // namespace ardix
}  // namespace tarvix
