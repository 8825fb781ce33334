// The selector of '=='.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

// Looks up the template before it folds, so two constants get an answer only where the table has a
// case for their key; otherwise the result is nullptr.
COperand* CEquBaseOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  if (!result) return nullptr;
  SelectionKey key = frame.Key();
  const InstrTemplate* chosen = FindCase(templates::FindCaseTable("Equ"), key);
  if (!chosen) return nullptr;
  if (key.left_const && key.right_const) {
    bool equal = ConstAtWidth(left) == ConstAtWidth(right);
    // At 32 bits only the four bytes count: -1 and 0xFFFFFFFF are equal here, though they differ
    // as 64-bit numbers.
    if (key.left_width == 32)
      equal = (uint64_t(ConstAtWidth(left)) & 0xFFFFFFFF) ==
              (uint64_t(ConstAtWidth(right)) & 0xFFFFFFFF);
    if (key.form == ResultForm::kCondition) return frame.ExpandCondition(equal);
    return frame.FoldedValue(equal ? 1 : 0);
  }
  return frame.Expand(chosen);
}

}  // namespace ardix
}  // namespace tarvix
