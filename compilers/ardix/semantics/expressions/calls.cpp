/*
 * Translates calls into instruction lists: picks an overload, passes the object and the arguments
 * into parameter temporaries, emits a direct, indirect, virtual or inlined call and yields the
 * return value as an operand. TranslateOverloadedCall narrows its candidates with MatchOverloads
 * and hands the winner, or a function pointer of the same name, to TranslateFunctionCall, which
 * finishes in TranslateCallExpr when a value is wanted. The code gathers in list1 of a result
 * operand that these translators take over and delete on failure. Code for single arguments runs
 * in nested scopes, while the parameter temporaries belong to the enclosing scope.
 */
#include "semantics/expressions/calls.h"

#include <cstdio>
#include <memory>

#include "codegen/address_operations.h"
#include "codegen/instr_codes.h"
#include "codegen/pointer_operations.h"
#include "codegen/links/operator_links.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/expressions/inline_expansion.h"
#include "semantics/statements/nested_scope.h"
#include "semantics/expressions/operand_checks.h"
#include "semantics/expressions/operation_steps.h"
#include "semantics/translate_node.h"
#include "semantics/translation_context.h"
#include "semantics/expressions/trial_cache.h"

namespace tarvix {
namespace ardix {

namespace {

bool IsClose(const ParseNode& node) { return node.id == 0 && TextStartsWith(node, ')'); }
bool IsComma(const ParseNode& node) { return node.id == 0 && TextStartsWith(node, ','); }

// The result is used as a number: it is the distance between the position of a written argument
// and its index in the parameter list. For a non-static method, index 0 is "this", so written
// argument 0 is checked against parameter 1; for a free function or static method both counts
// agree.
int HasThis(const CFunction* function) {
  return const_cast<CFunction*>(function)->GetOwnerClass() && !function->is_static ? 1 : 0;
}

// One overload still in the running. The two flags gather over all arguments and do not remove the
// candidate; they rank the survivors at the end of MatchOverloads.
struct Candidate {
  CFunction* function;
  bool needs_conversion = false;
  bool levels_match = true;
};

// The scope markers of a nested scope around code moved into `target`.
void MoveBracketed(COperand* target, COperand* code, uint32_t scope_id) {
  // Both markers must carry the same scope id, and the code has to land between them. They get no
  // file or line, as they stand for no source text. `code` is emptied into list1 but not deleted;
  // that stays with the caller.
  target->list1.push_back(MakeInstr(INSTR_SCOPE_OPEN, 0, scope_id, 0, kNoFileId, kNoSourceLine));
  MoveAllToList1(target, code);
  target->list1.push_back(MakeInstr(INSTR_SCOPE_CLOSE, 0, scope_id, 0, kNoFileId, kNoSourceLine));
}

// '=' from value into destination; both operands go.
COperand* Store(COperand* value, COperand* destination, const ParseNode& where) {
  // Generating may put other operands into assign.left and assign.right, or return one of the
  // operands as the result. Hence the comparisons below: each operand is deleted once, and the one
  // returned survives. If generation fails, `generated` is null and both operands are deleted all
  // the same, so callers must not use them after this call.
  CAssignOperation assign(value, destination, nullptr, false);
  COperand* generated = GenerateOperation(&assign, int32_t(NodeFileId(where)), NodeLine(where));
  for (COperand* o : {assign.left, assign.right})
    if (o && o != generated && o != value && o != destination) delete o;
  if (value != generated) delete value;
  if (destination != generated) delete destination;
  return generated;
}

// A rom value is the one-byte handle of a rom object: it goes into the
// parameter's temporary as it is. Code that computes it into a temporary of
// its own computes it into the parameter's instead; only the records of that
// temporary are redirected, so the code still reads its own operands. A
// named variable keeps its stores and is copied.
bool PassRomHandle(COperand* value, CVar* slot, const ParseNode& at, const ParseNode& where,
                   COperand* result) {
  // `value` stays with the caller, which deletes it whatever is returned; the code goes to list1
  // of `result`. False means the error has been reported already.
  const uint32_t file = NodeFileId(where);
  const uint16_t line = NodeLine(where);
  if (value->kind == kOperandConst) {
    // A constant is cut to its low byte, since the handle is one byte: 0x0134 is passed as 0x34.
    result->list1.push_back(
        MakeInstr(INSTR_NUM_TO_W, 1, uint32_t(value->GetConstValue()) & 0xFF, 0, file, line));
    result->list1.push_back(MakeInstr(INSTR_W_TO_MEM, 2, slot->id, 0, file, line));
    return true;
  }
  // Past the constant case the handle has to be in a variable, because both the redirection and
  // the copy below work on that variable's id.
  CVar* own = value->GetVar();
  if (!own) {
    ReportInternalError(at, "failed to generate expression");
    return false;
  }
  bool redirected = false;
  // An empty name marks a temporary. For a named variable the loop ends before its first pass,
  // `redirected` stays false and the value is copied at the end.
  for (int list = 1; list <= 3 && own->name.empty(); ++list)
    for (SInstr& record : *value->GetCodeList(list))
      if (record.kind == 2 && record.operand == own->id) {
        // Just the records of kind 2 that name this temporary are rewritten. An operand of another
        // kind may hold the same number with a different meaning, so testing the id alone would
        // damage it.
        record.operand = slot->id;
        redirected = true;
      }
  // A value without code is a plain variable, so nothing has compared it with the parameter in
  // this function yet. The target operand is built for that comparison alone and deleted after it.
  if (value->list1.empty() && value->list2.empty() && value->list3.empty()) {
    // The check's verdict does not stop the argument; its messages stand (a
    // rom value for a parameter in RAM is refused there).
    COperand* target = NewVarOperand(slot, slot->GetDataType(), 0);
    target->pointer_level = slot->GetOwnPointerLevel();
    target->access_flag1 = 1;
    CheckOperandTypesAt(at, value, target, "=", nullptr);
    delete target;
  }
  MoveAllToList1(result, value);
  // The moved code already writes the parameter, so a copy from the temporary would read a
  // variable that the code no longer fills.
  if (redirected) return true;
  // Despite its name, byte_offset counts bits here: a value at offset 16 is read from byte 2 of
  // the variable.
  result->list1.push_back(
      MakeInstr(INSTR_MEM_TO_W, 2, own->id, uint16_t(value->byte_offset / 8), file, line));
  result->list1.push_back(MakeInstr(INSTR_W_TO_MEM, 2, slot->id, 0, file, line));
  return true;
}

// The call of a virtual method through the object in `object_slot`: FSR0
// goes to the object, its first byte leads to the virtual slots, the slot
// of the method gives the method's address in W, and the call goes through
// it. `code` collects the call (made when null; deleted on failure).
COperand* BuildVirtualCall(COperand* code, const ParseNode& where, CFunction* method,
                           CVar* object_slot, CDataType* method_type) {
  // The slot number comes from the class of the object's temporary, which may derive from the
  // class that declares the method. A negative index means that this class has no slot for it, and
  // the call cannot be built.
  CDataType* object_class = object_slot->GetDataType();
  int slot = object_class ? object_class->GetVirtualMethodIndex(method) : -1;
  if (slot < 0) return Fail(code);
  if (!code) code = NewCodeOperand();
  const int32_t file = int32_t(NodeFileId(where));
  const uint16_t line = NodeLine(where);
  // FSR0H takes the high byte of the object's address; FSR0L the low one.
  {
    std::unique_ptr<COperand> object(NewVarOperand(object_slot, nullptr, 0));
    CSetHiPtrValueOperation high(object.get(), 1);
    std::unique_ptr<COperand> part(GenerateOperation(&high, file, line));
    if (!part) return Fail(code);
    // MoveCode may change access_flag2 along with the lists, so the value `code` had is put back.
    // The same is done after the low byte is loaded.
    uint8_t fsr_flag = code->access_flag2;
    code->MoveCode(part.get(), 1, 1);
    code->access_flag2 = fsr_flag;
  }
  CVar* fsr = GlobalScope()->FindVarById(kRegFSR0L, false);
  if (!fsr) return Fail(code);
  {
    std::unique_ptr<COperand> object(NewVarOperand(object_slot, nullptr, 0));
    std::unique_ptr<COperand> target(NewVarOperand(fsr, nullptr, 0));
    CAssignOperation assign(object.get(), target.get(), nullptr, false);
    std::unique_ptr<COperand> part(GenerateOperation(&assign, file, line));
    if (!part) return Fail(code);
    uint8_t fsr_flag = code->access_flag2;
    code->MoveCode(part.get(), 1, 1);
    code->access_flag2 = fsr_flag;
  }
  auto record = [&](uint32_t instr, uint8_t kind, uint32_t operand) {
    code->list1.push_back(MakeInstr(instr, kind, operand, 0, uint32_t(file), line));
  };
  // INDF0 reads the byte FSR0 points at. The object's first byte is a distance from the object
  // itself, which is why it is added to FSR0L and does not replace it. With the object at 0x20, a
  // first byte of 6 and slot 2, FSR0L goes 0x20, 0x26, 0x28, and the last read takes the method's
  // address from 0x28.
  record(INSTR_MEM_TO_W, kRecordRegister, kRegINDF0);
  record(INSTR_MEM_ADD_W_TO_MEM, kRecordRegister, kRegFSR0L);
  // Slot 0 needs no step, as FSR0L already points at it. Slot 1 takes a single increment in place
  // of a load and an addition.
  if (slot == 1) {
    record(INSTR_INC_MEM, kRecordRegister, kRegFSR0L);
  } else if (slot > 1) {
    record(INSTR_NUM_TO_W, kRecordConstant, uint32_t(slot));
    record(INSTR_MEM_ADD_W_TO_MEM, kRecordRegister, kRegFSR0L);
  }
  // This must be the last record before the call: the call takes the address from W, and the
  // additions above also use W.
  record(INSTR_MEM_TO_W, kRecordRegister, kRegINDF0);
  COpResult call_result(method->GetReturnType(), 0);
  CVirtualCallOperation call(nullptr, &call_result, method_type);
  std::unique_ptr<COperand> part(GenerateOperation(&call, file, line));
  if (!part) return Fail(code);
  code->MoveCode(part.get(), 1, 1);
  return code;
}

// The code that passes one argument (or the object of a method) into its
// parameter. `calls`: the code calls a function, which may reach the callee
// and write its parameters. `saved`: the caller's temporary that holds the
// value until the parameter takes it.
struct ArgumentCode {
  // `code` holds the argument's three lists joined in order. `slot` is the parameter's temporary,
  // with `type` and `level` kept beside it so that CopyParameter can build matching operands
  // later. `saved` stays null unless a later argument calls a function too.
  InstrList code;
  bool calls = false;
  CVar* slot = nullptr;
  CDataType* type = nullptr;
  uint16_t level = 0;
  CVar* saved = nullptr;
};

// `from` copied into `to` (both of the parameter's type) into `code`, in a
// scope of its own. A parameter with dimensions is copied byte by byte.
bool CopyParameter(CVar* from, CVar* to, const ArgumentCode& argument, const ParseNode& where,
                   InstrList* code) {
  if (to->GetDimensionCount() != 0) {
    const uint32_t file = NodeFileId(where);
    const uint16_t line = NodeLine(where);
    // The size is rounded up to whole bytes, so 12 bits take two moves. Both variables need the
    // same dimensions, as the count comes from `to` but is used for `from` as well.
    const uint16_t bytes = uint16_t((to->GetBitSize() + 7) / 8);
    for (uint16_t b = 0; b < bytes; ++b) {
      code->push_back(MakeInstr(INSTR_MEM_TO_W, 2, from->id, b, file, line));
      code->push_back(MakeInstr(INSTR_W_TO_MEM, 2, to->id, b, file, line));
    }
    return true;
  }
  NestedScope nested;
  nested.Enter();
  // The id is read after Enter, so the markers name the nested scope and not the one around it.
  const uint32_t scope_id = CurrentScope()->id;
  COperand* source = NewVarOperand(from, argument.type, 0);
  source->pointer_level = argument.level;
  COperand* target = NewVarOperand(to, argument.type, 0);
  target->pointer_level = argument.level;
  // The flag marks the operand as the destination of a store; the other places in this code that
  // build an assignment target set it too.
  target->access_flag1 = 1;
  COperand* copied = Store(source, target, where);
  if (!copied) return false;
  std::unique_ptr<COperand> bracketed(NewCodeOperand());
  MoveBracketed(bracketed.get(), copied, scope_id);
  delete copied;
  code->insert(code->end(), bracketed->list1.begin(), bracketed->list1.end());
  nested.Leave();
  return true;
}

}  // namespace

// Takes over `code` (made when null) and returns it with the passing code added, or deletes it and
// returns null. There are three ways: a rom parameter gets the handle of a constant object, a
// parameter with dimensions is filled in place, and any other gets the address of a copy in RAM.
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
  // A rom pointer needs no copy in RAM: the bytes become a constant object and its one-byte handle
  // passes through W into the parameter. No scope markers are needed, as no operation is generated
  // here.
  if (IsRomType(slot->GetDataType())) {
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
    // -1 equals no byte, so the first one that needs W is loaded. Clearing or setting a byte
    // leaves W alone, so `loaded` holds across them: 65, 0, 65, 66 gives load 65, store, clear,
    // store, load 66, store.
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
  // A parameter with dimensions holds the characters itself, so no copy and no address are
  // involved.
  if (!slot->GetDimensions().empty()) {
    fill(slot, false);
  } else {
    // The copy belongs to the parent scope because the callee reads it through the pointer, after
    // the current scope's code has been closed. The caller must therefore have entered a nested
    // scope before calling; without a parent there is nowhere to put the copy.
    CVarContainer* parent = CurrentScope()->parent;
    CVar* copy = parent ? parent->AddTempVar(GlobalScope()->FindIntegerType(8, false, false), 0)
                        : nullptr;
    if (!copy) {
      ReportInternalError(node, "can't create temporary variable");
      delete code;
      return nullptr;
    }
    // The temporary is made as a single unsigned byte and becomes an array by getting one
    // dimension, the number of bytes in the literal.
    DimensionList dims{uint16_t(bytes.size())};
    copy->SetDimensions(&dims, node.start.file.c_str(), node.start.line);
    copy->assigned = true;
    // The 14-bit cores have no instruction that sets a byte to 0xFF.
    fill(copy, !GetModelSettings().Pic16Build);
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
    // Address and parameter are both presented as a plain value of the pointer data type at level
    // 0, so the assignment moves the address and is not concerned with the pointed-to type.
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

// Returns false when the nodes run out before the closing parenthesis. True with a null `chosen`
// means that the list is complete but no overload fits, which lets the caller try something else
// before it reports an error.
bool MatchOverloads(std::vector<CFunction*>* functions, ParseNodeIterator position,
                    ParseNodeIterator last, CFunction** chosen) {
  *chosen = nullptr;
  std::vector<Candidate> entries;
  for (CFunction* f : *functions) entries.push_back(Candidate{f});
  // The number of arguments a call has to write, without "this". The cast to int comes first, so
  // the subtraction is signed.
  auto param_count = [](const Candidate& c) {
    return int(c.function->GetParamCount()) - HasThis(c.function);
  };
  int i = 0;
  CDataType* char_type = GlobalScope()->FindDataType("char", nullptr);
  while (!entries.empty() && position != last && !IsClose(*position)) {
    std::vector<Candidate> kept;
    // A candidate whose parameters are used up by the earlier arguments cannot take this one. This
    // also keeps the parameter index used below within the candidate's list.
    for (const Candidate& c : entries)
      if (param_count(c) > i) kept.push_back(c);
    entries.swap(kept);
    if (entries.empty()) break;
    // A literal is matched without translating it: it fits a first-level pointer to an 8-bit type.
    // A pointer whose signedness differs from that of "char" still fits, but ranks as a
    // conversion.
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
      // The argument is translated on trial to learn its type and level; no code of it is kept.
      // The operand behind `shape` is not owned here, so a copy of it is made for the checks
      // against each candidate.
      COpResult probe;
      probe.InitKind(kResultFromOperands);
      probe.flag2 = 1;
      const COperand* shape = TrialTranslation(NodeRange{position, position + 1}, probe);
      std::unique_ptr<COperand> argument(shape ? new COperand(*shape) : nullptr);
      if (!argument) {
        entries.clear();
        break;
      }
      // Trying an overload must not produce warnings, since the candidate may be dropped in the
      // end. The earlier setting is restored, not simply switched on, as the caller may have muted
      // warnings itself.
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
        // A different pointer level does not rule the candidate out once the type check has
        // accepted it; it just loses to one whose levels agree.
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
  // `i` is now the number of arguments written, and candidates that want more are dropped. For
  // f(int) and f(int, int) called as f(1), both pass the loop, then the second goes because 2 > 1.
  // With no arguments at all, those without parameters remain.
  std::vector<Candidate> kept;
  for (const Candidate& c : entries)
    if (param_count(c) <= i) kept.push_back(c);
  if (kept.empty()) return true;
  // Preference runs in three steps: the first candidate without a conversion, then the first whose
  // pointer levels agree, then the first left. Within a step the order of `functions` decides, so
  // reordering that list can change which overload is called.
  for (const Candidate& c : kept)
    if (!c.needs_conversion) return *chosen = c.function, true;
  for (const Candidate& c : kept)
    if (c.levels_match) return *chosen = c.function, true;
  *chosen = kept.front().function;
  return true;
}

// Takes over `result` and `object`. `position` stands one node before the first argument and is
// left there, because TranslateFunctionCall walks the arguments again to translate them for real.
COperand* TranslateOverloadedCall(ParseNodeIterator* position, ParseNodeIterator last,
                                  COperand* result, const std::vector<CFunction*>& candidates,
                                  COpResult* value, bool flag, const ParseNode& where,
                                  COperand* object, bool virtual_dispatch) {
  std::unique_ptr<COperand> owned_object(object);
  ParseNodeIterator arguments = *position + 1;
  if (arguments == last || candidates.empty()) {
    delete result;
    return nullptr;
  }
  std::string name = candidates.front()->name;
  std::vector<CFunction*> list = candidates;
  CFunction* chosen = nullptr;
  // Without overloads the call's own argument checks name what is wrong.
  if (!TranslationFlags().overloads && candidates.size() == 1) {
    chosen = candidates.front();
  } else if (!MatchOverloads(&list, arguments, last, &chosen)) {
    delete result;
    return nullptr;
  }
  CVar* pointer_var = nullptr;
  // No function fits, but a variable of the same name may be a function pointer. The error is
  // reported after that lookup has failed too.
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
  // From here TranslateFunctionCall owns the object; on the earlier returns owned_object deletes
  // it.
  return TranslateFunctionCall(position, last, result, chosen, pointer_var, name, value, flag,
                               where, owned_object.release(), virtual_dispatch);
}

// Turns a finished call into the operand for its value: a read of `return_var` that carries the
// call's code in front of it. Takes over `call_code`, which may be null.
COperand* TranslateCallExpr(const ParseNode& node, CDataType* return_type,
                            uint16_t return_pointer_level, CVar* return_var, COpResult* value,
                            COperand* call_code) {
  // A type of size 0 still returns something when a pointer level is added, so void is refused
  // while a pointer to void passes.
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
    // The new operand has no code yet, so the swap hands it list1 of the call; lists 2 and 3
    // follow into list1, which keeps the whole call ahead of any use of the value.
    operand->list1.swap(call_code->list1);
    operand->MoveCode(call_code, 2, 1);
    operand->MoveCode(call_code, 3, 1);
    delete call_code;
  }
  // Where a condition is wanted, the value is compared with zero: `if (f())` is generated as a
  // test of f() != 0.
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
    // The call's code still sits in the operand about to be deleted. It goes in front of the test,
    // since the test reads the return variable that the call fills.
    code.swap(operand->list1);
    delete operand;
    generated->list1.insert(generated->list1.begin(), code.begin(), code.end());
    return generated;
  }
  return operand;
}

// Takes over `result` and `object_operand`. Either `function` or `pointer_var` names the callee.
// On success `position` moves past the closing parenthesis; on failure it is unchanged and null
// comes back. With a null `value` the code of the call is returned and the return value is
// ignored.
COperand* TranslateFunctionCall(ParseNodeIterator* position, ParseNodeIterator last,
                                COperand* result, CFunction* function, CVar* pointer_var,
                                const std::string& name, COpResult* value, bool flag,
                                const ParseNode& where, COperand* object_operand,
                                bool virtual_dispatch, CVar* bound_this) {
  std::unique_ptr<COperand> object(object_operand);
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
  // The object goes with a method that has a "this" of its class.
  CDataType* owner_class = function ? function->GetOwnerClass() : nullptr;
  // An object that does not belong to the callee is dropped: for a free function, a static method
  // or an unrelated class it must not take parameter 0.
  if (object && !(owner_class && !function->is_static && object->data_type &&
                  (object->data_type == owner_class ||
                   object->data_type->IsDerivedFrom(owner_class)))) {
    object.reset();
  }
  // Virtual dispatch happens when it is asked for and the method also has a virtual_marker;
  // otherwise the method is called directly.
  CDataType* method_type =
      virtual_dispatch && function && owner_class ? function->virtual_marker : nullptr;
  CVar* virtual_slot = nullptr;
  if (method_type) {
    if (!object) {
      ReportInternalError(where, "missing 'this' variable");
      return fail();
    }
    // The callee is known only at run time: the parameters belong to an
    // unnamed function pointer of the method's type.
    virtual_slot = GlobalScope()->AddTempVar(method_type, 0);
    if (!virtual_slot) {
      ReportInternalError(where, "missing 'this' variable");
      return fail();
    }
    // The return variable hangs on the method's type, so it is made once and found again by later
    // calls. A method returning nothing gets none, which the value check at the end relies on.
    if (!method_type->return_var && function->GetReturnType() &&
        (function->GetReturnType()->GetBitSize() || function->GetReturnPointerLevel()))
      method_type->CreateReturnVar(function->GetReturnType(), function->GetReturnPointerLevel());
  }
  // Each parameter temporary is tagged with this id and a parameter number, which together tell
  // whose parameter it stands for.
  const uint32_t owner = virtual_slot ? virtual_slot->id
                         : function   ? function->id
                                      : pointer_var->id;
  std::vector<CVarBinding> parameters, slots, actuals;
  std::vector<CVar*> by_reference;
  // `i` indexes the prototype's parameters, "this" included. A bound "this" is already provided,
  // so counting starts at 1; passing an object below sets the same start.
  size_t i = bound_this && function && HasThis(function) ? 1 : 0;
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
  // Parameters live in fixed memory: an argument that calls a function may
  // reach the callee (itself or through its own callees), whose parameters
  // that call writes. The arguments' code is kept apart until all are
  // translated; the arguments that call go first, so that the others'
  // parameters are written after the last call. When several call, all but
  // the last are saved into temporaries of the caller before the next one
  // runs and copied into their parameters with the others.
  std::vector<ArgumentCode> pieces;
  auto keep = [&](COperand* code, CVar* slot, CDataType* type, uint16_t level) {
    ArgumentCode piece;
    // This has to be asked before the lists are emptied into the piece.
    piece.calls = CallsAFunction(code);
    piece.slot = slot;
    piece.type = type;
    piece.level = level;
    for (InstrList* list : {&code->list1, &code->list2, &code->list3}) {
      piece.code.insert(piece.code.end(), list->begin(), list->end());
      list->clear();
    }
    if (piece.calls) {
      // Looking back to the nearest calling piece is enough, as older ones were saved when that
      // one arrived. For f(g(), 1, h(), k()), h() makes g() saved and k() makes h() saved; k()
      // writes its parameter directly. The code then runs g, save, h, save, k, followed by g's
      // copy, the 1 and h's copy.
      for (size_t k = pieces.size(); k-- > 0;) {
        ArgumentCode& earlier = pieces[k];
        if (!earlier.calls) continue;
        if (earlier.saved || !earlier.slot) break;
        CVar* temp = CurrentScope()->AddTempVar(earlier.type, earlier.level);
        if (!temp) {
          ReportInternalError(where, "can't create temporary variable");
          return false;
        }
        // The temporary needs the parameter's dimensions, as CopyParameter uses them to choose the
        // copy byte by byte and to size it.
        if (earlier.slot->GetDimensionCount() != 0) {
          DimensionList dims = earlier.slot->GetDimensions();
          temp->SetDimensions(&dims, where.start.file.c_str(), where.start.line);
        }
        temp->assigned = true;
        // The save is added to the earlier piece's own code, so it runs right after that parameter
        // is written and before the next call can overwrite it.
        if (!CopyParameter(earlier.slot, temp, earlier, where, &earlier.code)) return false;
        earlier.saved = temp;
        break;
      }
    }
    pieces.push_back(std::move(piece));
    return true;
  };
  CVar* object_slot = nullptr;
  if (object) {
    NestedScope nested;
    nested.Enter();
    const uint32_t scope_id = CurrentScope()->id;
    // The slot goes into the scope that was current before Enter, as it has to last until the
    // call, beyond the nested scope's closing marker.
    CVarContainer* enclosing = nested.saved();
    object_slot = enclosing ? enclosing->AddTempVar(object->data_type, object->pointer_level)
                            : nullptr;
    if (!object_slot) {
      ReportInternalError(where, "can't create temporary variable");
      return fail();
    }
    object_slot->function_id = owner;
    object_slot->param_number = 0;
    COperand* slot_operand = NewVarOperand(object_slot, object->data_type, 0);
    slot_operand->pointer_level = object->pointer_level;
    slot_operand->access_flag1 = 1;
    if (!CheckOperandTypesAt(where, object.get(), slot_operand, "=", nullptr)) {
      delete slot_operand;
      return fail();
    }
    // Store takes over both operands, hence the release; until this point a failure leaves the
    // object to its owner.
    COperand* code = Store(object.release(), slot_operand, where);
    if (!code) return fail();
    std::unique_ptr<COperand> bracketed(NewCodeOperand());
    MoveBracketed(bracketed.get(), code, scope_id);
    delete code;
    // Leaving comes before `keep`, which may add temporaries to the current scope. Those are read
    // once all arguments are done, so they must belong to the caller's scope and not to this
    // argument's. The argument loop keeps the same order.
    nested.Leave();
    if (!keep(bracketed.get(), object_slot, object_slot->GetDataType(),
              object_slot->GetOwnPointerLevel()))
      return fail();
    i = 1;
  }
  while (!IsClose(*at)) {
    NestedScope nested;
    nested.Enter();
    const uint32_t scope_id = CurrentScope()->id;
    // Tested before the prototype is asked for parameter `i`, so the lookups below stay within its
    // list.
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
    // The literal may be the argument itself or the first child of an expression node around it;
    // both are passed by PassStringArgument and are not translated as expressions.
    if (at->id == string_literal_ID ||
        (at->id == expression_ID && !at->children.empty() &&
         at->children.front().id == string_literal_ID)) {
      const ParseNode& literal = at->id == string_literal_ID ? *at : at->children.front();
      std::unique_ptr<COperand> passed(PassStringArgument(literal, slot, nullptr));
      if (!passed) return fail();
      nested.Leave();
      if (!keep(passed.get(), slot, param_type, uint16_t(param_level))) return fail();
      if (!next_argument()) return fail();
      continue;
    }
    COpResult wanted(param_type, uint16_t(param_level));
    // The callee may store through a pointer it is given: a variable whose
    // address is passed counts as written from here on.
    if (param_level != 0) wanted.flag2 = 1;
    COperand* argument = TranslateArgument(NodeRange{at, at + 1}, &wanted);
    if (!argument) {
      ReportError(*at, "invalid index");
      return fail();
    }
    // A rom argument takes its own way: the handle is moved as it is, without the general
    // assignment used further down.
    if (IsRomType(argument->data_type)) {
      std::unique_ptr<COperand> code(NewCodeOperand());
      const bool passed = PassRomHandle(argument, slot, *at, where, code.get());
      delete argument;
      if (!passed) return fail();
      nested.Leave();
      if (!keep(code.get(), slot, param_type, uint16_t(param_level))) return fail();
      if (!next_argument()) return fail();
      continue;
    }
    const bool reference = prototype->IsParamReference(i);
    // The callee's changes are written back into the argument after the call, so there has to be a
    // variable to receive them; a constant has no such place.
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
      // `parameters`, `slots` and `actuals` grow together, so one index names the same reference
      // argument in all three. The actual variable and its offset are noted now because Store
      // consumes the argument later.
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
    // A parameter with dimensions of its own (a BASIC String(n)) is an
    // array, filled element by element.
    slot_operand->pointer_level =
        uint16_t(param_level + (slot->GetDimensionCount() != 0 ? 1 : 0));
    bool slot_rom = IsRomType(param_type);
    bool arg_rom = IsRomType(argument->data_type);
    if (!slot_rom && arg_rom) ReportWarning(*at, "casting 'rom' to non-'rom' data storage", -1);
    if (slot_rom && !arg_rom) ReportWarning(*at, "casting non-'rom' to 'rom' data storage", -1);
    // A reference argument may be passed just to be filled in by the callee, so reading it
    // uninitialized brings no warning.
    if (!reference) WarnUninitializedLocal(argument, *at);
    slot_operand->access_flag1 = 1;
    if (!CheckOperandTypesAt(*at, argument, slot_operand, "=", nullptr)) {
      delete argument;
      delete slot_operand;
      return fail();
    }
    COperand* code = Store(argument, slot_operand, where);
    if (!code) return fail();
    std::unique_ptr<COperand> bracketed(NewCodeOperand());
    MoveBracketed(bracketed.get(), code, scope_id);
    delete code;
    nested.Leave();
    if (!keep(bracketed.get(), slot, param_type, uint16_t(param_level))) return fail();
    if (!next_argument()) return fail();
  }
  ++at;
  if (!pieces.empty()) {
    if (!result) result = NewCodeOperand();
    // Two passes give the order described above: first the code of all arguments that call, then
    // the others mixed with the copies from saved temporaries, in parameter order.
    for (const ArgumentCode& piece : pieces) {
      if (piece.calls)
        result->list1.insert(result->list1.end(), piece.code.begin(), piece.code.end());
    }
    for (const ArgumentCode& piece : pieces) {
      if (!piece.calls) {
        result->list1.insert(result->list1.end(), piece.code.begin(), piece.code.end());
      } else if (piece.saved &&
                 !CopyParameter(piece.saved, piece.slot, piece, where, &result->list1)) {
        return fail();
      }
    }
  }
  // The surplus was refused in the loop, so a difference here means that arguments are missing.
  // "this" counts on both sides: a method with two declared parameters needs `i` to reach 3.
  if (i != param_count) {
    ReportError(where, "invalid number of arguments in call to '" + BoundedText(name) + "'");
    return fail();
  }
  // Through a pointer the return's level is its type's, the pointer's own
  // level counting the pointer itself (a pointer to a function pointer).
  const CVar* pointed_return = function ? nullptr : pointer_var->GetFptrReturnVar();
  const uint16_t return_level = function         ? function->GetReturnPointerLevel()
                                : pointed_return ? pointed_return->GetOwnPointerLevel()
                                                 : pointer_var->GetOwnPointerLevel();
  CDataType* return_type = prototype->return_type;
  CVar* inline_return = nullptr;
  if (inline_call) {
    // The inlined body takes the place of the call instruction. `result` is handed over, so on
    // null there is nothing left to delete here.
    result = ResolveInlineCodeRefs(where, result, function, prototype, return_level, parameters,
                                   &slots, actuals, &inline_return, nullptr);
    if (!result) return nullptr;
  } else {
    COpResult call_result(return_type, 0);
    COperand* generated = nullptr;
    if (virtual_slot) {
      result = BuildVirtualCall(result, where, function, object_slot, method_type);
      // BuildVirtualCall has already deleted the code when it returns null, so `fail` is not used.
      if (!result) return nullptr;
      generated = NewCodeOperandOfType(return_type, 0);
    } else {
      COperand* callee = pointer_var ? NewVarOperand(pointer_var, nullptr, 0) : nullptr;
      // A direct call is identified by the function's id. Through a pointer the id is that of its
      // type, the pointer variable becomes the operand, and the last argument marks the call as
      // indirect.
      CCallOperation call(callee, &call_result,
                          function ? function->id : (prototype ? prototype->id : 0), !function);
      generated = GenerateOperation(&call, int32_t(NodeFileId(where)), NodeLine(where));
      if (callee != generated) delete callee;
    }
    if (!generated) return fail();
    generated->pointer_level = uint16_t(generated->pointer_level + return_level);
    if (!result) result = NewCodeOperand();
    MoveAllToList1(result, generated);
    result->MoveCodeFrom(generated);
    delete generated;
    if (function) function->SetCalled();
  }
  // Reference parameters are passed by copying in and out: for inc(a), `a` goes into the slot
  // before the call and the slot goes back into `a` here. The copies follow parameter order, so if
  // the same variable is passed twice, the later parameter's value remains.
  for (size_t k = 0; k < slots.size(); ++k) {
    // An entry without a variable on either side has nothing to copy back and is skipped.
    if (!actuals[k].var || !slots[k].var) continue;
    NestedScope nested;
    nested.Enter();
    const uint32_t scope_id = CurrentScope()->id;
    COperand* from = NewVarOperand(slots[k].var, slots[k].type, slots[k].offset);
    // The stored offset directs the copy to the part of the variable that was passed, such as a
    // field, and leaves the rest of it alone.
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
  // This also covers the variables whose copy was skipped above, such as those an inlined body may
  // have written directly.
  for (CVar* var : by_reference) var->assigned = true;
  *position = at;
  if (!value) return result;
  // The place of the return value depends on the kind of call: the inlined body reports its own
  // variable, virtual and pointer calls use the one of the function pointer, and a direct call
  // uses the function's "$ret".
  CVar* return_var = inline_return  ? inline_return
                     : virtual_slot ? virtual_slot->GetFptrReturnVar()
                     : function     ? function->FindVar("$ret", nullptr, false, nullptr)
                                    : pointer_var->GetFptrReturnVar();
  if (!return_var) {
    // A void function has no return variable: the value is refused below.
    if (!(return_type && (return_type->GetBitSize() || return_type->GetOwnPointerLevel() ||
                          return_level))) {
      ReportError(where, "call of a function that doesn't return any value");
    }
    return fail();
  }
  // `result` is consumed here: its code moves into the returned operand, or is deleted on failure.
  COperand* operand = TranslateCallExpr(where, return_type, return_level, return_var, value, result);
  if (operand) SetLvalue(operand, flag);
  return operand;
}

}  // namespace ardix
}  // namespace tarvix
