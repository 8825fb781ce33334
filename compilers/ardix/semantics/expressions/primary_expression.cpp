// Primary expressions: parenthesised expressions, names with their
// selectors, bit selection, calls by name and allocation with `new`.
#include <algorithm>

#include "codegen/access_path.h"
#include "codegen/instr_codes.h"
#include "codegen/links/operator_links.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "semantics/expressions/calls.h"
#include "semantics/code_helpers.h"
#include "semantics/data_type_resolution.h"
#include "semantics/statements/nested_scope.h"
#include "semantics/expressions/expression_entry.h"
#include "semantics/expressions/member_access.h"
#include "semantics/walk_translators.h"
#include "semantics/expressions/operation_steps.h"
#include "semantics/template_translation.h"
#include "semantics/translate_node.h"
#include "semantics/variable_declaration.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr int kNewKeyword = 74;
constexpr int kBracketNode = 48;

bool IsBracket(const ParseNode& node) {
  return node.id == kBracketNode || (node.id == 0 && TextStartsWith(node, '['));
}

// The incoming code runs first.
COperand* PrependIncoming(COperand* incoming, COperand* produced) {
  if (!incoming || !produced) {
    delete incoming;
    return produced;
  }
  MoveAllToList1(incoming, produced);
  produced->list1.swap(incoming->list1);
  produced->list2.clear();
  produced->list3.clear();
  delete incoming;
  return produced;
}

CDataType* UnsignedByteType() { return GlobalScope()->FindIntegerType(8, false, false); }

// A class name and "::" (the name's own node may be an identifier or a
// leaf of the type names).
bool IsClassQualifier(ParseNodeIterator first, ParseNodeIterator end) {
  return first != end && (first->id == identifier_ID || first->id == 0) &&
         TrimmedText(*first) != "::" && first + 1 != end && TrimmedText(*(first + 1)) == "::";
}

// 'C::name': a class qualifier and a name.
bool IsClassQualified(ParseNodeIterator first, ParseNodeIterator end) {
  return IsClassQualifier(first, end) && first + 2 != end && (first + 2)->id == identifier_ID;
}

// The class that `name` (a class name before "::") denotes; null, after the
// message, when it is none.
CDataType* QualifyingClass(const ParseNode& name) {
  CDataType* type = CurrentScope()->FindDataType(TrimmedText(name), nullptr);
  if (!type || !type->IsStructType()) {
    ReportError(name, "unknown data type '" + BoundedText(TrimmedText(name)) + "'");
    return nullptr;
  }
  return type;
}

// A member named with its class: a static one is the global that holds
// it (*var); any other leaves *var null, a member of an object. False
// after a message.
bool StaticMemberOf(CDataType* type, const ParseNode& member, CVar** var) {
  const std::string name = TrimmedText(member);
  *var = type->GetStaticMemberVar(name);
  CVar* declared = *var ? nullptr : type->FindMember(name);
  if (declared && declared->IsStatic()) {
    ReportError(member, "undeclared static member '" + BoundedText(name) + "'");
    return false;
  }
  return true;
}

// The object of the method being translated; null outside a method and in
// a static one.
CVar* ThisOfMethod() {
  CFunction* method = CurrentScope()->GetFunction();
  return method && method->GetOwnerClass() && !method->is_static
             ? CurrentScope()->FindVar("this", nullptr, true, nullptr)
             : nullptr;
}

// The container of the scope chain that holds the variable.
CVarContainer* HoldingScope(const CVar* var) {
  for (CVarContainer* scope = CurrentScope(); scope; scope = scope->parent) {
    for (CVar* candidate : scope->variables)
      if (candidate == var) return scope;
    if (CFunction* function = dynamic_cast<CFunction*>(scope)) {
      std::vector<CVar*> params;
      function->GetParams(&params);
      for (CVar* param : params)
        if (param == var) return scope;
    }
  }
  return nullptr;
}

COperand* TranslateBitSelection(CVar* var, ParseNodeIterator dot, ParseNodeIterator end,
                                COperand* incoming, COpResult* result, bool flag) {
  ParseNodeIterator number = dot + 1;
  if (number == end) {
    ReportError(*dot, "bit offset expected");
    return Fail(incoming);
  }
  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  COperand* bit = TranslateNode(NodeRange{number, number + 1}, &free_result, false);
  if (!bit || bit->kind != kOperandConst) {
    delete bit;
    ReportError(*dot, "unexpected '.' operator");
    return Fail(incoming);
  }
  int64_t offset = bit->GetConstValue();
  delete bit;
  if (offset >= int64_t(var->GetBitSize())) {
    ReportError(*number, "bit offset is too big");
    return Fail(incoming);
  }
  CVarContainer* holder = HoldingScope(var);
  if (!holder) {
    ReportError(*dot, "can't find variable location");
    return Fail(incoming);
  }
  CDataType* bit_type = GlobalScope()->FindDataType("bit", nullptr);
  CVar* alias = bit_type ? holder->AddTempVar(bit_type, 0) : nullptr;
  if (!alias) {
    ReportError(*dot, "can't find variable location");
    return Fail(incoming);
  }
  alias->alias_target = var->id;
  alias->alias_offset = uint16_t(offset);
  alias->SetAttrBit3(var->attributes & kVarAttrBit3);
  alias->assigned = var->assigned;
  COperand* operand = NewVarOperand(alias, bit_type, 0);
  if (incoming) {
    operand->MoveCode(incoming, 1, 1);
    delete incoming;
  }
  SetLvalue(operand, flag);
  if (result && result->kind == kResultCondition) {
    COperand* zero = NewConstOperand(0, UnsignedByteType(), 0);
    CNequOperation test(operand, zero, result, true);
    COperand* generated = GenerateOperation(&test, int32_t(NodeFileId(*dot)), NodeLine(*dot));
    if (zero != generated) delete zero;
    if (!generated) {
      ReportError(*dot, "failed to generate expression");
      delete operand;
      return nullptr;
    }
    if (generated != operand) {
      MoveAllToList1(operand, generated);
      delete generated;
    }
  }
  return operand;
}

// The linker makes the routine that reads rom; a C unit has it declared by
// ardix.h, a BASIC unit, whose headers declare only what it asks for, gets
// it declared the first time it reads a rom table.
CFunction* DeclareRomGet(CDataType* byte_type) {
  CDataType* void_type = GlobalScope()->FindIntegerType(0, false, false);
  if (!void_type) return nullptr;
  std::vector<CVar*> params{new CVar(AllocObjectId(), "objNumb", byte_type, 0),
                            new CVar(AllocObjectId(), "idx", byte_type, 0)};
  CFunction* rom_get = new CFunction(AllocObjectId(), "__rom_get", void_type, 0, nullptr);
  rom_get->SetParams(&params);
  rom_get->is_extern = true;
  GlobalScope()->AddFunction(rom_get);
  return rom_get;
}

// Selectors after an operand; `name` is the text a message names.
// An element of a rom array, read through the library's "__rom_get": the
// rom object's handle and the offset go into its two parameters, the byte
// comes back in W.
COperand* GenerateRomRead(const ParseNode& where, COperand* code, CVar* var,
                          ParseNodeIterator index, COpResult* result) {
  CDataType* byte_type = UnsignedByteType();
  CVar probe0(0, "", byte_type, 0), probe1(0, "", byte_type, 0);
  std::vector<CVar*> params{&probe0, &probe1};
  CFunction* rom_get = GlobalScope()->FindFunction("__rom_get", &params, nullptr, false);
  if (!rom_get && BasicGlobalScope()) rom_get = DeclareRomGet(byte_type);
  if (!rom_get) {
    ReportError(where, "failed to find run-time routine '__rom_get' (declared in ardix.h)");
    delete code;
    return nullptr;
  }
  if (!code) code = NewCodeOperand();
  CVar* slots[2];
  for (int i = 0; i < 2; ++i) {
    slots[i] = CurrentScope()->AddTempVar(rom_get->GetParamType(size_t(i)), 0);
    slots[i]->function_id = rom_get->id;
    slots[i]->param_number = uint8_t(i);
  }
  const uint32_t file = NodeFileId(where);
  const uint16_t line = NodeLine(where);
  auto pass_handle = [&] {
    code->list1.push_back(MakeInstr(INSTR_MEM_TO_W, 2, var->id, 0, file, line));
    code->list1.push_back(MakeInstr(INSTR_W_TO_MEM, 2, slots[0]->id, 0, file, line));
  };
  // A rom element is one byte: declarations refuse every wider rom type, so
  // the index is the offset in the rom object.
  uint16_t constant = 0;
  if (EvaluateConstExpr(index, &constant)) {
    pass_handle();
    code->list1.push_back(MakeInstr(INSTR_NUM_TO_W, 1, uint32_t(constant) & 0xFF, 0, file, line));
    code->list1.push_back(MakeInstr(INSTR_W_TO_MEM, 2, slots[1]->id, 0, file, line));
  } else {
    // The handle goes in after the index: an index that reads rom itself
    // (t[u[i]], or a call that does) fills the same parameters first.
    COpResult wanted(byte_type, 0);
    COperand* offset = TranslateNode(NodeRange{index, index + 1}, &wanted, false);
    if (!offset) {
      delete code;
      return nullptr;
    }
    COperand* slot = NewVarOperand(slots[1], byte_type, 0);
    CAssignOperation assign(offset, slot, nullptr, false);
    COperand* stored = GenerateOperation(&assign, int32_t(file), line);
    if (offset != stored) delete offset;
    if (slot != stored) delete slot;
    if (!stored) {
      delete code;
      return nullptr;
    }
    MoveAllToList1(code, stored);
    delete stored;
    pass_handle();
  }
  code->list1.push_back(MakeInstr(INSTR_CALL, 0, rom_get->id, 0, file, line));
  rom_get->SetCalled();
  if (result && result->kind == kResultCondition) {
    code->list1.push_back(MakeInstr(INSTR_VAL_AND_W_TO_W, 1, 0xFF, 0, file, line));
    SInstr jump = MakeInstr(INSTR_GOTO_IF_Z, 0, 0, 0, file, line);
    jump.extra = result->target1;  // a conditional jump's label pointer
    code->list1.push_back(jump);
    return code;
  }
  CDataType* type = result && result->data_type ? result->data_type : var->GetDataType();
  // The byte read lands in RAM: a temporary of the rom element's own type
  // would stand for program memory, and nothing stores it elsewhere.
  if (IsRomType(type) && type->GetKind() == kKindScalar && type->GetOwnPointerLevel() == 0 &&
      !type->GetBaseType()->IsFloat()) {
    CDataType* ram = GlobalScope()->FindIntegerType(type->GetBitSize(), type->IsSigned(), false);
    if (ram) type = ram;
  }
  CVar* temp = CurrentScope()->AddTempVar(type, 0);
  temp->assigned = true;
  code->list1.push_back(MakeInstr(INSTR_W_TO_MEM, 2, temp->id, 0, file, line));
  // A signed element keeps its sign in the wider bytes.
  const bool sign = var->GetDataType()->IsSigned();
  for (uint16_t byte = 1; byte < type->GetBitSize() / 8; ++byte) {
    code->list1.push_back(MakeInstr(INSTR_CLR_MEM, 2, temp->id, byte, file, line));
    if (!sign) continue;
    SInstr positive = MakeInstr(INSTR_TEST_BIT_SKIP_IF_CLR, 2, temp->id, 0, file, line);
    positive.extra = 7;
    code->list1.push_back(positive);
    code->list1.push_back(MakeInstr(INSTR_DEC_MEM, 2, temp->id, byte, file, line));
  }
  COperand* value = NewVarOperand(temp, type, 0);
  value->list1.swap(code->list1);
  delete code;
  return value;
}

// The '(' of a call after the index groups at `next`, or `end`; *groups is
// their number.
ParseNodeIterator CallAfterIndexes(ParseNodeIterator next, ParseNodeIterator end, int* groups) {
  int depth = 0;
  *groups = 0;
  for (; next != end; ++next) {
    if (TextStartsWith(*next, '[')) {
      if (depth++ == 0) ++*groups;
    } else if (TextStartsWith(*next, ']')) {
      --depth;
    } else if (depth == 0) {
      return TextStartsWith(*next, '(') ? next : end;
    }
  }
  return end;
}

COperand* TranslateSelectors(COperand* operand, ParseNodeIterator next, ParseNodeIterator end,
                             const std::string& name, COperand* incoming, bool flag,
                             COpResult* result, bool address_mode = false) {
  if (next == end || !(IsBracket(*next) || TextStartsWith(*next, '('))) {
    SetLvalue(operand, flag);
    return PrependIncoming(incoming, operand);
  }
  int groups = 0;
  // Only C's square brackets can be followed by a call: a BASIC index is
  // itself in parentheses.
  ParseNodeIterator open =
      IsBracket(*next) && TextStartsWith(*next, '[') ? CallAfterIndexes(next, end, &groups) : end;
  if (open != end) {
    // t[i](x): a call through an element of an array of function pointers.
    CVar* var = operand->GetVar();
    if (!var || !var->IsFunctionPointer() || var->GetDimensionCount() != groups) {
      ReportError(*open, "unexpected '('");
      delete operand;
      return Fail(incoming);
    }
    if (address_mode) {
      ReportError(*open, "can't get address of the result of function call");
      delete operand;
      return Fail(incoming);
    }
    COperand* element = TranslateSelectors(operand, next, open, name, nullptr, false, nullptr);
    if (!element) return Fail(incoming);
    COperand* called =
        CallThroughValue(element, var, open, end, *open, *next, name, result, flag);
    if (!called) return Fail(incoming);
    return PrependIncoming(incoming, called);
  }
  if (IsBracket(*next)) {
    CVar* var = operand->GetVar();
    if (!var && operand->kind != kOperandCode) {
      ReportError(*next, "unexpected identifier '" + BoundedText(name) + "'");
      delete operand;
      return Fail(incoming);
    }
    // A variable that comes with code of its own (the temporary an
    // address like &p->c[i] is built in) is indexed once that code has
    // run; code that must run after the value is read (p++) goes with a
    // copy of the value.
    if (var && operand->list3.empty() && (!operand->list1.empty() || !operand->list2.empty())) {
      if (!incoming) incoming = NewCodeOperand();
      MoveAllToList1(incoming, operand);
      operand->ClearCode(0);
    }
    if (!var || !operand->list3.empty() ||
        (var->GetDimensions().empty() && var->GetPointerLevel() == 0 &&
         operand->GetPointerLevel() != 0)) {
      // A computed value is indexed through a copy of it.
      CVar* copy = CurrentScope()->AddTempVar(operand->data_type, operand->pointer_level);
      if (!copy) {
        ReportInternalError(*next, "can't create temporary variable");
        delete operand;
        return Fail(incoming);
      }
      COperand* target = NewVarOperand(copy, operand->data_type, 0);
      target->pointer_level = operand->pointer_level;
      COperand* stored;
      {
        CAssignOperation assign(operand, target, nullptr, false);
        stored = GenerateOperation(&assign, int32_t(NodeFileId(*next)), NodeLine(*next));
      }
      if (stored != operand) delete operand;
      if (stored != target) delete target;
      if (!stored) return Fail(incoming);
      copy->assigned = true;
      if (!incoming) incoming = NewCodeOperand();
      MoveAllToList1(incoming, stored);
      delete stored;
      var = copy;
      operand = NewVarOperand(copy, nullptr, 0);
    }
    if (var && var->GetDimensions().empty() && var->GetPointerLevel() == 0) {
      ReportError(*next, "unexpected [] operation on identifier '" + BoundedText(name) + "'");
      delete operand;
      return Fail(incoming);
    }
    CDataType* type = var ? var->GetDataType() : nullptr;
    ParseNodeIterator index = next + 1;
    // BASIC closes its index with ')' (node id 49) where C has ']'.
    bool simple = index != end && index + 1 != end &&
                  ((index + 1)->id == 49 || TextStartsWith(*(index + 1), ']')) && index + 2 == end;
    // A rom array and a rom pointer both hold the handle of a rom object.
    if (var && IsRomType(type) && var->GetDimensions().size() <= 1) {
      if (!simple) {
        ReportError(*next, "too complex index used with rom based variable");
        delete operand;
        return Fail(incoming);
      }
      delete operand;
      COperand* read = GenerateRomRead(*next, incoming, var, index, result);
      if (read) SetLvalue(read, flag);
      return read;
    }
    COperand* access =
        TranslateMemberAccess(next, end, operand, var, flag, address_mode, result, incoming);
    if (access) SetLvalue(access, flag);
    return access;
  }
  ReportError(*next, "unexpected '('");
  delete operand;
  return Fail(incoming);
}

// A name in parentheses before a selection is the variable itself.
COperand* NamedVariable(const ParseNode& expression, COperand* value) {
  const ParseNode* inner = &expression;
  while (IsExpressionNode(*inner) && inner->children.size() == 1) inner = &inner->children[0];
  if (inner->id != identifier_ID) return value;
  CVar* named = CurrentScope()->FindVar(TrimmedText(*inner), nullptr, true, nullptr);
  if (!named) return value;
  COperand* direct = NewVarOperand(named, nullptr, 0);
  direct->MoveAllCode(value);
  delete value;
  return direct;
}

// '.' or '->' after a parenthesised expression: the members of the
// variable it names, or of a copy of the value it computes.
COperand* TranslateSelectionAfterValue(COperand* value, ParseNodeIterator first,
                                       ParseNodeIterator end, COperand* incoming,
                                       COpResult* result, bool flag, bool address_mode) {
  const std::string text = TrimmedText(*first);
  COperand* code = nullptr;
  if (value->kind == kOperandCode) {
    CVar* copy = CurrentScope()->AddTempVar(value->data_type, value->pointer_level);
    if (!copy) {
      ReportInternalError(*first, "can't create temporary variable");
      delete value;
      return Fail(incoming);
    }
    COperand* target = NewVarOperand(copy, value->data_type, 0);
    target->pointer_level = value->pointer_level;
    COperand* stored;
    {
      CAssignOperation assign(value, target, nullptr, false);
      stored = GenerateOperation(&assign, int32_t(NodeFileId(*first)), NodeLine(*first));
    }
    if (stored != value) delete value;
    if (!stored) {
      delete target;
      return Fail(incoming);
    }
    copy->assigned = true;
    code = stored;
    value = target;
  }
  CVar* var = value->kind == kOperandVar ? value->GetVar() : nullptr;
  if (!var || var->IsFunctionPointer()) {
    ReportError(*first, "can't handle expression '" + BoundedText(text) + "'");
    delete value;
    delete code;
    return Fail(incoming);
  }
  CAccessPath path(var, value->data_type, value->pointer_level, 0, flag ? 1 : 0, 0, nullptr,
                   nullptr, value->byte_offset);
  uint16_t levels = uint16_t(value->GetPointerLevel());
  if (!code) {
    code = NewCodeOperand();
    for (int list = 1; list <= 3; ++list) code->MoveCode(value, list, 1);
  }
  delete value;
  COperand* member = TranslateMemberChain(first + 1, end, *first, 0, result, &path, address_mode,
                                          levels);
  if (!member) {
    delete code;
    return Fail(incoming);
  }
  for (int list = 1; list <= 3; ++list) code->MoveCode(member, list, 1);
  member->list1.swap(code->list1);
  delete code;
  return PrependIncoming(incoming, member);
}

// The objects `new` allocated (`allocation` holds the call of alloc),
// constructed unless alloc returned no memory; a pointer temporary holds
// the result. `arguments` is where constructor arguments would start.
COperand* ConstructAllocated(COperand* allocation, CVar* ret, CDataType* type, uint32_t count,
                             ParseNodeIterator arguments, ParseNodeIterator end,
                             const ParseNode& where) {
  const uint32_t file = NodeFileId(where);
  const uint16_t line = NodeLine(where);
  CVar* temp = CurrentScope()->AddTempVar(type, 1);
  if (!temp) {
    ReportInternalError(where, "can't create temporary variable");
    delete allocation;
    return nullptr;
  }
  temp->assigned = true;
  COperand* result = NewVarOperand(temp, type, 0);
  result->pointer_level = 1;
  COperand* value = NewVarOperand(ret, type, 0);
  value->pointer_level = 1;
  COperand* stored;
  {
    CAssignOperation assign(value, result, nullptr, false);
    stored = GenerateOperation(&assign, int32_t(file), line);
  }
  delete value;
  if (!stored) {
    delete result;
    delete allocation;
    return nullptr;
  }
  result->MoveAllCode(allocation);
  delete allocation;
  result->MoveAllCode(stored);
  delete stored;
  // A null pointer from alloc skips every construction.
  const uint32_t skip = AllocObjectId();
  const int top = int(ret->GetBitSize() / 8) - 1;
  result->list1.push_back(MakeInstr(INSTR_MEM_TO_W, 2, ret->id, uint16_t(std::max(top, 0)), file,
                                    line));
  for (int byte = top - 1; byte >= 0; --byte)
    result->list1.push_back(MakeInstr(INSTR_VAL_OR_W_TO_W, 2, ret->id, uint16_t(byte), file,
                                      line));
  SInstr test = MakeInstr(INSTR_TEST_BIT_SKIP_IF_CLR, 2, kRegSTATUS, 0, file, line);
  test.extra = 2;  // Z
  result->list1.push_back(test);
  result->list1.push_back(MakeInstr(INSTR_GOTO, 0, skip, 0, file, line));
  const bool with_arguments = arguments != end;
  const uint16_t element_bits = type->GetBitSize();
  for (uint32_t i = 0; i < count; ++i) {
    const uint16_t offset = uint16_t(i * element_bits);
    // The objects are reached through the temporary: it holds alloc's
    // pointer with the class's type, which the constructors go by.
    COperand* code = type->GenerateVirtualSlotInit(temp, offset, i == 0 ? result : nullptr,
                                                   where.start.file.c_str(), int(line));
    if (code)
      code = InitMemberObjects(temp, type, offset, code, where.start.file.c_str(), int(line));
    if (!code) {
      if (i == 0) return nullptr;
      continue;
    }
    if (i == 0) {
      result = with_arguments ? code : ConstructDefault(temp, 0, code, where);
      if (!result) return nullptr;
      continue;
    }
    if (!with_arguments) {
      code = ConstructDefault(temp, offset, code, where);
      if (!code) return Fail(result);
    }
    result->MoveAllCode(code);
    delete code;
  }
  // With arguments every element is built by the same constructor, after
  // the set-up of all of them.
  if (with_arguments) {
    result = ConstructWithArguments(temp, arguments, end, result, where, count);
    if (!result) return nullptr;
  }
  result->list1.push_back(MakeInstr(INSTR_LABEL, 0, skip, 0, file, line));
  return result;
}

COperand* TranslateNew(ParseNodeIterator keyword, ParseNodeIterator end, COperand* incoming) {
  ParseNodeIterator type_first = keyword + 1;
  ParseNodeIterator type_last = type_first;
  while (type_last != end && !IsBracket(*type_last) && !TextStartsWith(*type_last, '('))
    ++type_last;
  ParseNodeIterator stop = type_first;
  StorageWords words;
  CDataType* type = type_first == type_last
                        ? nullptr
                        : ResolveDataType(NodeRange{type_first, type_last}, &stop, &words, true,
                                          nullptr, nullptr);
  if (!type) return Fail(incoming);
  std::vector<CVar*> params;
  CVar probe(0, "", UnsignedByteType(), 0);
  params.push_back(&probe);
  CFunction* alloc = GlobalScope()->FindFunction("alloc", &params, nullptr, false);
  if (!alloc) {
    ReportError(*keyword, "failed to find 'alloc'");
    return Fail(incoming);
  }
  uint32_t count = 1;
  ParseNodeIterator at = type_last;
  while (at != end && IsBracket(*at)) {
    ParseNodeIterator dimension = at + 1;
    if (dimension == end) return Fail(incoming);
    uint16_t value = 0;
    if (!EvaluateConstExpr(dimension, &value) || dimension + 1 == end ||
        !TextStartsWith(*(dimension + 1), ']')) {
      ReportError(*at, "invalid array dimension");
      return Fail(incoming);
    }
    count *= value;
    at = dimension + 2;
  }
  if (incoming) {
    ReportInternalError(*keyword, "unexpected non-empty operand");
    return Fail(incoming);
  }
  const uint32_t element_bytes = type->GetBitSize() / 8;
  const uint32_t bytes = count * element_bytes;
  // alloc takes one byte: a larger request would allocate a cut size.
  if (count > 0xFFFF || bytes > 0xFF) {
    ReportError(*keyword, "invalid array dimension");
    return nullptr;
  }
  CVar* ret = alloc->FindVar("$ret", nullptr, false, nullptr);
  if (!ret) {
    ReportInternalError(*keyword, "can't locate return object of 'alloc'");
    return nullptr;
  }
  ret->assigned = true;  // the call writes it
  COperand* operand = NewVarOperand(ret, type, 0);
  CVar* slot = CurrentScope()->AddTempVar(alloc->GetParamType(0), alloc->GetParam(0)
                                                                     ? alloc->GetParam(0)->GetOwnPointerLevel()
                                                                     : 0);
  slot->function_id = alloc->id;
  slot->param_number = 0;
  operand->list1.push_back(MakeInstrAt(INSTR_NUM_TO_W, 1, bytes, *keyword));
  operand->list1.push_back(MakeInstrAt(INSTR_W_TO_MEM, 2, slot->id, *keyword));
  operand->list1.push_back(MakeInstrAt(INSTR_CALL, 0, alloc->id, *keyword));
  alloc->SetCalled();
  if (type->IsStructType()) {
    operand = ConstructAllocated(operand, ret, type, count, at, end, *keyword);
    if (!operand) return nullptr;
  }
  operand->data_type = type;
  operand->pointer_level = 1;
  operand->work_word1 = uint16_t(type->GetBitSize() * count);
  operand->work_word2 = type->GetBitSize();
  return operand;
}

COperand* TranslateCallByName(ParseNodeIterator call, COperand* incoming, COpResult* result,
                              bool flag, bool address_mode) {
  if (address_mode) {
    ReportError(*call, "can't get address of the result of function call");
    return Fail(incoming);
  }
  std::string name = TrimmedText(*call);
  bool global = !call->children.empty() && TrimmedText(call->children.front()) == "::";
  ParseNodeIterator open = call->children.begin();
  if (global) ++open;
  // 'C::f(...)': the methods of that name of class C, called on the
  // method's own object when there is one, and never through the virtual
  // slots: the qualification names the very method.
  CDataType* owner = nullptr;
  if (!global && IsClassQualifier(call->children.begin(), call->children.end())) {
    owner = QualifyingClass(call->children.front());
    if (!owner) return Fail(incoming);
    open += 2;
  }
  std::vector<CFunction*> candidates =
      owner ? GlobalScope()->FindFunctions(name, owner) : GlobalScope()->FindFunctions(name);
  if (open != call->children.end() && TextStartsWith(*open, '<')) {
    // A function template: its instance for these arguments is the callee.
    CFunction* instance =
        CompileTemplateCall(name, open + 1, call->children.end(), *call, &open);
    if (!instance) return Fail(incoming);
    candidates.assign(1, instance);
  }
  CVar* var = owner    ? nullptr
             : global ? GlobalScope()->FindVar(name, nullptr, false, nullptr)
                      : CurrentScope()->FindVar(name, nullptr, true, nullptr);
  if (!candidates.empty() || (var && var->IsFunctionPointer())) {
    if (open == call->children.end() || !TextStartsWith(*open, '(')) {
      ReportError(*call, "'(' expected");
      return Fail(incoming);
    }
    // An array of function pointers is called through one element, t[i](x).
    if (candidates.empty() && var->GetDimensionCount() != 0) {
      ReportError(*open, "unexpected '('");
      return Fail(incoming);
    }
    // Inside a method its own object goes with a call of another method.
    COperand* object = nullptr;
    if (!candidates.empty()) {
      if (CVar* self = ThisOfMethod()) object = NewVarOperand(self, nullptr, 0);
    }
    // 'C::f(...)' outside any object: a method with a hidden "this" has
    // nothing to receive, which the argument match would only report as
    // a mismatch of the object's pointer.
    if (owner && !object &&
        std::none_of(candidates.begin(), candidates.end(),
                     [](CFunction* f) { return f->is_static || !f->GetOwnerClass(); })) {
      ReportError(call->children.front(), "non-static method '" + BoundedText(TrimmedText(call->children.front()) + "::" + name) +
                             "' needs an object");
      return Fail(incoming);
    }
    NestedScope nested;
    nested.Enter();
    ParseNodeIterator position = open;
    COperand* produced =
        candidates.empty()
            ? TranslateFunctionCall(&position, call->children.end(), nullptr, nullptr, var, name,
                                    result, flag, *call)
            : TranslateOverloadedCall(&position, call->children.end(), nullptr, candidates,
                                      result, flag, *call, object, object && !owner);
    if (produced) produced = WrapInScopeMarkers(produced, nullptr);
    nested.Leave();
    if (!produced) return Fail(incoming);
    return PrependIncoming(incoming, produced);
  }
  if (var) {
    ReportError(*call, "variable '" + BoundedText(name) + "' is not a function pointer");
  } else {
    ReportError(*call, "unknown identifier '" + BoundedText(name) + "'");
  }
  return Fail(incoming);
}

}  // namespace

COperand* TranslatePrimaryExpression(NodeRange children, COperand* incoming, COpResult* result,
                                     bool flag, bool address_mode) {
  if (children.empty()) return Fail(incoming);
  ParseNodeIterator first = children.first;
  ParseNodeIterator end = children.last;
  if (first->id == cast_statement_ID) return TranslateCast(first, end, incoming, result, flag);
  if (first->id == function_call_ID)
    return TranslateCallByName(first, incoming, result, flag, address_mode);
  if (first->id == kNewKeyword) return TranslateNew(first, end, incoming);
  if (IsIntConstNode(*first) && first + 1 == end && first->children.empty()) {
    COperand* constant = TranslateNode(NodeRange{first, end}, result, flag);
    return PrependIncoming(incoming, constant);
  }
  if (IsExpressionNode(*first)) {
    // A value that is indexed or selected from has its own type, not that
    // of the element the whole expression yields: (p + 1)[i] keeps p's
    // pointer level.
    COpResult own_result;
    own_result.InitKind(kResultFromOperands);
    COpResult* value_result = first + 1 != end ? &own_result : result;
    COperand* value = TranslateNode(NodeRange{first, first + 1}, value_result, flag);
    if (!value) return Fail(incoming);
    if (first + 1 != end) value = NamedVariable(*first, value);
    if (first + 1 != end && IsSelector(*(first + 1)))
      return TranslateSelectionAfterValue(value, first, end, incoming, result, flag, address_mode);
    return TranslateSelectors(value, first + 1, end, TrimmedText(*first), incoming, flag, result,
                              address_mode);
  }
  // '::name' passes over the locals to the global of that name.
  CScope* lookup = CurrentScope();
  if (TrimmedText(*first) == "::" && first + 1 != end && (first + 1)->id == identifier_ID) {
    lookup = GlobalScope();
    ++first;
  }
  CVar* var = nullptr;
  if (IsClassQualified(first, end) &&
      !CurrentScope()->FindVar(TrimmedText(*first), nullptr, true, nullptr)) {
    ParseNodeIterator member = first + 2;
    CDataType* type = QualifyingClass(*first);
    if (!type || !StaticMemberOf(type, *member, &var)) return Fail(incoming);
    if (!var) {
      // A member of the method's own object, seen as one of the named
      // class: as if "this->" stood before it.
      CVar* self = ThisOfMethod();
      COperand* through_this = nullptr;
      if (self) {
        CAccessPath path(self, type, 1, 0, flag ? 1 : 0, 0, nullptr, nullptr, 0);
        through_this = TranslateMemberChain(member, end, *member, kArrowSelector, result, &path,
                                            address_mode, 1);
      }
      if (!through_this) {
        ReportError(*member, "unknown identifier '" + BoundedText(TrimmedText(*member)) + "'");
        return Fail(incoming);
      }
      return PrependIncoming(incoming, through_this);
    }
    first = member;
  }
  if (first->id == identifier_ID) {
    std::string name = TrimmedText(*first);
    // A member of the method's object comes before a global of its name.
    CVar* member = !var && lookup != GlobalScope() ? MemberOfThisNamed(name) : nullptr;
    if (member) var = member;
    if (!var) var = lookup->FindVar(name, nullptr, true, nullptr);
    if (!var) {
      ReportError(*first, "unknown identifier '" + BoundedText(name) + "'");
      return Fail(incoming);
    }
    if (address_mode && result && result->flag2) var->assigned = true;
    ParseNodeIterator next = first + 1;
    const bool bit_selection =
        next != end && next->id == kDotSelector &&
        !(var->GetDataType() && var->GetDataType()->IsStructType());
    // A selection from a member of the object is one from "this": as if
    // "this->" stood before the name.
    CVar* self = member && !bit_selection ? ThisOfMethod() : nullptr;
    if (self && std::any_of(next, end, [](const ParseNode& node) { return IsSelector(node); })) {
      CAccessPath path(self, self->GetDataType(), self->GetOwnPointerLevel(), 0, flag ? 1 : 0, 0,
                       nullptr, nullptr, 0);
      COperand* through_this = TranslateMemberChain(first, end, *first, kArrowSelector, result,
                                                    &path, address_mode,
                                                    GetRemainingPointerLevel(self, 0));
      if (!through_this) return Fail(incoming);
      return PrependIncoming(incoming, through_this);
    }
    if (next == end || IsBracket(*next)) {
      COperand* operand = NewVarOperand(var, nullptr, 0);
      operand->array_flag = var->GetDimensions().empty() ? 0 : 1;
      return TranslateSelectors(operand, next, end, name, incoming, flag, result, address_mode);
    }
    if (bit_selection) {
      COperand* bit = TranslateBitSelection(var, next, end, incoming, result, flag);
      if (!bit || !address_mode) return bit;
      // One bit has no address: the address operation refuses it.
      CVarAddrOperation address(bit, result, 0);
      COperand* generated = GenerateOperation(&address, int32_t(NodeFileId(*next)), NodeLine(*next));
      if (generated && generated != bit) generated->MoveAllCode(bit);
      if (generated != bit) delete bit;
      return generated;
    }
    if (IsSelector(*next)) {
      CAccessPath path(var, var->GetDataType(), var->GetOwnPointerLevel(), 0, flag ? 1 : 0, 0,
                       nullptr, nullptr, 0);
      COperand* member = TranslateMemberChain(next, end, *first, 0, result, &path, address_mode,
                                              GetRemainingPointerLevel(var, 0));
      if (!member) return Fail(incoming);
      return PrependIncoming(incoming, member);
    }
    ReportError(*next, "unexpected text '" + BoundedText(TrimmedText(*next)) + "'");
    return Fail(incoming);
  }
  ReportError(*first, "unknown operand type '" + BoundedText(TrimmedText(*first)) + "'");
  return Fail(incoming);
}

}  // namespace ardix
}  // namespace tarvix
