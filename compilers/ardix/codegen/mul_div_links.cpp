// The Bit links of '*', '/' and '%' (bit operands, constant folding, a
// constant divisor of zero) and the hardware-multiplier case of '*'.
#include <cstdint>
#include <string>

#include "codegen/link_records.h"
#include "codegen/operator_links.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

namespace {

std::string FileName(int32_t file_id) {
  CGlobalScope* global = GlobalScope();
  return global ? global->GetFileName(uint32_t(file_id)) : std::string();
}

void ReportAt(int32_t file_id, uint16_t line, const std::string& text) {
  Reporter().ReportErrorAt(FileName(file_id), line, text);
}

// A folded value: typed by the result unless the result is narrower than
// the value's own constant type.
COperand* FoldedValue(int64_t value, const COpResult* result) {
  int32_t low = int32_t(uint32_t(uint64_t(value)));
  CDataType* own = GetConstantType(low);
  CDataType* type = result->data_type;
  if (!type || (own && result->GetBitSize() < own->GetBitSize())) type = own;
  return NewConstOperand(low, type, 0);
}

// The folded outcome of two constants; null without a result descriptor.
COperand* Folded(COperation* op, int64_t value, const COpResult* result, int32_t file_id,
                 uint16_t line) {
  if (!result) return nullptr;
  if (result->kind == kResultCondition) {
    LinkRecords r;
    r.Add(value != 0 ? INSTR_ALWAYS_TRUE : INSTR_ALWAYS_FALSE);
    return r.Expand(op, file_id, line);
  }
  return FoldedValue(value, result);
}

// The divisor/dividend checks shared by '/' and '%'; true when `out` is the
// answer.
bool DivisionBitLink(C2OpOperation* op, bool remainder, int32_t file_id, uint16_t line,
                     COperand** out) {
  *out = nullptr;
  COperand* divisor = op->left;
  COperand* dividend = op->right;
  if (!divisor || !dividend) return true;
  if (IsConstant(divisor) && divisor->GetConstValue() == 0) {
    ReportAt(file_id, line, "Division by zero");
    return true;
  }
  if (IsConstant(divisor) && IsConstant(dividend)) {
    // C: the quotient truncates toward zero, the remainder takes the
    // dividend's sign.
    int64_t n = dividend->GetConstValue();
    int64_t d = divisor->GetConstValue();
    int64_t value = (n == INT64_MIN && d == -1) ? (remainder ? 0 : n)
                                                : (remainder ? n % d : n / d);
    *out = Folded(op, value, op->result, file_id, line);
    return true;
  }
  if (IsBitVariable(divisor) || IsBitVariable(dividend)) {
    ReportAt(file_id, line,
             std::string("Unsupported operation for 'bit' operand(s) (") +
                 (remainder ? "%" : "/") + ")");
    return true;
  }
  return false;
}

}  // namespace

COperand* CMulBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!left || !right || IsBitVariable(left) || IsBitVariable(right)) return nullptr;
  if (IsConstant(left) && IsConstant(right)) {
    uint64_t product = uint64_t(left->GetConstValue()) * uint64_t(right->GetConstValue());
    return Folded(this, int64_t(product), result, file_id, line);
  }
  return CMulOptimOperation::generate(file_id, line);
}

COperand* CMulOperation::generate(int32_t file_id, uint16_t line) {
  if (!left || !right || !result || result->kind != kResultTyped) return nullptr;
  // The low byte of the product does not depend on the signs: the hardware
  // multiplier alone.
  if (ResultBytes(result) == 1) {
    SInstrArray a;
    AppendInstrRecord(&a, IsConstant(left) ? INSTR_NUM_TO_W : INSTR_MEM_TO_W, kSelectLeft, 0, 0);
    AppendInstrRecord(&a, INSTR_VAL_MUL_W, kSelectRight, 0, 0);
    AppendInstrRecordFlag(&a, INSTR_MEM_TO_W, kRecordRegister, kRegPRODL, 0, 0);
    AppendInstrRecord(&a, INSTR_W_TO_MEM, kSelectResult, 0, 0);
    COperand* out = ExpandTemplate(a.records, a.count, file_id, line, 0);
    FreeInstrRecords(&a);
    return out;
  }
  return nullptr;
}

COperand* CDivBitOperation::generate(int32_t file_id, uint16_t line) {
  COperand* out = nullptr;
  if (DivisionBitLink(this, false, file_id, line, &out)) return out;
  return CDivOptimOperation::generate(file_id, line);
}

COperand* CRemBitOperation::generate(int32_t file_id, uint16_t line) {
  COperand* out = nullptr;
  if (DivisionBitLink(this, true, file_id, line, &out)) return out;
  return CRemOptimOperation::generate(file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
