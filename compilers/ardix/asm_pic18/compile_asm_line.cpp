/*
 * Plugs the PIC18 grammar into the shared line compiler, which receives ParseLine as a callback.
 */
#include "asm_common/compile_asm_line.h"

#include "asm_common/asm_line_compiler.h"
#include "asm_pic18/asm_top_grammar.h"

namespace tarvix {
namespace ardix {

namespace {

bool ParseLine(AsmIterator first, AsmIterator last, COperand*& operand, SInstr& record,
               bool* has_instruction) {
  // The position comes from the record, so the caller must fill in file_id and line first.
  asm_top_grammar grammar(operand, record, record.file_id, record.line);
  asm_skipper skipper;
  // first is a copy, so success doesn't tell how far parsing went: "nop xyz" passes as nop.
  return qi::phrase_parse(first, last, grammar, skipper, qi::skip_flag::postskip, *has_instruction);
}

}  // namespace

COperand* CompileAsmLine(const std::string& text, uint32_t file_id, uint16_t line, COperand* operand,
                         const std::string& /*message*/, bool keep_optimisable) {
  return CompileAsmLineWith(ParseLine, text, file_id, line, operand, keep_optimisable);
}

}  // namespace ardix
}  // namespace tarvix
