/*
 * Replaces hardware calls and returns with jumps, the number of the return point travelling in W.
 * A converted call loads W and jumps, the callee stores W in its "__retpointvar" at the start of
 * its first scope, and each RETURN becomes a jump to the function's dispatch label. The passes
 * share their state through the CObjFunction, which holds the dispatch label, the call count and
 * the id of the index variable.
 */
#include "linker/back/calls/software_stack.h"

#include "linker/back/finishing/skip_passes.h"
#include "linker/front/object_symbols.h"
#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

bool Is18Core() { return Core() == kPic18 || Core() == kPic18Ext; }

bool IsTaskName(const std::string& name) { return name.compare(0, 4, "Task") == 0; }

// A "__retpointvar" of the built-in unsigned 8-bit type, named for the
// function text and scope number as the locals are.
CObjVar* NewReturnIndexVar(const std::string& text, int number, bool is_static) {
  auto* var = new CObjVar(IdMap().NewInternalId(), "__retpointvar", 0xF0000001, 0, 0xFFFFFFFF, 0);
  if (is_static) var->flags |= 2;
  var->assembler_name = text + "_" + std::to_string(number) + "_" + var->name;
  return var;
}

// R -> T: MOVFF on the 16-bit cores, through W on the 14-bit ones.
void InsertCopy(COpcodeList& list, COpcodeList::iterator before, const PosOperand& pos, uint32_t from,
                uint32_t to) {
  if (Is18Core()) {
    InsertBefore(list, before, new MOVFF(pos, U32Operand(from), I32Operand(0), U32Operand(to), I32Operand(0)));
    return;
  }
  // This way overwrites W; MOVFF leaves it alone.
  InsertBefore(list, before, new MOVF(pos, U32Operand(from), I32Operand(0), U8Operand(0)));
  InsertBefore(list, before, new MOVWF(pos, U32Operand(to), I32Operand(0)));
}

}  // namespace

void ConvertSwStackCalls(COpcodeList& list) {
  for (auto it = list.begin(); it != list.end();) {
    LABEL_USER* call = (*it)->kind() == kCALL ? AsLabelUser(*it) : nullptr;
    CObjFunction* callee = call ? FindFunctionById(call->GetLabelId()) : nullptr;
    if (!callee || !callee->software_return) {
      ++it;
      continue;
    }
    const PosOperand pos = (*it)->position.Snapshot();
    auto label = std::next(it);
    // Both elements go behind the call and ahead of whatever follows it. The call is erased only
    // afterwards, and the scan resumes behind the jump.
    InsertBefore(list, label, new MOVLW(pos, kReturnIndexPlaceholder, kReturnIndexSelector));
    auto* jump = new GOTO(pos, U32Operand(callee->id), 1);
    // Mode 1 marks the jump as a call, so the flow walk goes on behind it; as a plain GOTO it
    // would leave the return point looking dead.
    jump->mode.Set(1);
    InsertBefore(list, label, jump);
    list.Erase(it);
    it = label;
  }
}

void ConvertSwStackReturns(CCodeBlock& block) {
  const std::string name = block.GetName();
  // These functions keep their RETURNs, and a block without a function has no dispatch label.
  // `software_return` is not checked here, so the choice of blocks is the caller's.
  if (name == "interrupt" || name == "interrupt_low" || name == "main" || IsTaskName(name) || !block.function)
    return;
  for (auto it = block.opcodes.begin(); it != block.opcodes.end();) {
    if ((*it)->kind() != kRETURN) {
      ++it;
      continue;
    }
    InsertBefore(block.opcodes, it,
                 new GOTO((*it)->position.Snapshot(), U32Operand(block.function->return_dispatch_label_id), 0));
    it = block.opcodes.Erase(it);
  }
}

void AddReturnPointSave(CCodeBlock& block) {
  CObjFunction* f = block.function;
  // With a single call there is only one place to return to and no number to keep; Sys_Yield saves
  // it regardless.
  if (!f || !(f->call_info.call_count > 1 || f->name == "Sys_Yield")) return;
  auto scope = block.opcodes.begin();
  while (scope != block.opcodes.end() && (*scope)->kind() != kSCOPE_BEGIN) ++scope;
  if (scope == block.opcodes.end()) return;
  SCOPE_BEGIN* begin = static_cast<SCOPE_BEGIN*>(*scope);
  CObjVar* index = nullptr;
  for (CObjVar* var : begin->variables)
    if (var->name == "__retpointvar") index = var;
  if (!index) {
    index = NewReturnIndexVar(f->assembler_name, 1, false);
    begin->variables.push_back(index);
    if (begin->scope)
      begin->scope->variables().AddVar(index);
    else
      VarTable().AdoptVar(index);
  }
  f->return_index_var_id = index->id;
  // The store must come first in the scope, before any other code overwrites W.
  InsertBefore(block.opcodes, std::next(scope),
               new MOVWF(begin->position.Snapshot(), U32Operand(index->id), I32Operand(0)));
}

void ProtectFptrReturnPoint(CCodeBlock& block) {
  CObjFunction* f = block.function;
  if (!f || f->name != "__fptr" || f->call_info.call_count <= 1) return;
  COpcodeList& list = block.opcodes;
  int scopes = 0;
  CObjVar* saved = nullptr;
  SCOPE_BEGIN* last_scope = nullptr;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->kind() == kSCOPE_BEGIN) {
      last_scope = static_cast<SCOPE_BEGIN*>(*it);
      // Only the first scope is searched, so AddReturnPointSave has to run before this pass;
      // without its variable no call is protected.
      if (++scopes == 1)
        for (CObjVar* var : last_scope->variables)
          if (var->name == "__retpointvar") saved = var;
      continue;
    }
    if ((*it)->kind() != kCALL || !saved || !last_scope) continue;
    // Named after the scope count: a call in the third scope gives "__fptr_3___retpointvar".
    CObjVar* keep = NewReturnIndexVar("__fptr", scopes, true);
    f->body.variables().AddVar(keep);
    last_scope->variables.push_back(keep);
    const PosOperand pos = (*it)->position.Snapshot();
    InsertCopy(list, it, pos, saved->id, keep->id);
    auto end = std::next(it);
    while (end != list.end() && (*end)->kind() != kSCOPE_END) ++end;
    if (end == list.end()) throw CGeneralException("Internal error: Failed to find matching scope end!");
    InsertCopy(list, end, (*end)->position.Snapshot(), keep->id, saved->id);
    // Goes on behind the SCOPE_END, so one save and restore covers further calls before it.
    it = end;
  }
}

void ComputeReturnTableIndexes(COpcodeList& list, std::map<uint32_t, uint32_t>& indexes) {
  bool inside = false;
  bool long_table = false;
  uint32_t counter = 0;
  uint32_t entry = 0;
  for (COPCODE* op : list) {
    if (op->kind() == kRET_TABLE_BEGIN) {
      long_table = static_cast<RET_TABLE_BEGIN*>(op)->value >= 63 && Is18Core();
      counter = 0;
      inside = true;
    } else if (op->kind() == kRET_TABLE_ENTRY) {
      entry = counter;
    } else if (inside && op->kind() == kGOTO) {
      // `entry` is the summed size from RET_TABLE_BEGIN up to the entry. At 8 the index is 8, or 8
      // >> 2 = 2 in a long table.
      indexes[AsLabelUser(op)->GetLabelId()] = long_table ? entry >> 2 : entry;
    }
    // Added after the entry has been noted, so an entry's own size does not count towards its
    // offset.
    counter += static_cast<uint32_t>(op->size());
    if (op->kind() == kRET_TABLE_END) inside = false;
  }
}

}  // namespace linker
}  // namespace tarvix
