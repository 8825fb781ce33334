// The selector of '!', and of the one-operand scheme that unary '-' shares.
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "codegen/selectors/unary_scheme.h"

namespace tarvix {
namespace ardix {

COperand* SelectOneOperand(C1OpOperation* operation, const char* table, int32_t file_id,
                           uint16_t line) {
  SelectionFrame frame(operation, &operation->operand, nullptr, operation->result, nullptr,
                       file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  // Only a 32-bit value widens: a condition or a narrower value reads the
  // operand's own bytes.
  COpResult* result = operation->result;
  if (result && result->kind == kResultTyped && result->GetBitSize() == 32)
    frame.WidenFor32Bits();
  SelectionKey key = frame.Key();
  if (key.left_const || !result) return nullptr;
  if (result->kind != kResultTyped && result->kind != kResultCondition) return nullptr;
  return frame.Expand(FindCase(templates::FindCaseTable(table), key));
}

COperand* CLnotOperation::generate(int32_t file_id, uint16_t line) {
  return SelectOneOperand(this, "Lnot", file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
