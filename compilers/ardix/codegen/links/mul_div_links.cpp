// The links of '*', '/', '%', '*=', '/=' and '%=': bit operands and
// constant folding, a factor or divisor of a power of two as a shift, the
// hardware multiplier for 8-bit factors, and otherwise a call of the
// run-time routine of the operation's width.
//
// The routine works on unsigned values. The dividend goes into its first
// argument and the divisor into its second, each extended by its own
// signedness; a signed division passes magnitudes, counts the negated
// operands in byte 0 of scratch temporary A and gives the quotient C's sign
// afterwards. The division is signed when C's usual arithmetic conversions
// at the PIC widths make it so (an unsigned int against a signed char is an
// unsigned division).
#include "codegen/links/mul_div_links.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "codegen/links/shift_links.h"
#include "codegen/operand_marks.h"
#include "codegen/optimizer/optimization_level.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

enum class Arith { kMul, kDiv, kRem, kDivassign, kRemassign };

bool Divides(Arith a) { return a != Arith::kMul; }
bool Assigns(Arith a) { return a == Arith::kDivassign || a == Arith::kRemassign; }
bool Quotient(Arith a) { return a == Arith::kDiv || a == Arith::kDivassign; }

std::string FileName(int32_t file_id) {
  CGlobalScope* global = GlobalScope();
  return global ? global->GetFileName(uint32_t(file_id)) : std::string();
}

void ReportAt(int32_t file_id, uint16_t line, const std::string& text) {
  Reporter().ReportErrorAt(FileName(file_id), line, text);
}

int BaseBits(const COperand* op) { return op->data_type ? op->data_type->GetBitSize() : 0; }
bool BaseSigned(const COperand* op) { return op->data_type && op->data_type->IsSigned(); }

// A folded value: typed by the result unless the result is narrower than
// the value's own constant type.
COperand* FoldedValue(int64_t value, const COpResult* result) {
  int32_t low = int32_t(uint32_t(uint64_t(value)));
  CDataType* own = GetConstantType(low);
  CDataType* type = result->data_type;
  if (!type || (own && result->GetBitSize() < own->GetBitSize())) type = own;
  COperand* folded = NewConstOperand(low, type, 0);
  // A product or quotient of C's long type stays a long for what follows,
  // however small its value: 5 * 2UL - 11 wraps at 32 bits.
  if (folded && type == result->data_type && result->pointer_level == 0 && type &&
      type->GetKind() == kKindScalar && type->GetBitSize() == 32 && type->GetBaseType() &&
      !type->GetBaseType()->IsFloat())
    folded->written_type = type;
  return folded;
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

// C's usual arithmetic conversions with int of 16 bits: the width of the
// common type of `a` and `b`, and whether the operation is signed. A
// constant counts with the type C gives it (820 is an int, 40000 a long,
// 0x8000 and 5u unsigned ints), not with the smallest one that holds it.
int CommonBits(const COperand* a, const COperand* b) {
  return std::max({16, CArithmeticType(a).bits, CArithmeticType(b).bits});
}

bool SignedArithmetic(const COperand* a, const COperand* b) {
  CArithType ta = CArithmeticType(a), tb = CArithmeticType(b);
  int wa = ta.bits, wb = tb.bits;
  bool sa = wa < 16 || ta.is_signed, sb = wb < 16 || tb.is_signed;
  if (wa < 16) wa = 16;
  if (wb < 16) wb = 16;
  if (wa == wb) return sa && sb;
  return wa > wb ? sa : sb;
}

// The divisor/dividend checks of the Bit links of '/', '%', '/=' and '%=';
// true when `out` is the answer.
bool DivisionBitLink(C2OpOperation* op, Arith arith, int32_t file_id, uint16_t line,
                     COperand** out) {
  *out = nullptr;
  COperand* divisor = op->left;
  COperand* dividend = op->right;
  if (!divisor || !dividend) return true;
  if (IsConstant(divisor) && ConstAtWidth(divisor) == 0) {
    ReportAt(file_id, line, "Division by zero");
    return true;
  }
  bool remainder = arith == Arith::kRem || arith == Arith::kRemassign;
  if (!Assigns(arith) && IsConstant(divisor) && IsConstant(dividend)) {
    // As C computes it, the same as at run time: in the operands' common
    // type; a signed quotient truncates toward zero and the remainder takes
    // the dividend's sign.
    int64_t n = ConstAtWidth(dividend);
    int64_t d = ConstAtWidth(divisor);
    int64_t value;
    if (SignedArithmetic(divisor, dividend)) {
      value = (n == INT64_MIN && d == -1) ? (remainder ? 0 : n) : (remainder ? n % d : n / d);
    } else {
      int bits = CommonBits(divisor, dividend);
      uint64_t mask = bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << (bits > 16 ? 32 : 16)) - 1;
      uint64_t un = uint64_t(n) & mask, ud = uint64_t(d) & mask;
      value = int64_t(remainder ? un % ud : un / ud);
    }
    *out = Folded(op, value, op->result, file_id, line);
    return true;
  }
  if (IsBitVariable(divisor) || IsBitVariable(dividend)) {
    static const char* const kNames[] = {"*", "/", "%", "/=", "%="};
    ReportAt(file_id, line,
             std::string("Unsupported operation for 'bit' operand(s) (") + kNames[int(arith)] +
                 ")");
    return true;
  }
  return false;
}

// k for a constant 2^k with k from 1 to `max_k`, else 0.
int PowerOfTwo(const COperand* op, int max_k) {
  if (!IsConstant(op)) return 0;
  int64_t v = ConstAtWidth(op);
  for (int k = 1; k <= max_k; ++k)
    if (v == (int64_t(1) << k)) return k;
  return 0;
}

// A product or quotient by 2^k as the shift `Shift` of `value` by k.
template <typename Shift>
COperand* ShiftByCount(int k, COperand* value, COpResult* result, int32_t file_id, uint16_t line) {
  std::unique_ptr<COperand> count(NewConstOperand(k, GetConstantType(k), 0));
  Shift shift(count.get(), value, result, true);
  return shift.generate(file_id, line);
}

// The operand is negative now or may be at run time.
bool MayBeNegative(const COperand* op) {
  if (!op->IsSigned()) return false;
  return !IsConstant(op) || ConstAtWidth(op) < 0;
}

// The routine's name: the prefix and "8_8", "16_16" or "32_32"; "" for
// any other width.
std::string RoutineName(const char* prefix, int width) {
  if (width != 8 && width != 16 && width != 32) return std::string();
  const std::string n = std::to_string(width);
  return prefix + n + "_" + n;
}

// The routine of `prefix` at `width`; its name into `name` when given.
CFunction* FindRoutine(const char* prefix, int width, std::string* name) {
  const std::string own = RoutineName(prefix, width);
  if (name) *name = own;
  if (own.empty()) return nullptr;
  const int widths[2] = {width, width};
  const bool is_signed[2] = {false, false};
  return FindTwoOperandRoutine(own, widths, is_signed);
}

int OperandRoutineWidth(const COperand* l, const COperand* r) {
  int lw = l->GetBitSize(), rw = r->GetBitSize();
  if (lw == 1 || rw == 1) return 0;
  if (lw == 8 && rw == 8) return 8;
  if (lw > 16 || rw > 16) return lw > 32 || rw > 32 ? 0 : 32;
  return 16;
}

// A division works on magnitudes that fit the operands' own widths, but
// an unsigned one converts a negative operand to the common type first:
// -4 / (unsigned long)820 divides 0xFFFFFFFC.
int DivisionRoutineWidth(const COperand* l, const COperand* r) {
  int width = OperandRoutineWidth(l, r);
  if (width == 0 || SignedArithmetic(l, r)) return width;
  int common = CommonBits(l, r);
  for (const COperand* op : {l, r})
    if (MayBeNegative(op) && op->GetBitSize() < common) width = std::max(width, common);
  return width;
}

// Two's complement of `bytes` bytes of the variable, the carry rippling up.
void NegateVar(LinkRecords* r, const CVar* var, int bytes) {
  for (int i = 0; i < bytes; ++i) r->AddRegister(INSTR_COMP_MEM_TO_MEM, var->id, i);
  r->AddRegister(INSTR_INC_MEM, var->id, 0);
  for (int i = 1; i < bytes; ++i) {
    r->Add(INSTR_SKIP_IF_NOT_Z);
    r->AddRegister(INSTR_INC_MEM, var->id, i);
  }
}

// The same on the operand of slot `selector`.
void NegateSlot(LinkRecords* r, uint32_t selector, int bytes) {
  for (int i = 0; i < bytes; ++i) r->Add(INSTR_COMP_MEM_TO_MEM, selector, i);
  r->Add(INSTR_INC_MEM, selector, 0);
  for (int i = 1; i < bytes; ++i) {
    r->Add(INSTR_SKIP_IF_NOT_Z);
    r->Add(INSTR_INC_MEM, selector, i);
  }
}

// Fills an argument from the operand in `selector`: its bytes, extended by
// its own signedness; made a magnitude when `magnitude` is set and the
// operand is signed, counting the negation in A[0] when `count` is set.
void FillArgument(LinkRecords* r, const CVar* arg, const COperand* op, uint32_t selector,
                  bool magnitude, bool count) {
  int bytes = (arg->GetBitSize() + 7) / 8;
  int own = OperandBytes(op);
  for (int i = 0; i < bytes; ++i) {
    if (i < own) {
      LoadOperandByte(r, op, selector, i);
      r->AddRegister(INSTR_W_TO_MEM, arg->id, i);
    } else {
      r->AddRegister(INSTR_CLR_MEM, arg->id, i);
      if (!op->IsSigned()) continue;
      if (IsConstant(op)) {
        if (ConstAtWidth(op) < 0) r->AddRegister(INSTR_DEC_MEM, arg->id, i);
      } else {
        r->Add(INSTR_SKIP_IF_NOT_NEG, selector, own - 1);
        r->AddRegister(INSTR_DEC_MEM, arg->id, i);
      }
    }
  }
  if (!magnitude || !MayBeNegative(op)) return;
  if (IsConstant(op)) {
    NegateVar(r, arg, bytes);
    if (count) r->Add(INSTR_INC_MEM, kSelectTempA, 0);
    return;
  }
  uint32_t done = AllocObjectId();
  r->Add(INSTR_GOTO_IF_NOT_NEG, selector, own - 1, done);
  NegateVar(r, arg, bytes);
  if (count) r->Add(INSTR_INC_MEM, kSelectTempA, 0);
  r->AddLabel(done);
}

// A condition on `bytes` bytes of a variable: falls through when any is
// set, jumps to the false target when all are clear.
void TestVar(LinkRecords* r, const CVar* var, int bytes) {
  if (bytes == 1) {
    r->AddRegister(INSTR_TEST_MEM, var->id, 0);
  } else if (bytes == 2) {
    r->AddRegister(INSTR_TEST_MEM, var->id, 0);
    r->Add(INSTR_SKIP_IF_Z);
    r->Add(INSTR_GOTO_TRUE);
    r->AddRegister(INSTR_TEST_MEM, var->id, 1);
  } else {
    r->AddRegister(INSTR_MEM_TO_W, var->id, 0);
    for (int j = 1; j < bytes; ++j) r->AddRegister(INSTR_VAL_OR_W_TO_W, var->id, j);
    r->Add(INSTR_FF_AND_W_TO_W);
  }
  r->Add(INSTR_SKIP_IF_NOT_Z);
  r->Add(INSTR_GOTO_FALSE);
}

// The same on the operand of slot `selector`.
void TestSlot(LinkRecords* r, uint32_t selector, int bytes) {
  if (bytes == 1) {
    r->Add(INSTR_TEST_MEM, selector, 0);
  } else if (bytes == 2) {
    r->Add(INSTR_TEST_MEM, selector, 0);
    r->Add(INSTR_SKIP_IF_Z);
    r->Add(INSTR_GOTO_TRUE);
    r->Add(INSTR_TEST_MEM, selector, 1);
  } else {
    r->Add(INSTR_MEM_TO_W, selector, 0);
    for (int j = 1; j < bytes; ++j) r->Add(INSTR_VAL_OR_W_TO_W, selector, j);
    r->Add(INSTR_FF_AND_W_TO_W);
  }
  r->Add(INSTR_SKIP_IF_NOT_Z);
  r->Add(INSTR_GOTO_FALSE);
}

// $ret copied into the operand of slot `selector`, bytes beyond it cleared.
void CopyReturn(LinkRecords* r, const CVar* ret, uint32_t selector, int bytes) {
  int own = (ret->GetBitSize() + 7) / 8;
  for (int i = 0; i < bytes; ++i) {
    if (i < own) {
      r->AddRegister(INSTR_MEM_TO_W, ret->id, i);
      r->Add(INSTR_W_TO_MEM, selector, i);
    } else {
      r->Add(INSTR_CLR_MEM, selector, i);
    }
  }
}

CFunction* RoutineFor(Arith arith, const COperand* l, const COperand* r, const COpResult* res) {
  switch (arith) {
    case Arith::kMul: return FindMulRoutine(l, r, res);
    case Arith::kDiv: return FindDivRoutine(l, r, res);
    case Arith::kRem: return FindRemRoutine(l, r, res);
    case Arith::kDivassign: return FindDivassignRoutine(l, r, res);
    case Arith::kRemassign: return FindRemassignRoutine(l, r, res);
  }
  return nullptr;
}

// The call of the routine and what follows it, for every operator.
COperand* RoutineCall(C2OpOperation* op, Arith arith, int32_t file_id, uint16_t line) {
  COperand* l = op->left;
  COperand* r = op->right;
  COpResult* result = op->result;
  if (!l || !r) return nullptr;
  CFunction* routine = RoutineFor(arith, l, r, result);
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
  bool signed_op = Divides(arith) && SignedArithmetic(l, r);
  // '/' and '/=' count both negated operands, '%=' only the dividend's:
  // the remainder takes the dividend's sign.
  bool count_r = signed_op && arith != Arith::kRem && MayBeNegative(r);
  bool count_l = signed_op && Quotient(arith) && MayBeNegative(l);
  bool counting = count_r || count_l;
  LinkRecords a;
  if (counting) a.Add(INSTR_CLR_MEM, kSelectTempA, 0);
  FillArgument(&a, args[0], r, kSelectRight, signed_op, count_r);
  FillArgument(&a, args[1], l, kSelectLeft, signed_op, count_l);
  a.Add(INSTR_CALL, routine->id);
  int ret_bytes = (ret->GetBitSize() + 7) / 8;
  if (Assigns(arith)) {
    int dbytes = OperandBytes(r);
    CopyReturn(&a, ret, kSelectRight, dbytes);
    if (counting) {
      uint32_t done = AllocObjectId();
      a.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectTempA, 0, done);
      NegateSlot(&a, kSelectRight, dbytes);
      a.AddLabel(done);
    }
    if (result && result->kind == kResultCondition) {
      TestSlot(&a, kSelectRight, dbytes);
    } else if (result) {
      CopyIntoResult(&a, r, kSelectRight, ResultBytes(result));
    }
    return a.Expand(op, file_id, line);
  }
  if (!result) return nullptr;
  if (result->kind == kResultCondition) {
    TestVar(&a, ret, ret_bytes);
    return a.Expand(op, file_id, line);
  }
  int tbytes = ResultBytes(result);
  CopyReturn(&a, ret, kSelectResult, tbytes);
  if (counting && arith == Arith::kDiv) {
    uint32_t done = AllocObjectId();
    a.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectTempA, 0, done);
    NegateSlot(&a, kSelectResult, tbytes);
    a.AddLabel(done);
  } else if (arith == Arith::kRem && signed_op && MayBeNegative(r)) {
    if (IsConstant(r)) {
      NegateSlot(&a, kSelectResult, tbytes);
    } else {
      uint32_t done = AllocObjectId();
      a.Add(INSTR_SKIP_IF_NEG, kSelectRight, OperandBytes(r) - 1);
      a.Add(INSTR_GOTO, done);
      NegateSlot(&a, kSelectResult, tbytes);
      a.AddLabel(done);
    }
  }
  return a.Expand(op, file_id, line);
}

// The high byte of an 8 by 8 product made signed: the other factor taken
// off it for each factor that is negative.
void SignedProductFix(LinkRecords* r, const COperand* factor, uint32_t factor_selector,
                      const COperand* other, uint32_t other_selector) {
  if (!factor->IsSigned() || OperandBytes(factor) != 1) return;
  if (IsConstant(factor)) {
    if (ConstAtWidth(factor) >= 0) return;
    LoadOperandByte(r, other, other_selector, 0);
    r->Add(INSTR_MEM_SUB_W_TO_MEM, kSelectResult, 1);
    return;
  }
  LoadOperandByte(r, other, other_selector, 0);
  r->Add(INSTR_SKIP_IF_NOT_NEG, factor_selector, 0);
  r->Add(INSTR_MEM_SUB_W_TO_MEM, kSelectResult, 1);
}

void MultiplyBytes(LinkRecords* r, const COperand* l, int lbyte, int rbyte) {
  LoadOperandByte(r, l, kSelectLeft, lbyte);
  r->Add(INSTR_VAL_MUL_W, kSelectRight, rbyte);
}

void ProductTest(LinkRecords* r) {
  r->AddRegister(INSTR_TEST_MEM, kRegPRODL, 0);
  r->Add(INSTR_SKIP_IF_Z);
  r->Add(INSTR_GOTO_TRUE);
  r->AddRegister(INSTR_TEST_MEM, kRegPRODH, 0);
  r->Add(INSTR_SKIP_IF_NOT_Z);
  r->Add(INSTR_GOTO_FALSE);
}

void ProductInto(LinkRecords* r, int bytes) {
  r->AddRegister(INSTR_MEM_TO_W, kRegPRODL, 0);
  r->Add(INSTR_W_TO_MEM, kSelectResult, 0);
  if (bytes < 2) return;
  r->AddRegister(INSTR_MEM_TO_W, kRegPRODH, 0);
  r->Add(INSTR_W_TO_MEM, kSelectResult, 1);
}

// Through a temporary: a stacked destination is copied into a variable,
// the operator's Optim link runs on it, and the variable is stored back.
template <typename Optim>
COperand* ThroughTemporary(C2OpOperation* op, int32_t file_id, uint16_t line) {
  COperand* dest = op->right;
  CScope* scope = CurrentScope();
  CVar* v = scope ? scope->AddTempVar(dest->data_type, dest->pointer_level) : nullptr;
  if (!v) return nullptr;
  std::unique_ptr<COperand> b(NewVarOperand(v, nullptr, 0));
  {
    CAssignOperation load(dest, b.get(), nullptr, false);
    std::unique_ptr<COperand> code(load.generate(file_id, line));
    if (!code) return nullptr;
    b->MoveAllCode(code.get());
  }
  SetDestination(b.get(), true);
  // The operation without a result, then the store, whose value or
  // condition is the result: a condition's jumps come last.
  Optim inner(op->left, b.get(), nullptr, op->order_flag);
  std::unique_ptr<COperand> e(inner.Optim::generate(file_id, line));
  if (!e) return nullptr;
  std::unique_ptr<COperand> value(NewVarOperand(v, nullptr, 0));
  CAssignOperation store(value.get(), dest, op->result, false);
  std::unique_ptr<COperand> stored(store.generate(file_id, line));
  if (!stored) return nullptr;
  for (int i = 1; i <= 3; ++i) {
    InstrList* to = stored->GetCodeList(i);
    InstrList* from = e->GetCodeList(i);
    if (to && from) to->insert(to->begin(), from->begin(), from->end());
  }
  return stored.release();
}

// '/=' and '%=': the destination is written; an undecided result is the
// destination's type.
void TypeAssignment(COperand* l, COperand* r, COpResult* result) {
  if (!l || !r) return;
  SetDestination(r, true);
  if (result && result->kind == kResultFromOperands) {
    result->kind = kResultTyped;
    result->data_type = r->data_type;
    result->pointer_level = r->pointer_level;
  }
}

// Whether every quotient (or remainder) of the dividend `r` by the divisor
// `l` fits the dividend's own type. An unsigned dividend keeps its type
// when the result cannot be negative; a signed one when it cannot outgrow
// it (-128 / -1 is 128 in C, which promotes a char). A signed dividend in
// an unsigned division is first converted to the unsigned common type.
bool FitsDividend(bool quotient, const COperand* l, const COperand* r) {
  if (r->pointer_level != 0 || !r->data_type) return true;
  bool is_signed = SignedArithmetic(l, r);
  if (!r->IsSigned()) return !quotient || !is_signed || !MayBeNegative(l);
  if (!is_signed) return false;
  if (!quotient || r->GetBitSize() >= CommonBits(l, r)) return true;
  return IsConstant(l) ? ConstAtWidth(l) != -1 : !l->IsSigned();
}

// '/' and '%': the dividend's type when it promotes to C's common type of
// the two operands and holds every result, else that common type.
void TypeQuotient(bool quotient, COperand* l, COperand* r, COpResult* result) {
  if (!result || !l || !r) return;
  if (result->kind == kResultFromOperands) {
    result->kind = kResultTyped;
    result->data_type = r->data_type;
    result->pointer_level = r->pointer_level;
    // A constant written long makes a long quotient: u / 2UL - 1 wraps at
    // 32 bits.
    if (CDataType* written = WrittenWiderType(l, r)) {
      result->data_type = written;
      return;
    }
    // The dividend's type stands for C's only where the dividend promotes
    // to it: g / l with an unsigned long l is an unsigned long, c / 4u with
    // an unsigned char c an unsigned int, and (c / 4u) - 1 is not below 0.
    if (CDataType* common = CommonIntegerType(l, r)) {
      CArithType own = CArithmeticType(r);
      if (own.bits < 16) own = {16, true};
      if (own.bits != common->GetBitSize() || own.is_signed != common->IsSigned()) {
        result->data_type = common;
        return;
      }
    }
    if (!FitsDividend(quotient, l, r))
      if (CDataType* common = IntegerTypeOf(CommonBits(l, r), SignedArithmetic(l, r)))
        result->data_type = common;
    return;
  }
  TypeConstantPointerResult(l, r, result);
}

}  // namespace

// ---- routine finders -----------------------------------------------------

CFunction* FindMulRoutine(const COperand* l, const COperand* r, const COpResult* result,
                          std::string* name) {
  if (name) name->clear();
  if (auto variant = GetVariantRoutines().FindMulRoutine) return variant(l, r, result, name);
  if (!result || !l || !r || l->GetBitSize() == 1 || r->GetBitSize() == 1) return nullptr;
  if (result->kind == kResultTyped) return FindRoutine("__mul_", result->GetBitSize(), name);
  if (result->kind == kResultCondition) return FindRoutine("__mul_", OperandRoutineWidth(l, r), name);
  return nullptr;
}

CFunction* FindDivRoutine(const COperand* l, const COperand* r, const COpResult* result,
                          std::string* name) {
  CFunction* routine = FindDivassignRoutine(l, r, result, name);
  return result ? routine : nullptr;
}

CFunction* FindRemRoutine(const COperand* l, const COperand* r, const COpResult* result,
                          std::string* name) {
  CFunction* routine = FindRemassignRoutine(l, r, result, name);
  return result ? routine : nullptr;
}

CFunction* FindDivassignRoutine(const COperand* l, const COperand* r, const COpResult*,
                                std::string* name) {
  if (name) name->clear();
  if (!l || !r) return nullptr;
  return FindRoutine("__div_", DivisionRoutineWidth(l, r), name);
}

CFunction* FindRemassignRoutine(const COperand* l, const COperand* r, const COpResult*,
                                std::string* name) {
  if (name) name->clear();
  if (!l || !r) return nullptr;
  return FindRoutine("__rem_", DivisionRoutineWidth(l, r), name);
}

// ---- constructors ----------------------------------------------------------

CMulOperation::CMulOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  if (!result || !left || !right) return;
  if (result->kind == kResultFromOperands) {
    result->kind = kResultTyped;
    uint16_t level = std::max(left->pointer_level, right->pointer_level);
    result->pointer_level = level;
    if (level != 0) {
      result->data_type =
          right->pointer_level > left->pointer_level ? right->data_type : left->data_type;
      return;
    }
    if (CDataType* written = WrittenWiderType(left, right)) {
      result->data_type = written;
      return;
    }
    int b = std::max(BaseBits(left), BaseBits(right));
    bool s = BaseSigned(left) || BaseSigned(right);
    int width = b == 8 ? 16 : b == 16 ? (GetLongPromotion() ? 32 : 16) : 32;
    // C's common type decides, unless the operands are widened beyond it.
    if (width <= b || b < 16) s = ArithmeticResultSigned(left, right, s);
    result->data_type = IntegerTypeOf(width, s);
    return;
  }
  TypeConstantPointerResult(left, right, result);
}

CDivOperation::CDivOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  TypeQuotient(true, left, right, result);
}

CRemOperation::CRemOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  TypeQuotient(false, left, right, result);
}

CMulassignOperation::CMulassignOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  if (!left || !right) return;
  int width = right->GetBitSize();
  if (width < left->GetBitSize() && (width == 8 || width == 16 || width == 24 || width == 32))
    if (CDataType* narrow = IntegerTypeOf(width, left->IsSigned())) left->data_type = narrow;
  TypeAssignment(left, right, result);
}

CDivassignOperation::CDivassignOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  TypeAssignment(left, right, result);
}

CRemassignOperation::CRemassignOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  TypeAssignment(left, right, result);
}

// ---- '*' -------------------------------------------------------------------

COperand* CMulBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!left || !right || IsBitVariable(left) || IsBitVariable(right)) return nullptr;
  return CMulOptimOperation::generate(file_id, line);
}

COperand* CMulOptimOperation::generate(int32_t file_id, uint16_t line) {
  if (IsConstant(left) && IsConstant(right)) {
    uint64_t product = uint64_t(ConstAtWidth(left)) * uint64_t(ConstAtWidth(right));
    return Folded(this, int64_t(product), result, file_id, line);
  }
  // A factor of 2^k is a plain left shift of the other: the product's low
  // bits. A condition keeps the multiplication, which tests the product
  // at its own width.
  if (result && result->kind == kResultTyped) {
    COperand* value = nullptr;
    int k = PowerOfTwo(left, 8);
    if (k) {
      value = right;
    } else if ((k = PowerOfTwo(right, 8)) != 0) {
      value = left;
    }
    if (k)
      return ShiftByCount<CLshiftBitOperation>(k, value, result, file_id, line);
  }
  return CMulOperation::generate(file_id, line);
}

COperand* CMulOperation::generate(int32_t file_id, uint16_t line) {
  if (auto variant = GetVariantRoutines().GenerateMul) return variant(this, file_id, line);
  if (!left || !right || !result) return nullptr;
  int lw = left->GetBitSize(), rw = right->GetBitSize();
  bool condition = result->kind == kResultCondition;
  bool value = result->kind == kResultTyped;
  int tbytes = value ? ResultBytes(result) : 0;
  bool bytes8 = lw == 8 && rw == 8;
  LinkRecords r;
  if (value && tbytes == 1) {
    // The low byte of the product does not depend on the signs.
    MultiplyBytes(&r, left, 0, 0);
    ProductInto(&r, 1);
    return r.Expand(this, file_id, line);
  }
  if (bytes8 && (condition || tbytes == 2)) {
    MultiplyBytes(&r, left, 0, 0);
    if (condition) {
      // 0 exactly when a factor is 0, whatever the signs.
      ProductTest(&r);
    } else {
      ProductInto(&r, 2);
      SignedProductFix(&r, left, kSelectLeft, right, kSelectRight);
      SignedProductFix(&r, right, kSelectRight, left, kSelectLeft);
    }
    return r.Expand(this, file_id, line);
  }
  if (value && tbytes == 2) {
    // The low 16 bits from the partial products.
    MultiplyBytes(&r, left, 0, 0);
    ProductInto(&r, 2);
    // An 8-bit factor's sign extension times the other's low byte is
    // that byte taken off the high byte.
    if (lw > 8) {
      MultiplyBytes(&r, left, 1, 0);
      r.AddRegister(INSTR_MEM_TO_W, kRegPRODL, 0);
      r.Add(INSTR_MEM_ADD_W_TO_MEM, kSelectResult, 1);
    } else {
      SignedProductFix(&r, left, kSelectLeft, right, kSelectRight);
    }
    if (rw > 8) {
      MultiplyBytes(&r, left, 0, 1);
      r.AddRegister(INSTR_MEM_TO_W, kRegPRODL, 0);
      r.Add(INSTR_MEM_ADD_W_TO_MEM, kSelectResult, 1);
    } else {
      SignedProductFix(&r, right, kSelectRight, left, kSelectLeft);
    }
    return r.Expand(this, file_id, line);
  }
  if (value && tbytes == 4 && bytes8 && !left->IsSigned() && !right->IsSigned()) {
    MultiplyBytes(&r, left, 0, 0);
    ProductInto(&r, 2);
    r.Add(INSTR_CLR_MEM, kSelectResult, 2);
    r.Add(INSTR_CLR_MEM, kSelectResult, 3);
    return r.Expand(this, file_id, line);
  }
  // The low bytes of the product do not depend on the signs: the arguments
  // are only extended.
  return RoutineCall(this, Arith::kMul, file_id, line);
}

// ---- '/' and '%' -------------------------------------------------------------

COperand* CDivBitOperation::generate(int32_t file_id, uint16_t line) {
  COperand* out = nullptr;
  if (DivisionBitLink(this, Arith::kDiv, file_id, line, &out)) return out;
  return CDivOptimOperation::generate(file_id, line);
}

COperand* CDivOptimOperation::generate(int32_t file_id, uint16_t line) {
  // A divisor of 2^k is a right shift of a dividend that cannot be
  // negative; C truncates a negative quotient toward zero, so a signed one
  // goes to the routine.
  int k = PowerOfTwo(left, 8);
  if (k && right && !MayBeNegative(right))
    return ShiftByCount<CRshiftBitOperation>(k, right, result, file_id, line);
  return CDivOperation::generate(file_id, line);
}

COperand* CDivOperation::generate(int32_t file_id, uint16_t line) {
  return RoutineCall(this, Arith::kDiv, file_id, line);
}

COperand* CRemBitOperation::generate(int32_t file_id, uint16_t line) {
  COperand* out = nullptr;
  if (DivisionBitLink(this, Arith::kRem, file_id, line, &out)) return out;
  return CRemOptimOperation::generate(file_id, line);
}

COperand* CRemOperation::generate(int32_t file_id, uint16_t line) {
  return RoutineCall(this, Arith::kRem, file_id, line);
}

// ---- '*=' ----------------------------------------------------------------------

COperand* CMulassignBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!left || !right || IsBitVariable(left) || IsBitVariable(right)) return nullptr;
  if (IsStacked(right)) return ThroughTemporary<CMulassignOptimOperation>(this, file_id, line);
  return CMulassignOptimOperation::generate(file_id, line);
}

COperand* CMulassignOptimOperation::generate(int32_t file_id, uint16_t line) {
  if (int k = PowerOfTwo(left, 8))
    return ShiftByCount<CLshiftassignBitOperation>(k, right, result, file_id, line);
  return CMulassignOperation::generate(file_id, line);
}

COperand* CMulassignOperation::generate(int32_t file_id, uint16_t line) {
  if (auto variant = GetVariantRoutines().GenerateMulassign) return variant(this, file_id, line);
  if (!left || !right) return nullptr;
  if (OperandBytes(right) == 1) {
    LinkRecords r;
    MultiplyBytes(&r, left, 0, 0);
    r.AddRegister(INSTR_MEM_TO_W, kRegPRODL, 0);
    r.Add(INSTR_W_TO_MEM, kSelectRight, 0);
    if (result && result->kind == kResultCondition) {
      r.AddRegister(INSTR_TEST_MEM, kRegPRODL, 0);
      r.Add(INSTR_SKIP_IF_NOT_Z);
      r.Add(INSTR_GOTO_FALSE);
    } else if (result) {
      r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
      for (int i = 1; i < ResultBytes(result); ++i)
        SignFillByte(&r, kSelectResult, i, right, kSelectRight);
    }
    return r.Expand(this, file_id, line);
  }
  // Wider: the product at the destination's type, then stored.
  COpResult own;
  own.InitFromOperand(right);
  CMulBitOperation mul(left, right, &own, true);
  std::unique_ptr<COperand> product(mul.generate(file_id, line));
  if (!product) return nullptr;
  CAssignOperation store(product.get(), right, result, false);
  return store.generate(file_id, line);
}

// ---- '/=' and '%=' ---------------------------------------------------------------

COperand* CDivassignBitOperation::generate(int32_t file_id, uint16_t line) {
  COperand* out = nullptr;
  if (DivisionBitLink(this, Arith::kDivassign, file_id, line, &out)) return out;
  if (IsStacked(right)) return ThroughTemporary<CDivassignOptimOperation>(this, file_id, line);
  return CDivassignOptimOperation::generate(file_id, line);
}

COperand* CDivassignOptimOperation::generate(int32_t file_id, uint16_t line) {
  int k = PowerOfTwo(left, 8);
  if (k && right && !MayBeNegative(right))
    return ShiftByCount<CRshiftassignBitOperation>(k, right, result, file_id, line);
  return CDivassignOperation::generate(file_id, line);
}

COperand* CDivassignOperation::generate(int32_t file_id, uint16_t line) {
  return RoutineCall(this, Arith::kDivassign, file_id, line);
}

COperand* CRemassignBitOperation::generate(int32_t file_id, uint16_t line) {
  COperand* out = nullptr;
  if (DivisionBitLink(this, Arith::kRemassign, file_id, line, &out)) return out;
  if (IsStacked(right)) return ThroughTemporary<CRemassignOptimOperation>(this, file_id, line);
  return CRemassignOptimOperation::generate(file_id, line);
}

COperand* CRemassignOperation::generate(int32_t file_id, uint16_t line) {
  return RoutineCall(this, Arith::kRemassign, file_id, line);
}

CFunction* FindTwoOperandRoutine(const std::string& name, const int widths[2],
                                 const bool is_signed[2]) {
  CGlobalScope* global = GlobalScope();
  if (!global) return nullptr;
  // A BASIC unit has no overloads: the name alone finds the routine, whose
  // own parameters then take the operands.
  if (BasicGlobalScope()) {
    std::vector<CFunction*> named = global->FindFunctions(name, nullptr);
    return named.empty() ? nullptr : named.front();
  }
  CDataType* t0 = global->FindIntegerType(uint16_t(widths[0]), is_signed[0], false);
  CDataType* t1 = global->FindIntegerType(uint16_t(widths[1]), is_signed[1], false);
  if (t0 && t1) {
    CVar p0(0, "", t0, 0), p1(0, "", t1, 0);
    std::vector<CVar*> params = {&p0, &p1};
    if (CFunction* exact = global->FindFunction(name, &params, nullptr, false)) return exact;
  }
  // The unit may spell a type differently ("unsigned int" and "unsigned
  // short" are both the unsigned 16-bit integer): any two parameters of the
  // widths and signs.
  for (CFunction* f : global->FindFunctions(name, nullptr)) {
    bool fits = f->GetParamCount() == 2;
    for (size_t i = 0; fits && i < 2; ++i) {
      CDataType* t = f->GetParamType(i);
      fits = t && f->GetParamPointerLevel(i) == 0 && t->GetBitSize() == widths[i] &&
             t->IsSigned() == is_signed[i];
    }
    if (fits) return f;
  }
  return nullptr;
}

}  // namespace ardix
}  // namespace tarvix
