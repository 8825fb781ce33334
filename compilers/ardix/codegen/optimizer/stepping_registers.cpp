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

namespace {

bool IsFsr0Byte(const SInstr& r, uint32_t reg) {
  return r.kind == kRecordRegister && r.operand == reg && r.byte_index == 0;
}

// The record at `i` tests STATUS bit `bit` (set when `set`) to skip.
bool SkipsOnStatus(const InstrList& l, size_t i, uint32_t bit, bool set) {
  return i < l.size() && l[i].kind == kRecordRegister && l[i].operand == kRegSTATUS && l[i].extra == bit &&
         l[i].code == (set ? INSTR_TEST_BIT_SKIP_IF_SET : INSTR_TEST_BIT_SKIP_IF_CLR);
}

// The step's flag goes at once into FSR0H (skip when clear, then a step of
// FSR0H): the two bytes were stepped as one.
bool CarriesIntoFsr0H(const InstrList& l, size_t i, uint32_t bit, bool skip_if_set, uint32_t code) {
  return SkipsOnStatus(l, i, bit, skip_if_set) && i + 1 < l.size() && l[i + 1].code == code &&
         IsFsr0Byte(l[i + 1], kRegFSR0H);
}

// A flag the step sets is read at once by a test of STATUS.
bool StatusTestFollows(const InstrList& l, size_t i) {
  if (i >= l.size()) return false;
  const SInstr& r = l[i];
  if (r.kind == kRecordRegister && r.operand == kRegSTATUS &&
      (r.code == INSTR_TEST_BIT_SKIP_IF_SET || r.code == INSTR_TEST_BIT_SKIP_IF_CLR))
    return true;
  return IsZeroTestCode(r.code) && r.kind != kRecordRegister;
}

SInstr AddFsr(const SInstr& from, int32_t k) {
  SInstr r = Like(from, INSTR_ADD_NUM_TO_FSR, kRecordConstant, 0);
  r.extra = uint32_t(k);
  return r;
}

}  // namespace

void StepFsr0Whole(InstrList* list) {
  const ModelSettings& settings = GetModelSettings();
  if (!list || !settings.Pic16Build || !settings.EnhancedCore) return;
  InstrList& l = *list;
  bool shadow = false;
  for (size_t i = 0; i < l.size(); ++i) {
    const bool in_shadow = shadow;
    UpdateSkipShadow(l[i], &shadow);
    const SInstr r = l[i];
    if (IsFsr0Byte(r, kRegFSR0L) && (r.code == INSTR_INC_MEM || r.code == INSTR_DEC_MEM)) {
      const bool up = r.code == INSTR_INC_MEM;
      // incf FSR0L, btfsc STATUS,Z, incf FSR0H: one step of FSR0.
      if (up && !in_shadow && CarriesIntoFsr0H(l, i + 1, kStatusZ, false, INSTR_INC_MEM)) {
        l[i] = AddFsr(r, 1);
        l.erase(l.begin() + long(i) + 1, l.begin() + long(i) + 3);
        continue;
      }
      // The step's own Z is no value of the program unless a test reads
      // it at once; a Z from before the step survives ADDFSR.
      if (!StatusTestFollows(l, i + 1) || StatesDeadFrom(l, i + 1, kStateZN)) l[i] = AddFsr(r, up ? 1 : -1);
      continue;
    }
    // W loaded with k, then added to or subtracted from FSR0L: a step of
    // all of FSR0, unless the load is skipped over.
    if (in_shadow || r.code != INSTR_NUM_TO_W || r.kind != kRecordConstant || i + 1 >= l.size()) continue;
    const SInstr next = l[i + 1];
    const bool add = next.code == INSTR_MEM_ADD_W_TO_MEM;
    if (!IsFsr0Byte(next, kRegFSR0L) || (!add && next.code != INSTR_MEM_SUB_W_TO_MEM)) continue;
    const int32_t k = int32_t(r.operand & 0xFF) * (add ? 1 : -1);
    // The carry (add) or borrow (subtract) that follows at once.
    const bool carried = add ? CarriesIntoFsr0H(l, i + 2, kStatusC, false, INSTR_INC_MEM)
                             : CarriesIntoFsr0H(l, i + 2, kStatusC, true, INSTR_DEC_MEM);
    if (!carried && StatusTestFollows(l, i + 2)) continue;
    const size_t after = i + (carried ? 4 : 2);
    const bool w_read = !StatesDeadFrom(l, after, kStateW);
    if (k >= -32 && k <= 31) {
      InstrList step;
      if (w_read) step.push_back(r);
      step.push_back(AddFsr(next, k));
      l.erase(l.begin() + long(i), l.begin() + long(after));
      l.insert(l.begin() + long(i), step.begin(), step.end());
      i += step.size() - 1;
      continue;
    }
    if (carried) continue;
    // Beyond ADDFSR's reach: the carry or borrow goes into FSR0H.
    const InstrList carry = {Like(next, add ? INSTR_TEST_BIT_SKIP_IF_CLR : INSTR_TEST_BIT_SKIP_IF_SET,
                                  kRecordRegister, kRegSTATUS),
                             Like(next, add ? INSTR_INC_MEM : INSTR_DEC_MEM, kRecordRegister, kRegFSR0H)};
    l.insert(l.begin() + long(i) + 2, carry.begin(), carry.end());
    l[i + 2].extra = kStatusC;
    i += 3;
  }
}

void StepFsr0Whole(CScope* scope) {
  if (scope) StepFsr0Whole(&scope->code);
}

}  // namespace ardix
}  // namespace tarvix
