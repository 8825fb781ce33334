#include "codegen/optimizer/stepping_registers.h"

#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimizer_records.h"
#include "codegen/optimizer/state_liveness.h"
#include "model/model_services.h"
#include "model/object_id.h"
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

// The step of FSR0 that goes with one access through a stepping register.
// The enhanced core adds to all of FSR0 (ADDFSR carries across 256-byte
// pages and leaves W and the flags alone). The mid-range core steps FSR0L;
// where the access's flags must survive the step, INCFSZ or DECFSZ (which
// change no flag) with a NOP for the skip they may make.
InstrList StepFor(const SInstr& access, bool down, bool keep_flags, bool enhanced) {
  if (enhanced) {
    SInstr r = Like(access, INSTR_ADD_NUM_TO_FSR, kRecordConstant, 0);
    r.extra = uint32_t(down ? -1 : 1);
    return {r};
  }
  if (!keep_flags) return {Like(access, down ? INSTR_DEC_MEM : INSTR_INC_MEM, kRecordRegister, kRegFSR0L)};
  return {Like(access, down ? INSTR_DEC_MEM_SKIP_IF_Z : INSTR_INC_MEM_SKIP_IF_Z, kRecordRegister, kRegFSR0L),
          Like(access, INSTR_NOP, kRecordSelector, 0)};
}

}  // namespace

void LowerSteppingRegisters(InstrList* list) {
  const ModelSettings& settings = GetModelSettings();
  // The enhanced core's MOVIW and MOVWI step FSR0 on a move between W and
  // the indirect byte (the linker writes them); every other access steps
  // FSR0 itself, as on the mid-range core.
  const bool enhanced = settings.Pic16Build && settings.EnhancedCore;
  if (!list || (HasSteppingRegisters() && !enhanced)) return;
  InstrList& l = *list;
  bool shadow = false;
  for (size_t i = 0; i < l.size(); ++i) {
    const bool in_shadow = shadow;
    UpdateSkipShadow(l[i], &shadow);
    SInstr& r = l[i];
    if (r.kind != kRecordRegister) continue;
    const bool before = r.operand == kRegPREINC0;
    if (!before && r.operand != kRegPOSTINC0 && r.operand != kRegPOSTDEC0) continue;
    if (enhanced && (r.code == INSTR_MEM_TO_W || r.code == INSTR_W_TO_MEM)) continue;
    // A skip through a stepping register would pass over its own step.
    if (IsSkipCode(r.code)) continue;
    const bool down = r.operand == kRegPOSTDEC0;
    const StateEffect effect = GetStateEffect(r);
    const SInstr access = r;
    InstrList added;
    if (before) {
      // The step comes first: only a Z the access leaves alone is at stake.
      const bool keep = !(effect.writes & kStateZN) && !StatesDeadFrom(l, i, kStateZN);
      added = StepFor(access, false, keep || in_shadow, enhanced);
      added.push_back(access);
      added.back().operand = kRegINDF0;
    } else {
      added.push_back(access);
      added.back().operand = kRegINDF0;
      const bool z_live = !StatesDeadFrom(l, i + 1, kStateZN);
      const bool z_from_w = (effect.writes & kStateZN) && (effect.writes & kStateW);
      if (z_live && z_from_w && !in_shadow && !enhanced) {
        // Shorter than the flag-keeping step: Z again from W.
        InstrList step = StepFor(access, down, false, false);
        added.insert(added.end(), step.begin(), step.end());
        added.push_back(Like(access, INSTR_VAL_OR_W_TO_W, kRecordConstant, 0));
      } else {
        InstrList step = StepFor(access, down, z_live || in_shadow, enhanced);
        added.insert(added.end(), step.begin(), step.end());
      }
    }
    if (in_shadow && added.size() > 1) {
      // The skip passes over the access and its step together: it skips
      // a jump into them, and lands on a jump past them.
      const uint32_t into = AllocObjectId(), past = AllocObjectId();
      InstrList guarded = {Like(access, INSTR_GOTO, kRecordSelector, into),
                           Like(access, INSTR_GOTO, kRecordSelector, past),
                           Like(access, INSTR_LABEL, kRecordSelector, into)};
      guarded.insert(guarded.end(), added.begin(), added.end());
      guarded.push_back(Like(access, INSTR_LABEL, kRecordSelector, past));
      added.swap(guarded);
    }
    l.erase(l.begin() + long(i));
    l.insert(l.begin() + long(i), added.begin(), added.end());
    i += added.size() - 1;
    shadow = false;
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
