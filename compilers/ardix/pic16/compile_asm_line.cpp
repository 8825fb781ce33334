// The PIC12/16 line compiler: the shared frame with the PIC12/16 grammar,
// built for each line with the core chosen at that moment.
#include "asm_common/compile_asm_line.h"

#include "asm_common/asm_line_compiler.h"
#include "model/model_services.h"
#include "pic16/pic16_instr_grammar.h"

namespace tarvix {
namespace ardix {

namespace {

bool ParseLine(AsmIterator first, AsmIterator last, COperand*& operand, SInstr& record,
               bool* has_instruction) {
  pic16_instr_grammar grammar(record, operand, record.file_id, record.line,
                              GetModelSettings().EnhancedCore);
  asm_skipper skipper;
  return qi::phrase_parse(first, last, grammar, skipper, qi::skip_flag::postskip, *has_instruction);
}

}  // namespace

COperand* CompileAsmLine(const std::string& text, uint32_t file_id, uint16_t line, COperand* operand,
                         const std::string& /*message*/, bool keep_optimisable) {
  return CompileAsmLineWith(ParseLine, text, file_id, line, operand, keep_optimisable);
}

}  // namespace ardix
}  // namespace tarvix
