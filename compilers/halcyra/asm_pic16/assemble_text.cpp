/*
 * Binds the shared assembler templates to this family's grammar_asm: one entry assembles a
 * statement, another checks its syntax alone, and the installer registers the first as the
 * assembler for assembly operands.
 */
#include "asm_pic16/assemble_text.h"

#include "asm_common/asm_text.h"
#include "asm_pic16/asm_pic16_grammars.h"
#include "ir/operands/operand_kinds.h"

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

void install_pic16_assembler() {
  SetAsmAssembler([](const std::shared_ptr<IContext>& context, const my_position_iterator& first,
                     const my_position_iterator& last, const std::shared_ptr<CScope>& scope,
                     const OperandPtr& code) {
    // marker_flag keeps its default of 0 here, so the records come between optimisation markers;
    // the caller learns success or failure, not the operand itself.
    return pic16::AssembleText(context, first, last, scope, code) != nullptr;
  });
}
}  // namespace halcyra
}  // namespace tarvix
