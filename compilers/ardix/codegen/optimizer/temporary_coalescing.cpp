#include "codegen/optimizer/temporary_coalescing.h"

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

// X's last use is a W-form operation and Y's first use, right after it,
// stores W: the operation works on Y directly. Uses of different entries
// never share a record, so only the entry that holds the next record can
// be Y.
bool ForwardMerge(InstrList& l, Round& round, size_t xi, CFunction* function, bool aggressive) {
  ByteUseTable& table = round.table;
  ByteUse& x = table[xi];
  CVar* xv = round.vars->Find(x.var_id);
  size_t xl = x.uses.back();
  if (xl + 1 >= round.owners.entry.size()) return false;
  int32_t owner = round.owners.entry[xl + 1];
  if (owner < 0 || round.owners.place[xl + 1] != 0) return false;
  size_t yi = size_t(owner);
  if (yi == xi || !Live(table[yi])) return false;
  {
    ByteUse& y = table[yi];
    size_t yf = y.uses.front();
    if (xv && IsVolatileVar(xv)) return false;
    if (!IsCoalescingCandidate(xv, function, aggressive) || x.uses.size() < 2 ||
        l[yf].code != INSTR_W_TO_MEM || GetFileFormCode(l[xl].code) == 0)
      return false;
    CVar* yv = round.vars->Find(y.var_id);
    if (yv && IsVolatileVar(yv)) return false;
    if (!StraightStretch(l, x.uses.front(), yf)) return false;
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
    return true;
  }
}

// Y's value passes through X between two consecutive uses of Y. Only the
// entry that holds the record before X's first use can be Y.
bool NestedMerge(InstrList& l, Round& round, size_t xi, CFunction* function, bool aggressive) {
  ByteUseTable& table = round.table;
  ByteUse& x = table[xi];
  size_t xf = x.uses.front(), xl = x.uses.back();
  CVar* xv = round.vars->Find(x.var_id);
  if (xf < 1) return false;
  int32_t owner = round.owners.entry[xf - 1];
  if (owner < 0) return false;
  size_t yi = size_t(owner), k = size_t(round.owners.place[xf - 1]);
  if (yi == xi || !Live(table[yi])) return false;
  {
    ByteUse& y = table[yi];
    if (k + 1 >= y.uses.size() || y.uses[k + 1] != xl + 1) return false;
    size_t p = y.uses[k], e = y.uses[k + 1];
    if (xv && IsVolatileVar(xv)) return false;
    CVar* yv = round.vars->Find(y.var_id);
    if (yv && IsVolatileVar(yv)) return false;
    bool ok = IsCoalescingCandidate(xv, function, aggressive) &&
              GetFileFormCode(l[p].code) != 0 && l[xf].code == INSTR_W_TO_MEM &&
              GetFileFormCode(l[xl].code) != 0 && l[e].code == INSTR_W_TO_MEM &&
              StraightStretch(l, p, e) && MoveVarToCommonScope(xv, yv);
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
    return true;
  }
}

}  // namespace

void CoalesceTemporaries(CFunction* function, bool aggressive) {
  if (!function) return;
  InstrList& l = function->code;
  // Merges move variables between scopes but never add or remove one.
  ScopeVarLookup vars;
  for (bool rewrote = true; rewrote;) {
    rewrote = false;
    Round round{BuildByteUseTable(l, &vars), {}, &vars};
    round.owners = IndexByteUses(round.table, l.size());
    ByteUseTable& table = round.table;
    for (size_t xi = 0; xi < table.size(); ++xi)
      if (Live(table[xi]) && ForwardMerge(l, round, xi, function, aggressive)) rewrote = true;
    for (size_t xi = 0; xi < table.size(); ++xi) {
      const ByteUse& x = table[xi];
      if (Live(x) && x.uses.front() < x.uses.back() &&
          NestedMerge(l, round, xi, function, aggressive))
        rewrote = true;
    }
    DropMarkedRecords(&l);
  }
}

}  // namespace ardix
}  // namespace tarvix
