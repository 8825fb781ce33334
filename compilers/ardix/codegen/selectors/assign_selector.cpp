// The selector of '=' for integer and pointer values.
#include "codegen/links/operator_links.h"
#include "codegen/selectors/store_cases.h"

namespace tarvix {
namespace ardix {

COperand* CAssignBaseOperation::generate(int32_t file_id, uint16_t line) {
  return SelectStore(this, &left, &right, result, "Assign", file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
