/*
 * Three passes that edit a function's instruction list in place. The copy pass matches short runs
 * of adjacent records and starts over after each change, while the two FSR0 passes walk forward
 * once, note the positions to drop and erase them at the end. All three track whether a record can
 * be skipped and whether optimisation is switched off, and ask StatesDeadFrom whether later code
 * still wants the W or flag values that a removal would alter.
 */
#include "codegen/optimizer/copy_cleanup.h"

#include <vector>

#include "codegen/optimizer/byte_use_table.h"
#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimization_level.h"
#include "codegen/optimizer/optimizer_records.h"
#include "codegen/optimizer/state_liveness.h"
#include "model/function.h"

namespace tarvix {
namespace ardix {

namespace {

bool Kind2(const SInstr& r) { return r.kind == kRecordRegister; }

// A record that names the variable byte.
bool References(const SInstr& r, uint32_t id, uint16_t byte) {
  // For codes that are not file-register ones the record kind counts too: an operand of another
  // kind that happens to equal the id is no reference.
  if (r.operand != id || r.byte_index != byte) return false;
  return IsFileRegisterCode(r.code) || (HasDataOperand(r.code) && Kind2(r));
}
// The window from first to last is inclusive. The whole list is scanned, records before the window
// included, because a loop may bring control back to them.
bool ReferencedOutside(const InstrList& l, uint32_t id, uint16_t byte, size_t first,
                       size_t last) {
  for (size_t k = 0; k < l.size(); ++k)
    if ((k < first || k > last) && References(l[k], id, byte)) return true;
  return false;
}

bool Candidate(uint32_t id, CFunction* function) {
  return IsCoalescingCandidate(FindUnitVar(id), function,
                               GetOptimizationLevel() >= kAggressiveOptimization);
}

// A: store W into T; load T; store W into U.
bool CopyThrough(InstrList& l, size_t i, CFunction* function) {
  // Written as a sum because the size is unsigned: subtracting 3 from a shorter list would wrap
  // round.
  if (i + 3 > l.size()) return false;
  const SInstr *r = &l[i];
  // W still holds the value just stored, so the reload adds nothing but flags. If U is T itself,
  // the third record lies outside the window checked below and counts as a reference, so just the
  // load goes.
  if (r[0].code != 102 || r[1].code != 96 || r[2].code != 102) return false;
  if (!Kind2(r[0]) || !Kind2(r[1]) || !Kind2(r[2]) || !SamePlace(r[0], r[1])) return false;
  // The load set Z and N.
  if (!StatesDeadFrom(l, i + 2, kStateZN)) return false;
  uint32_t t = r[0].operand;
  if (!FindUnitVar(t) || !FindUnitVar(r[2].operand) || !Candidate(t, function)) return false;
  // Code before the store may run again after it (a loop), so any other
  // reference keeps the store.
  if (ReferencedOutside(l, t, r[0].byte_index, i, i + 1))
    EraseRecords(&l, {i + 1});
  else
    EraseRecords(&l, {i, i + 1});
  return true;
}

// B: load X; save it in T; increment X; load T back.
bool PostIncrement(InstrList& l, size_t i, CFunction* function) {
  // The increment works in memory and leaves W alone. With X = 7, W is 7 before and after X
  // becomes 8, so saving and reloading 7 through T can go.
  if (i + 4 > l.size()) return false;
  const SInstr* r = &l[i];
  if (r[0].code != 96 || r[1].code != 102 || r[2].code != 105 || r[3].code != 96) return false;
  for (size_t k = 0; k < 4; ++k)
    if (!Kind2(r[k])) return false;
  if (!SamePlace(r[0], r[2]) || !SamePlace(r[1], r[3])) return false;
  // Without the reload, Z and N would describe the incremented value, 8 in the example, instead of
  // the old 7.
  if (!StatesDeadFrom(l, i + 4, kStateZN)) return false;
  uint32_t t = r[1].operand;
  if (!FindUnitVar(t) || !FindUnitVar(r[0].operand)) return false;
  // The window starts after the first load, so if X and T are the same byte that load counts as an
  // outside reference and the match is refused. There the last load must yield the incremented
  // value.
  if (ReferencedOutside(l, t, r[1].byte_index, i + 1, i + 3) || !Candidate(t, function))
    return false;
  EraseRecords(&l, {i + 1, i + 3});
  return true;
}

// Records that end what the FSR0 trackers know: calls, labels, LFSR, movff
// into FSR0, an optimisation-off marker.
bool EndsFsrTracking(const SInstr& r) {
  // A label ends tracking because another path may arrive there with a different FSR0. LFSR does
  // so whichever pointer it loads.
  if (r.code == INSTR_CALL || r.code == INSTR_RCALL || r.code == INSTR_LABEL ||
      r.code == INSTR_LFSR || IsOptimizationOffMarker(r))
    return true;
  // The destination of this move is operand2, which the callers' own checks on operand would miss.
  return r.code == INSTR_MEM1_TO_MEM2 &&
         (r.operand2 == kRegFSR0L || r.operand2 == kRegFSR0H);
}

}  // namespace

void RemoveTemporaryCopies(CFunction* function) {
  if (!function) return;
  InstrList& l = function->code;
  // A removal can bring a new match together further up, so the scan restarts with fresh skip and
  // switch states. It ends because each change shortens the list.
  for (bool changed = true; changed;) {
    changed = false;
    bool after_skip = false, off = false;
    for (size_t i = 0; i < l.size() && !changed; ++i) {
      UpdateOptimizationSwitch(l[i], &off);
      if (!after_skip && !off) changed = CopyThrough(l, i, function) || PostIncrement(l, i, function);
      // After a change, position i may hold another record, and the rescan rebuilds this state
      // anyway.
      if (!changed) UpdateSkipShadow(l[i], &after_skip);
    }
  }
}

void DropRepeatedFsrHighLoads(CFunction* function) {
  if (!function) return;
  InstrList& l = function->code;
  std::vector<size_t> marked;
  bool remembered = false;
  SInstr last;
  bool shadow = false, off = false;
  for (size_t i = 0; i < l.size(); ++i) {
    const SInstr& r = l[i];
    UpdateOptimizationSwitch(r, &off);
    if (r.code == INSTR_INDIRECT_BANK && off) {
      remembered = false;
    } else if (r.code == INSTR_INDIRECT_BANK) {
      // A pointer's high byte may have changed since; a load that a skip
      // may pass over is no reliable earlier load, and removing one would
      // hand the skip another instruction.
      bool usable = r.extra == 0 && !shadow;
      // The load passes through W, so it must stay if later code reads what it left there.
      if (usable && remembered && SamePlace(r, last) && StatesDeadFrom(l, i + 1, kStateW))
        marked.push_back(i);
      remembered = usable;
      last = r;
    } else if (EndsFsrTracking(r)) {
      remembered = false;
    } else if (r.operand == kRegFSR0H && WritesFileRegister(r.code)) {
      remembered = false;
    }
    UpdateSkipShadow(r, &shadow);
  }
  // Erasing from the back keeps the smaller positions valid: with 3 and 8 marked, removing 8 first
  // leaves 3 in place.
  for (auto it = marked.rbegin(); it != marked.rend(); ++it)
    l.erase(l.begin() + static_cast<std::ptrdiff_t>(*it));
}

void DropRepeatedFsrLowLoads(CFunction* function) {
  if (!function) return;
  InstrList& l = function->code;
  std::vector<size_t> marked;
  bool tracking = false;
  SInstr pointer;
  // How far FSR0L has moved past the low byte loaded from pointer; negative after decrements. It
  // has meaning only while tracking is set.
  int moved = 0;
  bool shadow = false, off = false;
  for (size_t i = 0; i + 1 < l.size(); ++i) {
    const SInstr& r = l[i];
    const SInstr& next = l[i + 1];
    UpdateOptimizationSwitch(r, &off);
    if (r.code == INSTR_MEM_TO_W && next.code == INSTR_W_TO_MEM && next.operand == kRegFSR0L) {
      // A special register may read differently the second time, and a skip before the pair could
      // pass over its load.
      if (IsSpecialRegister(r.operand) || shadow || off) {
        tracking = false;
      } else if (tracking && SamePlace(r, pointer)) {
        if (moved == 0 && StatesDeadFrom(l, i + 2, kStateW | kStateZN)) {
          marked.push_back(i);
          marked.push_back(i + 1);
        } else if (moved == 1 && StatesDeadFrom(l, i + 2, kStateW | kStateZN | kStateC)) {
          // FSR0L is one too high, so the store becomes a decrement of it: loaded as 0x20 and
          // stepped to 0x21, it returns to 0x20. The decrement also changes carry, hence the wider
          // check above.
          l[i + 1].code = INSTR_DEC_MEM;
          l[i + 1].byte_index = 0;
          marked.push_back(i);
          moved = 0;
        } else {
          // Any other distance, or a state still wanted, keeps the pair; tracking resumes at the
          // next pair that qualifies.
          tracking = false;
        }
      } else {
        tracking = true;
        pointer = r;
        moved = 0;
      }
      UpdateSkipShadow(r, &shadow);
      UpdateSkipShadow(next, &shadow);
      // Steps over the store, which was handled together with its load.
      ++i;
      continue;
    }
    if (tracking) {
      if (EndsFsrTracking(r)) {
        tracking = false;
      } else if (r.operand == kRegFSR0L && WritesFileRegister(r.code)) {
        // A step that a skip may pass over leaves the distance unknown.
        if (shadow) tracking = false;
        else if (r.code == INSTR_INC_MEM) ++moved;
        else if (r.code == INSTR_DEC_MEM) --moved;
        else tracking = false;
      } else if (r.kind == kRecordRegister && HasDataOperand(r.code) &&
                 (r.operand == kRegPREINC0 || r.operand == kRegPOSTINC0 ||
                  r.operand == kRegPOSTDEC0)) {
        // An access through PREINC0 moves the pointer up by one as a side effect, so it counts
        // like an increment; the other two end tracking.
        if (r.operand == kRegPREINC0 && !shadow) ++moved;
        else tracking = false;
      } else if (SamePlace(r, pointer) && WritesFileRegister(r.code)) {
        // The variable itself has changed, so FSR0L no longer matches what a reload would fetch.
        tracking = false;
      }
    }
    UpdateSkipShadow(r, &shadow);
  }
  for (auto it = marked.rbegin(); it != marked.rend(); ++it)
    l.erase(l.begin() + static_cast<std::ptrdiff_t>(*it));
}

}  // namespace ardix
}  // namespace tarvix
