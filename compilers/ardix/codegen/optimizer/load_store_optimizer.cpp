#include "codegen/optimizer/load_store_optimizer.h"

#include <map>
#include <vector>

#include "codegen/instr_codes.h"
#include "codegen/optimizer/byte_use_table.h"
#include "codegen/optimizer/optimizer_records.h"
#include "codegen/optimizer/state_liveness.h"
#include "model/function.h"
#include "model/heap_builtins.h"
#include "model/model_services.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

bool Kind2(const SInstr& r) { return r.kind == kRecordRegister; }
bool IsScopeMarker(const SInstr& r) {
  return r.code == INSTR_SCOPE_OPEN || r.code == INSTR_SCOPE_CLOSE;
}
bool IsNeutralMarker(const SInstr& r) {
  return r.code == DBG_OPTIMIZATION && !IsOptimizationOffMarker(r);
}

// A variable of the unit without a name whose value nothing but its own
// records reads. An argument slot is unnamed too, but the routine it is
// passed to reads it at the call: no record of this function shows that use.
bool IsUnnamedTemporary(const CVar* var) {
  return var && var->GetOriginalName().empty() && !IsArgumentTemporary(var);
}
bool IsUnitTemporary(uint32_t id) { return IsUnnamedTemporary(FindUnitVar(id)); }
bool NonVolatileVariable(uint32_t id) {
  CVar* var = FindUnitVar(id);
  return var && !IsVolatileVar(var);
}

// Uses of `id` at `byte` from `from` on, in the sense of this pass.
bool UsedFrom(const InstrList& l, size_t from, uint32_t id, int byte) {
  for (size_t k = from; k < l.size(); ++k) {
    const SInstr& r = l[k];
    if (r.operand != id || (byte >= 0 && r.byte_index != uint16_t(byte))) continue;
    if (IsFileRegisterCode(r.code) || (HasDataOperand(r.code) && Kind2(r))) return true;
  }
  return false;
}

// From `from`, passes scope markers and neutral optimisation markers; false
// when an optimisation-off marker comes first.
bool FindAfterMarkers(const InstrList& l, size_t from, size_t* q) {
  size_t k = from;
  while (k < l.size() && (IsScopeMarker(l[k]) || IsNeutralMarker(l[k]))) ++k;
  if (k < l.size() && IsOptimizationOffMarker(l[k])) return false;
  *q = k;
  return k < l.size();
}

// 1: store W into V (and more stores); load V; store.
bool Rule1(InstrList& l, size_t i) {
  const SInstr& r0 = l[i];
  if (r0.code != 102 || !Kind2(r0)) return false;
  size_t q = i + 1;
  while (q < l.size() && l[q].code == 102 && Kind2(l[q])) ++q;
  if (q + 1 >= l.size() || l[q].code != 96 || !Kind2(l[q]) || !SameByte(l[q], r0)) return false;
  if (l[q + 1].code != 102 || !Kind2(l[q + 1])) return false;
  if (IsVolatileOperand(r0.operand) || !StatesDeadFrom(l, q + 1, kStateZN)) return false;
  EraseRecords(&l, {q});
  return true;
}

// 2: clear or set V (and more of the same); load V; store into X.
bool Rule2(InstrList& l, size_t i) {
  const SInstr& r0 = l[i];
  if ((r0.code != 104 && r0.code != 130) || !Kind2(r0)) return false;
  size_t q = i + 1;
  while (q < l.size() && l[q].code == r0.code && Kind2(l[q])) ++q;
  if (q + 1 >= l.size() || l[q].code != 96 || !Kind2(l[q]) || !SameByte(l[q], r0)) return false;
  if (l[q + 1].code != 102 || !Kind2(l[q + 1])) return false;
  if (IsVolatileOperand(r0.operand) || !StatesDeadFrom(l, q + 2, kStateW | kStateZN))
    return false;
  l[q + 1].code = r0.code;
  EraseRecords(&l, {q});
  return true;
}

// 3: store W into V; load V.
bool Rule3(InstrList& l, size_t i) {
  const SInstr& r0 = l[i];
  if (r0.code != 102 || !Kind2(r0)) return false;
  size_t q = 0;
  if (!FindAfterMarkers(l, i + 1, &q)) return false;
  const SInstr& rq = l[q];
  if (rq.code != 96 || rq.kind != r0.kind || !SamePlace(rq, r0)) return false;
  if (!NonVolatileVariable(r0.operand) || !ResultUseScanAllows(l, q + 1)) return false;
  EraseRecords(&l, {q});
  return true;
}

// 4: complement V into W; store W into V.
bool Rule4(InstrList& l, size_t i) {
  const SInstr& r0 = l[i];
  if (r0.code != 163 || !Kind2(r0)) return false;
  size_t q = 0;
  if (!FindAfterMarkers(l, i + 1, &q)) return false;
  const SInstr& rq = l[q];
  if (rq.code != 102 || rq.kind != r0.kind || !SamePlace(rq, r0)) return false;
  if (!NonVolatileVariable(r0.operand) || !ResultUseScanAllows(l, q + 1)) return false;
  // W keeps its old value instead of the complement.
  if (!StatesDeadFrom(l, q + 1, kStateW)) return false;
  l[i].code = INSTR_COMP_MEM_TO_MEM;
  EraseRecords(&l, {q});
  return true;
}

bool IsCarryClear(const SInstr& r) {
  return r.code == INSTR_CLR_BIT && Kind2(r) && r.operand == kRegSTATUS;
}

// 5 and 6: runs of a carry clear and a shift, the last one into W.
bool ShiftRun(InstrList& l, size_t i, bool left) {
  uint32_t in_place = left ? 112 : 113, to_w = left ? 169 : 170;
  if (i + 2 > l.size() || !IsCarryClear(l[i]) || l[i + 1].code != in_place || !Kind2(l[i + 1]))
    return false;
  const SInstr& shift = l[i + 1];
  CVar* var = FindUnitVar(shift.operand);
  if (!var || IsVolatileVar(var)) return false;
  size_t count = 1;
  size_t k = i + 2;
  auto pair = [&](size_t at, uint32_t code) {
    return at + 1 < l.size() && IsCarryClear(l[at]) && l[at + 1].code == code &&
           Kind2(l[at + 1]) && SamePlace(l[at + 1], shift);
  };
  while (pair(k, in_place)) ++count, k += 2;
  if (!pair(k, to_w)) return false;
  ++count;
  k += 2;
  // The carry bits stay in V: only a temporary that nothing reads later.
  if (!IsUnnamedTemporary(var) || UsedFrom(l, k, shift.operand, -1)) return false;
  // Past eight rotations the carry's own bits come round.
  if (count > 8 && !StatesDeadFrom(l, k, kStateC)) return false;
  uint8_t mask = 0;
  if (count < 8) mask = left ? uint8_t(0xFF << count) : uint8_t(0xFF >> count);
  std::vector<SInstr> shifts;
  for (size_t n = 0; n < count; ++n) shifts.push_back(l[i + 2 * n + 1]);
  for (size_t n = 0; n < count; ++n) l[i + n] = shifts[n];
  SInstr& and_mask = l[i + count];
  and_mask.code = INSTR_VAL_AND_W_TO_W;
  and_mask.kind = kRecordConstant;
  and_mask.operand = mask;
  and_mask.byte_index = 0;
  and_mask.extra = 0;
  l.erase(l.begin() + static_cast<std::ptrdiff_t>(i + count + 1),
          l.begin() + static_cast<std::ptrdiff_t>(k));
  return true;
}

// 7: the stores of a multi-byte constant grouped by byte value. A group that
// stays as it is sets `unchanged_before` to its end: a group starting at a
// later pair of it holds fewer of the same runs and stays as well, so a
// long initialiser is scanned once, not once per pair.
bool ConstantGroup(InstrList& l, size_t i, bool heap_builtin, size_t* unchanged_before) {
  if (heap_builtin || i + 2 > l.size()) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1];
  if (r0.code != 64 || r0.kind != kRecordConstant || r1.code != 102 || !Kind2(r1)) return false;
  uint32_t v = r1.operand;
  CVar* var = FindUnitVar(v);
  if (!var || IsVolatileVar(var)) return false;
  std::map<uint8_t, std::vector<uint16_t>> bytes;
  std::map<uint8_t, size_t> shared;
  auto store = [&](size_t at) {
    return at < l.size() && l[at].code == 102 && Kind2(l[at]) && l[at].operand == v;
  };
  size_t k = i;
  while (k + 1 < l.size() && l[k].code == 64 && l[k].kind == kRecordConstant && store(k + 1)) {
    uint8_t value = SelectedByte(l[k]);
    bytes[value].push_back(l[k + 1].byte_index);
    k += 2;
    while (store(k)) {
      bytes[value].push_back(l[k].byte_index);
      auto it = shared.find(value);
      if (it == shared.end())
        shared[value] = 2;
      else
        ++it->second;
      ++k;
    }
  }
  bool applies = false;
  for (const auto& entry : bytes) {
    if (entry.second.size() < 2) continue;
    auto it = shared.find(entry.first);
    if (it == shared.end() || it->second < entry.second.size()) applies = true;
  }
  // The group ends with another value in W.
  if (!applies || !StatesDeadFrom(l, k, kStateW)) {
    *unchanged_before = k;
    return false;
  }
  SInstr base = r0;
  std::vector<SInstr> out;
  for (const auto& entry : bytes) {
    SInstr load = base;
    load.code = INSTR_NUM_TO_W;
    load.kind = kRecordConstant;
    load.operand = entry.first;
    load.byte_index = 0;
    load.extra = 0;
    out.push_back(load);
    for (uint16_t b : entry.second) {
      SInstr st = base;
      st.code = INSTR_W_TO_MEM;
      st.kind = kRecordRegister;
      st.operand = v;
      st.byte_index = b;
      st.extra = 0;
      out.push_back(st);
    }
  }
  for (size_t n = 0; n < out.size(); ++n) l[i + n] = out[n];
  l.erase(l.begin() + static_cast<std::ptrdiff_t>(i + out.size()),
          l.begin() + static_cast<std::ptrdiff_t>(k));
  return true;
}

// 8: further loads of the constant W already holds.
bool RepeatedConstant(InstrList& l, size_t i, bool heap_builtin) {
  if (heap_builtin || i + 2 > l.size()) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1];
  if (r0.code != 64 || r0.kind != kRecordConstant || r1.code != 102 || !Kind2(r1)) return false;
  size_t k = i + 2;
  SkipScopeMarkers(l, &k);
  size_t last = l.size();
  while (k + 1 < l.size() && l[k].code == 64 && l[k].kind == kRecordConstant &&
         SelectedByte(l[k]) == SelectedByte(r0) && l[k + 1].code == 102 && Kind2(l[k + 1])) {
    last = k;
    k += 2;
    SkipScopeMarkers(l, &k);
  }
  if (last == l.size()) return false;
  EraseRecords(&l, {last});
  return true;
}

// 9: T = A; T += B becomes W = A + B; T = W.
bool Rule9(InstrList& l, size_t i) {
  if (i + 4 > l.size()) return false;
  const SInstr* r = &l[i];
  if (r[0].code != 96 || r[1].code != 102 || r[2].code != 96 || r[3].code != 99) return false;
  if (!SamePlace(r[3], r[1]) || (r[2].operand >> 24) != 0 || SameByte(r[2], r[1])) return false;
  if (!StatesDeadFrom(l, i + 4, kStateW)) return false;
  SInstr b = r[2], t = r[3];
  l[i + 1].code = INSTR_VAL_ADD_W_TO_W;
  l[i + 1].kind = kRecordRegister;
  l[i + 1].operand = b.operand;
  l[i + 1].byte_index = b.byte_index;
  l[i + 1].extra = b.extra;
  l[i + 2].code = INSTR_W_TO_MEM;
  l[i + 2].kind = kRecordRegister;
  l[i + 2].operand = t.operand;
  l[i + 2].byte_index = t.byte_index;
  l[i + 2].extra = t.extra;
  EraseRecords(&l, {i + 3});
  return true;
}

// 10: a bit of the indirectly addressed byte copied through T.
bool Rule10(InstrList& l, size_t i) {
  if (i + 6 > l.size()) return false;
  const SInstr* r = &l[i];
  if (r[0].code != 96 || r[0].operand != kRegINDF0 || r[1].code != 102 || r[2].code != 115 ||
      r[2].operand != kRegSTATUS || r[3].code != 117 || r[4].code != 114 ||
      r[4].operand != kRegSTATUS || r[5].code != INSTR_LABEL)
    return false;
  if (!SameByte(r[3], r[1]) || r[4].byte_index != r[2].byte_index || r[4].extra != r[2].extra ||
      r[3].extra != r[5].operand)
    return false;
  if (!IsUnitTemporary(r[1].operand) || UsedFrom(l, i + 6, r[1].operand, r[1].byte_index))
    return false;
  if (!StatesDeadFrom(l, i + 6, kStateW | kStateZN)) return false;
  l[i + 3].operand = kRegINDF0;
  EraseRecords(&l, {i, i + 1});
  return true;
}

// 11: a constant load overwritten at once.
bool Rule11(InstrList& l, size_t i) {
  if (i + 2 > l.size() || l[i].code != 64 || l[i + 1].code != 64) return false;
  EraseRecords(&l, {i});
  return true;
}

// 12: four bytes stored upwards through FSR0 become stored downwards.
bool Rule12(InstrList& l, size_t i) {
  static const uint32_t kCodes[14] = {96,  106, 106, 106, 102, 96, 105,
                                      102, 96,  105, 102, 96,  105, 102};
  if (i + 14 > l.size()) return false;
  const SInstr* r = &l[i];
  for (size_t n = 0; n < 14; ++n)
    if (r[n].code != kCodes[n]) return false;
  for (size_t n : {1, 2, 3, 6, 9, 12})
    if (r[n].operand != kRegFSR0L) return false;
  for (size_t n : {4, 7, 10, 13})
    if (r[n].operand != kRegINDF0) return false;
  if (r[0].operand == kRegFSR0L || r[5].operand == kRegINDF0 || r[8].operand == kRegINDF0 ||
      r[11].operand == kRegINDF0)
    return false;
  for (size_t n : {0, 5, 8, 11})
    if (IsVolatileOperand(r[n].operand)) return false;
  if (!StatesDeadFrom(l, i + 14, kStateW | kStateFsr0 | kStateZN | kStateC)) return false;
  static const size_t kOrder[11] = {11, 13, 2, 8, 13, 2, 5, 13, 2, 0, 13};
  std::vector<SInstr> out;
  for (size_t n : kOrder) out.push_back(r[n]);
  for (size_t n = 0; n < 11; ++n) l[i + n] = out[n];
  l.erase(l.begin() + static_cast<std::ptrdiff_t>(i + 11),
          l.begin() + static_cast<std::ptrdiff_t>(i + 14));
  return true;
}

// 13: load V; into FSR0L; increment FSR0L. (Not on the enhanced core,
// whose step of FSR0 carries into FSR0H across a page of linear memory.)
bool Rule13(InstrList& l, size_t i) {
  if (i + 3 > l.size() || (GetModelSettings().Pic16Build && GetModelSettings().EnhancedCore)) return false;
  const SInstr* r = &l[i];
  if (r[0].code != 96 || r[1].code != 102 || r[1].operand != kRegFSR0L || r[2].code != 105 ||
      r[2].operand != kRegFSR0L || r[1].byte_index != 0 || r[2].byte_index != 0)
    return false;
  if (!StatesDeadFrom(l, i + 3, kStateW)) return false;
  l[i].code = INSTR_INC_VAL_TO_W;
  EraseRecords(&l, {i + 2});
  return true;
}

// 14: the same constant again after a store.
bool Rule14(InstrList& l, size_t i, bool heap_builtin) {
  if (heap_builtin || i + 3 > l.size()) return false;
  const SInstr* r = &l[i];
  if (r[0].code != 64 || r[1].code != 102 || r[2].code != 64) return false;
  if (r[0].kind != kRecordConstant || r[2].kind != kRecordConstant) return false;
  if (SelectedByte(r[0]) != SelectedByte(r[2]) || !NonVolatileVariable(r[1].operand))
    return false;
  EraseRecords(&l, {i + 2});
  return true;
}

// 15: a test after an increment or decrement of the same byte.
bool Rule15(InstrList& l, size_t i) {
  if (i + 2 > l.size()) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1];
  if ((r0.code != 105 && r0.code != 106) || r1.code != 103 || !SameByte(r0, r1)) return false;
  if (IsVolatileOperand(r0.operand)) return false;
  EraseRecords(&l, {i + 1});
  return true;
}

// 16: a change of FSR0L that a load of FSR0L overwrites. (Byte 1 of the
// FSR0L register is FSR0H, which a 16-bit copy into FSR0 stores next.)
bool Rule16(InstrList& l, size_t i) {
  const SInstr& r0 = l[i];
  if ((r0.code != 106 && r0.code != 105 && r0.code != 102) || r0.operand != kRegFSR0L)
    return false;
  size_t q = 0;
  if (!FindAfterMarkers(l, i + 1, &q)) return false;
  if (l[q].code != 96 || !IsVariableOperand(l[q].operand) || q + 1 >= l.size() ||
      l[q + 1].code != 102 || !SameByte(l[q + 1], r0))
    return false;
  if (r0.code != 102 && !StatesDeadFrom(l, q, kStateC)) return false;
  EraseRecords(&l, {i});
  return true;
}

// 17: decrement V; branch if not Z.
bool Rule17(InstrList& l, size_t i) {
  if (i + 2 > l.size() || l[i].code != 106 || l[i + 1].code != 194) return false;
  uint32_t label = l[i + 1].extra;
  unsigned flags = kStateZN | kStateC;
  if (!StatesDeadFrom(l, i + 2, flags) || !StatesDeadAtLabel(l, label, flags)) return false;
  l[i].code = INSTR_DEC_MEM_SKIP_IF_Z;
  SInstr& jump = l[i + 1];
  jump.code = INSTR_GOTO;
  jump.operand = label;
  jump.extra = 0;
  return true;
}

// 18: a constant AND that is always 0 before a branch if Z.
bool Rule18(InstrList& l, size_t i) {
  if (i + 3 > l.size() || l[i].code != 64 || l[i + 1].code != 166 || l[i + 2].code != 193)
    return false;
  if (l[i + 1].kind != kRecordConstant || (SelectedByte(l[i]) & SelectedByte(l[i + 1])) != 0)
    return false;
  uint32_t label = l[i + 2].extra;
  if (!StatesDeadAtLabel(l, label, kStateW | kStateZN)) return false;
  SInstr& jump = l[i + 2];
  jump.code = INSTR_GOTO;
  jump.operand = label;
  jump.extra = 0;
  EraseRecords(&l, {i, i + 1});
  return true;
}

// 19: AND W into T; load T.
bool Rule19(InstrList& l, size_t i) {
  if (i + 2 > l.size() || l[i].code != 109 || l[i + 1].code != 96) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1];
  if (!SameByte(r0, r1) || !IsUnitTemporary(r0.operand) ||
      UsedFrom(l, i + 2, r0.operand, r0.byte_index))
    return false;
  l[i].code = INSTR_VAL_AND_W_TO_W;
  EraseRecords(&l, {i + 1});
  return true;
}

// 20: load V; store; load V again.
bool Rule20(InstrList& l, size_t i) {
  if (i + 3 > l.size() || l[i].code != 96 || l[i + 1].code != 102 || l[i + 2].code != 96)
    return false;
  if (!SameByte(l[i + 2], l[i]) || !FindUnitVar(l[i].operand)) return false;
  if (IsVolatileOperand(l[i].operand)) return false;
  EraseRecords(&l, {i + 2});
  return true;
}

}  // namespace

void SkipScopeMarkers(const InstrList& list, size_t* position) {
  while (*position < list.size() && IsScopeMarker(list[*position])) ++*position;
}

bool ResultUseScanAllows(const InstrList& l, size_t position) {
  // A skip ends the scan as a change of Z, but the instruction after it may
  // still test the Z that the dropped load set.
  if (!StatesDeadFrom(l, position, kStateZN)) return false;
  for (size_t k = position; k < l.size(); ++k) {
    const SInstr& r = l[k];
    if (IsScopeMarker(r) || IsNeutralMarker(r)) continue;
    if (IsOptimizationOffMarker(r)) return false;
    if (ReadsW(r.code)) return false;
    if (ChangesZeroFlag(r.code)) return true;
    if (KeepsZeroFlag(r.code)) continue;
    return false;
  }
  return true;
}

bool OptimizeLoadsAndStoresOnList(InstrList* list, bool heap_builtin) {
  InstrList& l = *list;
  bool shadow = false, off = false;
  size_t groups_unchanged_before = 0;
  for (size_t i = 0; i < l.size(); ++i) {
    UpdateOptimizationSwitch(l[i], &off);
    if (!shadow && !off) {
      if (Rule1(l, i) || Rule2(l, i) || Rule3(l, i) || Rule4(l, i) || ShiftRun(l, i, true) ||
          ShiftRun(l, i, false) ||
          (i >= groups_unchanged_before && ConstantGroup(l, i, heap_builtin, &groups_unchanged_before)) ||
          RepeatedConstant(l, i, heap_builtin) || Rule9(l, i) || Rule10(l, i) || Rule11(l, i) ||
          Rule12(l, i) || Rule13(l, i) || Rule14(l, i, heap_builtin) || Rule15(l, i) ||
          Rule16(l, i) || Rule17(l, i) || Rule18(l, i) || Rule19(l, i) || Rule20(l, i))
        return true;
    }
    UpdateSkipShadow(l[i], &shadow);
  }
  return false;
}

bool OptimizeLoadsAndStores(CScope* scope) {
  if (!scope) return false;
  CFunction* function = scope->GetFunction();
  const std::string* name = function ? function->GetName() : nullptr;
  bool heap = name && IsHeapBuiltinName(*name);
  return OptimizeLoadsAndStoresOnList(&scope->code, heap);
}

}  // namespace ardix
}  // namespace tarvix
