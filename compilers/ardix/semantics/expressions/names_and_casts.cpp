// Names in expressions (variables, enumerators, template values, function
// addresses) and type casts.
#include "codegen/address_operations.h"
#include "codegen/links/operator_links.h"
#include "codegen/operand_marks.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/enum_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "semantics/data_type_resolution.h"
#include "semantics/walk_translators.h"
#include "semantics/expressions/operation_steps.h"
#include "semantics/translate_node.h"
#include "semantics/expressions/trial_cache.h"

namespace tarvix {
namespace ardix {

namespace {

// A null result means that no value is wanted, and it does not count as a condition. Callers may
// therefore pass their result on untested.
bool IsCondition(const COpResult* result) {
  return result && result->kind == kResultCondition;
}

// Gives a constant its jump when it is used as a condition and does nothing otherwise. A value of
// 3 appends INSTR_ALWAYS_TRUE with target2, a value of 0 appends INSTR_ALWAYS_FALSE with target1.
void AppendConstJump(COperand* operand, int64_t value, const COpResult* result,
                     const ParseNode& node) {
  if (!IsCondition(result)) return;
  operand->list1.push_back(value ? MakeInstrAt(INSTR_ALWAYS_TRUE, 0, result->target2, node)
                                 : MakeInstrAt(INSTR_ALWAYS_FALSE, 0, result->target1, node));
}

CDataType* UnsignedByteType() { return GlobalScope()->FindIntegerType(8, false, false); }

// An enum without a name yields just "enum " as its text, which would leave a gap in a message. A
// null type gives an empty text.
std::string EnumText(const CDataType* type) {
  std::string text = type ? type->GetText(0) : std::string();
  return text == "enum " ? "enum <*unnamed*>" : text;
}

// The nearer of a variable and an enumerator of the name, walking out from
// the current scope; in one scope the variable. *variable is the variable,
// or null when the enumerator is nearer; false when neither is declared.
bool FindNearerDeclaration(const std::string& name, CVar** variable) {
  *variable = nullptr;
  // The cast gives null for a parent that is no CScope, which ends the walk just as a missing
  // parent does.
  for (CScope* scope = CurrentScope(); scope; scope = dynamic_cast<CScope*>(scope->parent)) {
    // The assignment inside the test is intended: when this scope has no such variable, *variable
    // is null again before the enumerator is tried.
    if ((*variable = scope->FindVar(name, nullptr, false, nullptr))) return true;
    if (scope->FindOwnEnumOfElement(name, false)) return true;
  }
  return false;
}

// True when an enumerator of the name is declared in a scope nearer than
// any variable of the name: a BASIC Enum in a Sub hides a global variable
// there, as a Dim in a Sub hides an enumerator of the file.
bool EnumeratorHidesVariable(const std::string& name) {
  CVar* variable = nullptr;
  // Both halves are needed: the search succeeds for either kind of name, and a null variable tells
  // that the enumerator was met first.
  return FindNearerDeclaration(name, &variable) && !variable;
}

// value != 0 as a condition with the caller's targets; the operand gets the
// comparison's code.
COperand* CompareWithZero(COperand* operand, COpResult* result, const ParseNode& node,
                          CDataType* zero_type) {
  // Takes over operand: the caller gets it back with the comparison's code in it, or null after
  // the error is reported and the operand freed.
  COperand* zero = NewConstOperand(0, zero_type, 0);
  CNequOperation test(operand, zero, result, true);
  COperand* generated = GenerateOperation(&test, int32_t(NodeFileId(node)), NodeLine(node));
  // The operation may have put another operand in place of zero on its right side. That one and
  // zero are each freed, unless one of them is the result itself.
  if (test.right != zero && test.right != generated) delete test.right;
  if (zero != generated) delete zero;
  if (!generated) {
    ReportError(node, "failed to generate expression");
    if (operand != generated) delete operand;
    return nullptr;
  }
  if (generated == operand) return operand;
  // The generated code has to move into operand before generated is freed, or the comparison would
  // be lost with it.
  MoveAllToList1(operand, generated);
  delete generated;
  return operand;
}

}  // namespace

// Returns a variable only when it is nearer than the enumerator and such an enumerator really
// exists. A variable that hides nothing gives null, as does an unknown name.
CVar* VariableHidingEnumerator(const std::string& name) {
  CVar* variable = nullptr;
  if (!FindNearerDeclaration(name, &variable) || !variable) return nullptr;
  return CurrentScope()->FindEnumElement(name, nullptr, nullptr, nullptr) ? variable : nullptr;
}

// Translates a name that can only be an enumerator. It takes over operand and frees it on every
// path, so the caller must not use it afterwards. What counts as a match depends on result: a
// wanted enum type accepts only its own enumerators, other uses accept any declared one.
COperand* TranslateIdentifier(ParseNodeIterator node, COperand* operand, COpResult* result) {
  const std::string name = TrimmedText(*node);
  int64_t value = 0;
  CDataType* element_type = nullptr;
  if (!result || result->kind == kResultCondition) {
    // An enumerator as a condition keeps its value as a constant jump.
    delete operand;
    // Wanted for no value (the place of an assignment, a statement of its
    // own) it is the constant all the same, which takes no store.
    if (!CurrentScope()->FindEnumElement(name, nullptr, &value, &element_type)) {
      ReportError(*node, "unknown identifier '" + BoundedText(name) + "'");
      return nullptr;
    }
    COperand* constant = NewConstOperand(int32_t(value), element_type, 0);
    // With no result there are no jump targets to read, so the constant goes back without a jump.
    if (result) AppendConstJump(constant, value, result, *node);
    return constant;
  }
  CDataType* wanted = nullptr;
  if (result->kind == kResultTyped) {
    wanted = result->data_type;
    // A typed result without a type is a fault of the caller, so it is reported as an internal
    // error and not as one in the source.
    if (!wanted) {
      ReportInternalError(*node, "unexpected NULL datatype in enum handler");
      delete operand;
      return nullptr;
    }
  }
  bool found = CurrentScope()->FindEnumElement(name, nullptr, &value, &element_type);
  // Where no enum is wanted, an enumerator is a plain constant of its own type, as in int x = RED.
  if (!wanted || wanted->GetKind() != kKindEnum) {
    delete operand;
    if (!found) {
      ReportError(*node, "unknown identifier '" + BoundedText(name) + "'");
      return nullptr;
    }
    return NewConstOperand(int32_t(value), element_type, 0);
  }
  delete operand;
  // Two enum types are the same when they share their enum info, not when their texts agree. The
  // constant then takes the wanted type.
  if (found && element_type && element_type->GetEnumInfo() == wanted->GetEnumInfo())
    return NewConstOperand(int32_t(value), wanted, 0);
  if (found)
    ReportError(*node, "can't convert from '" + EnumText(element_type) + "' to '" +
                           EnumText(wanted) + "'");
  else
    ReportError(*node, "unknown identifier '" + BoundedText(name) + "'");
  return nullptr;
}

// Resolves a name in a fixed order: template value, variable, enumerator, function. The first hit
// decides, except that a nearer enumerator is preferred to a variable. An operand passed in is not
// taken over: the method returns null at once and leaves it to the caller.
COperand* TranslatePrimaryName(ParseNodeIterator node, COperand* operand, COpResult* result,
                               bool flag) {
  if (operand) return nullptr;
  const std::string name = TrimmedText(*node);
  // The operand found is owned here, so its value is read before it is freed. The new constant
  // gets the type that fits the value.
  if (COperand* template_value = CurrentScope()->FindTemplateValueArg(name)) {
    int64_t value = template_value->GetConstValue();
    delete template_value;
    return NewConstOperand(int32_t(value), GetConstantType(value), 0);
  }
  CVar* var = CurrentScope()->FindVar(name, nullptr, true, nullptr);
  // Clearing var sends the name on to the enumerator branch below.
  if (var && EnumeratorHidesVariable(name)) var = nullptr;
  if (var) {
    COperand* var_operand = NewVarOperand(var, nullptr, 0);
    var_operand->array_flag = var->GetDimensions().empty() ? 0 : 1;
    SetLvalue(var_operand, flag);
    CDataType* type = var->GetDataType();
    bool element_string = type && type->GetBaseType() && type->GetBaseType()->IsString();
    // True when the context asks for a type that is not a string. An array of strings then gives
    // its address like any other array; without such a request it stays a string operand.
    bool wanted_plain = result && result->kind == kResultTyped && result->data_type &&
                        !(result->data_type->GetBaseType() &&
                          result->data_type->GetBaseType()->IsString());
    // A rom array holds the handle of its rom object: that is its value.
    bool rom = IsRomType(type);
    if (var_operand->array_flag && !rom && (!element_string || wanted_plain)) {
      // The address of an array is never zero, so as a condition the name is constantly true and
      // needs no address code.
      if (IsCondition(result)) {
        var_operand->list1.push_back(MakeInstrAt(INSTR_ALWAYS_TRUE, 0, result->target2, *node));
        return var_operand;
      }
      CVarAddrOperation address(var_operand, result, 0);
      COperand* generated = GenerateOperation(&address, int32_t(NodeFileId(*node)), NodeLine(*node));
      if (!generated) {
        ReportError(*node, "failed to generate expression");
        delete var_operand;
        return nullptr;
      }
      if (generated == var_operand) return var_operand;
      CBaseType* base = generated->data_type ? generated->data_type->GetBaseType() : nullptr;
      // The address of a string's characters is handled as that of unsigned bytes, so later steps
      // no longer apply the string rules to it.
      if (base && base->IsString()) generated->data_type = UnsignedByteType();
      // The test for zero keeps the level from being lowered below none.
      if (generated->pointer_level) --generated->pointer_level;
      // Code already attached to the variable's operand must move over before that operand is
      // freed.
      generated->MoveCode(var_operand, 1, 1);
      delete var_operand;
      return generated;
    }
    // With no value wanted the variable is returned as it is, so it can serve as the place of an
    // assignment.
    if (!result || result->kind == kResultTyped || result->kind == kResultFromOperands)
      return var_operand;
    if (result->kind == kResultCondition)
      return CompareWithZero(var_operand, result, *node, UnsignedByteType());
    ReportInternalError(*node, "failed to generate expression");
    delete var_operand;
    return nullptr;
  }
  int64_t value = 0;
  CDataType* enum_type = nullptr;
  if (CurrentScope()->FindEnumElement(name, nullptr, &value, &enum_type)) {
    COperand* constant = NewConstOperand(int32_t(value), enum_type, 0);
    AppendConstJump(constant, value, result, *node);
    return constant;
  }
  std::vector<CFunction*> functions = GlobalScope()->FindFunctions(name);
  // A bare name has no arguments to choose an overload by, so two or more functions of the name
  // are refused.
  if (functions.size() >= 2) {
    ReportError(*node, "function pointers can't be used with overloaded functions");
    return nullptr;
  }
  if (functions.size() == 1) {
    CFunction* function = functions.front();
    // An inline function is refused because its address can't be given.
    if (function->GetInlineBodyId() != 0) {
      ReportError(*node, "can't get address of an inline function (function '" +
                             BoundedText(name) + "')");
      return nullptr;
    }
    // A function named as a statement, as in "f;", does nothing. An empty code operand is returned
    // instead of null, because null would mean an error to the caller.
    if (!result) {
      ReportWarning(*node, "expression has no effect, optimized out", 1);
      return NewCodeOperand(0);
    }
    // A function's address is no structure: an initialiser's element that
    // names a function is the function-pointer member's value.
    if (result->kind == kResultTyped && result->data_type && result->data_type->IsStructType() &&
        result->pointer_level == 0) {
      ReportError(*node, "can't convert function '" + BoundedText(name) + "' to '" +
                             BoundedText(result->data_type->GetText(0)) + "'");
      return nullptr;
    }
    CFuncAddrOperation address(function->id, result);
    return GenerateOperation(&address, int32_t(NodeFileId(*node)), NodeLine(*node));
  }
  ReportError(*node, "unknown identifier '" + BoundedText(name) + "'");
  return nullptr;
}

// Reads the type between the parentheses of a cast and counts the stars behind it: (unsigned char
// **) gives the type of "unsigned char" and 2 in *levels. With report false it adds no message of
// its own, so a caller can just try. *levels is meaningful only when a type is returned.
CDataType* ReadCastType(const ParseNode& cast, bool report, uint16_t* levels) {
  auto child = cast.children.begin();
  if (child == cast.children.end() || !TextStartsWith(*child, '(')) return nullptr;
  if (++child == cast.children.end()) return nullptr;
  ParseNodeIterator stop = child;
  StorageWords words;
  auto type_end = child;
  // The type's words end at the first '*' or ')'; only this range goes to the type resolution.
  while (type_end != cast.children.end() && !TextStartsWith(*type_end, '*') &&
         !TextStartsWith(*type_end, ')'))
    ++type_end;
  // A front end may supply its own reading of type names, which then replaces the usual resolution
  // completely.
  auto front_end_type = TranslationFlags().cast_type;
  const int errors_before = ErrorCount;
  CDataType* type = front_end_type
                        ? front_end_type(NodeRange{child, type_end}, &stop)
                        : ResolveDataType(NodeRange{child, type_end}, &stop, &words, report,
                                          nullptr, nullptr);
  if (!type) {
    // An unknown type the resolution already named needs no second word.
    if (report && ErrorCount == errors_before) ReportError(cast, "invalid data type");
    return nullptr;
  }
  *levels = 0;
  for (auto rest = type_end; rest != cast.children.end(); ++rest) {
    // The closing parenthesis is only passed over, so a token that is neither ')' nor '*' is
    // refused wherever it stands behind the type.
    if (TextStartsWith(*rest, ')')) continue;
    if (!TextStartsWith(*rest, '*')) {
      if (report) ReportError(*rest, "unexpected token");
      return nullptr;
    }
    ++*levels;
  }
  return type;
}

// Looks at the operand first and then takes one of three ways. A constant cast to an integer width
// is computed at once. A value narrower than the cast is assigned to a temporary of the cast's
// type, which widens it. Anything else is translated for the cast's type and then marked with it.
COperand* TranslateCast(ParseNodeIterator node, ParseNodeIterator end, COperand* operand,
                        COpResult* result, bool flag) {
  const ParseNode& cast = *node;
  auto child = cast.children.begin();
  if (child == cast.children.end() || !TextStartsWith(*child, '(')) {
    delete operand;
    return nullptr;
  }
  ++child;
  if (child == cast.children.end()) {
    ReportError(cast, "unexpected end of type cast operation");
    delete operand;
    return nullptr;
  }
  // A cast begins an operand, so nothing may have been translated to its left. The stray operand
  // is freed here.
  if (operand) {
    ReportInternalError(cast, "non-void expresson");
    delete operand;
    return nullptr;
  }
  uint16_t levels = 0;
  CDataType* type = ReadCastType(cast, true, &levels);
  if (!type) return nullptr;
  // Only the plain bit is refused; a pointer to it passes.
  if (type->GetBitSize() == 1 && type->GetOwnPointerLevel() == 0 && levels == 0) {
    ReportError(cast, "type cast to 'bit' data types is not supported");
    return nullptr;
  }
  ParseNodeIterator value_first = node + 1;
  if (value_first == end) {
    ReportError(cast, "unexpected end of expression");
    return nullptr;
  }
  // Asks for the operand in its own type, so that its natural width can be compared with the
  // cast's. Only flag2 is carried over from the caller.
  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  if (result) free_result.flag2 = result->flag2;
  // The first look only asks for the operand's width and constness.
  const COperand* shape = TrialTranslation(NodeRange{value_first, end}, free_result);
  if (!shape) {
    ReportError(cast, "error in expression");
    return nullptr;
  }
  const uint16_t bits = type->GetBitSize();
  if (shape->kind == kOperandConst && type->GetKind() == kKindScalar &&
      type->GetOwnPointerLevel() == 0 && levels == 0 && (bits == 8 || bits == 16 || bits == 32)) {
    // The cast type holds the value the target would: cut and sign-extend.
    int64_t whole = shape->GetConstValue();
    // With 8 bits, 0x1FF is cut to 0xFF. For a signed type bit 7 is then found set and 256 is
    // taken off, which gives -1. At 32 bits the conversion to int32_t already does both steps.
    int64_t cut = bits == 32 ? int64_t(int32_t(whole)) : whole & ((int64_t(1) << bits) - 1);
    if (type->IsSigned() && bits < 32 && (cut & (int64_t(1) << (bits - 1))))
      cut -= int64_t(1) << bits;
    CDataType* cast_type = GlobalScope()->FindIntegerType(bits, type->IsSigned(), false);
    COperand* constant = NewConstOperand(int32_t(cut), cast_type, 0);
    constant->value = cut;
    // The cast decides the type C computes with, whatever the value's size.
    constant->written_type = cast_type;
    if (!IsCondition(result)) return constant;
    // The jump is chosen by the cut value, so a cast of 0x100 to 8 bits is false.
    AppendConstJump(constant, cut, result, cast);
    return constant;
  }
  // Any pointer cast has the width of a pointer, whatever it points to; 16 bits are assumed when
  // no pointer type is set.
  const uint16_t cast_bits = levels || type->GetOwnPointerLevel()
                                 ? (GetPointerDataType() ? GetPointerDataType()->GetBitSize() : 16)
                                 : bits;
  COperand* value = nullptr;
  // Only a strictly narrower operand is widened through a temporary. For equal or greater width
  // value stays null and the code further down takes over.
  if (shape->GetBitSize() < cast_bits) {
    // shape still belongs to the trial translation, so a constant is copied before it is changed.
    // Other operands are translated anew, this time for real.
    value = shape->kind == kOperandConst ? new COperand(*shape)
                                         : TranslateNode(NodeRange{value_first, end}, &free_result, flag);
    if (!value) {
      ReportError(cast, "error in expression");
      return nullptr;
    }
  }
  if (value) {
    if (value->kind == kOperandConst) {
      // A constant needs no temporary: it is enough to give it the new type and level, as in (char
      // *)5.
      value->data_type = type;
      value->pointer_level = levels;
    } else {
      InstrList postfix;
      // The code in list3 is set aside during the assignment and put back at the end of the
      // result's list3, so it still comes after the store into the temporary.
      postfix.swap(value->list3);
      CVar* temp = CurrentScope()->AddTempVar(type, levels);
      COperand* temp_operand = temp ? NewVarOperand(temp, type, 0) : nullptr;
      COperand* generated = nullptr;
      if (temp_operand) {
        temp->assigned = true;
        temp_operand->pointer_level = levels;
        // The assignment does the widening, since its target has the cast's type and level.
        CAssignOperation assign(value, temp_operand, nullptr, false);
        generated = GenerateOperation(&assign, int32_t(NodeFileId(*value_first)),
                                      NodeLine(*value_first));
      }
      if (!generated) {
        ReportInternalError(*value_first, "can't assign operand to temp var");
        delete value;
        delete temp_operand;
        return nullptr;
      }
      generated->list3.insert(generated->list3.end(), postfix.begin(), postfix.end());
      // The operation may return value, temp_operand or a new operand. The tests here and below
      // free each one exactly once and leave temp_operand as the result.
      if (generated != value) delete value;
      if (generated != temp_operand) {
        MoveAllToList1(temp_operand, generated);
        delete generated;
      } else {
        temp_operand->FlattenCode();
      }
      value = temp_operand;
    }
    if (IsCondition(result)) return CompareWithZero(value, result, cast, UnsignedByteType());
    return value;
  }
  COpResult typed(type, levels);
  // A condition tests the value the cast leaves: a narrowing cast tests only
  // its low bytes ((unsigned char)0xB300 is false).
  const bool condition = IsCondition(result);
  // For a condition the caller's flag is not passed on, because the operand is only read for the
  // comparison.
  COperand* again = TranslateNode(NodeRange{value_first, end}, &typed, condition ? false : flag);
  if (!again) {
    ReportError(cast, "error in expression");
    return nullptr;
  }
  // A value no wider than the cast has nothing to cut off and can be compared directly. An operand
  // without a type is returned as it came.
  if (condition && (!again->data_type || again->GetBitSize() <= cast_bits))
    return again->data_type ? CompareWithZero(again, result, cast, GetConstantType(0)) : again;
  // Pointers, stacked values and operands that are no code are left out of this step; they only
  // get the new type below.
  if (again->kind == kOperandCode && !IsStacked(again) && again->data_type && levels == 0 &&
      again->GetPointerLevel() == 0 && type->GetOwnPointerLevel() == 0 &&
      again->GetBitSize() > cast_bits) {
    // A value computed wider than the cast (the inner cast of
    // (unsigned char)((unsigned long)(a * b))) writes all its bytes: they
    // go into a temporary of its own width, whose low bytes the cast reads.
    // As a narrow code operand its bytes would run past a narrow temporary.
    InstrList postfix;
    postfix.swap(again->list3);
    CVar* temp = CurrentScope()->AddTempVar(again->data_type, 0);
    COperand* whole = temp ? NewVarOperand(temp, again->data_type, 0) : nullptr;
    COperand* generated = nullptr;
    if (whole) {
      temp->assigned = true;
      CAssignOperation assign(again, whole, nullptr, false);
      generated = GenerateOperation(&assign, int32_t(NodeFileId(*value_first)),
                                    NodeLine(*value_first));
    }
    if (!generated) {
      ReportInternalError(*value_first, "can't assign operand to temp var");
      delete again;
      delete whole;
      return nullptr;
    }
    generated->list3.insert(generated->list3.end(), postfix.begin(), postfix.end());
    if (generated != again) delete again;
    // Names the same temporary with the cast's type, so only the bytes the cast keeps are read.
    COperand* narrow = NewVarOperand(temp, type, 0);
    // The code that fills the temporary must be in narrow before generated and whole are freed.
    // These two may be the same operand, hence the test on the next line.
    MoveAllToList1(narrow, generated);
    if (generated != whole) delete generated;
    delete whole;
    again = narrow;
  }
  again->data_type = type;
  again->pointer_level = levels;
  // The comparison comes after the new type is set, so it covers only the bytes of the cast.
  if (condition) return CompareWithZero(again, result, cast, GetConstantType(0));
  return again;
}

}  // namespace ardix
}  // namespace tarvix
