// The selector of '++': the operand is incremented in place, byte by byte
// with the carry; a condition tests the new value.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"

namespace tarvix {
namespace ardix {

COperand* CPlusplusOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &operand, nullptr, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  if (!operand || operand->kind == kOperandConst) return nullptr;
  bool condition = false;
  if (result) {
    if (result->kind == kResultCondition) {
      condition = true;
    } else if (result->kind == kResultTyped) {
      // The value is the operand itself: another type would need a conversion.
      if (!IsSameDataType(result->data_type, result->pointer_level, operand->data_type,
                          operand->pointer_level))
        return nullptr;
    } else {
      return nullptr;
    }
  }
  const char* name = nullptr;
  switch (operand->GetBitSize()) {
    case 8: name = condition ? "PlusplusTest8" : "Plusplus8"; break;
    case 16: name = condition ? "PlusplusTest16" : "Plusplus16"; break;
    case 32: name = condition ? "PlusplusTest32" : "Plusplus32"; break;
    default: return nullptr;
  }
  return frame.Expand(templates::FindTemplate(name));
}

}  // namespace ardix
}  // namespace tarvix
