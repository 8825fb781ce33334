// The selector of unary '-': the one-operand scheme with its own cases.
#include "codegen/links/operator_links.h"
#include "codegen/selectors/unary_scheme.h"

namespace tarvix {
namespace ardix {

COperand* CNegBaseOperation::generate(int32_t file_id, uint16_t line) {
  return SelectOneOperand(this, "Neg", file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
