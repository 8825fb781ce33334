#include "asm_pic16/assemble_text.h"

#include "asm_common/asm_text.h"
#include "asm_pic16/asm_pic16_grammars.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {

std::shared_ptr<COperand> AssembleText(const asm_context& context, const asm_iterator& first,
                                       const asm_iterator& last, const asm_scope& scope,
                                       std::shared_ptr<COperand> code, int marker_flag) {
  return assemble_asm_text<grammar_asm>(context, first, last, scope, std::move(code),
                                        marker_flag);
}

bool RecogniseAssemblyStatement(asm_iterator& first, const asm_iterator& last) {
  return recognise_asm_statement<grammar_asm>(first, last);
}

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
