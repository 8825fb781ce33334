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
// stores W: the operation works on Y directly.
bool ForwardMerge(InstrList& l, ByteUseTable& table, size_t xi, CFunction* function,
                  bool aggressive) {
  ByteUse& x = table[xi];
  CVar* xv = FindScopeVar(x.var_id);
  size_t xl = x.uses.back();
  for (size_t yi = 0; yi < table.size(); ++yi) {
    if (yi == xi || !Live(table[yi])) continue;
    ByteUse& y = table[yi];
    size_t yf = y.uses.front();
    if (yf != xl + 1 || (xv && IsVolatileVar(xv))) continue;
    if (!IsCoalescingCandidate(xv, function, aggressive) || x.uses.size() < 2 ||
        l[yf].code != INSTR_W_TO_MEM || GetFileFormCode(l[xl].code) == 0)
      return false;
    CVar* yv = FindScopeVar(y.var_id);
    if (yv && IsVolatileVar(yv)) continue;
    if (!StraightStretch(l, x.uses.front(), yf)) return false;
    if (!MoveVarToCommonScope(xv, y)) return false;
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
  return false;
}

// Y's value passes through X between two consecutive uses of Y.
bool NestedMerge(InstrList& l, ByteUseTable& table, size_t xi, CFunction* function,
                 bool aggressive) {
  ByteUse& x = table[xi];
  size_t xf = x.uses.front(), xl = x.uses.back();
  CVar* xv = FindScopeVar(x.var_id);
  for (size_t yi = 0; yi < table.size(); ++yi) {
    if (yi == xi || !Live(table[yi])) continue;
    ByteUse& y = table[yi];
    size_t p = 0, e = 0;
    bool found = false;
    for (size_t k = 0; k + 1 < y.uses.size() && !found; ++k) {
      if (xf >= 1 && y.uses[k] == xf - 1 && y.uses[k + 1] == xl + 1) {
        p = y.uses[k];
        e = y.uses[k + 1];
        found = true;
      }
    }
    if (!found) continue;
    if (xv && IsVolatileVar(xv)) return false;
    CVar* yv = FindScopeVar(y.var_id);
    if (yv && IsVolatileVar(yv)) continue;
    bool ok = IsCoalescingCandidate(xv, function, aggressive) &&
              GetFileFormCode(l[p].code) != 0 && l[xf].code == INSTR_W_TO_MEM &&
              GetFileFormCode(l[xl].code) != 0 && l[e].code == INSTR_W_TO_MEM &&
              StraightStretch(l, p, e) && MoveVarToCommonScope(xv, y);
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
  return false;
}

}  // namespace

void CoalesceTemporaries(CFunction* function, bool aggressive) {
  if (!function) return;
  InstrList& l = function->code;
  for (bool rewrote = true; rewrote;) {
    rewrote = false;
    ByteUseTable table = BuildByteUseTable(l);
    for (size_t xi = 0; xi < table.size(); ++xi)
      if (Live(table[xi]) && ForwardMerge(l, table, xi, function, aggressive)) rewrote = true;
    for (size_t xi = 0; xi < table.size(); ++xi) {
      const ByteUse& x = table[xi];
      if (Live(x) && x.uses.front() < x.uses.back() &&
          NestedMerge(l, table, xi, function, aggressive))
        rewrote = true;
    }
    DropMarkedRecords(&l);
  }
}

}  // namespace ardix
}  // namespace tarvix
