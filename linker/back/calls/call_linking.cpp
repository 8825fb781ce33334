/*
 * Rewrites the operands of one opcode list so that they name the final variables and functions.
 * ResolveCallArguments turns argument placeholders into parameters by way of TargetOf,
 * ResolveExternalCalls moves calls from prototypes to implementations, and LinkExternVars and
 * ResolveIndirectReturnVars replace variables found by name. AddReturnVarLifetimes inserts markers
 * for return values, which it matches by the id of their owner. The passes share the global
 * function and variable tables. Unresolved names are written to standard error and make a pass
 * return false, while an unknown function id or a missing parameter throws.
 */
#include "linker/back/calls/call_linking.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "linker/front/object_symbols.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

// Bit 8 marks an argument placeholder. Null counts as no placeholder, so the result of a lookup
// can be passed in directly.
bool IsPlaceholder(const CObjVar* var) { return var && (var->parameter_flags & 8) != 0; }

bool IsFunctionPointerType(uint32_t type_id) {
  CObjDataType* type = VarTable().LookupDataType(type_id);
  return type && type->kind == CObjDataType::kFunctionPointer;
}

// Where a placeholder goes: a parameter and, for the argument block of
// __fptr, the byte offset added to the element's own.
struct ArgumentTarget {
  // TargetOf returns either kNone with both pointers null or another kind with both set, so
  // callers need to test only `param`.
  enum Kind { kNone, kParameter, kBlockArgument, kPointerValue };
  Kind kind = kNone;
  CObjVar* param = nullptr;
  CObjFunction* owner = nullptr;
  int32_t extra_offset = 0;
};

// The owner id of the placeholder is tried as a function or prototype first and as a
// function-pointer variable second. If it is neither, the kind stays kNone unless the argument
// number is 255.
ArgumentTarget TargetOf(const CObjVar& placeholder) {
  ArgumentTarget target;
  const uint32_t g_id = ResolvePrototype(placeholder.function_id);
  if (CObjFunction* g = g_id != 0 ? FindFunctionById(g_id) : nullptr) {
    CObjVar* param = g->GetParam(placeholder.parameter_number);
    if (!param)
      throw CBadVarException("Function arg not found:" + g->name + " arg numb:" +
                             HexText(placeholder.parameter_number, 2, true));
    target.kind = ArgumentTarget::kParameter;
    target.param = param;
    target.owner = g;
    return target;
  }
  CObjVar* pointer = FindVar(placeholder.function_id);
  // The pointer value itself (argument 255) is byte 0 of the block, also
  // for a placeholder owned by the pointer variable.
  if (pointer && placeholder.parameter_number != 255 && IsFunctionPointerType(pointer->type_id)) {
    CObjFunction* fptr = RequireFptrFunction();
    const CObjDataType* type = VarTable().LookupDataType(pointer->type_id);
    target.kind = ArgumentTarget::kBlockArgument;
    target.param = fptr->GetParam(0);
    target.owner = fptr;
    // Byte 0 of the block holds the pointer value, and member 0 of the type is no argument, so the
    // sum starts at member 1. For (int, char) with a two-byte int, argument 0 starts at 1 + 0 = 1
    // and argument 1 at 1 + 2 = 3.
    target.extra_offset = 1 + type->SumMemberBytes(1, placeholder.parameter_number + 1);
  } else if (placeholder.parameter_number == 255) {
    CObjFunction* fptr = RequireFptrFunction();
    target.kind = ArgumentTarget::kPointerValue;
    target.param = fptr->GetParam(0);
    target.owner = fptr;
  }
  // Reached with an owner but no parameter when __fptr is defined without a first parameter.
  if (target.owner && !target.param) throw CBadVarException("Function arg not found:__fptr arg numb:0x00");
  return target;
}

// The call tree reads bit 0x10 together with the owner's id to tell a function's own parameters
// from those of the functions it calls.
void MarkParam(const ArgumentTarget& target) {
  target.param->parameter_flags |= 0x10;
  target.param->function_id = target.owner->id;
}

// The variables an element names: its first operand and its second
// variable (a copy of the two, held without an allocation).
struct OpVars {
  CObjVar* vars[2] = {};
  size_t count = 0;
  CObjVar* const* begin() const { return vars; }
  CObjVar* const* end() const { return vars + count; }
};

// The entries are packed from the front, so a lone second variable sits at index 0. Callers may
// rename variables in the list while they loop over the result, since it holds copies of the
// pointers.
OpVars VarsOf(const COPCODE* op) {
  OpVars vars;
  if (CObjVar* first = FindVar(op->GetRegisterId())) vars.vars[vars.count++] = first;
  if (CObjVar* second = op->FindSecondRegister()) vars.vars[vars.count++] = second;
  return vars;
}

// Name and owner must both match; a "$ret" whose function_id is not that of its function is not
// found.
bool HasReturnVarOf(const COPCODE* op, uint32_t function_id, CObjVar** found = nullptr) {
  for (CObjVar* var : VarsOf(op)) {
    if (var->function_id == function_id && IsReturnVarName(var->name)) {
      if (found) *found = var;
      return true;
    }
  }
  return false;
}

}  // namespace

CObjFunction* RequireFptrFunction() {
  for (const auto& entry : FunctionTable().defined)
    if (entry.second->name == "__fptr" && !entry.second->prototype) return entry.second;
  throw CGeneralException("Error: Unresolved external symbol, function:__fptr");
}

void ResolveCallArguments(COpcodeList& list) {
  for (COPCODE* op : list) {
    // A movff writes an argument through its second register.
    CObjVar* second = op->FindSecondRegister();
    if (IsPlaceholder(second)) {
      const ArgumentTarget target = TargetOf(*second);
      if (target.kind == ArgumentTarget::kParameter) {
        MarkParam(target);
        op->SetSecondRegisterId(target.param->id);
      }
    }
    CObjVar* var = FindVar(op->GetRegisterId());
    if (!IsPlaceholder(var)) continue;
    const ArgumentTarget target = TargetOf(*var);
    if (!target.param) continue;
    if (target.kind == ArgumentTarget::kPointerValue) op->offset.Set(0);
    // The element's own offset picks a byte within the argument and is kept: byte 1 of an argument
    // that starts at 1 ends up at 2.
    if (target.kind == ArgumentTarget::kBlockArgument) op->offset.Set(op->offset.Get() + target.extra_offset);
    MarkParam(target);
    op->reg.Set(target.param->id);
  }
  for (COPCODE* op : list) {
    if (op->kind() != kSCOPE_BEGIN) continue;
    // Scope lists hold pointers instead of ids, and the loop variable is a reference so that the
    // assignment below changes the list itself.
    for (CObjVar*& var : static_cast<SCOPE_BEGIN*>(op)->variables) {
      if (!IsPlaceholder(var)) continue;
      const ArgumentTarget target = TargetOf(*var);
      if (!target.param) continue;
      MarkParam(target);
      var = target.param;
    }
  }
}

bool ResolveExternalCalls(COpcodeList& list) {
  bool ok = true;
  bool reported = false;
  for (COPCODE* op : list) {
    if (op->kind() != kCALL) continue;
    LABEL_USER* call = AsLabelUser(op);
    if (!call) continue;
    const uint32_t a = call->GetLabelId();
    // A call through a pointer carries the id of the pointer's type where others carry a function
    // id, so this test has to come before the function lookup.
    if (IsFunctionPointerType(a)) {
      call->SetLabelId(RequireFptrFunction()->id);
      continue;
    }
    CObjFunction* d = FindFunctionById(a);
    if (!d) {
      std::ostringstream id;
      WriteId(id, a);
      throw CGeneralException("Function or function prototype ID:" + id.str() + " not found!");
    }
    if (!d->prototype) continue;
    const uint32_t e = ResolvePrototype(d->id);
    CObjFunction* f = e != 0 ? FindFunctionById(e) : nullptr;
    // A prototype without implementation does not stop the loop, so one run lists all such calls.
    if (!f) {
      std::cout.flush();
      std::cerr << (reported ? "\n" : "") << "Error: Unresolved external symbol, function:" << d->name << "\n";
      NoteOtherIndexSize(d->name, Settings().array_index_size);
      reported = true;
      ok = false;
      continue;
    }
    // The renaming covers the whole list, including arguments stored before this call and results
    // read after later ones. A further call of the same prototype passes through here again with
    // nothing left to rename.
    CObjVar* d_ret = d->FindReturnVar();
    CObjVar* f_ret = f->FindReturnVar();
    if (d_ret && f_ret) {
      list.RenameVariable(d_ret, f_ret);
      UnregisterVar(d_ret);
    }
    list.RenameVariables(d->parameters, f->parameters);
    for (CObjVar* param : d->parameters.vars()) UnregisterVar(param);
    call->SetLabelId(e);
  }
  return ok;
}

bool ResolveIndirectReturnVars(COpcodeList& list) {
  bool ok = true;
  CObjVar* r = nullptr;
  for (const auto& entry : FunctionTable().defined)
    if (entry.second->name == "__fptr" && !entry.second->prototype) r = entry.second->FindReturnVar();
  for (COPCODE* op : list) {
    for (CObjVar* var : VarsOf(op)) {
      // The dispatcher's own "$ret" may be global too; it is already the target and is left alone.
      if (!var->global || !IsReturnVarName(var->name) || var == r) continue;
      if (r) {
        list.RenameVariable(var, r);
      } else {
        std::cout.flush();
        std::cerr << "Internal Error: Failed to resolve __fptr return var:" << var->name << "\n";
        ok = false;
      }
    }
  }
  return ok;
}

bool LinkExternVars(COpcodeList& list, std::list<CObjVar*>& reported) {
  bool ok = true;
  for (COPCODE* op : list) {
    for (CObjVar* v : VarsOf(op)) {
      // A variable with bit 4 and a known parent is judged by the parent, whose extern flag, name
      // and type then decide.
      if ((v->flags & 4) && v->parent_id != 0)
        if (CObjVar* parent = FindVar(v->parent_id)) v = parent;
      if (!(v->flags & 1)) continue;
      CObjVar* b = VarTable().LookupGlobal(v->name);
      if (!b) {
        std::cout.flush();
        std::cerr << "Error: Failed to resolve external:" << v->name << "\n";
        ok = false;
        continue;
      }
      CObjDataType* vt = VarTable().LookupDataType(v->type_id);
      CObjDataType* bt = VarTable().LookupDataType(b->type_id);
      // Two pointers match whatever they point to, as long as neither level is 0. Function
      // pointers also match at level 0, but only when both levels are equal.
      const bool pointers = v->pointer_level != 0 && b->pointer_level != 0;
      const bool function_pointers = vt && bt && vt->kind == CObjDataType::kFunctionPointer &&
                                     bt->kind == CObjDataType::kFunctionPointer &&
                                     v->pointer_level == b->pointer_level;
      if (b->type_id == v->type_id || pointers || function_pointers) {
        list.RenameVariable(v, b);
        continue;
      }
      ok = false;
      // A type mismatch is reported once per declaration for the whole run, while a missing
      // definition is written for each operand that names it.
      if (std::find(reported.begin(), reported.end(), v) == reported.end()) {
        reported.push_back(v);
        std::cout.flush();
        std::cerr << "Error:Linking externs failed, extern declaration and variable declaration types are different "
                     "for variable:'"
                  << v->name << "'" << std::endl;
      }
    }
  }
  return ok;
}

void AddReturnVarLifetimes(COpcodeList& list, uint32_t function_id) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    CObjVar* ret = nullptr;
    if (HasReturnVarOf(*it, function_id, &ret)) {
      list.items().insert(it, new VAR_LIFETIME_BEGIN((*it)->position.Snapshot(), ret->id));
      break;
    }
    // If the block never names its own "$ret", the marker goes right before FUNCTION_END. The loop
    // ends at the first insertion, so a block gets at most one.
    if ((*it)->kind() == kFUNCTION_END) {
      CObjFunction* owner = static_cast<FUNCTION_END*>(*it)->function;
      if (CObjVar* own = owner ? owner->FindReturnVar() : nullptr)
        list.items().insert(it, new VAR_LIFETIME_BEGIN((*it)->position.Snapshot(), own->id));
      break;
    }
  }
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->kind() != kCALL) continue;
    CObjFunction* callee = FindFunctionById(AsLabelUser(*it) ? AsLabelUser(*it)->GetLabelId() : 0);
    CObjVar* ret = callee ? callee->FindReturnVar() : nullptr;
    if (!ret) continue;
    auto last = list.end();
    for (auto next = std::next(it); next != list.end(); ++next) {
      // The next call of the same function produces a new value, so the range of this one has to
      // end before it.
      if ((*next)->kind() == kCALL && AsLabelUser(*next) && AsLabelUser(*next)->GetLabelId() == callee->id) break;
      if (HasReturnVarOf(*next, callee->id)) last = next;
    }
    auto at = last != list.end() ? last : std::next(it);
    // The insertion is in front of `at`: directly before the last element that names the result,
    // or directly after the call if none does. CALL NOP MOVF NOP becomes CALL NOP VAR_LIFETIME_END
    // MOVF NOP.
    list.items().insert(at, new VAR_LIFETIME_END((*it)->position.Snapshot(), ret->id));
  }
}

}  // namespace linker
}  // namespace tarvix
