// Unary expressions: '!', '~', '-', '*', '&', casts and the increments.
#include "codegen/instr_codes.h"
#include "codegen/selection_frame.h"
#include "codegen/links/operator_links.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/expressions/expression_entry.h"
#include "semantics/walk_translators.h"
#include "semantics/expressions/member_access.h"
#include "semantics/expressions/operand_checks.h"
#include "semantics/expressions/operation_steps.h"
#include "codegen/pointer_operations.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr int kPrefixIncrement = 900;
constexpr int kPostfixIncrement = 901;
constexpr int kPrefixDecrement = 902;
constexpr int kPostfixDecrement = 903;

// Generates a one-operand operation; the operand goes (unless returned).
template <typename Operation>
COperand* GenerateOne(COperand* operand, COpResult* result, const ParseNode& node) {
  Operation operation(operand, result);
  COperand* generated = GenerateOperation(&operation, int32_t(NodeFileId(node)), NodeLine(node));
  if (operation.operand != operand && operation.operand != generated) delete operation.operand;
  if (operand != generated) delete operand;
  return generated;
}

COperand* TranslateAfter(ParseNodeIterator child, ParseNodeIterator end, COpResult* result,
                         bool flag) {
  return TranslateNode(NodeRange{child, end}, result, flag);
}

bool IsConstantNumber(const COperand* operand) {
  return operand->kind == kOperandConst && operand->data_type &&
         operand->data_type->GetBaseType() && operand->GetPointerLevel() == 0;
}

bool IsFloatConstant(const COperand* constant) {
  return constant->data_type->GetBaseType()->IsFloat();
}

// The cast an operand is written as, inside any parentheses; null for
// another form.
const ParseNode* WrittenCast(ParseNodeIterator first, ParseNodeIterator end) {
  for (int guard = 0; guard < 1000 && first != end; ++guard) {
    if (first->id == cast_statement_ID) return &*first;
    if (first->id == unary_expression_ID)
      return !first->children.empty() && first->children.front().id == cast_statement_ID
                 ? &first->children.front()
                 : nullptr;
    ParseNodeIterator inner = first->children.begin(), inner_end = first->children.end();
    // "( e )" and a node that only wraps another.
    if (first->children.size() == 3 && inner->id == 0 && TextStartsWith(*inner, '(') &&
        TextStartsWith(*(inner + 2), ')')) {
      end = inner + 2;
      first = inner + 1;
    } else if (first->children.size() == 1 && std::next(first) == end) {
      end = inner_end;
      first = inner;
    } else {
      return nullptr;
    }
  }
  return nullptr;
}

// The unary minus of a constant, as a constant: nothing below the
// translation folds it. Constants carry the type their value picks, so the
// negation of a number is the constant the number with a sign reads as
// (-(5) is -5, -(40000) is -40000). A cast to an integer type of int width
// or more negates at that type's width and signedness, as C has it
// (-(unsigned int)2298 is 63238, -(unsigned long)2298 is 0xFFFFF706), and
// so does a literal whose base or suffix gives it such a type (-(5U) is
// 65531).
COperand* NegatedConstant(const COperand* constant, const ParseNode* cast) {
  if (IsFloatConstant(constant)) {
    // The single-precision pattern with its sign turned.
    return NewConstOperand(int32_t(uint32_t(constant->GetConstValue()) ^ 0x80000000u),
                           constant->data_type, 0);
  }
  int bits = 32;
  bool is_signed = true;
  uint16_t levels = 0;
  CDataType* type = cast ? ReadCastType(*cast, false, &levels) : nullptr;
  if (!type && constant->written_type) {
    // No cast on it: the literal's own C type (0x5U is an unsigned int,
    // whose negation is 65531).
    type = constant->written_type;
    levels = 0;
  }
  if (type && levels == 0 && type->GetOwnPointerLevel() == 0 && type->GetKind() == kKindScalar &&
      type->GetBitSize() >= 16 && type->GetBitSize() <= 32) {
    bits = type->GetBitSize();
    is_signed = type->IsSigned();
  }
  const int64_t negated = AtWidth(-ConstAtWidth(constant), bits, is_signed);
  COperand* folded = NewConstOperand(int32_t(negated), GetConstantType(negated), 0);
  folded->value = negated;
  return folded;
}

// '!', '~' or '-'.
COperand* TranslateValueOperator(char op, ParseNodeIterator child, ParseNodeIterator end,
                                 const ParseNode& node, COpResult* result, bool flag,
                                 int pending) {
  if (child + 1 == end) return nullptr;
  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  COperand* operand = TranslateAfter(child + 1, end, &free_result, flag);
  if (!operand) return nullptr;
  WarnUninitializedLocal(operand, *(child + 1));
  if (operand->GetVar() && !operand->list3.empty() && result && result->flag1) {
    CVar* temp = CurrentScope()->AddTempVar(operand->data_type, operand->pointer_level);
    COperand* temp_operand = temp ? NewVarOperand(temp, operand->data_type, 0) : nullptr;
    COperand* generated = nullptr;
    if (temp_operand) {
      CAssignOperation assign(operand, temp_operand, nullptr, false);
      generated = GenerateOperation(&assign, int32_t(NodeFileId(node)), NodeLine(node));
    }
    if (!generated) {
      ReportInternalError(node, "can't assign operand to temp var");
      return Fail(operand, temp_operand);
    }
    if (generated != operand) delete operand;
    if (generated != temp_operand) {
      temp_operand->MoveAllCode(generated);
      delete generated;
    }
    operand = temp_operand;
  }
  const std::string quoted = std::string("'") + op + "'";
  if (pending) {
    ReportError(node, "unexpected operation");
    return Fail(operand);
  }
  if (flag) {
    ReportError(node, "left part of expression can't have " + quoted + " operation");
    return Fail(operand);
  }
  if (!result) {
    ReportWarning(node, quoted + " operation has no effect", 1);
    return operand;
  }
  // A number wanted as a string: the first character of a String variable.
  COpResult number_result;
  if (AsksForString(result)) {
    number_result.InitKind(kResultFromOperands);
    result = &number_result;
  }
  COperand* generated = nullptr;
  if (op == '!') {
    generated = GenerateOne<CLnotBitOperation>(operand, result, node);
    if (generated && result->kind != kResultCondition) SetBooleanMark(generated);
  } else if (op == '~') {
    generated = GenerateOne<CCompBitOperation>(operand, result, node);
  } else if (IsConstantNumber(operand)) {
    generated = NegatedConstant(operand, WrittenCast(child + 1, end));
    // (the scope marks of a parenthesised operand)
    generated->MoveAllCode(operand);
    delete operand;
    if (result->kind == kResultCondition) {
      // (-0.0 is no more true than 0.0)
      const uint32_t mask = IsFloatConstant(generated) ? 0x7FFFFFFFu : 0xFFFFFFFFu;
      const bool holds = (uint32_t(generated->GetConstValue()) & mask) != 0;
      generated->list1.push_back(MakeInstrAt(holds ? INSTR_ALWAYS_TRUE : INSTR_ALWAYS_FALSE, 0,
                                             holds ? result->target2 : result->target1, node));
    }
  } else {
    generated = GenerateOne<CNegOperation>(operand, result, node);
  }
  return generated;
}

COperand* TranslateDereference(ParseNodeIterator child, ParseNodeIterator end,
                               const ParseNode& node, COpResult* result, bool flag) {
  if (child + 1 == end) return nullptr;
  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  COperand* operand = TranslateAfter(child + 1, end, &free_result, false);
  if (!operand) return nullptr;
  WarnUninitializedLocal(operand, *(child + 1));
  if (IsRomType(operand->data_type)) {
    ReportError(node, "invalid operation applied to operand with 'rom' storage type");
    return Fail(operand);
  }
  const uint16_t total = operand->GetPointerLevel();
  const uint16_t own = operand->pointer_level;
  // A variable that is no pointer is read as an address below, with a
  // warning; a constant has no code to read it by.
  if (total == 0 && operand->kind == kOperandConst) {
    ReportError(node, "dereferencing of non pointer");
    return Fail(operand);
  }
  if (operand->kind == kOperandConst) {
    // An object at a constant address, through a cast (a register, as
    // `*(unsigned char *)0x300 = 5;` reaches it): the address is read
    // from a pointer temporary, as a pointer variable's would be.
    COperand* pointer = CopyThroughTemp(operand, operand->pointer_level, node);
    if (!pointer) {
      ReportInternalError(node, "can't assign operand to temp var");
      return nullptr;
    }
    operand = pointer;
  }
  CDataType* type = operand->data_type;
  COperand* copy = new COperand(*operand);
  COperand* produced;
  {
    CPrimaryPointerOperation dereference(copy);
    produced = GenerateOperation(&dereference, int32_t(NodeFileId(node)), NodeLine(node));
  }
  if (copy != produced) delete copy;
  produced = StackedValue(produced);
  if (!produced) {
    ReportInternalError(node, "failed to generate code for '" + BoundedText(TrimmedText(node)) +
                                  "' expression");
    return Fail(operand);
  }
  SetLvalue(produced, flag);
  if (total == 0) {
    ReportWarning(node, "dereferencing of non pointer", 1);
  } else if (own != 0) {
    produced->data_type = type;
    produced->pointer_level = uint16_t(own - 1);
  } else {
    // The pointer comes from a typedef: follow the aliases to its target.
    const CDataType* step = type;
    CDataType* found = nullptr;
    for (int guard = 0; step && guard < 1000; ++guard) {
      if (step->GetOwnPointerLevel() < total) {
        found = const_cast<CDataType*>(step);
        break;
      }
      step = step->alias_target ? CurrentScope()->FindDataTypeById(step->alias_target) : nullptr;
    }
    if (!found) {
      ReportInternalError(node, "failed to find base type");
      return Fail(operand, produced);
    }
    produced->data_type = found;
    produced->pointer_level = uint16_t(total - found->GetOwnPointerLevel() - 1);
  }
  delete operand;
  if (result && result->kind == kResultCondition) {
    COperand* condition;
    if (produced->GetBitSize() == 16 || produced->GetBitSize() == 32) {
      // A wide value read through the pointer comes with its low bytes
      // already taken from FSR0 onwards: '!= 0' reads the bytes where the
      // value holds them, where a test of the registers from FSR0 would
      // read the bytes after it.
      COperand* zero = NewConstOperand(0, GetConstantType(0), 0);
      CNequOperation test(produced, zero, result, true);
      condition = GenerateOperation(&test, int32_t(NodeFileId(node)), NodeLine(node));
      if (test.right != zero && test.right != condition && test.right != produced) delete test.right;
      if (zero != condition) delete zero;
      if (condition && condition != produced) {
        MoveAllToList1(produced, condition);
        delete condition;
        condition = produced;
      }
    } else {
      CPointerFromOperation test(produced, result, 0);
      condition = GenerateOperation(&test, int32_t(NodeFileId(node)), NodeLine(node));
    }
    if (produced != condition) delete produced;
    if (!condition) {
      ReportError(node, "general error");
      return nullptr;
    }
    produced = condition;
  }
  return produced;
}

COperand* TranslateAddressOf(ParseNodeIterator child, ParseNodeIterator end,
                             COperand** incoming, COpResult* result, bool flag) {
  if (child + 1 == end) return nullptr;
  ParseNodeIterator target = child + 1;
  // In a method a member of its class hides an enumerator of the name.
  if (target->id == identifier_ID ||
      (target->id == enumerator_ID && ThisOfMember(TrimmedText(*target)))) {
    // A member of the method's object comes before a global of its name.
    CVar* var = MemberOfThisNamed(TrimmedText(*target));
    if (!var) var = CurrentScope()->FindVar(TrimmedText(*target), nullptr, true, nullptr);
    if (!var) {
      ReportError(*target, "invalid identifier");
      return nullptr;
    }
    if (result && result->flag2) var->assigned = true;
    COperand* var_operand = NewVarOperand(var, GetPointerDataType(), 0);
    int dims = int(var->GetDimensions().size());
    int level = int(var->GetOwnPointerLevel()) + (dims ? 1 : 0) - dims;
    var_operand->SetPointerLevel(level);
    CVarAddrOperation address(var_operand, result, 0);
    COperand* generated =
        GenerateOperation(&address, int32_t(NodeFileId(*target)), NodeLine(*target));
    if (address.operand != var_operand && address.operand != generated) delete address.operand;
    if (var_operand != generated) delete var_operand;
    if (generated) generated->data_type = var->GetDataType();
    return generated;
  }
  if (target->id == primary_expression_ID) {
    COpResult address_result;
    address_result.InitKind(kResultFromOperands);
    if (result) address_result.flag2 = result->flag2;
    COperand* held = *incoming;
    *incoming = nullptr;
    return TranslatePrimaryExpression(ChildrenOf(*target), held, &address_result, flag, true);
  }
  return nullptr;
}

// A '++' or '--' inside a condition runs before the test.
bool PlaceConditionIncrement(int pending, COperand* result_operand, COperand** incoming,
                             const ParseNode& node) {
  CVar* var = result_operand->GetVar();
  bool prefix = pending == kPrefixIncrement || pending == kPrefixDecrement;
  bool increment = pending == kPrefixIncrement || pending == kPostfixIncrement;
  if (!var) {
    ReportInternalError(node, prefix
                                  ? "prefix operation inside conditional expression on non variable"
                                  : "postfix operation inside conditional expression on non variable");
    return false;
  }
  auto step = [&](COperand* target) -> COperand* {
    if (increment) return GenerateOne<CPlusplusBitOperation>(target, nullptr, node);
    return GenerateOne<CMinusminusBitOperation>(target, nullptr, node);
  };
  if (!*incoming) *incoming = NewCodeOperandOfType(result_operand->data_type, 0);
  if (prefix) {
    COperand* target = NewVarOperand(var, result_operand->data_type, result_operand->byte_offset);
    COperand* code = step(target);
    if (!code) return false;
    MoveAllToList1(*incoming, code);
    delete code;
    return true;
  }
  CVar* temp = CurrentScope()->AddTempVar(result_operand->data_type, var->GetOwnPointerLevel());
  if (!temp) return false;
  COperand* source = NewVarOperand(var, result_operand->data_type, result_operand->byte_offset);
  COperand* temp_operand = NewVarOperand(temp, result_operand->data_type, 0);
  CAssignOperation assign(source, temp_operand, nullptr, false);
  COperand* copy = GenerateOperation(&assign, int32_t(NodeFileId(node)), NodeLine(node));
  if (copy != source) delete source;
  if (copy != temp_operand) delete temp_operand;
  if (!copy) return false;
  MoveAllToList1(*incoming, copy);
  delete copy;
  COperand* code = step(NewVarOperand(var, result_operand->data_type, result_operand->byte_offset));
  if (!code) return false;
  MoveAllToList1(*incoming, code);
  delete code;
  for (SInstr& record : result_operand->list1)
    if (HasDataOperand(record.code) && record.kind == 2 && record.operand == var->id)
      record.operand = temp->id;
  result_operand->var = temp;
  return true;
}

}  // namespace

COperand* TranslateUnaryExpression(ParseNodeIterator node, COperand* incoming, COpResult* result,
                                   bool flag) {
  const ParseNode& unary = *node;
  if (unary.children.empty()) return Fail(incoming);
  ParseNodeIterator child = unary.children.begin();
  ParseNodeIterator end = unary.children.end();
  if (child->id == cast_statement_ID) return TranslateCast(child, end, incoming, result, flag);
  if (child->id == unary_expression_ID)
    return TranslateUnaryExpression(child, incoming, result, flag);

  int pending = 0;
  COperand* produced = nullptr;
  if (child->id >= kPrefixIncrement && child->id <= kPostfixDecrement) {
    pending = child->id;
    ++child;
    if (child == end) return Fail(incoming);
    if (child->id == unary_expression_ID) {
      COperand* held = incoming;
      incoming = nullptr;
      produced = TranslateUnaryExpression(child, held, result, flag);
      if (!produced) return nullptr;
    }
  }
  if (!produced) {
    char op = child->id == 0 && !child->text.empty() ? TrimmedText(*child)[0] : '\0';
    if (op == '!' || op == '~' || op == '-') {
      produced = TranslateValueOperator(op, child, end, unary, result, flag, pending);
    } else if (op == '*') {
      produced = TranslateDereference(child, end, unary, result, flag);
    } else if (op == '&') {
      produced = TranslateAddressOf(child, end, &incoming, result, flag);
    } else if (op == '+' && child + 1 != end) {
      // A unary plus leaves its operand as it is, as the C reader has it
      // (that grammar drops the sign).
      produced = TranslateAfter(child + 1, end, result, flag);
    } else {
      produced = TranslateNode(NodeRange{child, end}, result, flag);
    }
    if (!produced) return Fail(incoming);
  }
  if (pending && result && result->kind == kResultCondition) {
    if (!PlaceConditionIncrement(pending, produced, &incoming, unary)) return Fail(incoming, produced);
    pending = 0;
  }
  if (pending) {
    int placement = pending == kPrefixIncrement || pending == kPrefixDecrement ? 2 : 3;
    bool increment = pending == kPrefixIncrement || pending == kPostfixIncrement;
    bool filed = increment ? AttachIncrement(produced, placement, unary.start)
                           : AttachDecrement(produced, placement, unary.start);
    if (!filed) return Fail(incoming, produced);
  }
  if (incoming) {
    MoveAllToList1(incoming, produced);
    CDataType* type = produced->data_type;
    uint16_t level = produced->pointer_level;
    uint8_t lvalue = produced->access_flag1, second = produced->access_flag2;
    produced->MoveCodeFrom(incoming);
    produced->data_type = type;
    produced->pointer_level = level;
    produced->access_flag1 = lvalue;
    produced->access_flag2 = second;
    delete incoming;
  }
  return produced;
}

}  // namespace ardix
}  // namespace tarvix
