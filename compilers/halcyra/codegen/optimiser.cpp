#include "codegen/optimiser.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <unordered_map>

#include "driver/job.h"
#include "driver/settings.h"
#include "ir/id_fields.h"
#include "symbols/expansion_locals.h"
#include "symbols/function.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

std::atomic<uint32_t> optimised_instructions{0};
std::atomic<uint32_t> optimised_registers{0};

namespace instr_ptr_list_maker {

void apply(InstrPtrList& list, const SUnit& unit) {
  switch (unit.kind) {
    case kOperandUnit:
      list_operand(list, unit.operand);
      break;
    case kOperationUnit:
      list_operation(list, unit.operation);
      break;
    case kScopeUnit:
    case kFunctionUnit:
      list_scope(list, unit.scope);
      break;
    default:
      throw std::string("unexpected call of instr_ptr_list_maker::operator()");
  }
}

void list_scope(InstrPtrList& list, const std::shared_ptr<CScope>& scope) {
  if (!scope || !scope->is_active()) return;
  for (const SUnit& unit : scope->get_units()) apply(list, unit);
}

void list_operation(InstrPtrList& list, const OperationPtr& operation) {
  if (!operation) return;
  for (const OperandPtr& operand : operation->get_operands()) list_operand(list, operand);
}

void list_operand(InstrPtrList& list, const OperandPtr& operand) {
  if (!operand) return;
  if (operand->get_kind() == kCodeOperand) list_operation(list, operand->get_operation());
  operand->visit_code([&](InstrList& code) {
    for (SInstr& record : code) list.push_back(&record);
  });
}

}  // namespace instr_ptr_list_maker

namespace {

constexpr uint32_t kMovlw = 64, kAddrLo = 174, kAddrHi = 182, kMovwf = 102, kMovfW = 96,
                   kAddwfF = 99, kAddwfcF = 98, kAddwfW = 160, kAddwfcW = 97, kMark = 284,
                   kMovff = 142, kClrf = 104, kSetf = 130, kLabel = 272, kSkipIfSet = 119,
                   kSkipIfClear = 120, kGoto = 199, kGotoLabel = 17, kCall = 198, kLfsr = 219;

bool In(uint32_t code, uint32_t first, uint32_t last) { return code >= first && code <= last; }

bool IsBarrier(uint32_t c) {
  // A record an earlier pass removed: what stood there was in its block,
  // and the block goes on across it.
  if (c == 0) return false;
  if (!In(c, 3, 255) && !In(c, 8192, 61439)) return true;
  return In(c, 107, 108) || In(c, 116, 117) || In(c, 119, 120) || In(c, 122, 126) || c == 129 ||
         In(c, 132, 135) || In(c, 171, 172) || In(c, 193, 196) || In(c, 198, 201) ||
         In(c, 205, 214);
}

bool IsLoad(uint32_t c) { return c == kMovlw || c == kAddrLo || c == kAddrHi; }

struct SLocation {
  uint32_t id;
  uint16_t byte_index;
  bool operator==(const SLocation& o) const { return id == o.id && byte_index == o.byte_index; }
  bool operator!=(const SLocation& o) const { return !(*this == o); }
};

SLocation At(const SInstr& record) { return SLocation{record.operand, record.byte_index}; }
bool IsVar(const SInstr& record) { return record.kind == kModeVariable; }

// The id fields are only read here: the record is not copied for the
// walk, which hands out pointers into the record it is given.
SInstr& Unwritten(const SInstr& record) { return const_cast<SInstr&>(record); }

// Every variable field of the table counts, a movff destination included;
// a variable whose address is loaded into an FSR is no byte of it.
template <typename Visit>
void ForEachUse(const SInstr& record, Visit visit) {
  ForEachIdField(Unwritten(record), [&](const SIdField& field) {
    if (field.kind == EIdKind::kVariable && field.byte_index)
      visit(SLocation{*field.id, *field.byte_index});
  });
}

// The variables whose address the record loads into an FSR (lfsr): any of
// their bytes can be read or written through it.
template <typename Visit>
void ForEachPointed(const SInstr& record, Visit visit) {
  ForEachIdField(Unwritten(record), [&](const SIdField& field) {
    if (field.kind == EIdKind::kVariable && !field.byte_index) visit(*field.id);
  });
}

uint64_t Key(const SLocation& location) {
  return (uint64_t(location.id) << 16) | location.byte_index;
}

bool IsPseudoJump(uint32_t c) { return In(c, 7, 10); }

// The instruction after one of these runs only when its condition holds.
bool IsSkip(uint32_t c) {
  return In(c, 17, 22) || In(c, 35, 38) || In(c, 119, 120) || In(c, 122, 126) || c == 129 ||
         In(c, 132, 135) || In(c, 171, 172);
}

// Whether the last instruction before p is a skip (labels, markers and
// removed records stand for none): removing p, or what stands there, would
// hand the skip the instruction after it.
template <typename List>
bool PrecededBySkip(const List& list, size_t p) {
  while (p-- > 0) {
    const uint32_t c = list[p]->code;
    if (c == 0 || In(c, 256, 8191)) continue;
    return IsSkip(c);
  }
  return false;
}

// The first record from p on that is neither removed nor a marker; the
// list's size where none is.
template <typename List>
size_t NextInstruction(const List& list, size_t p) {
  while (p < list.size() && (list[p]->code == 0 || list[p]->code == kMark)) ++p;
  return p;
}

// Register forms that read their file register and leave it as it is
// (the result goes to W or, for movff, to the second register).
bool ReadsFileOnly(uint32_t c) {
  return c == kMovfW || c == kAddwfcW || c == 128 || c == 137 || c == 139 || c == 141 ||
         c == kAddwfW || c == 161 || In(c, 163, 170) || c == 173 || c == kMovff ||
         c == 0x2001 || c == 0x2003 || c == 0x2005;
}

// Instructions that name a variable for its address rather than its value.
bool TakesAddress(uint32_t c) { return c == kAddrLo || c == kAddrHi || c == 175; }

// The working list as the patterns see it: while a position is tried, the
// positions it reads are noted.
class CReadList {
 public:
  explicit CReadList(const InstrPtrList& list) : list_(list) {}
  SInstr* operator[](size_t p) const {
    if (reads_) reads_->push_back(uint32_t(p));
    return list_[p];
  }
  size_t size() const { return list_.size(); }
  // Whether reads are being noted now.
  bool noting() const { return reads_ != nullptr; }
  // Walks the whole list unnoted (the listings made once per pass).
  InstrPtrList::const_iterator begin() const { return list_.begin(); }
  InstrPtrList::const_iterator end() const { return list_.end(); }
  void Note(std::vector<uint32_t>* reads) const { reads_ = reads; }

 private:
  const InstrPtrList& list_;
  mutable std::vector<uint32_t>* reads_ = nullptr;
};

// The patterns ask again and again whether a location is read or written
// in some stretch of the list, and the trailing run of a list is scanned
// once from each of its positions; both would grow with the square of a
// function's size. The optimiser therefore keeps, per location, the
// positions that use it, and skips a scan that cannot find anything: one
// over a stretch that an earlier scan of the same pattern covered without
// a match, with nothing changed since. Within a scan it tries again only
// the positions whose answer can have changed: a position a pattern tried
// without a match stays settled for that pattern until a record it read,
// a location's set of users it looked at, or the lfsr targets it asked
// about change (a shorter stretch only makes the patterns stricter). A
// chain of rewrites that each enable the next one, one per block of the
// trailing run, thus costs what it rewrites. What it rewrites, and in
// which order, stays the same.
class COptimiser {
 public:
  COptimiser(const std::shared_ptr<CScope>& scope, const InstrPtrList& list)
      : scope_(scope), list_(list), pseudo_jumps_(list.size() + 1, 0) {
    position_readers_.resize(list_.size());
    self_readers_.assign(list_.size(), 0);
    std::fill(std::begin(pass_start_), std::end(pass_start_), UINT32_MAX);
    for (size_t p = 0; p < list_.size(); ++p) {
      Index(p);
      // The patterns never make nor remove a pseudo-jump.
      pseudo_jumps_[p + 1] = pseudo_jumps_[p] + (IsPseudoJump(list_[p]->code) ? 1 : 0);
    }
    for (SBarrierIndex& index : barriers_) index.counts.assign(list_.size() + 1, 0);
    for (size_t p = 0; p < list_.size(); ++p) IndexBarrier(p, 0, StopFlags(*list_[p]));
  }

  // A temporary of the scope, or of one of its inner scopes when the list
  // holds them whole (a function's pass lists its body).
  bool Removable(uint32_t id) {
    if (Pointed(id)) return false;
    if (is_unbound_temp_var(id, scope_)) return true;
    if (!is_temp_var_id(id) || Outward(id)) return false;
    VarPtr variable = InnerVariable(id);
    return variable && variable->get_param_func() == -1;
  }

  // A location only this list's code names: a temporary, or a local of an
  // inline expansion that no record takes the address of (a pointer to it
  // could read it anywhere).
  bool Private(uint32_t id) {
    if (Removable(id)) return !AddressTaken(id);
    if (!is_expansion_local(id)) return false;
    VarPtr variable = Outward(id);
    if (!variable) variable = InnerVariable(id);
    return variable && variable->get_param_func() == -1 && !AddressTaken(id);
  }

  // Each pass over the list's blocks begins here.
  void BeginPass() { std::fill(std::begin(pass_begun_), std::end(pass_begun_), true); }

  template <typename Patterns>
  bool Run(int pattern, size_t s, size_t e, Patterns scan) {
    SClean& clean = clean_[pattern];
    if (clean.valid && clean.changes == changes_ && s >= clean.s && e <= clean.e) return false;
    const bool changed = scan(s, e);
    clean = SClean{!changed, changes_, s, e};
    return changed;
  }

  bool PatternA(size_t s, size_t e) {
    return Scan(0, s, e, [&](size_t j) {
      if (j + 2 >= e) return false;
      SInstr &load = *list_[j], &store = *list_[j + 1], &read = *list_[j + 2];
      if (!IsLoad(load.code) || store.code != kMovwf || read.code != kMovfW) return false;
      if (!IsVar(store) || !IsVar(read) || At(store) != At(read)) return false;
      if (!Removable(store.operand) || UsedBetween(At(store), j + 3, list_.size())) return false;
      Change(j + 1, [&] { store.code = 0; });
      Change(j + 2, [&] { read.code = 0; });
      Count(2, 1);
      return true;
    });
  }

  bool PatternB(size_t s, size_t e) {
    return Scan(1, s, e, [&](size_t i) {
      if (i + 3 >= e) return false;
      SInstr &first = *list_[i], &store = *list_[i + 1], &read = *list_[i + 2];
      if (first.code != kMovfW || store.code != kMovwf || read.code != kMovfW) return false;
      if (!IsVar(store) || !IsVar(read) || At(store) != At(read)) return false;
      if (!Removable(store.operand) || UsedBetween(At(store), 0, i) ||
          UsedBetween(At(store), i + 3, list_.size()))
        return false;
      Change(i + 1, [&] { store.code = 0; });
      Change(i + 2, [&] { read.code = 0; });
      Count(2, 1);
      return true;
    });
  }

  bool PatternC(size_t s, size_t e) {
    return Scan(2, s, e, [&](size_t j) {
      if (j + 1 >= e) return false;
      SInstr &add = *list_[j], &read = *list_[j + 1];
      if ((add.code != kAddwfF && add.code != kAddwfcF) || read.code != kMovfW) return false;
      if (!IsVar(add) || !IsVar(read) || At(add) != At(read)) return false;
      if (!Removable(add.operand) || UsedBetween(At(add), j + 2, list_.size())) return false;
      Change(j, [&] { add.code = add.code == kAddwfF ? kAddwfW : kAddwfcW; });
      Change(j + 1, [&] { read.code = 0; });
      Count(1, 0);
      return true;
    });
  }

  // A value copied into a private location and read back once, further on
  // in the same block: the reader takes the source itself and the copy goes.
  // The copy is a movff, or movf S,W / movwf T when the next record loads W
  // again (so neither W nor the flags that movf set are read before they
  // are replaced). Nothing between may write the source, directly or
  // through an address.
  bool PatternE(size_t s, size_t e) {
    return Scan(4, s, e, [&](size_t i) {
      if (i + 1 >= e) return false;
      SInstr& first = *list_[i];
      if (!IsVar(first)) return false;
      SLocation temp;
      size_t removed = 1;
      if (first.code == kMovff) {
        temp = SLocation{first.operand2, first.byte_index2};
      } else if (first.code == kMovfW && i + 2 < e && list_[i + 1]->code == kMovwf &&
                 IsVar(*list_[i + 1]) && list_[i + 2]->code == kMovfW) {
        temp = At(*list_[i + 1]);
        removed = 2;
      } else {
        return false;
      }
      const SLocation source = At(first);
      if (source == temp || !Private(temp.id) || AfterSkip(i)) return false;
      // The copy and exactly one reader name the temporary in the whole list.
      auto uses = FindUses(temp);
      if (uses == uses_.end() || uses->second.size() != 2) return false;
      const size_t copy_at = i + removed - 1;
      if (*uses->second.begin() != copy_at) return false;
      const size_t j = *uses->second.rbegin();
      if (j <= copy_at || j >= e) return false;
      SInstr& read = *list_[j];
      if (!IsVar(read) || At(read) != temp || !ReadsFileOnly(read.code)) return false;
      if (read.code == kMovff && SLocation{read.operand2, read.byte_index2} == temp) return false;
      if (UsedBetween(source, i + 1, j) || !DirectOnly(copy_at + 1, j)) return false;
      // A register that can change by itself (a port, an indirect one) is
      // still read once, where only literal forms come between (none
      // before PLUSWn, which reads at W's offset).
      if (!PlainSource(source.id) &&
          (removed != 1 || !LiteralsOnly(copy_at + 1, j) ||
           (ReadsAtW(FixedAddress(first)) && NextInstruction(list_, copy_at + 1) != j)))
        return false;
      for (size_t p = i; p <= copy_at; ++p) Change(p, [&] { list_[p]->code = 0; });
      Change(j, [&] {
        read.operand = source.id;
        read.byte_index = source.byte_index;
      });
      Count(uint32_t(removed), 1);
      return true;
    });
  }

  // A temporary that only forwards a value to another variable: the store
  // into the temporary (movwf T, whatever put the value into W, or movff
  // S,T) takes the variable instead, and movf T,W / movwf M go. The moved
  // store must not pass a read or write of the new target, directly or
  // through an address, nor a pseudo-jump that leaves the window; W and the
  // flags that movf T,W set must not be read after the copy before they are
  // replaced, and the temporary must not be read before the store (a loop
  // would bring its value round).
  bool PatternD(size_t s, size_t e) {
    return Scan(3, s, e, [&](size_t k) {
      if (k + 2 >= e) return false;
      SInstr& store = *list_[k];
      SLocation temp;
      if (store.code == kMovwf && IsVar(store) && NextInstruction(list_, s) < k) {
        temp = At(store);
      } else if (store.code == kMovff && IsVar(store) && !AfterSkip(k)) {
        temp = SLocation{store.operand2, store.byte_index2};
        if (temp == At(store)) return false;
      } else {
        return false;
      }
      if (!Removable(temp.id) || UsedBetween(temp, 0, k)) return false;
      // Only a record that uses the temporary can read it back.
      auto uses = FindUses(temp);
      if (uses == uses_.end()) return false;
      bool matched = false;
      for (auto at = uses->second.lower_bound(uint32_t(k + 1));
           at != uses->second.end() && size_t(*at) + 1 < e; ++at) {
        const size_t j = *at;
        SInstr &read = *list_[j], &copy = *list_[j + 1];
        if (read.code != kMovfW || !IsVar(read) || At(read) != temp) continue;
        if (copy.code != kMovwf || !IsVar(copy) || At(copy) == temp) continue;
        const SLocation target = At(copy);
        if (UsedBetween(temp, k + 1, j) || UsedBetween(temp, j + 2, list_.size())) continue;
        if (UsedBetween(target, k + 1, j) || PseudoJumpBetween(k + 1, j)) continue;
        if (store.code == kMovff && At(store) == target) continue;
        VarPtr variable = Lookup(target.id);
        if (!variable || variable->has_numeric_address() || variable->is_volatile() ||
            variable->is_ghost())
          continue;
        if (!Private(target.id) && !DirectOnly(k + 1, j)) continue;
        if (!WAndFlagsReplaced(j + 2)) continue;
        // The position set is changed below: nothing reads the iterator after.
        Change(k, [&] {
          if (store.code == kMovff) {
            store.operand2 = target.id;
            store.byte_index2 = target.byte_index;
          } else {
            store.operand = target.id;
            store.byte_index = target.byte_index;
          }
        });
        Change(j, [&] { read.code = 0; });
        Change(j + 1, [&] { copy.code = 0; });
        Count(2, 0);
        matched = true;
        break;  // the store now names another location
      }
      return matched;
    });
  }

  // A private location worked on in place and then copied out whole to a
  // variable (movf T,W / movwf M, or movff T,M) with nothing reading it
  // after: the work is done in the variable itself and the copy goes. T's
  // first use in the list, inside the block, only writes it (so no value
  // comes round a loop); the variable is named nowhere from there to the
  // copy, and nothing between reaches memory through an address nor jumps
  // out of the window.
  bool PatternRename(size_t s, size_t e) {
    return Scan(6, s, e, [&](size_t j) {
      SInstr& read = *list_[j];
      SLocation temp, target;
      size_t last = j;  // the copy's last record
      if (read.code == kMovff && IsVar(read)) {
        temp = At(read);
        target = SLocation{read.operand2, read.byte_index2};
      } else if (read.code == kMovfW && IsVar(read) && j + 1 < e &&
                 list_[j + 1]->code == kMovwf && IsVar(*list_[j + 1])) {
        temp = At(read);
        target = At(*list_[j + 1]);
        last = j + 1;
      } else {
        return false;
      }
      if (temp == target || temp.id == target.id || !Private(temp.id) || AfterSkip(j)) return false;
      auto uses = FindUses(temp);
      if (uses == uses_.end() || *uses->second.rbegin() != j) return false;
      const size_t k = *uses->second.begin();
      // The block may begin at a skip of a carry chain (btfsc STATUS,C /
      // incfsz y,W / addwf T,F) after the first write.
      if (k >= j || (k < s && !OnlySkipsBetween(k, s)) || AfterSkip(k) ||
          !OnlyWrites(*list_[k], temp))
        return false;
      // A copy of the variable itself into T (x = v; x >>= 1; v = x) goes
      // with the rest.
      const bool from_target = list_[k]->code == kMovff && At(*list_[k]) == target;
      if (UsedBetween(target, from_target ? k + 1 : k, last) || PseudoJumpBetween(k, j))
        return false;
      VarPtr variable = Lookup(target.id);
      if (!variable || variable->has_numeric_address() || variable->is_volatile() ||
          variable->is_ghost())
        return false;
      if (!Private(target.id) && !DirectOnly(k, j)) return false;
      if (last != j && !WAndFlagsReplaced(last + 1)) return false;
      const std::vector<uint32_t> named(uses->second.begin(), uses->second.end());
      for (uint32_t p : named) {
        if (p == j) continue;
        if (from_target && p == k) {
          Change(p, [&] { list_[p]->code = 0; });
          continue;
        }
        Change(p, [&] {
          ForEachIdField(*list_[p], [&](const SIdField& field) {
            if (field.kind == EIdKind::kVariable && field.byte_index && *field.id == temp.id &&
                *field.byte_index == temp.byte_index) {
              *field.id = target.id;
              *field.byte_index = target.byte_index;
            }
          });
        });
      }
      for (size_t p = j; p <= last; ++p) Change(p, [&] { list_[p]->code = 0; });
      Count(uint32_t(last - j + 1 + (from_target ? 1 : 0)), 1);
      return true;
    });
  }

  // A value read back from where it was just stored, or passed through an
  // identity (xorlw 0, iorlw 0, andlw 0xFF), right behind an instruction
  // that left it in W and set Z and N from it: W and the flags hold it
  // already, so the read goes; a private location that nothing else names
  // loses its store as well.
  bool PatternEcho(size_t s, size_t e) {
    return Scan(7, s, e, [&](size_t p) {
      bool matched = false;
      const SInstr& setter = *list_[p];
      if (!SetsZeroAndSign(setter) || AfterSkip(p)) return matched;
      size_t q = NextInstruction(list_, p + 1);
      // Stores leave W and the flags as they are (not into STATUS or WREG).
      auto plain_store = [&](size_t at) {
        return at < e && list_[at]->code == kMovwf && IsVar(*list_[at]) &&
               Plain(list_[at]->operand, false);
      };
      while (plain_store(q)) {
        const size_t r = NextInstruction(list_, q + 1);
        if (r >= e || list_[r]->code != kMovfW || !IsVar(*list_[r]) ||
            At(*list_[r]) != At(*list_[q]))
          break;
        const SLocation temp = At(*list_[q]);
        if (!PlainSource(temp.id)) break;
        auto uses = FindUses(temp);
        const bool only_here = Private(temp.id) && uses != uses_.end() &&
                               uses->second.size() == 2 && *uses->second.begin() == q &&
                               *uses->second.rbegin() == r;
        if (only_here) {
          Change(q, [&] { list_[q]->code = 0; });
          Count(2, 1);
        } else {
          Count(1, 0);
        }
        Change(r, [&] { list_[r]->code = 0; });
        matched = true;
        q = NextInstruction(list_, r + 1);
        if (!only_here) break;
      }
      while (plain_store(q)) q = NextInstruction(list_, q + 1);
      if (q >= e) return matched;
      const SInstr& identity = *list_[q];
      const bool same = identity.kind == kModeLiteral &&
                        (((identity.code == 164 || identity.code == 165) && identity.operand == 0) ||
                         (identity.code == 166 && identity.operand == 0xFF));
      if (!same) return matched;
      Change(q, [&] { list_[q]->code = 0; });
      Count(1, 0);
      return true;
    });
  }

  // A variable's address loaded into a PIC18 FSR byte by byte (movlw
  // LOW(v) / movwf FSRnL / movlw HIGH(v) / movwf FSRnH) is one lfsr, where
  // W and the flags are replaced before they are read.
  bool PatternLfsr(size_t s, size_t e) {
    if (variant().pic16) return false;
    return Scan(8, s, e, [&](size_t i) {
      SInstr& low = *list_[i];
      if (low.code != kAddrLo || !IsVar(low)) return false;
      const size_t b = NextInstruction(list_, i + 1), c = NextInstruction(list_, b + 1),
                   d = NextInstruction(list_, c + 1);
      if (d >= e) return false;
      const SInstr &store_low = *list_[b], &high = *list_[c], &store_high = *list_[d];
      if (store_low.code != kMovwf || store_high.code != kMovwf || !IsVar(store_low) ||
          !IsVar(store_high) || high.code != kAddrHi || !IsVar(high) || At(high) != At(low))
        return false;
      const uint32_t fsr_low = FixedAddress(store_low);
      const int fsr = fsr_low == 0xFE9 ? 0 : fsr_low == 0xFE1 ? 1 : fsr_low == 0xFD9 ? 2 : -1;
      if (fsr < 0 || FixedAddress(store_high) != fsr_low + 1) return false;
      if (AfterSkip(i) || !WAndFlagsDead(d + 1)) return false;
      const uint32_t offset = low.byte_index;
      Change(i, [&] {
        low.code = kLfsr;
        low.byte_index = uint16_t(fsr);
        low.extra = offset;
      });
      for (size_t p : {b, c, d}) Change(p, [&] { list_[p]->code = 0; });
      if (pointed_listed_ && pointed_.insert(low.operand).second) Heard(kPointedKey | low.operand);
      Count(3, 0);
      return true;
    });
  }

  // The high byte of a value widened with zeros, shifted right through a
  // cleared carry (addlw 0 / rrcf H,F / rrcf L,F): H stays zero and hands
  // the zero carry on, so its rotate goes. H is a private location cleared
  // in the block, named by nothing but removed records since.
  bool PatternZeroRotate(size_t s, size_t e) {
    return Scan(9, s, e, [&](size_t p) {
      SInstr& rotate = *list_[p];
      if (rotate.code != 113 || !IsVar(rotate)) return false;
      const SLocation high = At(rotate);
      const size_t r = NextInstruction(list_, p + 1);
      if (r >= e || list_[r]->code != 113 || !IsVar(*list_[r]) || At(*list_[r]) == high)
        return false;
      size_t q = p;
      while (q > s && (list_[q - 1]->code == 0 || list_[q - 1]->code == kMark)) --q;
      if (q == s) return false;
      const SInstr& carry = *list_[--q];
      if (carry.code != kAddwfW || carry.kind != kModeLiteral || carry.operand != 0 || AfterSkip(q))
        return false;
      if (!Private(high.id)) return false;
      auto uses = FindUses(high);
      if (uses == uses_.end()) return false;
      size_t cleared = list_.size();
      for (auto at = uses->second.lower_bound(uint32_t(p)); at != uses->second.begin();) {
        --at;
        if (list_[*at]->code == 0) continue;
        cleared = *at;
        break;
      }
      if (cleared < s || cleared >= q || list_[cleared]->code != kClrf || AfterSkip(cleared))
        return false;
      Change(p, [&] { rotate.code = 0; });
      Count(1, 0);
      return true;
    });
  }

  // An operation into W stored back into its own register (addwf f,W /
  // movwf f) works on the register (addwf f,F) where W is replaced before
  // it is read: the flags are the operation's either way. And a literal
  // loaded into W again, with nothing between that changes W, goes.
  bool PatternInPlace(size_t s, size_t e) {
    static const uint32_t kToRegister[][2] = {
        {kAddwfcW, kAddwfcF}, {kAddwfW, kAddwfF}, {161, 100}, {128, 127}, {164, 111},
        {165, 110},           {166, 109},         {163, 101}, {167, 105}, {168, 106},
        {169, 112},           {170, 113},         {173, 121}, {137, 136}, {139, 138},
        {141, 140}};
    const bool changed = Scan(10, s, e, [&](size_t p) {
      SInstr& op = *list_[p];
      if (!IsVar(op)) return false;
      uint32_t in_place = 0;
      for (const auto& pair : kToRegister)
        if (op.code == pair[0]) in_place = pair[1];
      if (in_place == 0) return false;
      const size_t q = NextInstruction(list_, p + 1);
      if (q >= e || list_[q]->code != kMovwf || !IsVar(*list_[q]) || At(*list_[q]) != At(op))
        return false;
      if (!Plain(op.operand, false) || AfterSkip(p) || !WReplaced(q + 1)) return false;
      Change(p, [&] { op.code = in_place; });
      Change(q, [&] { list_[q]->code = 0; });
      Count(1, 0);
      return true;
    });
    const bool reloaded = Scan(kReloadScan, s, e, [&](size_t p) {
      const SInstr& load = *list_[p];
      if (load.code != kMovlw || load.kind != kModeLiteral || AfterSkip(p)) return false;
      bool matched = false;
      for (size_t q = NextInstruction(list_, p + 1); q < e; q = NextInstruction(list_, q + 1)) {
        SInstr& record = *list_[q];
        if (record.code == kMovlw && record.kind == kModeLiteral) {
          if (record.operand != load.operand) break;
          Change(q, [&] { record.code = 0; });
          Count(1, 0);
          matched = true;
          continue;
        }
        if (!KeepsW(record)) break;
      }
      return matched;
    });
    return changed || reloaded;
  }

  // A store into a variable's byte that the block stores into again before
  // anything can read it (uc = a + b; uc = a - b;): the first store goes.
  // Between the two nothing names the byte, jumps out of the block, or
  // reaches memory through an address where the variable's address is
  // taken; the second store runs whenever the first did.
  bool PatternOverwritten(size_t s, size_t e) {
    const bool pic18 = !variant().pic16;
    return Scan(11, s, e, [&](size_t p) {
      SInstr& store = *list_[p];
      const uint32_t c = store.code;
      if (!IsVar(store)) return false;
      // Work on the byte in place (a rotate, an addition into it): its
      // flags must go unread as well; the rotates set only the carry of
      // the arithmetic ones.
      const bool arithmetic = c == kAddwfcF || c == kAddwfF || c == 100 || c == 127 || c == 131 ||
                              c == 136 || (pic18 && In(c, 105, 106));
      const bool rotate = In(c, 112, 113);
      const bool in_place = arithmetic || rotate || c == 101 || In(c, 105, 106) ||
                            In(c, 109, 111) || c == 121 || c == 138 || c == 140;
      if (c != kMovwf && c != kClrf && c != kSetf && c != kMovff && !in_place) return false;
      const SLocation written = c == kMovff ? SLocation{store.operand2, store.byte_index2}
                                            : At(store);
      if (c == kMovff && written == At(store)) return false;
      // Leaving out a move leaves out its read, which must not matter.
      if (c == kMovff && !PlainSource(store.operand) && !IsProduct(FixedAddress(store)))
        return false;
      if (in_place && !FlagsDead(p + 1)) return false;
      if ((arithmetic && !CarryReplaced(p + 1, false)) || (rotate && !CarryReplaced(p + 1, true)))
        return false;
      VarPtr variable = Lookup(written.id);
      if (!variable || variable->has_numeric_address() || variable->is_volatile() ||
          variable->is_ghost())
        return false;
      // A step of a PIC12/16 carry chain (btfsc STATUS,C / incfsz y,W /
      // addwf T,F) goes whole, its W unread.
      size_t first = p;
      if (AfterSkip(p)) {
        const size_t increment = PreviousInstruction(p), test = PreviousInstruction(increment);
        if ((c != kAddwfF && c != 100) || increment >= p || test >= p ||
            list_[increment]->code != 171 || !IsVar(*list_[increment]) ||
            !PlainSource(list_[increment]->operand) ||
            !In(list_[test]->code, 119, 120) || !IsVar(*list_[test]) ||
            !IsStatus(FixedAddress(*list_[test])) || list_[test]->extra != 0 || AfterSkip(test) ||
            !WAndFlagsDead(p + 1))
          return false;
        first = test;
      }
      auto uses = FindUses(written);
      if (uses == uses_.end()) return false;
      size_t q = list_.size();
      for (auto at = uses->second.upper_bound(uint32_t(p)); at != uses->second.end(); ++at) {
        if (list_[*at]->code == 0) continue;
        q = *at;
        break;
      }
      if (q == list_.size()) {
        // Never named again: a private location of the function's whole
        // list that nothing else can read.
        if (!scope_->as_function() || (!is_temp_var_id(written.id) && !is_expansion_local(written.id)) ||
            variable->get_param_func() != -1 || variable->is_ret_var() || variable->is_static() ||
            !Private(written.id))
          return false;
      } else {
        // Skips of a carry chain, and calls of the arithmetic routines, may
        // stand between the two stores.
        if ((q >= e && !OnlySkipsBetween(p + 1, q, true)) || !OnlyWrites(*list_[q], written) ||
            AfterSkip(q) || variable->is_ret_var() || variable->get_param_func() != -1)
          return false;
        if (PseudoJumpBetween(p, q)) return false;
        if ((AddressTaken(written.id) || !Private(written.id)) && !DirectOnly(p + 1, q))
          return false;
      }
      if (first == p && AfterSkip(p)) return false;
      if (c == kClrf && !FlagsDead(p + 1)) return false;
      for (size_t r = first; r <= p; ++r)
        if (list_[r]->code != 0 && list_[r]->code != kMark) Change(r, [&] { list_[r]->code = 0; });
      Count(uint32_t(first == p ? 1 : 3), 0);
      return true;
    });
  }

  // An instruction whose only results, W, the flags or the product, are
  // all replaced before anything reads them: a computation whose store an
  // earlier pattern removed. What it reads is plain memory, a literal or
  // the product, so leaving the read out changes nothing else.
  bool PatternDeadResult(size_t s, size_t e) {
    const bool pic18 = !variant().pic16;
    return Scan(12, s, e, [&](size_t p) {
      SInstr& record = *list_[p];
      const uint32_t c = record.code;
      if (c == 0) return false;
      const bool literal = record.kind == kModeLiteral;
      if (!literal && !IsVar(record) && !IsLoad(c)) return false;
      bool readable = true;
      ForEachUse(record, [&](const SLocation& location) {
        if (!PlainSource(location.id) && !IsProduct(FixedAddress(record))) readable = false;
      });
      if (!readable) return false;
      // W and Z/N only; the arithmetic ones set the carry, digit carry and
      // overflow too; the multiplication writes the product alone.
      bool w_and_flags = IsLoad(c) || c == kMovfW || In(c, 163, 166) || c == 173 || c == 139 ||
                         c == 141;
      bool carry_too = c == kAddwfW || c == 161 || c == kAddwfcW || c == 128 || c == 137 ||
                       ((c == 169 || c == 170) && IsVar(record));
      if (c == 167 || c == 168) (pic18 ? carry_too : w_and_flags) = true;
      const bool product = pic18 && c == 176;
      if (c == kMovfW && literal) return false;
      if (!w_and_flags && !carry_too && !product) return false;
      if (AfterSkip(p)) return false;
      if (product ? !ProductReplaced(p + 1)
                  : !WAndFlagsDead(p + 1) ||
                        (carry_too && !CarryReplaced(p + 1, c == 169 || c == 170)))
        return false;
      Change(p, [&] { record.code = 0; });
      Count(1, 0);
      return true;
    });
  }

  // A store into a private location that nothing in the list reads: a
  // temporary's byte that the operator bodies fill but never look at (the
  // high byte of a promotion the result drops, most often). Only a function's
  // whole list shows every reader of its temporaries.
  bool PatternDeadStore(size_t s, size_t e) {
    if (!scope_->as_function()) return false;
    return Scan(5, s, e, [&](size_t p) {
      SInstr& store = *list_[p];
      const uint32_t c = store.code;
      if ((c != kMovwf && c != kClrf && c != kSetf && c != kMovff) || !IsVar(store)) return false;
      const SLocation written = c == kMovff ? SLocation{store.operand2, store.byte_index2}
                                            : At(store);
      if (c == kMovff && written == At(store)) return false;
      // The function's own temporaries and expansion locals live in its
      // inner scopes, where a lookup from the function does not reach.
      if (!is_temp_var_id(written.id) && !is_expansion_local(written.id)) return false;
      VarPtr variable = Outward(written.id);
      if (!variable) variable = InnerVariable(written.id);
      if (!variable || variable->get_param_func() != -1 || variable->is_ret_var() ||
          variable->is_static() || variable->is_volatile() || variable->is_ghost() ||
          variable->has_numeric_address() || AddressTaken(written.id))
        return false;
      if (!OnlyWritten(written) || AfterSkip(p)) return false;
      // clrf sets Z: it goes only where the flags are replaced before a read.
      if (c == kClrf && !FlagsReplaced(p + 1)) return false;
      Change(p, [&] { store.code = 0; });
      Count(1, 0);
      return true;
    });
  }

 private:
  // Every record that names the location writes it and reads nothing of it
  // (a removed record still counts as a use).
  bool OnlyWritten(const SLocation& location) const {
    auto found = FindUses(location);
    if (found == uses_.end()) return false;
    for (uint32_t p : found->second) {
      const SInstr& record = *list_[p];
      const uint32_t c = record.code;
      if (c == 0) continue;  // removed: runs no more
      if (c == kMovff) {
        if (SLocation{record.operand2, record.byte_index2} != location || At(record) == location)
          return false;
      } else if (c != kMovwf && c != kClrf && c != kSetf) {
        return false;
      } else if (!IsVar(record) || At(record) != location) {
        return false;
      }
    }
    return true;
  }

  // Instructions that put their result in W and set Z (and N on the
  // PIC18) from it.
  static bool SetsZeroAndSign(const SInstr& record) {
    const uint32_t c = record.code;
    if (c == kMovfW || c == kAddwfcW || c == 128 || c == 137 || c == 163 || c == 167 || c == 168)
      return IsVar(record);
    if (c == kAddwfW || c == 161 || In(c, 164, 166))
      return IsVar(record) || record.kind == kModeLiteral;
    return false;
  }

  // Whether W surely holds after the record what it held before: a
  // register form that writes the register (or a second one), named
  // variables at no fixed address only (WREG is one, and PLUSWn reads W).
  bool KeepsW(const SInstr& record) const {
    const uint32_t c = record.code;
    const bool to_register = c == kAddwfcF || c == kAddwfF || In(c, 100, 102) || In(c, 104, 106) ||
                             In(c, 109, 115) || c == 118 || c == 121 || c == 127 || c == 130 ||
                             c == 131 || c == 136 || c == 138 || c == 140 || c == kMovff;
    if (!to_register || !IsVar(record)) return false;
    bool plain = true;
    ForEachUse(record, [&](const SLocation& location) {
      if (!Plain(location.id, false)) plain = false;
    });
    return plain;
  }

  // Whether the records from p on replace W before anything reads it; as
  // Replaced, only the forms the code generator puts there are followed.
  bool WReplaced(size_t p) const {
    for (; p < list_.size(); ++p) {
      const SInstr& record = *list_[p];
      const uint32_t c = record.code;
      if (c == 0 || c == kLabel) continue;
      if (ValueRoutineCall(record)) return true;
      if (IsLoad(c) || c == 203) return true;
      if (c == kMovfW && IsVar(record) && Plain(record.operand, false)) return true;
      // Register forms that neither read nor write W.
      const bool apart = c == 101 || In(c, 104, 106) || In(c, 112, 115) || c == 118 ||
                         c == 121 || c == 130 || c == 131 || c == 138 || c == 140 || c == kMovff;
      if (apart && KeepsW(record)) continue;
      return false;
    }
    return false;
  }

  static bool IsProduct(uint32_t address) {
    return !variant().pic16 && (address == 0xFF3 || address == 0xFF4);
  }

  // Whether the records from p on replace the carry, digit carry and
  // overflow before anything reads them (an addition or subtraction that
  // does not take the carry in).
  bool CarryReplaced(size_t p, bool carry_only) const {
    const bool pic18 = !variant().pic16;
    for (; p < list_.size(); ++p) {
      const SInstr& record = *list_[p];
      const uint32_t c = record.code;
      if (c == 0 || c == kLabel) continue;
      if (ValueRoutineCall(record)) return true;  // takes no flags
      // bcf/bsf STATUS,C set the carry alone.
      if (carry_only && In(c, 114, 115) && IsVar(record) && IsStatus(FixedAddress(record)) &&
          record.extra == 0)
        return true;
      if (record.kind != kModeLiteral && !IsVar(record) && !IsLoad(c)) return false;
      if (IsVar(record)) {
        bool plain = true;
        ForEachUse(record, [&](const SLocation& location) {
          if (!Plain(location.id, false) && !IsProduct(FixedAddress(record))) plain = false;
        });
        if (!plain) return false;  // STATUS among them
      }
      if (c == kAddwfW || c == kAddwfF || c == 161 || c == 100 || c == 131) return true;
      if (In(c, 105, 106) || In(c, 167, 168)) {
        if (pic18) return true;
        continue;
      }
      // Neither reads nor writes the carry.
      if (IsLoad(c) || c == kMovfW || c == kMovwf || c == 101 || In(c, 103, 104) ||
          In(c, 109, 111) || In(c, 114, 115) || c == 118 || c == 121 || c == 130 ||
          c == 138 || c == 139 || c == 140 || c == 141 || c == kMovff || In(c, 163, 166) ||
          c == 173 || c == 176)
        continue;
      return false;
    }
    return false;
  }

  // Whether the records from p on multiply again before anything reads
  // the product (a call might).
  bool ProductReplaced(size_t p) const {
    for (; p < list_.size(); ++p) {
      const SInstr& record = *list_[p];
      const uint32_t c = record.code;
      if (c == 0 || c == kLabel) continue;
      if (record.kind != kModeLiteral && !IsVar(record) && !IsLoad(c)) return false;
      if (IsVar(record)) {
        bool plain = true;
        ForEachUse(record, [&](const SLocation& location) {
          if (!Plain(location.id, false)) plain = false;
        });
        if (!plain) return false;  // the product itself among them
      }
      if (c == 176) return true;
    }
    return false;
  }

  // The registers that read or write memory through an FSR: INDFn,
  // POSTINCn, POSTDECn, PREINCn and PLUSWn on the PIC18, INDF (INDF0 and
  // INDF1 on the enhanced core) in every bank of the PIC12/16.
  static bool IndirectRegister(uint32_t address) {
    if (!variant().pic16)
      return In(address, 0xFDB, 0xFDF) || In(address, 0xFE3, 0xFE7) || In(address, 0xFEB, 0xFEF);
    return (address & 0x7F) <= 1;
  }

  static bool ReadsAtW(uint32_t address) {
    return !variant().pic16 && (address == 0xFEB || address == 0xFE3 || address == 0xFDB);
  }

  static bool IsStatus(uint32_t address) {
    return variant().pic16 ? (address & 0x7F) == 0x03 : address == 0xFD8;
  }

  // The data address of a record's register when its variable sits at a
  // fixed one; 0 otherwise.
  uint32_t FixedAddress(const SInstr& record) const {
    VarPtr variable = Lookup(record.operand);
    if (!variable) return 0;
    const AddressValue first = variable->get_first_address();
    const uint32_t* number = boost::get<uint32_t>(&first);
    if (!number || *number == kNoAddress) return 0;
    return *number + record.byte_index;
  }

  // Whether the record writes the location without reading it.
  static bool OnlyWrites(const SInstr& record, const SLocation& location) {
    const uint32_t c = record.code;
    if (!IsVar(record)) return false;
    if (c == kMovff)
      return SLocation{record.operand2, record.byte_index2} == location && At(record) != location;
    return (c == kMovwf || c == kClrf || c == kSetf) && At(record) == location;
  }

  // Whether the records from p on replace W (when w) and the Z and N flags
  // before anything reads them. Only the forms the code generator puts
  // there are followed; anything else, a barrier or the end of the list
  // counts as a read.
  bool Replaced(size_t p, bool w, bool any_call = true) const {
    bool w_replaced = !w, flags_replaced = false;
    for (; p < list_.size(); ++p) {
      const SInstr& record = *list_[p];
      const uint32_t c = record.code;
      if (c == 0 || c == kLabel) continue;
      // A call of a C function reads neither: its arguments travel in its
      // parameters' memory. A call in assembly may hand W over, so where
      // any_call is false only the arithmetic routines count.
      if (c == kCall && record.kind == 0 && (any_call || ValueRoutineCall(record))) return true;
      // addlw 0 clears the carry: W stays, and of the flags only Z and N
      // depend on it, which stay outstanding.
      const bool clears_carry = c == kAddwfW && record.kind == kModeLiteral && record.operand == 0;
      if (IsVar(record)) {
        bool fixed = false;
        ForEachUse(record, [&](const SLocation& location) {
          if (!Plain(location.id, false)) fixed = true;
        });
        if (fixed) return false;  // W, STATUS or an indirect register
      } else if (!IsLoad(c) && !clears_carry &&
                 !(record.kind == kModeLiteral && SetsZeroAndSign(record))) {
        return false;
      }
      if (c == kMovfW) return IsVar(record);  // W, Z and N from the file
      if (IsLoad(c)) {
        w_replaced = true;
      } else if (c == kMovwf) {
        if (!w_replaced) return false;
      } else if ((c == 112 || c == 113) && !variant().pic16) {
        flags_replaced = true;  // a PIC18 rotate through the carry sets Z and N
      } else if (c == 169 || c == 170) {
        // A rotate into W: W from the register, and Z and N on the PIC18.
        w_replaced = true;
        if (!variant().pic16) flags_replaced = true;
      } else if (SetsZeroAndSign(record) && !clears_carry) {
        if (!w_replaced) return false;  // reads W
        flags_replaced = true;
      } else if (c != kClrf && c != kSetf && c != kMovff && !clears_carry) {
        return false;
      }
      if (w_replaced && flags_replaced) return true;
    }
    return false;
  }
  bool WAndFlagsReplaced(size_t p) const { return Replaced(p, true); }
  // The same where a call of the code's own may take W or the flags.
  bool WAndFlagsDead(size_t p) const { return Replaced(p, true, false); }
  bool FlagsDead(size_t p) const { return Replaced(p, false, false); }

  // A variable by id: the scope's or an enclosing scope's, else one of an
  // inner scope the list holds.
  VarPtr Lookup(uint32_t id) const {
    VarPtr variable = Outward(id);
    return variable ? variable : InnerVariable(id);
  }

  // A variable of the scope or of an enclosing one, by id. The passes ask
  // for the same ids over and over, and each look-up walks every enclosing
  // scope that holds variables; none is added or removed while the list is
  // optimised, so each id is looked up once.
  VarPtr Outward(uint32_t id) const {
    auto known = outward_.find(id);
    if (known != outward_.end()) return known->second;
    return outward_.emplace(id, scope_->find_var_by_id(id, true)).first->second;
  }

  // A variable of one of the scope's inner scopes, by id.
  VarPtr InnerVariable(uint32_t id) const {
    if (!inner_listed_) {
      inner_listed_ = true;
      ListInner(scope_);
    }
    auto found = inner_.find(id);
    return found == inner_.end() ? nullptr : found->second;
  }
  void ListInner(const std::shared_ptr<CScope>& scope) const {
    if (!scope) return;
    for (const auto& entry : scope->get_vars())
      if (entry.second) inner_.emplace(entry.second->get_id(), entry.second);
    for (const SUnit& unit : scope->get_units())
      if (unit.kind == kScopeUnit) ListInner(unit.scope);
  }
  bool FlagsReplaced(size_t p) const { return Replaced(p, false); }

  struct SClean {
    bool valid = false;
    uint64_t changes = 0;
    size_t s = 0, e = 0;
  };

  void Index(size_t p) {
    ForEachUse(*list_[p], [&](const SLocation& location) {
      uses_[Key(location)].insert(uint32_t(p));
    });
  }
  void Unindex(size_t p) {
    ForEachUse(*list_[p], [&](const SLocation& location) {
      auto found = uses_.find(Key(location));
      if (found != uses_.end()) found->second.erase(uint32_t(p));
    });
  }
  // Rewrites the record at p, keeping the position sets in step; the
  // positions that read the record or a set that changed are tried again.
  template <typename Edit>
  void Change(size_t p, Edit edit) {
    std::vector<uint32_t>* const reads = Unnoted();
    std::vector<uint64_t> before, after;
    ForEachUse(*list_[p], [&](const SLocation& location) { before.push_back(Key(location)); });
    Unindex(p);
    const uint8_t stops = StopFlags(*list_[p]);
    edit();
    Index(p);
    IndexBarrier(p, stops, StopFlags(*list_[p]));
    ForEachUse(*list_[p], [&](const SLocation& location) { after.push_back(Key(location)); });
    for (uint64_t key : before)
      if (std::find(after.begin(), after.end(), key) == after.end()) Heard(key);
    for (uint64_t key : after)
      if (std::find(before.begin(), before.end(), key) == before.end()) Heard(key);
    Unsettle(&position_readers_[p]);
    for (int scan = 0; scan < kScans; ++scan)
      if (self_readers_[p] & (1u << scan)) unsettled_[scan].insert(uint32_t(p));
    self_readers_[p] = 0;
    ++changes_;
    list_.Note(reads);
  }

  // The users of a location, the set's key noted while a position is tried.
  std::unordered_map<uint64_t, std::set<uint32_t>>::const_iterator FindUses(
      const SLocation& location) const {
    if (trying_) read_keys_.push_back(Key(location));
    return uses_.find(Key(location));
  }

  // Tries the positions of [s, e) in order that the pattern has not settled
  // (every one the first time), each with try_at; true when one matched. A
  // position that matched stays unsettled: its rewrite may enable it again.
  template <typename TryAt>
  bool Scan(int scan, size_t s, size_t e, TryAt try_at) {
    // Blocks that end before the list's end do not overlap: each position
    // is tried once a pass anyway, and noting what it read would only cost.
    if (e < list_.size()) {
      bool changed = false;
      for (size_t p = s; p < e; ++p) changed |= try_at(p);
      return changed;
    }
    // Unsettled are the positions from fresh on, never tried, and those in
    // the set; blocks come in order, so one passed over is not met again.
    std::set<uint32_t>& unsettled = unsettled_[scan];
    uint32_t& fresh = fresh_[scan];
    if (generation_[scan].empty()) generation_[scan].assign(list_.size(), 0);
    // A pass's first block of the trailing run is its widest. A pattern
    // that looks back to the block's start may match in it where it did
    // not in a narrower block of the pass before: those positions are
    // tried again, and where the run itself begins earlier than before,
    // every position is.
    if (pass_begun_[scan] && (kStretchScans & (1u << scan))) {
      pass_begun_[scan] = false;
      if (s < pass_start_[scan]) {
        unsettled.clear();
        fresh = 0;
      } else {
        unsettled.insert(settled_later_[scan].begin(), settled_later_[scan].end());
      }
      settled_later_[scan].clear();
      pass_start_[scan] = uint32_t(s);
    }
    bool changed = false;
    for (size_t cursor = s;;) {
      size_t next = std::max<size_t>(cursor, fresh);
      auto at = unsettled.lower_bound(uint32_t(cursor));
      if (at != unsettled.end() && *at < next) next = *at;
      if (next >= e) break;
      const uint32_t p = uint32_t(next);
      cursor = next + 1;
      if (p >= fresh) fresh = p + 1;
      read_positions_.clear();
      read_ranges_.clear();
      read_keys_.clear();
      trying_ = true;
      list_.Note(&read_positions_);
      const bool matched = try_at(p);
      list_.Note(nullptr);
      trying_ = false;
      if (matched) {
        changed = true;
        unsettled.insert(p);
      } else {
        unsettled.erase(p);
        Settle(scan, p);
        if ((kStretchScans & (1u << scan)) && s > pass_start_[scan])
          settled_later_[scan].push_back(p);
      }
    }
    return changed;
  }

  struct SReader {
    uint32_t scan, position, generation;
  };

  // The position, tried without a match, is told when what it read changes.
  void Settle(int scan, uint32_t p) {
    const SReader reader{uint32_t(scan), p, ++generation_[scan][p]};
    for (const auto& range : read_ranges_)
      for (uint32_t read = range.first; read < range.second; ++read) read_positions_.push_back(read);
    std::sort(read_positions_.begin(), read_positions_.end());
    read_positions_.erase(std::unique(read_positions_.begin(), read_positions_.end()),
                          read_positions_.end());
    // Most tries look at their own record alone.
    if (read_keys_.empty() && read_positions_.size() <= 1 &&
        (read_positions_.empty() || read_positions_[0] == p)) {
      if (!read_positions_.empty()) self_readers_[p] |= uint16_t(1u << scan);
      return;
    }
    for (uint32_t read : read_positions_) position_readers_[read].push_back(reader);
    std::sort(read_keys_.begin(), read_keys_.end());
    read_keys_.erase(std::unique(read_keys_.begin(), read_keys_.end()), read_keys_.end());
    for (uint64_t key : read_keys_) key_readers_[key].push_back(reader);
  }
  // The readers of a set (a location's users, an lfsr target) try again.
  void Heard(uint64_t key) {
    auto found = key_readers_.find(key);
    if (found != key_readers_.end()) Unsettle(&found->second);
  }
  void Unsettle(std::vector<SReader>* readers) {
    for (const SReader& reader : *readers) {
      uint32_t& generation = generation_[reader.scan][reader.position];
      if (generation != reader.generation) continue;  // tried again since
      ++generation;
      unsettled_[reader.scan].insert(reader.position);
    }
    readers->clear();
  }
  // Stops noting reads (a rewrite's own), handing back what was noted into.
  std::vector<uint32_t>* Unnoted() {
    std::vector<uint32_t>* reads = trying_ ? &read_positions_ : nullptr;
    list_.Note(nullptr);
    return reads;
  }

  bool UsedBetween(const SLocation& location, size_t from, size_t to) const {
    if (to > list_.size()) to = list_.size();
    if (from >= to) return false;
    auto found = FindUses(location);
    if (found == uses_.end()) return false;
    auto at = found->second.lower_bound(uint32_t(from));
    return at != found->second.end() && *at < to;
  }

  // Whether the real instruction before p is a skip.
  bool AfterSkip(size_t p) const { return PrecededBySkip(list_, p); }

  bool AddressTaken(uint32_t id) {
    if (!addresses_listed_) {
      addresses_listed_ = true;
      for (const SInstr* record : list_)
        if (TakesAddress(record->code))
          ForEachUse(*record, [&](const SLocation& location) { addressed_.insert(location.id); });
    }
    return addressed_.count(id) != 0 || Pointed(id);
  }

  // Whether an lfsr of the list loads the variable's address.
  bool Pointed(uint32_t id) {
    if (!pointed_listed_) {
      pointed_listed_ = true;
      for (const SInstr* record : list_)
        ForEachPointed(*record, [&](uint32_t named) { pointed_.insert(named); });
    }
    if (trying_) read_keys_.push_back(kPointedKey | id);
    return pointed_.count(id) != 0;
  }

  // A source that is read as late as the reader without another meaning:
  // an ordinary variable of the scope, not a register at a fixed address
  // (a port or a hardware register can change by itself) nor an element
  // that shares its storage with another variable's id.
  bool PlainSource(uint32_t id) const { return Plain(id, true); }

  // An ordinary memory location: a variable the scopes reach at no fixed
  // address (nor, when strict, volatile or sharing its storage), or the
  // "$ret" of a function the list calls, which lives in that function.
  bool Plain(uint32_t id, bool strict) const {
    VarPtr variable = Lookup(id);
    if (!variable) return is_return_var_id(id);
    if (variable->has_numeric_address()) return false;
    return !strict || (!variable->is_volatile() && !variable->is_ghost());
  }

  // The records in [from, to) reach memory only through named variables at
  // no fixed address, so none of them writes a location through a pointer
  // or an indirect register.
  bool DirectOnly(size_t from, size_t to) const {
    for (size_t p = from; p < to; ++p) {
      const SInstr& record = *list_[p];
      const uint32_t c = record.code;
      if (c == 0 || In(c, 256, 8191) || IsPseudoJump(c)) continue;
      if (In(c, 64, 95)) continue;  // literal forms
      if (record.kind == kModeLiteral && (c == kAddwfW || c == 161 || In(c, 164, 166))) continue;
      if (ValueRoutineCall(record)) continue;
      if (!IsVar(record) && c != 203) return false;
      // A register at a fixed address read into W (the product, a port)
      // reaches no other memory, unless it reads through an FSR.
      const bool reads_only = (ReadsFileOnly(c) && c != kMovff) || c == 103 || In(c, 119, 120) ||
                              In(c, 124, 126) || c == 129;
      if (reads_only && FixedAddress(record) != 0 &&
          !IndirectRegister(FixedAddress(record)))
        continue;
      // So does a bit of the arithmetic flags set or cleared (the carry
      // of a chain), below the PIC12/16 bank bits.
      if (In(c, 114, 115) && IsStatus(FixedAddress(record)) && record.extra < 5) continue;
      bool plain = true;
      ForEachUse(record, [&](const SLocation& location) {
        VarPtr variable = Lookup(location.id);
        if (variable ? variable->has_numeric_address() || variable->is_ghost()
                     : !is_return_var_id(location.id))
          plain = false;
      });
      if (!plain) return false;
    }
    return true;
  }

  // The last record before p that is neither removed nor a marker; the
  // list's size where none is.
  size_t PreviousInstruction(size_t p) const {
    while (p-- > 0)
      if (list_[p]->code != 0 && list_[p]->code != kMark) return p;
    return list_.size();
  }

  // Whether every barrier in [from, to) is a skip, which the rest of its
  // block follows. The answer comes from the index of such barriers; what
  // the try read is what a walk from `from` to the first other barrier (or
  // to `to`) reads, noted as one stretch: a try that matches needs none of
  // it, one that settles is told when any of those records changes.
  bool OnlySkipsBetween(size_t from, size_t to, bool routines = false) const {
    if (from >= to) return true;
    const size_t stop = barriers_[routines ? 1 : 0].FirstAtOrAfter(from);
    const bool clear = stop >= to;
    if (list_.noting()) read_ranges_.emplace_back(uint32_t(from), uint32_t(clear ? to : stop + 1));
    return clear;
  }

  // The kinds of barrier OnlySkipsBetween stops at, as bits: any but a
  // skip (1), and any but a skip or a value routine's call (2).
  static uint8_t StopFlags(const SInstr& record) {
    if (!IsBarrier(record.code) || IsSkip(record.code)) return 0;
    return ValueRoutineCall(record) ? 1 : 3;
  }

  // The positions of one kind of barrier, counted in a Fenwick tree.
  struct SBarrierIndex {
    std::vector<int32_t> counts;  // counts[i]: the barriers of its range, 1-based
    void Add(size_t p, int32_t delta) {
      for (size_t i = p + 1; i < counts.size(); i += i & (~i + 1)) counts[i] += delta;
    }
    // The first barrier at or after `from`, or the list's size.
    size_t FirstAtOrAfter(size_t from) const {
      int32_t before = 0;  // barriers in [0, from)
      for (size_t i = from; i > 0; i -= i & (~i + 1)) before += counts[i];
      // The longest prefix holding no more than `before` barriers ends
      // just ahead of the next one.
      size_t at = 0;
      size_t step = 1;
      while (step * 2 < counts.size()) step *= 2;
      int32_t left = before;
      for (; step > 0; step /= 2)
        if (at + step < counts.size() && counts[at + step] <= left) {
          at += step;
          left -= counts[at];
        }
      return at;
    }
  };
  void IndexBarrier(size_t p, uint8_t was, uint8_t is) {
    for (int kind = 0; kind < 2; ++kind) {
      const bool before = was & (1u << kind), now = is & (1u << kind);
      if (before != now) barriers_[kind].Add(p, now ? 1 : -1);
    }
  }

  static bool ValueRoutineCall(const SInstr& record) {
    return record.code == kCall && record.kind == 0 && record.reserved == kValueRoutineCall;
  }

  // The records in [from, to) work on W alone, with literals.
  bool LiteralsOnly(size_t from, size_t to) const {
    for (size_t p = from; p < to; ++p) {
      const SInstr& record = *list_[p];
      const uint32_t c = record.code;
      if (c == 0) continue;
      if (record.kind != kModeLiteral || (c != kMovlw && c != kAddwfW && c != 161 && !In(c, 164, 166)))
        return false;
    }
    return true;
  }

  bool PseudoJumpBetween(size_t from, size_t to) const {
    if (from >= to) return false;
    return pseudo_jumps_[to] != pseudo_jumps_[from];
  }
  static void Count(uint32_t instructions, uint32_t registers) {
    optimised_instructions.fetch_add(instructions);
    optimised_registers.fetch_add(registers);
  }

  const std::shared_ptr<CScope>& scope_;
  const CReadList list_;
  std::unordered_map<uint64_t, std::set<uint32_t>> uses_;
  // Scans 0 to 12 are the patterns', 13 the second of PatternInPlace.
  static constexpr int kScans = 14, kReloadScan = 13;
  // The scans whose tries read the block's start: PatternD's, PatternRename's
  // and PatternZeroRotate's.
  static constexpr uint32_t kStretchScans = (1u << 3) | (1u << 6) | (1u << 9);
  // Keys of locations stay below 2^48; an lfsr target's has this bit.
  static constexpr uint64_t kPointedKey = uint64_t(1) << 63;
  std::set<uint32_t> unsettled_[kScans];
  uint32_t fresh_[kScans] = {};
  // Per scan of kStretchScans: whether its pass has not scanned the
  // trailing run yet, where its first block there began, and the positions
  // settled in later ones.
  bool pass_begun_[kScans] = {};
  uint32_t pass_start_[kScans];
  std::vector<uint32_t> settled_later_[kScans];
  std::vector<uint32_t> generation_[kScans];
  std::vector<std::vector<SReader>> position_readers_;
  std::vector<uint16_t> self_readers_;  // the scans settled on the record alone
  std::unordered_map<uint64_t, std::vector<SReader>> key_readers_;
  bool trying_ = false;
  std::vector<uint32_t> read_positions_;
  // Stretches [first, last) read whole, noted with the positions.
  mutable std::vector<std::pair<uint32_t, uint32_t>> read_ranges_;
  SBarrierIndex barriers_[2];
  mutable std::vector<uint64_t> read_keys_;
  std::vector<uint32_t> pseudo_jumps_;
  uint64_t changes_ = 0;
  SClean clean_[13];
  bool addresses_listed_ = false;
  bool pointed_listed_ = false;
  std::set<uint32_t> pointed_;
  mutable bool inner_listed_ = false;
  mutable std::unordered_map<uint32_t, VarPtr> inner_;
  mutable std::unordered_map<uint32_t, VarPtr> outward_;
  std::set<uint32_t> addressed_;
};

}  // namespace

namespace {

// The records of a unit the optimiser sees, marks left out.
InstrPtrList VisibleRecords(const SUnit& unit) {
  InstrPtrList list;
  instr_ptr_list_maker::apply(list, unit);
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const SInstr* record) { return record->code == kMark; }),
             list.end());
  return list;
}

// The first or last record the optimiser sees of a unit, or null; a nested
// scope is entered only as far as its first or last unit with a record.
const SInstr* EdgeRecord(const SUnit& unit, bool last) {
  if (unit.kind != kScopeUnit) {
    InstrPtrList list = VisibleRecords(unit);
    if (list.empty()) return nullptr;
    return last ? list.back() : list.front();
  }
  if (!unit.scope || !unit.scope->is_active()) return nullptr;
  const std::vector<SUnit> units = unit.scope->get_units();
  if (last) {
    for (auto at = units.rbegin(); at != units.rend(); ++at)
      if (const SInstr* record = EdgeRecord(*at, true)) return record;
  } else {
    for (const SUnit& inner : units)
      if (const SInstr* record = EdgeRecord(inner, false)) return record;
  }
  return nullptr;
}

bool Joins(const SInstr* before, const SInstr* after) {
  return before && after && !IsBarrier(before->code) && !IsBarrier(after->code);
}

}  // namespace

bool scope_pass_may_change(const std::shared_ptr<CScope>& scope) {
  if (!scope || !scope->is_active()) return false;
  const SInstr* previous = nullptr;
  for (const SUnit& unit : scope->get_units()) {
    if (unit.kind == kScopeUnit) {
      const SInstr* first = EdgeRecord(unit, false);
      if (!first) continue;
      if (Joins(previous, first)) return true;
      previous = EdgeRecord(unit, true);
      continue;
    }
    InstrPtrList list = VisibleRecords(unit);
    if (list.empty()) continue;
    if (Joins(previous, list.front())) return true;
    const bool optimised =
        unit.kind == kOperandUnit && unit.operand && unit.operand->get_kind() == kCodeOperand;
    if (!optimised)
      for (size_t p = 0; p + 1 < list.size(); ++p)
        if (Joins(list[p], list[p + 1])) return true;
    previous = list.back();
  }
  return false;
}

std::vector<std::pair<uint32_t, uint32_t>> find_basic_blocks(const InstrPtrList& list) {
  std::vector<std::pair<uint32_t, uint32_t>> blocks;
  // The first barrier at or after each position: the last run of the list
  // is entered once from each of its positions.
  std::vector<size_t> next_barrier(list.size() + 1, list.size());
  for (size_t p = list.size(); p-- > 0;)
    next_barrier[p] = IsBarrier(list[p]->code) ? p : next_barrier[p + 1];
  size_t p = 0;
  while (p < list.size()) {
    if (IsBarrier(list[p]->code) || p + 1 == list.size()) {
      ++p;
      continue;
    }
    const size_t q = next_barrier[p + 1];
    blocks.emplace_back(uint32_t(p), uint32_t(q));
    p = q < list.size() ? q + 1 : p + 1;
  }
  return blocks;
}

namespace {

// One pass of the patterns over every block of the optimiser's list.
bool optimise_blocks_with(COptimiser& optimiser, const InstrPtrList& list, int level) {
  optimiser.BeginPass();
  bool changed = false;
  for (const auto& block : find_basic_blocks(list)) {
    const size_t s = block.first, e = block.second;
    changed |= optimiser.Run(0, s, e, [&](size_t a, size_t b) { return optimiser.PatternA(a, b); });
    changed |= optimiser.Run(1, s, e, [&](size_t a, size_t b) { return optimiser.PatternB(a, b); });
    changed |= optimiser.Run(2, s, e, [&](size_t a, size_t b) { return optimiser.PatternC(a, b); });
    changed |= optimiser.Run(4, s, e, [&](size_t a, size_t b) { return optimiser.PatternE(a, b); });
    changed |=
        optimiser.Run(7, s, e, [&](size_t a, size_t b) { return optimiser.PatternEcho(a, b); });
    changed |=
        optimiser.Run(8, s, e, [&](size_t a, size_t b) { return optimiser.PatternLfsr(a, b); });
    changed |= optimiser.Run(
        9, s, e, [&](size_t a, size_t b) { return optimiser.PatternZeroRotate(a, b); });
    changed |= optimiser.Run(
        10, s, e, [&](size_t a, size_t b) { return optimiser.PatternInPlace(a, b); });
    if (level >= 2) {
      changed |=
          optimiser.Run(3, s, e, [&](size_t a, size_t b) { return optimiser.PatternD(a, b); });
      changed |= optimiser.Run(
          5, s, e, [&](size_t a, size_t b) { return optimiser.PatternDeadStore(a, b); });
      changed |=
          optimiser.Run(6, s, e, [&](size_t a, size_t b) { return optimiser.PatternRename(a, b); });
      changed |= optimiser.Run(
          11, s, e, [&](size_t a, size_t b) { return optimiser.PatternOverwritten(a, b); });
      changed |= optimiser.Run(
          12, s, e, [&](size_t a, size_t b) { return optimiser.PatternDeadResult(a, b); });
    }
  }
  return changed;
}

}  // namespace

bool optimise_blocks(const std::shared_ptr<CScope>& scope, const InstrPtrList& list, int level) {
  COptimiser optimiser(scope, list);
  return optimise_blocks_with(optimiser, list, level);
}

namespace {

// The markers around the record at p come off: a goto the compiler made
// there is no line of an operator's assembly, and the linker may shorten it.
void Release(const InstrPtrList& list, size_t p) {
  if (p == 0 || p + 1 >= list.size()) return;
  SInstr &before = *list[p - 1], &after = *list[p + 1];
  if (before.code != kMark || before.operand != 0 || after.code != kMark || after.operand == 0)
    return;
  before.code = 0;
  after.code = 0;
}

}  // namespace

bool fold_skips_over_jumps(const InstrPtrList& list) {
  const size_t n = list.size();
  auto next_real = [&](size_t p) { return NextInstruction(list, p); };
  bool changed = false;
  const SInstr* previous = nullptr;  // the last instruction before i
  for (size_t i = 0; i < n; ++i) {
    SInstr& test = *list[i];
    const uint32_t c = test.code;
    if (c == 0 || c == kMark || c == kLabel) continue;
    // A test that a skip passes over would hand the skip the jump after it.
    const bool skipped = previous && IsSkip(previous->code);
    if (c < 256 || c > 8191) previous = &test;
    if ((c != kSkipIfSet && c != kSkipIfClear) || skipped) continue;
    // Both gotos name labels (not a variable, a function or an address).
    auto plain_goto = [&](size_t p) {
      return p < n && list[p]->code == kGoto && list[p]->kind == 0 && list[p]->extra == 0;
    };
    const size_t j = next_real(i + 1);
    if (!plain_goto(j)) continue;
    const size_t k = next_real(j + 1);
    if (!plain_goto(k)) continue;
    // The first jump's label behind the second, past other labels only.
    bool next_label = false;
    for (size_t p = next_real(k + 1); p < n && list[p]->code == kLabel; p = next_real(p + 1)) {
      if (list[p]->operand == list[j]->operand) {
        next_label = true;
        break;
      }
    }
    if (!next_label) continue;
    test.code = c == kSkipIfSet ? kSkipIfClear : kSkipIfSet;
    list[j]->operand = list[k]->operand;
    list[k]->code = 0;
    optimised_instructions.fetch_add(1);
    changed = true;
  }
  return changed;
}

namespace {

// In() of this file, named apart from the other In() these functions see.
bool Within(uint32_t code, uint32_t first, uint32_t last) { return In(code, first, last); }

// The condition codes of the PIC18 branches and their opposites; the
// assembler's pending forms (39..47) stand 166 below them.
constexpr uint32_t kBranchPairs[][2] = {{205, 207}, {206, 208}, {209, 211}, {210, 213}};

uint32_t OppositeBranch(uint32_t code) {
  for (const auto& pair : kBranchPairs) {
    if (code == pair[0]) return pair[1];
    if (code == pair[1]) return pair[0];
  }
  return 0;
}

}  // namespace

bool fold_decided_bits(const InstrPtrList& list) {
  constexpr uint32_t kSetBit = 114, kClearBit = 115;
  const size_t n = list.size();
  auto real = [&](size_t p) { return NextInstruction(list, p); };
  auto is_branch = [](uint32_t c) {
    return Within(c, 205, 211) || c == 213 || Within(c, 39, 45) || c == 47;
  };
  auto same_bit = [](const SInstr& a, const SInstr& b) {
    return a.kind == kModeVariable && b.kind == kModeVariable && a.operand == b.operand &&
           a.byte_index == b.byte_index && a.extra == b.extra;
  };
  // Where each id is named (a label's own place not counted).
  std::unordered_map<uint32_t, std::vector<size_t>> users;
  for (size_t p = 0; p < n; ++p) {
    const SInstr& record = *list[p];
    if (record.code == 0 || record.code == kMark) continue;
    if (record.code != kLabel) users[record.operand].push_back(p);
    if (record.operand2 != 0) users[record.operand2].push_back(p);
    if (record.extra != 0 && record.extra != record.operand) users[record.extra].push_back(p);
  }
  auto named_at = [&](uint32_t id) -> const std::vector<size_t>& {
    static const std::vector<size_t> none;
    auto found = users.find(id);
    return found == users.end() ? none : found->second;
  };
  auto previous_real = [&](size_t p) {
    while (p-- > 0)
      if (list[p]->code != 0 && list[p]->code != kMark) return p;
    return n;
  };
  bool changed = false;
  for (size_t i = 0; i < n; ++i) {
    SInstr& clear = *list[i];
    if (clear.code != kClearBit || clear.kind != kModeVariable) continue;
    if (!is_temp_var_id(clear.operand)) continue;
    const std::vector<size_t>& uses = named_at(clear.operand);
    if (uses.size() != 3 || uses[0] != i) continue;
    const size_t set_at = uses[1], bit_at = uses[2];
    if (list[set_at]->code != kSetBit || !same_bit(*list[set_at], clear)) continue;
    if (!same_bit(*list[bit_at], clear)) continue;
    if (PrecededBySkip(list, i)) continue;
    // The jump right before the setting passes over it to the label behind
    // it, which the test follows.
    const size_t jump = previous_real(set_at);
    if (jump == n || jump <= i) continue;
    SInstr& out = *list[jump];
    const uint32_t over = out.operand;
    size_t test = n;  // for a skip and goto, the skip
    if (is_branch(out.code)) {
      if (PrecededBySkip(list, jump)) continue;
    } else if (out.code == kGoto || out.code == kGotoLabel) {
      test = previous_real(jump);
      if (test == n || test <= i) continue;
      if (list[test]->code != kSkipIfSet && list[test]->code != kSkipIfClear) continue;
      if (PrecededBySkip(list, test)) continue;
    } else {
      continue;
    }
    if (out.kind != 0 || out.extra != 0 || named_at(over).size() != 1) continue;
    const size_t label_at = real(set_at + 1);
    if (label_at >= n || list[label_at]->code != kLabel || list[label_at]->operand != over)
      continue;
    if (real(label_at + 1) != bit_at) continue;
    // Every way to the jump clears the bit first: a label between is only
    // jumped to from between.
    const size_t first = test != n ? test : jump;
    bool closed = true;
    for (size_t p = i + 1; p < first && closed; ++p) {
      const SInstr& record = *list[p];
      if (record.code != kLabel) continue;
      for (size_t user : named_at(record.operand))
        if (user <= i || user >= first) closed = false;
    }
    if (!closed) continue;
    const uint32_t tested = list[bit_at]->code;
    if (tested != kSkipIfSet && tested != kSkipIfClear) continue;
    const size_t goto_at = real(bit_at + 1);
    if (goto_at >= n || list[goto_at]->code != kGoto || list[goto_at]->kind != 0 ||
        list[goto_at]->extra != 0)
      continue;
    // The jump is taken exactly when the bit stays clear; a clear bit takes
    // the goto when the test skips on a set one.
    const bool goto_when_taken = tested == kSkipIfSet;
    if (test != n) {
      // A skip and a goto reach anywhere: the goto takes the other goto's
      // way, the skip turned round where the set bit takes it.
      if (!goto_when_taken)
        list[test]->code = list[test]->code == kSkipIfSet ? kSkipIfClear : kSkipIfSet;
      out.code = kGoto;
      out.operand = list[goto_at]->operand;
      Release(list, jump);
      list[goto_at]->code = 0;
      list[label_at]->code = 0;
    } else {
      // A branch may not reach that far: it passes over the goto instead,
      // to the label that now stands behind it.
      uint32_t code = Within(out.code, 39, 47) ? out.code + 166 : out.code;
      if (goto_when_taken) code = OppositeBranch(code);
      if (code == 0) continue;
      out.code = code;
      const SInstr jump_away = *list[goto_at];
      const SInstr landing = *list[label_at];
      *list[bit_at] = jump_away;
      *list[goto_at] = landing;
      list[label_at]->code = 0;
      Release(list, bit_at);
    }
    clear.code = 0;
    list[set_at]->code = 0;
    if (test != n) list[bit_at]->code = 0;
    optimised_instructions.fetch_add(4);
    optimised_registers.fetch_add(1);
    changed = true;
  }
  return changed;
}

namespace {

// The most program words a record can take in the linked PIC18 code: its
// own words and a bank selection the linker may put before it; -1 for a
// record whose size the compiler cannot bound (data, computed jumps,
// expansions it does not know).
int MostWords(const SInstr& record) {
  const uint32_t c = record.code;
  if (c == 0 || c == kLabel || Within(c, 280, 286)) return 0;
  if (c == kMovff || c == kLfsr || c == kCall || c == kGoto || c == kGotoLabel) return 3;
  // Tests of a register with a jump: a skip, a goto and a bank selection.
  if (Within(c, 107, 108) || Within(c, 116, 117) || Within(c, 193, 196)) return 5;
  if (Within(c, 39, 47) || c == 64 || c == 65 || Within(c, 96, 141) || Within(c, 160, 176) ||
      c == 182 || Within(c, 192, 218) || Within(c, 220, 231))
    return 2;
  return -1;
}

// Whether a branch at `from` surely reaches the label at `to` in the
// linked code: -128 to +127 words from the word behind the branch.
bool BranchReaches(const InstrPtrList& list, size_t from, size_t to) {
  const size_t first = std::min(from, to), last = std::max(from, to);
  int words = 0;
  for (size_t p = first; p < last; ++p) {
    const int most = MostWords(*list[p]);
    if (most < 0) return false;
    words += most;
  }
  // Forward: the words from the branch's end to the label; backward: the
  // label's words up to and including the branch.
  return to > from ? words - MostWords(*list[from]) + 1 <= 127
                   : words + MostWords(*list[from]) <= 128;
}

}  // namespace

bool fold_branches_over_jumps(const InstrPtrList& list) {
  const size_t n = list.size();
  auto real = [&](size_t p) { return NextInstruction(list, p); };
  auto is_branch = [](uint32_t c) {
    return Within(c, 205, 211) || c == 213 || Within(c, 39, 45) || c == 47;
  };
  // A jump to a label of the function, not through a variable nor to an
  // address.
  auto label_jump = [&](size_t p) {
    if (p >= n) return false;
    const SInstr& record = *list[p];
    const uint32_t c = record.code;
    return (c == 212 || c == 46 || c == kGoto || c == kGotoLabel) && record.kind == 0 &&
           record.extra == 0;
  };
  std::unordered_map<uint32_t, size_t> label_at;
  std::set<uint32_t> repeated;
  for (size_t p = 0; p < n; ++p) {
    if (list[p]->code != kLabel) continue;
    if (!label_at.emplace(list[p]->operand, p).second) repeated.insert(list[p]->operand);
  }
  bool changed = false;
  for (size_t i = 0; i < n; ++i) {
    SInstr& branch = *list[i];
    if (!is_branch(branch.code) || branch.kind != 0 || branch.extra != 0) continue;
    if (PrecededBySkip(list, i)) continue;
    const size_t j = real(i + 1);
    if (!label_jump(j)) continue;
    // The branch's label behind the jump, past other labels only.
    bool over = false;
    for (size_t p = real(j + 1); p < n && list[p]->code == kLabel; p = real(p + 1)) {
      if (list[p]->operand == branch.operand) {
        over = true;
        break;
      }
    }
    if (!over) continue;
    const uint32_t target = list[j]->operand;
    auto found = label_at.find(target);
    if (found == label_at.end() || repeated.count(target)) continue;
    if (!BranchReaches(list, i, found->second)) continue;
    const uint32_t opposite = OppositeBranch(Within(branch.code, 39, 47) ? branch.code + 166
                                                                         : branch.code);
    if (opposite == 0) continue;
    branch.code = opposite;
    branch.operand = target;
    list[j]->code = 0;
    optimised_instructions.fetch_add(1);
    changed = true;
  }
  return changed;
}

bool is_value_routine(const std::shared_ptr<CFunction>& callee) {
  if (!callee) return false;
  const std::string name = callee->get_name();
  if (name != "sys_divmod" && name != "sys_mul") return false;
  for (size_t i = 0; i < callee->get_params().size(); ++i) {
    const DatatypePtr type = callee->get_param_type(uint32_t(i));
    if (!type || type->is_pointer() || type->is_reference() || type->is_container()) return false;
  }
  return true;
}

bool optimise_instruction_list(const InstrPtrList& pointers, const std::shared_ptr<CScope>& scope,
                               int level) {
  if (level <= 0) return false;
  InstrPtrList working;
  for (SInstr* record : pointers)
    if (record->code != kMark) working.push_back(record);
  // The patterns neither make nor remove a marker, so every pass reads the
  // same records, and one optimiser keeps from pass to pass which tries
  // stay without a match until what they read changes: a pass after the
  // first tries those and the ones settled only in a narrower block. A
  // long expression on a PIC16 took a pass for each of its terms, each
  // over the whole list.
  COptimiser optimiser(scope, working);
  bool changed = false;
  for (;;) {
    leave_if_aborted();
    if (!optimise_blocks_with(optimiser, working, level)) return changed;
    changed = true;
  }
}

}  // namespace halcyra
}  // namespace tarvix
