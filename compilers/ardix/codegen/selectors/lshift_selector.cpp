// The selector of the two-operand '<<': the left operand is the count, the
// right one the value.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"

namespace tarvix {
namespace ardix {

COperand* CLshiftOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  if (!result) return nullptr;
  SelectionKey key = frame.Key();
  const InstrTemplate* chosen = FindCase(templates::FindCaseTable("Lshift"), key);
  if (!chosen) return nullptr;
  if (key.left_const && key.right_const) {
    // The value at its width, extended by its own type to 32 bits, shifted
    // by the count's low five bits; what leaves bit 31 is lost.
    int64_t value = AtWidth(ConstAtWidth(right), key.right_width, key.right_signed);
    int shift = int(uint64_t(ConstAtWidth(left)) & 31);
    int64_t shifted = AtWidth(int64_t(uint64_t(value) << shift), 32, key.right_signed);
    if (key.form == ResultForm::kCondition)
      return frame.ExpandCondition(AtWidth(shifted, 32, false) != 0);
    COperand* folded = frame.FoldedValue(shifted);
    // A constant is typed by its value; the shift's C type (an unsigned
    // char's promotes to int) is what it meets later: as the unsigned int
    // of 640, (unsigned char)10 << 6 made c ? (unsigned char)10 << 6 : -83
    // unsigned.
    const CDataType* type = result->data_type;
    if (folded && !folded->written_type && result->pointer_level == 0 && type &&
        type->GetKind() == kKindScalar && type->GetBitSize() == 16 &&
        folded->IsSigned() != type->IsSigned())
      folded->written_type = result->data_type;
    return folded;
  }
  return frame.Expand(chosen);
}

}  // namespace ardix
}  // namespace tarvix
