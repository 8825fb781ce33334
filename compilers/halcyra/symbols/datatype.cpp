/*
 * Implements the data types of the symbol model: a base with the qualifiers, pointer levels,
 * reference and owner, and the concrete kinds that add width and signedness. A type's own fields
 * are read and changed under its own lock, while alias targets and enum element lists have
 * separate locks. A plain type answers from its own fields; an alias combines them with what its
 * target says, which may be an alias again. Clones are new objects with a new owner but may share
 * parts, such as an enum's elements.
 */
#include "symbols/datatype.h"

#include <mutex>
#include <shared_mutex>

#include "symbols/enum_element.h"
#include "symbols/scope.h"
#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {

using ReadLock = std::shared_lock<ObjectLock>;
using WriteLock = std::unique_lock<ObjectLock>;

IDatatype::IDatatype(const SourceRange& range, const std::shared_ptr<CScope>& owner,
                     const char* name, bool is_const, bool is_volatile, bool rom)
    : CNamedObject(name), range_(range), type_name_(name ? name : ""), owner_(owner), rom_(rom) {
  const_.store(is_const);
  volatile_ = is_volatile;
}

// Copies everything but the owner. The source is read through its locking accessors, as other
// threads may be changing it. The shared_from_this base starts empty, because the copy gets a
// shared pointer of its own.
IDatatype::IDatatype(const IDatatype& source, const std::shared_ptr<CScope>& owner)
    : enable_shared_from_this(), CNamedObject(source), range_(source.range_), owner_(owner) {
  const_.store(source.is_const());
  volatile_ = source.is_volatile();
  rom_ = source.is_rom();
  // Only the source's own levels: an alias's clone keeps its target apart.
  pointer_levels_ = source.own_pointer_levels(false);
  reference_ = source.own_reference(false);
  type_name_ = source.get_type_name();
}

// A type that is no alias is the end of the chain, whichever form is asked for.
DatatypePtr IDatatype::resolve(bool) { return shared_from_this(); }

bool IDatatype::is_pointer() const { return has_own_pointer_levels(); }
bool IDatatype::is_reference() const { return has_own_reference(); }
// Null means "not one"; the types that are, or lead to, an enum or a scope override these.
std::shared_ptr<CEnumType> IDatatype::as_enum() { return nullptr; }
std::shared_ptr<CScope> IDatatype::as_scope() { return nullptr; }

// The last entry is the outermost level, the pointer itself. Levels {true, false} are a plain
// pointer to a const pointer, so the answer is false.
bool IDatatype::is_const_pointer() const {
  ReadLock read(type_lock_);
  return !pointer_levels_.empty() && pointer_levels_.back();
}

// The optional tells whether there is a reference and the bool inside it whether that is const;
// both are needed.
bool IDatatype::is_const_reference() const {
  ReadLock read(type_lock_);
  return reference_ && *reference_;
}

std::string IDatatype::get_type_name() const {
  ReadLock read(type_lock_);
  return type_name_;
}

PointerLevels IDatatype::get_pointer_levels(bool ignore_const) const {
  return own_pointer_levels(ignore_const);
}

Reference IDatatype::get_reference(bool ignore_const) const { return own_reference(ignore_const); }

// Without const the depth stays and the flags go: {true, false} becomes {false, false}, so two
// types can be compared by depth alone. The result is a copy, valid after the lock is released.
PointerLevels IDatatype::own_pointer_levels(bool ignore_const) const {
  ReadLock read(type_lock_);
  if (ignore_const) return PointerLevels(pointer_levels_.size(), false);
  return pointer_levels_;
}

Reference IDatatype::own_reference(bool ignore_const) const {
  ReadLock read(type_lock_);
  if (ignore_const && reference_) return Reference(false);
  return reference_;
}

bool IDatatype::has_own_pointer_levels() const {
  ReadLock read(type_lock_);
  return !pointer_levels_.empty();
}

bool IDatatype::has_own_reference() const {
  ReadLock read(type_lock_);
  return static_cast<bool>(reference_);
}

// The owner is held weakly: a type does not keep its scope alive, and the result is null when
// there is no owner or it is gone.
std::shared_ptr<CScope> IDatatype::get_parent() const {
  ReadLock read(type_lock_);
  return owner_.lock();
}

// Lists the owners from the nearest outwards, without the type itself; empty for a type with no
// owner.
std::vector<std::shared_ptr<CScope>> IDatatype::get_ancestors() const {
  std::vector<std::shared_ptr<CScope>> chain;
  // Each owner is read under its own type's lock. The list holds every
  // scope it names, so none is freed (and no destructor runs) while a lock
  // is held.
  for (auto next = get_parent(); next; next = static_cast<const IDatatype&>(*next).get_parent())
    chain.push_back(next);
  return chain;
}

bool IDatatype::is_rom() const {
  ReadLock read(type_lock_);
  return rom_;
}

void IDatatype::set_rom(bool rom) {
  WriteLock change(type_lock_);
  rom_ = rom;
}

// Takes off the outermost level, the one pushed last. False means there was none and nothing
// changed.
bool IDatatype::pop_pointer_level() {
  WriteLock change(type_lock_);
  if (pointer_levels_.empty()) return false;
  pointer_levels_.pop_back();
  return true;
}

// The result tells the caller whether there was a reference to take off.
bool IDatatype::clear_reference() {
  WriteLock change(type_lock_);
  if (!reference_) return false;
  reference_ = boost::none;
  return true;
}

void IDatatype::push_pointer_level(bool is_const) {
  WriteLock change(type_lock_);
  pointer_levels_.push_back(is_const);
}

// There is one reference at most, unlike pointer levels: a second call only replaces the const
// flag.
void IDatatype::set_reference(bool is_const) {
  WriteLock change(type_lock_);
  reference_ = is_const;
}

void IDatatype::set_type_name(const std::string& text) {
  WriteLock change(type_lock_);
  type_name_ = text;
}

void IDatatype::set_parent(const std::shared_ptr<CScope>& owner) {
  // The former owner is released after the lock.
  std::shared_ptr<CScope> former;
  {
    WriteLock change(type_lock_);
    former = owner_.lock();
    owner_ = owner;
  }
  // A scope moved elsewhere changes the way out of every scope inside it.
  // Only its own links and those that stepped over it lead the old way:
  // an instance of a template moved into the unit keeps the links of every
  // other scope, and those from inside that end at it.
  if (former == owner || !is_container()) return;
  // An alias of a container counts as a container without being a CScope, so the cast can fail
  // here and the other branch is needed.
  if (auto* scope = dynamic_cast<CScope*>(this))
    scope->forget_own_links();
  else
    forget_scope_links();
}

// Plain, bit and bool types.

CPlainType::CPlainType(const SourceRange& range, const std::shared_ptr<CScope>& owner,
                       const char* name, bool is_const, bool is_volatile, bool rom, uint16_t size,
                       bool is_signed)
    : CNotContainerType(range, owner, name, is_const, is_volatile, rom),
      size_(size),
      signed_(is_signed) {}

CPlainType::CPlainType(const CPlainType& source, const std::shared_ptr<CScope>& owner)
    : CNotContainerType(source, owner), size_(source.size_), signed_(source.signed_) {}

DatatypePtr CPlainType::clone(const std::shared_ptr<CScope>& owner) const {
  return make_type<CPlainType>(*this, owner);
}

// In bits. A pointer level replaces the type's own width: an 8-bit char gives 8, a pointer to it
// 16, or 8 when the type is marked rom.
uint16_t CPlainType::get_size() const {
  if (is_pointer()) return is_rom() ? 8 : 16;
  return size_;
}

// One bit, unsigned and never created as rom.
CBitType::CBitType(const SourceRange& range, const std::shared_ptr<CScope>& owner, bool is_const,
                   bool is_volatile)
    : CPlainType(range, owner, "bit", is_const, is_volatile, false, 1, false) {}
CBitType::CBitType(const CBitType& source, const std::shared_ptr<CScope>& owner)
    : CPlainType(source, owner) {}
// Each class has its own clone, so that a copy made through the base keeps its class; the
// inherited one would turn a bit into a plain type.
DatatypePtr CBitType::clone(const std::shared_ptr<CScope>& owner) const {
  return make_type<CBitType>(*this, owner);
}

CBoolType::CBoolType(const SourceRange& range, const std::shared_ptr<CScope>& owner,
                     bool is_const, bool is_volatile)
    : CPlainType(range, owner, "bool", is_const, is_volatile, false, 1, false) {}
CBoolType::CBoolType(const CBoolType& source, const std::shared_ptr<CScope>& owner)
    : CPlainType(source, owner) {}
DatatypePtr CBoolType::clone(const std::shared_ptr<CScope>& owner) const {
  return make_type<CBoolType>(*this, owner);
}

// Floating types.

CFloatingType::CFloatingType(const SourceRange& range, const std::shared_ptr<CScope>& owner,
                             const char* name, bool is_const, uint16_t size, bool is_signed)
    : CNotContainerType(range, owner, name, is_const, false, false),
      size_(size),
      signed_(is_signed) {}
CFloatingType::CFloatingType(const CFloatingType& source, const std::shared_ptr<CScope>& owner)
    : CNotContainerType(source, owner), size_(source.size_), signed_(source.signed_) {}
DatatypePtr CFloatingType::clone(const std::shared_ptr<CScope>& owner) const {
  return make_type<CFloatingType>(*this, owner);
}
// The stored width is that of the value; with a pointer level the answer is the 16 bits of a
// pointer.
uint16_t CFloatingType::get_size() const { return is_pointer() ? 16 : size_; }

// Enum types: clones share the base type and the element list.

CEnumType::CEnumType(const SourceRange& range, const std::shared_ptr<CScope>& owner,
                     const char* name, DatatypePtr base_type)
    : CNotContainerType(range, owner, name, false, false, false),
      base_type_(std::move(base_type)),
      impl_(std::make_shared<CEnumImpl>()) {}

// The clone points to the same element list, so an element added through either is seen by both.
CEnumType::CEnumType(const CEnumType& source, const std::shared_ptr<CScope>& owner)
    : CNotContainerType(source, owner), base_type_(source.base_type_), impl_(source.get_impl()) {
  // The flag, unlike the list, belongs to each clone: setting it later on one does not change the
  // other.
  has_body_.store(source.has_body());
}

DatatypePtr CEnumType::clone(const std::shared_ptr<CScope>& owner) const {
  return make_type<CEnumType>(*this, owner);
}

// A pointer to an enum is as wide as any other pointer, whatever the
// enum's base.
uint16_t CEnumType::get_size() const {
  if (is_pointer()) return is_rom() ? 8 : 16;
  // An enum without a base type has width 0.
  return base_type_ ? base_type_->get_size() : 0;
}
bool CEnumType::is_signed() const { return base_type_ && base_type_->is_signed(); }

// The cast needs no check, as this override runs only on an enum; the result shares ownership of
// this very object.
std::shared_ptr<CEnumType> CEnumType::as_enum() {
  return std::static_pointer_cast<CEnumType>(shared_from_this());
}

// Only the text handed out is replaced; the stored name stays empty.
std::string CEnumType::get_type_name() const {
  std::string text = IDatatype::get_type_name();
  return text.empty() ? "<unnamed enum>" : text;
}

// Hands out shared ownership, so the list stays alive for the caller after the lock is released.
std::shared_ptr<CEnumImpl> CEnumType::get_impl() const {
  std::shared_lock<SymbolLock> read(EnumTypeLock());
  return impl_;
}

std::shared_ptr<CEnumElement> CEnumType::add_element(const std::string& name, uint32_t file,
                                                     uint16_t line) {
  // Takes no lock here, since the overload it calls takes the enum lock exclusively.
  return add_element(name, nullptr, file, line);
}

std::shared_ptr<CEnumElement> CEnumType::add_element(const std::string& name,
                                                     std::shared_ptr<COperand> initialiser,
                                                     uint32_t file, uint16_t line) {
  // The lock for enums and not this type's own: clones share the list but each has a separate type
  // lock, which would not keep two of them apart.
  std::unique_lock<SymbolLock> change(EnumTypeLock());
  return impl_->add_element(name, std::move(initialiser), file, line);
}

std::shared_ptr<CEnumElement> CEnumType::find_element(const std::string& name) const {
  std::shared_lock<SymbolLock> read(EnumTypeLock());
  return impl_->find_element(name);
}

std::shared_ptr<CEnumElement> CEnumType::get_element_value(
    const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
    const std::string& name, boost::optional<const_value>* value) const {
  // The element list is fixed for the type's life; numbering generates
  // operands that may ask this enum again, so no enum lock is held here.
  return impl_->get_element_value(context, scope, name, value);
}

// Function-pointer types.

CFPtrType::CFPtrType(const SourceRange& range, const std::shared_ptr<CScope>& owner,
                     const char* name, DatatypePtr return_type,
                     std::vector<std::shared_ptr<CVar>> params)
    : CNotContainerType(range, owner, name, false, false, false),
      return_type_(std::move(return_type)),
      params_(std::move(params)) {}
// The parameters are copied as shared pointers, so source and clone refer to the same variables.
CFPtrType::CFPtrType(const CFPtrType& source, const std::shared_ptr<CScope>& owner)
    : CNotContainerType(source, owner),
      return_type_(source.return_type_),
      params_(source.params_) {}
DatatypePtr CFPtrType::clone(const std::shared_ptr<CScope>& owner) const {
  return make_type<CFPtrType>(*this, owner);
}
// A function pointer is one byte, the number of its target in the call
// table; a pointer to one is a data pointer, as wide as any other.
uint16_t CFPtrType::get_size() const { return is_pointer() ? (is_rom() ? 8 : 16) : 8; }

// Placeholders.

CDummyType::CDummyType(const SourceRange& range, const std::shared_ptr<CScope>& owner,
                       const char* name)
    : CNotContainerType(range, owner, name, false, false, false) {}
CDummyType::CDummyType(const CDummyType& source, const std::shared_ptr<CScope>& owner)
    : CNotContainerType(source, owner) {}
DatatypePtr CDummyType::clone(const std::shared_ptr<CScope>& owner) const {
  return make_type<CDummyType>(*this, owner);
}

// Has neither name nor qualifiers at first, and derives from the base directly instead of from the
// non-container types.
CLazyType::CLazyType(const SourceRange& range, const std::shared_ptr<CScope>& owner)
    : IDatatype(range, owner, nullptr, false, false, false) {}
CLazyType::CLazyType(const CLazyType& source, const std::shared_ptr<CScope>& owner)
    : IDatatype(source, owner) {}
DatatypePtr CLazyType::clone(const std::shared_ptr<CScope>& owner) const {
  return make_type<CLazyType>(*this, owner);
}

// Aliases answer from their own fields first and from the target second.

CAliasType::CAliasType(const SourceRange& range, const std::shared_ptr<CScope>& owner,
                       const char* name, DatatypePtr target, bool is_const, bool is_volatile,
                       bool rom)
    : IDatatype(range, owner, name, is_const, is_volatile, rom), target_(std::move(target)) {}

// A target that is given replaces the source's; null keeps the source's, read under the alias
// lock. The pointer levels and reference copied by the base are the alias's own, so those of the
// target are not counted twice.
CAliasType::CAliasType(const CAliasType& source, const std::shared_ptr<CScope>& owner,
                       DatatypePtr target)
    : IDatatype(source, owner),
      target_(target ? std::move(target) : source.get_target()),
      names_volatile_(source.names_volatile()) {}

std::shared_ptr<CAliasType> CAliasType::make_copy(const CAliasType& source,
                                                  const std::shared_ptr<CScope>& owner,
                                                  DatatypePtr target) {
  return make_type<CAliasType>(source, owner, std::move(target));
}

DatatypePtr CAliasType::clone(const std::shared_ptr<CScope>& owner) const {
  return make_type<CAliasType>(*this, owner);
}

// Returns a copy of the pointer, so the lock is free again before the target is asked anything.
// The methods below rely on this: the target may be an alias that takes the same lock.
DatatypePtr CAliasType::get_target() const {
  std::shared_lock<SymbolLock> read(AliasLock());
  return target_;
}

// The kind at the end of the chain, whatever pointer levels the alias adds; kNoKind without a
// target.
uint16_t CAliasType::get_kind() const {
  auto target = get_target();
  return target ? target->get_kind() : kNoKind;
}

// With keep_alias the alias itself is the answer; without it the chain is followed to the first
// type that is no alias, or null if a target is missing. The pointer levels and reference of the
// aliases on the way are not in the result, so a caller who needs them must ask the alias.
DatatypePtr CAliasType::resolve(bool keep_alias) {
  if (keep_alias) return shared_from_this();
  auto target = get_target();
  return target ? target->resolve(false) : nullptr;
}

// An alias of a structure can be looked into like the structure, but one that adds a pointer or
// reference cannot.
bool CAliasType::is_container() const {
  if (has_own_pointer_levels() || has_own_reference()) return false;
  auto target = get_target();
  return target && target->is_container();
}

// The reference is tested first: an alias marked rom with both a reference and a pointer level is
// 16 bits wide, not 8. With neither, the width is the target's.
uint16_t CAliasType::get_size() const {
  if (has_own_reference()) return 16;
  if (has_own_pointer_levels()) return is_rom() ? 8 : 16;
  auto target = get_target();
  return target ? target->get_size() : 0;
}

// Addresses have no sign, so the target is asked only when the alias adds no pointer or reference.
bool CAliasType::is_signed() const {
  if (has_own_pointer_levels() || has_own_reference()) return false;
  auto target = get_target();
  return target && target->is_signed();
}

// True if either the alias or something further down its chain adds a level.
bool CAliasType::is_pointer() const {
  auto target = get_target();
  return (target && target->is_pointer()) || has_own_pointer_levels();
}

bool CAliasType::is_reference() const {
  auto target = get_target();
  return (target && target->is_reference()) || has_own_reference();
}

std::shared_ptr<CEnumType> CAliasType::as_enum() {
  auto target = get_target();
  return target ? target->as_enum() : nullptr;
}

// Unlike is_container, this looks through the alias's own pointer levels, so a pointer to a
// structure still leads to the structure's scope.
std::shared_ptr<CScope> CAliasType::as_scope() {
  auto target = get_target();
  return target ? target->as_scope() : nullptr;
}

// The alias's levels lie outside the target's, so they decide when there are any: a plain pointer
// to a target that is a const pointer is not const.
bool CAliasType::is_const_pointer() const {
  if (has_own_pointer_levels()) return IDatatype::is_const_pointer();
  auto target = get_target();
  return target && target->is_const_pointer();
}

bool CAliasType::is_const_reference() const {
  if (has_own_reference()) return IDatatype::is_const_reference();
  auto target = get_target();
  return target && target->is_const_reference();
}

// Target first, own levels after, which keeps the outermost at the end: target {true} and own
// {false} give {true, false}.
PointerLevels CAliasType::get_pointer_levels(bool ignore_const) const {
  auto target = get_target();
  PointerLevels levels = target ? target->get_pointer_levels(ignore_const) : PointerLevels();
  PointerLevels own = own_pointer_levels(ignore_const);
  levels.insert(levels.end(), own.begin(), own.end());
  return levels;
}

// References do not add up as levels do: the alias's own one hides the target's, along with its
// const flag.
Reference CAliasType::get_reference(bool ignore_const) const {
  Reference own = own_reference(ignore_const);
  if (own) return own;
  auto target = get_target();
  return target ? target->get_reference(ignore_const) : Reference();
}

CTemplAliasType::CTemplAliasType(const SourceRange& range, const std::shared_ptr<CScope>& owner,
                                 const char* name, DatatypePtr target)
    : CAliasType(range, owner, name, std::move(target), false, false, false) {}
CTemplAliasType::CTemplAliasType(const CTemplAliasType& source,
                                 const std::shared_ptr<CScope>& owner)
    : CAliasType(source, owner) {}
DatatypePtr CTemplAliasType::clone(const std::shared_ptr<CScope>& owner) const {
  return make_type<CTemplAliasType>(*this, owner);
}
// Never answers with itself. If it stands for an alias P of int, resolve(true) gives P and
// resolve(false) gives int, where an ordinary alias would return itself for true.
DatatypePtr CTemplAliasType::resolve(bool keep_alias) {
  auto target = get_target();
  return target ? target->resolve(keep_alias) : nullptr;
}

}  // namespace halcyra
}  // namespace tarvix
