#include "ir/generated_code.h"

namespace tarvix {
namespace halcyra {

void AppendGeneratedCode(const OperandPtr& operand, InstrList* code) {
  if (!operand) return;
  if (operand->get_kind() == kCodeOperand && operand->get_operation())
    for (const OperandPtr& part : operand->get_operation()->get_operands())
      AppendGeneratedCode(part, code);
  InstrList own = operand->get_code();
  code->insert(code->end(), own.begin(), own.end());
}

}  // namespace halcyra
}  // namespace tarvix
