#include "semantics/expressions/calls.h"

#include <cstdio>
#include <memory>

#include "codegen/links/operator_links.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/expressions/inline_expansion.h"
#include "semantics/statements/nested_scope.h"
#include "semantics/expressions/operand_checks.h"
#include "semantics/expressions/operation_steps.h"
#include "semantics/expressions/pending_operations.h"
#include "semantics/translate_node.h"
#include "semantics/expressions/trial_cache.h"

namespace tarvix {
namespace ardix {

COperand* CCallStandin::generate(int32_t file_id, uint16_t line) {
  if (through_pointer) return nullptr;
  COperand* code = NewCodeOperandOfType(result ? result->data_type : nullptr, 0);
  code->list1.push_back(MakeInstr(INSTR_CALL, 0, callee_id, 0, uint32_t(file_id), line));
  return code;
}

namespace {

bool IsClose(const ParseNode& node) { return node.id == 0 && TextStartsWith(node, ')'); }
bool IsComma(const ParseNode& node) { return node.id == 0 && TextStartsWith(node, ','); }

int HasThis(const CFunction* function) {
  return const_cast<CFunction*>(function)->GetOwnerClass() && !function->is_static ? 1 : 0;
}

struct Candidate {
  CFunction* function;
  bool needs_conversion = false;
  bool levels_match = true;
};

// The scope markers of a nested scope around code moved into `target`.
void MoveBracketed(COperand* target, COperand* code, uint32_t scope_id) {
  target->list1.push_back(MakeInstr(INSTR_SCOPE_OPEN, 0, scope_id, 0, kNoFileId, kNoSourceLine));
  MoveAllToList1(target, code);
  target->list1.push_back(MakeInstr(INSTR_SCOPE_CLOSE, 0, scope_id, 0, kNoFileId, kNoSourceLine));
}

// '=' from value into destination; both operands go.
COperand* Store(COperand* value, COperand* destination, const ParseNode& where) {
  CAssignOperation assign(value, destination, nullptr, false);
  COperand* generated = GenerateOperation(&assign, int32_t(NodeFileId(where)), NodeLine(where));
  for (COperand* o : {assign.left, assign.right})
    if (o && o != generated && o != value && o != destination) delete o;
  if (value != generated) delete value;
  if (destination != generated) delete destination;
  return generated;
}

}  // namespace

COperand* PassStringArgument(const ParseNode& node, CVar* slot, COperand* code) {
  std::vector<uint8_t> bytes;
  if (!GetStringLiteralBytes(node, &bytes)) {
    ReportInternalError(node, "can't get string data");
    delete code;
    return nullptr;
  }
  if (!code) code = NewCodeOperand();
  const uint32_t file = NodeFileId(node);
  const uint16_t line = NodeLine(node);
  CDataType* slot_type = slot->GetDataType();
  CBaseType* base = slot_type ? slot_type->GetBaseType() : nullptr;
  if (base && base->memory_space == kProgramMemory) {
    if (slot->GetOwnPointerLevel() != 1) {
      ReportInternalError(node, "(temporarily) only pointers can have 'rom' storage type");
      delete code;
      return nullptr;
    }
    CConstObj* object = GlobalScope()->AddConstObj(bytes.data(), int(bytes.size()), true);
    if (!object) {
      ReportInternalError(node, "can't get string data");
      delete code;
      return nullptr;
    }
    code->list1.push_back(MakeInstr(INSTR_ADDR_TO_W, 1, object->id, 0, file, line));
    code->list1.push_back(MakeInstr(INSTR_W_TO_MEM, 2, slot->id, 0, file, line));
    return code;
  }
  const uint32_t scope_id = CurrentScope()->id;
  code->list1.push_back(MakeInstr(INSTR_SCOPE_OPEN, 0, scope_id, 0, kNoFileId, kNoSourceLine));
  // Fills `target` byte by byte, loading W only when the byte changes.
  auto fill = [&](CVar* target, bool use_set) {
    int loaded = -1;
    for (size_t i = 0; i < bytes.size(); ++i) {
      uint8_t byte = bytes[i];
      if (byte == 0) {
        code->list1.push_back(MakeInstr(INSTR_CLR_MEM, 2, target->id, uint16_t(i), file, line));
      } else if (byte == 0xFF && use_set) {
        code->list1.push_back(MakeInstr(INSTR_SET_MEM, 2, target->id, uint16_t(i), file, line));
      } else {
        if (loaded != byte)
          code->list1.push_back(MakeInstr(INSTR_NUM_TO_W, 1, byte, 0, file, line));
        loaded = byte;
        code->list1.push_back(MakeInstr(INSTR_W_TO_MEM, 2, target->id, uint16_t(i), file, line));
      }
    }
  };
  if (!slot->GetDimensions().empty()) {
    fill(slot, false);
  } else {
    CVarContainer* parent = CurrentScope()->parent;
    CVar* copy = parent ? parent->AddTempVar(GlobalScope()->FindIntegerType(8, false, false), 0)
                        : nullptr;
    if (!copy) {
      ReportInternalError(node, "can't create temporary variable");
      delete code;
      return nullptr;
    }
    DimensionList dims{uint16_t(bytes.size())};
    copy->SetDimensions(&dims, node.start.file.c_str(), node.start.line);
    copy->assigned = true;
    fill(copy, true);
    COpResult pointer_result(GetPointerDataType(), 0);
    COperand* copy_operand = NewVarOperand(copy, nullptr, 0);
    CVarAddrOperation address(copy_operand, &pointer_result, 0);
    COperand* generated = GenerateOperation(&address, int32_t(file), line);
    if (copy_operand != generated) delete copy_operand;
    if (!generated) {
      ReportInternalError(node, "can't create address object");
      delete code;
      return nullptr;
    }
    generated->data_type = GetPointerDataType();
    generated->pointer_level = 0;
    COperand* slot_operand = NewVarOperand(slot, GetPointerDataType(), 0);
    slot_operand->pointer_level = 0;
    COperand* stored = Store(generated, slot_operand, node);
    if (!stored) {
      delete code;
      return nullptr;
    }
    MoveAllToList1(code, stored);
    delete stored;
  }
  code->list1.push_back(MakeInstr(INSTR_SCOPE_CLOSE, 0, scope_id, 0, kNoFileId, kNoSourceLine));
  return code;
}

bool MatchOverloads(std::vector<CFunction*>* functions, ParseNodeIterator position,
                    ParseNodeIterator last, CFunction** chosen) {
  *chosen = nullptr;
  std::vector<Candidate> entries;
  for (CFunction* f : *functions) entries.push_back(Candidate{f});
  auto param_count = [](const Candidate& c) {
    return int(c.function->GetParamCount()) - HasThis(c.function);
  };
  int i = 0;
  CDataType* char_type = GlobalScope()->FindDataType("char", nullptr);
  while (!entries.empty() && position != last && !IsClose(*position)) {
    std::vector<Candidate> kept;
    for (const Candidate& c : entries)
      if (param_count(c) > i) kept.push_back(c);
    entries.swap(kept);
    if (entries.empty()) break;
    if (position->id == string_literal_ID) {
      std::vector<Candidate> fit;
      for (Candidate c : entries) {
        size_t p = size_t(i + HasThis(c.function));
        CDataType* type = c.function->GetParamType(p);
        CVar* param = c.function->GetParam(p);
        int level = param ? param->GetPointerLevel() : 0;
        if (!type || type->GetBitSize() != 8 || level != 1) continue;
        if (char_type && type->IsSigned() != char_type->IsSigned()) c.needs_conversion = true;
        fit.push_back(c);
      }
      entries.swap(fit);
    } else {
      COpResult probe;
      probe.InitKind(kResultFromOperands);
      probe.flag2 = 1;
      const COperand* shape = TrialTranslation(NodeRange{position, position + 1}, probe);
      std::unique_ptr<COperand> argument(shape ? new COperand(*shape) : nullptr);
      if (!argument) {
        entries.clear();
        break;
      }
      bool saved = WarningsMuted;
      WarningsMuted = true;
      std::vector<Candidate> fit;
      for (Candidate c : entries) {
        size_t p = size_t(i + HasThis(c.function));
        CVar* param = c.function->GetParam(p);
        if (!param) continue;
        std::unique_ptr<COperand> target(NewVarOperand(param, c.function->GetParamType(p), 0));
        target->access_flag1 = 1;
        bool conversion = false;
        if (!CheckOperandTypesAt(*position, argument.get(), target.get(), "=", &conversion))
          continue;
        if (conversion) c.needs_conversion = true;
        if (target->GetPointerLevel() != argument->GetPointerLevel()) c.levels_match = false;
        fit.push_back(c);
      }
      WarningsMuted = saved;
      entries.swap(fit);
    }
    ++i;
    ++position;
    if (position == last) return false;
    if (IsComma(*position)) {
      ++position;
      if (position == last) return false;
    }
  }
  std::vector<Candidate> kept;
  for (const Candidate& c : entries)
    if (param_count(c) <= i) kept.push_back(c);
  if (kept.empty()) return true;
  for (const Candidate& c : kept)
    if (!c.needs_conversion) return *chosen = c.function, true;
  for (const Candidate& c : kept)
    if (c.levels_match) return *chosen = c.function, true;
  *chosen = kept.front().function;
  return true;
}

COperand* TranslateOverloadedCall(ParseNodeIterator* position, ParseNodeIterator last,
                                  COperand* result, const std::vector<CFunction*>& candidates,
                                  COpResult* value, bool flag, const ParseNode& where) {
  ParseNodeIterator arguments = *position + 1;
  if (arguments == last || candidates.empty()) {
    delete result;
    return nullptr;
  }
  std::string name = candidates.front()->name;
  std::vector<CFunction*> list = candidates;
  CFunction* chosen = nullptr;
  if (!MatchOverloads(&list, arguments, last, &chosen)) {
    delete result;
    return nullptr;
  }
  CVar* pointer_var = nullptr;
  if (!chosen) {
    pointer_var = CurrentScope()->FindVar(name, nullptr, true, nullptr);
    if (!pointer_var) {
      std::string shown = BoundedText(name);
      if (candidates.size() == 1) {
        ReportError(where, "arguments of '" + shown + "' don't match the parameters of call");
      } else {
        ReportError(where, "arguments of " + std::to_string(candidates.size()) + " overloads of '" +
                               shown + "' don't match the parameters of call");
      }
      delete result;
      return nullptr;
    }
  }
  return TranslateFunctionCall(position, last, result, chosen, pointer_var, name, value, flag,
                               where);
}

COperand* TranslateCallExpr(const ParseNode& node, CDataType* return_type,
                            uint16_t return_pointer_level, CVar* return_var, COpResult* value,
                            COperand* call_code) {
  bool returns = (return_type && return_type->GetBitSize() != 0) ||
                 (return_type && return_type->GetOwnPointerLevel() + return_pointer_level != 0);
  if (!returns) {
    ReportError(node, "call of a function that doesn't return any value");
    delete call_code;
    return nullptr;
  }
  COperand* operand = NewVarOperand(return_var, return_type, 0);
  operand->pointer_level = return_pointer_level;
  return_var->assigned = true;  // the callee writes it
  if (call_code) {
    operand->list1.swap(call_code->list1);
    operand->MoveCode(call_code, 2, 1);
    operand->MoveCode(call_code, 3, 1);
    delete call_code;
  }
  if (value && value->kind == kResultCondition) {
    COperand* zero = NewConstOperand(0, GlobalScope()->FindIntegerType(8, false, false), 0);
    CNequOperation test(operand, zero, value, true);
    COperand* generated = GenerateOperation(&test, int32_t(NodeFileId(node)), NodeLine(node));
    if (zero != generated) delete zero;
    if (!generated) {
      ReportError(node, "failed to generate expression");
      if (operand != generated) delete operand;
      return nullptr;
    }
    if (generated == operand) return operand;
    InstrList code;
    code.swap(operand->list1);
    delete operand;
    generated->list1.insert(generated->list1.begin(), code.begin(), code.end());
    return generated;
  }
  return operand;
}

COperand* TranslateFunctionCall(ParseNodeIterator* position, ParseNodeIterator last,
                                COperand* result, CFunction* function, CVar* pointer_var,
                                const std::string& name, COpResult* value, bool flag,
                                const ParseNode& where, CVar* object_slot) {
  auto fail = [&]() -> COperand* {
    delete result;
    return nullptr;
  };
  ParseNodeIterator at = *position + 1;
  if (at == last) return fail();
  if (!function && !pointer_var) {
    ReportError(where, "unknown identifier '" + BoundedText(name) + "'");
    return fail();
  }
  const bool inline_call = function && function->GetInlineBodyId() != 0;
  CDataType* prototype = function ? function->GetType() : pointer_var->GetDataType();
  if (!prototype) return fail();
  const size_t param_count = prototype->params.size();
  const uint32_t owner = function ? function->id : pointer_var->id;
  std::vector<CVarBinding> parameters, slots, actuals;
  std::vector<CVar*> by_reference;
  size_t i = object_slot && function && HasThis(function) ? 1 : 0;
  // Past one argument and the comma after it; false where the list ends early.
  auto next_argument = [&]() {
    ++i;
    ++at;
    if (at == last) return false;
    if (IsComma(*at)) {
      ++at;
      if (at == last) return false;
    }
    return true;
  };
  while (!IsClose(*at)) {
    NestedScope nested;
    nested.Enter();
    const uint32_t scope_id = CurrentScope()->id;
    if (i >= param_count) {
      ReportError(where, "too many arguments in function call");
      return fail();
    }
    CDataType* param_type = prototype->GetParamType(i);
    int param_level = prototype->GetParamPointerLevel(i);
    CVarContainer* enclosing = nested.saved();
    CVar* slot = enclosing ? enclosing->AddTempVar(param_type, uint16_t(param_level)) : nullptr;
    if (!slot) {
      ReportInternalError(where, "can't create temporary variable");
      return fail();
    }
    DimensionList dims;
    if (prototype->GetParamDimensions(i, &dims) && !dims.empty())
      slot->SetDimensions(&dims, where.start.file.c_str(), where.start.line);
    slot->function_id = owner;
    slot->param_number = uint8_t(i);
    if (at->id == string_literal_ID ||
        (at->id == expression_ID && !at->children.empty() &&
         at->children.front().id == string_literal_ID)) {
      const ParseNode& literal = at->id == string_literal_ID ? *at : at->children.front();
      result = PassStringArgument(literal, slot, result);
      if (!result) return nullptr;
      nested.Leave();
      if (!next_argument()) return fail();
      continue;
    }
    COpResult wanted(param_type, uint16_t(param_level));
    COperand* argument = TranslateNode(NodeRange{at, at + 1}, &wanted, false);
    if (!argument) {
      ReportError(*at, "invalid index");
      return fail();
    }
    const bool reference = prototype->IsParamReference(i);
    if (reference && argument->kind != kOperandVar) {
      char text[160];
      std::snprintf(text, sizeof text,
                    "error in function argument %d (only variables can be used as reference "
                    "function arguments)",
                    int(i));
      ReportError(*at, text);
      delete argument;
      return fail();
    }
    if (reference) {
      CVar* callee_param = prototype->GetParam(i);
      parameters.push_back(CVarBinding{callee_param, callee_param ? callee_param->GetDataType()
                                                                  : param_type, 0});
      slots.push_back(CVarBinding{slot, param_type, 0});
      actuals.push_back(
          CVarBinding{argument->GetVar(), argument->data_type, argument->byte_offset});
      if (!inline_call && (argument->GetVar()->attributes & kVarAttrBit3))
        ReportWarning(*at, "volatile variable will be modified only after call return", -1);
      by_reference.push_back(argument->GetVar());
    }
    if (reference && inline_call) {
      // The body works on the caller's variable itself.
      delete argument;
      nested.Leave();
      if (!next_argument()) return fail();
      continue;
    }
    COperand* slot_operand = NewVarOperand(slot, param_type, 0);
    slot_operand->pointer_level = uint16_t(param_level);
    CBaseType* slot_base = param_type ? param_type->GetBaseType() : nullptr;
    CBaseType* arg_base = argument->data_type ? argument->data_type->GetBaseType() : nullptr;
    bool slot_rom = slot_base && slot_base->memory_space == kProgramMemory;
    bool arg_rom = arg_base && arg_base->memory_space == kProgramMemory;
    if (!slot_rom && arg_rom) ReportWarning(*at, "casting 'rom' to non-'rom' data storage", -1);
    if (slot_rom && !arg_rom) ReportWarning(*at, "casting non-'rom' to 'rom' data storage", -1);
    if (!reference) WarnUninitializedLocal(argument, *at);
    slot_operand->access_flag1 = 1;
    if (!CheckOperandTypesAt(*at, argument, slot_operand, "=", nullptr)) {
      delete argument;
      delete slot_operand;
      return fail();
    }
    COperand* code = Store(argument, slot_operand, where);
    if (!code) return fail();
    if (!result) result = NewCodeOperand();
    MoveBracketed(result, code, scope_id);
    delete code;
    nested.Leave();
    if (!next_argument()) return fail();
  }
  ++at;
  if (i != param_count) {
    ReportError(where, "invalid number of arguments in call to '" + BoundedText(name) + "'");
    return fail();
  }
  const uint16_t return_level =
      function ? function->GetReturnPointerLevel() : pointer_var->GetOwnPointerLevel();
  CDataType* return_type = prototype->return_type;
  CVar* inline_return = nullptr;
  if (inline_call) {
    result = ResolveInlineCodeRefs(where, result, function, prototype, return_level, parameters,
                                   &slots, actuals, &inline_return, nullptr);
    if (!result) return nullptr;
  } else {
    COpResult call_result(return_type, 0);
    COperand* callee = pointer_var ? NewVarOperand(pointer_var, nullptr, 0) : nullptr;
    CCallStandin call(callee, &call_result,
                      function ? function->id : (prototype ? prototype->id : 0), !function);
    COperand* generated = GenerateOperation(&call, int32_t(NodeFileId(where)), NodeLine(where));
    if (callee != generated) delete callee;
    if (!generated) return fail();
    generated->pointer_level = uint16_t(generated->pointer_level + return_level);
    if (!result) result = NewCodeOperand();
    MoveAllToList1(result, generated);
    result->MoveCodeFrom(generated);
    delete generated;
    if (function) function->SetCalled();
  }
  for (size_t k = 0; k < slots.size(); ++k) {
    if (!actuals[k].var || !slots[k].var) continue;
    NestedScope nested;
    nested.Enter();
    const uint32_t scope_id = CurrentScope()->id;
    COperand* from = NewVarOperand(slots[k].var, slots[k].type, slots[k].offset);
    COperand* to = NewVarOperand(actuals[k].var, actuals[k].type, actuals[k].offset);
    to->access_flag1 = 1;
    if (!CheckOperandTypesAt(where, from, to, "=", nullptr)) {
      delete from;
      delete to;
      return fail();
    }
    COperand* code = Store(from, to, where);
    if (!code) return fail();
    MoveBracketed(result, code, scope_id);
    delete code;
    actuals[k].var->assigned = true;
  }
  for (CVar* var : by_reference) var->assigned = true;
  *position = at;
  if (!value) return result;
  CVar* return_var = inline_return       ? inline_return
                     : function          ? function->FindVar("$ret", nullptr, false, nullptr)
                                         : pointer_var->GetFptrReturnVar();
  if (!return_var) {
    // A void function has no return variable: the value is refused below.
    if (!(return_type && (return_type->GetBitSize() || return_type->GetOwnPointerLevel() ||
                          return_level))) {
      ReportError(where, "call of a function that doesn't return any value");
    }
    return fail();
  }
  COperand* operand = TranslateCallExpr(where, return_type, return_level, return_var, value, result);
  if (operand) SetLvalue(operand, flag);
  return operand;
}

}  // namespace ardix
}  // namespace tarvix
