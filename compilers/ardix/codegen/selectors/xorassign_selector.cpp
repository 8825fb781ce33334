// The selector of '^='.
#include "codegen/links/operator_links.h"
#include "codegen/selectors/store_cases.h"

namespace tarvix {
namespace ardix {

COperand* CXorassignOperation::generate(int32_t file_id, uint16_t line) {
  return SelectStore(this, &left, &right, result, "Xorassign", file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
