/*
 * Stores the variables of nested scopes and finds them by name, from the innermost container
 * outwards. CVarContainer creates variables in AddVar and owns them through its VarList, which
 * keeps a name index made on demand and tells the unit's look-up by id of each change. Return
 * variables take a path of their own: "$ret" is looked for along the parents and retyped when
 * found, so that it is not created twice.
 */
#include "model/var_container.h"

#include <algorithm>

#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

// The container's destructor has already deleted the variables, so the entries must not be
// followed here.
VarList::~VarList() { NoteVariablesChanged(owner_, nullptr); }

void VarList::push_back(CVar* var) {
  vars_.push_back(var);
  if (named_) by_name_[var->name].push_back(var);
  NoteVariablesChanged(owner_, var);
}

void VarList::insert(const_iterator at, const_iterator first, const_iterator last) {
  if (at != vars_.end()) {
    vars_.insert(at, first, last);
    named_ = false;
    // The next look-up rebuilds the index by appending, so leftovers would list variables twice.
    by_name_.clear();
    NoteVariablesChanged(owner_, nullptr);
    return;
  }
  // At the end: one append after the other, each told as such.
  std::vector<CVar*> added(first, last);
  // The range was copied first because push_back may reallocate vars_ and invalidate iterators
  // that point into it.
  for (CVar* var : added) push_back(var);
}

// Only unlists the variable; deleting it is left to the caller. The index is updated first, while
// `at` is still valid.
VarList::const_iterator VarList::erase(const_iterator at) {
  if (named_) {
    // A variable listed twice has one entry per place; which one goes
    // leaves the same order.
    auto it = by_name_.find((*at)->name);
    std::vector<CVar*>& list = it->second;
    list.erase(std::find(list.begin(), list.end(), *at));
    // Named answers null for an unknown name, so no empty list may stay behind.
    if (list.empty()) by_name_.erase(it);
  }
  auto next = vars_.erase(at);
  NoteVariablesChanged(owner_, nullptr);
  return next;
}

void VarList::clear() {
  if (vars_.empty()) return;
  vars_.clear();
  by_name_.clear();
  NoteVariablesChanged(owner_, nullptr);
}

// The result points into the index and holds only until the list changes.
const std::vector<CVar*>* VarList::Named(const std::string& name) const {
  if (!named_) {
    for (CVar* var : vars_) by_name_[var->name].push_back(var);
    named_ = true;
  }
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : &it->second;
}

// The parent must be fully built, because its virtual GetFunction is asked once here and the
// answer kept.
CVarContainer::CVarContainer(uint32_t id, CVarContainer* parent)
    : CBase(id),
      variables(this),
      parent(parent),
      depth_(parent ? uint16_t(parent->depth_ + 1) : 0),
      parent_function_(parent ? parent->GetFunction() : nullptr) {}

CVarContainer::~CVarContainer() {
  // A variable handed to another container has to be erased from this list first, or both would
  // delete it.
  for (CVar* var : variables) delete var;
}

// The class must match exactly: a null owner_class finds only variables without one. Variables
// whose new_object_mark is off are passed over.
CVar* CVarContainer::FindOwnVar(const std::string& name, const CDataType* owner_class) const {
  if (const std::vector<CVar*>* named = variables.Named(name))
    for (CVar* var : *named)
      if (var->new_object_mark && var->name == name && var->owner_class == owner_class)
        return var;
  return nullptr;
}

CVar* CVarContainer::FindVar(const std::string& name, bool* member_flag, bool search_parents,
                             const CDataType* owner_class) {
  if (name.empty()) return nullptr;
  // A leading "::" skips the enclosing scopes and starts at the global one; blanks after it are
  // dropped, so ":: x" looks for "x".
  if (name.compare(0, 2, "::") == 0) {
    size_t start = 2;
    while (start < name.size() && static_cast<unsigned char>(name[start]) <= 32) ++start;
    CGlobalScope* global = GlobalScope();
    return global ? global->FindVar(name.substr(start), member_flag, true, owner_class)
                  : nullptr;
  }
  if (CVar* var = FindOwnVar(name, owner_class)) return var;
  if (search_parents && parent) return parent->FindVar(name, member_flag, true, owner_class);
  return nullptr;
}

CDataType* CVarContainer::GetReturnType() { return parent ? parent->GetReturnType() : nullptr; }
const DimensionList* CVarContainer::GetReturnDimensions() {
  return parent ? parent->GetReturnDimensions() : nullptr;
}
uint16_t CVarContainer::GetReturnPointerLevel() {
  return parent ? parent->GetReturnPointerLevel() : 0;
}
const std::string* CVarContainer::GetName() { return parent ? parent->GetName() : nullptr; }
CFunction* CVarContainer::GetFunction() { return parent_function_; }
bool CVarContainer::RemoveVar(CVar*) { return false; }
bool CVarContainer::RemoveVarById(uint32_t) { return false; }

bool CVarContainer::IsNameFree(const std::string& name, const CDataType* owner_class) {
  if (name.empty()) return false;
  return FindOwnVar(name, owner_class) == nullptr;
}

CVar* CVarContainer::AddVar(const std::string& name, CDataType* type, uint16_t level,
                            const DimensionList* dims, CDataType* owner_class) {
  if (!type) return nullptr;
  // A pointer to an abstract type is allowed, hence the test of the level.
  if (type->IsAbstract() && level == 0) {
    Reporter().PrintError("can't instantiate variable '" + name + "' of abstract data type");
    return nullptr;
  }
  if (name == "$ret") {
    if (CVar* ret = FindVar("$ret", nullptr, true, nullptr)) {
      ret->SetType(type, level, dims);
      return ret;
    }
    CVar* ret = new CRetVar(AllocObjectId(), type, level, dims);
    ret->owner_scope = id;
    variables.push_back(ret);
    return ret;
  }
  if (name == "$$ret") {
    CVar* ret = FindVar("$ret", nullptr, true, nullptr);
    CGlobalScope* global = GlobalScope();
    // A "$ret" of the global scope is not reused here; this container then gets a plain variable
    // of that name, which later look-ups from inside meet first.
    if (ret && (!global || ret->owner_scope != global->id)) {
      ret->SetType(type, level, dims);
      return ret;
    }
    CVar* own = new CVar(AllocObjectId(), "$ret", type, level);
    if (dims) own->SetDimensions(dims, nullptr, 0);
    own->owner_scope = id;
    variables.push_back(own);
    return own;
  }
  // A taken name gives null without a message. Unnamed temporaries skip the test, as IsNameFree
  // refuses an empty name.
  if (!name.empty() && !IsNameFree(name, owner_class)) return nullptr;
  CVar* var = new CVar(AllocObjectId(), name, type, level);
  // Its members, made with the type, come under the scope's look-ups.
  if (type->IsStructType()) NoteScopeJoin(0);
  var->owner_scope = id;
  if (dims) var->SetDimensions(dims, nullptr, 0);
  var->owner_class = owner_class;
  // Listed last, so that whoever is told of the variable finds its scope, class and dimensions
  // set.
  variables.push_back(var);
  return var;
}

CVar* CVarContainer::AddTempVar(CDataType* type, uint16_t level) {
  return AddVar("", type, level, nullptr, nullptr);
}

CVar* CVarContainer::CreateReturnVar(CDataType* type, uint16_t level, const char* file,
                                     int line, const DimensionList* dims) {
  CVar* ret = FindVar("$ret", nullptr, true, nullptr);
  uint16_t own = type ? type->GetOwnPointerLevel() : 0;
  // `level` includes the type's own levels, which the variable adds again: 2 with a typedef of
  // level 1 leaves 1.
  uint16_t var_level = level > own ? uint16_t(level - own) : 0;
  // The dimensions go in with the type so that the shared buffer is sized
  // for the whole returned array.
  if (ret)
    ret->SetType(type, var_level, dims);
  else
    ret = AddVar("$ret", type, var_level, dims, nullptr);
  if (!ret) {
    Reporter().PrintInternalError("can't create internal 'return' variable");
    return nullptr;
  }
  // Set once more because only this call can give the dimension checks a file and line.
  if (dims) ret->SetDimensions(dims, file, line);
  return ret;
}

// Walks the containers directly, so a "::" prefix has no special meaning here.
CVar* CVarContainer::FindStaticMemberVar(const std::string& name, const CDataType* cls) {
  if (name.empty() || !cls) return nullptr;
  for (CVarContainer* c = this; c; c = c->parent)
    if (CVar* var = c->FindOwnVar(name, cls)) return var;
  return nullptr;
}

}  // namespace ardix
}  // namespace tarvix
