// The selector of '<<='.
#include "codegen/operator_links.h"
#include "codegen/selection_frame.h"
#include "codegen/store_cases.h"

namespace tarvix {
namespace ardix {

COperand* CLshiftassignOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, &right, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  SelectionKey key = frame.Key();
  // A constant destination cannot be written; two constants never fold.
  if (key.right_const) return nullptr;
  COperand* code =
      frame.Expand(FindStoreCaseFor(key.left_const ? "LshiftassignConst" : "Lshiftassign", key, frame));
  ExtendValueFromDestination(code, result, frame, file_id, line);
  TestWrittenDestination(code, result, frame, file_id, line);
  return code;
}

}  // namespace ardix
}  // namespace tarvix
