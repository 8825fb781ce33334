#include "codegen/optimizer/jump_optimizer.h"

#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimizer_records.h"
#include "codegen/optimizer/state_liveness.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

namespace {

bool IsLabel(const SInstr& r) { return r.code == INSTR_LABEL; }

// Whether one of the labels directly after `i` is `label`.
bool LabelFollows(const InstrList& l, size_t i, uint32_t label) {
  for (size_t k = i + 1; k < l.size() && IsLabel(l[k]); ++k)
    if (l[k].operand == label) return true;
  return false;
}

// 1: GOTO to a label that follows with only labels between.
bool GotoToNext(InstrList& l, size_t i) {
  if (l[i].code != INSTR_GOTO || !LabelFollows(l, i, l[i].operand)) return false;
  EraseRecords(&l, {i});
  return true;
}

// 2 and 3: a loop that waits on a bit, with or without a label between the
// two GOTOs.
bool BitWaitLoop(InstrList& l, size_t i, bool middle_label) {
  size_t n = middle_label ? 6 : 5;
  if (i + n > l.size()) return false;
  const SInstr* r = &l[i];
  size_t back = middle_label ? 4 : 3;
  if (r[0].code != INSTR_LABEL ||
      (r[1].code != INSTR_TEST_BIT_SKIP_IF_SET && r[1].code != INSTR_TEST_BIT_SKIP_IF_CLR) ||
      r[2].code != INSTR_GOTO || (middle_label && r[3].code != INSTR_LABEL) ||
      r[back].code != INSTR_GOTO || r[n - 1].code != INSTR_LABEL)
    return false;
  if (r[back].operand != r[0].operand || r[n - 1].operand != r[2].operand) return false;
  uint32_t l2 = r[n - 1].operand;
  // The labels go; code elsewhere (a branch of inline assembly among them)
  // must not reach them.
  if (LabelIsNamed(l, l2, i + 2, i + 2)) return false;
  if (middle_label && LabelIsNamed(l, r[3].operand, l.size(), l.size())) return false;
  l[i + 1].code = r[1].code == INSTR_TEST_BIT_SKIP_IF_SET ? INSTR_TEST_BIT_SKIP_IF_CLR
                                                         : INSTR_TEST_BIT_SKIP_IF_SET;
  l[i + 2].operand = l[i].operand;
  if (middle_label)
    EraseRecords(&l, {i + 3, i + 4, i + 5});
  else
    EraseRecords(&l, {i + 3, i + 4});
  return true;
}

// 4: a conditional goto to the next instruction.
bool BranchToNext(InstrList& l, size_t i) {
  uint32_t c = l[i].code;
  if (!(c == 193 || c == 194 || c == 195 || c == 196 || c == 107 || c == 108)) return false;
  if (!LabelFollows(l, i, l[i].extra)) return false;
  EraseRecords(&l, {i});
  return true;
}

// 5: RETURN, label, RETURN.
bool ReturnLabelReturn(InstrList& l, size_t i) {
  if (i + 3 > l.size() || l[i].code != INSTR_RETURN || l[i + 1].code != INSTR_LABEL ||
      l[i + 2].code != INSTR_RETURN)
    return false;
  EraseRecords(&l, {i});
  return true;
}

// 6: more than nine clears of the bytes of one variable become a loop
// through FSR0 with the variable's last byte as its counter.
bool ClearLoop(InstrList& l, size_t i) {
  const SInstr& r0 = l[i];
  if (r0.code != INSTR_CLR_MEM || r0.kind != kRecordRegister) return false;
  size_t k = 0;
  while (i + k < l.size() && l[i + k].code == INSTR_CLR_MEM && l[i + k].operand == r0.operand &&
         l[i + k].byte_index == uint16_t(k))
    ++k;
  if (k <= 9) return false;
  if (!IsVariableOperand(r0.operand) || IsVolatileOperand(r0.operand)) return false;
  if (k > kMaxClearLoopBytes) k = kMaxClearLoopBytes;
  // The loop leaves W and FSR0 changed.
  if (!StatesDeadFrom(l, i + k, kStateW | kStateFsr0)) return false;
  uint32_t v = r0.operand;
  uint16_t last = uint16_t(k - 1);
  uint32_t label = AllocObjectId();
  struct Row {
    uint32_t code;
    uint8_t kind;
    uint32_t operand;
    uint16_t byte;
  } rows[9] = {
      {INSTR_INDIRECT_BANK, kRecordRegister, v, 0},
      {INSTR_ADDR_TO_W, kRecordRegister, v, 0},
      {INSTR_W_TO_MEM, kRecordRegister, kRegFSR0L, 0},
      {INSTR_NUM_TO_W, kRecordConstant, uint32_t(k - 1), 0},
      {INSTR_W_TO_MEM, kRecordRegister, v, last},
      {INSTR_LABEL, kRecordSelector, label, 0},
      {INSTR_CLR_MEM, kRecordRegister, kRegPOSTINC0, 0},
      {INSTR_DEC_MEM_SKIP_IF_Z, kRecordRegister, v, last},
      {INSTR_GOTO, kRecordSelector, label, 0},
  };
  for (size_t n = 0; n < 9; ++n) {
    SInstr& r = l[i + n];
    r.code = rows[n].code;
    r.kind = rows[n].kind;
    r.operand = rows[n].operand;
    r.byte_index = rows[n].byte;
    r.extra = 0;
  }
  l.erase(l.begin() + static_cast<std::ptrdiff_t>(i + 9),
          l.begin() + static_cast<std::ptrdiff_t>(i + k));
  return true;
}

}  // namespace

bool OptimizeJumps(InstrList* list) {
  InstrList& l = *list;
  bool shadow = false, off = false;
  for (size_t i = 0; i < l.size(); ++i) {
    UpdateOptimizationSwitch(l[i], &off);
    if (!shadow && !off) {
      if (GotoToNext(l, i) || BitWaitLoop(l, i, true) || BitWaitLoop(l, i, false) ||
          BranchToNext(l, i) || ReturnLabelReturn(l, i) || ClearLoop(l, i))
        return true;
    }
    UpdateSkipShadow(l[i], &shadow);
  }
  return false;
}

}  // namespace ardix
}  // namespace tarvix
