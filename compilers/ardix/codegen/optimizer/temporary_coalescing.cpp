#include "codegen/optimizer/temporary_coalescing.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "codegen/optimizer/byte_use_table.h"
#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimizer_records.h"
#include "codegen/optimizer/state_liveness.h"
#include "model/function.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

bool Live(const ByteUse& e) { return !e.handled && e.optimisable && !e.uses.empty(); }

bool IsMark(const SInstr& r) { return r.kind == kRecordOptimizerMark && r.code == INSTR_NONE; }

uint64_t KeyOf(const ByteUse& e) { return (uint64_t(e.var_id) << 16) | uint16_t(e.byte_index); }

// Where the table built afresh from the list would put each entry: first
// the bytes no call splits, by first use; then the segments of the split
// ones in the order the splitting appends them. A byte split into segments
// 0..m yields segment j (j < m) in generation j + 1 and the last one beside
// segment m - 1, and within a generation the bytes come by first use.
struct TablePlace {
  size_t generation, first_use, slot;
  bool operator<(const TablePlace& o) const {
    if (generation != o.generation) return generation < o.generation;
    if (first_use != o.first_use) return first_use < o.first_use;
    return slot < o.slot;
  }
};

// How many segments each byte split at calls has, for the bytes with more
// than one.
using SplitBytes = std::unordered_map<uint64_t, size_t>;

SplitBytes CountSegments(const ByteUseTable& table) {
  SplitBytes segments;
  for (const ByteUse& e : table) ++segments[KeyOf(e)];
  for (auto it = segments.begin(); it != segments.end();)
    it = it->second > 1 ? std::next(it) : segments.erase(it);
  return segments;
}

// The pass works in rounds: in each, every byte in table order may give
// itself away to the byte its value goes to, first straight on, then nested
// between two uses of the other, and no byte is in two merges of one
// round. The table of the next round is the one the list would give, with
// the uses of a merged byte joined to the byte that took it over and the
// deleted records gone.
//
// A byte that takes over a temporary per statement needs a round per
// statement, so a round looks only at the bytes whose try may come out
// otherwise than in the round before: those within whose stretch (from the
// record before the first use to the one after the last) a record changed,
// those next to a use that moved to another byte or went, those that lost a
// try to a byte busy in the round, and those of or next to a variable that
// moved to an outer scope. Every other byte reads what it read before and fails as
// it did. The list keeps the deleted records of earlier rounds, skipped by
// every scan, until the end, and the table keeps every entry where it was:
// the order is each entry's place, brought up to date where the table is
// sorted again.
class Coalescing {
 public:
  Coalescing(CFunction* function, bool aggressive, ScopeVarLookup* vars)
      : l_(function->code), function_(function), aggressive_(aggressive), vars_(vars) {}

  void Run() {
    Start();
    for (bool first = true;; first = false) {
      merges_.clear();
      marks_.clear();
      touched_.clear();
      Pass(true);
      Pass(false);
      if (merges_.empty()) break;
      if (!Settle()) {
        DropMarkedRecords(&l_);
        Start();
        continue;
      }
      if (first && !old_marks_.empty()) {
        for (size_t q : old_marks_) dropped_[q] = 1;
        for (size_t e = 0; e < table_.size(); ++e) Later(e);
      }
      old_marks_.clear();
      for (size_t e : later_forward_) forward_now_.emplace(order_[e], e);
      for (size_t e : later_nested_) nested_now_.emplace(order_[e], e);
      for (size_t e : later_forward_) in_later_forward_[e] = 0;
      for (size_t e : later_nested_) in_later_nested_[e] = 0;
      later_forward_.clear();
      later_nested_.clear();
    }
    DropMarkedRecords(&l_);
  }

 private:
  static constexpr size_t kNone = ~size_t(0);

  // The table of the list as it stands, every entry to be tried.
  void Start() {
    table_ = BuildByteUseTable(l_, vars_);
    segments_ = CountSegments(table_);
    size_t records = l_.size(), entries = table_.size();
    owner_.assign(records, -1);
    place_.assign(records, -1);
    dropped_.assign(records, 0);
    old_marks_.clear();
    for (size_t i = 0; i < records; ++i)
      if (IsMark(l_[i])) old_marks_.push_back(i);
    order_.resize(entries);
    merged_into_.resize(entries);
    bytes_.clear();
    of_var_.clear();
    stale_.clear();
    for (size_t e = 0; e < entries; ++e) {
      const ByteUse& entry = table_[e];
      for (size_t k = 0; k < entry.uses.size(); ++k) {
        owner_[entry.uses[k]] = int32_t(e);
        place_[entry.uses[k]] = int32_t(k);
      }
      merged_into_[e] = e;
      bytes_[KeyOf(entry)].push_back(e);
      of_var_[entry.var_id].push_back(e);
    }
    // The table is built in the order its places give.
    for (auto& byte : bytes_) PlaceByte(byte.second);
    leaves_ = 1;
    while (leaves_ < records) leaves_ *= 2;
    spans_.assign(2 * leaves_, {});
    for (size_t e = 0; e < entries; ++e) {
      const ByteUse& entry = table_[e];
      if (entry.uses.empty()) continue;
      size_t lo = entry.uses.front(), hi = entry.uses.back();
      if (lo > 0) --lo;
      if (hi + 1 < records) ++hi;
      for (size_t a = lo + leaves_, b = hi + 1 + leaves_; a < b; a /= 2, b /= 2) {
        if (a & 1) spans_[a++].push_back(uint32_t(e));
        if (b & 1) spans_[--b].push_back(uint32_t(e));
      }
    }
    forward_now_.clear();
    nested_now_.clear();
    for (size_t e = 0; e < entries; ++e) {
      forward_now_.emplace(order_[e], e);
      nested_now_.emplace(order_[e], e);
    }
    in_later_forward_.assign(entries, 0);
    in_later_nested_.assign(entries, 0);
    later_forward_.clear();
    later_nested_.clear();
  }

  // PutInTableOrder's places for the entries of one variable byte.
  void PlaceByte(std::vector<size_t>& members) {
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [this](size_t e) { return table_[e].uses.empty(); }),
                  members.end());
    std::sort(members.begin(), members.end(), [this](size_t a, size_t b) {
      return table_[a].uses.front() < table_[b].uses.front();
    });
    size_t count = members.size();
    if (count == 0) return;
    size_t first = table_[members[0]].uses.front();
    for (size_t j = 0; j < count; ++j) {
      TablePlace place{0, first, 0};
      if (count > 1) place = j + 1 < count ? TablePlace{j + 1, first, 0} : TablePlace{j, first, 1};
      order_[members[j]] = place;
    }
  }

  size_t Owner(size_t e) {
    while (merged_into_[e] != e) e = merged_into_[e] = merged_into_[merged_into_[e]];
    return e;
  }

  size_t PrevLive(size_t p) const {
    while (p > 0)
      if (!dropped_[--p]) return p;
    return kNone;
  }
  size_t NextLive(size_t p) const {
    for (++p; p < l_.size() && dropped_[p]; ++p) {
    }
    return p < l_.size() ? p : kNone;
  }

  // Tries `e` again in the next round.
  void Later(size_t e) {
    if (table_[e].uses.empty()) return;
    if (!in_later_forward_[e]) {
      in_later_forward_[e] = 1;
      later_forward_.push_back(e);
    }
    if (!in_later_nested_[e]) {
      in_later_nested_[e] = 1;
      later_nested_.push_back(e);
    }
  }

  // Tries `e` again in the next round and, when its turn in this one is
  // still to come, in this one too.
  void Again(size_t e) {
    if (table_[e].uses.empty()) return;
    Later(e);
    if (forward_pass_) {
      if (at_ < order_[e]) forward_now_.emplace(order_[e], e);
      nested_now_.emplace(order_[e], e);
    } else if (at_ < order_[e]) {
      nested_now_.emplace(order_[e], e);
    }
  }

  // Every byte whose stretch holds the record at `p`; a stretch reaches
  // over deleted records to the next live one.
  void Stir(size_t p, bool now) {
    size_t around[3] = {PrevLive(p), p, NextLive(p)};
    for (size_t q : around) {
      if (q >= l_.size()) continue;
      for (size_t node = q + leaves_; node >= 1; node /= 2)
        for (uint32_t e : spans_[node]) {
          size_t owner = Owner(e);
          if (now) Again(owner);
          else Later(owner);
        }
    }
  }

  void StirOwner(size_t p) {
    if (p != kNone && owner_[p] >= 0) Again(size_t(owner_[p]));
  }

  // The bytes of `var_id` and their neighbours ask its scope.
  void VarMoved(uint32_t var_id) {
    auto it = of_var_.find(var_id);
    if (it == of_var_.end()) return;
    for (size_t e : it->second) {
      if (table_[e].uses.empty()) continue;
      Again(e);
      for (size_t use : table_[e].uses) {
        StirOwner(PrevLive(use));
        StirOwner(NextLive(use));
      }
    }
  }

  bool MoveToCommonScope(CVar* gone, uint32_t keep_id) {
    CVar* keep = vars_->Find(keep_id);
    uint32_t before = keep ? keep->owner_scope : 0;
    bool ok = MoveVarToCommonScope(gone, keep);
    if (keep && keep->owner_scope != before) VarMoved(keep_id);
    return ok;
  }

  void Mark(size_t p) {
    MarkDeleted(&l_[p]);
    marks_.push_back(p);
    Stir(p, true);
  }
  void ToFileForm(size_t p) {
    l_[p].code = GetFileFormCode(l_[p].code);
    Stir(p, true);
  }

  void Rename(const ByteUse& x, const ByteUse& y) {
    for (size_t use : x.uses) {
      l_[use].operand = y.var_id;
      l_[use].byte_index = uint16_t(y.byte_index);
    }
  }

  // StatesDeadFrom over the live records.
  bool DeadFrom(size_t position, unsigned states) const {
    unsigned pending = states;
    for (size_t i = position; i < l_.size() && pending; ++i) {
      if (dropped_[i]) continue;
      StateEffect e = GetStateEffect(l_[i]);
      if (e.passes) continue;
      if (e.boundary || (e.reads & pending)) return false;
      pending &= ~e.writes;
    }
    return true;
  }
  bool NextReadsW(size_t position) const { return !DeadFrom(position + 1, kStateW); }
  bool NextIsZeroTest(size_t position) const { return !DeadFrom(position + 1, kStateZN); }

  // The renamed byte takes X's values early. Only where every path through
  // the stretch reaches its end (no label, jump, skip, call or return in it)
  // does nobody see them: the other variable's old value stays what it was
  // on every path that leaves without the final store.
  bool StraightStretch(size_t first, size_t last) const {
    for (size_t k = first; k <= last && k < l_.size(); ++k)
      if (!dropped_[k] && GetStateEffect(l_[k]).boundary) return false;
    return true;
  }

  // The renamed byte also takes X's values early for a pointer that reaches
  // Y: where Y may be a pointer's target (anything but a temporary of the
  // compiler's own) no access through a pointer may lie in the stretch.
  bool StretchKeepsPointerTargets(size_t first, size_t last, const CVar* y) const {
    if (y && IsCoalescingCandidate(y, function_, false)) return true;
    for (size_t k = first; k <= last && k < l_.size(); ++k)
      if (!dropped_[k] && l_[k].kind == kRecordRegister && IsIndirectRegister(l_[k].operand))
        return false;
    return true;
  }

  // The byte whose use holds the record at `p`, when it may merge now;
  // one busy in this round has the try come again in the next.
  bool Partner(size_t xi, size_t p, size_t* yi) {
    if (p == kNone || owner_[p] < 0) return false;
    *yi = size_t(owner_[p]);
    if (*yi == xi) return false;
    const ByteUse& y = table_[*yi];
    if (Live(y)) return true;
    if (y.handled) Later(xi);
    return false;
  }

  // X's last use is a W-form operation and Y's first use, right after it,
  // stores W: the operation works on Y directly. Uses of different entries
  // never share a record, so only the entry that holds the next record can
  // be Y.
  bool ForwardMerge(size_t xi) {
    ByteUse& x = table_[xi];
    size_t xl = x.uses.back(), next = NextLive(xl), yi = 0;
    if (next == kNone || place_[next] != 0 || !Partner(xi, next, &yi)) return false;
    ByteUse& y = table_[yi];
    CVar* xv = vars_->Find(x.var_id);
    size_t yf = y.uses.front();
    if (xv && IsVolatileVar(xv)) return false;
    if (!IsCoalescingCandidate(xv, function_, aggressive_) || x.uses.size() < 2 ||
        l_[yf].code != INSTR_W_TO_MEM || GetFileFormCode(l_[xl].code) == 0)
      return false;
    CVar* yv = vars_->Find(y.var_id);
    if (yv && IsVolatileVar(yv)) return false;
    if (!StraightStretch(x.uses.front(), yf) ||
        !StretchKeepsPointerTargets(x.uses.front(), yf, yv))
      return false;
    if (!MoveToCommonScope(xv, y.var_id)) return false;
    bool load = l_[xl].code == INSTR_MEM_TO_W;
    Rename(x, y);
    if (NextReadsW(yf)) {
      if (load) Mark(yf);
    } else if (NextIsZeroTest(yf)) {
      ToFileForm(xl);
      Mark(yf);
    } else if (load) {
      Mark(xl);
      Mark(yf);
    } else {
      ToFileForm(xl);
      Mark(yf);
    }
    x.handled = y.handled = true;
    merges_.emplace_back(xi, yi);
    return true;
  }

  // Y's value passes through X between two consecutive uses of Y. Only the
  // entry that holds the record before X's first use can be Y.
  bool NestedMerge(size_t xi) {
    ByteUse& x = table_[xi];
    size_t xf = x.uses.front(), xl = x.uses.back(), before = PrevLive(xf), yi = 0;
    if (!Partner(xi, before, &yi)) return false;
    ByteUse& y = table_[yi];
    size_t k = size_t(place_[before]);
    if (k + 1 >= y.uses.size() || y.uses[k + 1] != NextLive(xl)) return false;
    CVar* xv = vars_->Find(x.var_id);
    size_t p = y.uses[k], e = y.uses[k + 1];
    if (xv && IsVolatileVar(xv)) return false;
    CVar* yv = vars_->Find(y.var_id);
    if (yv && IsVolatileVar(yv)) return false;
    bool ok = IsCoalescingCandidate(xv, function_, aggressive_) &&
              GetFileFormCode(l_[p].code) != 0 && l_[xf].code == INSTR_W_TO_MEM &&
              GetFileFormCode(l_[xl].code) != 0 && l_[e].code == INSTR_W_TO_MEM &&
              StraightStretch(p, e) && StretchKeepsPointerTargets(xf, xl, yv) &&
              MoveToCommonScope(xv, y.var_id);
    if (!ok) return false;
    bool r = NextReadsW(e);
    bool z = NextIsZeroTest(e);
    bool m = l_[xl].code == INSTR_MEM_TO_W;
    bool v = NextReadsW(xf);
    Rename(x, y);
    if (xl == NextLive(xf)) {
      if (m && (r || z)) {
        Mark(xl);
        Mark(e);
      } else if (m) {
        ToFileForm(p);
        Mark(xf);
        Mark(xl);
        Mark(e);
      }
    } else if (r) {
      if (m && v) {
        Mark(e);
      } else if (m) {
        ToFileForm(p);
        Mark(e);
        Mark(xf);
      } else if (!v) {
        ToFileForm(p);
        Mark(xf);
      }
    } else if (z) {
      if (!m && !v) {
        ToFileForm(p);
        Mark(xf);
      } else if (m && !v) {
        ToFileForm(p);
        ToFileForm(xl);
        Mark(e);
        Mark(xf);
      } else if (m && v) {
        ToFileForm(xl);
        Mark(e);
      }
    } else {
      if (m && !v) {
        ToFileForm(p);
        Mark(e);
        Mark(xl);
        Mark(xf);
      } else if (m && v) {
        Mark(e);
        Mark(xl);
      } else if (v) {
        ToFileForm(xl);
        Mark(e);
      } else {
        ToFileForm(p);
        ToFileForm(xl);
        Mark(e);
        Mark(xf);
      }
    }
    x.handled = y.handled = true;
    merges_.emplace_back(xi, yi);
    return true;
  }

  // The merges straight on, then the nested ones, each in table order.
  void Pass(bool forward) {
    forward_pass_ = forward;
    auto& now = forward ? forward_now_ : nested_now_;
    while (!now.empty()) {
      auto first = now.begin();
      at_ = first->first;
      size_t xi = first->second;
      now.erase(first);
      const ByteUse& x = table_[xi];
      if (!Live(x)) continue;
      if (forward) {
        ForwardMerge(xi);
      } else if (x.uses.front() < x.uses.back()) {
        NestedMerge(xi);
      }
    }
  }

  void Touch(size_t p) { touched_.push_back(p); }

  // The table of the next round. Answers false where the renamed records
  // would not land in the entry that took them over (a byte that stands for
  // another through an alias).
  bool Settle() {
    for (const auto& merge : merges_) {
      CVar* yv = vars_->Find(table_[merge.second].var_id);
      if (yv && yv->alias_target != 0) return false;
    }
    // The order changes only where a byte takes over an earlier first use or
    // a segment of a split byte goes.
    bool reorder = false;
    for (const auto& merge : merges_) {
      ByteUse& x = table_[merge.first];
      ByteUse& y = table_[merge.second];
      if (x.uses.front() < y.uses.front()) reorder = true;
      // A merged-away segment of a split byte moves the other segments.
      auto split = segments_.find(KeyOf(x));
      if (split != segments_.end()) {
        reorder = true;
        if (--split->second == 1) segments_.erase(split);
      }
      std::vector<size_t> both;
      both.reserve(x.uses.size() + y.uses.size());
      std::merge(x.uses.begin(), x.uses.end(), y.uses.begin(), y.uses.end(),
                 std::back_inserter(both));
      // Uses of both bytes that now have other neighbours in the table.
      auto lo = std::lower_bound(both.begin(), both.end(), x.uses.front());
      auto hi = std::upper_bound(both.begin(), both.end(), x.uses.back());
      if (lo != both.begin()) Touch(*std::prev(lo));
      if (hi != both.end()) Touch(*hi);
      for (size_t use : x.uses) Touch(use);
      y.uses.swap(both);
      for (size_t k = 0; k < y.uses.size(); ++k) {
        owner_[y.uses[k]] = int32_t(merge.second);
        place_[y.uses[k]] = int32_t(k);
      }
      stale_.push_back(KeyOf(x));
      stale_.push_back(KeyOf(y));
      x.uses.clear();
      x.handled = y.handled = false;
      merged_into_[merge.first] = merge.second;
      Later(merge.second);
    }
    for (size_t q : marks_) {
      dropped_[q] = 1;
      int32_t w = owner_[q];
      owner_[q] = place_[q] = -1;
      if (w < 0) continue;
      ByteUse& entry = table_[size_t(w)];
      auto it = std::lower_bound(entry.uses.begin(), entry.uses.end(), q);
      size_t k = size_t(it - entry.uses.begin());
      if (k > 0) Touch(entry.uses[k - 1]);
      if (k + 1 < entry.uses.size()) Touch(entry.uses[k + 1]);
      entry.uses.erase(it);
      for (; k < entry.uses.size(); ++k) place_[entry.uses[k]] = int32_t(k);
      stale_.push_back(KeyOf(entry));
      Later(size_t(w));
    }
    for (size_t p : touched_) Stir(p, false);
    for (size_t q : marks_) Stir(q, false);
    if (reorder) {
      std::sort(stale_.begin(), stale_.end());
      stale_.erase(std::unique(stale_.begin(), stale_.end()), stale_.end());
      for (uint64_t key : stale_) PlaceByte(bytes_[key]);
      stale_.clear();
    }
    return true;
  }

  InstrList& l_;
  CFunction* function_;
  bool aggressive_;
  ScopeVarLookup* vars_;

  ByteUseTable table_;  // entries stay where they are; a merged-away one is empty
  SplitBytes segments_;
  std::vector<TablePlace> order_;     // each entry's place in the table
  std::vector<size_t> merged_into_;   // the entry that took each one over
  std::vector<int32_t> owner_, place_;  // per record: the entry using it, the use's place
  std::vector<char> dropped_;           // deleted in an earlier round
  std::vector<size_t> old_marks_;       // records marked deleted before the pass
  std::unordered_map<uint64_t, std::vector<size_t>> bytes_;  // the entries of each byte
  std::unordered_map<uint32_t, std::vector<size_t>> of_var_;  // the entries of each variable
  std::vector<uint64_t> stale_;  // bytes whose places may differ from the table sorted again
  // Each entry's stretch in the first table, in the nodes of a segment tree
  // over the record positions.
  size_t leaves_ = 1;
  std::vector<std::vector<uint32_t>> spans_;

  // The round under way.
  std::vector<std::pair<size_t, size_t>> merges_;
  std::vector<size_t> marks_, touched_;
  std::set<std::pair<TablePlace, size_t>> forward_now_, nested_now_;
  bool forward_pass_ = true;
  TablePlace at_{0, 0, 0};
  std::vector<size_t> later_forward_, later_nested_;
  std::vector<char> in_later_forward_, in_later_nested_;
};

}  // namespace

void CoalesceTemporaries(CFunction* function, bool aggressive) {
  if (!function) return;
  // Merges move variables between scopes but never add or remove one.
  ScopeVarLookup vars;
  Coalescing(function, aggressive, &vars).Run();
}

}  // namespace ardix
}  // namespace tarvix
