#include "codegen/operation.h"

#include "model/data_type.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

COperation::~COperation() = default;

COperand* COperation::PrepareResult(COperand* result, int32_t, uint16_t) { return result; }

namespace {
void ByteForBitResult(COpResult* result) {
  if (result && result->kind == kResultTyped && result->GetBitSize() == 1)
    if (CDataType* byte = GetUnsignedCharType()) result->data_type = byte;
}
}  // namespace

C2OpOperation::C2OpOperation(COperand* left, COperand* right, COpResult* result, bool order_flag)
    : order_flag(order_flag), left(left), right(right), result(result) {
  ByteForBitResult(result);
}

C1OpOperation::C1OpOperation(COperand* operand, COpResult* result)
    : operand(operand), result(result) {
  ByteForBitResult(result);
}

}  // namespace ardix
}  // namespace tarvix
