// The selector of '!='. Its constructor has put a lone constant on the
// left of the expression (the right slot).
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

COperand* CNequBaseOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  if (!result) return nullptr;
  SelectionKey key = frame.Key();
  const InstrTemplate* chosen = FindCase(templates::FindCaseTable("Nequ"), key);
  if (!chosen) return nullptr;
  if (key.left_const && key.right_const) {
    // The fold answers as the code would: narrower operands by their
    // values, 32-bit ones by their four bytes.
    bool differ = ConstAtWidth(left) != ConstAtWidth(right);
    if (key.left_width == 32)
      differ = (uint64_t(ConstAtWidth(left)) & 0xFFFFFFFF) !=
               (uint64_t(ConstAtWidth(right)) & 0xFFFFFFFF);
    if (key.form == ResultForm::kCondition) return frame.ExpandCondition(differ);
    return frame.FoldedValue(differ ? 1 : 0);
  }
  return frame.Expand(chosen);
}

}  // namespace ardix
}  // namespace tarvix
