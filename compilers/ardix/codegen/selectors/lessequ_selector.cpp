// The selector of '<='. A, the expression's left operand, is in the right
// slot; B in the left one.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

COperand* CLessequOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  if (!result) return nullptr;
  SelectionKey key = frame.Key();
  if (key.left_const && key.right_const) {
    bool widths = (key.left_width == 32 && key.right_width == 32) ||
                  ((key.left_width == 8 || key.left_width == 16) &&
                   (key.right_width == 8 || key.right_width == 16));
    if (!widths) return nullptr;
    // The fold compares the values as the code does, whatever their
    // signedness, so that a constant and a variable give one answer.
    bool less = ConstAtWidth(right) <= ConstAtWidth(left);
    if (key.form == ResultForm::kCondition) return frame.ExpandCondition(less);
    int bits = result->GetBitSize();
    if (bits != 8 && bits != 16 && bits != 32) return nullptr;
    return frame.FoldedValue(less ? 1 : 0);
  }
  return frame.Expand(FindCase(templates::FindCaseTable("Lessequ"), key));
}

}  // namespace ardix
}  // namespace tarvix
