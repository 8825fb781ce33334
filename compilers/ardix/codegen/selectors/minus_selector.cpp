// The selector of binary '-'. A, the minuend, is in the right slot; B in
// the left one.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

// Folds two constants before any table lookup, so it has to check the widths itself: both 32 bits,
// or each 8 or 16. Other operands go to the template.
COperand* CMinusOperation::generate(int32_t file_id, uint16_t line) {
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
    int64_t a = ConstAtWidth(right), b = ConstAtWidth(left);
    if (key.form == ResultForm::kCondition) {
      // At 32 bits the difference wraps: -1 - 0xFFFFFFFF has four zero bytes and is false.
      // Narrower operands compare by value, so -1 and 0xFFFF differ.
      bool differ = key.left_width == 32 ? (uint64_t(a - b) & 0xFFFFFFFF) != 0 : a != b;
      return frame.ExpandCondition(differ);
    }
    int bits = result->GetBitSize();
    if (bits != 8 && bits != 16 && bits != 32) return nullptr;
    // The result's type settles the wrap: 5 - 10 in 8 bits is -5 if signed, 251 if not.
    return frame.FoldedArithmetic(AtWidth(a - b, bits, key.result_signed));
  }
  return frame.Expand(FindCase(templates::FindCaseTable("Minus"), key));
}

}  // namespace ardix
}  // namespace tarvix
