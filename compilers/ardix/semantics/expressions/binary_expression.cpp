// Two-operand operator expressions and, wanted as a condition, the
// short-circuit code of '&&' and '||'.
#include <utility>

#include "codegen/access_path.h"
#include "codegen/links/binary_operation_factory.h"
#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "driver/diagnostics.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/statements/statement_support.h"
#include "semantics/walk_translators.h"
#include "semantics/expressions/operand_checks.h"
#include "semantics/expressions/operation_steps.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

COperand* TranslateOne(ParseNodeIterator node, COpResult* result) {
  return TranslateNode(NodeRange{node, node + 1}, result, false);
}

bool TranslateOperandPair(ParseNodeIterator first_node, ParseNodeIterator second_node,
                          COperand** first, COperand** second, bool mirror, uint32_t result_kind,
                          COpResult* operand_result) {
  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  COpResult* wanted = operand_result ? operand_result : &free_result;
  *first = TranslateOne(first_node, wanted);
  if (!*first) {
    ReportInvalidOperand(*first_node);
    return false;
  }
  *second = TranslateOne(second_node, wanted);
  if (!*second) {
    delete *first;
    *first = nullptr;
    ReportInvalidOperand(*second_node);
    return false;
  }
  WarnUninitializedLocal(*first, *first_node);
  WarnUninitializedLocal(*second, *second_node);
  WidenBitConstant(first);
  WidenBitConstant(second);
  if (mirror) {
    std::swap(*first, *second);
    std::swap(first_node, second_node);
  }
  if (result_kind == kResultCondition) {
    COperand** operands[2] = {first, second};
    const ParseNode* nodes[2] = {&*first_node, &*second_node};
    for (int i = 0; i < 2; ++i) {
      COperand* operand = *operands[i];
      if (operand->list3.empty()) continue;
      COperand* temp = CopyThroughTemp(operand, 0, *nodes[i]);
      *operands[i] = temp;
      if (!temp) {
        ReportInternalError(*nodes[i], "can't assign operand to temp var");
        delete *first;
        delete *second;
        *first = *second = nullptr;
        return false;
      }
    }
  }
  return true;
}

bool IsRetVar(const COperand* operand) {
  return operand->GetVar() && operand->GetVar()->GetOriginalName() == "$ret";
}

// A value nobody wants: its operands' effects (calls, assignments,
// increments) stay, the value goes. The operands are themselves unwanted
// values, reported once at the outermost operator.
bool g_dropping_value = false;

COperand* DropValue(ParseNodeIterator node, COperand* existing) {
  if (!g_dropping_value) ReportWarning(*node, "expression was optimized out", -1);
  if (!existing) existing = NewCodeOperand(0);
  bool outer = !g_dropping_value;
  g_dropping_value = true;
  for (auto child = node->children.begin(); child != node->children.end(); ++child) {
    COperand* operand = TranslateNode(NodeRange{child, child + 1}, nullptr, false);
    if (!operand) continue;
    MoveAllToList1(existing, operand);
    delete operand;
  }
  if (outer) g_dropping_value = false;
  return existing;
}

// The C type an integer operand computes with: a literal's or a cast
// constant's own type, else the operand's; false for what is no integer
// (pointers, structures, floating values).
bool ComparedType(const COperand* operand, int* bits, bool* is_signed) {
  if (operand->pointer_level != 0 || !operand->data_type) return false;
  const CDataType* type = operand->data_type;
  if (type->GetKind() != kKindScalar || type->GetOwnPointerLevel() != 0 ||
      !type->GetBaseType() || type->GetBaseType()->IsFloat())
    return false;
  if (operand->kind == kOperandConst && operand->written_type) type = operand->written_type;
  *bits = type->GetBitSize();
  *is_signed = type->IsSigned();
  if (*bits == 1) *bits = 8, *is_signed = false;
  if (*bits != 8 && *bits != 16 && *bits != 32) return false;
  // The integer promotions: every char is computed as an int.
  if (*bits == 8) *bits = 16, *is_signed = true;
  return true;
}

int64_t CutTo(int64_t value, int bits, bool is_signed) {
  uint64_t mask = (uint64_t(1) << bits) - 1;
  uint64_t v = uint64_t(value) & mask;
  if (is_signed && ((v >> (bits - 1)) & 1)) v |= ~mask;
  return int64_t(v);
}

// The comparisons decide by the values their operands have in C's common
// type (the usual arithmetic conversions at int 16, long 32), while the
// code compares the values the operands hold. So a constant takes its
// value in the common type (`u < -1` compares with 65535), and a signed
// variable that C converts to an unsigned type is read as that type:
// retyped at its own width, copied through a temporary of the wider one.
bool ConvertForComparison(COperand** first, COperand** second, const ParseNode& node) {
  // BASIC compares the values as they are.
  if (BasicGlobalScope()) return true;
  int bits[2];
  bool is_signed[2];
  COperand* operands[2] = {*first, *second};
  for (int i = 0; i < 2; ++i)
    if (!ComparedType(operands[i], &bits[i], &is_signed[i])) return true;
  int common_bits = bits[0] > bits[1] ? bits[0] : bits[1];
  bool common_signed = true;
  for (int i = 0; i < 2; ++i)
    if (bits[i] == common_bits && !is_signed[i]) common_signed = false;
  CGlobalScope* global = GlobalScope();
  if (!global) return true;
  CDataType* common = global->FindIntegerType(uint16_t(common_bits), common_signed, false);
  if (!common) return true;
  COperand** slots[2] = {first, second};
  for (int i = 0; i < 2; ++i) {
    COperand* operand = operands[i];
    if (operand->kind == kOperandConst) {
      // The value in the constant's own C type first: -1u is 65535 in an
      // unsigned long comparison, not 2^32 - 1.
      const CDataType* own = operand->written_type ? operand->written_type : operand->data_type;
      int64_t held = CutTo(operand->GetConstValue(), own->GetBitSize(), own->IsSigned());
      int64_t converted = CutTo(held, common_bits, common_signed);
      if (converted == held) continue;
      operand->value = converted;
      operand->data_type = GetConstantType(converted);
      operand->written_type = common;
      continue;
    }
    if (common_signed || !operand->IsSigned() || operand->GetBitSize() == 1) continue;
    if (operand->GetBitSize() == common_bits) {
      operand->data_type = global->FindIntegerType(uint16_t(common_bits), false, false);
      continue;
    }
    COperand* temp = CopyThroughTemp(operand, 0, node, common);
    *slots[i] = temp;
    if (!temp) {
      ReportInternalError(node, "can't assign operand to temp var");
      delete operands[1 - i];
      *first = *second = nullptr;
      return false;
    }
  }
  return true;
}

// '&&' and '||' wanted as a value: the condition's code (the second
// operand reached only when the first leaves the outcome open, each
// operand tested on all its bytes) stores 1 or 0 in a temporary of the
// type asked for, else in C's int.
COperand* TranslateLogicalValue(COpResult* result, ParseNodeIterator node, COperand* existing,
                                bool mirror) {
  const uint32_t on_false = AllocObjectId();
  const uint32_t on_true = AllocObjectId();
  const uint32_t end_label = AllocObjectId();
  COpResult targets;
  targets.InitTargets(on_false, on_true);
  COperand* condition = TranslateLogicalCondition(&targets, node, nullptr, mirror);
  if (!condition) {
    ReportError(*node, "failed to generate expression");
    delete existing;
    return nullptr;
  }
  COperand* code = existing ? existing : NewCodeOperand();
  CGlobalScope* global = GlobalScope();
  CDataType* type = result->kind == kResultTyped && result->pointer_level == 0 &&
                            result->data_type && result->data_type->GetKind() == kKindScalar
                        ? result->data_type
                        : global ? global->FindIntegerType(16, true, false) : nullptr;
  if (!type) {
    ReportInternalError(*node, "failed to generate expression");
    delete condition;
    delete code;
    return nullptr;
  }
  InstrList& tail = condition->list1;
  if (!tail.empty() && (tail.back().code == INSTR_ALWAYS_TRUE ||
                        tail.back().code == INSTR_ALWAYS_FALSE)) {
    // Decided at translation: the first operand's effects, then the value.
    const int value = tail.back().code == INSTR_ALWAYS_TRUE ? 1 : 0;
    tail.pop_back();
    MoveAllToList1(code, condition);
    delete condition;
    COperand* constant = NewConstOperand(value, GetConstantType(value), 0);
    constant->MoveCodeFrom(code, constant->data_type);
    delete code;
    return constant;
  }
  MoveAllToList1(code, condition);
  delete condition;
  CVar* temp = CurrentScope()->AddTempVar(type, 0);
  for (int value : {1, 0}) {
    AppendLabel(code, value ? on_true : on_false, *node);
    COperand* store = GenerateAssignment(NewConstOperand(value, GetConstantType(value), 0),
                                         NewVarOperand(temp, nullptr, 0), *node);
    if (!store) {
      ReportError(*node, "failed to generate expression");
      delete code;
      return nullptr;
    }
    MoveAllToList1(code, store);
    delete store;
    if (value) AppendGoto(code, end_label, *node);
  }
  AppendLabel(code, end_label, *node);
  temp->assigned = true;
  COperand* produced = NewVarOperand(temp, nullptr, 0);
  produced->list1.swap(code->list1);
  delete code;
  return produced;
}

// C's type of an arithmetic or bitwise operation of two integer constants
// (the operands' usual conversions), or null.
CDataType* FoldedConstantType(int index, const COperand* first, const COperand* second) {
  if (index != kOpPlus && index != kOpMinus && index != kOpMul && index != kOpDiv &&
      index != kOpRem && index != kOpOr && index != kOpAnd && index != kOpXor)
    return nullptr;
  if (first->kind != kOperandConst || second->kind != kOperandConst) return nullptr;
  return CommonIntegerType(first, second);
}

// The folded value keeps that type where its own says another: held as an
// unsigned char, (unsigned int)11 * 2 made c ? (unsigned int)11 * 2 : -5 a
// negative int, where C has an unsigned int. Asked of its operands, the
// fold is that type's value, as a literal of it is (two constants subtract
// at 32 bits, and 11u - 1 stayed a long); asked for a type, a long the fold
// gave it stays.
void KeepFoldedType(COperand* produced, CDataType* c_type, bool untyped) {
  if (!c_type || produced->kind != kOperandConst || produced->pointer_level != 0) return;
  const CDataType* type = produced->data_type;
  if (!type || type->GetKind() != kKindScalar || !type->GetBaseType() ||
      type->GetBaseType()->IsFloat())
    return;
  if (untyped) {
    const int64_t value =
        CutTo(produced->GetConstValue(), c_type->GetBitSize(), c_type->IsSigned());
    produced->value = value;
    produced->data_type = GetConstantType(value);
    produced->written_type = c_type;
    return;
  }
  if (produced->written_type) return;
  if (type->GetBitSize() < c_type->GetBitSize() ||
      (type->GetBitSize() == c_type->GetBitSize() && type->IsSigned() != c_type->IsSigned()))
    produced->written_type = c_type;
}

}  // namespace

COperand* TranslateBinaryExpression(int index, ParseNodeIterator node, COperand* existing,
                                    COpResult* result, bool flag, bool mirror) {
  if (!result) return DropValue(node, existing);
  if (node->children.size() < 2) {
    ReportInternalError(*node, "unexpected end of expression");
    delete existing;
    return nullptr;
  }
  const std::string op = TrimmedText(*node);
  COperand* produced = nullptr;
  if (result->kind != kResultCondition && (op == "&&" || op == "||")) {
    produced = TranslateLogicalValue(result, node, existing, mirror);
    if (produced) SetLvalue(produced, flag);
    return produced;
  }
  if (result->kind == kResultCondition && (op == "&&" || op == "||")) {
    produced = TranslateLogicalCondition(result, node, existing, mirror);
    if (!produced) {
      ReportError(*node, "failed to generate expression");
      delete existing;
      return nullptr;
    }
  } else {
    ParseNodeIterator first_node = node->children.begin();
    ParseNodeIterator second_node = first_node + 1;
    COperand* first = nullptr;
    COperand* second = nullptr;
    // A concatenation's operands may be concatenations themselves: they are
    // asked for a string, else they have no type to build their text in.
    COpResult string_result;
    COpResult* operand_result = nullptr;
    if (op == "+" && result->kind != kResultCondition && result->data_type &&
        result->data_type->GetBaseType() && result->data_type->GetBaseType()->string_flag) {
      string_result.InitType(result->data_type, 0);
      operand_result = &string_result;
    }
    if (!TranslateOperandPair(first_node, second_node, &first, &second, mirror, result->kind,
                              operand_result)) {
      delete existing;
      return nullptr;
    }
    if ((index == 13 || index == 14 || index == 15) && result->kind == kResultTyped) {
      COperand* narrow_first = nullptr;
      COperand* narrow_second = nullptr;
      if (TranslateOperandPair(first_node, second_node, &narrow_first, &narrow_second, mirror,
                               result->kind, result)) {
        if (narrow_first->GetBitSize() < first->GetBitSize()) std::swap(first, narrow_first);
        if (narrow_second->GetBitSize() < second->GetBitSize()) std::swap(second, narrow_second);
        delete narrow_first;
        delete narrow_second;
      }
    }
    if (!CheckBinaryOperands(*node, first, second, op)) {
      delete first;
      delete second;
      delete existing;
      return nullptr;
    }
    if ((index == kOpEqu || index == kOpNequ || index == kOpLess || index == kOpLessequ) &&
        !ConvertForComparison(&first, &second, *node)) {
      delete existing;
      return nullptr;
    }
    int copied = 0;  // 1 the first operand, 2 the second
    bool both_fsr = HasFsrFlag(first) && HasFsrFlag(second);
    if (both_fsr || (IsRetVar(first) && IsRetVar(second))) {
      copied = 2;
    } else if ((OperandUsesFsr0(first, 0) && OperandUsesFsr0(second, 0)) ||
               (HasFsrFlag(first) && OperandUsesFsr0(second, 0)) ||
               (HasFsrFlag(second) && OperandUsesFsr0(first, 0))) {
      copied = OperandUsesFsr0(second, 0) ? 2 : 1;
    } else if (HasFsrFlag(mirror ? second : first) && CallsAFunction(mirror ? first : second)) {
      // The operands' code runs in the written order: the call would move
      // FSR0 off what the first one is read through.
      copied = mirror ? 1 : 2;
    } else if (IsCallResult(first) && CallsAFunction(second)) {
      // A call's result is taken before the other side's calls can
      // overwrite it.
      copied = 1;
    } else if (IsCallResult(second) && CallsAFunction(first)) {
      copied = 2;
    }
    if (copied) {
      if (!existing) existing = NewCodeOperand();
      COperand*& target = copied == 2 ? second : first;
      COperand* temp = CopyThroughTemp(target, target->pointer_level, *node);
      target = temp;
      if (!temp) {
        ReportError(*node, "failed to generate expression");
        delete existing;
        delete (copied == 2 ? first : second);
        return nullptr;
      }
      existing->MoveCode(temp, 1, 1);
    }
    // A string is built only by joining texts; any other value wanted as a
    // string is a number, the first character of a String variable.
    COpResult number_result;
    if (AsksForString(result) &&
        (index != kOpPlus || (!IsWholeString(first) && !IsWholeString(second)))) {
      number_result.InitKind(kResultFromOperands);
      result = &number_result;
    }
    CDataType* folded_type = FoldedConstantType(index, first, second);
    const bool untyped = result->kind == kResultFromOperands;
    produced = GenerateBinaryAt(index, second, first, result, !mirror, *node, nullptr);
    if (!produced) {
      ReportError(*node, "failed to generate expression");
      delete existing;
      return nullptr;
    }
    KeepFoldedType(produced, folded_type, untyped);
    if (both_fsr) produced->access_flag2 = 0;
  }
  if (produced->kind != kOperandConst) {
    if (existing) produced = MergeIntoExisting(existing, produced);
  } else if (existing) {
    if (existing->list1.empty() && existing->list2.empty() && existing->list3.empty()) {
      delete existing;
    } else {
      ReportInternalError(*node, "\nConst expression added to existing code");
      delete existing;
    }
  }
  SetLvalue(produced, flag);
  return produced;
}

COperand* TranslateLogicalCondition(COpResult* result, ParseNodeIterator node, COperand*,
                                    bool mirror) {
  const bool is_or = TrimmedText(*node) == "||";
  ParseNodeIterator f_node = node->children.begin();
  ParseNodeIterator g_node = f_node + 1;
  if (mirror) std::swap(f_node, g_node);
  const uint32_t middle = AllocObjectId();
  COperand* code = NewCodeOperand();
  const ParseNode& at = *f_node;

  // C always evaluates the first operand and the second only when the first
  // leaves the outcome open. So a folded form keeps the effects of the first
  // operand when the constant second one decides, and nothing else: the first
  // is translated again as a condition whose two outcomes meet at the middle
  // label, which drops its value (a value wanted from no one has no place to
  // go) and keeps its calls, assignments and increments.
  auto constant = [&](bool value, bool keep_first) -> COperand* {
    ReportWarning(*node, value ? "expression is always true" : "expression is always false", 2);
    COperand* folded = NewConstOperand(value ? 1 : 0, GetConstantType(value ? 1 : 0), 0);
    delete code;
    if (keep_first) {
      COpResult meet;
      meet.InitTargets(middle, middle);
      COperand* effects = TranslateOne(f_node, &meet);
      if (!effects) {
        ReportInvalidOperand(*f_node);
        delete folded;
        return nullptr;
      }
      MoveAllToList1(folded, effects);
      delete effects;
      folded->list1.push_back(MakeInstrAt(INSTR_LABEL, 0, middle, at));
    }
    folded->list1.push_back(MakeInstrAt(value ? INSTR_ALWAYS_TRUE : INSTR_ALWAYS_FALSE, 0,
                                        value ? result->target2 : result->target1, at));
    return folded;
  };
  auto alone = [&](ParseNodeIterator other) {
    COperand* operand = TranslateOne(other, result);
    if (operand) {
      code->MoveAllCode(operand);
      code->MoveCodeFrom(operand);
      delete operand;
    }
    return code;
  };

  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  COperand* f = TranslateOne(f_node, &free_result);
  if (!f) {
    ReportInvalidOperand(*f_node);
    delete code;
    return nullptr;
  }
  COperand* g = TranslateOne(g_node, &free_result);
  if (g && g->kind == kOperandConst) {
    // A constant second operand is valued on a result of its own: the type
    // the first one gave the shared result (a comparison's byte) cuts it
    // (0x300 & 0x100 read as 0).
    delete g;
    COpResult own_result;
    own_result.InitKind(kResultFromOperands);
    g = TranslateOne(g_node, &own_result);
  }
  if (!g) {
    ReportInvalidOperand(*g_node);
    delete f;
    delete code;
    return nullptr;
  }
  const bool f_const = f->kind == kOperandConst, g_const = g->kind == kOperandConst;
  const bool f_true = f_const && f->GetConstValue() != 0;
  const bool g_true = g_const && g->GetConstValue() != 0;
  // A first operand without code of its own (a variable, a constant) has no
  // effects to keep.
  const bool f_effects = !f_const && !(f->list1.empty() && f->list2.empty() && f->list3.empty());
  if (f_const || g_const) {
    const bool decided = is_or ? f_true || g_true : (f_const && !f_true) || (g_const && !g_true);
    delete f;
    delete g;
    if (decided || (f_const && g_const)) {
      const bool value = is_or ? f_true || g_true : f_true && g_true;
      return constant(value, f_effects);
    }
    return alone(f_const ? g_node : f_node);
  }
  delete f;
  delete g;

  COpResult first_targets;
  if (is_or)
    first_targets.InitTargets(middle, result->target2);
  else
    first_targets.InitTargets(result->target1, middle);
  f = TranslateOne(f_node, &first_targets);
  if (!f) {
    ReportInvalidOperand(*f_node);
    delete code;
    return nullptr;
  }
  g = TranslateOne(g_node, result);
  if (!g) {
    delete f;
    ReportInvalidOperand(*g_node);
    delete code;
    return nullptr;
  }
  auto zero = [](const COperand* o) { return o->kind == kOperandConst && o->GetConstValue() == 0; };
  auto nonzero = [](const COperand* o) {
    return o->kind == kOperandConst && o->GetConstValue() != 0;
  };
  if ((!is_or && (zero(f) || zero(g))) || (is_or && (nonzero(f) || nonzero(g)))) {
    const bool keep_first = f_effects && f->kind != kOperandConst;
    delete f;
    delete g;
    return constant(is_or, keep_first);
  }
  // An operand decided at translation ends in the mark of its outcome; here
  // the whole is still open, so the mark becomes the jump it stands for
  // (whoever reads the condition takes a mark at the end as the whole's).
  auto decided_jump = [](COperand* o, const COpResult& targets) {
    if (o->list1.empty()) return;
    SInstr& last = o->list1.back();
    if (last.code == INSTR_ALWAYS_TRUE || last.code == INSTR_ALWAYS_FALSE) {
      last = MakeInstr(INSTR_GOTO, 0,
                       last.code == INSTR_ALWAYS_TRUE ? targets.target2 : targets.target1, 0,
                       last.file_id, last.line);
    }
  };
  decided_jump(f, first_targets);
  decided_jump(g, *result);

  code->MoveAllCode(f);
  code->MoveCodeFrom(f);
  code->list1.push_back(MakeInstrAt(INSTR_GOTO, 0, is_or ? result->target2 : middle, at));
  code->list1.push_back(MakeInstrAt(INSTR_LABEL, 0, middle, at));
  code->MoveAllCode(g);
  code->MoveCodeFrom(g);
  delete f;
  delete g;
  return code;
}

}  // namespace ardix
}  // namespace tarvix
