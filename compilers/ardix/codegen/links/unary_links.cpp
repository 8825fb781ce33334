// The links of the one-operand operators above their selectors ('~', '!',
// unary '-', '++', '--'): the result type of an undecided result, bit
// variables, constants, and pointers that step by more than one byte.
#include <memory>

#include "codegen/links/link_records.h"
#include "codegen/operand_marks.h"
#include "codegen/links/operator_links.h"
#include "codegen/links/shift_links.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

namespace {

bool Undecided(const COpResult* result) {
  return result && result->kind == kResultFromOperands;
}

void TypeFrom(COpResult* result, CDataType* type, uint16_t level) {
  result->kind = kResultTyped;
  result->data_type = type;
  result->pointer_level = level;
}

// A folded constant of the type its value picks; null for a result width
// the operators do not fold to.
COperand* FoldedConstant(const COpResult* result, int64_t value) {
  int bits = result->GetBitSize();
  if (bits != 8 && bits != 16 && bits != 32) return nullptr;
  value = AtWidth(value, bits, false);
  return NewConstOperand(int32_t(uint32_t(value)), GetConstantType(value), 0);
}

COperand* Decided(COperation* op, bool holds, int32_t file_id, uint16_t line) {
  LinkRecords r;
  r.Add(holds ? INSTR_ALWAYS_TRUE : INSTR_ALWAYS_FALSE);
  return r.Expand(op, file_id, line);
}

// The size of one step of a pointer operand in bytes; 1 for no pointer.
int PointerStep(const COperand* x) {
  uint16_t level = x->GetPointerLevel();
  if (level == 0) return 1;
  if (level >= 2) {
    CDataType* pointer = GetPointerDataType();
    return pointer ? pointer->GetBitSize() / 8 : 2;
  }
  int bits = x->data_type ? x->data_type->GetBitSize() : 8;
  return bits <= 8 ? 1 : bits / 8;
}

// `x++` or `x--` of a pointer whose step is more than a byte: the pointer's
// bytes as an integer, stepped by '+=' or '-='.
template <typename CompoundOperation>
COperand* StepPointer(COperand* x, COpResult* result, int step, int32_t file_id, uint16_t line) {
  CScope* scope = CurrentScope();
  if (!scope) return nullptr;
  CDataType* byte = scope->FindIntegerType(8, false, false);
  std::unique_ptr<COperand> c(NewConstOperand(step, GetConstantType(step), 0));
  std::unique_ptr<COperand> d;
  if (x->kind == kOperandVar)
    d.reset(NewVarOperand(x->var, byte, x->byte_offset));
  else if (x->kind == kOperandCode)
    d.reset(NewCodeOperandOfType(byte, 0));
  if (!c || !d) return nullptr;
  d->MoveCode(x, 2, 2);
  d->MoveCode(x, 3, 3);
  d->MoveCodeFrom(x);
  SetDestination(d.get(), IsDestination(x));
  CDataType* type = d->data_type;
  uint16_t level = d->pointer_level;
  d->SetPointerLevel(0);
  d->data_type = scope->FindIntegerType(16, false, false);
  CompoundOperation compound(c.get(), d.get(), result, false);
  COperand* out = compound.generate(file_id, line);
  if (out) {
    out->data_type = type;
    out->pointer_level = level;
  }
  return out;
}

}  // namespace

// '~'

CCompOperation::CCompOperation(COperand* x, COpResult* res) : C1OpOperation(x, res) {
  if (!Undecided(result) || !operand) return;
  TypeFrom(result, operand->data_type, operand->pointer_level);
  if (IsConstant(operand) && operand->pointer_level == 0) {
    // A constant complements in the type C gives it: ~2UL is an unsigned
    // long, ~2 an int, and so is ~(unsigned char)2, promoted first.
    CArithType c = CArithmeticType(operand);
    if (CDataType* type = IntegerTypeOf(c.bits < 16 ? 16 : c.bits, c.bits < 16 || c.is_signed))
      result->data_type = type;
    return;
  }
  // A char, signed or not, is promoted to int before it is complemented.
  if (operand->data_type && operand->GetBitSize() <= 8) {
    CScope* scope = CurrentScope();
    if (scope) result->data_type = scope->FindIntegerType(16, true, false);
  }
}

COperand* CCompBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsBitVariable(operand)) return CCompOptimOperation::generate(file_id, line);
  if (!result) return nullptr;
  // The complement of a promoted 0 or 1 is never 0.
  if (result->kind == kResultCondition) return Decided(this, true, file_id, line);
  LinkRecords r;
  r.AddLiteral(INSTR_NUM_TO_W, 0xFF);
  for (int i = 1; i < ResultBytes(result); ++i) r.Add(INSTR_W_TO_MEM, kSelectResult, i);
  uint32_t clear = AllocObjectId();
  r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, clear);
  r.AddLiteral(INSTR_NUM_TO_W, 0xFE);
  r.AddLabel(clear);
  r.Add(INSTR_W_TO_MEM, kSelectResult, 0);
  return r.Expand(this, file_id, line);
}

COperand* CCompOptimOperation::generate(int32_t file_id, uint16_t line) {
  bool condition = result && result->kind == kResultCondition;
  if (!IsConstant(operand)) {
    if (condition && operand->GetBitSize() == 8 && !operand->IsSigned())
      return Decided(this, true, file_id, line);
    return CCompOperation::generate(file_id, line);
  }
  if (!result) return nullptr;
  // The constant at its own type, complemented at its promoted width: an
  // unsigned int 0xFFFF complements to 0 as C has it.
  int64_t v = ConstAtWidth(operand);
  CArithType c = CArithmeticType(operand);
  int promoted = c.bits > 16 ? 32 : 16;
  if (condition) return Decided(this, AtWidth(~v, promoted, false) != 0, file_id, line);
  if (result->kind != kResultTyped) return nullptr;
  // The complement keeps the result's signedness, so that it widens as C
  // has it: ~2 is the int -3, 0xFFFFFFFD as a long. A literal written an
  // unsigned int complements within its 16 bits before it widens: ~5U is
  // 0x0000FFFA as a long (in C; BASIC's literals keep the long's width).
  int bits = result->GetBitSize();
  if (bits != 8 && bits != 16 && bits != 32) return nullptr;
  bool is_signed = result->data_type && result->data_type->IsSigned();
  int64_t complement = ~v;
  if (operand->written_type && c.bits == 16 && !c.is_signed && !BasicGlobalScope())
    complement = AtWidth(complement, 16, false);
  int64_t folded = AtWidth(complement, bits, is_signed);
  COperand* constant = NewConstOperand(int32_t(uint32_t(folded)), GetConstantType(folded), 0);
  if (constant && result->data_type && result->pointer_level == 0)
    constant->written_type = result->data_type;
  return constant;
}

// '!'

CLnotOperation::CLnotOperation(COperand* x, COpResult* res) : C1OpOperation(x, res) {
  if (!Undecided(result)) return;
  TypeFrom(result, GetUnsignedCharType(), 0);
}

COperand* CLnotBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsBitVariable(operand)) return CLnotOptimOperation::generate(file_id, line);
  if (!result) return nullptr;
  LinkRecords r;
  if (result->kind == kResultCondition) {
    r.Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, result->target1);
    return r.Expand(this, file_id, line);
  }
  for (int i = 0; i < std::max(1, ResultBytes(result)); ++i)
    r.Add(INSTR_CLR_MEM, kSelectResult, i);
  uint32_t set = AllocObjectId();
  r.Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, set);
  r.Add(INSTR_INC_MEM, kSelectResult, 0);
  r.AddLabel(set);
  return r.Expand(this, file_id, line);
}

COperand* CLnotOptimOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsConstant(operand)) return CLnotOperation::generate(file_id, line);
  if (!result) return nullptr;
  bool zero = ConstAtWidth(operand) == 0;
  if (result->kind == kResultCondition) return Decided(this, zero, file_id, line);
  if (result->kind != kResultTyped) return nullptr;
  return FoldedConstant(result, zero ? 1 : 0);
}

// unary '-'

CNegBaseOperation::CNegBaseOperation(COperand* x, COpResult* res) : C1OpOperation(x, res) {
  if (!Undecided(result) || !operand) return;
  TypeFrom(result, operand->data_type, operand->pointer_level);
  // In C a char, signed or not, is promoted to int before it is negated:
  // -uc with uc 250 is -250, not 6.
  if (!BasicGlobalScope() && operand->data_type && operand->pointer_level == 0 &&
      operand->GetBitSize() == 8 && !IsBitVariable(operand)) {
    CScope* scope = CurrentScope();
    if (scope) result->data_type = scope->FindIntegerType(16, true, false);
  }
}

COperand* CNegBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsBitVariable(operand)) return CNegOptimOperation::generate(file_id, line);
  CGlobalScope* global = GlobalScope();
  std::string file = global ? global->GetFileName(uint32_t(file_id)) : std::string();
  Reporter().ReportErrorAt(file, line, "negation of a bit variable");
  return nullptr;
}

// '++'

CPlusplusOperation::CPlusplusOperation(COperand* x, COpResult* res) : C1OpOperation(x, res) {
  if (!operand) return;
  SetDestination(operand, true);
  if (Undecided(result)) TypeFrom(result, operand->data_type, operand->pointer_level);
}

COperand* CPlusplusBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsBitVariable(operand)) return CPlusplusOptimOperation::generate(file_id, line);
  // A step of one bit toggles it; the value is the new bit.
  LinkRecords r;
  if (result && result->kind == kResultCondition) {
    AddBitToggle(&r, kSelectLeft);
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, result->target1);
  } else if (result) {
    for (int i = 0; i < std::max(1, ResultBytes(result)); ++i)
      r.Add(INSTR_CLR_MEM, kSelectResult, i);
    AddBitToggle(&r, kSelectLeft);
    uint32_t clear = AllocObjectId();
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, clear);
    r.Add(INSTR_INC_MEM, kSelectResult, 0);
    r.AddLabel(clear);
  } else {
    AddBitToggle(&r, kSelectLeft);
  }
  return r.Expand(this, file_id, line);
}

COperand* CPlusplusOptimOperation::generate(int32_t file_id, uint16_t line) {
  int step = PointerStep(operand);
  if (step <= 1) return CPlusplusOperation::generate(file_id, line);
  return StepPointer<CPlusassignOperation>(operand, result, step, file_id, line);
}

// '--'

CMinusminusOperation::CMinusminusOperation(COperand* x, COpResult* res)
    : C1OpOperation(x, res) {
  if (!operand) return;
  SetDestination(operand, true);
  if (Undecided(result)) TypeFrom(result, operand->data_type, operand->pointer_level);
}

COperand* CMinusminusBitOperation::generate(int32_t file_id, uint16_t line) {
  if (!IsBitVariable(operand)) return CMinusminusOptimOperation::generate(file_id, line);
  CPlusplusBitOperation toggle(operand, result);
  return toggle.generate(file_id, line);
}

COperand* CMinusminusOptimOperation::generate(int32_t file_id, uint16_t line) {
  int step = PointerStep(operand);
  if (step <= 1) return CMinusminusOperation::generate(file_id, line);
  return StepPointer<CMinusassignOperation>(operand, result, step, file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
