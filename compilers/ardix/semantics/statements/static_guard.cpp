/*
 * Wraps initialisers in a test of one global bit so that they run on the first pass only. The
 * prologue creates the bit, opens the guarded stretch and queues the clearing in the global code.
 * The epilogue, given the same StaticGuard once the initialisers are appended, closes it.
 */
#include "semantics/statements/static_guard.h"

#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

void EmitStaticGuardPrologue(StaticGuard* guard, CVar* first_static, COperand** code,
                             uint32_t file_id, uint16_t line) {
  // Further calls with the same StaticGuard add nothing, so several statics share one bit and
  // label.
  if (guard->guard) return;
  CGlobalScope* global = GlobalScope();
  guard->guard = global->AddTempVar(global->FindDataType("bit", nullptr), 0);
  if (guard->guard) guard->guard->SetStatic(true);
  guard->label_id = AllocObjectId();
  guard->first_static = first_static;
  uint32_t guard_id = guard->guard ? guard->guard->id : 0;
  uint32_t first_id = first_static ? first_static->id : 0;
  if (!*code) *code = NewCodeOperand();
  // While the bit is clear the test skips the goto and the initialisers run; once set, the goto
  // leads to the label.
  SInstr start = MakeInstr(DBG_CODE_DEP, kRecordRegister, first_id, 0, file_id, line);
  start.extra = 1;
  (*code)->list1.push_back(start);
  (*code)->list1.push_back(
      MakeInstr(INSTR_TEST_BIT_SKIP_IF_CLR, kRecordRegister, guard_id, 0, file_id, line));
  (*code)->list1.push_back(MakeInstr(INSTR_GOTO, 0, guard->label_id, 0, file_id, line));

  SInstr end = MakeInstr(DBG_CODE_DEP, kRecordRegister, first_id, 0, file_id, line);
  end.extra = 0;
  global->code.push_back(start);
  global->code.push_back(MakeInstr(INSTR_CLR_BIT, kRecordRegister, guard_id, 0, file_id, line));
  global->code.push_back(end);
}

void EmitStaticGuardEpilogue(const StaticGuard& guard, COperand* code, uint32_t file_id,
                             uint16_t line) {
  uint32_t guard_id = guard.guard ? guard.guard->id : 0;
  uint32_t first_id = guard.first_static ? guard.first_static->id : 0;
  // The set comes before the label, so later passes jump over it; the end marker comes after, so
  // both paths meet it.
  code->list1.push_back(MakeInstr(INSTR_SET_BIT, kRecordRegister, guard_id, 0, file_id, line));
  code->list1.push_back(MakeInstr(INSTR_LABEL, 0, guard.label_id, 0, file_id, line));
  SInstr end = MakeInstr(DBG_CODE_DEP, kRecordRegister, first_id, 0, file_id, line);
  end.extra = 0;
  code->list1.push_back(end);
}

}  // namespace ardix
}  // namespace tarvix
