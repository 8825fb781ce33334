/*
 * Builds functions together with their parameters and result variable, answers look-ups of those
 * parameters, and lets a single thread at a time run the passes that make a function ready.
 * Getters copy what they need under a lock and release it before calling into other objects, so
 * the locks here are not held across such calls. Changes to the parameters, the inline and system
 * flags or the specialisation record are announced with note_signature_change once the change is
 * in place. Preparation has a mutex and condition of its own, because its passes can come back to
 * the same function.
 */
#include "symbols/function.h"

#include <mutex>

#include "driver/print_manager.h"
#include "ir/label.h"
#include "symbols/symbol_locks.h"
#include "symbols/type_text.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

using Read = std::shared_lock<SymbolLock>;
using Write = std::unique_lock<SymbolLock>;

}  // namespace

IParam::IParam(const SourceRange& range, const DatatypePtr& type,
               const boost::optional<const_value>& default_value)
    : default_value_(default_value),
      variable_(std::make_shared<CVar>(range, nullptr, type)) {
  variable_->mark_parameter();
}

// The unused first argument only selects this constructor, as add_param does with nullptr. An
// empty variable is reported, yet the parameter is still built, so users of get_var must expect
// null.
IParam::IParam(const std::shared_ptr<void>&, const VarPtr& variable,
               const boost::optional<const_value>& default_value)
    : default_value_(default_value), variable_(variable) {
  if (!variable)
    report_internal_error("", "empty var passed to IParam::IParam");
  else
    variable->mark_parameter();
}

VarPtr IParam::get_var() const {
  Read read(ParameterLock());
  return variable_;
}

DatatypePtr IParam::get_type() const {
  VarPtr variable = get_var();
  return variable ? variable->get_type() : nullptr;
}

void IParam::SetType(const DatatypePtr& type) {
  VarPtr variable = get_var();
  if (variable)
    variable->set_type(type);
  else
    report_internal_error("", "nullptr object accessed in IParam::SetType");
}

std::string IParam::get_text(uint16_t indent) const {
  std::string text(indent, ' ');
  if (DatatypePtr type = get_type()) text += type->get_text(0) + " ";
  if (VarPtr variable = get_var()) text += variable->text(0);
  return text;
}

// The comparison is one-sided: a reference is removed from the other type, not from this one. An
// argument of type int & therefore meets a parameter of type int as int against int. A missing
// type on either side counts as different, even when both are missing.
bool IParam::has_same_type(const IParam& other) const {
  DatatypePtr mine = get_type();
  DatatypePtr theirs = other.get_type();
  if (!mine || !theirs) return false;
  if (theirs->is_reference()) {
    theirs = theirs->get_pointee_type();
    if (!theirs) return false;
  }
  return theirs->is_equal(*mine);
}

bool IParam::points_at_volatile() const {
  if (addresses_volatile()) return true;
  DatatypePtr type = get_type();
  // The question is about the target, so a type that is not a pointer answers false here unless
  // the flag above was set.
  if (!type || !type->is_pointer()) return false;
  if (carries_volatile(*type) || names_volatile_typedef(*type)) return true;
  VarPtr variable = get_var();
  return variable && variable->is_written_volatile();
}

bool CFunction::is_interrupt_name(const std::string& name) {
  return name == "interrupt" || name == "interrupt_low";
}

CFunction::CFunction(const SourceRange& range, const char* name, const ScopePtr& owner,
                     DatatypePtr return_type, bool is_inline, bool is_system)
    : CScope(range, name, owner, kNoContainer) {
  // Its parameters are names an identifier may mean.
  note_symbols(kNameSymbols);
  note_symbols(kOwnAnswers);
  inline_.store(is_inline);
  system_.store(is_system);
  const bool interrupt = is_interrupt_name(get_name());
  // The default is looked up through the enclosing scopes, so f without a type gets int and main
  // gets void.
  if (!return_type) {
    const bool returns_void = get_name() == "main" || interrupt;
    return_type = find_type(returns_void ? "void" : "int", true);
  }
  return_type_ = return_type;
  // A type of size 0, such as void, gets no result variable. Others get one marked as initialised
  // from the start; its kind depends on whether the function is inline, and set_return_type looks
  // for it under the matching name.
  if (return_type && return_type->get_size() != 0) {
    VarPtr result = is_inline ? std::make_shared<CVar>(range, "$inline_ret", return_type)
                              : std::make_shared<CRetVar>(range, return_type);
    result->set_initialised(true);
    add_var(result);
  }
  if (interrupt) interrupt_label_ = add_label(std::make_shared<CLabel>());
}

// The parameter list, use count, instruction count and last instruction are not taken over; the
// copy starts with none. Copying an interrupt function is reported, and the copy gets no interrupt
// label.
CFunction::CFunction(const CFunction& source, const ScopePtr& owner) : CScope(source, owner) {
  inline_.store(source.is_inline());
  system_.store(source.is_system());
  extern_.store(source.is_extern());
  static_.store(source.is_static());
  std::shared_ptr<CLabel> interrupt;
  {
    // These fields are read under one lock, so they belong to the same moment. The specialisation
    // has a different lock and is fetched after this one is released.
    Read read(FunctionLock());
    fixed_address_ = source.fixed_address_;
    return_type_ = source.return_type_;
    signature_text_ = source.signature_text_;
    interrupt = source.interrupt_label_;
  }
  specialisation_ = source.get_specialisation();
  prepared_.store(source.is_prepared());
  if (interrupt)
    report_internal_error_at(source.get_source_range().begin,
                             "unexpected cloning of interrupt function");
}

// The function must already be owned by a shared_ptr, so this cannot be called while it is being
// constructed.
FunctionPtr CFunction::as_function() {
  return std::static_pointer_cast<CFunction>(shared_from_this());
}

DatatypePtr CFunction::get_return_type() const {
  Read read(FunctionLock());
  return return_type_;
}

void CFunction::set_return_type(const DatatypePtr& type) {
  {
    Write change(FunctionLock());
    return_type_ = type;
  }
  // A use of a struct template has no size until its instance replaces
  // it, so the function was built without a variable for its result.
  if (!type || type->get_size() == 0) return;
  const bool is_inline = this->is_inline();
  // An existing result variable is given the new type instead of being replaced, so code that
  // already refers to it stays attached to the function's result.
  if (VarPtr result = find_var(is_inline ? "$inline_ret" : "$ret", false)) {
    result->set_type(type);
    return;
  }
  VarPtr result = is_inline ? std::make_shared<CVar>(get_source_range(), "$inline_ret", type)
                            : std::make_shared<CRetVar>(get_source_range(), type);
  result->set_initialised(true);
  add_var(result);
}

ParamPtr CFunction::add_param(const VarPtr& variable,
                              const boost::optional<const_value>& default_value) {
  auto param = std::make_shared<IParam>(nullptr, variable, default_value);
  {
    // The lock ends with this block, before the change is announced, so whatever the announcement
    // leads to can read the parameters without blocking on this thread.
    std::lock_guard<SpinLock> change(params_lock_);
    params_.push_back(param);
  }
  note_signature_change(this);
  return param;
}

bool CFunction::set_inline() {
  const bool was = inline_.exchange(true);
  note_signature_change(this);
  return was;
}

bool CFunction::set_second_flag() {
  const bool was = system_.exchange(true);
  note_signature_change(this);
  return was;
}

std::vector<ParamPtr> CFunction::get_params() const {
  // Callers get a copy of the list and can walk it without the lock; a parameter added meanwhile
  // is not in their copy.
  std::lock_guard<SpinLock> read(params_lock_);
  return params_;
}

VarPtr CFunction::get_param_var(uint32_t index) const {
  ParamPtr param;
  {
    std::lock_guard<SpinLock> read(params_lock_);
    // An index past the end gives null, as does a parameter without a variable. The parameter is
    // copied out so that get_var takes its own lock after this one is released.
    if (index >= params_.size()) return nullptr;
    param = params_[index];
  }
  return param->get_var();
}

DatatypePtr CFunction::get_param_type(uint32_t index) const {
  VarPtr variable = get_param_var(index);
  return variable ? variable->get_type() : nullptr;
}

void CFunction::get_param_types(std::vector<DatatypePtr>* types) const {
  for (const ParamPtr& param : get_params()) types->push_back(param->get_type());
}

VarPtr CFunction::find_param_by_id(uint32_t id, bool search_up) {
  for (const ParamPtr& param : get_params()) {
    VarPtr variable = param->get_var();
    if (variable && variable->get_id() == id) return variable;
  }
  if (!search_up) return nullptr;
  // The search skips the direct owner and continues with the owner's parent, ending with null when
  // either is missing.
  auto owner = get_parent();
  auto outer = owner ? owner->get_parent() : nullptr;
  return outer ? outer->find_param_by_id(id, true) : nullptr;
}

VarPtr CFunction::find_param_by_name(const char* name, bool search_up) {
  if (!name) return nullptr;
  for (const ParamPtr& param : get_params()) {
    VarPtr variable = param->get_var();
    if (variable && variable->has_name(name)) return variable;
  }
  if (!search_up) return nullptr;
  auto owner = get_parent();
  auto outer = owner ? owner->get_parent() : nullptr;
  return outer ? outer->find_param_by_name(name, true) : nullptr;
}

void CFunction::set_last_instruction(uint32_t code) {
  Write change(FunctionLock());
  last_instruction_ = code;
}

uint32_t CFunction::get_last_instruction() const {
  Read read(FunctionLock());
  return last_instruction_;
}

AddressValue CFunction::get_fixed_address() const {
  Read read(FunctionLock());
  return fixed_address_;
}

void CFunction::set_fixed_address(const AddressValue& address) {
  Write change(FunctionLock());
  fixed_address_ = address;
}

std::string CFunction::get_signature_text() const {
  {
    Read read(FunctionLock());
    // A text already made or set is returned as it is. The lock is then dropped, because
    // get_return_type takes it again below.
    if (!signature_text_.empty()) return signature_text_;
  }
  DatatypePtr return_type = get_return_type();
  std::string text = (return_type ? return_type->get_text(0) : std::string()) + " " + get_name() + "(";
  bool first = true;
  for (const ParamPtr& param : get_params()) {
    if (!first) text += ", ";
    first = false;
    text += param->get_text(0);
  }
  text += ")";
  // Two threads may both get here on a first request; each returns the text it built, and the
  // later write is the one kept.
  Write change(FunctionLock());
  signature_text_ = text;
  return text;
}

void CFunction::set_signature_text(const std::string& text) {
  Write change(FunctionLock());
  signature_text_ = text;
}

bool CFunction::is_prepared() const { return prepared_.load(); }

void CFunction::set_prepared() { prepared_.store(true); }

// True does not always mean prepared: a recursive call gets true while the outer call is still
// running the passes.
bool CFunction::prepare_once(const std::function<void()>& passes,
                             std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> hold(preparation_lock_);
  // This test has to come before the wait, or a recursive call would wait for its own thread until
  // the time ran out.
  if (preparing_ && preparing_thread_ == std::this_thread::get_id()) return true;
  // The wait releases the mutex, so the preparing thread can finish, and rechecks preparing_ on
  // each wake-up.
  if (!preparation_done_.wait_for(hold, wait, [this] { return !preparing_; })) return false;
  // A thread that waited for a successful preparation leaves here. If that preparation ended in an
  // exception, prepared_ is still false and this thread runs the passes itself.
  if (prepared_.load()) return true;
  preparing_ = true;
  preparing_thread_ = std::this_thread::get_id();
  // The mutex must be free during the passes: it is not recursive, and a nested call for this
  // function locks it again.
  hold.unlock();
  // Whatever the passes do, the next waiter is let in.
  struct Done {
    CFunction& function;
    bool finished = false;
    ~Done() {
      std::lock_guard<std::mutex> again(function.preparation_lock_);
      function.preparing_ = false;
      function.preparing_thread_ = std::thread::id();
      // Set only when the passes returned normally, and before the waiters are woken, so they see
      // the final outcome. An exception skips it but still clears preparing_.
      if (finished) function.prepared_.store(true);
      function.preparation_done_.notify_all();
    }
  } done{*this};
  passes();
  done.finished = true;
  return true;
}

SpecialisationPtr CFunction::get_specialisation() const {
  std::lock_guard<SpinLock> read(specialisation_lock_);
  return specialisation_;
}

void CFunction::set_specialisation(const SpecialisationPtr& record) {
  {
    std::lock_guard<SpinLock> change(specialisation_lock_);
    specialisation_ = record;
  }
  // Announced after the record is stored and its lock released, so a reader reacting to the change
  // finds the new record.
  note_signature_change(this);
}

std::shared_ptr<CLabel> CFunction::GetInterruptInfo() const {
  Read read(FunctionLock());
  return interrupt_label_;
}

}  // namespace halcyra
}  // namespace tarvix
