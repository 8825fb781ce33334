#include "codegen/optimizer/stepping_registers.h"

#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimizer_records.h"
#include "codegen/optimizer/state_liveness.h"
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

}  // namespace ardix
}  // namespace tarvix
