#include "codegen/optimizer/stepping_registers.h"

#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimizer_records.h"
#include "codegen/optimizer/state_liveness.h"
#include "model/model_services.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

namespace {

SInstr Like(const SInstr& from, uint32_t code, uint8_t kind, uint32_t operand) {
  SInstr r = from;
  r.code = code;
  r.kind = kind;
  r.operand = operand;
  r.byte_index = 0;
  r.extra = 0;
  return r;
}

}  // namespace

void LowerSteppingRegisters(InstrList* list) {
  if (!list || HasSteppingRegisters()) return;
  InstrList& l = *list;
  bool shadow = false;
  for (size_t i = 0; i < l.size(); ++i) {
    const bool in_shadow = shadow;
    UpdateSkipShadow(l[i], &shadow);
    SInstr& r = l[i];
    if (r.kind != kRecordRegister || in_shadow) continue;
    const bool before = r.operand == kRegPREINC0;
    if (!before && r.operand != kRegPOSTINC0 && r.operand != kRegPOSTDEC0) continue;
    const SInstr step = Like(r, r.operand == kRegPOSTDEC0 ? INSTR_DEC_MEM : INSTR_INC_MEM, kRecordRegister,
                             kRegFSR0L);
    const StateEffect effect = GetStateEffect(r);
    if (before) {
      // The access comes after the step: only a Z the access leaves alone
      // is lost.
      if (!(effect.writes & kStateZN) && !StatesDeadFrom(l, i, kStateZN)) continue;
      r.operand = kRegINDF0;
      l.insert(l.begin() + long(i), step);
      ++i;
      continue;
    }
    const bool z_live = !StatesDeadFrom(l, i + 1, kStateZN);
    const bool z_from_w = (effect.writes & kStateZN) && (effect.writes & kStateW);
    if (z_live && !z_from_w) continue;
    r.operand = kRegINDF0;
    InstrList added = {step};
    if (z_live) added.push_back(Like(r, INSTR_VAL_OR_W_TO_W, kRecordConstant, 0));
    l.insert(l.begin() + long(i) + 1, added.begin(), added.end());
    i += added.size();
  }
}

void LowerSteppingRegisters(CScope* scope) {
  if (scope) LowerSteppingRegisters(&scope->code);
}

void StepFsr0Whole(InstrList* list) {
  const ModelSettings& settings = GetModelSettings();
  if (!list || !settings.Pic16Build || !settings.EnhancedCore) return;
  InstrList& l = *list;
  auto is_fsr0l = [](const SInstr& r) {
    return r.kind == kRecordRegister && r.operand == kRegFSR0L && r.byte_index == 0;
  };
  auto to_addfsr = [](SInstr* r, int32_t k) {
    r->code = INSTR_ADD_NUM_TO_FSR;
    r->kind = kRecordConstant;
    r->operand = 0;
    r->byte_index = 0;
    r->extra = uint32_t(k);
  };
  bool shadow = false;
  for (size_t i = 0; i < l.size(); ++i) {
    const bool in_shadow = shadow;
    UpdateSkipShadow(l[i], &shadow);
    SInstr& r = l[i];
    if (is_fsr0l(r) && (r.code == INSTR_INC_MEM || r.code == INSTR_DEC_MEM)) {
      if (StatesDeadFrom(l, i + 1, kStateZN)) to_addfsr(&r, r.code == INSTR_INC_MEM ? 1 : -1);
      continue;
    }
    // W loaded with k, then added to or subtracted from FSR0L: one ADDFSR
    // in place of the two, unless the load is skipped over.
    if (in_shadow || r.code != INSTR_NUM_TO_W || r.kind != kRecordConstant || i + 1 >= l.size()) continue;
    const SInstr& next = l[i + 1];
    if (!is_fsr0l(next) || (next.code != INSTR_MEM_ADD_W_TO_MEM && next.code != INSTR_MEM_SUB_W_TO_MEM)) continue;
    const int32_t k = int32_t(r.operand & 0xFF) * (next.code == INSTR_MEM_ADD_W_TO_MEM ? 1 : -1);
    if (k < -32 || k > 31 || !StatesDeadFrom(l, i + 2, kStateW | kStateZN | kStateC)) continue;
    to_addfsr(&r, k);
    l.erase(l.begin() + long(i) + 1);
  }
}

void StepFsr0Whole(CScope* scope) {
  if (scope) StepFsr0Whole(&scope->code);
}

}  // namespace ardix
}  // namespace tarvix
