// The selector of the two-operand '+'.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

COperand* CPlusBaseOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  if (!result) return nullptr;
  SelectionKey key = frame.Key();
  const InstrTemplate* chosen = FindCase(templates::FindCaseTable("Plus"), key);
  if (!chosen) return nullptr;
  if (key.left_const && key.right_const) {
    // Each value by its own type, summed at 32 bits: 0xFFFF + 1 is true.
    int64_t sum = AtWidth(ConstAtWidth(left) + ConstAtWidth(right), 32, false);
    if (key.form == ResultForm::kCondition) return frame.ExpandCondition(sum != 0);
    return frame.FoldedArithmetic(sum);
  }
  return frame.Expand(chosen);
}

}  // namespace ardix
}  // namespace tarvix
