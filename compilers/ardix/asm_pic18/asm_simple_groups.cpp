// The groups without operands: no-operand instructions and table access.
#include "asm_pic18/asm_group_support.h"

namespace tarvix {
namespace ardix {

// return and retfie clear the operand a failed literal attempt may have
// left; no other group shares a beginning with the rest, so their operand
// is 0 already.
asm_no_operand_grammar::asm_no_operand_grammar(const AsmLineRefs& refs)
    : asm_no_operand_grammar::base_type(instruction) {
  phx::function<first_code_impl> first;
  instruction = table[phx::ref(refs.record.code) = first(qi::_1), phx::ref(refs.record.operand) = 0u] >>
                qi::eps[phx::ref(refs.record.kind) = uint8_t(0)];
}

asm_table_access_grammar::asm_table_access_grammar(const AsmLineRefs& refs)
    : asm_table_access_grammar::base_type(instruction) {
  phx::function<first_code_impl> first;
  instruction = table[phx::ref(refs.record.code) = first(qi::_1)] >>
                qi::eps[phx::ref(refs.record.kind) = uint8_t(0)];
}

}  // namespace ardix
}  // namespace tarvix
