// Methods of struct-like types: binding a method to its class, the end of
// a definition with its implicit constructor and destructor, the member and
// base calls of constructors and destructors, and the virtual slots of a
// new class object.
#include <string>
#include <vector>

#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/struct_type.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

bool SameParams(const CFunction* a, const CFunction* b) {
  if (a->GetParamCount() != b->GetParamCount()) return false;
  for (size_t i = 0; i < a->GetParamCount(); ++i) {
    const CVar* pa = a->GetParam(i);
    const CVar* pb = b->GetParam(i);
    if (pa->GetOwnPointerLevel() != pb->GetOwnPointerLevel() ||
        !IsSameDataType(pa->GetDataType(), 0, pb->GetDataType(), 0) ||
        pa->reference != pb->reference)
      return false;
  }
  return true;
}

// The struct-like members that need a constructor (destructor) call.
template <typename Visit>
void ForEachObjectMember(const CStructDataType* st, Visit visit) {
  for (CVar* member : st->members.variables) {
    CDataType* type = member->GetDataType();
    // A static member is not part of the object, and a pointer member holds no object to construct
    // or destroy, so both are passed over.
    if (member->IsStatic() || !type || !type->IsStructType() || member->GetPointerLevel() != 0)
      continue;
    visit(member, type);
  }
}

// Whether a member or base has a method taking only "this" of its type.
bool NeedsImplicit(const CStructDataType* st, bool destructor) {
  bool found = false;
  auto has = [&](CDataType* type) {
    std::string name = WithoutTypeKeyword(type->GetText(0));
    CVar this_var(0, "this", type, 1);
    std::vector<CVar*> args{&this_var};
    return type->FindMethod(destructor ? "~" + name : name, args, destructor) != nullptr;
  };
  ForEachObjectMember(st, [&](CVar*, CDataType* type) { found = found || has(type); });
  if (found) return true;
  for (CDataType* base : st->bases)
    if (base->IsStructType() && has(base)) return true;
  return false;
}

// Builds a constructor or destructor that the program did not write, with a body made of the
// member and base calls alone. It does nothing when the class already has a method of that name
// taking just "this".
void MakeImplicit(CDataType* type, bool destructor) {
  CGlobalScope* global = GlobalScope();
  if (!global) return;
  std::string name = WithoutTypeKeyword(type->GetText(0));
  CVar this_var(0, "this", type, 1);
  std::vector<CVar*> args{&this_var};
  if (type->FindMethod(destructor ? "~" + name : name, args, destructor)) return;
  CDataType* void_type = global->FindDataType("void", nullptr);
  auto* function =
      new CFunction(AllocObjectId(), destructor ? "~" + name : name, void_type, 0, nullptr);
  // Binding has to come first. It inserts "this", which is part of the mangled name that AddMethod
  // compares and which the call generators below look up; without it they return false and add no
  // calls.
  type->BindMethod(function);
  global->AddFunction(function);
  type->AddMethod(function);
  // The calls are generated with the new function as the current scope; the former scope is put
  // back because this runs in the middle of the unit.
  CScope* saved = CurrentScope();
  SetCurrentScope(function);
  if (destructor)
    type->GenerateMemberDestructorCalls(nullptr, -1, function);
  else
    type->GenerateMemberConstructorCalls(nullptr, -1, function);
  SetCurrentScope(saved);
  InstrList& code = function->code;
  code.clear();
  SInstr start;
  start.code = INSTR_FUNCTION_START;
  start.operand = function->id;
  code.push_back(start);
  // The generated calls sit in the prologue for a constructor and in the epilogue for a
  // destructor. They are copied behind the start record, since the code list was emptied above.
  for (COperand* part : {function->prologue, function->epilogue}) {
    if (!part) continue;
    for (InstrList* list : {&part->list1, &part->list2, &part->list3})
      code.insert(code.end(), list->begin(), list->end());
  }
  // The return and the end record are two separate steps so that the services can be handed both
  // and run them around their own work. Without services the generators added no calls either, and
  // the body is just start, return and end.
  auto append_exit = [&code] {
    SInstr ret;
    ret.code = INSTR_RETURN;
    code.push_back(ret);
  };
  auto close = [&code, function] {
    SInstr finish;
    finish.code = INSTR_FUNCTION_END;
    finish.operand = function->id;
    code.push_back(finish);
    function->defined = true;
  };
  if (TranslatorServices* services = GetTranslatorServices()) {
    services->OptimizeBuiltMethod(function, append_exit, close);
  } else {
    append_exit();
    close();
  }
}

// A null file, an unknown file and a missing global scope all give kNoFileId, so records can be
// made for code that has no source position.
uint32_t FileIdOf(const char* file) {
  if (!file || !GlobalScope()) return kNoFileId;
  int64_t id = GlobalScope()->GetFileId(file);
  return id < 0 ? kNoFileId : uint32_t(id);
}

SInstr Record(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte_index,
              uint32_t file_id, int line) {
  SInstr r;
  r.code = code;
  r.kind = kind;
  r.operand = operand;
  r.byte_index = byte_index;
  r.file_id = file_id;
  // The line is kept in 16 bits, so a line of -1 is stored as 65535.
  r.line = uint16_t(line);
  return r;
}

// These values go into the operand field of register records, where a variable's id stands
// otherwise, so no variable may have one of them as its id.
constexpr uint32_t kIndf = 0xFF000002;
constexpr uint32_t kFsr = 0xFF000003;
constexpr uint32_t kPostinc = 0xFF000006;

}  // namespace

// Makes a function a method of this class: a constructor or destructor gets the return type void,
// a non-static method gets "this" as its first parameter, and the owner is set. Binding a method
// again adds no second "this".
void CDataType::BindMethod(CFunction* method) {
  CStructDataType* st = Struct();
  if (!st || !method) return;
  std::string class_name = WithoutTypeKeyword(GetText(0));
  if (!method->name.empty() && method->name[0] == '~') class_name = "~" + class_name;
  // This must precede the search below, which compares return types: a constructor's definition
  // has to show void to match its declaration, which was given void when it was bound.
  if (method->name == class_name && GlobalScope()) {
    if (CDataType* void_type = GlobalScope()->FindDataType("void", nullptr))
      method->prototype->return_type = void_type;
  }
  std::vector<CFunction*> same_name;
  st->FindMethodByName(method->name, &same_name);
  CFunction* earlier = nullptr;
  for (CFunction* candidate : same_name) {
    if (candidate == method) continue;
    size_t own = candidate->GetParamCount();
    // An earlier declaration already carries its "this".
    bool with_this = own > 0 && candidate->GetParam(0)->name == "this";
    // The count leaves out "this" on the earlier side. A declaration bound as f(this, a) has two
    // parameters and matches a definition f(a), which still has one.
    if (own - (with_this ? 1 : 0) != method->GetParamCount()) continue;
    if (!IsSameDataType(candidate->GetReturnType(), 0, method->GetReturnType(), 0)) continue;
    earlier = candidate;
    break;
  }
  bool has_this = method->GetParamCount() > 0 && method->GetParam(0)->name == "this";
  // A static method defined outside its class does not repeat "static", so the earlier declaration
  // decides that it gets no "this".
  if (!method->is_static && !(earlier && earlier->is_static) && !has_this) {
    method->InsertFirstParam(new CVar(AllocObjectId(), "this", this, 1));
  }
  method->owner_class = this;
  // The class's members come into the method's look-up by id.
  NoteVariablesChanged(method, nullptr);
}

// The types of members and bases must have been finished before, because their implicit methods
// are what NeedsImplicit looks for. SetComplete is called for any base type, while the implicit
// methods concern struct-like types alone.
void CDataType::FinishDefinition() {
  if (!base_type) return;
  base_type->SetComplete();
  CStructDataType* st = Struct();
  if (!st) return;
  if (NeedsImplicit(st, false)) MakeImplicit(this, false);
  if (NeedsImplicit(st, true)) MakeImplicit(this, true);
}

// Returns false when the method is not this class's constructor or has no "this". Without services
// the answer is still true, though nothing is generated. Bases are constructed before members, so
// a member's constructor runs on an object whose bases are ready.
bool CDataType::GenerateMemberConstructorCalls(const char* file, int line, CFunction* method) {
  CStructDataType* st = Struct();
  TranslatorServices* services = GetTranslatorServices();
  if (!st || !method || method->name != WithoutTypeKeyword(GetText(0))) return false;
  CVar* this_var = method->FindVar("this", nullptr, false, nullptr);
  if (!this_var) return false;
  if (!services) return true;
  for (CDataType* base : st->bases)
    method->AppendPrologueCode(
        services->GenerateConstructorCall(this_var, base, 0, nullptr, file, line));
  ForEachObjectMember(st, [&](CVar* member, CDataType* type) {
    // The offset is in bits, like the other member offsets of the model.
    uint16_t offset = GetMemberOffsetByName(member->name);
    method->AppendPrologueCode(
        services->GenerateConstructorCall(this_var, type, offset, nullptr, file, line));
  });
  return true;
}

bool CDataType::GenerateMemberDestructorCalls(const char* file, int line, CFunction* method) {
  CStructDataType* st = Struct();
  TranslatorServices* services = GetTranslatorServices();
  if (!st || !method || method->name != "~" + WithoutTypeKeyword(GetText(0))) return false;
  CVar* this_var = method->FindVar("this", nullptr, false, nullptr);
  if (!this_var) return false;
  if (!services) return true;
  // Members go before bases, the opposite of the constructor, so the bases still exist while the
  // members are destroyed.
  ForEachObjectMember(st, [&](CVar* member, CDataType* type) {
    uint16_t offset = GetMemberOffsetByName(member->name);
    method->AppendEpilogueCode(
        services->GenerateDestructorCall(this_var, type, offset, nullptr, file, line));
  });
  for (CDataType* base : st->bases)
    method->AppendEpilogueCode(
        services->GenerateDestructorCall(this_var, base, 0, nullptr, file, line));
  return true;
}

// Emits code that prepares a new object for virtual calls. The object's first byte receives the
// position of the slot area, and each virtual method then gets one byte there for its address. The
// instructions are added to the given operand, or to a new one if it is null.
COperand* CDataType::GenerateVirtualSlotInit(CVar* var, uint16_t bit_offset, COperand* code,
                                             const char* file, int line) {
  if (!code) code = NewCodeOperand();
  uint32_t file_id = FileIdOf(file);
  uint16_t o = uint16_t(bit_offset / 8);
  uint16_t size = uint16_t(GetBitSize() / 8);
  uint16_t header = base_type ? base_type->GetHeaderSize() : 0;
  uint16_t area = base_type ? base_type->GetVirtualAreaSize() : 0;
  // Counted in bytes from the start of the object. With a header of 1, a size of 5 and an area of
  // 2 this is 4, so the slots are bytes 4 and 5 of the object.
  uint16_t first_virtual = uint16_t(header + size - area);
  std::vector<CFunction*> methods;
  if (base_type) base_type->CollectVirtualMethods(&methods);
  bool indirect = var->GetPointerLevel() != 0;
  InstrList& out = code->list1;
  if (indirect) {
    TranslatorServices* services = GetTranslatorServices();
    COperand* high = services ? services->GenerateHighPointerCode(var, file, line) : nullptr;
    if (!high) {
      // On failure the operand is deleted even if the caller passed it in, so the caller must go
      // on with the returned pointer and drop its own.
      delete code;
      return nullptr;
    }
    code->MoveAllCode(high);
    delete high;
    out.push_back(Record(INSTR_MEM_TO_W, kRecordRegister, var->id, 0, file_id, line));
    out.push_back(Record(INSTR_W_TO_MEM, kRecordRegister, kFsr, 0, file_id, line));
    // An offset of 0 needs no code, 1 takes a single increment, and a larger one is loaded and
    // added.
    if (o == 1) {
      out.push_back(Record(INSTR_INC_MEM, kRecordRegister, kFsr, 0, file_id, line));
    } else if (o > 1) {
      out.push_back(Record(INSTR_NUM_TO_W, kRecordConstant, o, 0, file_id, line));
      out.push_back(Record(INSTR_MEM_ADD_W_TO_MEM, kRecordRegister, kFsr, 0, file_id, line));
    }
    out.push_back(Record(INSTR_NUM_TO_W, kRecordConstant, first_virtual, 0, file_id, line));
    out.push_back(Record(INSTR_W_TO_MEM, kRecordRegister, kIndf, 0, file_id, line));
  } else {
    out.push_back(Record(INSTR_NUM_TO_W, kRecordConstant, first_virtual, 0, file_id, line));
    out.push_back(Record(INSTR_W_TO_MEM, kRecordRegister, var->id, o, file_id, line));
  }
  for (size_t i = 0; i < methods.size(); ++i) {
    if (indirect) {
      // The pointer still stands at the object's first byte, so the slot position is added once,
      // before the first slot. The later slots rely on kPostinc to move the pointer on by one with
      // each write.
      if (i == 0) {
        out.push_back(Record(INSTR_NUM_TO_W, kRecordConstant, first_virtual, 0, file_id, line));
        out.push_back(Record(INSTR_MEM_ADD_W_TO_MEM, kRecordRegister, kFsr, 0, file_id, line));
      }
      out.push_back(
          Record(INSTR_NUM_TO_W, kRecordFunctionAddress, methods[i]->id, 0, file_id, line));
      out.push_back(Record(INSTR_W_TO_MEM, kRecordRegister, kPostinc, 0, file_id, line));
    } else {
      out.push_back(
          Record(INSTR_NUM_TO_W, kRecordFunctionAddress, methods[i]->id, 0, file_id, line));
      // A variable is addressed directly, so the object's own offset goes into the index: with
      // first_virtual 4 and o 2, the second method lands in byte 7.
      out.push_back(Record(INSTR_W_TO_MEM, kRecordRegister, var->id,
                           uint16_t(first_virtual + i + o), file_id, line));
    }
  }
  return code;
}

COperand* GenerateObjectInit(CVar* var, CDataType* type, uint16_t bit_offset, COperand* code,
                             bool skip, const char* file, int line) {
  // Objects of other kinds than class have no slots to fill, and their code is handed back
  // unchanged, null included.
  if (skip || !type || type->GetKind() != kKindClass) return code;
  return type->GenerateVirtualSlotInit(var, bit_offset, code, file, line);
}

}  // namespace ardix
}  // namespace tarvix
