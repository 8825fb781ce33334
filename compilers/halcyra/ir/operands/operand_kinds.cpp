/*
 * Implements the operands that name or hold something: identifiers, assembly text, numbers,
 * variables, strings and single bits. Generation looks a name up in the scope chain and stores
 * what it finds, and get_value_operand then hands that out. Identifiers and strings resolve to
 * number operands, while variables and assembly text go through a generation guard to free
 * functions. Each class guards its own fields with class_lock_, held for short reads and writes
 * and not across symbol lookups. Number operands also do the narrowing of a constant to the range
 * of its type.
 */
#include "ir/operands/operand_kinds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <utility>

#include "driver/print_manager.h"
#include "ir/clone_map.h"
#include "ir/operations/fold.h"
#include "ir/operands/operand_factory.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/symbol_locks.h"
#include "symbols/type_text.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

using Shared = std::shared_lock<ObjectLock>;
using Unique = std::unique_lock<ObjectLock>;

}  // namespace

// Walks from the given scope outwards and stops at the first hit, so an inner name hides an outer
// one. Within one scope a constant wins over an enum element of the same name. The type is written
// only on success.
bool find_constant_from(const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
                  const std::string& name, const_value* value, DatatypePtr* type) {
  for (auto at = scope; at; at = at->get_parent()) {
    if (ConstantPtr found = at->find_constant_value(context, name, value)) {
      *type = found->get_type();
      return true;
    }
    boost::optional<const_value> element;
    if (DatatypePtr enumeration = at->find_enum_element(context, name, &element, nullptr, nullptr)) {
      *value = *element;
      *type = enumeration;
      return true;
    }
  }
  return false;
}

namespace {

// The function-pointer type of a function, the registered one when there is.
DatatypePtr FunctionPointerType(const std::shared_ptr<CScope>& scope, const CFunction& function) {
  DatatypePtr result = function.get_return_type();
  std::vector<VarPtr> params;
  std::vector<DatatypePtr> types;
  for (const ParamPtr& param : function.get_params()) {
    DatatypePtr type = param->get_type();
    // Only the parameter types matter for the pointer type, so the variables made for them have no
    // name.
    params.push_back(std::make_shared<CVar>(function.get_source_range(), nullptr, type));
    types.push_back(type);
  }
  if (!result) return nullptr;
  const std::string name = make_fptr_type_name(*result, types);
  auto type = make_type<CFPtrType>(function.get_source_range(), scope, name.c_str(), result,
                                   params);
  // An equal type is searched for before the new one is added, so that repeated uses of the same
  // signature share one registered type.
  if (DatatypePtr found = scope->find_equal_type(*type, true)) return found;
  return scope->add_type(type);
}

// Keeps the low bits and copies their top bit upwards: flipping the sign bit and subtracting it
// again maps the upper half to negatives. With 8 bits, 0xFF becomes 0x7F, and minus 0x80 gives -1;
// 0x7F becomes 0xFF, and minus 0x80 gives 127. The width must be 1 to 63, or the shifts are
// undefined.
int64_t SignExtend(uint64_t value, unsigned bits) {
  const uint64_t mask = (uint64_t{1} << bits) - 1;
  const uint64_t sign = uint64_t{1} << (bits - 1);
  value &= mask;
  return static_cast<int64_t>((value ^ sign) - sign);
}

}  // namespace

// Identifiers.

CIdOperand::CIdOperand(const std::string& name, uint32_t file, uint16_t line)
    : COperand(name, file, line) {}

CIdOperand::CIdOperand(const CIdOperand& source, SCloneMap& clones) : COperand(source, clones) {}

OperandPtr CIdOperand::get_resolved() const {
  Shared hold(class_lock_);
  return resolved_;
}

// Until a name is resolved the operand stands for itself, so a caller does not get null.
OperandPtr CIdOperand::get_value_operand() {
  OperandPtr resolved = get_resolved();
  return resolved ? resolved : shared_from_this();
}

// Tries constants and enum elements first, then functions. A name that matches neither is not a
// failure here: the call returns true and the operand remains its own value.
bool CIdOperand::generate(const std::shared_ptr<IContext>& context,
                          const std::shared_ptr<CScope>& scope, bool,
                          const DatatypePtr& expected) {
  if (!scope) return true;
  const_value constant;
  DatatypePtr constant_type;
  if (find_constant_from(context, scope, get_name(), &constant, &constant_type)) {
    OperandPtr value =
        MakeTypedValueOperand(constant, constant_type, get_source_file(), get_source_line());
    {
      // The lock covers just the assignment and is released before set_type is called.
      Unique hold(class_lock_);
      resolved_ = value;
    }
    set_type(value->get_type());
    return true;
  }
  auto functions = scope->find_functions(get_name(), true);
  if (functions.empty()) return true;
  const FunctionPtr& function = functions.front();
  // The type expected by the surrounding code takes precedence; the function-pointer type is built
  // only when none is given.
  DatatypePtr type = expected ? expected : FunctionPointerType(scope, *function);
  function->add_use();
  set_type(type);
  // A function name turns into a number operand holding the function's id, typed as a pointer to
  // it.
  OperandPtr value = MakeNumOperand(function->get_id(), type, get_source_file(),
                                    get_source_line());
  Unique hold(class_lock_);
  resolved_ = value;
  return true;
}

// Assembly text.

CAsmOperand::CAsmOperand(const my_position_iterator& begin, const my_position_iterator& end,
                         uint32_t file, uint16_t line)
    : COperand(file, line), begin_(begin), end_(end) {}

// The copy refers to the same range of source text, so that text must outlive both operands.
CAsmOperand::CAsmOperand(const CAsmOperand& source, SCloneMap& clones)
    : COperand(source, clones), SCountedOperand(source), begin_(source.begin_), end_(source.end_) {}

bool CAsmOperand::generate(const std::shared_ptr<IContext>& context,
                           const std::shared_ptr<CScope>& scope, bool, const DatatypePtr&) {
  auto self = std::static_pointer_cast<CAsmOperand>(shared_from_this());
  return generation_.Run(class_lock_, *this,
                         [&] { return GenerateAsmOperand(self, context, scope); });
}

// Numbers.

CNumOperand::CNumOperand(const const_value& value, DatatypePtr type, uint32_t file, uint16_t line)
    : COperand(file, line), value_(value) {
  set_type(std::move(type));
}

CNumOperand::CNumOperand(const CNumOperand& source, SCloneMap& clones)
    : COperand(source, clones), value_(source.get_value()), source_type_(source.source_type_),
      marked_type_(source.marked_type_) {}

const_value CNumOperand::get_value() const {
  Shared hold(class_lock_);
  return value_;
}

void CNumOperand::set_value(const const_value& value) {
  Unique hold(class_lock_);
  value_ = value;
}

// The source type counts only while the operand still has the type it had when the mark was set.
// If set_type later changes the type, this returns null, with no need to clear the mark.
DatatypePtr CNumOperand::get_source_type() const {
  DatatypePtr type = get_type();
  Shared hold(class_lock_);
  return type == marked_type_ ? source_type_ : nullptr;
}

void CNumOperand::set_source_type(DatatypePtr type) {
  // The current type is remembered together with the mark; get_source_type compares against it. It
  // is read before the lock is taken, so the base class is not called under the class lock.
  DatatypePtr now = get_type();
  Unique hold(class_lock_);
  source_type_ = std::move(type);
  marked_type_ = std::move(now);
}

std::string CNumOperand::print(uint16_t) const {
  const_value value = get_value();
  if (const int64_t* integer = boost::get<int64_t>(&value)) return std::to_string(*integer);
  // Default stream formatting keeps six significant digits, so 0.1234567 prints as 0.123457, and
  // 1.0 prints as 1, just like the integer.
  std::ostringstream text;
  text << boost::get<double>(value);
  return text.str();
}

// Returns the value as its type would hold it, leaving the stored value alone. An untyped number
// comes back unchanged. The flag, when asked for, is true except for a double in a one-bit type.
const_value CNumOperand::get_const_value(bool* is_constant) const {
  const_value value = get_value();
  if (is_constant) *is_constant = true;
  DatatypePtr type = get_type();
  if (!type) return value;
  // An enum is replaced by its base type, through several levels if need be, so that its constants
  // narrow like that type.
  while (auto enumeration = type->as_enum()) {
    DatatypePtr base = enumeration->get_base_type();
    if (!base) break;
    type = base;
  }
  const double* real = boost::get<double>(&value);
  if (type->get_kind() == kBoolKind) {
    // A double is compared with zero rather than truncated, so 0.5 gives 1.
    if (real) return int64_t{*real != 0 || std::isnan(*real) ? 1 : 0};
    return int64_t{boost::get<int64_t>(value) != 0 ? 1 : 0};
  }
  if (type->get_kind() != kPlainKind) return value;
  const uint16_t bits = type->get_size();
  if (bits == 1) {
    if (real) {
      if (is_constant) *is_constant = false;
      return int64_t{0};
    }
    // Only the lowest bit counts in a one-bit type: 2 becomes 0 and 3 becomes 1.
    return int64_t{boost::get<int64_t>(value) & 1};
  }
  // Other widths are returned as stored. The widths let through are at most 32, which keeps the
  // 64-bit shifts below in range.
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return value;
  // A double is truncated toward zero first.
  const uint64_t raw = real ? static_cast<uint64_t>(static_cast<int64_t>(std::trunc(*real)))
                            : static_cast<uint64_t>(boost::get<int64_t>(value));
  // In an unsigned 8-bit type 300 becomes 300 & 255 = 44, and -1.5 is first cut to -1 and then
  // gives 255. In a signed one 200 becomes -56.
  const uint64_t mask = (uint64_t{1} << bits) - 1;
  // A signed 24-bit constant is sign-extended like the other widths: read
  // as its low bits, (int24)-1 would not equal -1 and the header could not
  // tell the signed 24-bit type from the unsigned one.
  if (!type->is_signed()) return static_cast<int64_t>(raw & mask);
  return SignExtend(raw, bits);
}

bool CNumOperand::generate(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>& scope,
                           bool, const DatatypePtr& expected) {
  // A type that is already set ends the work. This also keeps a second call from scaling a pointer
  // constant again.
  if (get_type()) return true;
  if (expected) {
    if (expected->is_pointer()) {
      DatatypePtr pointee = expected->get_pointee_type();
      // A constant used as a pointer counts in elements, so it is scaled by the pointee's size in
      // bytes: for a 16-bit pointee the factor is 16 / 8 = 2. An unknown pointee gives a factor of
      // 1.
      const int64_t bytes = pointee ? pointee->get_size() / 8 : 1;
      set_value(fold_scale(get_value(), bytes));
    }
    set_type(expected);
    return true;
  }
  // With no expected type the value itself decides. Without a scope the number stays untyped.
  if (scope) set_type(scope->find_value_type(get_value()));
  return true;
}

// Variables.

CVarOperand::CVarOperand(std::shared_ptr<CVar> variable, DatatypePtr type, bool written,
                         uint32_t file, uint16_t line)
    : COperand(std::move(type), file, line), variable_(std::move(variable)) {
  store_written(written);
}

namespace {

// Finds the variable that a cloned operand should refer to, by translating the original's id
// through the clone map and searching the new scope. The map must therefore already hold the
// cloned variables. If anything in the lookup throws, the copy keeps referring to the original
// variable.
std::shared_ptr<CVar> CloneVarReference(const CVarOperand& source, const SCloneMap& clones,
                                        const std::shared_ptr<CScope>& scope) {
  std::shared_ptr<CVar> original = source.GetVar();
  if (!original) return nullptr;
  try {
    const uint32_t id = clones.Map(original->get_id());
    std::shared_ptr<CVar> found = scope ? scope->find_var_by_id(id, true) : nullptr;
    // A whole copy of a body keeps the function's parameters, which no
    // scope lists among its variables.
    if (!found && scope && IsWholeClone()) found = scope->find_param_by_id(id, false);
    if (!found) report_internal_error("", "missing var operand in ???");
    return found;
  } catch (...) {
    return original;
  }
}

}  // namespace

CVarOperand::CVarOperand(const CVarOperand& source, SCloneMap& clones,
                         const std::shared_ptr<CScope>& scope)
    : COperand(source, clones),
      SCountedOperand(source),
      variable_(CloneVarReference(source, clones, scope)) {
  store_written(source.get_written());
  {
    // Only addr_of_ is read directly from the source and needs its lock here; the other values
    // come through accessors.
    Shared hold(source.class_lock_);
    addr_of_ = source.addr_of_;
  }
  access_.store(source.get_access());
  array_element_.store(source.is_array_element() ? 1 : 0);
  clones.Set(source.get_id(), get_id());
}

bool CVarOperand::set_written(bool written) {
  store_written(written);
  return true;
}

// The offset sits above the low three bits of access_, so a stored 43 gives 43 >> 3 = 5. When the
// caller passes var_id, it also receives the variable's id, or 0 if there is no variable.
uint16_t CVarOperand::get_offset(uint32_t* var_id) const {
  if (var_id) {
    std::shared_ptr<CVar> variable = GetVar();
    *var_id = variable ? variable->get_id() : 0;
  }
  return uint16_t(access_.load() >> 3);
}

std::string CVarOperand::print(uint16_t indent) const {
  std::shared_ptr<CVar> variable = GetVar();
  return std::string(indent, ' ') + (variable ? variable->get_name() : std::string()) +
         COperand::print(static_cast<uint16_t>(indent + 2));
}

bool CVarOperand::generate(const std::shared_ptr<IContext>& context,
                           const std::shared_ptr<CScope>& scope, bool write,
                           const DatatypePtr& expected) {
  // The guard and the free function work on a shared pointer to this operand, so it must be owned
  // by a shared_ptr before it is generated.
  auto self = std::static_pointer_cast<CVarOperand>(shared_from_this());
  return generation_.Run(class_lock_, *this, [&] {
    return GenerateVarOperand(self, context, scope, write, expected);
  });
}

std::shared_ptr<CVar> CVarOperand::GetVar() const {
  Shared hold(class_lock_);
  return variable_;
}

void CVarOperand::SetVar(std::shared_ptr<CVar> variable) {
  Unique hold(class_lock_);
  variable_ = std::move(variable);
}

// The flag has three states: unset, false and true. Reading it while unset throws a std::string,
// which a handler for std::exception does not catch, so ask addr_of_applied_known first.
bool CVarOperand::get_addr_of_applied() const {
  Shared hold(class_lock_);
  if (!addr_of_)
    throw std::string("unexpected access of uninitialised member in CVarOperand::get_addr_of_applied");
  return *addr_of_;
}

bool CVarOperand::addr_of_applied_known() const {
  Shared hold(class_lock_);
  return static_cast<bool>(addr_of_);
}

void CVarOperand::set_addr_of_applied(bool applied) {
  Unique hold(class_lock_);
  addr_of_ = applied;
}

// Strings.

CStringOperand::CStringOperand(const std::string& text, uint32_t file, uint16_t line)
    : COperand(text, file, line) {}

CStringOperand::CStringOperand(const CStringOperand& source, SCloneMap& clones)
    : COperand(source, clones) {}

// Null until the string is resolved, unlike an identifier, which returns itself; generate relies
// on this to see whether work remains.
OperandPtr CStringOperand::get_value_operand() {
  Shared hold(class_lock_);
  return resolved_;
}

void CStringOperand::set_resolved(OperandPtr resolved) {
  Unique hold(class_lock_);
  // The first resolution wins. Two threads may both pass the check in generate, and the later one
  // must not replace an operand that is already in use.
  if (!resolved_) resolved_ = std::move(resolved);
}

bool CStringOperand::generate(const std::shared_ptr<IContext>& context,
                              const std::shared_ptr<CScope>& scope, bool,
                              const DatatypePtr& expected) {
  if (get_value_operand()) return true;
  // The string tables take locks of their own, so the class lock is not
  // held across them; an equal text gets the same entry and the first
  // resolution stays.
  auto global_scope = scope ? scope->get_global_scope() : nullptr;
  auto global = global_scope ? global_scope->as_global_scope() : nullptr;
  // With a ROM type expected, the text goes into the global scope's ROM string table and the
  // operand's value becomes the entry's id, typed as expected. Other strings are left to
  // GenerateStringOperand.
  if (global && expected && expected->is_rom()) {
    std::string message;
    uint32_t id = 0;
    global->add_rom_string(get_name(), &message, &id);
    // A non-empty message signals failure. It is reported at the operand's position, and the
    // operand stays unresolved.
    if (!message.empty()) {
      report_error_at(MakeDeclRecordAt(global, *this), message.c_str());
      return false;
    }
    set_resolved(MakeNumOperand(id, expected, get_source_file(), get_source_line()));
    return true;
  }
  auto self = std::static_pointer_cast<CStringOperand>(shared_from_this());
  return GenerateStringOperand(self, context, scope, expected);
}

// Bits of variables.

CBitAccessOperand::CBitAccessOperand(const std::string& name, uint16_t bit, bool written,
                                     uint32_t file, uint16_t line)
    : COperand(name, file, line), bit_(bit) {
  store_written(written);
}

bool CBitAccessOperand::set_written(bool written) {
  store_written(written);
  return true;
}

std::string CBitAccessOperand::print(uint16_t) const {
  return get_name() + "." + std::to_string(bit_);
}

std::shared_ptr<CVar> CBitAccessOperand::GetVar() const {
  Shared hold(class_lock_);
  return variable_;
}

// The operand is its own value, but only once generate has found the variable; before that the
// result is null.
OperandPtr CBitAccessOperand::get_value_operand() {
  return GetVar() ? shared_from_this() : nullptr;
}

bool CBitAccessOperand::generate(const std::shared_ptr<IContext>&,
                                 const std::shared_ptr<CScope>& scope, bool, const DatatypePtr&) {
  std::shared_ptr<CVar> found = scope ? scope->find_var(get_name(), true) : nullptr;
  // An unknown variable makes generation fail, whereas an unknown identifier does not. Past this
  // point scope cannot be null, as the variable was found through it.
  if (!found) return false;
  {
    Unique hold(class_lock_);
    variable_ = found;
  }
  auto global = scope->get_global_scope();
  set_type(global ? global->find_type("bit", false) : nullptr);
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
