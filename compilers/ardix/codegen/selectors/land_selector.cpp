// The selector of '&&'.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

// Folds only when both operands are constants and the table has a case for them; a lone constant,
// even 0, still goes through the template.
COperand* CLandBaseOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  if (!result) return nullptr;
  SelectionKey key = frame.Key();
  const InstrTemplate* chosen = FindCase(templates::FindCaseTable("Land"), key);
  if (!chosen) return nullptr;
  if (key.left_const && key.right_const) {
    // Each constant is cut to its own width before the test against zero, so 0x100 held in 8 bits
    // counts as false.
    bool holds = AtWidth(left->GetConstValue(), key.left_width, false) != 0 &&
                 AtWidth(right->GetConstValue(), key.right_width, false) != 0;
    if (key.form == ResultForm::kCondition) return frame.ExpandCondition(holds);
    return frame.FoldedValue(holds ? 1 : 0);
  }
  return frame.Expand(chosen);
}

}  // namespace ardix
}  // namespace tarvix
