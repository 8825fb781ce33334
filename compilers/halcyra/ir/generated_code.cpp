/*
 * Gathers an operand's records depth first: the operands of a code operand's operation come before
 * its own records, so values are ready before the code that uses them. The three-argument form
 * does the work; the other calls it with an empty spent list and so only copies.
 */
#include "ir/generated_code.h"

#include <algorithm>
#include <iterator>

namespace tarvix {
namespace halcyra {

void AppendGeneratedCode(const OperandPtr& operand, InstrList* code,
                         const std::vector<const COperand*>& spent) {
  if (!operand) return;
  if (operand->get_kind() == kCodeOperand && operand->get_operation())
    for (const OperandPtr& part : operand->get_operation()->get_operands())
      AppendGeneratedCode(part, code, spent);
  // A post-fix operand's visit reaches its inner operand's code as well.
  const bool moves = operand->get_kind() != kPostFixOperand &&
                     std::find(spent.begin(), spent.end(), operand.get()) != spent.end();
  if (!moves) {
    InstrList own = operand->get_code();
    code->insert(code->end(), own.begin(), own.end());
    return;
  }
  // Moving empties the operand's list, so a spent operand gives its records only once.
  operand->visit_code([code](InstrList& own) {
    if (code->empty())
      code->swap(own);
    else
      code->insert(code->end(), std::make_move_iterator(own.begin()),
                   std::make_move_iterator(own.end()));
    own.clear();
  });
}

void AppendGeneratedCode(const OperandPtr& operand, InstrList* code) {
  static const std::vector<const COperand*> none;
  AppendGeneratedCode(operand, code, none);
}

}  // namespace halcyra
}  // namespace tarvix
