// The selector of '--': the operand is decremented in place; a condition
// tests its new value, and a value (or no result at all) is the operand.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"

namespace tarvix {
namespace ardix {

COperand* CMinusminusOperation::generate(int32_t file_id, uint16_t line) {
  if (result && result->kind == kResultFromOperands) return nullptr;
  if (!operand || operand->kind == kOperandConst) return nullptr;
  SelectionKey key;
  if (!result) {
    key.form = ResultForm::kValue;
  } else if (result->kind == kResultCondition) {
    key.form = ResultForm::kCondition;
  } else if (result->kind == kResultTyped) {
    if (!IsSameDataType(result->data_type, result->pointer_level, operand->data_type,
                        operand->pointer_level))
      return nullptr;
    key.form = ResultForm::kValue;
  } else {
    return nullptr;
  }
  key.left_width = operand->GetBitSize();
  key.left_signed = operand->IsSigned();
  SelectionFrame frame(this, &operand, nullptr, result, nullptr, file_id, line);
  return frame.Expand(FindCase(templates::FindCaseTable("Minusminus"), key));
}

}  // namespace ardix
}  // namespace tarvix
