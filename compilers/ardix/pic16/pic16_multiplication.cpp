// Multiplication on the PIC12/16 cores, which have no multiplier: every
// product is a call of a run-time routine "__mul_<suffix>", chosen by the
// result's width and the operands' widths and signs.
#include <memory>
#include <string>
#include <vector>

#include "codegen/links/link_records.h"
#include "codegen/links/mul_div_links.h"
#include "codegen/links/operator_links.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/scope.h"
#include "model/var.h"
#include "pic16/pic16_routines.h"

namespace tarvix {
namespace ardix {

namespace {

// The routine's name after "__mul_" and its two parameter types.
struct MulRoutineShape {
  std::string suffix;
  int widths[2] = {0, 0};
  bool is_signed[2] = {false, false};
};

// Exactly one factor signed: it goes into the signed parameter 0 and the
// unsigned one into parameter 1. Otherwise parameter 0 takes the second
// operand (the source's left-hand one) and 1 the first. (Passing an
// unsigned factor to a signed parameter would read 200 as -56.)
bool SwapsFactors(const COperand* first, const COperand* second) {
  return first->IsSigned() && !second->IsSigned();
}

MulRoutineShape SignedShape(int width, const COperand* first, const COperand* second,
                            const char* tail) {
  MulRoutineShape shape;
  bool s0 = first->IsSigned() || second->IsSigned();
  bool s1 = first->IsSigned() && second->IsSigned();
  std::string n = std::to_string(width);
  shape.suffix = n + (s0 ? "s" : "u") + "_" + n + (s1 ? "s" : "u") + tail;
  shape.widths[0] = shape.widths[1] = width;
  shape.is_signed[0] = s0;
  shape.is_signed[1] = s1;
  return shape;
}

// The 32-bit routines take two unsigned arguments whatever their suffix.
MulRoutineShape Shape32(const COperand* first) {
  MulRoutineShape shape;
  shape.suffix = first->IsSigned() ? "32s_32s" : "32u_32u";
  shape.widths[0] = shape.widths[1] = 32;
  return shape;
}

bool ShapeOf(const COperand* first, const COperand* second, const COpResult* result,
             MulRoutineShape* shape) {
  int fw = first->GetBitSize(), sw = second->GetBitSize();
  bool bytes8 = fw == 8 && sw == 8;
  if (result->kind == kResultTyped) {
    int bits = result->GetBitSize();
    if (bits == 8) {
      shape->suffix = "8_8__8";
      shape->widths[0] = shape->widths[1] = 8;
      return true;
    }
    if (bits == 16) {
      *shape = bytes8 ? SignedShape(8, first, second, "") : SignedShape(16, first, second, "__16");
      return true;
    }
    if (bits == 32) {
      *shape = fw <= 16 && sw <= 16 ? SignedShape(16, first, second, "") : Shape32(first);
      return true;
    }
    return false;
  }
  if (result->kind == kResultCondition) {
    if (bytes8) {
      *shape = SignedShape(8, first, second, "");
    } else if (fw <= 16 && sw <= 16) {
      *shape = SignedShape(16, first, second, "");
    } else if (fw <= 32 && sw <= 32) {
      *shape = Shape32(first);
    } else {
      return false;
    }
    return true;
  }
  return false;
}

std::string RoutineName(const MulRoutineShape& shape) { return "__mul_" + shape.suffix; }

CFunction* FindRoutine(const MulRoutineShape& shape) {
  return FindTwoOperandRoutine(RoutineName(shape), shape.widths, shape.is_signed);
}

void Load(LinkRecords* r, const COperand* op, uint32_t selector, int byte) {
  r->Add(IsConstant(op) ? INSTR_NUM_TO_W : INSTR_MEM_TO_W, selector, byte);
}

// The argument variable filled from the operand, byte by byte over the
// argument's size; bytes beyond the operand are its sign extension.
void FillArgument(LinkRecords* r, const CVar* arg, const COperand* op, uint32_t selector) {
  int arg_bytes = (arg->GetBitSize() + 7) / 8;
  int own = OperandBytes(op);
  for (int i = 0; i < arg_bytes; ++i) {
    if (i < own) {
      Load(r, op, selector, i);
      r->AddRegister(INSTR_W_TO_MEM, arg->id, i);
      continue;
    }
    r->AddRegister(INSTR_CLR_MEM, arg->id, i);
    if (op->IsSigned()) {
      r->Add(INSTR_SKIP_IF_NOT_NEG, selector, own - 1);
      r->AddRegister(INSTR_DEC_MEM, arg->id, i);
    }
  }
}

// The routine's two parameters as temporaries of the current scope, bound
// to it; false after reporting when they cannot be made.
bool MakeArguments(CFunction* routine, CVar* args[2]) {
  CScope* scope = CurrentScope();
  for (int i = 0; i < 2; ++i) {
    args[i] = scope ? scope->AddTempVar(routine->GetParamType(size_t(i)),
                                        routine->GetParamPointerLevel(size_t(i)))
                    : nullptr;
    if (!args[i]) {
      Reporter().ReportInternalErrorAt(std::string(), 0, "can't create temporary variable");
      return false;
    }
    args[i]->function_id = routine->id;
    args[i]->param_number = uint8_t(i);
  }
  return true;
}

// A condition on $ret: true when the product is not 0.
void TestReturn(LinkRecords* r, const CVar* ret) {
  int bytes = (ret->GetBitSize() + 7) / 8;
  if (bytes == 1) {
    r->AddRegister(INSTR_TEST_MEM, ret->id, 0);
  } else if (bytes == 2) {
    r->AddRegister(INSTR_TEST_MEM, ret->id, 0);
    r->Add(INSTR_SKIP_IF_Z);
    r->Add(INSTR_GOTO_TRUE);
    r->AddRegister(INSTR_TEST_MEM, ret->id, 1);
  } else {
    r->AddRegister(INSTR_MEM_TO_W, ret->id, 0);
    for (int i = 1; i < bytes; ++i) r->AddRegister(INSTR_VAL_OR_W_TO_W, ret->id, i);
    r->Add(INSTR_FF_AND_W_TO_W);
  }
  r->Add(INSTR_SKIP_IF_NOT_Z);
  r->Add(INSTR_GOTO_FALSE);
}

void CopyReturn(LinkRecords* r, const CVar* ret, int result_bytes) {
  int own = (ret->GetBitSize() + 7) / 8;
  for (int i = 0; i < result_bytes; ++i) {
    if (i < own) {
      r->AddRegister(INSTR_MEM_TO_W, ret->id, i);
      r->Add(INSTR_W_TO_MEM, kSelectResult, i);
    } else {
      r->Add(INSTR_CLR_MEM, kSelectResult, i);
    }
  }
}

}  // namespace

CFunction* Pic16FindMulRoutine(const COperand* first, const COperand* second, const COpResult* result,
                               std::string* name) {
  if (name) name->clear();
  if (!result || !first || !second || first->GetBitSize() == 1 || second->GetBitSize() == 1)
    return nullptr;
  MulRoutineShape shape;
  if (!ShapeOf(first, second, result, &shape)) return nullptr;
  if (name) *name = RoutineName(shape);
  return FindRoutine(shape);
}

COperand* Pic16GenerateMul(CMulOperation* op, int32_t file_id, uint16_t line) {
  COperand* first = op->left;
  COperand* second = op->right;
  COpResult* result = op->result;
  if (!first || !second || !result) return nullptr;
  bool typed = result->kind == kResultTyped;
  bool condition = result->kind == kResultCondition;
  if (!typed && !condition) return nullptr;
  int result_bytes = typed ? ResultBytes(result) : 0;
  bool unsigned_bytes = first->GetBitSize() == 8 && second->GetBitSize() == 8 && !first->IsSigned() &&
                        !second->IsSigned();
  CFunction* routine = nullptr;
  if (unsigned_bytes && (condition || result_bytes == 2)) {
    MulRoutineShape shape;
    shape.suffix = "8u_8u";
    shape.widths[0] = shape.widths[1] = 8;
    routine = FindRoutine(shape);
  } else {
    routine = Pic16FindMulRoutine(first, second, result, nullptr);
  }
  if (!routine) return nullptr;
  CVar* ret = routine->FindVar("$ret", nullptr, false, nullptr);
  if (!ret) return nullptr;
  CVar* args[2] = {nullptr, nullptr};
  if (!MakeArguments(routine, args)) return nullptr;
  // The 8_8__8 and 32-bit routines take unsigned parameters only.
  bool swap = args[0]->GetDataType() && args[0]->GetDataType()->IsSigned() &&
              !(args[1]->GetDataType() && args[1]->GetDataType()->IsSigned()) &&
              SwapsFactors(first, second);
  LinkRecords r;
  FillArgument(&r, args[0], swap ? first : second, swap ? kSelectLeft : kSelectRight);
  FillArgument(&r, args[1], swap ? second : first, swap ? kSelectRight : kSelectLeft);
  r.Add(INSTR_CALL, routine->id);
  if (condition)
    TestReturn(&r, ret);
  else
    CopyReturn(&r, ret, result_bytes);
  return r.Expand(op, file_id, line);
}

// The product at the destination's type by the multiplication's own links,
// then stored: the assignment gives the result.
COperand* Pic16GenerateMulassign(CMulassignOperation* op, int32_t file_id, uint16_t line) {
  if (!op->left || !op->right) return nullptr;
  // The destination's own code (for a stacked element, its load into a
  // temporary) stays out of the product's expansion: the peephole filter
  // there would see the temporary written and read and nowhere else, and
  // drop the variable that the store below still writes. It goes back in
  // front of the product, where the product's order (the destination's
  // code first) had put it.
  std::unique_ptr<COperand> ahead(NewCodeOperand());
  if (!ahead->MoveCode(op->right, 1, 1) || !ahead->MoveCode(op->right, 2, 1)) return nullptr;
  COpResult own;
  own.InitFromOperand(op->right);
  CMulBitOperation mul(op->left, op->right, &own, true);
  std::unique_ptr<COperand> product(mul.generate(file_id, line));
  if (!product) return nullptr;
  InstrList* code = product->GetCodeList(1);
  InstrList* first = ahead->GetCodeList(1);
  code->insert(code->begin(), first->begin(), first->end());
  CAssignOperation store(product.get(), op->right, op->result, false);
  return store.generate(file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
