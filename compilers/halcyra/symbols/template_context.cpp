/*
 * Gives a template's parameter names their meaning while its stored text is parsed again.
 * begin_call turns the arguments of a use into named bindings and pushes them as one entry;
 * look-ups then search the entries by name until end_call pops that entry. Types are sought in the
 * innermost entry and followed outwards only through placeholders, while constants are sought in
 * every entry, innermost first. The stack and call range are guarded by the context's lock_, the
 * bindings inside an entry by BindingLock(). Where both are needed, lock_ is taken first.
 */
#include "symbols/template_context.h"

#include <mutex>
#include <shared_mutex>

#include "driver/print_manager.h"
#include "symbols/scope.h"
#include "symbols/symbol_locks.h"
#include "symbols/type_text.h"

namespace tarvix {
namespace halcyra {
namespace {

using Read = std::shared_lock<SymbolLock>;
using Write = std::unique_lock<SymbolLock>;
using ContextRead = std::shared_lock<ObjectLock>;
using ContextWrite = std::unique_lock<ObjectLock>;

bool holds_constant(const TemplateArgs& bindings) {
  for (const template_arg& binding : bindings)
    if (binding.which() == kConstantArg) return true;
  return false;
}

// The type binding of name in one entry, or empty.
DatatypePtr bound_type(const IContext::_TemplCallArgs& entry, const std::string& name) {
  // get_args returns a copy that lives as long as the loop, so the result must leave as a shared
  // pointer of its own, not as a reference into the copy.
  for (const template_arg& binding : entry.get_args()) {
    if (binding.which() != kTypeArg) continue;
    const DatatypePtr& type = boost::get<DatatypePtr>(binding);
    if (type && type->has_name(name)) return type;
  }
  return nullptr;
}

// A volatile argument makes an instance apart from the plain argument's;
// in the template's text its parameter stands for the plain type, as the
// name of a volatile typedef does everywhere.
DatatypePtr plain_argument(const DatatypePtr& type) {
  if (!type || !carries_volatile(*type)) return type;
  std::shared_ptr<CScope> owner = type->get_parent();
  // A typedef's name keeps its name over the plain target.
  auto* alias = dynamic_cast<const CAliasType*>(type.get());
  // The recursion strips volatile from the alias's target and ends at the first target that
  // carries none, or at null. Template aliases are cloned instead.
  DatatypePtr plain = alias && !alias->is_template_alias()
                          ? CAliasType::make_copy(*alias, owner, plain_argument(alias->get_target()))
                          : type->clone(owner);
  // Only the copy is changed: the given type may be shared by other holders, for whom it stays
  // volatile.
  plain->set_volatile(false);
  // The owner's registered type is preferred to the fresh copy, which is returned only when there
  // is no owner or add_type yields nothing.
  DatatypePtr registered = owner ? owner->add_type(plain) : nullptr;
  return registered ? registered : plain;
}

}  // namespace

IContext::_TemplCallArgs::_TemplCallArgs(TemplateArgs bindings, bool flag)
    : bindings_(std::move(bindings)), flag_(flag) {}

// Written out because the atomic flag cannot be copied by default; get_args reads the other
// entry's bindings under BindingLock().
IContext::_TemplCallArgs::_TemplCallArgs(const _TemplCallArgs& other)
    : bindings_(other.get_args()), flag_(other.get_flag()) {}

IContext::_TemplCallArgs& IContext::_TemplCallArgs::operator=(const _TemplCallArgs& other) {
  if (this == &other) return *this;
  // get_args takes BindingLock() itself, so the copy is made before the write lock is held. After
  // the swap it holds the old bindings, which are released once the lock is gone.
  TemplateArgs copy = other.get_args();
  const bool flag = other.get_flag();
  {
    Write change(BindingLock());
    bindings_.swap(copy);
  }
  flag_.store(flag);
  return *this;
}

TemplateArgs IContext::_TemplCallArgs::get_args() const {
  Read read(BindingLock());
  return bindings_;
}

DatatypePtr IContext::_TemplCallArgs::find_type(const std::string& name) const {
  Read read(BindingLock());
  for (const template_arg& binding : bindings_) {
    if (binding.which() != kTypeArg) continue;
    const DatatypePtr& type = boost::get<DatatypePtr>(binding);
    if (type && type->has_name(name)) return type;
  }
  return nullptr;
}

ConstantPtr IContext::_TemplCallArgs::find_constant(const std::string& name) const {
  Read read(BindingLock());
  for (const template_arg& binding : bindings_) {
    if (binding.which() != kConstantArg) continue;
    const ConstantPtr& constant = boost::get<ConstantPtr>(binding);
    if (constant && constant->has_name(name)) return constant;
  }
  return nullptr;
}

// Appends one binding per parameter: for "class T, int N=4" used with u8 alone, T becomes an alias
// of u8 and N a constant of value 4. On failure, bound may already hold the earlier bindings, so a
// caller must discard it.
bool bind_template_parameters(const my_position_iterator& position,
                              const std::shared_ptr<CScope>& owner, const TemplateArgs& arguments,
                              const TemplateParams& params, TemplateArgs* bound) {
  if (arguments.size() > params.size()) return false;
  const SourceRange at{position, position};
  for (size_t i = 0; i < params.size(); ++i) {
    const bool given = i < arguments.size();
    if (params[i].which() == kValueParam) {
      const auto& param = boost::get<std::shared_ptr<template_val_param>>(params[i]);
      if (!param) return false;
      ConstantPtr source;
      if (given) {
        if (arguments[i].which() != kConstantArg) return false;
        source = boost::get<ConstantPtr>(arguments[i]);
      } else {
        source = param->constant;
      }
      // Also refuses a value parameter that was given no argument and has no default value.
      if (!source || !source->get_value()) return false;
      bound->push_back(
          std::make_shared<CConstant>(at, param->name, source->get_type(), source->get_value()));
    } else {
      const auto& param = boost::get<std::shared_ptr<template_type_param>>(params[i]);
      if (!param) return false;
      DatatypePtr target;
      if (given) {
        if (arguments[i].which() != kTypeArg) return false;
        target = boost::get<DatatypePtr>(arguments[i]);
      } else {
        target = param->default_type;
      }
      if (!target) return false;
      // The alias bears the parameter's name, which is what find_type compares; the argument's own
      // type is left untouched.
      auto binding = make_type<CTemplAliasType>(at, owner, param->name.c_str(), target);
      // An instance's record compares its bindings: a volatile argument's
      // is another instance than the plain argument's.
      if (carries_volatile(*target)) binding->set_volatile(true);
      bound->push_back(std::static_pointer_cast<IDatatype>(binding));
    }
  }
  return true;
}

// A true result must be matched by one end_call. On false nothing was pushed, and an end_call
// would remove another use's entry.
bool IContext::begin_call(const std::shared_ptr<CScope>& scope, const SourceRange& call,
                          const TemplateArgs& arguments, const TemplateParams& params) {
  TemplateArgs bindings;
  if (!bind_template_parameters(call.begin, scope, arguments, params, &bindings)) return false;
  // Only the outermost use records its position; nested ones keep it.
  if (is_empty()) set_call_position(call);
  // The flag is inherited: under an entry that binds a constant, a nested use with only type
  // arguments is flagged too.
  const bool flag = innermost_flag() || holds_constant(bindings);
  auto entry = std::make_shared<_TemplCallArgs>(std::move(bindings), flag);
  // Taken only now, since is_empty, set_call_position and innermost_flag each lock the context
  // themselves.
  ContextWrite change(lock_);
  stack_.push_back(*entry);
  return true;
}

void IContext::end_call() {
  if (is_empty()) {
    report_internal_error("", "internal error");
    return;
  }
  pop_call();
  // The call range stays until the last entry is gone.
  if (is_empty()) clear_call_position();
}

void IContext::set_call_position(const SourceRange& call) {
  ContextWrite change(lock_);
  call_ = call;
}

void IContext::clear_call_position() {
  ContextWrite change(lock_);
  call_ = boost::none;
}

boost::optional<SourceRange> IContext::get_call_range() const {
  ContextRead read(lock_);
  return call_;
}

void IContext::pop_call() {
  ContextWrite change(lock_);
  if (!stack_.empty()) stack_.pop_back();
}

std::vector<IContext::_TemplCallArgs> IContext::copy_stack() const {
  ContextRead read(lock_);
  return stack_;
}

// The entry count is read under the same lock as the binding, so the two agree; an empty stack
// gives null and 0.
DatatypePtr IContext::find_innermost_type(const std::string& name, size_t* entries) const {
  ContextRead read(lock_);
  *entries = stack_.size();
  return stack_.empty() ? nullptr : stack_.back().find_type(name);
}

void IContext::assign_from(const IContext& other) {
  if (this == &other) return;
  // The other context is read before this one is locked, so the two context locks are never held
  // together and contexts assigned to each other cannot deadlock.
  std::vector<_TemplCallArgs> stack = other.copy_stack();
  boost::optional<SourceRange> call = other.get_call_range();
  ContextWrite change(lock_);
  stack_.swap(stack);
  call_ = call;
}

bool IContext::is_empty() const {
  ContextRead read(lock_);
  return stack_.empty();
}

bool IContext::innermost_flag() const {
  ContextRead read(lock_);
  return !stack_.empty() && stack_.back().get_flag();
}

ConstantPtr IContext::find_bound_constant(const std::string& name) const {
  // Innermost entry first, read in place: every name a body reads is
  // asked for, and a copy of the stack cost more than the search.
  ContextRead read(lock_);
  // An inner binding hides an outer one of the same name: with N bound to 8 outside and 2 inside,
  // N is 2.
  for (auto entry = stack_.rbegin(); entry != stack_.rend(); ++entry)
    if (ConstantPtr constant = entry->find_constant(name)) return constant;
  return nullptr;
}

namespace {

// The argument bound to name, as it was given (volatile kept).
DatatypePtr bound_argument(const ContextPtr& context, const std::string& name) {
  if (!context) return nullptr;
  // Most names are no parameter of the innermost instantiation: they are
  // answered from that entry in place, without a copy of the stack.
  size_t entries = 0;
  const DatatypePtr innermost = context->find_innermost_type(name, &entries);
  if (!innermost) return nullptr;
  const DatatypePtr first = innermost->resolve(true);
  if (!first) return nullptr;
  // With a single entry no outer one can bind the placeholder, so it is returned itself.
  if (first->get_kind() != kDummyKind || entries == 1) return first;
  const std::vector<IContext::_TemplCallArgs> stack = context->copy_stack();
  std::string wanted = first->get_name();
  // If the inner entry binds T to placeholder U and the outer binds U to u8, a look-up of T reads
  // stack[2 - 1 - 1], the outer entry, for U and gives u8. Each step must find its name in the
  // very next entry; a gap gives null.
  for (size_t depth = 1; depth < stack.size(); ++depth) {
    DatatypePtr found = bound_type(stack[stack.size() - 1 - depth], wanted);
    if (!found) return nullptr;
    DatatypePtr resolved = found->resolve(true);
    if (!resolved) return nullptr;
    // A placeholder is a parameter of an enclosing template: the next
    // entry outwards binds it.
    if (resolved->get_kind() != kDummyKind || depth + 1 == stack.size()) return resolved;
    wanted = resolved->get_name();
  }
  return nullptr;
}

}  // namespace

DatatypePtr find_type_by_qualified_name(const std::shared_ptr<CScope>&, const ContextPtr& context,
                                        const std::string& name) {
  return plain_argument(bound_argument(context, name));
}

bool names_volatile_argument(const ContextPtr& context, const std::string& name) {
  // Asks for the argument as given, because find_type_by_qualified_name has already removed the
  // volatile.
  const DatatypePtr bound = bound_argument(context, name);
  return bound && carries_volatile(*bound);
}

namespace {
// Kept per thread, so that instantiations on other threads do not disturb a before-and-after
// comparison.
thread_local uint32_t t_bound_value_lookups = 0;
}  // namespace

ConstantPtr find_template_value(const std::shared_ptr<CScope>&, const ContextPtr& context,
                                const std::string& name) {
  if (!context || context->is_empty()) return nullptr;
  ConstantPtr found = context->find_bound_constant(name);
  // Misses are not counted: a name bound to no constant does not make the text depend on a value.
  if (found) ++t_bound_value_lookups;
  return found;
}

// The count is never reset, so only a difference tells anything: 7 before a parse and 9 after it
// means two look-ups found a value.
uint32_t bound_value_lookups() { return t_bound_value_lookups; }

}  // namespace halcyra
}  // namespace tarvix
