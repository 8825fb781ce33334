#include "codegen/optimizer/peephole_filter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "codegen/instr_codes.h"
#include "codegen/instr_template.h"
#include "codegen/optimizer/optimization_level.h"
#include "codegen/optimizer/optimizer_records.h"
#include "codegen/optimizer/state_liveness.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

// Every rule sees the list and the position of its first record; it
// rewrites and answers true, or leaves the list alone.
using Rule = bool (*)(InstrList& l, size_t i);

constexpr uint32_t kHighestPlainOperand = 0xFF000003;  // variables, STATUS, INDF0, FSR0L

bool Fits(const InstrList& l, size_t i, size_t n) { return i + n <= l.size(); }
bool Codes(const InstrList& l, size_t i, std::initializer_list<uint32_t> codes) {
  if (!Fits(l, i, codes.size())) return false;
  size_t k = i;
  for (uint32_t c : codes)
    if (l[k++].code != c) return false;
  return true;
}
bool Kind2(const SInstr& r) { return r.kind == kRecordRegister; }

// The current scope's own look-up by id (FindVarById without its parents)
// as a table, made again after any change of a variable list: the filter
// asks it of every operand on each scan, and a deep expression's scope holds
// a temporary per level.
class ScopeIds {
 public:
  CVar* Find(CScope* scope, uint32_t id) {
    if (dynamic_cast<CGlobalScope*>(scope)) return scope->FindVarById(id, false);
    if (scope != scope_ || scope->Serial() != serial_ || VariableChangesTold() != changes_)
      Read(scope);
    auto it = vars_.find(id);
    return it == vars_.end() ? nullptr : it->second;
  }

 private:
  // In the order of the walk, so an id that comes twice keeps its first.
  void Read(CScope* scope) {
    scope_ = scope;
    serial_ = scope->Serial();
    changes_ = VariableChangesTold();
    vars_.clear();
    auto add_all = [&](const CVarContainer* members) {
      if (members)
        for (CVar* member : members->variables) vars_.emplace(member->id, member);
    };
    for (CVar* var : scope->variables) {
      vars_.emplace(var->id, var);
      add_all(MembersOf(var->GetDataType()));
    }
    if (auto* function = dynamic_cast<CFunction*>(scope)) {
      for (CVar* param : function->prototype->params) vars_.emplace(param->id, param);
      if (function->owner_class) add_all(function->owner_class->GetMemberContainer());
    }
  }

  CScope* scope_ = nullptr;
  uint64_t serial_ = 0;
  uint64_t changes_ = 0;
  std::unordered_map<uint32_t, CVar*> vars_;
};

// An unnamed variable of the current scope itself.
bool IsTemporary(uint32_t id) {
  CScope* scope = CurrentScope();
  if (!scope || !IsVariableOperand(id)) return false;
  static ScopeIds ids;
  CVar* var = ids.Find(scope, id);
  return var && var->GetOriginalName().empty();
}
bool RemoveTemporary(uint32_t id) {
  CScope* scope = CurrentScope();
  return scope && scope->RemoveVarById(id);
}
void RemoveTemporaryIfUnused(const InstrList& l, uint32_t id, size_t first, size_t last) {
  if (!UsedOutside(l, id, -1, first, last)) RemoveTemporary(id);
}

void Retarget(SInstr* r, const SInstr& from) {
  r->operand = from.operand;
  r->kind = from.kind;
  r->byte_index = from.byte_index;
  r->extra = from.extra;
}

// 1: store W into T; load T.
bool Rule1(InstrList& l, size_t i) {
  if (!Codes(l, i, {102, 96})) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1];
  if (!Kind2(r0) || !Kind2(r1) || !SameByte(r0, r1) || !IsTemporary(r0.operand)) return false;
  uint32_t t = r0.operand;
  if (UsedOutside(l, t, r0.byte_index, i, i + 1)) return false;
  RemoveTemporaryIfUnused(l, t, i, i + 1);
  auto zero_test_at = [&](size_t k) { return k < l.size() && IsZeroTestCode(l[k].code); };
  bool keep_flags = zero_test_at(i + 2) || (i + 2 < l.size() && l[i + 2].code == 102 &&
                                             zero_test_at(i + 3));
  // The load set Z and N; whoever reads them later keeps them.
  if (!keep_flags && !StatesDeadFrom(l, i + 2, kStateZN)) keep_flags = true;
  if (keep_flags) {
    SInstr& a = l[i];
    a.code = INSTR_VAL_AND_W_TO_W;
    a.kind = kRecordConstant;
    a.operand = 0xFF;
    a.byte_index = 0;
    a.extra = 0;
    EraseRecords(&l, {i + 1});
  } else {
    EraseRecords(&l, {i, i + 1});
  }
  return true;
}

// 2: load a constant with one bit clear; AND it into X.
bool Rule2(InstrList& l, size_t i) {
  if (!Codes(l, i, {64, 109})) return false;
  int bit = SingleBit(SelectedByte(l[i]), true);
  if (bit < 0 || !StatesDeadFrom(l, i + 2, kStateW | kStateZN)) return false;
  l[i + 1].code = INSTR_CLR_BIT;
  l[i + 1].extra = uint32_t(bit);
  EraseRecords(&l, {i});
  return true;
}

// 3: increment or decrement; test the same byte.
bool Rule3(InstrList& l, size_t i) {
  if (!Fits(l, i, 2) || (l[i].code != 105 && l[i].code != 106) || l[i + 1].code != 103)
    return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1];
  if (!Kind2(r0) || !Kind2(r1) || r0.operand > kHighestPlainOperand || !SameByte(r0, r1))
    return false;
  if (IsVolatileOperand(r0.operand)) return false;
  EraseRecords(&l, {i + 1});
  return true;
}

// 4: load X; store into T; rotate T right.
bool Rule4(InstrList& l, size_t i) {
  if (!Codes(l, i, {96, 102, 113})) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1], &r2 = l[i + 2];
  if (r0.operand > kHighestPlainOperand || r1.operand > kHighestPlainOperand) return false;
  if (!SameByte(r1, r2) || !StatesDeadFrom(l, i + 3, kStateW)) return false;
  l[i].code = INSTR_RSHIFT_VAL_TO_W;
  EraseRecords(&l, {i + 2});
  return true;
}

// 5: four rotations right; AND with a constant.
bool Rule5(InstrList& l, size_t i) {
  if (!Codes(l, i, {113, 113, 113, 113, 64, 109})) return false;
  const SInstr& r0 = l[i];
  if (r0.operand > kHighestPlainOperand) return false;
  for (size_t k : {1, 2, 3, 5})
    if (!SameByte(l[i + k], r0)) return false;
  // The rotations through C equal the swap in the low nibble only, and
  // leave their own bits in C.
  if ((SelectedByte(l[i + 4]) & 0xF0) != 0 || !StatesDeadFrom(l, i + 6, kStateC)) return false;
  if (IsVolatileOperand(r0.operand)) return false;
  l[i].code = INSTR_MEM_SWAP_TO_MEM;
  EraseRecords(&l, {i + 1, i + 2, i + 3});
  return true;
}

// 6: rotate T in place; load T.
bool Rule6(InstrList& l, size_t i) {
  if (!Fits(l, i, 2) || l[i + 1].code != 96) return false;
  uint32_t to_w = 0;
  switch (l[i].code) {
    case 112: to_w = 169; break;
    case 113: to_w = 170; break;
    case 138: to_w = 139; break;
    case 140: to_w = 141; break;
    default: return false;
  }
  const SInstr &r0 = l[i], &r1 = l[i + 1];
  if (!Kind2(r0) || !Kind2(r1) || !SameByte(r0, r1) || !IsTemporary(r0.operand)) return false;
  for (size_t k = i + 2; k < l.size(); ++k)
    if (IsUseOf(l[k], r0.operand)) return false;
  l[i].code = to_w;
  EraseRecords(&l, {i + 1});
  return true;
}

// 7: the same constant loaded twice for two stores.
bool Rule7(InstrList& l, size_t i) {
  if (!Codes(l, i, {64, 102, 64, 102})) return false;
  if (l[i].kind != l[i + 2].kind || !SameByte(l[i], l[i + 2])) return false;
  EraseRecords(&l, {i + 2});
  return true;
}

// 8: store W into T; load X; add T into W.
bool Rule8(InstrList& l, size_t i) {
  if (!Codes(l, i, {102, 96, 160})) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1], &r2 = l[i + 2];
  if (!Kind2(r0) || !Kind2(r1) || !Kind2(r2) || !SameByte(r0, r2)) return false;
  if (!IsTemporary(r0.operand) || SameByte(r0, r1)) return false;
  if (UsedOutside(l, r0.operand, r0.byte_index, i, i + 2)) return false;
  RemoveTemporaryIfUnused(l, r0.operand, i, i + 2);
  l[i + 1].code = INSTR_VAL_ADD_W_TO_W;
  EraseRecords(&l, {i, i + 2});
  return true;
}

// 9: two addresses through A and B; A copied on into C.
bool Rule9(InstrList& l, size_t i) {
  if (!Codes(l, i, {174, 102, 174, 102, 96, 102})) return false;
  const SInstr &r1 = l[i + 1], &r3 = l[i + 3], &r4 = l[i + 4], &r5 = l[i + 5];
  if (!Kind2(r1) || !Kind2(r3) || !Kind2(r4) || !Kind2(r5) || !SameByte(r1, r4)) return false;
  if (SameByte(r3, r1) || SameByte(r5, r3)) return false;
  if (UsedOutside(l, r1.operand, r1.byte_index, i, i + 5)) return false;
  if (!StatesDeadFrom(l, i + 6, kStateW | kStateZN)) return false;
  l[i + 1] = l[i + 5];
  EraseRecords(&l, {i + 4, i + 5});
  return true;
}

// 10: a logic operation into W stored into T and tested again.
bool Rule10(InstrList& l, size_t i) {
  if (!Fits(l, i, 4)) return false;
  uint32_t c0 = l[i].code;
  if ((c0 != 164 && c0 != 165 && c0 != 166) || l[i + 1].code != 102 || l[i + 2].code != 103 ||
      !IsZeroTestCode(l[i + 3].code))
    return false;
  const SInstr &r1 = l[i + 1], &r2 = l[i + 2];
  if (!Kind2(r1) || !Kind2(r2) || !SameByte(r1, r2) || !IsTemporary(r1.operand)) return false;
  if (UsedOutside(l, r1.operand, r1.byte_index, i, i + 2)) return false;
  RemoveTemporaryIfUnused(l, r1.operand, i, i + 2);
  EraseRecords(&l, {i + 1, i + 2});
  return true;
}

// 11: a one-bit mask and a branch on Z at the end of the list.
bool Rule11(InstrList& l, size_t i) {
  if (i + 3 != l.size() || l[i].code != 64 || l[i + 1].code != 166) return false;
  uint32_t c2 = l[i + 2].code;
  if ((c2 != 193 && c2 != 194) || !Kind2(l[i + 1])) return false;
  int bit = SingleBit(SelectedByte(l[i]), false);
  uint32_t label = l[i + 2].extra;
  if (bit < 0 || !StatesDeadAtLabel(l, label, kStateW | kStateZN)) return false;
  l[i + 1].code = c2 == 193 ? INSTR_TEST_BIT_SKIP_IF_SET : INSTR_TEST_BIT_SKIP_IF_CLR;
  l[i + 1].extra = uint32_t(bit);
  SInstr& jump = l[i + 2];
  jump.code = INSTR_GOTO;
  jump.kind = kRecordSelector;
  jump.operand = label;
  jump.byte_index = 0;
  jump.extra = 0;
  EraseRecords(&l, {i});
  return true;
}

// 12: one-bit mask, branch if Z to L1, test Y, L1: branch if Z to L2.
bool Rule12(InstrList& l, size_t i) {
  if (!Codes(l, i, {64, 166, 193, 103, 272, 193})) return false;
  const SInstr &r1 = l[i + 1], &r2 = l[i + 2], &r4 = l[i + 4], &r5 = l[i + 5];
  if (!Kind2(r1) || r4.operand != r2.extra) return false;
  int bit = SingleBit(SelectedByte(l[i]), false);
  if (bit < 0) return false;
  uint32_t l1 = r2.extra, l2 = r5.extra;
  if (LabelIsNamed(l, l1, i + 2, i + 4)) return false;
  if (!StatesDeadFrom(l, i + 6, kStateW) || !StatesDeadAtLabel(l, l2, kStateW | kStateZN))
    return false;
  SInstr x = r1;
  Retarget(&l[i + 4], l[i + 3]);
  l[i + 4].code = l[i + 3].code;
  SInstr& skip = l[i + 2];
  skip.code = INSTR_TEST_BIT_SKIP_IF_SET;
  skip.kind = kRecordRegister;
  skip.operand = x.operand;
  skip.byte_index = x.byte_index;
  skip.extra = uint32_t(bit);
  SInstr& jump = l[i + 3];
  jump.code = INSTR_GOTO;
  jump.kind = kRecordSelector;
  jump.operand = l2;
  jump.byte_index = 0;
  jump.extra = 0;
  EraseRecords(&l, {i, i + 1});
  return true;
}

// 13: store W into T; increment T; load T; store into D.
bool Rule13(InstrList& l, size_t i) {
  if (!Codes(l, i, {102, 105, 96, 102})) return false;
  const SInstr &r0 = l[i], &r3 = l[i + 3];
  if (!SameByte(r0, l[i + 1]) || !SameByte(r0, l[i + 2]) || r3.operand == r0.operand) return false;
  if (!IsTemporary(r0.operand) || UsedOutside(l, r0.operand, r0.byte_index, i, i + 3))
    return false;
  if (!StatesDeadFrom(l, i + 4, kStateW)) return false;
  RemoveTemporaryIfUnused(l, r0.operand, i, i + 3);
  SInstr d = r3;
  Retarget(&l[i], d);
  Retarget(&l[i + 1], d);
  EraseRecords(&l, {i + 2, i + 3});
  return true;
}

// 14: a two-byte copy from S into U through two temporaries.
bool Rule14(InstrList& l, size_t i) {
  if (!Codes(l, i, {96, 102, 96, 102, 96, 102, 96, 102})) return false;
  const SInstr* r = &l[i];
  if (r[0].byte_index != 0 || r[2].byte_index != 1 || r[5].byte_index != 0 ||
      r[7].byte_index != 1)
    return false;
  if (r[0].operand != r[2].operand || r[5].operand != r[7].operand ||
      r[1].operand != r[4].operand || r[3].operand != r[6].operand)
    return false;
  // The new order writes U[0] before it reads S[1].
  if (r[5].operand == r[0].operand) return false;
  if (!SameByte(r[1], r[4]) || !SameByte(r[3], r[6])) return false;
  uint32_t t1 = r[1].operand, t2 = r[3].operand;
  if (!IsTemporary(t1) || !IsTemporary(t2)) return false;
  if (UsedOutside(l, t1, r[1].byte_index, i, i + 7) ||
      UsedOutside(l, t2, r[3].byte_index, i, i + 7))
    return false;
  RemoveTemporaryIfUnused(l, t1, i, i + 7);
  if (t2 != t1) RemoveTemporaryIfUnused(l, t2, i, i + 7);
  SInstr u0 = r[5], u1 = r[7];
  Retarget(&l[i + 1], u0);
  Retarget(&l[i + 3], u1);
  EraseRecords(&l, {i + 4, i + 5, i + 6, i + 7});
  return true;
}

// 15: clear T; load T; store into Y.
bool Rule15(InstrList& l, size_t i) {
  if (!Codes(l, i, {104, 96, 102})) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1], &r2 = l[i + 2];
  if (!Kind2(r0) || !Kind2(r1) || !Kind2(r2) || !SameByte(r0, r1) || !IsTemporary(r0.operand))
    return false;
  if (UsedOutside(l, r0.operand, r0.byte_index, i, i + 1)) return false;
  // clrf sets Z only where the load also cleared N.
  if (!StatesDeadFrom(l, i + 3, kStateZN)) return false;
  RemoveTemporaryIfUnused(l, r0.operand, i, i + 1);
  SInstr& load = l[i + 1];
  load.code = INSTR_NUM_TO_W;
  load.kind = kRecordConstant;
  load.operand = 0;
  load.byte_index = 0;
  load.extra = 0;
  l[i + 2].code = INSTR_CLR_MEM;
  EraseRecords(&l, {i});
  return true;
}

// 16: AND into W; store into T; skip if T is zero; GOTO L.
bool Rule16(InstrList& l, size_t i) {
  if (!Codes(l, i, {166, 102, 129, 199})) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1], &r2 = l[i + 2];
  if (!Kind2(r0) || !Kind2(r1) || !Kind2(r2) || r0.operand == r1.operand || !SameByte(r1, r2))
    return false;
  if (!IsTemporary(r1.operand) || UsedOutside(l, r1.operand, -1, i, i + 3)) return false;
  if (!RemoveTemporary(r1.operand)) return false;
  SInstr& jump = l[i + 3];
  jump.code = INSTR_GOTO_IF_NOT_Z;
  jump.extra = jump.operand;
  jump.operand = 0;
  EraseRecords(&l, {i + 1, i + 2});
  return true;
}

// 17: increment FSR0L; access INDF0.
bool Rule17(InstrList& l, size_t i) {
  if (!Fits(l, i, 2) || l[i].code != 105 || !HasSteppingRegisters()) return false;
  const SInstr &r0 = l[i], &r1 = l[i + 1];
  if (!Kind2(r0) || !Kind2(r1) || r0.operand != kRegFSR0L || r0.byte_index != 0 ||
      r1.operand != kRegINDF0 || r1.byte_index != 0)
    return false;
  // The increment's flags go; the access sets only its own.
  unsigned lost = (kStateC | kStateZN) & ~GetStateEffect(r1).writes;
  if (!StatesDeadFrom(l, i + 2, lost)) return false;
  l[i + 1].operand = kRegPREINC0;
  EraseRecords(&l, {i});
  return true;
}

// 18: a bit variable assigned the negation of a bit.
bool Rule18(InstrList& l, size_t i) {
  if (!Codes(l, i, {104, 116, 105, 272, 115, 117, 114, 272})) return false;
  const SInstr* r = &l[i];
  for (size_t k : {0, 1, 2, 4, 5, 6})
    if (!Kind2(r[k])) return false;
  uint32_t t = r[0].operand, x = r[1].operand, y = r[4].operand;
  if (r[2].operand != t || r[5].operand != t || r[6].operand != y) return false;
  // A bit's own negation is a toggle, which set B's cores do not have.
  if (x == y && ActiveTemplateSet() == TemplateSet::kB) return false;
  if (x == t || y == t) return false;
  if (r[1].extra != r[3].operand || r[5].extra != r[7].operand) return false;
  if (r[4].byte_index != 0 || r[6].byte_index != 0 || r[4].extra != 0 || r[6].extra != 0)
    return false;
  if (!IsTemporary(t) || UsedOutside(l, t, -1, i, i + 7)) return false;
  CVar* xv = FindScopeVar(x);
  CVar* yv = FindScopeVar(y);
  if (!xv || !yv || xv->GetBitSize() != 1 || yv->GetBitSize() != 1) return false;
  uint32_t l1 = r[3].operand, l2 = r[7].operand;
  if (LabelIsNamed(l, l1, i + 1, i + 1) || LabelIsNamed(l, l2, i + 5, i + 5)) return false;
  if (!StatesDeadFrom(l, i + 8, kStateZN | kStateC)) return false;
  if (!RemoveTemporary(t)) return false;
  SInstr first = r[0];
  auto bit_record = [&](uint32_t code, uint32_t var, uint32_t extra) {
    SInstr b = first;
    b.code = code;
    b.kind = kRecordRegister;
    b.operand = var;
    b.byte_index = 0;
    b.extra = extra;
    return b;
  };
  if (x == y) {
    l[i] = bit_record(INSTR_TOGGLE_BIT, y, 0);
    EraseRecords(&l, {i + 1, i + 2, i + 3, i + 4, i + 5, i + 6, i + 7});
    return true;
  }
  l[i] = bit_record(INSTR_CLR_BIT, y, 0);
  l[i + 1] = bit_record(INSTR_GOTO_IF_BIT_SET, x, l1);
  l[i + 2] = bit_record(INSTR_SET_BIT, y, 0);
  SInstr label = first;
  label.code = INSTR_LABEL;
  label.kind = kRecordSelector;
  label.operand = l1;
  label.byte_index = 0;
  label.extra = 0;
  l[i + 3] = label;
  EraseRecords(&l, {i + 4, i + 5, i + 6, i + 7});
  return true;
}

// 19 and 20: a value pushed on the software stack and popped at once into
// another temporary.
bool PushPop(InstrList& l, size_t i, bool post_increment) {
  size_t n = post_increment ? 6 : 7;
  if (!Fits(l, i, n)) return false;
  const SInstr* r = &l[i];
  if (r[0].code != 106 || r[1].code != 96 || r[2].code != 102 || r[3].code != 282 ||
      r[4].code != 96 || r[5].code != 102)
    return false;
  if (!post_increment && r[6].code != 105) return false;
  if (r[0].operand != kRegFSR0L || r[2].operand != kRegINDF0) return false;
  if (post_increment ? r[4].operand != kRegPOSTINC0
                     : (r[4].operand != kRegINDF0 || r[6].operand != kRegFSR0L))
    return false;
  if (r[1].byte_index != r[5].byte_index) return false;
  uint32_t t1 = r[1].operand, t2 = r[5].operand;
  if (!IsTemporary(t1) || !IsTemporary(t2)) return false;
  CVar* t2v = CurrentScope()->FindVarById(t2, false);
  if (!t2v || t2v->owner_scope != r[3].operand) return false;
  if (!StatesDeadFrom(l, i + n, kStateW | kStateZN | kStateC)) return false;
  uint16_t byte = r[1].byte_index;
  for (size_t k = i + n; k < l.size(); ++k)
    if (IsUseOf(l[k], t2) && l[k].byte_index == byte) l[k].operand = t1;
  bool used = false;
  for (size_t k = i + n; k < l.size(); ++k) used = used || IsUseOf(l[k], t2);
  if (!used) RemoveTemporary(t2);
  if (post_increment)
    EraseRecords(&l, {i + 4, i + 5, i, i + 1, i + 2});
  else
    EraseRecords(&l, {i + 4, i + 5, i + 6, i, i + 1, i + 2});
  return true;
}
bool Rule19(InstrList& l, size_t i) { return PushPop(l, i, false); }
bool Rule20(InstrList& l, size_t i) { return PushPop(l, i, true); }

const Rule kRules[] = {Rule1,  Rule2,  Rule3,  Rule4,  Rule5,  Rule6,  Rule7,
                       Rule8,  Rule9,  Rule10, Rule11, Rule12, Rule13, Rule14,
                       Rule15, Rule16, Rule17, Rule18, Rule19, Rule20};

uint32_t HighHalf(uint32_t low) {
  switch (low) {
    case kRegFSR0L: return kRegFSR0H;
    case kRegFSR1L: return kRegFSR1H;
    case kRegFSR2L: return kRegFSR2H;
    default: return 0;
  }
}

}  // namespace

namespace {

// The records each rule reads from its position on; a rewrite changes no
// record outside them (the push-and-pop rules also rename later uses of
// their second temporary).
const size_t kRuleReach[] = {4, 2, 2, 3, 6, 2, 4, 3, 6, 4, 3, 6, 4, 8, 3, 4, 2, 8, 7, 6};
constexpr size_t kLongestReach = 8;
// The codes a rule's first record can have (0 ends a row).
const uint32_t kRuleFirstCodes[][4] = {
    {102}, {64}, {105, 106}, {96}, {113}, {112, 113, 138, 140}, {64}, {102}, {174},
    {164, 165, 166}, {64}, {64}, {102}, {96}, {104}, {166}, {105}, {104}, {106}, {106}};
constexpr size_t kEndRule = 10;                 // matches only three records from the end
constexpr size_t kLabelRules[] = {10, 11, 17};  // look at labels and jumps anywhere
constexpr size_t kPushPopRules[] = {18, 19};
static_assert(sizeof(kRuleReach) / sizeof(kRuleReach[0]) == sizeof(kRules) / sizeof(kRules[0]),
              "a reach for every rule");

void RestartingFilter(InstrList& l) {
  bool changed = true;
  while (changed) {
    changed = false;
    for (Rule rule : kRules) {
      bool off = false;
      for (size_t i = 0; i < l.size() && !changed; ++i) {
        UpdateOptimizationSwitch(l[i], &off);
        if (!off) changed = rule(l, i);
      }
      if (changed) break;
    }
  }
}

bool IsJumpOrLabel(const SInstr& r) {
  uint32_t target = 0;
  return r.code == INSTR_LABEL || GetJumpTarget(r, &target) || GetStateEffect(r).boundary ||
         r.code == INSTR_GOTO_UNRESOLVED ||
         (r.code >= INSTR_BC_UNRESOLVED && r.code <= INSTR_BZ_UNRESOLVED);
}

uint64_t UseKey(const SInstr& r) { return (uint64_t(r.operand) << 16) | r.byte_index; }

// The earliest record with each operand (of any kind: a rule may ask about
// the uses of an operand it reads from a record that is no use itself), as
// a lower bound: records only ever leave the list, each moving the later
// ones one place down, except that new records may come before all of them.
class FirstUses {
 public:
  explicit FirstUses(const InstrList& l) {
    for (size_t i = 0; i < l.size(); ++i) Note(l[i].operand, i);
  }
  void Note(uint32_t id, size_t position) {
    int64_t v = int64_t(position) + erased_ - inserted_;
    auto it = first_.find(id);
    if (it == first_.end()) first_.emplace(id, v);
    else if (v < it->second) it->second = v;
  }
  void Erased(size_t count) { erased_ += int64_t(count); }
  // `count` records come before every record the positions count.
  void Inserted(size_t count) { inserted_ += int64_t(count); }
  // SIZE_MAX for an operand that no record has used.
  size_t LowerBound(uint32_t id) const {
    auto it = first_.find(id);
    if (it == first_.end()) return SIZE_MAX;
    int64_t v = it->second - erased_ + inserted_;
    return v > 0 ? size_t(v) : 0;
  }

 private:
  // position + records erased before - records inserted before
  std::unordered_map<uint32_t, int64_t> first_;
  int64_t erased_ = 0;
  int64_t inserted_ = 0;
};

// What a run of the resuming filter leaves behind: the list as it left it,
// in which no rule matches, and what the run knew of it. The expansions
// filter the whole of their code, which begins with their operands' code,
// filtered before: a run over a list that begins with these records scans
// again only where the records that follow them (or differ from them) can
// give a rule a match, by the same reach as after a rewrite of its own.
struct SettledList {
  InstrList records;
  std::unique_ptr<FirstUses> uses;  // over `records`; built when first needed
  size_t first_rule9 = 0;           // no record of rule 9's first code before it
  // The state the rules read besides the records: the scope and what
  // joined the scopes since, the unit, the core and the level.
  uint64_t generation = 0;
  uint32_t last_id = 0;
  size_t joins = 0;
  const CScope* scope = nullptr;
  uint64_t scope_serial = 0;
  TemplateSet set = TemplateSet::kA;
  bool stepping = false;
  int level = 0;
};

constexpr size_t kRule9 = 8;
constexpr size_t kSettledKept = 8;
std::vector<std::unique_ptr<SettledList>> g_settled;  // the latest last

size_t FirstRule9Record(const InstrList& l, size_t from) {
  for (size_t i = from; i < l.size(); ++i)
    if (l[i].code == kRuleFirstCodes[kRule9][0]) return i;
  return SIZE_MAX;
}

bool StillHolds(const SettledList& s) {
  CScope* scope = CurrentScope();
  return s.generation == ObjectIdGeneration() && scope == s.scope && scope &&
         scope->Serial() == s.scope_serial && LowestJoinedIdSince(s.joins) > s.last_id &&
         s.set == ActiveTemplateSet() && s.stepping == HasSteppingRegisters() &&
         s.level == GetOptimizationLevel();
}

// The number of leading records that `l` from `offset` on shares with
// `records`.
size_t CommonRecords(const InstrList& l, size_t offset, const InstrList& records) {
  if (offset >= l.size()) return 0;
  const SInstr* a = l.data() + offset;
  size_t n = std::min(l.size() - offset, records.size());
  size_t i = 0;
  constexpr size_t kBlock = 64;
  while (i + kBlock <= n && std::memcmp(&a[i], &records[i], kBlock * sizeof(SInstr)) == 0)
    i += kBlock;
  while (i < n && std::memcmp(&a[i], &records[i], sizeof(SInstr)) == 0) ++i;
  return i;
}

// The most new records looked for before a remembered list: an operation
// can put its own code before its operand's (an index saved before the
// access it is used in).
constexpr size_t kLongestPrefix = 32;

// Takes the remembered list that the most records of `l` match, from its
// first record or from one of the first kLongestPrefix after it; `offset`
// is where the match begins. A longer list that shares less than half of
// `l` is left for a later one: the run scans most of `l` anyway, and would
// leave only its own records in place of the longer list.
std::unique_ptr<SettledList> ClaimSettled(const InstrList& l, size_t* common, size_t* offset) {
  size_t best = 0, at = 0, found = g_settled.size();
  for (size_t k = 0; k < g_settled.size(); ++k) {
    const SettledList& s = *g_settled[k];
    if (s.records.empty() || !StillHolds(s)) continue;
    size_t n = CommonRecords(l, 0, s.records);
    if (n > best) best = n, at = 0, found = k;
    for (size_t p = 1; p <= kLongestPrefix && p < l.size(); ++p) {
      if (std::memcmp(&l[p], &s.records[0], sizeof(SInstr)) != 0) continue;
      n = CommonRecords(l, p, s.records);
      if (n > best) best = n, at = p, found = k;
    }
  }
  *common = best;
  *offset = at;
  if (found == g_settled.size() ||
      (2 * best < l.size() && g_settled[found]->records.size() > l.size())) {
    *common = *offset = 0;
    return nullptr;
  }
  std::unique_ptr<SettledList> s = std::move(g_settled[found]);
  g_settled.erase(g_settled.begin() + std::ptrdiff_t(found));
  return s;
}

void KeepSettled(std::unique_ptr<SettledList> s) {
  if (g_settled.size() >= kSettledKept) g_settled.erase(g_settled.begin());
  g_settled.push_back(std::move(s));
}

// The filter without restarts from the first record: a rule's scan
// resumes where it left off, behind every place a rewrite can have given
// any rule a new match. The rewrites are the same, in the same order, as
// restarting from the first rule at the first record after each one. A
// rule's match at a position depends on the records it reads, on the
// other uses of the operands it reads (only in presence), on the flags
// and W scans that run forward from it, and for some rules on labels and
// jumps anywhere; a rewrite reaches a position through one of these.
// `settled`, when given, holds the `common` records of `l` from `offset` on
// as a run left them: the records behind them count as one rewrite of the
// rest, and the records before them as new records, scanned from the
// first; between them a rule scans only where those records can reach.
std::unique_ptr<SettledList> ResumingFilter(InstrList& l, std::unique_ptr<SettledList> settled,
                                            size_t common, size_t offset) {
  constexpr size_t kCount = sizeof(kRules) / sizeof(kRules[0]);
  size_t from[kCount] = {};  // no match of the rule before this position
  // No match of the rule in [skip_from, skip_to[rule]) either.
  size_t skip_from = 0;
  size_t skip_to[kCount] = {};
  std::unique_ptr<FirstUses> uses;  // built at the first rewrite
  std::vector<SInstr> before;
  const unsigned kStates = kStateW | kStateZN | kStateC;

  // The backward reach of the forward scans of W, Z, N and C to `at`; sets
  // `labels` when a label's scan can reach it.
  auto scan_low = [&](size_t at, bool* labels) {
    unsigned open = kStates;
    size_t k = at;
    bool stopped = false;
    while (k > 0) {
      --k;
      StateEffect e = GetStateEffect(l[k]);
      if (e.passes) continue;
      if (e.boundary) {
        stopped = true;
        *labels = *labels || l[k].code == INSTR_LABEL;
        break;
      }
      open &= ~e.writes;
      if (!open) {
        stopped = true;
        break;
      }
    }
    size_t low = stopped ? k + 1 : 0;
    return low >= kLongestReach ? low - kLongestReach : 0;
  };

  size_t lowest_change = 0;  // no record before it differs from `settled`'s
  size_t first9 = 0;         // no record of rule 9's first code before it
  // Lowers `low` (for rule 9, `low9`) to where the first use of each
  // operand whose use count changed can be reached from, `shift` records on
  // from where `uses` has it.
  auto lower_to_moved_uses = [&](const std::unordered_map<uint64_t, int>& delta,
                                 const std::vector<uint32_t>& ids, size_t shift, size_t* low,
                                 size_t* low9) {
    std::unordered_map<uint32_t, bool> moved;
    for (const auto& d : delta)
      if (d.second != 0) moved[uint32_t(d.first >> 16)] = true;
    for (uint32_t id : ids) {
      auto it = moved.find(id);
      if (it == moved.end() || !it->second) continue;
      it->second = false;  // once per operand
      size_t first = uses->LowerBound(id);
      if (first == SIZE_MAX) continue;
      first += shift;
      size_t reach = first >= kLongestReach ? first - kLongestReach : 0;
      // Only rule 9 asks about the uses of an operand that is no
      // temporary; a variable only ever stops being one during a run.
      if (IsTemporary(id))
        *low = std::min(*low, reach);
      else
        *low9 = std::min(*low9, std::max(reach, first9));
    }
  };
  if (settled && offset == 0) {
    const InstrList& old = settled->records;
    lowest_change = common;
    first9 = settled->first_rule9 < common ? settled->first_rule9 : FirstRule9Record(l, common);
    uses = std::move(settled->uses);
    if (!uses) uses.reset(new FirstUses(old));
    for (size_t k = common; k < l.size(); ++k) uses->Note(l[k].operand, k);
    for (size_t& f : from) f = l.size();
    // Records from `common` on replace the old list's: every rule scans
    // again from where they reach.
    size_t low = common >= kLongestReach ? common - kLongestReach : 0;
    size_t low9 = SIZE_MAX;
    bool labels = false;
    std::unordered_map<uint64_t, int> delta;
    std::vector<uint32_t> ids;
    for (size_t k = common; k < old.size(); ++k) {
      labels = labels || IsJumpOrLabel(old[k]);
      if (old[k].kind == kRecordRegister && HasDataOperand(old[k].code)) {
        --delta[UseKey(old[k])];
        ids.push_back(old[k].operand);
      }
    }
    for (size_t k = common; k < l.size(); ++k) {
      labels = labels || IsJumpOrLabel(l[k]);
      if (l[k].kind == kRecordRegister && HasDataOperand(l[k].code)) {
        ++delta[UseKey(l[k])];
        ids.push_back(l[k].operand);
      }
    }
    lower_to_moved_uses(delta, ids, 0, &low, &low9);
    low = std::min(low, scan_low(common, &labels));
    for (size_t& f : from) f = std::min(f, low);
    from[kRule9] = std::min(from[kRule9], low9);
    if (labels)
      for (size_t r : kLabelRules) from[r] = 0;
  } else if (settled) {
    // The old list's first `common` records lie at [offset, end): the
    // records before them are new and scanned from the first; between them
    // a rule scans again only from where the records before and behind
    // them reach, through the uses of an operand they changed and the
    // scans of W and the flags that run into the records behind.
    const InstrList& old = settled->records;
    const size_t end = offset + common;
    first9 = SIZE_MAX;
    for (size_t k = 0; k < offset && first9 == SIZE_MAX; ++k)
      if (l[k].code == kRuleFirstCodes[kRule9][0]) first9 = k;
    if (first9 == SIZE_MAX)
      first9 = settled->first_rule9 < common ? offset + settled->first_rule9
                                             : FirstRule9Record(l, end);
    uses = std::move(settled->uses);
    if (!uses) uses.reset(new FirstUses(old));
    size_t low = end >= kLongestReach ? end - kLongestReach : 0;
    size_t low9 = SIZE_MAX;
    bool labels = false;
    std::unordered_map<uint64_t, int> delta;
    std::vector<uint32_t> ids;
    auto count = [&](const SInstr& r, int by) {
      labels = labels || IsJumpOrLabel(r);
      if (r.kind == kRecordRegister && HasDataOperand(r.code)) {
        delta[UseKey(r)] += by;
        ids.push_back(r.operand);
      }
    };
    for (size_t k = common; k < old.size(); ++k) count(old[k], -1);
    for (size_t k = 0; k < offset; ++k) count(l[k], 1);
    for (size_t k = end; k < l.size(); ++k) count(l[k], 1);
    // The first uses among the old records lie `offset` records on now.
    lower_to_moved_uses(delta, ids, offset, &low, &low9);
    low = std::min(low, scan_low(end, &labels));
    uses->Inserted(offset);
    for (size_t k = 0; k < offset; ++k) uses->Note(l[k].operand, k);
    for (size_t k = end; k < l.size(); ++k) uses->Note(l[k].operand, k);
    skip_from = offset;
    for (size_t& to : skip_to) to = std::max(low, offset);
    skip_to[kRule9] = std::max(std::min(low, low9), offset);
    if (labels)
      for (size_t r : kLabelRules) skip_to[r] = 0;
  }

  for (;;) {
    size_t rule = 0, at = 0;
    bool changed = false;
    for (; rule < kCount && !changed; ++rule) {
      size_t start = from[rule];
      if (rule == kEndRule) start = l.size() >= 3 ? std::max(start, l.size() - 3) : l.size();
      const uint32_t* firsts = kRuleFirstCodes[rule];
      // The scan stops at `stop`, and goes on from `resume` past the
      // records where the rule is known to have no match.
      size_t stop = l.size(), resume = l.size();
      if (skip_to[rule] > skip_from) {
        if (start >= skip_from)
          start = std::max(start, skip_to[rule]);
        else
          stop = skip_from, resume = skip_to[rule];
      }
      for (size_t i = start;; ++i) {
        if (i >= stop) {
          if (resume >= l.size()) break;
          i = resume;
          stop = resume = l.size();
        }
        uint32_t c = l[i].code;
        if (c != firsts[0] && (firsts[1] == 0 || (c != firsts[1] && c != firsts[2] && c != firsts[3])))
          continue;
        size_t reach = std::min(kRuleReach[rule], l.size() - i);
        before.assign(l.begin() + std::ptrdiff_t(i), l.begin() + std::ptrdiff_t(i + reach));
        size_t old_size = l.size();
        if (kRules[rule](l, i)) {
          changed = true;
          at = i;
          lowest_change = std::min(lowest_change, at);
          // Where the rewrite reaches back to.
          size_t erased = old_size - l.size();
          size_t after_end = i + reach - erased;
          size_t low = at >= kLongestReach ? at - kLongestReach : 0;
          bool labels = false;
          // Operands whose uses changed in presence.
          std::unordered_map<uint64_t, int> delta;
          std::vector<uint32_t> ids;
          for (const SInstr& r : before) {
            labels = labels || IsJumpOrLabel(r);
            if (r.kind == kRecordRegister && HasDataOperand(r.code)) {
              --delta[UseKey(r)];
              ids.push_back(r.operand);
            }
          }
          for (size_t k = i; k < after_end; ++k) {
            labels = labels || IsJumpOrLabel(l[k]);
            if (l[k].kind == kRecordRegister && HasDataOperand(l[k].code)) {
              ++delta[UseKey(l[k])];
              ids.push_back(l[k].operand);
            }
          }
          if (!uses)
            uses.reset(new FirstUses(l));  // the list as it is now
          else
            uses->Erased(erased);
          for (size_t k = i; k < after_end; ++k) uses->Note(l[k].operand, k);
          bool push_pop = rule == kPushPopRules[0] || rule == kPushPopRules[1];
          for (uint32_t id : ids) {
            bool moved = push_pop;
            for (const auto& d : delta)
              if (d.second != 0 && uint32_t(d.first >> 16) == id) moved = true;
            if (!moved) continue;
            size_t first = uses->LowerBound(id);
            if (first == SIZE_MAX) continue;
            low = std::min(low, first >= kLongestReach ? first - kLongestReach : 0);
          }
          low = std::min(low, scan_low(at, &labels));
          for (size_t& f : from) f = std::min(f, low);
          for (size_t& to : skip_to) to = std::min(to, low);
          if (labels)
            for (size_t r : kLabelRules) from[r] = 0, skip_to[r] = 0;
          break;
        }
      }
      if (!changed) from[rule] = l.size();
    }
    if (!changed) break;
  }

  // What the next run over a list that begins with this one needs.
  std::unique_ptr<SettledList> left(new SettledList);
  if (settled && offset != 0) {
    left->records = std::move(settled->records);
    left->records.assign(l.begin(), l.end());
    left->first_rule9 = FirstRule9Record(l, 0);
  } else if (settled) {
    left->records = std::move(settled->records);
    left->records.resize(std::min(lowest_change, left->records.size()));
    left->records.insert(left->records.end(), l.begin() + std::ptrdiff_t(left->records.size()),
                         l.end());
    left->first_rule9 = first9 < lowest_change ? first9 : FirstRule9Record(l, lowest_change);
  } else {
    left->records = l;
    left->first_rule9 = FirstRule9Record(l, 0);
  }
  left->uses = std::move(uses);
  left->generation = ObjectIdGeneration();
  left->last_id = LastObjectId();
  left->joins = ScopeJoinCount();
  left->scope = CurrentScope();
  left->scope_serial = left->scope ? left->scope->Serial() : 0;
  left->set = ActiveTemplateSet();
  left->stepping = HasSteppingRegisters();
  left->level = GetOptimizationLevel();
  return left;
}

}  // namespace

void PeepholeFilter(InstrList* list) {
  if (GetOptimizationLevel() < 1) return;
  InstrList& l = *list;
  size_t common = 0, offset = 0;
  std::unique_ptr<SettledList> settled = ClaimSettled(l, &common, &offset);
  // Code where optimisation is switched off takes the plain form, which
  // follows the switches from the first record (a remembered list has
  // none).
  for (size_t i = 0; i < l.size(); ++i) {
    if (settled && i == offset) i += common;
    if (i < l.size() && l[i].code == DBG_OPTIMIZATION) return RestartingFilter(l);
  }
  KeepSettled(ResumingFilter(l, std::move(settled), common, offset));
}

void RestartingPeepholeFilter(InstrList* list) {
  if (GetOptimizationLevel() >= 1) RestartingFilter(*list);
}

void FilterAccessPathCode(InstrList* list) {
  InstrList& l = *list;
  while (GetOptimizationLevel() >= 1) {
    for (SInstr& r : l) {
      if (!IsFileRegisterCode(r.code) || r.byte_index != 1) continue;
      if (uint32_t high = HighHalf(r.operand)) {
        r.operand = high;
        r.byte_index = 0;
      }
    }
    if (l.size() < 4) return;
    bool merged = false;
    for (size_t i = 0; i + 4 <= l.size() && !merged; ++i) {
      if (!Codes(l, i, {64, 99, 64, 99}) || !SameByte(l[i + 1], l[i + 3])) continue;
      // One addition leaves another carry and another W than two.
      if (!StatesDeadFrom(l, i + 4, kStateC | kStateW)) continue;
      l[i].operand = uint32_t(SelectedByte(l[i])) + SelectedByte(l[i + 2]);
      l[i].byte_index = 0;
      EraseRecords(&l, {i + 2, i + 3});
      merged = true;
    }
    if (!merged) return;
  }
}

}  // namespace ardix
}  // namespace tarvix
