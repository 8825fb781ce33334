/*
 * Binds the shared assembling and recognising templates to the PIC18 statement grammar, and
 * registers a callback that passes assembly text on to AssembleText. Assembling needs a context
 * and a scope, while recognising works from the text alone.
 */
#include "asm_pic18/assemble_text.h"

#include "asm_common/asm_text.h"
#include "asm_pic18/asm_pic18_grammars.h"
#include "ir/operands/operand_kinds.h"

namespace tarvix {
namespace halcyra {

std::shared_ptr<COperand> AssembleText(const asm_context& context, const asm_iterator& first,
                                       const asm_iterator& last, const asm_scope& scope,
                                       std::shared_ptr<COperand> code, int marker_flag) {
  return assemble_asm_text<grammar_asm>(context, first, last, scope, std::move(code),
                                        marker_flag);
}

bool RecogniseAssemblyStatement(asm_iterator& first, const asm_iterator& last) {
  return recognise_asm_statement<grammar_asm>(first, last);
}

void install_pic18_assembler() {
  SetAsmAssembler([](const std::shared_ptr<IContext>& context, const my_position_iterator& first,
                     const my_position_iterator& last, const std::shared_ptr<CScope>& scope,
                     const OperandPtr& code) {
    // The callback's result tells only whether an operand came back, so a null operand is what
    // reports failure.
    return AssembleText(context, first, last, scope, code) != nullptr;
  });
}

}  // namespace halcyra
}  // namespace tarvix
