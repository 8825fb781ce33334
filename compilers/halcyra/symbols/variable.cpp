/*
 * Holds a variable's state and the process-wide tables that answer questions about variables by
 * id. State that changes after construction is either atomic or guarded by the variable lock, and
 * getters of guarded fields return copies, so nothing they hand out depends on the lock. The
 * id-to-variable map has a lock of its own, while the three id sets share another. Return
 * variables add a further lock around widening, because that step reads the type, compares it and
 * writes it back through methods that each take the variable lock themselves.
 */
#include "symbols/variable.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>

#include "driver/print_manager.h"
#include "symbols/expansion_locals.h"
#include "symbols/scope.h"
#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {
namespace {

using Read = std::shared_lock<SymbolLock>;
using Write = std::unique_lock<SymbolLock>;

// Entries are weak, so registering a variable does not keep it alive; the entry of a destroyed one
// stays and looks up as null. Callers hold VarRegistryLock while they use the map.
std::map<uint32_t, std::weak_ptr<CVar>>& Registry() {
  static std::map<uint32_t, std::weak_ptr<CVar>> registry;
  return registry;
}

// This set and the two below are reached with TempSetLock held; ids are only added, so a mark
// outlasts its variable.
std::set<uint32_t>& TempIds() {
  static std::set<uint32_t> ids;
  return ids;
}

std::set<uint32_t>& ExpansionLocalIds() {
  static std::set<uint32_t> ids;
  return ids;
}

std::set<uint32_t>& ReturnVarIds() {
  static std::set<uint32_t> ids;
  return ids;
}

// The variant has just two alternatives, so once the number is ruled out the string access cannot
// throw.
std::string AddressPart(const AddressValue& value) {
  if (const uint32_t* number = boost::get<uint32_t>(&value)) return std::to_string(*number);
  return boost::get<std::string>(value);
}

}  // namespace

// A name always counts as an address; only the number kNoAddress means none, so that number cannot
// serve as a real address.
bool is_no_address(const AddressValue& value) {
  const uint32_t* number = boost::get<uint32_t>(&value);
  return number && *number == kNoAddress;
}

CVar::CVar(const SourceRange& range, const char* name, DatatypePtr type)
    : CVar(range, name, std::move(type), kNoAddress, kNoAddress, 0) {}

CVar::CVar(const SourceRange& range, const char* name, DatatypePtr type, uint16_t explicit_size)
    : CVar(range, name, std::move(type), kNoAddress, kNoAddress, explicit_size) {}

CVar::CVar(const SourceRange& range, const char* name, DatatypePtr type, AddressValue first,
           AddressValue second)
    : CVar(range, name, std::move(type), std::move(first), std::move(second), 0) {}

// The other public constructors that take a range end here. An explicit size of 0 means none was
// given, and get_size then works from the type.
CVar::CVar(const SourceRange& range, const char* name, DatatypePtr type, AddressValue first,
           AddressValue second, uint16_t explicit_size)
    : CNamedObject(name),
      first_address_(std::move(first)),
      second_address_(std::move(second)),
      explicit_size_(explicit_size),
      range_(range),
      type_(std::move(type)) {
  set_active(true);
}

CVar::CVar(const CVar& other)
    : CNamedObject(other),
      std::enable_shared_from_this<CVar>(),
      first_address_(other.first_address_),
      second_address_(other.second_address_),
      range_(other.range_) {
  set_active(other.is_active());
  {
    // Copied under one hold of the lock, so a function id and its argument index, which are set
    // together, also arrive together.
    Read read(VariableLock());
    explicit_size_ = other.explicit_size_;
    dimensions_ = other.dimensions_;
    pointee_dimensions_ = other.pointee_dimensions_;
    param_func_ = other.param_func_;
    param_index_ = other.param_index_;
  }
  // Asked outside the lock: a return variable's type is its own to give.
  type_ = other.get_type();
  initialised_.store(other.is_initialised());
  volatile_.store(other.is_volatile());
  written_volatile_.store(other.is_written_volatile());
  static_.store(other.is_static());
  extern_.store(other.is_extern());
}

// Makes a plain CVar; element and return variables override this to hand back themselves instead
// of a copy.
std::shared_ptr<CVar> CVar::clone() { return std::make_shared<CVar>(*this); }

std::string CVar::text(uint16_t indent) const {
  return std::string(indent, ' ') + get_name() + address_text();
}

DatatypePtr CVar::get_type() const {
  Read read(VariableLock());
  return type_;
}

DatatypePtr CVar::get_storage_type() const { return get_type(); }

void CVar::set_type(const DatatypePtr& type) {
  {
    Write change(VariableLock());
    type_ = type;
  }
  // Sent after the lock is released, when other threads can already read the new type.
  if (parameter_.load()) note_signature_change(this);
}

// False for a symbolic address as well as for no address at all.
bool CVar::has_numeric_address() const {
  const uint32_t* number = boost::get<uint32_t>(&first_address_);
  return number && *number != kNoAddress;
}

// Numbers print in decimal: first 32 and second 1 give ` @ 32.1`. A second part without a first
// prints nothing.
std::string CVar::address_text() const {
  if (is_no_address(first_address_)) return "";
  std::string text = " @ " + AddressPart(first_address_);
  if (!is_no_address(second_address_)) text += "." + AddressPart(second_address_);
  return text;
}

uint16_t CVar::get_explicit_size() const {
  Read read(VariableLock());
  return explicit_size_;
}

// Dimensions are added outermost first. A count of 0 stands for an open one, as in `char t[]`,
// until fix_dimension fills it.
void CVar::add_dimension(uint16_t count) {
  Write change(VariableLock());
  dimensions_.push_back(count);
}

void CVar::clear_dimensions() {
  Write change(VariableLock());
  dimensions_.clear();
}

std::vector<uint16_t> CVar::GetDimensions() const {
  Read read(VariableLock());
  return dimensions_;
}

void CVar::set_pointee_dimensions(std::vector<uint16_t> dimensions) {
  Write change(VariableLock());
  pointee_dimensions_ = std::move(dimensions);
}

std::vector<uint16_t> CVar::get_pointee_dimensions() const {
  Read read(VariableLock());
  return pointee_dimensions_;
}

bool CVar::is_not_array() const {
  Read read(VariableLock());
  return dimensions_.empty();
}

// A variable without dimensions counts as 1, `m[2][3]` as 6, and an array with an open dimension
// as 0.
uint16_t CVar::get_element_count() const {
  Read read(VariableLock());
  uint16_t count = 1;
  for (uint16_t dimension : dimensions_) count = static_cast<uint16_t>(count * dimension);
  return count;
}

// The test and the write share one lock, so the first count wins: once an open dimension is fixed
// at 3, a later call with 5 changes nothing and returns 3. An index out of range returns 0.
uint16_t CVar::fix_dimension(size_t index, uint16_t count) {
  Write change(VariableLock());
  if (index >= dimensions_.size()) return 0;
  if (dimensions_[index] == 0) dimensions_[index] = count;
  return dimensions_[index];
}

// The size is in bits. An explicit size wins even over dimensions, and a missing type gives 0;
// otherwise four 16-bit elements give 64.
uint16_t CVar::get_size() const {
  uint16_t explicit_size;
  bool array;
  DatatypePtr type;
  {
    Read read(VariableLock());
    explicit_size = explicit_size_;
    array = !dimensions_.empty();
    type = type_;
  }
  if (explicit_size != 0) return explicit_size;
  if (!type) return 0;
  // The type's size takes the type lock; the variable lock is released first.
  uint16_t size = type->get_size();
  // get_element_count takes the variable lock itself, so it is called only after the block above
  // has released it.
  if (array) size = static_cast<uint16_t>(size * get_element_count());
  return size;
}

void CVar::set_initialiser_text(const SourceRange& text) {
  Write change(VariableLock());
  initialiser_ = text;
}

boost::optional<SourceRange> CVar::get_initialiser_text() const {
  Read read(VariableLock());
  return initialiser_;
}

// A later call still replaces the binding but returns false; -1 is the mark of a variable not yet
// bound.
bool CVar::set_param_binding(int32_t function_id, uint8_t index) {
  Write change(VariableLock());
  const bool first = param_func_ == -1;
  param_func_ = function_id;
  param_index_ = index;
  return first;
}

int32_t CVar::get_param_func() const {
  Read read(VariableLock());
  return param_func_;
}

uint8_t CVar::get_param_index() const {
  Read read(VariableLock());
  return param_index_;
}

// The parent must not be null, since it is read before the body runs. Name, type, address and
// explicit size are taken as they are now and do not follow later changes to the parent; its
// dimensions are not taken.
CElementVar::CElementVar(const std::shared_ptr<CScope>& scope, const VarPtr& parent)
    : CVar(parent->get_pos(), parent->get_name().c_str(), parent->get_type(),
           parent->get_first_address(), parent->get_second_address(),
           parent->get_explicit_size()),
      parent_(parent) {
  set_initialised(parent->is_initialised());
  auto global = scope ? scope->get_global_scope() : nullptr;
  if (auto* unit = global ? global->as_global_scope().get() : nullptr)
    unit->add_element_parent(get_id(), parent->get_id());
}

std::string CElementVar::text(uint16_t indent) const {
  auto parent = parent_.lock();
  // Made only while its parent lives; a parent gone shows the element itself.
  return parent ? parent->text(indent) : CVar::text(indent);
}

CRetVar::CRetVar(const SourceRange& range, DatatypePtr type) : CVar(range, "$ret", type) {
  set_initialised(true);
  Write change(TempSetLock());
  // Recorded so that is_return_var_id can answer from the id alone, without finding the variable.
  ReturnVarIds().insert(get_id());
}

DatatypePtr CRetVar::get_storage_type() const { return get_type(); }

// The "$ret" of a unit's function-pointer types serves all of them, so it
// keeps the widest type it is given.
void CRetVar::set_type(const DatatypePtr& type) {
  // Two widenings at once must not let the narrower win.
  Write widen(ReturnTypeLock());
  // A 16-bit type replaces an 8-bit one, but not the reverse, and an equal size keeps the current
  // type. A null type counts as 0 bits, so it never displaces a type already set.
  DatatypePtr current = get_type();
  const uint16_t size = type ? type->get_size() : 0;
  if (current && current->get_size() >= size) return;
  CVar::set_type(type);
}

bool check_array_index_limit(const CVar& variable, const my_position_iterator& position) {
  // Counted wide: sizes are 16-bit, and a count that wraps would pass.
  uint64_t count = 1;
  for (uint16_t dimension : variable.GetDimensions()) count *= dimension;
  DatatypePtr type = variable.get_type();
  // Both limits matter: 9000 elements of 8 bits fit as a count, but their 72000 bits exceed
  // 0xFFFF.
  const uint64_t bits = count * (type ? type->get_size() : 0);
  if (count > 0xFFFF || bits > 0xFFFF) {
    report_error_at(position, "array '", variable.get_name().c_str(),
                    "' is too large (its element count and size in bits must fit 16 bits)");
    return false;
  }
  // With index size 1 the indexes run from 0 to 0xFF, so exactly 0x100 elements still pass and
  // 0x101 do not.
  if (get_index_size() != 1) return true;
  if (count > 0x100) {
    report_error_at(position,
                    "total number of array elements can not exceed 0x100 (use -idx 2 compiler "
                    "command line argument to remove this restriction)");
    return false;
  }
  return true;
}

void register_var_by_id(const VarPtr& variable) {
  if (!variable) return;
  Write change(VarRegistryLock());
  Registry()[variable->get_id()] = variable;
}

// Null means either an id never registered or a variable since destroyed; the caller cannot tell
// which.
VarPtr lookup_registered_var(uint32_t id) {
  Read read(VarRegistryLock());
  auto found = Registry().find(id);
  return found == Registry().end() ? nullptr : found->second.lock();
}

// The lookup's strong pointer keeps the variable alive while its name is copied. On false the
// output is left untouched, and a null `name` just tests for presence.
bool registered_var_name(uint32_t id, std::string* name) {
  VarPtr variable = lookup_registered_var(id);
  if (!variable) return false;
  if (name) *name = variable->get_name();
  return true;
}

void mark_temp_var(uint32_t id) {
  Write change(TempSetLock());
  TempIds().insert(id);
}

bool is_temp_var_id(uint32_t id) {
  Read read(TempSetLock());
  return TempIds().count(id) != 0;
}

void mark_expansion_local(uint32_t id) {
  Write change(TempSetLock());
  ExpansionLocalIds().insert(id);
}

bool is_expansion_local(uint32_t id) {
  Read read(TempSetLock());
  return ExpansionLocalIds().count(id) != 0;
}

bool is_return_var_id(uint32_t id) {
  Read read(TempSetLock());
  return ReturnVarIds().count(id) != 0;
}

// True only for an id marked temporary whose variable is found from the scope and has had no
// set_param_binding. A temporary that the scope cannot find gives false, just as a bound one does.
bool is_unbound_temp_var(uint32_t id, const std::shared_ptr<CScope>& scope) {
  if (!is_temp_var_id(id) || !scope) return false;
  VarPtr variable = scope->find_var_by_id(id, true);
  return variable && variable->get_param_func() == -1;
}

}  // namespace halcyra
}  // namespace tarvix
