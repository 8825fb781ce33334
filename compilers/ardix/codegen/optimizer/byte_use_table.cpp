#include "codegen/optimizer/byte_use_table.h"

#include <algorithm>
#include <unordered_map>

#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimizer_records.h"
#include "codegen/optimizer/state_liveness.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

bool IsGlobalVar(const CVar* var) {
  CGlobalScope* global = GlobalScope();
  return global && var->owner_scope == global->id;
}

bool IsUnnamed(const CVar* var) { return var->GetOriginalName().empty(); }

// Splits entries whose bytes a call in the middle of their life may write.
// Each entry is split at its first such call into the part before and the
// part after, both appended at the end, and the part after is looked at
// again in its turn: the order a restart from the first entry after every
// split gives, since the entries before the split one stay as they were.
// All the cuts of an entry are found in one walk over its uses and the
// segments laid out in that order afterwards: what follows a cut, looked at
// again, is cut in the next round of appends, so segment j of a byte cut m
// times comes in round j + 1, and the last one beside segment m - 1. One
// cut at a time would copy the rest of a long-lived byte once per call.
void SplitByteUsesAtCalls(ByteUseTable* table, const InstrList& list,
                          const std::vector<size_t>& calls, ScopeVarLookup* vars) {
  ByteUseTable& t = *table;
  std::vector<std::vector<ByteUse>> cut;  // the segments of each cut entry, by entry
  std::vector<bool> gone;
  for (size_t e = 0; e < t.size(); ++e) {
    const std::vector<size_t>& uses = t[e].uses;
    if (uses.size() < 2) continue;
    CVar* var = vars->Find(t[e].var_id);
    if (!var) continue;
    bool argument = IsArgumentTemporary(var);
    if (!argument && !IsGlobalVar(var) && !IsUnnamed(var)) continue;
    bool own_calls_only = argument && !IsGlobalVar(var) && !IsUnnamed(var);
    bool unnamed_local = !argument && !IsGlobalVar(var) && IsUnnamed(var);
    std::vector<ByteUse> segments;
    auto segment = [&](size_t from, size_t to) {
      ByteUse s;
      s.var_id = t[e].var_id;
      s.byte_index = t[e].byte_index;
      s.optimisable = t[e].optimisable;
      s.uses.assign(uses.begin() + from, uses.begin() + to);
      segments.push_back(std::move(s));
    };
    size_t start = 0, back = uses.back();
    auto it = calls.begin();
    while (uses.size() - start >= 2) {
      it = std::upper_bound(it, calls.end(), uses[start]);
      for (; it != calls.end() && *it < back; ++it)
        if (!own_calls_only || list[*it].operand == var->function_id) break;
      if (it == calls.end() || *it >= back) break;
      size_t end = size_t(std::lower_bound(uses.begin() + start, uses.end(), *it) - uses.begin());
      // A temporary of this function that the code reads after the call
      // carries its value across it (an address kept aside while an index
      // is computed by a call): no callee writes it, so the call cuts
      // nothing.
      const uint32_t after = list[uses[end]].code;
      if (unnamed_local && after != INSTR_W_TO_MEM && after != INSTR_CLR_MEM) {
        ++it;
        continue;
      }
      segment(start, end);
      start = end;
    }
    if (segments.empty()) continue;
    segment(start, uses.size());
    if (gone.empty()) gone.assign(t.size(), false);
    gone[e] = true;
    cut.push_back(std::move(segments));
  }
  if (cut.empty()) return;
  ByteUseTable out;
  for (size_t e = 0; e < t.size(); ++e)
    if (!gone[e]) out.push_back(std::move(t[e]));
  // Round r holds segment r - 1 of every entry cut at least r times.
  std::vector<size_t> active(cut.size());
  for (size_t k = 0; k < cut.size(); ++k) active[k] = k;
  for (size_t round = 1; !active.empty(); ++round) {
    size_t still = 0;
    for (size_t k : active) {
      std::vector<ByteUse>& segments = cut[k];
      out.push_back(std::move(segments[round - 1]));
      if (round + 1 == segments.size())
        out.push_back(std::move(segments[round]));
      else
        active[still++] = k;
    }
    active.resize(still);
  }
  t.swap(out);
}

}  // namespace

// The walk of CScope::FindVarById and CFunction::FindVarById up from
// `scope`: each scope's variables, each followed by the members of its
// struct type, then a function's parameters and the members of a method's
// class; the first variable of an id is the one kept. The global scope
// answers from its own index.
void ScopeVarLookup::ReadScopes(CScope* scope) {
  read_ = scope;
  global_ = nullptr;
  walked_.clear();
  auto note = [this](CVar* var) { walked_.emplace(var->id, var); };
  while (scope) {
    if (dynamic_cast<CGlobalScope*>(scope)) {
      global_ = scope;
      return;
    }
    for (CVar* var : scope->variables) {
      note(var);
      CDataType* type = var->GetDataType();
      if (type && type->IsStructType())
        for (CVar* member : type->GetMemberContainer()->variables) note(member);
    }
    if (auto* function = dynamic_cast<CFunction*>(scope)) {
      for (CVar* param : function->prototype->params) note(param);
      if (CVarContainer* members =
              function->owner_class ? function->owner_class->GetMemberContainer() : nullptr)
        for (CVar* member : members->variables) note(member);
    }
    scope = dynamic_cast<CScope*>(scope->parent);
  }
}

CVar* ScopeVarLookup::Find(uint32_t id) {
  auto it = known_.find(id);
  if (it != known_.end()) return it->second;
  CVar* var = nullptr;
  CScope* scope = CurrentScope();
  // A short stretch of work costs less walked than read into the table.
  if (!IsVariableOperand(id) || !scope || ++walks_ <= 8) {
    var = FindScopeVar(id);
  } else {
    if (scope != read_) ReadScopes(scope);
    auto found = walked_.find(id);
    if (found != walked_.end())
      var = found->second;
    else if (global_)
      var = global_->FindVarById(id, true);
  }
  known_.emplace(id, var);
  return var;
}

ByteUseTable BuildByteUseTable(const InstrList& list, ScopeVarLookup* vars) {
  ScopeVarLookup local;
  if (!vars) vars = &local;
  ByteUseTable table;
  std::unordered_map<uint64_t, size_t> entry_of;  // (variable, byte) -> entry
  std::vector<size_t> calls;
  bool optimising = true;
  for (size_t i = 0; i < list.size(); ++i) {
    const SInstr& r = list[i];
    if (!IsDataOperandCode(r.code)) {
      if (r.code == INSTR_CALL || r.code == INSTR_RCALL) calls.push_back(i);
      if (r.code == DBG_OPTIMIZATION) optimising = r.operand != 0;
      continue;
    }
    if (r.kind != kRecordRegister || !IsVariableOperand(r.operand)) continue;
    if (!IsFileRegisterCode(r.code) && !IsValueCode(r.code)) continue;
    uint32_t id = r.operand;
    int16_t byte = int16_t(r.byte_index);
    CVar* var = vars->Find(id);
    if (var && var->alias_target != 0) {
      id = var->alias_target;
      byte = int16_t(byte + var->alias_offset / 8);
    }
    uint64_t key = (uint64_t(id) << 16) | uint16_t(byte);
    auto found = entry_of.find(key);
    if (found == entry_of.end()) {
      ByteUse entry;
      entry.var_id = id;
      entry.byte_index = byte;
      table.push_back(entry);
      found = entry_of.emplace(key, table.size() - 1).first;
    }
    ByteUse& e = table[found->second];
    e.uses.push_back(i);
    if (!optimising) e.optimisable = false;
  }
  SplitByteUsesAtCalls(&table, list, calls, vars);
  return table;
}

ByteUseOwners IndexByteUses(const ByteUseTable& table, size_t records) {
  ByteUseOwners owners;
  owners.entry.assign(records, -1);
  owners.place.assign(records, -1);
  for (size_t e = 0; e < table.size(); ++e)
    for (size_t k = 0; k < table[e].uses.size(); ++k) {
      size_t use = table[e].uses[k];
      if (use >= records) continue;
      owners.entry[use] = int32_t(e);
      owners.place[use] = int32_t(k);
    }
  return owners;
}

bool IsArgumentTemporary(const CVar* var) {
  return var && var->function_id != 0xFFFFFFFF && var->function_id != 0;
}

bool IsCoalescingCandidate(const CVar* var, const CFunction* function, bool aggressive) {
  if (!var || var->GetBitSize() < 8) return false;
  std::string name = var->GetOriginalName();
  if (name == "$ret" || var->IsReturnValue()) return false;
  if (!name.empty() && (!aggressive || IsGlobalVar(var))) return false;
  if (!var->dimensions.empty() || IsArgumentTemporary(var) || IsVolatileVar(var)) return false;
  if (function && function->GetParamIndex(var->id, nullptr)) return false;
  return true;
}

uint32_t GetFileFormCode(uint32_t code) {
  static const uint32_t kPairs[][2] = {
      {96, 103},  {128, 127}, {137, 136}, {139, 138}, {141, 140}, {160, 99},
      {161, 100}, {163, 101}, {164, 111}, {165, 110}, {166, 109}, {167, 105},
      {168, 106}, {169, 112}, {170, 113}, {173, 121}};
  for (const auto& pair : kPairs)
    if (pair[0] == code) return pair[1];
  return 0;
}

bool MoveVarToCommonScope(const CVar* gone, const ByteUse& entry) {
  return MoveVarToCommonScope(gone, FindScopeVar(entry.var_id));
}

bool MoveVarToCommonScope(const CVar* gone, CVar* keep) {
  if (!gone || !keep || keep->GetBitSize() < 8) return false;
  CGlobalScope* global = GlobalScope();
  if (!global) return false;
  uint32_t common = global->GetOuterScope(gone->owner_scope, keep->owner_scope);
  if (common == 0) return false;
  if (common == keep->owner_scope) return true;
  if (common == global->id) return false;
  keep->owner_scope = common;
  return true;
}

bool NextReadsW(size_t position, const InstrList& list) {
  return !StatesDeadFrom(list, position + 1, kStateW);
}

bool NextIsZeroTest(size_t position, const InstrList& list) {
  return !StatesDeadFrom(list, position + 1, kStateZN);
}

void MarkDeleted(SInstr* record) {
  record->kind = kRecordOptimizerMark;
  record->code = INSTR_NONE;
}

void DropMarkedRecords(InstrList* list) {
  list->erase(std::remove_if(list->begin(), list->end(),
                             [](const SInstr& r) {
                               return r.kind == kRecordOptimizerMark && r.code == INSTR_NONE;
                             }),
              list->end());
}

void SimplifyTwoUseBytes(CFunction* function, bool aggressive) {
  if (!function) return;
  InstrList& l = function->code;
  // No variable comes or goes here.
  ScopeVarLookup vars;
  for (bool again = true; again;) {
    again = false;
    ByteUseTable table = BuildByteUseTable(l, &vars);
    for (ByteUse& e : table) {
      if (e.handled || !e.optimisable || e.uses.size() != 2) continue;
      size_t m = e.uses[0], t = e.uses[1];
      if (t != m + 1 || l[t].code != INSTR_W_TO_MEM || l[m].code != INSTR_COMP_VAL_TO_W) continue;
      if (NextReadsW(t, l) || NextIsZeroTest(t, l)) continue;
      l[m].code = INSTR_COMP_MEM_TO_MEM;
      MarkDeleted(&l[t]);
      e.handled = again = true;
    }
    for (ByteUse& e : table) {
      if (e.handled || !e.optimisable || e.uses.size() != 2) continue;
      size_t o = e.uses[0], f = e.uses[1];
      if (l[o].code != INSTR_CLR_MEM || f != o + 1 || l[f].code != INSTR_MEM_TO_W) continue;
      if (f + 1 >= l.size() || !WritesW(l[f + 1].code) || ReadsW(l[f + 1].code)) continue;
      // The load cleared N as well; clrf leaves it.
      if (NextIsZeroTest(f, l)) continue;
      MarkDeleted(&l[f]);
      e.handled = again = true;
    }
    DropMarkedRecords(&l);
    (void)aggressive;
  }
}

}  // namespace ardix
}  // namespace tarvix
