/*
 * Implements the scope tree's handling of variables, labels, jump targets and destructor calls.
 * Lookups start at one scope and climb the parent chain, so the nearest match wins. Jumps to named
 * labels are first recorded with the id of a label reference; resolving turns that id into a name
 * and the name into the real label, after which unused label records can be dropped. A log shared
 * by all scopes notes when an older variable comes under a scope or is uncovered, and callers
 * compare its length before and after.
 */
#include "model/scope.h"


#include <algorithm>
#include <unordered_set>

#include "codegen/instr_codes.h"
#include "model/data_type.h"
#include "model/enum_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

namespace {
std::vector<uint32_t> g_scope_joins;  // the lowest id of each event
}

size_t ScopeJoinCount() { return g_scope_joins.size(); }

// With events 40, 12, 30 a count of 1 gives 12 and a count of 3 gives kNoObjectId. The log only
// grows, so a count taken earlier remains a valid start.
uint32_t LowestJoinedIdSince(size_t count) {
  uint32_t lowest = kNoObjectId;
  for (size_t i = count; i < g_scope_joins.size(); ++i) lowest = std::min(lowest, g_scope_joins[i]);
  return lowest;
}

void NoteScopeJoin(uint32_t id) { g_scope_joins.push_back(id); }

CFileName::CFileName(std::string name) : CBase(AllocObjectId()), name(std::move(name)) {}

CScope::CScope(uint32_t id, CVarContainer* parent) : CVarContainer(id, parent) {
  // Shared by all scopes and never reset, so a serial is not reused even when a new scope gets the
  // address of a deleted one.
  static uint64_t scopes_made = 0;
  serial_ = ++scopes_made;
  // A parent that is itself a function or the global scope answers; otherwise its cached answer is
  // taken over, so no later call has to climb the chain.
  if (CScope* up = dynamic_cast<CScope*>(parent))
    answering_ = dynamic_cast<CFunction*>(up) || dynamic_cast<CGlobalScope*>(up) ? up : up->answering_;
  if (CGlobalScope* global = GlobalScope())
    global->RegisterScope(id, parent ? parent->id : 0, GetDepth());
}

CScope::~CScope() {
  // Types merely listed here belong to another scope; deleting them would free them twice.
  for (CDataType* type : types)
    if (!borrowed_types_.count(type)) delete type;
  for (CLabel* label : labels) delete label;
  for (CLabel* label : label_refs) delete label;
  for (CEnumInfo* info : enumerations) delete info;
}

bool CScope::RemoveVar(CVar* var) {
  for (auto it = variables.begin(); it != variables.end(); ++it) {
    if (*it == var) {
      // Noted before the delete, since the id is read from the variable. Unnamed variables leave
      // no event.
      if (!var->GetOriginalName().empty()) NoteScopeJoin(var->id);
      variables.erase(it);
      delete var;
      return true;
    }
  }
  return false;
}

bool CScope::RemoveVarById(uint32_t var_id) {
  for (auto it = variables.begin(); it != variables.end(); ++it) {
    if ((*it)->id == var_id) {
      // The pointer is saved because erase invalidates the iterator. Only the first variable with
      // this id goes; a view that shares the id and was added later stays and becomes the one
      // found.
      CVar* var = *it;
      if (!var->GetOriginalName().empty()) NoteScopeJoin(var_id);
      variables.erase(it);
      delete var;
      return true;
    }
  }
  return false;
}

// A plain scope keeps no label itself: the request climbs until an override takes it, and yields
// null where the parent is no scope. GetLabelRef works the same way.
CLabel* CScope::AddLabel(const std::string& name) {
  CScope* up = dynamic_cast<CScope*>(parent);
  return up ? up->AddLabel(name) : nullptr;
}

CLabel* CScope::GetLabelRef(const std::string& name) {
  CScope* up = dynamic_cast<CScope*>(parent);
  return up ? up->GetLabelRef(name) : nullptr;
}

uint32_t CScope::SerializeExtraCode(container::ImageWriter&) { return 0; }

CVar* CScope::FindVarById(uint32_t var_id, bool search_parents) {
  for (CVar* var : variables) {
    if (var->id == var_id) return var;
    CDataType* type = var->GetDataType();
    // Members of struct variables are found too, but only one level deep: members of a nested
    // struct are not searched.
    if (type && type->IsStructType()) {
      for (CVar* member : type->GetMemberContainer()->variables)
        if (member->id == var_id) return member;
    }
  }
  CScope* up = dynamic_cast<CScope*>(parent);
  return search_parents && up ? up->FindVarById(var_id, true) : nullptr;
}

uint32_t CScope::GetInlineBodyId() { return answering_ ? answering_->GetInlineBodyId() : 0; }

CDataType* CScope::GetOwnerClass() { return answering_ ? answering_->GetOwnerClass() : nullptr; }

// The view has the same id as the variable but its own type and level, and no name. It joins this
// scope's list, and RemoveVar deletes what it takes from there, so callers must not delete it.
CVar* CScope::AddTempVarFor(CVar* var, CDataType* type, uint16_t level) {
  if (!var) return nullptr;
  NoteScopeJoin(var->id);
  CVar* view = new CVar(var->id, "", type, level);
  view->owner_scope = id;
  variables.push_back(view);
  return view;
}

bool CScope::MergeScope(CScope* other, bool move) {
  if (!other || other == this) return false;
  // The marks are cleared even without `move`. GenerateDestructorCalls skips variables without the
  // mark, so merged ones get no destructor call from it.
  for (CVar* var : other->variables) var->new_object_mark = false;
  for (CDataType* type : other->types) type->lookup_flag = false;
  for (CEnumInfo* info : other->enumerations) info->new_object_mark = false;
  if (move) {
    // One event covers the whole merge: variables 52, 48 and 60 are noted as 48.
    uint32_t lowest = kNoObjectId;
    for (CVar* var : other->variables) lowest = std::min(lowest, var->id);
    if (!other->variables.empty()) NoteScopeJoin(lowest);
    variables.insert(variables.end(), other->variables.begin(), other->variables.end());
    types.insert(types.end(), other->types.begin(), other->types.end());
    // The borrowed set must travel with the types, or this scope's destructor would delete types
    // it does not own.
    borrowed_types_.insert(other->borrowed_types_.begin(), other->borrowed_types_.end());
    enumerations.insert(enumerations.end(), other->enumerations.begin(),
                        other->enumerations.end());
    // Emptying the lists hands over ownership; otherwise both scopes would hold the same pointers.
    // Labels, code and loop targets stay with the other scope.
    other->variables.clear();
    other->types.clear();
    other->borrowed_types_.clear();
    other->enumerations.clear();
  }
  return true;
}

void CScope::PopTemplateBindings() {
  if (!template_bindings.empty()) template_bindings.pop_back();
}

CLabel* CScope::FindLabel(const std::string& name) {
  CGlobalScope* global = GlobalScope();
  // The walk ends before the global scope, and containers that are not scopes are passed over
  // without ending it.
  for (CVarContainer* c = this; c && c != global; c = c->parent) {
    CScope* scope = dynamic_cast<CScope*>(c);
    if (!scope) continue;
    for (CLabel* label : scope->labels)
      if (label->name == name) return label;
  }
  return nullptr;
}

// Searches the references made by jumps, not the labels themselves, and unlike FindLabel includes
// the global scope.
CLabel* CScope::FindLabelById(uint32_t label_id) {
  for (CVarContainer* c = this; c; c = c->parent) {
    CScope* scope = dynamic_cast<CScope*>(c);
    if (!scope) continue;
    for (CLabel* label : scope->label_refs)
      if (label->id == label_id) return label;
  }
  return nullptr;
}

bool CScope::ResolveLabels(COperand* operand) {
  if (!operand) return false;
  // Only list 1 is resolved; code still in lists 2 and 3 has to be flattened into it first.
  return ResolveLabelsInList(operand->GetCodeList(1));
}

// Returns false only for a null list or an unknown reference id, and records before the failing
// one stay rewritten. True does not mean that every jump is resolved.
bool CScope::ResolveLabelsInList(InstrList* list) {
  if (!list) return false;
  for (SInstr& record : *list) {
    bool jump = record.code == INSTR_GOTO_UNRESOLVED;
    bool branch = record.code >= INSTR_BC_UNRESOLVED &&
                  record.code <= INSTR_BZ_UNRESOLVED;
    if (!jump && !branch) continue;
    CLabel* ref = FindLabelById(record.operand);
    if (!ref) {
      CGlobalScope* global = GlobalScope();
      std::string file = global ? global->GetFileName(record.file_id) : std::string();
      Reporter().ReportInternalErrorAt(file, record.line, "label lookup error");
      return false;
    }
    CLabel* target = FindLabel(ref->name);
    // A label not found by name leaves the record unresolved, so a later call can try again.
    if (!target) continue;
    record.operand = target->id;
    // Branches keep their distance from the start of the range: INSTR_BC_UNRESOLVED + 2 becomes
    // INSTR_BRANCH_IF_C + 2. Both groups of codes must therefore list the conditions in the same
    // order.
    record.code = jump ? uint32_t(INSTR_GOTO)
                       : record.code - INSTR_BC_UNRESOLVED + INSTR_BRANCH_IF_C;
  }
  return true;
}

bool CScope::AppendCode(const InstrList& list) {
  code.insert(code.end(), list.begin(), list.end());
  return true;
}

bool CScope::CodeHasLabel(uint32_t label_id) const {
  for (const SInstr& record : code)
    if (record.code == INSTR_LABEL && record.operand == label_id) return true;
  return false;
}

// Targets are collected in a full pass first, because a jump may stand before or after its label.
// Run it after resolving: an unresolved jump still carries the reference's id, not that of the
// label it needs.
void CScope::RemoveUnusedLabels() {
  // Sets, not lists: a long function has thousands of labels.
  std::unordered_set<uint32_t> targets;
  for (const SInstr& record : code) {
    uint32_t label = 0;
    if (GetJumpTarget(record, &label)) targets.insert(label);
  }
  code.erase(std::remove_if(code.begin(), code.end(),
                            [&targets](const SInstr& r) {
                              return r.code == INSTR_LABEL && targets.count(r.operand) == 0;
                            }),
             code.end());
}

namespace {
// The member pointer picks the break or the continue stack, so one walk serves both. The innermost
// scope with a non-empty stack wins. For none the result is 0 and *found is not written, so the
// caller must initialise it.
uint32_t NearestTarget(CScope* from, std::vector<uint32_t> CScope::*stack, CScope** found) {
  for (CVarContainer* c = from; c; c = c->parent) {
    CScope* scope = dynamic_cast<CScope*>(c);
    if (!scope || (scope->*stack).empty()) continue;
    if (found) *found = scope;
    return (scope->*stack).back();
  }
  return 0;
}
}  // namespace

uint32_t CScope::GetBreakTarget(CScope** found) {
  return NearestTarget(this, &CScope::break_targets, found);
}

uint32_t CScope::GetContinueTarget(CScope** found) {
  return NearestTarget(this, &CScope::continue_targets, found);
}

// Null `stop_scope` covers this scope alone; otherwise the parents follow up to, but not
// including, `stop_scope`. Code is appended to `operand`, or to a new one when it is null, and
// that operand is returned.
COperand* CScope::GenerateDestructorCalls(COperand* operand, const char* file, int line,
                                          CScope* stop_scope) {
  TranslatorServices* services = GetTranslatorServices();
  if (!operand) operand = NewCodeOperand();
  if (!services || !operand || this == stop_scope) return operand;
  std::vector<CVar*> objects;
  for (CVar* var : variables) {
    CDataType* type = var->GetDataType();
    if (var->new_object_mark && type && type->IsStructType() && var->GetPointerLevel() == 0)
      objects.push_back(var);
  }
  auto destroy_at = [&](CVar* var, uint16_t bit_offset) {
    COperand* call =
        services->GenerateDestructorCall(var, var->GetDataType(), bit_offset, nullptr, file, line);
    if (!call) return;
    operand->MoveAllCode(call);
    delete call;
  };
  // Reverse order of the list, so the object added last is destroyed first.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    CVar* var = *it;
    // Handles a single object or element 0 of an array; the loop below therefore starts at 1.
    destroy_at(var, 0);
    uint16_t element_bits = var->GetElementBitSize();
    if (var->GetDimensionCount() == 0 || element_bits == 0) continue;
    // An array of 72 bits with 24-bit elements gives 3, so the remaining calls use bit offsets 24
    // and 48.
    uint32_t count = var->GetBitSize() / element_bits;
    for (uint32_t element = 1; element < count; ++element)
      destroy_at(var, uint16_t(element * element_bits));
  }
  CScope* up = dynamic_cast<CScope*>(parent);
  // The parent appends to the same operand, so inner objects are destroyed before outer ones.
  if (stop_scope && up) return up->GenerateDestructorCalls(operand, file, line, stop_scope);
  return operand;
}

}  // namespace ardix
}  // namespace tarvix
