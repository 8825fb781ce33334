// The selector of the two-operand '>>': the left operand is the count, the
// right one the value.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

COperand* CRshiftBaseOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  if (!result) return nullptr;
  SelectionKey key = frame.Key();
  const InstrTemplate* chosen = FindCase(templates::FindCaseTable("Rshift"), key);
  if (!chosen) return nullptr;
  if (key.left_const && key.right_const) {
    // The value at its width, extended by its own type to 32 bits, shifted
    // by the count's low five bits.
    int64_t value = AtWidth(ConstAtWidth(right), key.right_width, key.right_signed);
    value = AtWidth(value, 32, key.right_signed);
    int shift = int(uint64_t(ConstAtWidth(left)) & 31);
    int64_t shifted = key.right_signed ? (value >> shift)
                                       : int64_t((uint64_t(value) & 0xFFFFFFFF) >> shift);
    if (key.form == ResultForm::kCondition)
      return frame.ExpandCondition(AtWidth(shifted, 32, false) != 0);
    return frame.FoldedShift(shifted);
  }
  return frame.Expand(chosen);
}

}  // namespace ardix
}  // namespace tarvix
