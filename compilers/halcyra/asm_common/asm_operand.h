// Constant expressions of assembly operands, evaluated while they are read,
// and the offsets (+2, -1) after a register name. Binary operators group to
// the right: the right operand of each is read at the operator's own level.
#pragma once

#include "asm_common/asm_identifier.h"

namespace tarvix {
namespace halcyra {

using asm_level_rule =
    qi::rule<asm_iterator, int64_t(asm_scope), qi::locals<int64_t>, asm_skipper>;

struct grammar_asm_operand : qi::grammar<asm_iterator, int64_t(asm_scope), asm_skipper> {
  // With `syntax_only` set every name and type query reads 0 unlooked-up.
  grammar_asm_operand(const asm_context& context, bool syntax_only);
  grammar_asm_operand(const grammar_asm_operand&) = delete;
  grammar_asm_operand& operator=(const grammar_asm_operand&) = delete;

  grammar_asm_identifier identifier;
  asm_value_rule primary;
  asm_level_rule logical, bitwise, shift, additive, multiplicative, unary;
  asm_value_rule start;
};

// One or more "+" or "-" terms, each a whole expression, summed from 0.
struct grammar_asm_offset : qi::grammar<asm_iterator, int64_t(asm_scope), asm_skipper> {
  grammar_asm_offset(const asm_context& context, bool syntax_only);
  grammar_asm_offset(const grammar_asm_offset&) = delete;
  grammar_asm_offset& operator=(const grammar_asm_offset&) = delete;

  grammar_asm_operand operand;
  asm_value_rule start;
};

}  // namespace halcyra
}  // namespace tarvix
