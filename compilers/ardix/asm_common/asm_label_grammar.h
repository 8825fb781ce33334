// A label ("name:") of inline assembly. Its record goes to list 1 of the
// line's code operand while the line is parsed, so it stands before the
// instruction that follows on the same line.
#pragma once

#include <cstdint>
#include <string>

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

}  // namespace ardix
}  // namespace tarvix
