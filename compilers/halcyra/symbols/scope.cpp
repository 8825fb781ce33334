#include "symbols/scope.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <shared_mutex>

#include "driver/print_manager.h"
#include "ir/object_id.h"
#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {
namespace {

std::atomic<int> index_size{1};

using TypeRead = std::shared_lock<SymbolUpgradeLock>;
using TypeWrite = std::unique_lock<SymbolUpgradeLock>;

template <typename Find>
DatatypePtr FindInParents(const CScope* scope, Find find) {
  auto parent = scope->get_parent();
  return parent ? find(*parent) : nullptr;
}

}  // namespace

void set_index_size(int bytes) { index_size.store(bytes); }
int get_index_size() { return index_size.load(); }

// Types.

std::vector<std::pair<uint32_t, DatatypePtr>> ITypeContainer::get_types() const {
  TypeRead read(TypeListLock());
  return types_;
}

DatatypePtr ITypeContainer::find_equal_in_list(const IDatatype& type) const {
  for (const auto& entry : types_)
    if (entry.second->is_equal(type)) return entry.second;
  return nullptr;
}

DatatypePtr ITypeContainer::add_type(const DatatypePtr& type) {
  // Upgrade mode keeps other adders out between the scan and the insert,
  // so two threads never register two equal types.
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
  auto place = std::lower_bound(
      types_.begin(), types_.end(), type->get_id(),
      [](const std::pair<uint32_t, DatatypePtr>& entry, uint32_t id) { return entry.first < id; });
  if (place != types_.end() && place->first == type->get_id())
    place->second = type;
  else
    place = types_.insert(place, {type->get_id(), type});
  return place->second;
}

DatatypePtr ITypeContainer::register_type(const DatatypePtr& type) {
  type->set_parent(scope()->as_scope());
  TypeWrite change(TypeListLock());
  auto place = std::lower_bound(
      types_.begin(), types_.end(), type->get_id(),
      [](const std::pair<uint32_t, DatatypePtr>& entry, uint32_t id) { return entry.first < id; });
  if (place != types_.end() && place->first == type->get_id())
    place->second = type;
  else
    place = types_.insert(place, {type->get_id(), type});
  return place->second;
}

DatatypePtr ITypeContainer::find_type(const char* name, bool search_parents) const {
  if (!name) return nullptr;
  {
    TypeRead read(TypeListLock());
    for (const auto& entry : types_)
      if (entry.second->has_name(name)) return entry.second;
  }
  if (!search_parents) return nullptr;
  return FindInParents(scope(), [name](const CScope& parent) {
    return parent.find_type(name, true);
  });
}

DatatypePtr ITypeContainer::find_type_by_id(uint32_t id, bool search_parents) const {
  {
    TypeRead read(TypeListLock());
    for (const auto& entry : types_)
      if (entry.first == id) return entry.second;
  }
  if (!search_parents) return nullptr;
  return FindInParents(scope(), [id](const CScope& parent) {
    return parent.find_type_by_id(id, true);
  });
}

DatatypePtr ITypeContainer::find_equal_type(const IDatatype& type, bool search_parents) const {
  {
    TypeRead read(TypeListLock());
    if (auto found = find_equal_in_list(type)) return found;
  }
  if (!search_parents) return nullptr;
  return FindInParents(scope(), [&type](const CScope& parent) {
    return parent.find_equal_type(type, true);
  });
}

DatatypePtr ITypeContainer::find_integer_type(uint16_t bits, bool is_signed) const {
  auto global = scope()->get_global_scope();
  if (!global) return nullptr;
  switch (bits) {
    case 1: return global->find_type("bit", false);
    case 8: return global->find_type(is_signed ? "signed char" : "unsigned char", false);
    case 16: return global->find_type(is_signed ? "signed short" : "unsigned short", false);
    case 24: return global->find_type(is_signed ? "signed int24" : "unsigned int24", false);
    case 32: return global->find_type(is_signed ? "signed long" : "unsigned long", false);
    default: return nullptr;
  }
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
      types_.erase(entry);
      return true;
    }
  }
  return false;
}

// Constants.

ConstantPtr IConstContainer::store_constant(const ConstantPtr& constant) {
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

void IConstContainer::copy_constants(const IConstContainer& source) {
  std::shared_lock<SymbolLock> read(ConstantListLock());
  by_id_ = source.by_id_;
  by_name_ = source.by_name_;
}

// File names.

void IFileNameContainer::copy_file_names(const IFileNameContainer& source) {
  std::shared_lock<SymbolLock> read(FileNameListLock());
  names_ = source.names_;
}

void IFileNameContainer::add_file_name(const std::string& name) {
  std::unique_lock<SymbolLock> change(FileNameListLock());
  for (const auto& entry : names_)
    if (entry.second == name) return;
  names_.emplace(NewObjectId(), name);
}

std::vector<std::pair<uint32_t, std::string>> IFileNameContainer::get_file_names() const {
  std::shared_lock<SymbolLock> read(FileNameListLock());
  return {names_.begin(), names_.end()};
}

uint32_t IFileNameContainer::find_file_id(const char* name) const {
  if (!name) return 0;
  {
    std::shared_lock<SymbolLock> read(FileNameListLock());
    for (const auto& entry : names_)
      if (entry.second == name) return entry.first;
  }
  auto parent = scope()->get_parent();
  return parent ? parent->find_file_id(name) : 0;
}

const char* IFileNameContainer::get_file_name(uint32_t number) const {
  {
    std::shared_lock<SymbolLock> read(FileNameListLock());
    auto found = names_.find(number);
    if (found != names_.end()) return found->second.c_str();
  }
  auto parent = scope()->get_parent();
  return parent ? parent->get_file_name(number) : nullptr;
}

// Units.

void IUnitContainer::add_unit(const SUnit& unit) {
  if (unit.kind == kScopeUnit && unit.scope) unit.scope->set_parent(scope()->as_scope());
  std::unique_lock<SymbolLock> change(UnitListLock());
  units_.push_back(unit);
}

std::vector<SUnit> IUnitContainer::get_units() const {
  std::shared_lock<SymbolLock> read(UnitListLock());
  return units_;
}

// Scopes.

CScope::CScope(const SourceRange& range, const char* name, const ScopePtr& owner,
               uint32_t container_kind)
    : IDatatype(range, owner, name, false, false, false),
      ITypeContainer(this),
      IFileNameContainer(this),
      IUnitContainer(this),
      IConstContainer(this),
      ILabelContainer(this),
      container_kind_(container_kind) {}

CScope::CScope(const CScope& source, const ScopePtr& owner)
    : IDatatype(source, owner),
      ITypeContainer(this),
      IFileNameContainer(this),
      IUnitContainer(this),
      IConstContainer(this),
      ILabelContainer(this),
      container_kind_(source.container_kind_) {
  has_body_.store(source.has_body());
  copy_file_names(source);
  copy_constants(source);
}

DatatypePtr CScope::clone(const std::shared_ptr<CScope>& owner) const {
  auto copy = make_type<CScope>(*this, owner);
  // Each type of the source is cloned for the copy, with a new id.
  for (const auto& entry : get_types()) copy->register_type(entry.second->clone(copy));
  // Nested scopes are cloned; operands and operations are shared.
  for (SUnit unit : get_units()) {
    if (unit.kind == kScopeUnit && unit.scope)
      unit.scope = std::static_pointer_cast<CScope>(unit.scope->clone(copy));
    copy->add_unit(unit);
  }
  return copy;
}

uint16_t CScope::get_size() const {
  if (is_pointer() || is_reference()) return 16;
  return 0;  // members arrive with the variable model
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
  auto parent = get_parent();
  return parent ? parent->get_global_scope() : nullptr;
}

DatatypePtr CScope::get_index_type() {
  auto parent = get_parent();
  return parent ? parent->get_index_type() : nullptr;
}

CGlobal_Scope::CGlobal_Scope(const SourceRange& range)
    : CScope(range, "global scope", nullptr, kNoContainer) {}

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
