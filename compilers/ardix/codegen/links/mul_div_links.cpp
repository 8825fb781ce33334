// The Bit links of '*', '/' and '%' (bit operands, constant folding, a
// constant divisor of zero) and the hardware-multiplier case of '*'.
#include <cstdint>
#include <string>

#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/function.h"
#include "model/object_id.h"
#include "model/scope.h"
#include "model/var.h"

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


// The routine "<prefix><w>_<w>" whose two parameters are unsigned of width
// w, chosen by the operand widths as '/' and '%' choose it; null when there
// is none.
CFunction* FindDivisionRoutine(const std::string& prefix, const COperand* l, const COperand* r) {
  int lw = l->GetBitSize(), rw = r->GetBitSize();
  if (lw == 1 || rw == 1) return nullptr;
  int w = lw == 8 && rw == 8 ? 8 : (lw > 16 || rw > 16) ? 32 : 16;
  if (lw > 32 || rw > 32) return nullptr;
  CGlobalScope* global = GlobalScope();
  if (!global) return nullptr;
  CDataType* type = global->FindIntegerType(uint16_t(w), false, false);
  CVar p0(0, "", type, 0), p1(0, "", type, 0);
  std::vector<CVar*> params = {&p0, &p1};
  std::string n = std::to_string(w);
  return global->FindFunction(prefix + n + "_" + n, &params, nullptr, false);
}

void AddVarRecord(SInstrArray* a, uint32_t code, const CVar* var, int byte) {
  AppendInstrRecordFlag(a, code, kRecordRegister, var->id, int16_t(byte), 0);
}

// Two's complement of `bytes` bytes, the carry rippling upward.
void NegateVar(SInstrArray* a, const CVar* var, int bytes) {
  for (int i = 0; i < bytes; ++i) AddVarRecord(a, INSTR_COMP_MEM_TO_MEM, var, i);
  AddVarRecord(a, INSTR_INC_MEM, var, 0);
  for (int i = 1; i < bytes; ++i) {
    AppendInstrRecord(a, INSTR_SKIP_IF_NOT_Z, kSelectNone, 0, 0);
    AddVarRecord(a, INSTR_INC_MEM, var, i);
  }
}

void NegateResult(SInstrArray* a, int bytes) {
  for (int i = 0; i < bytes; ++i) AppendInstrRecord(a, INSTR_COMP_MEM_TO_MEM, kSelectResult, i, 0);
  AppendInstrRecord(a, INSTR_INC_MEM, kSelectResult, 0, 0);
  for (int i = 1; i < bytes; ++i) {
    AppendInstrRecord(a, INSTR_SKIP_IF_NOT_Z, kSelectNone, 0, 0);
    AppendInstrRecord(a, INSTR_INC_MEM, kSelectResult, i, 0);
  }
}

// Fills an argument from operand `selector`: its bytes, extended by its own
// signedness; a signed value is made a magnitude when `magnitude` is set,
// counting the negation in A[0] when `count` is set.
void FillArgument(SInstrArray* a, const CVar* arg, const COperand* op, uint32_t selector,
                  bool magnitude, bool count) {
  int bytes = (arg->GetBitSize() + 7) / 8;
  int own = (op->GetBitSize() + 7) / 8;
  int top = own - 1;
  bool is_signed = op->IsSigned();
  for (int i = 0; i < bytes; ++i) {
    if (i < own) {
      AppendInstrRecord(a, op->kind == kOperandConst ? INSTR_NUM_TO_W : INSTR_MEM_TO_W, selector,
                        int16_t(i), 0);
      AddVarRecord(a, INSTR_W_TO_MEM, arg, i);
    } else {
      AddVarRecord(a, INSTR_CLR_MEM, arg, i);
      if (is_signed) {
        AppendInstrRecord(a, INSTR_SKIP_IF_NOT_NEG, selector, int16_t(top), 0);
        AddVarRecord(a, INSTR_DEC_MEM, arg, i);
      }
    }
  }
  if (magnitude && is_signed) {
    uint32_t done = AllocObjectId();
    AppendInstrRecord(a, INSTR_GOTO_IF_NOT_NEG, selector, int16_t(top), done);
    NegateVar(a, arg, bytes);
    if (count) AppendInstrRecord(a, INSTR_INC_MEM, kSelectTempA, 0, 0);
    AppendInstrRecord(a, INSTR_LABEL, done, 0, 0);
  }
}

// The call of "__div_" or "__rem_" for a value result: the dividend (R)
// into parameter 0, the divisor (L) into parameter 1, magnitudes for
// signed operands, and the C sign of the quotient or remainder afterwards.
COperand* DivisionCall(C2OpOperation* op, bool remainder, int32_t file_id, uint16_t line) {
  COperand* l = op->left;
  COperand* r = op->right;
  COpResult* result = op->result;
  if (!l || !r || !result || result->kind != kResultTyped) return nullptr;
  CFunction* routine = FindDivisionRoutine(remainder ? "__rem_" : "__div_", l, r);
  if (!routine) return nullptr;
  CVar* ret = routine->FindVar("$ret", nullptr, false, nullptr);
  if (!ret) return nullptr;
  CScope* scope = CurrentScope();
  CVar* args[2] = {nullptr, nullptr};
  for (int i = 0; i < 2 && scope; ++i) {
    args[i] = scope->AddTempVar(routine->GetParamType(size_t(i)),
                                routine->GetParamPointerLevel(size_t(i)));
    if (args[i]) {
      args[i]->function_id = routine->id;
      args[i]->param_number = uint8_t(i);
    }
  }
  if (!args[0] || !args[1]) {
    Reporter().ReportInternalErrorAt(std::string(), 0, "can't create temporary variable");
    return nullptr;
  }
  bool any_signed = l->IsSigned() || r->IsSigned();
  SInstrArray a;
  if (!remainder && any_signed) AppendInstrRecord(&a, INSTR_CLR_MEM, kSelectTempA, 0, 0);
  FillArgument(&a, args[0], r, kSelectRight, true, !remainder);
  FillArgument(&a, args[1], l, kSelectLeft, true, !remainder);
  AppendInstrRecord(&a, INSTR_CALL, routine->id, 0, 0);
  int tbytes = ResultBytes(result);
  int rbytes = (ret->GetBitSize() + 7) / 8;
  for (int i = 0; i < tbytes; ++i) {
    if (i < rbytes) {
      AddVarRecord(&a, INSTR_MEM_TO_W, ret, i);
      AppendInstrRecord(&a, INSTR_W_TO_MEM, kSelectResult, int16_t(i), 0);
    } else {
      AppendInstrRecord(&a, INSTR_CLR_MEM, kSelectResult, int16_t(i), 0);
    }
  }
  uint32_t done = AllocObjectId();
  if (!remainder && any_signed) {
    AppendInstrRecord(&a, INSTR_GOTO_IF_BIT_CLEAR, kSelectTempA, 0, done);
    NegateResult(&a, tbytes);
    AppendInstrRecord(&a, INSTR_LABEL, done, 0, 0);
  } else if (remainder && r->IsSigned()) {
    int top = (r->GetBitSize() + 7) / 8 - 1;
    AppendInstrRecord(&a, INSTR_SKIP_IF_NEG, kSelectRight, int16_t(top), 0);
    AppendInstrRecord(&a, INSTR_GOTO, done, 0, 0);
    NegateResult(&a, tbytes);
    AppendInstrRecord(&a, INSTR_LABEL, done, 0, 0);
  }
  COperand* out = op->ExpandTemplate(a.records, a.count, file_id, line, 0);
  FreeInstrRecords(&a);
  return out;
}

}  // namespace

COperand* CDivOperation::generate(int32_t file_id, uint16_t line) {
  return DivisionCall(this, false, file_id, line);
}

COperand* CRemOperation::generate(int32_t file_id, uint16_t line) {
  return DivisionCall(this, true, file_id, line);
}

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
