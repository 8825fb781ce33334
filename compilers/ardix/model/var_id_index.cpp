#include "model/var_id_index.h"

#include <algorithm>

#include "model/data_type.h"
#include "model/global_scope.h"

namespace tarvix {
namespace ardix {

namespace {

// Every change told so far, whether an index heard it or not.
uint64_t g_changes_told = 0;

// The members a variable brings into the walk: those of its struct type.
const CVarContainer* MembersOf(const CVar* var) { return ardix::MembersOf(var->GetDataType()); }

// The holder of `part` in a list of holders by part, or where it would go.
template <typename List>
auto HolderOf(List& list, uint32_t part) {
  return std::lower_bound(list.begin(), list.end(), part,
                          [](const auto& h, uint32_t p) { return h.part < p; });
}

// Inserts `part` into the ascending list unless it is there; false if it was.
bool InsertPart(std::vector<uint32_t>* parts, uint32_t part) {
  auto at = std::lower_bound(parts->begin(), parts->end(), part);
  if (at != parts->end() && *at == part) return false;
  parts->insert(at, part);
  return true;
}

}  // namespace

VarIdIndex::VarIdIndex(CGlobalScope* global)
    : global_(global), changes_heard_(g_changes_told) {}

CVar* VarIdIndex::Find(uint32_t id) {
  Synchronize();
  while (!stale_.empty()) {
    uint32_t part = stale_.back();
    stale_.pop_back();
    Forget(part);
    Walk(part);
  }
  auto it = holders_.find(id);
  return it == holders_.end() ? nullptr : it->second.front().var;
}

// New functions get their parts. A function list changed other than at its
// end, or a change this index was not told of, starts everything afresh.
void VarIdIndex::Synchronize() {
  const std::vector<CFunction*>& functions = global_->functions;
  bool kept = changes_heard_ == g_changes_told && parts_.size() <= functions.size() + 1 &&
              (parts_.size() < 2 || parts_.back().scope == functions[parts_.size() - 2]);
  if (!kept) {
    parts_.clear();
    stale_.clear();
    holders_.clear();
    readers_.clear();
    changes_heard_ = g_changes_told;
  }
  while (parts_.size() < functions.size() + 1) {
    CScope* scope = parts_.empty() ? static_cast<CScope*>(global_) : functions[parts_.size() - 1];
    parts_.push_back(Part{scope, {}, {}, false});
    MarkStale(uint32_t(parts_.size() - 1));
  }
}

// The walk of CScope::FindVarById and CFunction::FindVarById over the part's
// scope, without its parents.
void VarIdIndex::Walk(uint32_t part) {
  CScope* scope = parts_[part].scope;
  Read(part, scope);
  for (CVar* var : scope->variables) {
    Add(part, var);
    if (const CVarContainer* members = MembersOf(var)) {
      Read(part, members);
      for (CVar* member : members->variables) Add(part, member);
    }
  }
  if (part > 0) {
    auto* function = static_cast<CFunction*>(scope);
    for (CVar* param : function->prototype->params) Add(part, param);
    if (const CVarContainer* members =
            function->owner_class ? function->owner_class->GetMemberContainer() : nullptr) {
      Read(part, members);
      for (CVar* member : members->variables) Add(part, member);
    }
  }
  parts_[part].stale = false;
}

void VarIdIndex::Forget(uint32_t part) {
  Part& p = parts_[part];
  for (uint32_t id : p.ids) {
    auto it = holders_.find(id);
    it->second.erase(HolderOf(it->second, part));
    if (it->second.empty()) holders_.erase(it);
  }
  for (const CVarContainer* container : p.reads) {
    auto it = readers_.find(container);
    std::vector<uint32_t>& list = it->second;
    list.erase(std::lower_bound(list.begin(), list.end(), part));
    if (list.empty()) readers_.erase(it);
  }
  p.ids.clear();
  p.reads.clear();
}

bool VarIdIndex::Holds(uint32_t id, uint32_t part) const {
  auto it = holders_.find(id);
  if (it == holders_.end()) return false;
  auto at = HolderOf(it->second, part);
  return at != it->second.end() && at->part == part;
}

// `var` as the part's next variable in walk order: an id the part holds
// already keeps its first variable.
void VarIdIndex::Add(uint32_t part, CVar* var) {
  std::vector<Holder>& list = holders_[var->id];
  auto at = HolderOf(list, part);
  if (at != list.end() && at->part == part) return;
  list.insert(at, Holder{part, var});
  parts_[part].ids.push_back(var->id);
}

void VarIdIndex::Read(uint32_t part, const CVarContainer* container) {
  if (InsertPart(&readers_[container], part)) parts_[part].reads.push_back(container);
}

// `var`, just added at the end of `container`, which the part walked: its
// place in the walk is behind every variable of the part that comes from
// `container` but may be before others (the parameters, a later variable
// of a struct type with these members), so it takes its place only with an
// id the part does not hold yet. The same for the members it brings as one
// of the scope's own variables.
bool VarIdIndex::Append(uint32_t part, const CVarContainer* container, CVar* var) {
  const CVarContainer* members = container == parts_[part].scope ? MembersOf(var) : nullptr;
  if (Holds(var->id, part)) return false;
  if (members)
    for (CVar* member : members->variables)
      if (Holds(member->id, part)) return false;
  Add(part, var);
  if (members) {
    Read(part, members);
    for (CVar* member : members->variables) Add(part, member);
  }
  return true;
}

void VarIdIndex::MarkStale(uint32_t part) {
  if (parts_[part].stale) return;
  parts_[part].stale = true;
  stale_.push_back(part);
}

void VarIdIndex::VariablesChanged(const CVarContainer* container, CVar* appended) {
  ++changes_heard_;
  auto it = readers_.find(container);
  if (it == readers_.end()) return;
  // A copy: an append can add readers of another container.
  std::vector<uint32_t> parts = it->second;
  for (uint32_t part : parts) {
    if (parts_[part].stale) continue;
    if (!appended || !Append(part, container, appended)) MarkStale(part);
  }
}

// Every part whose walk meets `var` holds its id.
void VarIdIndex::MembersChanged(const CVar* var) {
  ++changes_heard_;
  auto it = holders_.find(var->id);
  if (it == holders_.end()) return;
  for (const Holder& h : it->second) MarkStale(h.part);
}

void NoteVariablesChanged(const CVarContainer* container, CVar* appended) {
  ++g_changes_told;
  if (CGlobalScope* global = GlobalScope())
    global->VarIndex().VariablesChanged(container, appended);
}

void NoteMembersChanged(const CVar* var) {
  ++g_changes_told;
  if (CGlobalScope* global = GlobalScope()) global->VarIndex().MembersChanged(var);
}

uint64_t VariableChangesTold() { return g_changes_told; }

const CVarContainer* MembersOf(const CDataType* type) {
  return type && type->IsStructType() ? type->GetMemberContainer() : nullptr;
}

}  // namespace ardix
}  // namespace tarvix
