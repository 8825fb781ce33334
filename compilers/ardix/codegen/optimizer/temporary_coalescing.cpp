#include "codegen/optimizer/temporary_coalescing.h"

#include <algorithm>
#include <iterator>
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

// What one round of the pass works from: the table, which entry holds each
// record, and the variables of the function.
struct Round {
  ByteUseTable table;
  ByteUseOwners owners;
  ScopeVarLookup* vars;
};

bool Live(const ByteUse& e) { return !e.handled && e.optimisable && !e.uses.empty(); }

void Rename(InstrList& l, const ByteUse& x, const ByteUse& y) {
  for (size_t use : x.uses) {
    l[use].operand = y.var_id;
    l[use].byte_index = uint16_t(y.byte_index);
  }
}

void ToFileForm(SInstr* r) { r->code = GetFileFormCode(r->code); }

// The renamed byte takes X's values early. Only where every path through
// the stretch reaches its end (no label, jump, skip, call or return in it)
// does nobody see them: the other variable's old value stays what it was on
// every path that leaves without the final store.
bool StraightStretch(const InstrList& l, size_t first, size_t last) {
  for (size_t k = first; k <= last && k < l.size(); ++k)
    if (GetStateEffect(l[k]).boundary) return false;
  return true;
}

// The renamed byte also takes X's values early for a pointer that reaches Y:
// where Y may be a pointer's target (anything but a temporary of the
// compiler's own) no access through a pointer may lie in the stretch.
bool StretchKeepsPointerTargets(const InstrList& l, size_t first, size_t last, const CVar* y,
                                const CFunction* function) {
  if (y && IsCoalescingCandidate(y, function, false)) return true;
  for (size_t k = first; k <= last && k < l.size(); ++k)
    if (l[k].kind == kRecordRegister && IsIndirectRegister(l[k].operand)) return false;
  return true;
}

// X's last use is a W-form operation and Y's first use, right after it,
// stores W: the operation works on Y directly. Uses of different entries
// never share a record, so only the entry that holds the next record can
// be Y.
bool ForwardMerge(InstrList& l, Round& round, size_t xi, CFunction* function, bool aggressive,
                  std::vector<std::pair<size_t, size_t>>* merges) {
  ByteUseTable& table = round.table;
  ByteUse& x = table[xi];
  size_t xl = x.uses.back();
  if (xl + 1 >= round.owners.entry.size()) return false;
  int32_t owner = round.owners.entry[xl + 1];
  if (owner < 0 || round.owners.place[xl + 1] != 0) return false;
  size_t yi = size_t(owner);
  if (yi == xi || !Live(table[yi])) return false;
  CVar* xv = round.vars->Find(x.var_id);
  {
    ByteUse& y = table[yi];
    size_t yf = y.uses.front();
    if (xv && IsVolatileVar(xv)) return false;
    if (!IsCoalescingCandidate(xv, function, aggressive) || x.uses.size() < 2 ||
        l[yf].code != INSTR_W_TO_MEM || GetFileFormCode(l[xl].code) == 0)
      return false;
    CVar* yv = round.vars->Find(y.var_id);
    if (yv && IsVolatileVar(yv)) return false;
    if (!StraightStretch(l, x.uses.front(), yf) ||
        !StretchKeepsPointerTargets(l, x.uses.front(), yf, yv, function))
      return false;
    if (!MoveVarToCommonScope(xv, round.vars->Find(y.var_id))) return false;
    bool load = l[xl].code == INSTR_MEM_TO_W;
    Rename(l, x, y);
    if (NextReadsW(yf, l)) {
      if (load) MarkDeleted(&l[yf]);
    } else if (NextIsZeroTest(yf, l)) {
      ToFileForm(&l[xl]);
      MarkDeleted(&l[yf]);
    } else if (load) {
      MarkDeleted(&l[xl]);
      MarkDeleted(&l[yf]);
    } else {
      ToFileForm(&l[xl]);
      MarkDeleted(&l[yf]);
    }
    x.handled = y.handled = true;
    merges->emplace_back(xi, yi);
    return true;
  }
}

// Y's value passes through X between two consecutive uses of Y. Only the
// entry that holds the record before X's first use can be Y.
bool NestedMerge(InstrList& l, Round& round, size_t xi, CFunction* function, bool aggressive,
                 std::vector<std::pair<size_t, size_t>>* merges) {
  ByteUseTable& table = round.table;
  ByteUse& x = table[xi];
  size_t xf = x.uses.front(), xl = x.uses.back();
  if (xf < 1) return false;
  int32_t owner = round.owners.entry[xf - 1];
  if (owner < 0) return false;
  size_t yi = size_t(owner), k = size_t(round.owners.place[xf - 1]);
  if (yi == xi || !Live(table[yi])) return false;
  {
    ByteUse& y = table[yi];
    if (k + 1 >= y.uses.size() || y.uses[k + 1] != xl + 1) return false;
    CVar* xv = round.vars->Find(x.var_id);
    size_t p = y.uses[k], e = y.uses[k + 1];
    if (xv && IsVolatileVar(xv)) return false;
    CVar* yv = round.vars->Find(y.var_id);
    if (yv && IsVolatileVar(yv)) return false;
    bool ok = IsCoalescingCandidate(xv, function, aggressive) &&
              GetFileFormCode(l[p].code) != 0 && l[xf].code == INSTR_W_TO_MEM &&
              GetFileFormCode(l[xl].code) != 0 && l[e].code == INSTR_W_TO_MEM &&
              StraightStretch(l, p, e) && StretchKeepsPointerTargets(l, xf, xl, yv, function) &&
              MoveVarToCommonScope(xv, yv);
    if (!ok) return false;
    bool r = NextReadsW(e, l);
    bool z = NextIsZeroTest(e, l);
    bool m = l[xl].code == INSTR_MEM_TO_W;
    bool v = NextReadsW(xf, l);
    Rename(l, x, y);
    if (xl == xf + 1) {
      if (m && (r || z)) {
        MarkDeleted(&l[xl]);
        MarkDeleted(&l[e]);
      } else if (m) {
        ToFileForm(&l[p]);
        MarkDeleted(&l[xf]);
        MarkDeleted(&l[xl]);
        MarkDeleted(&l[e]);
      }
    } else if (r) {
      if (m && v) {
        MarkDeleted(&l[e]);
      } else if (m) {
        ToFileForm(&l[p]);
        MarkDeleted(&l[e]);
        MarkDeleted(&l[xf]);
      } else if (!v) {
        ToFileForm(&l[p]);
        MarkDeleted(&l[xf]);
      }
    } else if (z) {
      if (!m && !v) {
        ToFileForm(&l[p]);
        MarkDeleted(&l[xf]);
      } else if (m && !v) {
        ToFileForm(&l[p]);
        ToFileForm(&l[xl]);
        MarkDeleted(&l[e]);
        MarkDeleted(&l[xf]);
      } else if (m && v) {
        ToFileForm(&l[xl]);
        MarkDeleted(&l[e]);
      }
    } else {
      if (m && !v) {
        ToFileForm(&l[p]);
        MarkDeleted(&l[e]);
        MarkDeleted(&l[xl]);
        MarkDeleted(&l[xf]);
      } else if (m && v) {
        MarkDeleted(&l[e]);
        MarkDeleted(&l[xl]);
      } else if (v) {
        ToFileForm(&l[xl]);
        MarkDeleted(&l[e]);
      } else {
        ToFileForm(&l[p]);
        ToFileForm(&l[xl]);
        MarkDeleted(&l[e]);
        MarkDeleted(&l[xf]);
      }
    }
    x.handled = y.handled = true;
    merges->emplace_back(xi, yi);
    return true;
  }
}

// Where the table built afresh from the list would put each entry: first
// the bytes no call splits, by first use; then the pieces of the split
// ones in the order the splitting appends them. A byte split into pieces
// 0..m yields piece j (j < m) in generation j + 1 and the last one beside
// piece m - 1, and within a generation the bytes come by first use.
struct TablePlace {
  size_t generation, first_use, slot;
  bool operator<(const TablePlace& o) const {
    if (generation != o.generation) return generation < o.generation;
    if (first_use != o.first_use) return first_use < o.first_use;
    return slot < o.slot;
  }
};

uint64_t KeyOf(const ByteUse& e) { return (uint64_t(e.var_id) << 16) | uint16_t(e.byte_index); }

// How many pieces each byte split at calls has, for the bytes with more
// than one.
using SplitBytes = std::unordered_map<uint64_t, size_t>;

SplitBytes CountPieces(const ByteUseTable& table) {
  SplitBytes pieces;
  for (const ByteUse& e : table) ++pieces[KeyOf(e)];
  for (auto it = pieces.begin(); it != pieces.end();) it = it->second > 1 ? std::next(it) : pieces.erase(it);
  return pieces;
}

void PutInTableOrder(ByteUseTable* table) {
  ByteUseTable& t = *table;
  std::vector<size_t> by_key(t.size());
  for (size_t i = 0; i < t.size(); ++i) by_key[i] = i;
  std::sort(by_key.begin(), by_key.end(), [&](size_t a, size_t b) {
    uint64_t ka = KeyOf(t[a]), kb = KeyOf(t[b]);
    return ka != kb ? ka < kb : t[a].uses.front() < t[b].uses.front();
  });
  std::vector<std::pair<TablePlace, size_t>> places;
  places.reserve(t.size());
  for (size_t i = 0; i < by_key.size();) {
    size_t end = i + 1;
    while (end < by_key.size() && KeyOf(t[by_key[end]]) == KeyOf(t[by_key[i]])) ++end;
    size_t pieces = end - i, first = t[by_key[i]].uses.front();
    for (size_t j = 0; j < pieces; ++j) {
      TablePlace place{0, first, 0};
      if (pieces > 1) place = j + 1 < pieces ? TablePlace{j + 1, first, 0} : TablePlace{j, first, 1};
      places.emplace_back(place, by_key[i + j]);
    }
    i = end;
  }
  std::sort(places.begin(), places.end(),
            [](const std::pair<TablePlace, size_t>& a, const std::pair<TablePlace, size_t>& b) {
              return a.first < b.first;
            });
  ByteUseTable ordered;
  ordered.reserve(t.size());
  for (const auto& place : places) ordered.push_back(std::move(t[place.second]));
  t.swap(ordered);
}

// The table of the next round without building it again from the list: a
// merged byte's uses join the byte that took it over, and no call lies
// between them (the merge asks for a straight stretch), so every byte keeps
// its pieces but the merged-away one; the records marked deleted go and
// every later position moves down. Answers false where the renamed records
// would not land in the entry that took them over (a byte that stands for
// another through an alias).
bool NextRoundTable(const InstrList& l, ByteUseTable* table,
                    const std::vector<std::pair<size_t, size_t>>& merges, ScopeVarLookup* vars,
                    SplitBytes* pieces) {
  ByteUseTable& t = *table;
  // The order changes only where a byte takes over an earlier first use or
  // a piece of a split byte goes.
  bool reorder = false;
  for (const auto& merge : merges) {
    ByteUse& x = t[merge.first];
    ByteUse& y = t[merge.second];
    CVar* yv = vars->Find(y.var_id);
    if (yv && yv->alias_target != 0) return false;
    if (x.uses.front() < y.uses.front()) reorder = true;
    // A merged-away piece of a split byte moves the other pieces.
    auto split = pieces->find(KeyOf(x));
    if (split != pieces->end()) {
      reorder = true;
      if (--split->second == 1) pieces->erase(split);
    }
    std::vector<size_t> both;
    both.reserve(x.uses.size() + y.uses.size());
    std::merge(x.uses.begin(), x.uses.end(), y.uses.begin(), y.uses.end(),
               std::back_inserter(both));
    y.uses.swap(both);
    x.uses.clear();
  }
  std::vector<size_t> moved(l.size());
  size_t kept = 0;
  for (size_t i = 0; i < l.size(); ++i) {
    moved[i] = kept;
    if (!(l[i].kind == kRecordOptimizerMark && l[i].code == INSTR_NONE)) ++kept;
  }
  size_t live = 0;
  for (size_t e = 0; e < t.size(); ++e) {
    ByteUse& entry = t[e];
    size_t n = 0;
    for (size_t use : entry.uses) {
      const SInstr& r = l[use];
      if (r.kind == kRecordOptimizerMark && r.code == INSTR_NONE) continue;
      entry.uses[n++] = moved[use];
    }
    entry.uses.resize(n);
    entry.handled = false;
    if (n == 0) continue;
    if (live != e) t[live] = std::move(entry);
    ++live;
  }
  t.resize(live);
  if (reorder) PutInTableOrder(&t);
  return true;
}

}  // namespace

void CoalesceTemporaries(CFunction* function, bool aggressive) {
  if (!function) return;
  InstrList& l = function->code;
  // Merges move variables between scopes but never add or remove one.
  ScopeVarLookup vars;
  Round round{BuildByteUseTable(l, &vars), {}, &vars};
  SplitBytes pieces = CountPieces(round.table);
  for (bool rewrote = true; rewrote;) {
    rewrote = false;
    round.owners = IndexByteUses(round.table, l.size());
    ByteUseTable& table = round.table;
    std::vector<std::pair<size_t, size_t>> merges;
    for (size_t xi = 0; xi < table.size(); ++xi)
      if (Live(table[xi]) && ForwardMerge(l, round, xi, function, aggressive, &merges))
        rewrote = true;
    for (size_t xi = 0; xi < table.size(); ++xi) {
      const ByteUse& x = table[xi];
      if (Live(x) && x.uses.front() < x.uses.back() &&
          NestedMerge(l, round, xi, function, aggressive, &merges))
        rewrote = true;
    }
    bool kept = !rewrote || NextRoundTable(l, &round.table, merges, &vars, &pieces);
    DropMarkedRecords(&l);
    if (rewrote && !kept) {
      round.table = BuildByteUseTable(l, &vars);
      pieces = CountPieces(round.table);
    }
  }
}

}  // namespace ardix
}  // namespace tarvix
