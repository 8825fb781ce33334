#include "codegen/optimizer/pattern_pass.h"

#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimization_level.h"
#include "codegen/optimizer/optimizer_records.h"
#include "codegen/optimizer/state_liveness.h"
#include "model/model_services.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

namespace {

// 1: L: decrement V; branch if Z to M; GOTO L; M:
bool DecrementLoop(InstrList& l, size_t i) {
  if (i + 5 > l.size()) return false;
  const SInstr* r = &l[i];
  if (r[0].code != INSTR_LABEL || r[1].code != INSTR_DEC_MEM || r[2].code != INSTR_GOTO_IF_Z ||
      r[3].code != INSTR_GOTO || r[4].code != INSTR_LABEL)
    return false;
  if (r[3].operand != r[0].operand || r[4].operand != r[2].extra) return false;
  // decfsz leaves the flags that the decrement set at M.
  if (!StatesDeadFrom(l, i + 5, kStateZN | kStateC)) return false;
  l[i + 1].code = INSTR_DEC_MEM_SKIP_IF_Z;
  l[i + 1].extra = 0;
  EraseRecords(&l, {i + 2});
  return true;
}

// 2: increment or decrement V, then a test of the same byte.
bool TestAfterStep(InstrList& l, size_t i) {
  const SInstr& r0 = l[i];
  if (r0.code != INSTR_INC_MEM && r0.code != INSTR_DEC_MEM) return false;
  size_t k = i + 1;
  while (k < l.size() && IsPseudoCode(l[k].code) && l[k].code != INSTR_LABEL &&
         !IsOptimizationOffMarker(l[k]))
    ++k;
  if (k >= l.size() || l[k].code != INSTR_TEST_MEM || l[k].operand != r0.operand ||
      l[k].byte_index != r0.byte_index)
    return false;
  if (IsVolatileOperand(r0.operand)) return false;
  EraseRecords(&l, {k});
  return true;
}

// 3: increment FSR0L; a value access on INDF0.
bool PreIncrement(InstrList& l, size_t i) {
  if (i + 2 > l.size() || !HasSteppingRegisters()) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1];
  if (r0.code != INSTR_INC_MEM || r0.operand != kRegFSR0L || r1.operand != kRegINDF0 ||
      !IsValueCode(r1.code) || r1.kind != kRecordRegister)
    return false;
  unsigned lost = (kStateC | kStateZN) & ~GetStateEffect(r1).writes;
  if (!StatesDeadFrom(l, i + 2, lost)) return false;
  l[i + 1].operand = kRegPREINC0;
  EraseRecords(&l, {i});
  return true;
}

// 4: a value access on INDF0; decrement FSR0L.
bool PostDecrement(InstrList& l, size_t i) {
  if (i + 2 > l.size() || !HasSteppingRegisters()) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1];
  if (r0.operand != kRegINDF0 || !IsValueCode(r0.code) || r0.kind != kRecordRegister ||
      r1.code != INSTR_DEC_MEM || r1.operand != kRegFSR0L)
    return false;
  if (!StatesDeadFrom(l, i + 2, kStateC | kStateZN)) return false;
  l[i].operand = kRegPOSTDEC0;
  EraseRecords(&l, {i + 1});
  return true;
}

// 5: high address byte into FSR0H; low byte into W; W into FSR0L. The
// 14-bit cores have no LFSR: their bank bit or FSR0H and FSR0L stay loads.
bool LoadFsr(InstrList& l, size_t i) {
  if (GetOptimizationLevel() < 2 || i + 3 > l.size()) return false;
  const ModelSettings& settings = GetModelSettings();
  if (settings.Pic16Build) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1], &r2 = l[i + 2];
  if (r0.code != INSTR_INDIRECT_BANK || r1.code != INSTR_ADDR_TO_W || r2.operand != kRegFSR0L ||
      r2.code != INSTR_W_TO_MEM)
    return false;
  if (r0.kind != kRecordRegister || r1.kind != kRecordRegister || r1.byte_index != 0 ||
      r1.operand != r0.operand || r0.extra != 0)
    return false;
  bool reload_w = !StatesDeadFrom(l, i + 3, kStateW);
  l[i].code = INSTR_LFSR;
  l[i].extra = 0;
  if (reload_w && !StatesDeadFrom(l, i + 3, kStateZN)) {
    // The reload from FSR0L would set Z and N; the address load leaves them.
    EraseRecords(&l, {i + 2});
  } else if (reload_w) {
    SInstr& reload = l[i + 1];
    reload.code = INSTR_MEM_TO_W;
    reload.operand = kRegFSR0L;
    reload.byte_index = 0;
    reload.extra = 0;
    EraseRecords(&l, {i + 2});
  } else {
    EraseRecords(&l, {i + 1, i + 2});
  }
  return true;
}

}  // namespace

void PeepholePatternPassOnList(InstrList* list) {
  InstrList& l = *list;
  for (bool changed = true; changed;) {
    changed = false;
    bool shadow = false, off = false;
    for (size_t i = 0; i < l.size() && !changed; ++i) {
      UpdateOptimizationSwitch(l[i], &off);
      if (!shadow && !off) {
        changed = DecrementLoop(l, i) || TestAfterStep(l, i) || PreIncrement(l, i) ||
                  PostDecrement(l, i) || LoadFsr(l, i);
        if (changed) break;
      }
      UpdateSkipShadow(l[i], &shadow);
    }
  }
}

void PeepholePatternPass(CScope* scope) {
  if (scope) PeepholePatternPassOnList(&scope->code);
}

}  // namespace ardix
}  // namespace tarvix
