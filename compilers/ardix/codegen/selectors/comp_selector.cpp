// The selector of '~'.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

// An unsigned 8-bit operand in a condition has no case: the Optim link
// answers it (the complement of a promoted byte is never 0).
COperand* CCompOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &operand, nullptr, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  SelectionKey key = frame.Key();
  if (key.left_const || !result) return nullptr;
  return frame.Expand(FindCase(templates::FindCaseTable("Comp"), key));
}

}  // namespace ardix
}  // namespace tarvix
