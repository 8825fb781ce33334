// The selector of the two-operand '|'.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

COperand* COrOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  if (!result) return nullptr;
  SelectionKey key = frame.Key();
  const InstrTemplate* chosen = FindCase(templates::FindCaseTable("Or"), key);
  if (!chosen) return nullptr;
  if (key.left_const && key.right_const) {
    // Each value by its own type, combined at 32 bits.
    int64_t value = AtWidth(ConstAtWidth(left) | ConstAtWidth(right), 32, false);
    if (key.form == ResultForm::kCondition) return frame.ExpandCondition(value != 0);
    return frame.FoldedArithmetic(value);
  }
  return frame.Expand(chosen);
}

}  // namespace ardix
}  // namespace tarvix
