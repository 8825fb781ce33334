#include "symbols/scope.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <typeinfo>
#include <unordered_map>

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/object_id.h"
#include "symbols/enum_element.h"
#include "symbols/function.h"
#include "symbols/variable.h"
#include "symbols/symbol_locks.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {
namespace {

std::atomic<int> index_size{1};

// The order of a list of types by id, for lower_bound.
bool id_before(const std::pair<uint32_t, DatatypePtr>& entry, uint32_t id) { return entry.first < id; }

// Only an enum, or an alias whose target is one, answers as_enum. The
// aliases say so, and an enum type is of the final class CEnumType: told
// without the walk of the class tree a failed dynamic_cast takes for every
// other type added.
bool may_be_enum(const IDatatype& type) {
  return type.is_alias() || typeid(type) == typeid(CEnumType);
}

using TypeRead = std::shared_lock<SymbolUpgradeLock>;
using TypeWrite = std::unique_lock<SymbolUpgradeLock>;

// The first answer of the scope, then of each enclosing scope outwards when
// asked to, all under one hold of the list's lock: a look-up from a deeply
// nested block takes the lock once, not once per enclosing scope. The
// chain is read before the lock is taken and released after it.
// Only the enclosing scopes that hold symbols of the kind are asked: the
// others have no answer.
template <typename Lock, typename Mutex, typename Ask>
auto FindOutwards(const CScope* scope, bool search_parents, ESymbolKind kind, Mutex& mutex,
                  Ask ask) -> decltype(ask(*scope)) {
  const AncestorChain outer = search_parents ? scope->get_ancestors_holding(kind) : AncestorChain();
  Lock read(mutex);
  if (auto found = ask(*scope)) return found;
  for (const auto& parent : outer)
    if (auto found = ask(*parent.first)) return found;
  return {};
}

// One generation per kind: a scope that is passed over and then holds a
// first symbol of the kind, or a scope given another owner, starts a new
// one, and every link found in an older one is found again.
std::atomic<uint64_t> link_generations[kSymbolKinds];

// Counts every change of any scope's type list, made under the list's
// write lock.
std::atomic<uint64_t> type_list_changes{0};

// Counts every change of a scope's file names and every scope that drops
// its own links (it was given another owner): a file number remembered
// before either is asked for again.
std::atomic<uint64_t> file_name_changes{0};

// The last file number a thread asked a scope for, with what it depended
// on: the way out (the generation of the file-name links), the file
// names, and the enclosing scope that answered, which must still be there.
// Source positions ask the same scope for the same file over and over.
struct SFileNumberMemo {
  const CScope* scope = nullptr;
  uint32_t scope_id = 0;
  uint64_t generation = 0;
  uint64_t changes = 0;
  std::string name;
  bool by_enclosing = false;
  std::weak_ptr<CScope> answered_by;
  uint32_t number = 0;
};

// A type a thread found by name from a scope, with what the answer
// depended on: every type list (their changes), the way out (the
// generation of the type links, and the scopes that dropped their own
// links), and the enclosing scope that answered, which must still be
// there. A parse asks the scope it is in for the same names over and over:
// the type of each literal, each cast and sizeof of a template's
// parameter.
struct STypeByNameMemo {
  const CScope* scope = nullptr;
  uint32_t scope_id = 0;
  bool search_parents = false;
  uint64_t changes = 0;
  uint64_t generation = 0;
  uint64_t moves = 0;
  std::string name;
  bool by_enclosing = false;
  std::weak_ptr<CScope> answered_by;
  // Held weakly: a remembered answer keeps no type alive.
  bool found = false;
  std::weak_ptr<IDatatype> type;
};

constexpr size_t kTypeByNameSlots = 16;

size_t TypeByNameSlot(const CScope* scope, const char* name) {
  size_t hash = reinterpret_cast<uintptr_t>(scope) >> 4;
  for (const char* at = name; *at; ++at) hash = hash * 31 + static_cast<unsigned char>(*at);
  return hash % kTypeByNameSlots;
}

}  // namespace

void forget_scope_links() {
  for (auto& generation : link_generations) generation.fetch_add(1);
}

void CScope::note_symbols(ESymbolKind kind) {
  if (holds_[kind].load()) return;
  holds_[kind].store(true);
  // Store, then load, as a finder stores the pass-over mark and then loads
  // the holding flag: one of the two sees the other.
  if (passed_over_[kind].load()) link_generations[kind].fetch_add(1);
}

CScope::ELinkAnswer CScope::current_link(ESymbolKind kind, uint64_t generation, ScopePtr* holder,
                                         uint16_t* distance) const {
  // Locked into a local: the former value of *holder is let go of after
  // the lock.
  ScopePtr locked;
  uint16_t out = 0;
  {
    std::lock_guard<SpinLock> hold(links_lock_);
    const SAncestorLink& link = links_[kind];
    if (link.generation != generation) return ELinkAnswer::kStale;
    if (link.none) return ELinkAnswer::kNone;
    locked = link.scope.lock();
    out = link.distance;
  }
  if (!locked) return ELinkAnswer::kStale;
  *holder = std::move(locked);
  *distance = out;
  return ELinkAnswer::kHolder;
}

void CScope::keep_link(ESymbolKind kind, SAncestorLink link) const {
  {
    std::lock_guard<SpinLock> hold(links_lock_);
    std::swap(links_[kind], link);
  }
  // The former link's hold of its scope is let go of after the lock.
}

bool CScope::find_link(ESymbolKind kind, ScopePtr* found, uint16_t* distance) const {
  const uint64_t generation = link_generations[kind].load();
  switch (current_link(kind, generation, found, distance)) {
    case ELinkAnswer::kNone: return false;
    case ELinkAnswer::kHolder: return true;
    case ELinkAnswer::kStale: break;
  }
  // Walk out to the first holder or to a scope whose link is current. A
  // new scope asks once per kind, and the walk from it rarely passes more
  // than a few new scopes: they are kept without a heap block.
  boost::container::small_vector<ScopePtr, 4> passed;
  ScopePtr answer;
  uint16_t steps = 1;
  bool none = true;
  for (ScopePtr at = get_parent(); at; at = at->get_parent(), ++steps) {
    at->passed_over_[kind].store(true);
    if (at->holds_[kind].load()) {
      answer = at;
      none = false;
      break;
    }
    uint16_t theirs = 0;
    const ELinkAnswer answered = at->current_link(kind, generation, &answer, &theirs);
    if (answered == ELinkAnswer::kNone) break;
    if (answered == ELinkAnswer::kHolder) {
      steps = static_cast<uint16_t>(steps + theirs);
      none = false;
      break;
    }
    passed.push_back(at);
  }
  auto keep = [&](const CScope& scope, uint16_t out) {
    SAncestorLink link;
    link.scope = answer;
    link.distance = out;
    link.none = none;
    link.generation = generation;
    scope.keep_link(kind, std::move(link));
  };
  keep(*this, steps);
  for (size_t k = 0; k < passed.size(); ++k)
    keep(*passed[k], static_cast<uint16_t>(steps - 1 - k));
  if (none) return false;
  *found = std::move(answer);
  *distance = steps;
  return true;
}

bool CScope::forget_own_links() {
  file_name_changes.fetch_add(1);
  SAncestorLink former[kSymbolKinds];
  {
    std::lock_guard<SpinLock> hold(links_lock_);
    for (int kind = 0; kind < kSymbolKinds; ++kind) std::swap(links_[kind], former[kind]);
  }
  bool stale = false;
  for (int kind = 0; kind < kSymbolKinds; ++kind) {
    // A scope inside stepped over this one for a kind it does not hold:
    // that way outwards led through the old owner. For a kind it holds,
    // the ways from inside end here and stay right.
    if (passed_over_[kind].load() && !holds_[kind].load()) {
      link_generations[kind].fetch_add(1);
      stale = true;
    }
  }
  return stale;
}

ScopePtr CScope::get_ancestor_holding(ESymbolKind kind) const {
  ScopePtr next;
  uint16_t distance = 0;
  // Returned as it is, not copied out of a conditional: asked for every
  // template and owner look-up.
  if (!find_link(kind, &next, &distance)) return nullptr;
  return next;
}

AncestorChain CScope::get_ancestors_holding(ESymbolKind kind) const {
  AncestorChain chain;
  const CScope* at = this;
  uint16_t out = 0;
  ScopePtr next;
  uint16_t distance = 0;
  while (at->find_link(kind, &next, &distance)) {
    out = static_cast<uint16_t>(out + distance);
    at = next.get();
    chain.emplace_back(std::move(next), out);
  }
  return chain;
}

void set_index_size(int bytes) { index_size.store(bytes); }
int get_index_size() { return index_size.load(); }

// Types.

std::vector<std::pair<uint32_t, DatatypePtr>> ITypeContainer::get_types() const {
  TypeRead read(TypeListLock());
  return types_;
}

size_t ITypeContainer::type_count() const {
  TypeRead read(TypeListLock());
  return types_.size();
}

namespace {

// The name of the type an alias that is no function pointer resolves to;
// false for other types and an alias of nothing. An alias's target and
// every name are fixed once it is made, so the name never changes.
bool resolved_alias_name(const IDatatype& type, std::string* name) {
  if (!type.is_alias() || type.is_fptr()) return false;
  DatatypePtr resolved = const_cast<IDatatype&>(type).resolve(false);
  if (!resolved) return false;
  *name = resolved->get_name();
  return true;
}

}  // namespace

DatatypePtr ITypeContainer::find_equal_in_list(const IDatatype& type) const {
  // An entry that is neither an alias nor a function pointer is equal only
  // to a type that resolves to one of its own name and has as many pointer
  // levels; the entries that can answer are tested in the list's order, as
  // a walk of it would.
  // Of the aliases, only those that resolve to a type of that name can be
  // equal to it (or the type itself, which is one of them); a function
  // pointer is equal to no type but a function pointer.
  const std::vector<DatatypePtr>* named = nullptr;
  const std::vector<std::pair<uint32_t, DatatypePtr>>* others = &any_name_;
  if (!type.is_fptr()) {
    DatatypePtr resolved = const_cast<IDatatype&>(type).resolve(false);
    if (resolved) {
      const std::string name = resolved->get_name();
      auto found = by_name_and_levels_.find(name);
      if (found != by_name_and_levels_.end()) {
        auto same_count = found->second.find(type.get_pointer_levels(false).size());
        if (same_count != found->second.end()) named = &same_count->second;
      }
      auto aliases = aliases_by_target_.find(name);
      static const std::vector<std::pair<uint32_t, DatatypePtr>> none;
      others = aliases != aliases_by_target_.end() ? &aliases->second : &none;
    }
  }
  auto other = others->begin();
  size_t at = 0;
  const size_t named_count = named ? named->size() : 0;
  while (at < named_count || other != others->end()) {
    const DatatypePtr* next = nullptr;
    if (other == others->end()) {
      next = &(*named)[at++];
    } else if (at == named_count) {
      next = &(other++)->second;
    } else {
      const uint32_t by_name = (*named)[at]->get_id();
      if (by_name <= other->first) {
        if (by_name == other->first) ++other;
        next = &(*named)[at++];
      } else {
        next = &(other++)->second;
      }
    }
    if ((*next)->is_equal(type)) return *next;
  }
  return nullptr;
}

DatatypePtr ITypeContainer::add_type(const DatatypePtr& type) {
  // Upgrade mode keeps other adders out between the scan and the insert,
  // so two threads never register two equal types.
  scope()->note_symbols(kTypeSymbols);
  scope()->note_symbols(kNameSymbols);
  boost::upgrade_lock<SymbolUpgradeLock> look(TypeListLock());
  DatatypePtr found = find_equal_in_list(*type);
  if (found && !found->is_unnamed() && !type->is_unnamed() && found->has_same_name(*type)) {
    if (found->get_kind() != type->get_kind()) return nullptr;
    auto found_enum = found->as_enum();
    auto new_enum = type->as_enum();
    if (found_enum && (!new_enum || !new_enum->is_same_enum(*found_enum))) return nullptr;
    return found;
  }
  type->set_parent(scope()->as_scope());
  boost::upgrade_to_unique_lock<SymbolUpgradeLock> change(look);
  return store_in_list(type);
}

DatatypePtr ITypeContainer::store_in_list(const DatatypePtr& type) {
  type_list_changes.fetch_add(1);
  auto place = std::lower_bound(types_.begin(), types_.end(), type->get_id(), id_before);
  if (place != types_.end() && place->first == type->get_id()) {
    forget_entry(*place->second);
    place->second = type;
  } else {
    place = types_.insert(place, {type->get_id(), type});
  }
  if (may_be_enum(*type)) {
    auto slot = std::lower_bound(enum_like_.begin(), enum_like_.end(), type->get_id(), id_before);
    enum_like_.insert(slot, {type->get_id(), type});
    enum_like_changes_.fetch_add(1, std::memory_order_acq_rel);
  }
  if (type->is_alias() || type->is_fptr()) {
    auto slot = std::lower_bound(any_name_.begin(), any_name_.end(), type->get_id(), id_before);
    any_name_.insert(slot, {type->get_id(), type});
  }
  if (std::string target; resolved_alias_name(*type, &target)) {
    auto& aliases = aliases_by_target_[target];
    auto slot = std::lower_bound(aliases.begin(), aliases.end(), type->get_id(), id_before);
    aliases.insert(slot, {type->get_id(), type});
  }
  std::vector<DatatypePtr>& named = by_name_[type->get_name()];
  auto at = std::lower_bound(named.begin(), named.end(), type->get_id(),
                             [](const DatatypePtr& entry, uint32_t id) { return entry->get_id() < id; });
  named.insert(at, type);
  std::vector<DatatypePtr>& counted =
      by_name_and_levels_[type->get_name()][type->get_pointer_levels(false).size()];
  counted.insert(std::lower_bound(counted.begin(), counted.end(), type->get_id(),
                                  [](const DatatypePtr& entry, uint32_t id) {
                                    return entry->get_id() < id;
                                  }),
                 type);
  return place->second;
}

void ITypeContainer::forget_entry(const IDatatype& type) {
  type_list_changes.fetch_add(1);
  for (auto entry = enum_like_.begin(); entry != enum_like_.end(); ++entry) {
    if (entry->second.get() == &type) {
      enum_like_.erase(entry);
      enum_like_changes_.fetch_add(1, std::memory_order_acq_rel);
      break;
    }
  }
  for (auto entry = any_name_.begin(); entry != any_name_.end(); ++entry) {
    if (entry->second.get() == &type) {
      any_name_.erase(entry);
      break;
    }
  }
  if (std::string target; resolved_alias_name(type, &target)) {
    auto aliases = aliases_by_target_.find(target);
    if (aliases != aliases_by_target_.end()) {
      for (auto entry = aliases->second.begin(); entry != aliases->second.end(); ++entry) {
        if (entry->second.get() == &type) {
          aliases->second.erase(entry);
          break;
        }
      }
      if (aliases->second.empty()) aliases_by_target_.erase(aliases);
    }
  }
  auto counted = by_name_and_levels_.find(type.get_name());
  if (counted != by_name_and_levels_.end()) {
    for (auto bucket = counted->second.begin(); bucket != counted->second.end(); ++bucket) {
      auto entry = std::find_if(bucket->second.begin(), bucket->second.end(),
                                [&type](const DatatypePtr& listed) { return listed.get() == &type; });
      if (entry == bucket->second.end()) continue;
      bucket->second.erase(entry);
      if (bucket->second.empty()) counted->second.erase(bucket);
      break;
    }
    if (counted->second.empty()) by_name_and_levels_.erase(counted);
  }
  auto found = by_name_.find(type.get_name());
  if (found == by_name_.end()) return;
  std::vector<DatatypePtr>& named = found->second;
  for (auto entry = named.begin(); entry != named.end(); ++entry) {
    if (entry->get() == &type) {
      named.erase(entry);
      break;
    }
  }
  if (named.empty()) by_name_.erase(found);
}

DatatypePtr ITypeContainer::register_type(const DatatypePtr& type) {
  type->set_parent(scope()->as_scope());
  scope()->note_symbols(kTypeSymbols);
  scope()->note_symbols(kNameSymbols);
  TypeWrite change(TypeListLock());
  return store_in_list(type);
}

DatatypePtr ITypeContainer::find_type(const char* name, bool search_parents) const {
  if (!name) return nullptr;
  const CScope* asker = scope();
  // A scope that holds no types (a function's, a block's, a specialisation's
  // template scope) answers as the first enclosing one that does: the same
  // chain is asked after its empty list. That one's answer is remembered
  // for all the scopes inside it, which a parse makes and asks anew for
  // every declaration.
  if (search_parents && !asker->holds_symbols(kTypeSymbols)) {
    const ScopePtr holder = asker->get_ancestor_holding(kTypeSymbols);
    return holder ? holder->find_type(name, true) : nullptr;
  }
  thread_local STypeByNameMemo memo[kTypeByNameSlots];
  STypeByNameMemo& kept = memo[TypeByNameSlot(asker, name)];
  // Read before the look-up: a change during it leaves the answer stale.
  const uint64_t changes = type_list_changes.load();
  const uint64_t generation = link_generations[kTypeSymbols].load();
  const uint64_t moves = file_name_changes.load();
  if (kept.scope == asker && kept.scope_id == asker->get_id() &&
      kept.search_parents == search_parents && kept.changes == changes &&
      kept.generation == generation && kept.moves == moves &&
      std::strcmp(kept.name.c_str(), name) == 0 &&
      (!kept.by_enclosing || !kept.answered_by.expired())) {
    if (!kept.found) return nullptr;
    if (DatatypePtr type = kept.type.lock()) return type;
  }
  // A const declaration registers a const copy of its type under the
  // type's own name where it is declared; the name stands for the plain
  // type, so a copy is the answer only when no plain type has the name.
  const std::string key(name);
  auto named = [&key](bool plain) {
    return [&key, plain](const ITypeContainer& here) -> DatatypePtr {
      auto found = here.by_name_.find(key);
      if (found == here.by_name_.end()) return nullptr;
      for (const DatatypePtr& type : found->second)
        if (!plain || !type->is_const()) return type;
      return nullptr;
    };
  };
  // Both passes walk one chain under one hold of the lock.
  const AncestorChain outer =
      search_parents ? asker->get_ancestors_holding(kTypeSymbols) : AncestorChain();
  DatatypePtr answer;
  ScopePtr answered_by;
  {
    TypeRead read(TypeListLock());
    for (bool plain : {true, false}) {
      auto ask = named(plain);
      if ((answer = ask(*asker))) break;
      for (const auto& parent : outer) {
        if ((answer = ask(*parent.first))) {
          answered_by = parent.first;
          break;
        }
      }
      if (answer) break;
    }
  }
  kept.scope = asker;
  kept.scope_id = asker->get_id();
  kept.search_parents = search_parents;
  kept.changes = changes;
  kept.generation = generation;
  kept.moves = moves;
  kept.name = key;
  kept.by_enclosing = static_cast<bool>(answered_by);
  kept.answered_by = answered_by;
  kept.found = static_cast<bool>(answer);
  kept.type = answer;
  return answer;
}

DatatypePtr ITypeContainer::find_type_by_id(uint32_t id, bool search_parents) const {
  return FindOutwards<TypeRead>(scope(), search_parents, kTypeSymbols, TypeListLock(),
                                [id](const ITypeContainer& here) -> DatatypePtr {
                                  for (const auto& entry : here.types_)
                                    if (entry.first == id) return entry.second;
                                  return nullptr;
                                });
}

DatatypePtr ITypeContainer::find_equal_type(const IDatatype& type, bool search_parents) const {
  return FindOutwards<TypeRead>(scope(), search_parents, kTypeSymbols, TypeListLock(),
                                [&type](const ITypeContainer& here) {
                                  return here.find_equal_in_list(type);
                                });
}

DatatypePtr ITypeContainer::find_integer_type(uint16_t bits, bool is_signed) const {
  auto global = scope()->get_global_scope();
  if (!global) return nullptr;
  const size_t sign = is_signed ? 1 : 0;
  size_t slot = 0;
  const char* name = nullptr;
  switch (bits) {
    case 1: slot = 0, name = "bit"; break;
    case 8: slot = 1 + sign, name = is_signed ? "signed char" : "unsigned char"; break;
    case 16: slot = 3 + sign, name = is_signed ? "signed short" : "unsigned short"; break;
    case 24: slot = 5 + sign, name = is_signed ? "signed int24" : "unsigned int24"; break;
    case 32: slot = 7 + sign, name = is_signed ? "signed long" : "unsigned long"; break;
    default: return nullptr;
  }
  // The thread's last answer of the slot holds while no type list has
  // changed since: every constant a parse reads asks for its type here.
  struct SBuiltinMemo {
    const CScope* global = nullptr;
    uint32_t global_id = 0;
    uint64_t changes = 0;
    DatatypePtr type;
  };
  thread_local SBuiltinMemo memo[9];
  SBuiltinMemo& kept = memo[slot];
  // Read before the look-up: a change during it leaves the answer stale.
  const uint64_t changes = type_list_changes.load();
  if (kept.type && kept.global == global.get() && kept.global_id == global->get_id() &&
      kept.changes == changes)
    return kept.type;
  DatatypePtr found = global->find_type(name, false);
  kept.global = global.get();
  kept.global_id = global->get_id();
  kept.changes = changes;
  kept.type = found;
  return found;
}

DatatypePtr ITypeContainer::find_constant_type(uint64_t value) const {
  if (value <= 0xFF) return find_integer_type(8, false);
  if (value <= 0xFFFF) return find_integer_type(16, false);
  if (value <= 0xFFFFFFFFu) return find_integer_type(32, false);
  const int64_t negative = static_cast<int64_t>(value);
  if (negative >= -2147483648LL && negative <= -1) return find_integer_type(32, true);
  return nullptr;
}

DatatypePtr ITypeContainer::find_value_type(const const_value& value) const {
  if (value.which() == 0) return find_constant_type(static_cast<uint64_t>(boost::get<int64_t>(value)));
  auto global = scope()->get_global_scope();
  return global ? global->find_type("float", false) : nullptr;
}

bool ITypeContainer::remove_type(const IDatatype& type) {
  TypeWrite change(TypeListLock());
  for (auto entry = types_.begin(); entry != types_.end(); ++entry) {
    if (type.is_equal(*entry->second)) {
      forget_entry(*entry->second);
      types_.erase(entry);
      return true;
    }
  }
  return false;
}

bool ITypeContainer::remove_registered_type(const IDatatype& type) {
  TypeWrite change(TypeListLock());
  auto place = std::lower_bound(types_.begin(), types_.end(), type.get_id(), id_before);
  if (place == types_.end() || place->second.get() != &type) return false;
  forget_entry(*place->second);
  types_.erase(place);
  return true;
}

DatatypePtr ITypeContainer::find_enum_element(const std::shared_ptr<IContext>& context,
                                              const std::string& name,
                                              boost::optional<const_value>* value,
                                              uint32_t* file, uint16_t* line) const {
  // An enum without an element of the name answers nothing and numbers
  // nothing: only the ones with one are asked, in the walk's order.
  for (const DatatypePtr& type : enums_with_element(name)) {
    auto enumeration = type->as_enum();
    if (!enumeration) continue;
    boost::optional<const_value> found;
    auto element = enumeration->get_element_value(context, scope()->as_scope(), name, &found);
    if (!element) continue;
    if (value) *value = found;
    if (file) *file = element->get_file();
    if (line) *line = element->get_line();
    return type;
  }
  return nullptr;
}

namespace {

std::shared_ptr<CEnumImpl> answering_elements(const DatatypePtr& type) {
  auto enumeration = type->as_enum();
  return enumeration ? enumeration->get_impl() : nullptr;
}

}  // namespace

void ITypeContainer::SEnumElementIndex::file_new_elements(SEntry* entry) {
  if (!entry->elements || entry->elements->element_count() == entry->filed) return;
  const std::vector<EnumElementPtr> elements = entry->elements->get_elements();
  const uint32_t id = entry->id;
  for (size_t at = entry->filed; at < elements.size(); ++at) {
    // An enum's element names are its own: each entry once per name.
    std::vector<DatatypePtr>& named = by_element[elements[at]->get_name()];
    auto place = std::lower_bound(named.begin(), named.end(), id,
                                  [](const DatatypePtr& type, uint32_t before) {
                                    return type->get_id() < before;
                                  });
    named.insert(place, entry->type);
  }
  entry->filed = elements.size();
}

bool ITypeContainer::SEnumElementIndex::catch_up(
    const std::vector<std::pair<uint32_t, DatatypePtr>>& listed) {
  std::vector<SEntry> merged;
  merged.reserve(listed.size());
  size_t known = 0;
  for (const auto& entry : listed) {
    if (known < entries.size() && entries[known].id < entry.first) return false;
    std::shared_ptr<CEnumImpl> elements = answering_elements(entry.second);
    if (known < entries.size() && entries[known].id == entry.first) {
      if (entries[known].type != entry.second || entries[known].elements != elements) return false;
      merged.push_back(std::move(entries[known++]));
    } else {
      SEntry added;
      added.id = entry.first;
      added.type = entry.second;
      added.elements = elements;
      merged.push_back(std::move(added));
    }
    file_new_elements(&merged.back());
  }
  if (known != entries.size()) return false;
  entries = std::move(merged);
  return true;
}

std::vector<DatatypePtr> ITypeContainer::enums_with_element(const std::string& name) const {
  // Most scopes (blocks, structs) never hold an enum or an alias: each
  // entry counts a change, so none counted means none there.
  const uint64_t changes = enum_like_changes_.load(std::memory_order_acquire);
  if (changes == 0) return {};
  std::lock_guard<std::mutex> hold(enum_index_lock_);
  // Read before the list and the elements: an element added meanwhile
  // makes the next look-up build again.
  const uint64_t additions = enum_element_additions();
  if (!enum_index_ || enum_index_->list_changes != changes ||
      enum_index_->element_additions != additions) {
    std::vector<std::pair<uint32_t, DatatypePtr>> entries;
    uint64_t listed = 0;
    {
      TypeRead read(TypeListLock());
      entries = enum_like_;
      listed = enum_like_changes_.load(std::memory_order_acquire);
    }
    if (!enum_index_ || !enum_index_->catch_up(entries)) {
      enum_index_ = std::make_unique<SEnumElementIndex>();
      enum_index_->catch_up(entries);
    }
    enum_index_->list_changes = listed;
    enum_index_->element_additions = additions;
  }
  auto found = enum_index_->by_element.find(name);
  return found == enum_index_->by_element.end() ? std::vector<DatatypePtr>() : found->second;
}

// Constants.

ConstantPtr IConstContainer::store_constant(const ConstantPtr& constant) {
  scope()->note_symbols(kNameSymbols);
  std::unique_lock<SymbolLock> change(ConstantListLock());
  if (!constant->is_unnamed()) by_name_[constant->get_name()] = constant;
  return by_id_[constant->get_id()] = constant;
}

ConstantPtr IConstContainer::add_constant(const SourceRange& position, const std::string& name,
                                          const DatatypePtr& type,
                                          const boost::optional<const_value>& value) {
  ConstantPtr found = name.empty() ? nullptr : find_named_constant(name);
  if (found) {
    auto old_value = found->get_value();
    if (value && old_value && !const_values_equal(*old_value, *value))
      report_error_at(position.begin, "constant '", name.c_str(),
                      "' already exists and has different value");
    return found;
  }
  return store_constant(std::make_shared<CConstant>(position, name, type, value));
}

ConstantPtr IConstContainer::find_named_constant(const std::string& name) const {
  std::shared_lock<SymbolLock> read(ConstantListLock());
  auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : found->second;
}

ConstantPtr IConstContainer::find_constant_value(const std::shared_ptr<IContext>& context,
                                                const std::string& name,
                                                const_value* value) const {
  // Inside an instantiation a value parameter's name stands for its
  // argument.
  ConstantPtr found = find_template_value(scope()->as_scope(), context, name);
  if (!found) found = find_named_constant(name);
  if (!found) return nullptr;
  auto held = found->get_value();
  if (!held) return nullptr;
  if (value) *value = *held;
  return found;
}

bool IConstContainer::holds_constants() const {
  std::shared_lock<SymbolLock> read(ConstantListLock());
  return !by_id_.empty();
}

void IConstContainer::copy_constants(const IConstContainer& source) {
  std::shared_lock<SymbolLock> read(ConstantListLock());
  by_id_ = source.by_id_;
  by_name_ = source.by_name_;
}

// File names.

void IFileNameContainer::copy_file_names(const IFileNameContainer& source) {
  file_name_changes.fetch_add(1);
  std::shared_lock<SymbolLock> read(FileNameListLock());
  names_ = source.names_;
}

void IFileNameContainer::add_file_name(const std::string& name) {
  file_name_changes.fetch_add(1);
  scope()->note_symbols(kFileNameSymbols);
  std::unique_lock<SymbolLock> change(FileNameListLock());
  for (const auto& entry : names_)
    if (entry.second == name) return;
  names_.emplace(NewObjectId(), name);
}

std::vector<std::pair<uint32_t, std::string>> IFileNameContainer::get_file_names() const {
  std::shared_lock<SymbolLock> read(FileNameListLock());
  return {names_.begin(), names_.end()};
}

size_t IFileNameContainer::file_name_count() const {
  std::shared_lock<SymbolLock> read(FileNameListLock());
  return names_.size();
}

// The scope's own list first, then those of the enclosing scopes that hold
// file names, as FindOutwards asks them; the thread's last answer is given
// again while nothing it depended on has changed.
uint32_t IFileNameContainer::find_file_id(const char* name) const {
  if (!name) return 0;
  const CScope* asker = scope();
  thread_local SFileNumberMemo memo;
  // Read before the look-up: a change during it leaves the answer stale.
  const uint64_t generation = link_generations[kFileNameSymbols].load();
  const uint64_t changes = file_name_changes.load();
  // The remembered name holds no zero byte: one comparison tells it from
  // name without measuring either first.
  if (memo.scope == asker && memo.scope_id == asker->get_id() && memo.generation == generation &&
      memo.changes == changes && std::strcmp(memo.name.c_str(), name) == 0 &&
      (!memo.by_enclosing || !memo.answered_by.expired()))
    return memo.number;
  const size_t length = std::strlen(name);
  auto listed = [name, length](const IFileNameContainer& here) -> uint32_t {
    for (const auto& entry : here.names_)
      if (entry.second.size() == length && entry.second.compare(0, length, name, length) == 0)
        return entry.first;
    return 0;
  };
  const AncestorChain outer = asker->get_ancestors_holding(kFileNameSymbols);
  uint32_t number = 0;
  ScopePtr answered_by;
  {
    std::shared_lock<SymbolLock> read(FileNameListLock());
    number = listed(*asker);
    if (!number) {
      for (const auto& parent : outer) {
        if ((number = listed(*parent.first))) {
          answered_by = parent.first;
          break;
        }
      }
    }
  }
  memo.scope = asker;
  memo.scope_id = asker->get_id();
  memo.generation = generation;
  memo.changes = changes;
  memo.name.assign(name, length);
  memo.by_enclosing = static_cast<bool>(answered_by);
  memo.answered_by = answered_by;
  memo.number = number;
  return number;
}

const char* IFileNameContainer::get_file_name(uint32_t number) const {
  return FindOutwards<std::shared_lock<SymbolLock>>(
      scope(), true, kFileNameSymbols, FileNameListLock(), [number](const IFileNameContainer& here) -> const char* {
        auto found = here.names_.find(number);
        return found != here.names_.end() ? found->second.c_str() : nullptr;
      });
}

// Variables.

VarPtr IVarContainer::add_var(const VarPtr& variable, bool by_name) {
  if (settings().dump || settings().listing) register_var_by_id(variable);
  scope()->note_symbols(kVarSymbols);
  scope()->note_symbols(kNameSymbols);
  std::unique_lock<SymbolLock> change(VariableListLock());
  if (by_name && !variable->is_unnamed() && !variable->is_ghost())
    by_name_[variable->get_name()] = variable;
  return by_id_[variable->get_id()] = variable;
}

std::vector<std::pair<uint32_t, VarPtr>> IVarContainer::get_vars() const {
  std::shared_lock<SymbolLock> read(VariableListLock());
  return {by_id_.begin(), by_id_.end()};
}

size_t IVarContainer::var_count() const {
  std::shared_lock<SymbolLock> read(VariableListLock());
  return by_id_.size();
}

VarPtr IVarContainer::add_temp_var(const SourceRange& position, const DatatypePtr& type) {
  VarPtr stored = add_var(std::make_shared<CVar>(position, nullptr, type));
  mark_temp_var(stored->get_id());
  return stored;
}

VarPtr IVarContainer::find_var(const std::string& name, bool search_parents) const {
  return FindOutwards<std::shared_lock<SymbolLock>>(
      scope(), search_parents, kVarSymbols, VariableListLock(), [&name](const IVarContainer& here) -> VarPtr {
        auto found = here.by_name_.find(name);
        return found != here.by_name_.end() ? found->second : nullptr;
      });
}

VarPtr IVarContainer::find_var_by_id(uint32_t id, bool search_parents) const {
  return FindOutwards<std::shared_lock<SymbolLock>>(
      scope(), search_parents, kVarSymbols, VariableListLock(), [id](const IVarContainer& here) -> VarPtr {
        auto found = here.by_id_.find(id);
        return found != here.by_id_.end() ? found->second : nullptr;
      });
}

void IVarContainer::copy_vars(const IVarContainer& source) {
  // Cloning a variable reads the variable lock; the list is copied first.
  for (const auto& entry : source.get_vars()) {
    VarPtr copy = entry.second->clone();
    if (!copy->is_unnamed()) by_name_[copy->get_name()] = copy;
    by_id_[copy->get_id()] = copy;
  }
}

// Templates.

ScopePtr ITemplateContainer::add_template(const ScopePtr& template_scope) {
  template_scope->set_parent(scope()->as_scope());
  scope()->note_symbols(kTemplateSymbols);
  SListedTemplate listed;
  listed.scope = template_scope;
  listed.templ = template_scope->get_own_template(&listed.scope_generation);
  if (listed.templ) listed.shape = listed.templ->shape();
  std::unique_lock<SymbolLock> change(TemplateListLock());
  return templates_.emplace(template_scope->get_name(), std::move(listed))->second.scope;
}

std::vector<std::pair<std::string, ScopePtr>> ITemplateContainer::get_templates() const {
  std::vector<std::pair<std::string, ScopePtr>> listed;
  std::shared_lock<SymbolLock> read(TemplateListLock());
  listed.reserve(templates_.size());
  for (const auto& entry : templates_) listed.emplace_back(entry.first, entry.second.scope);
  return listed;
}

size_t ITemplateContainer::template_count() const {
  std::shared_lock<SymbolLock> read(TemplateListLock());
  return templates_.size();
}

std::vector<std::pair<ScopePtr, uint16_t>> ITemplateContainer::find_templates(
    const std::string& name, bool search_parents, uint16_t depth) const {
  std::vector<std::pair<ScopePtr, uint16_t>> found;
  const AncestorChain outer =
      search_parents ? scope()->get_ancestors_holding(kTemplateSymbols) : AncestorChain();
  std::shared_lock<SymbolLock> read(TemplateListLock());
  auto collect = [&found, &name](const ITemplateContainer& here, uint16_t at) {
    auto range = here.templates_.equal_range(name);
    for (auto entry = range.first; entry != range.second; ++entry)
      found.emplace_back(entry->second.scope, at);
  };
  collect(*this, depth);
  for (const auto& parent : outer)
    collect(*parent.first, static_cast<uint16_t>(depth + parent.second));
  return found;
}

// Members.

VarPtr IMemeberContainer::add_member(const VarPtr& member) {
  std::unique_lock<SymbolLock> change(MemberListLock());
  members_.push_back(member);
  return members_.back();
}

std::vector<VarPtr> IMemeberContainer::get_members() const {
  std::shared_lock<SymbolLock> read(MemberListLock());
  return members_;
}

size_t IMemeberContainer::member_count() const {
  std::shared_lock<SymbolLock> read(MemberListLock());
  return members_.size();
}

VarPtr IMemeberContainer::find_member(const std::string& name) const {
  for (const VarPtr& member : get_members())
    if (member->has_name(name)) return member;
  return nullptr;
}

namespace {

uint16_t ToWholeBytes(uint32_t bits) { return static_cast<uint16_t>((bits + 7) / 8 * 8); }

// The sizes of the aggregates measured while one outermost question of a
// layout is answered: a member type met on several paths is measured once
// ("cb<cb<cb<u8> > >" of two members of type T doubles the paths at each
// level). The sizes are forgotten when that question is answered, so a
// layout that grows later is measured anew.
class LayoutQuestion {
 public:
  LayoutQuestion() { ++depth_; }
  ~LayoutQuestion() {
    if (--depth_ == 0) sizes_.clear();
  }
  LayoutQuestion(const LayoutQuestion&) = delete;
  LayoutQuestion& operator=(const LayoutQuestion&) = delete;

  static const uint16_t* known(const IMemeberContainer* container) {
    auto found = sizes_.find(container);
    return found == sizes_.end() ? nullptr : &found->second;
  }
  static void remember(const IMemeberContainer* container, uint16_t size) {
    sizes_[container] = size;
  }

 private:
  static thread_local unsigned depth_;
  static thread_local std::unordered_map<const IMemeberContainer*, uint16_t> sizes_;
};

thread_local unsigned LayoutQuestion::depth_ = 0;
thread_local std::unordered_map<const IMemeberContainer*, uint16_t> LayoutQuestion::sizes_;

}  // namespace

std::vector<uint16_t> IMemeberContainer::get_member_offsets() const {
  const bool is_union = scope()->get_container_kind() == kUnionContainer;
  const LayoutQuestion question;
  std::vector<uint16_t> offsets;
  uint32_t end = 0;
  // Sizes are asked outside the lock: a member that is itself a struct
  // takes the member-list lock again.
  for (const VarPtr& member : get_members()) {
    const uint16_t width = member->get_explicit_size();
    // A bit field never crosses a byte: one that does not fit in the rest
    // of the byte starts the next one.
    const bool fits = width != 0 && end % 8 + width <= 8;
    const uint32_t at = is_union ? 0 : fits ? end : ToWholeBytes(end);
    offsets.push_back(static_cast<uint16_t>(at));
    if (!is_union) end = at + member->get_size();
  }
  return offsets;
}

DatatypePtr IMemeberContainer::get_member_type_by_name(const std::string& name,
                                                       uint16_t* bit_offset) const {
  const std::vector<VarPtr> members = get_members();
  const std::vector<uint16_t> offsets = get_member_offsets();
  for (size_t i = 0; i < members.size() && i < offsets.size(); ++i) {
    if (members[i]->has_name(name)) {
      if (bit_offset) *bit_offset = offsets[i];
      return members[i]->get_type();
    }
  }
  if (bit_offset) *bit_offset = get_aggregate_size();
  return nullptr;
}

std::vector<uint16_t> IMemeberContainer::get_member_dimensions(const std::string& name) const {
  VarPtr member = find_member(name);
  return member ? member->GetDimensions() : std::vector<uint16_t>{};
}

bool IMemeberContainer::is_array_member(const std::string& name) const {
  return !get_member_dimensions(name).empty();
}

bool IMemeberContainer::members_equal(const CScope& other) const {
  auto mine = get_members();
  auto theirs = other.get_members();
  if (mine.size() != theirs.size()) return false;
  for (size_t i = 0; i < mine.size(); ++i) {
    const CVar& a = *mine[i];
    const CVar& b = *theirs[i];
    if (!a.has_same_name(b)) return false;
    DatatypePtr a_type = a.get_type(), b_type = b.get_type();
    if (a_type != b_type && (!a_type || !b_type || !a_type->is_equal(*b_type))) return false;
    if (a.get_explicit_size() != b.get_explicit_size()) return false;
    if (!(a.get_first_address() == b.get_first_address())) return false;
    if (!(a.get_second_address() == b.get_second_address())) return false;
    if (a.GetDimensions() != b.GetDimensions()) return false;
  }
  return true;
}

uint16_t IMemeberContainer::get_aggregate_size() const {
  const LayoutQuestion question;
  if (const uint16_t* known = LayoutQuestion::known(this)) return *known;
  const bool is_union = scope()->get_container_kind() == kUnionContainer;
  const std::vector<VarPtr> members = get_members();
  const std::vector<uint16_t> offsets = get_member_offsets();
  uint32_t size = 0;
  for (size_t i = 0; i < members.size() && i < offsets.size(); ++i) {
    const uint32_t end = uint32_t(offsets[i]) + members[i]->get_size();
    size = is_union ? std::max(size, end) : end;
  }
  const uint16_t whole = ToWholeBytes(size);
  LayoutQuestion::remember(this, whole);
  return whole;
}

namespace {

uint64_t WholeBytesWide(uint64_t bits) { return (bits + 7) / 8 * 8; }

// The layout of get_member_offsets and get_aggregate_size in 64 bits; an
// aggregate met on several paths is measured once.
uint64_t MeasureWide(const CScope& aggregate,
                     std::unordered_map<const CScope*, uint64_t>* known) {
  auto found = known->find(&aggregate);
  if (found != known->end()) return found->second;
  (*known)[&aggregate] = 0;  // an aggregate never holds itself
  const bool is_union = aggregate.get_container_kind() == kUnionContainer;
  uint64_t end = 0, size = 0;
  for (const VarPtr& member : aggregate.get_members()) {
    const uint16_t width = member->get_explicit_size();
    const bool fits = width != 0 && end % 8 + width <= 8;
    const uint64_t at = is_union ? 0 : fits ? end : WholeBytesWide(end);
    uint64_t bits = width;
    if (width == 0) {
      DatatypePtr type = member->get_type();
      std::shared_ptr<CScope> inner = member_aggregate(type);
      bits = inner ? MeasureWide(*inner, known) : type ? type->get_size() : 0;
      for (uint16_t dimension : member->GetDimensions()) bits *= dimension;
    }
    end = at + bits;
    size = is_union ? std::max(size, end) : end;
  }
  const uint64_t whole = WholeBytesWide(size);
  (*known)[&aggregate] = whole;
  return whole;
}

}  // namespace

std::shared_ptr<CScope> member_aggregate(const DatatypePtr& type) {
  if (!type || type->is_pointer() || type->is_reference() || !type->is_container()) return nullptr;
  DatatypePtr plain = type->resolve(false);
  return plain ? plain->as_scope() : nullptr;
}

uint64_t IMemeberContainer::measure_aggregate_bits() const {
  std::unordered_map<const CScope*, uint64_t> known;
  return MeasureWide(*scope(), &known);
}

uint16_t IMemeberContainer::get_member_size(const std::string& name) const {
  VarPtr member = find_member(name);
  return member ? member->get_size() : 0;
}

void IMemeberContainer::copy_members(const IMemeberContainer& source) {
  for (const VarPtr& member : source.get_members()) members_.push_back(member->clone());
}

// Units.

void IUnitContainer::prepare_unit(const SUnit& unit) {
  if (has_deferred_units()) make_deferred_units();
  if ((unit.kind == kScopeUnit || unit.kind == kFunctionUnit) && unit.scope)
    unit.scope->set_parent(scope()->as_scope());
}

// Most scopes hold a few units: room for four at the first spares the
// regrowth from one to two and from two to four.
constexpr size_t kFirstUnitRoom = 4;

void IUnitContainer::add_unit(const SUnit& unit) {
  prepare_unit(unit);
  std::unique_lock<ObjectLock> change(lock_);
  if (units_.capacity() == 0) units_.reserve(kFirstUnitRoom);
  units_.push_back(unit);
}

void IUnitContainer::add_unit(SUnit&& unit) {
  prepare_unit(unit);
  std::unique_lock<ObjectLock> change(lock_);
  if (units_.capacity() == 0) units_.reserve(kFirstUnitRoom);
  units_.push_back(std::move(unit));
}

std::vector<SUnit> IUnitContainer::get_units() const {
  if (has_deferred_units()) make_deferred_units();
  std::shared_lock<ObjectLock> read(lock_);
  return units_;
}

size_t IUnitContainer::unit_count() const {
  // Counted as get_units() lists them: units still to be made are made.
  if (has_deferred_units()) make_deferred_units();
  std::shared_lock<ObjectLock> read(lock_);
  return units_.size();
}

void IUnitContainer::defer_units(std::shared_ptr<IDeferredUnits> maker) {
  if (!maker) return;
  std::unique_lock<ObjectLock> change(lock_);
  maker_ = std::move(maker);
  deferred_.store(true, std::memory_order_release);
}

void IUnitContainer::make_deferred_units() const {
  std::shared_ptr<IDeferredUnits> maker;
  {
    std::shared_lock<ObjectLock> read(lock_);
    maker = maker_;
  }
  if (!maker) return;
  // The making calls out (it copies a whole tree), so it holds no lock of
  // the scope; a second reader waits on the maker until it is done.
  std::lock_guard<std::mutex> making(maker->making);
  {
    std::shared_lock<ObjectLock> read(lock_);
    if (maker_ != maker) return;
  }
  const ScopePtr self = scope()->as_scope();
  std::vector<SUnit> made = maker->make_units(self);
  for (const SUnit& unit : made)
    if ((unit.kind == kScopeUnit || unit.kind == kFunctionUnit) && unit.scope)
      unit.scope->set_parent(self);
  std::unique_lock<ObjectLock> change(lock_);
  made.insert(made.end(), units_.begin(), units_.end());
  units_ = std::move(made);
  maker_.reset();
  deferred_.store(false, std::memory_order_release);
}

// Scopes.

CScope::CScope(const SourceRange& range, const char* name, const ScopePtr& owner,
               uint32_t container_kind)
    : IDatatype(range, owner, name, false, false, false),
      IVarContainer(this),
      ITypeContainer(this),
      IFileNameContainer(this),
      IUnitContainer(this),
      IConstContainer(this),
      ILabelContainer(this),
      IFunctionContainer(this),
      ITemplateContainer(this),
      IMemeberContainer(this),
      container_kind_(container_kind) {
  for (int kind = 0; kind < kSymbolKinds; ++kind) {
    holds_[kind].store(false);
    passed_over_[kind].store(false);
  }
}

CScope::CScope(const CScope& source, const ScopePtr& owner)
    : IDatatype(source, owner),
      IVarContainer(this),
      ITypeContainer(this),
      IFileNameContainer(this),
      IUnitContainer(this),
      IConstContainer(this),
      ILabelContainer(this),
      IFunctionContainer(this),
      ITemplateContainer(this),
      IMemeberContainer(this),
      container_kind_(source.container_kind_) {
  // A copy holds what its source held: it is never stepped over.
  for (int kind = 0; kind < kSymbolKinds; ++kind) {
    holds_[kind].store(true);
    passed_over_[kind].store(false);
  }
  has_body_.store(source.has_body());
  unread_branch_.store(source.is_unread_branch());
  body_range_ = source.get_body_range();
  template_ = source.get_template();
  template_args_ = source.get_template_args();
  copy_vars(source);
  copy_file_names(source);
  copy_constants(source);
  copy_labels(source);
  copy_members(source);
}

DatatypePtr CScope::clone(const std::shared_ptr<CScope>& owner) const {
  auto copy = make_type<CScope>(*this, owner);
  // Each type of the source is cloned for the copy, with a new id.
  for (const auto& entry : get_types()) copy->register_type(entry.second->clone(copy));
  // Nested scopes are cloned and functions copied; operands and operations
  // are shared.
  for (SUnit unit : get_units()) {
    if (unit.kind == kScopeUnit && unit.scope) {
      unit.scope = unit.scope->clone(copy)->as_scope();
    } else if (unit.kind == kFunctionUnit && unit.scope) {
      if (auto function = unit.scope->as_function())
        unit.scope = std::make_shared<CFunction>(*function, copy);
    }
    copy->add_unit(unit);
  }
  for (const auto& entry : get_functions())
    copy->add_function(std::make_shared<CFunction>(*entry.second, copy));
  for (const auto& entry : get_templates()) {
    if (auto scope = entry.second->clone(copy)->as_scope()) copy->add_template(scope);
  }
  return copy;
}

uint16_t CScope::get_size() const {
  if (is_pointer() || is_reference()) return 16;
  return get_aggregate_size();
}

FunctionPtr CScope::get_function() {
  // The blocks between hand the question on unchanged.
  auto parent = get_ancestor_holding(kOwnAnswers);
  return parent ? parent->get_function() : nullptr;
}

bool CScope::set_inline() {
  auto parent = get_ancestor_holding(kOwnAnswers);
  return parent ? parent->set_inline() : false;
}

std::shared_ptr<CVar> CScope::find_param_by_id(uint32_t id, bool search_up) {
  auto parent = get_ancestor_holding(kOwnAnswers);
  return parent ? parent->find_param_by_id(id, search_up) : nullptr;
}

std::shared_ptr<CVar> CScope::find_param_by_name(const char* name, bool search_up) {
  auto parent = get_ancestor_holding(kOwnAnswers);
  return parent ? parent->find_param_by_name(name, search_up) : nullptr;
}

bool CScope::set_second_flag() {
  auto parent = get_ancestor_holding(kOwnAnswers);
  return parent ? parent->set_second_flag() : false;
}

std::string CScope::get_text(uint16_t indent) const {
  const char* keyword = container_kind_ == kStructContainer  ? " struct"
                        : container_kind_ == kUnionContainer ? " union"
                        : container_kind_ == kClassContainer ? " class"
                                                             : "";
  return std::string(indent, ' ') + (is_volatile() ? "volatile " : "") +
         (is_const() ? "const " : "") + keyword + get_type_name() + get_pointer_suffix();
}

std::shared_ptr<CScope> CScope::as_scope() {
  return std::static_pointer_cast<CScope>(shared_from_this());
}

std::shared_ptr<CScope> CScope::get_global_scope() {
  // The thread's last answer for this scope holds while no scope on the
  // way out has changed: a new owner of one drops its links and counts a
  // file-name change, and a holder met anew starts a new generation. A
  // parse asks the same scope over and over (every constant's type).
  struct SGlobalMemo {
    const CScope* scope = nullptr;
    uint32_t scope_id = 0;
    uint64_t generation = 0;
    uint64_t changes = 0;
    std::weak_ptr<CScope> global;
  };
  thread_local SGlobalMemo memo;
  // Read before the look-up: a change during it leaves the answer stale.
  const uint64_t generation = link_generations[kOwnAnswers].load();
  const uint64_t changes = file_name_changes.load();
  if (memo.scope == this && memo.scope_id == get_id() && memo.generation == generation &&
      memo.changes == changes)
    if (ScopePtr global = memo.global.lock()) return global;
  auto parent = get_ancestor_holding(kOwnAnswers);
  ScopePtr global = parent ? parent->get_global_scope() : nullptr;
  memo.scope = this;
  memo.scope_id = get_id();
  memo.generation = generation;
  memo.changes = changes;
  memo.global = global;
  return global;
}

DatatypePtr CScope::get_index_type() {
  auto parent = get_ancestor_holding(kOwnAnswers);
  return parent ? parent->get_index_type() : nullptr;
}

CGlobal_Scope::CGlobal_Scope(const SourceRange& range)
    : CScope(range, "global scope", nullptr, kNoContainer), global_units_(this) {
  note_symbols(kOwnAnswers);
}

void CGlobal_Scope::add_global_unit(const SUnit& unit) { global_units_.add_unit(unit); }

std::vector<SUnit> CGlobal_Scope::get_global_units() const { return global_units_.get_units(); }

void CGlobal_Scope::add_element_parent(uint32_t element_id, uint32_t parent_id) {
  // Code generation makes element variables on several threads.
  std::unique_lock<SymbolLock> change(ElementMapLock());
  element_parents_[element_id] = parent_id;
}

uint8_t CGlobal_Scope::add_rom_string(const std::string& text, std::string* message,
                                      uint32_t* id) {
  std::unique_lock<SymbolLock> change(GlobalTableLock());
  for (size_t number = 0; number < rom_strings_.size(); ++number) {
    if (rom_strings_[number].second == text) {
      if (id) *id = rom_strings_[number].first;
      return static_cast<uint8_t>(number);
    }
  }
  if (rom_strings_.size() >= 255) {
    if (message) *message = "too many rom strings (max number 255 per project)";
    return 0;
  }
  rom_strings_.emplace_back(NewObjectId(), text);
  if (id) *id = rom_strings_.back().first;
  return static_cast<uint8_t>(rom_strings_.size() - 1);
}

std::vector<std::pair<uint32_t, std::string>> CGlobal_Scope::get_rom_strings() const {
  std::shared_lock<SymbolLock> read(GlobalTableLock());
  return rom_strings_;
}

uint32_t CGlobal_Scope::add_list_string(const std::string& text) {
  std::unique_lock<SymbolLock> change(GlobalTableLock());
  for (const auto& entry : list_strings_)
    if (entry.second == text) return entry.first;
  const uint32_t id = NewObjectId();
  list_strings_.emplace(id, text);
  return id;
}

void CGlobal_Scope::add_refused_name(const std::string& name) {
  std::unique_lock<SymbolLock> change(GlobalTableLock());
  refused_names_.insert(name);
}

bool CGlobal_Scope::is_refused_name(const std::string& name) const {
  std::shared_lock<SymbolLock> read(GlobalTableLock());
  return refused_names_.count(name) != 0;
}

bool first_report_in_unit(const ScopePtr& scope, const std::string& key) {
  ScopePtr global = scope ? scope->get_global_scope() : nullptr;
  std::shared_ptr<CGlobal_Scope> unit = global ? global->as_global_scope() : nullptr;
  if (!unit) return true;
  if (unit->is_refused_name(key)) return false;
  unit->add_refused_name(key);
  return true;
}

std::string CGlobal_Scope::get_list_string(uint32_t id) const {
  std::shared_lock<SymbolLock> read(GlobalTableLock());
  auto found = list_strings_.find(id);
  return found == list_strings_.end() ? std::string() : found->second;
}

uint32_t CGlobal_Scope::get_element_parent(uint32_t element_id) const {
  std::shared_lock<SymbolLock> read(ElementMapLock());
  auto found = element_parents_.find(element_id);
  return found == element_parents_.end() ? 0 : found->second;
}

DatatypePtr CGlobal_Scope::clone(const std::shared_ptr<CScope>&) const {
  throw std::string("global scope can not be cloned");
}

std::shared_ptr<CGlobal_Scope> CGlobal_Scope::as_global_scope() {
  return std::static_pointer_cast<CGlobal_Scope>(shared_from_this());
}

DatatypePtr CGlobal_Scope::get_index_type() {
  return find_type(get_index_size() == 1 ? "unsigned char" : "unsigned short", true);
}

}  // namespace halcyra
}  // namespace tarvix
