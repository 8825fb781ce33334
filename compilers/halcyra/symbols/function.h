// Functions, which are also the scopes of their bodies, and their
// parameters. Parameters, return type and the other changing fields of all
// functions share one process-wide function lock; each function has its own
// preparation lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/optional.hpp>

#include "symbols/const_value.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

class IParam : public CObject {
 public:
  // A new unnamed variable of the type.
  IParam(const SourceRange& range, const DatatypePtr& type,
         const boost::optional<const_value>& default_value);
  // Holds the given variable; an empty one is an internal error.
  IParam(const std::shared_ptr<void>& ignored, const VarPtr& variable,
         const boost::optional<const_value>& default_value);

  VarPtr get_var() const;
  DatatypePtr get_type() const;
  void SetType(const DatatypePtr& type);
  std::string get_text(uint16_t indent) const;
  boost::optional<const_value> get_default_value() const { return default_value_; }
  // This parameter takes an argument of the other's type (a reference
  // there is looked through).
  bool has_same_type(const IParam& other) const;
  // A call's argument that is the address of a volatile object ("&v"): its
  // type is the plain pointer, yet a template parameter deduced from it is
  // volatile. Set before the argument is looked at.
  bool addresses_volatile() const { return addresses_volatile_; }
  void set_addresses_volatile(bool value) { addresses_volatile_ = value; }
  // A call's argument that is the integer constant 0: C's null pointer
  // constant, which a pointer parameter takes without a cast.
  bool is_null_pointer_constant() const { return null_pointer_constant_; }
  void set_null_pointer_constant(bool value) { null_pointer_constant_ = value; }
  // A pointer whose target is volatile: its type says so, or, though its
  // type is the plain pointer, it is an argument that addresses a volatile
  // object, a pointer parameter declared "volatile u8 *p" or a pointer type
  // written with a volatile typedef's name ("vu8 *"). Overloads and
  // deduction read it.
  bool points_at_volatile() const;

 private:
  const boost::optional<const_value> default_value_;
  VarPtr variable_;
  bool addresses_volatile_ = false;
  bool null_pointer_constant_ = false;
};

using ParamPtr = std::shared_ptr<IParam>;

class CFunction : public CScope {
 public:
  // Without a return type: void for main and the interrupt functions, int
  // for every other function. The owner must reach a global scope.
  CFunction(const SourceRange& range, const char* name, const ScopePtr& owner,
            DatatypePtr return_type, bool is_inline, bool is_system);
  CFunction(const CFunction& source, const ScopePtr& owner);

  // Copied as a function only by the copy construction; clone (a scope's)
  // gives a plain scope.
  FunctionPtr as_function() override;
  FunctionPtr get_function() override { return as_function(); }
  bool set_inline() override;
  bool set_second_flag() override;
  // Its own parameters first; then, searching up, the owner of its owner.
  VarPtr find_param_by_id(uint32_t id, bool search_up) override;
  VarPtr find_param_by_name(const char* name, bool search_up) override;

  bool is_template() const override { return false; }
  bool is_inline() const { return inline_.load(); }
  bool is_system() const { return system_.load(); }
  bool is_extern() const { return extern_.load(); }
  void set_extern(bool on) { extern_.store(on); }
  bool is_static() const { return static_.load(); }
  void set_static(bool on) { static_.store(on); }

  DatatypePtr get_return_type() const;
  void set_return_type(const DatatypePtr& type);
  ParamPtr add_param(const VarPtr& variable, const boost::optional<const_value>& default_value);
  std::vector<ParamPtr> get_params() const;
  VarPtr get_param_var(uint32_t index) const;
  DatatypePtr get_param_type(uint32_t index) const;
  // Appends each parameter's type, empty for one without a variable.
  void get_param_types(std::vector<DatatypePtr>* types) const;

  void set_last_instruction(uint32_t code);
  uint32_t get_last_instruction() const;
  uint32_t get_instruction_count() const { return instruction_count_.load(); }
  void add_instructions(uint32_t count) { instruction_count_.fetch_add(count); }
  uint32_t get_use_count() const { return use_count_.load(); }
  // The count stops at 255.
  void add_use() {
    uint32_t count = use_count_.load();
    while (count < 255 && !use_count_.compare_exchange_weak(count, count + 1)) {
    }
  }

  // A number (kNoAddress without one) or a constant's name still to be
  // resolved when the function is prepared.
  AddressValue get_fixed_address() const;
  void set_fixed_address(const AddressValue& address);
  // The return type's text, the name and the parameters' texts, made on
  // first request.
  std::string get_signature_text() const;
  void set_signature_text(const std::string& text);
  bool is_prepared() const;
  void set_prepared();
  // What a function made from a template was made from; empty otherwise.
  SpecialisationPtr get_specialisation() const;
  void set_specialisation(const SpecialisationPtr& record);
  // Equal as types, of equal templates, parameter for parameter and in
  // the return type.
  bool has_same_signature(const CFunction& earlier) const;
  // 0 every argument exact, 1 some only convertible, 2 not callable.
  int match_arguments(const ParamList& arguments) const;
  // How well a call's arguments fit, as overloads are ranked: kCallExact
  // every argument exact; kCallQualified some differ only by qualifiers
  // the parameter may take or drop (a by-value parameter copies a const
  // argument; the address of a volatile object passed as a plain pointer),
  // the rest exact; kCallConverted some only convertible; kCallNullPointer
  // callable only by taking a 0 for a pointer, chosen when no function
  // takes the arguments otherwise (f(0) keeps to f(int) beside f(char *));
  // kCallRefused not callable.
  enum ECallRank { kCallExact, kCallQualified, kCallConverted, kCallNullPointer, kCallRefused };
  ECallRank rank_call(const ParamList& arguments) const;
  bool is_defined() const { return has_body(); }
  // Runs the passes unless the function is prepared, then marks it
  // prepared; one thread at a time. The thread already preparing it (a
  // recursive inline function) returns at once; false when another
  // thread's preparation did not end within the wait.
  bool prepare_once(const std::function<void()>& passes, std::chrono::milliseconds wait);

  // The label an interrupt function starts at; empty for other functions.
  std::shared_ptr<CLabel> GetInterruptInfo() const;

  static bool is_interrupt_name(const std::string& name);

 private:
  std::atomic<bool> inline_{false};
  std::atomic<bool> system_{false};
  std::atomic<bool> extern_{false};
  std::atomic<bool> static_{false};
  std::atomic<uint32_t> instruction_count_{0};
  uint32_t last_instruction_ = 0;
  AddressValue fixed_address_{kNoAddress};
  // The record and the parameters have locks of their own, not the
  // function lock: every look-up of a name reads them of each function of
  // the name.
  mutable SpinLock specialisation_lock_;
  SpecialisationPtr specialisation_;
  DatatypePtr return_type_;
  mutable SpinLock params_lock_;
  std::vector<ParamPtr> params_;
  std::atomic<uint32_t> use_count_{0};
  mutable std::string signature_text_;  // made on first request
  // The preparation lock: held while the state below is read or changed;
  // a preparation in progress is waited for on the condition.
  std::mutex preparation_lock_;
  std::condition_variable preparation_done_;
  bool preparing_ = false;
  std::thread::id preparing_thread_;
  std::atomic<bool> prepared_{false};
  std::shared_ptr<CLabel> interrupt_label_;
};

bool is_main_function(const CFunction& function);
// "interrupt" (high priority, the flag set) or "interrupt_low".
bool is_interrupt_function(const CFunction& function, bool* high_priority);

// The passes code generation runs over a function when it is prepared;
// the back end registers them, either may be left empty.
struct SPreparationPasses {
  // Inside an instantiation: retargets the function's operand types that the
  // map names; the pass may add entries, and the map is kept afterwards.
  std::function<void(const FunctionPtr&, const std::shared_ptr<IContext>&, CScope::TypeMap*)>
      substitute_types;
  // One unit of the function's list, generated with the function as scope.
  std::function<void(const FunctionPtr&, const std::shared_ptr<IContext>&, const SUnit&)>
      stat_visitor;
};
void register_preparation_pass(SPreparationPasses passes);

// Makes the function ready to be called once: false, with an error, while
// its body is not known.
bool prepare_function(const FunctionPtr& function, const my_position_iterator& position,
                      const std::shared_ptr<IContext>& context, const ScopePtr& template_scope,
                      const TemplateArgs& arguments);

}  // namespace halcyra
}  // namespace tarvix
