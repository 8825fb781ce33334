// Variables of the compiled program: globals, locals, parameters, members,
// temporaries, the ghosts that stand for an element of another variable
// while it is initialised, and the return variable "$ret". All fields that
// are not atomic sit under one process-wide variable lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/optional.hpp>
#include <boost/variant.hpp>

#include "symbols/datatype.h"
#include "symbols/object_root.h"
#include "symbols/source_range.h"

namespace tarvix {
namespace halcyra {

class CScope;
class IContext;

// A fixed address: a number, or a name still to be replaced by one.
using AddressValue = boost::variant<uint32_t, std::string>;
constexpr uint32_t kNoAddress = 0xFFFFFFFF;
bool is_no_address(const AddressValue& value);

class CVar : public CNamedObject, public std::enable_shared_from_this<CVar>, public IActive {
 public:
  CVar(const SourceRange& range, const char* name, DatatypePtr type);
  CVar(const SourceRange& range, const char* name, DatatypePtr type, uint16_t explicit_size);
  CVar(const SourceRange& range, const char* name, DatatypePtr type, AddressValue first,
       AddressValue second);
  CVar(const SourceRange& range, const char* name, DatatypePtr type, AddressValue first,
       AddressValue second, uint16_t explicit_size);
  // A copy is a new variable without the initialiser text.
  CVar(const CVar& other);
  CVar& operator=(const CVar&) = delete;
  ~CVar() override = default;

  virtual std::shared_ptr<CVar> clone();
  virtual bool is_ghost() const { return false; }
  virtual std::string text(uint16_t indent) const;
  virtual DatatypePtr get_type() const;
  virtual DatatypePtr get_storage_type() const;
  virtual void set_type(const DatatypePtr& type);
  virtual bool is_initialised() const { return initialised_.load(); }
  virtual bool is_ret_var() const { return false; }

  const SourceRange& get_pos() const { return range_; }
  AddressValue get_first_address() const { return first_address_; }
  AddressValue get_second_address() const { return second_address_; }
  bool has_numeric_address() const;
  std::string address_text() const;
  uint16_t get_explicit_size() const;

  void add_dimension(uint16_t count);
  // Only while a declaration is processed: a parameter written as an
  // array is a pointer.
  void clear_dimensions();
  std::vector<uint16_t> GetDimensions() const;
  // The dimensions a parameter was written with when it has two or more
  // (`int m[2][3]`): it is a pointer to the first element, indexed as
  // the array the caller passes.
  void set_pointee_dimensions(std::vector<uint16_t> dimensions);
  std::vector<uint16_t> get_pointee_dimensions() const;
  bool is_not_array() const;
  uint16_t get_element_count() const;
  uint16_t fix_dimension(size_t index, uint16_t count);
  uint16_t get_size() const;

  void set_initialised(bool on) { initialised_.store(on); }
  // How a parameter is passed: 0 directly, 2 indirectly ("indirect").
  uint8_t get_passing_mode() const { return passing_mode_.load(); }
  void set_passing_mode(uint8_t mode) { passing_mode_.store(mode); }
  bool is_volatile() const { return volatile_.load(); }
  void set_volatile(bool on) { volatile_.store(on); }
  // Declared with the word volatile ("volatile u8 v"): the object's code is
  // what it is without, yet a template parameter deduced from its address
  // is volatile.
  bool is_written_volatile() const { return written_volatile_.load(); }
  void set_written_volatile(bool on) { written_volatile_.store(on); }
  bool is_static() const { return static_.load(); }
  void set_static(bool on) { static_.store(on); }
  bool is_extern() const { return extern_.load(); }
  void set_extern(bool on) { extern_.store(on); }

  void set_initialiser_text(const SourceRange& text);
  boost::optional<SourceRange> get_initialiser_text() const;

  // Turns the stored initialiser text into assignments appended to scope
  // (a static variable's behind a run-once guard). True without a text or
  // once code is made; false when the text does not parse.
  bool generate_init_code(const std::shared_ptr<IContext>& context,
                          const std::shared_ptr<CScope>& scope);

  // Binds a temporary to argument index of the called function; true when it
  // was not bound before.
  bool set_param_binding(int32_t function_id, uint8_t index);
  int32_t get_param_func() const;
  uint8_t get_param_index() const;
  // A function parameter's variable: a change of its type is noted for
  // the function containers' look-up indexes.
  void mark_parameter() { parameter_.store(true); }

 private:
  const AddressValue first_address_;
  const AddressValue second_address_;
  uint16_t explicit_size_ = 0;
  const SourceRange range_;
  DatatypePtr type_;
  std::vector<uint16_t> dimensions_;
  std::vector<uint16_t> pointee_dimensions_;
  boost::optional<SourceRange> initialiser_;
  std::atomic<bool> initialised_{false};
  std::atomic<uint8_t> passing_mode_{0};
  std::atomic<bool> volatile_{false};
  std::atomic<bool> written_volatile_{false};
  std::atomic<bool> static_{false};
  std::atomic<bool> extern_{false};
  std::atomic<bool> parameter_{false};
  int32_t param_func_ = -1;
  uint8_t param_index_ = 0xFF;
};

using VarPtr = std::shared_ptr<CVar>;

// One element or member of another variable, without storage of its own.
class CElementVar : public CVar {
 public:
  // Records the element's parent in the global scope of scope.
  CElementVar(const std::shared_ptr<CScope>& scope, const VarPtr& parent);
  std::shared_ptr<CVar> clone() override { return shared_from_this(); }
  bool is_ghost() const override { return true; }
  std::string text(uint16_t indent) const override;
  VarPtr get_parent() const { return parent_.lock(); }

 private:
  std::weak_ptr<CVar> parent_;
};

// The return variable "$ret": a function's is as wide as its return type;
// the one of a unit's function-pointer types widens to the widest of them.
class CRetVar : public CVar {
 public:
  CRetVar(const SourceRange& range, DatatypePtr type);
  std::shared_ptr<CVar> clone() override { return shared_from_this(); }
  DatatypePtr get_storage_type() const override;
  void set_type(const DatatypePtr& type) override;
  bool is_ret_var() const override { return true; }
};

// With -idx 1 an array holds at most 256 elements; false after the error.
bool check_array_index_limit(const CVar& variable, const my_position_iterator& position);

// Ids of variables to the variables, for the names in dumps and listings.
void register_var_by_id(const VarPtr& variable);
VarPtr lookup_registered_var(uint32_t id);
// Answers the registered variable's name for the instruction texts.
bool registered_var_name(uint32_t id, std::string* name);

void mark_temp_var(uint32_t id);
bool is_temp_var_id(uint32_t id);
bool is_unbound_temp_var(uint32_t id, const std::shared_ptr<CScope>& scope);
// A function's "$ret": a caller's code reads it where the callee's variables
// are out of its scopes' reach.
bool is_return_var_id(uint32_t id);

}  // namespace halcyra
}  // namespace tarvix
