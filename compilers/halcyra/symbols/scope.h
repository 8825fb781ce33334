// Scopes: the global scope of a unit, functions, structs, unions, classes
// and blocks. Every scope is a data type and holds its symbols in
// containers, each kind guarded by one process-wide lock; a look-up copies
// what it needs under that lock and releases it before asking the
// enclosing scope.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/optional.hpp>

#include "symbols/const_value.h"
#include "symbols/constant.h"
#include "ir/instr_list.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

class CFunction;
class CGlobal_Scope;
class CLabel;
class CVar;
class IContext;
class IControl;
class IOperation;

using ScopePtr = std::shared_ptr<CScope>;
using ConstantPtr = std::shared_ptr<CConstant>;
using FunctionPtr = std::shared_ptr<CFunction>;

// The index size of arrays in bytes (1 or 2), set from the command line.
void set_index_size(int bytes);
int get_index_size();

// The container kinds of struct, union and class scopes.
enum EContainerKind : uint32_t {
  kStructContainer = 2,
  kUnionContainer = 3,
  kClassContainer = 5,
  kNoContainer = 0xFFFF,
};

// Each container knows the scope it is part of.
template <typename Self>
class IContainer {
 public:
  explicit IContainer(CScope* owner) : owner_(owner) {}
  IContainer(const IContainer&) = delete;
  IContainer& operator=(const IContainer&) = delete;
  virtual ~IContainer() = default;

 protected:
  CScope* scope() const { return owner_; }

 private:
  CScope* const owner_;
};

class IVarContainer : public IContainer<IVarContainer> {
 public:
  using IContainer::IContainer;
  // Ghosts and unnamed variables are found by id only; a later variable of
  // a name takes the name from an earlier one.
  std::shared_ptr<CVar> add_var(const std::shared_ptr<CVar>& variable);
  std::vector<std::pair<uint32_t, std::shared_ptr<CVar>>> get_vars() const;
  std::shared_ptr<CVar> add_temp_var(const SourceRange& position, const DatatypePtr& type);
  std::shared_ptr<CVar> find_var(const std::string& name, bool search_parents) const;
  std::shared_ptr<CVar> find_var_by_id(uint32_t id, bool search_parents) const;

 protected:
  // A cloned scope holds clones of the source's variables.
  void copy_vars(const IVarContainer& source);

 private:
  std::map<uint32_t, std::shared_ptr<CVar>> by_id_;
  std::map<std::string, std::shared_ptr<CVar>> by_name_;
};

class ITypeContainer : public IContainer<ITypeContainer> {
 public:
  using IContainer::IContainer;
  std::vector<std::pair<uint32_t, DatatypePtr>> get_types() const;
  // The registered equal named type, the new type once registered, or empty
  // when a type of that name but another kind or enum is there.
  DatatypePtr add_type(const DatatypePtr& type);
  DatatypePtr register_type(const DatatypePtr& type);
  DatatypePtr find_type(const char* name, bool search_parents) const;
  DatatypePtr find_type_by_id(uint32_t id, bool search_parents) const;
  DatatypePtr find_equal_type(const IDatatype& type, bool search_parents) const;
  DatatypePtr find_integer_type(uint16_t bits, bool is_signed) const;
  DatatypePtr find_constant_type(uint64_t value) const;
  DatatypePtr find_value_type(const const_value& value) const;
  bool remove_type(const IDatatype& type);
  // The first enum of this scope with an element of that name, its value
  // and place; no enclosing scopes.
  DatatypePtr find_enum_element(const std::shared_ptr<IContext>& context, const std::string& name,
                                boost::optional<const_value>* value, uint32_t* file,
                                uint16_t* line) const;
  // The derived type belongs to the base type's owner, whatever scope is
  // asked; registered, an equal type already there is the answer.
  DatatypePtr create_pointer_type(const DatatypePtr& base, bool is_const, bool register_it);
  DatatypePtr create_reference_type(const DatatypePtr& base, bool is_const, bool register_it);
  // An unregistered alias named name of the target, or the derived pointer
  // or reference type when levels or a reference are asked for; empty for a
  // null target or a name this scope already has.
  DatatypePtr make_typedef(const SourceRange& position, const char* name,
                           const DatatypePtr& target, const PointerLevels& levels,
                           bool reference, bool rom);

 private:
  DatatypePtr find_equal_in_list(const IDatatype& type) const;  // lock held by the caller
  std::vector<std::pair<uint32_t, DatatypePtr>> types_;  // by id
};

class IConstContainer : public IContainer<IConstContainer> {
 public:
  using IContainer::IContainer;
  ConstantPtr store_constant(const ConstantPtr& constant);
  // A constant already there is the answer; a different value is an error.
  ConstantPtr add_constant(const SourceRange& position, const std::string& name,
                           const DatatypePtr& type, const boost::optional<const_value>& value);
  ConstantPtr find_named_constant(const std::string& name) const;
  // A named constant that holds a value, and the value.
  ConstantPtr find_constant_value(const std::shared_ptr<IContext>& context,
                                  const std::string& name, const_value* value) const;

 protected:
  // A cloned scope shares the source's constants.
  void copy_constants(const IConstContainer& source);

 private:
  std::map<uint32_t, ConstantPtr> by_id_;
  std::map<std::string, ConstantPtr> by_name_;
};

class IFileNameContainer : public IContainer<IFileNameContainer> {
 public:
  using IContainer::IContainer;
  void add_file_name(const std::string& name);
  std::vector<std::pair<uint32_t, std::string>> get_file_names() const;
  uint32_t find_file_id(const char* name) const;  // 0 when unknown
  const char* get_file_name(uint32_t number) const;  // null when unknown

 protected:
  void copy_file_names(const IFileNameContainer& source);

 private:
  // Numbered by object ids, so an entry once made never moves in memory.
  std::map<uint32_t, std::string> names_;
};

class ILabelContainer : public IContainer<ILabelContainer> {
 public:
  using IContainer::IContainer;
  std::shared_ptr<CLabel> add_label(const std::shared_ptr<CLabel>& label);
  // The first label of that name whose id is not the excluded one.
  std::shared_ptr<CLabel> find_label(const std::string& name, bool search_parents,
                                     uint32_t excluded_id) const;
  // Always searches the enclosing scopes.
  std::shared_ptr<CLabel> find_label_by_id(uint32_t id) const;
  std::vector<std::pair<uint32_t, std::shared_ptr<CLabel>>> get_labels() const;
  // The destinations of continue (first) and break (second) in the scope.
  virtual void set_jump_labels(std::shared_ptr<CLabel> first, std::shared_ptr<CLabel> second);
  virtual std::shared_ptr<CLabel> get_first_jump_label() const;
  virtual std::shared_ptr<CLabel> get_second_jump_label() const;
  // A named label never placed is an error; true when one was reported.
  bool report_unresolved_label(const std::shared_ptr<CLabel>& label) const;

 protected:
  // A cloned scope holds clones of the source's labels, its jump labels
  // and names pointing at the clones.
  void copy_labels(const ILabelContainer& source);

 private:
  std::map<uint32_t, std::shared_ptr<CLabel>> by_id_;
  std::map<std::string, std::shared_ptr<CLabel>> by_name_;
  std::shared_ptr<CLabel> first_jump_, second_jump_;
};

// Kinds of the units of a scope, in this order.
enum EUnitKind { kPragmaUnit = 0, kOperandUnit = 1, kOperationUnit = 2, kScopeUnit = 3,
                 kFunctionUnit = 4 };

// One unit of a scope's code; the field of its kind is set.
struct SUnit {
  EUnitKind kind = kOperandUnit;
  std::shared_ptr<COperand> operand;
  std::shared_ptr<IOperation> operation;
  std::shared_ptr<CScope> scope;
  std::shared_ptr<IControl> control;  // a #pragma line's record
};

class IUnitContainer : public IContainer<IUnitContainer> {
 public:
  using IContainer::IContainer;
  // A nested scope becomes this scope's.
  void add_unit(const SUnit& unit);
  std::vector<SUnit> get_units() const;
  // Turns a jump to a placed label into its resolved form; false after an
  // error, the record unchanged.
  bool resolve_label_jump(SInstr& record) const;

 private:
  std::vector<SUnit> units_;
};

class IFunctionContainer : public IContainer<IFunctionContainer> {
 public:
  using IContainer::IContainer;
  // The function becomes this scope's; several functions may share a name.
  FunctionPtr add_function(const FunctionPtr& function);
  std::vector<std::pair<std::string, FunctionPtr>> get_functions() const;
  std::vector<FunctionPtr> find_functions(const std::string& name, bool search_parents) const;

 private:
  std::multimap<std::string, FunctionPtr> functions_;
};

class ITemplateContainer : public IContainer<ITemplateContainer> {
 public:
  using IContainer::IContainer;
  ScopePtr add_template(const ScopePtr& template_scope);
  std::vector<std::pair<std::string, ScopePtr>> get_templates() const;
  // The scope's own templates at depth, then those of each enclosing scope
  // one deeper.
  std::vector<std::pair<ScopePtr, uint16_t>> find_templates(const std::string& name,
                                                            bool search_parents,
                                                            uint16_t depth) const;

 private:
  std::multimap<std::string, ScopePtr> templates_;
};

class IMemeberContainer : public IContainer<IMemeberContainer> {
 public:
  using IContainer::IContainer;
  std::shared_ptr<CVar> add_member(const std::shared_ptr<CVar>& member);
  std::vector<std::shared_ptr<CVar>> get_members() const;
  std::shared_ptr<CVar> find_member(const std::string& name) const;
  // The member's type and its offset in bits (0 in a union); empty and the
  // sum of all sizes when no member has the name.
  DatatypePtr get_member_type_by_name(const std::string& name, uint16_t* bit_offset) const;
  std::vector<uint16_t> get_member_dimensions(const std::string& name) const;
  bool is_array_member(const std::string& name) const;
  bool members_equal(const CScope& other) const;
  // Bits: the largest member of a union, the sum for the other kinds.
  uint16_t get_aggregate_size() const;
  uint16_t get_member_size(const std::string& name) const;

 protected:
  void copy_members(const IMemeberContainer& source);

 private:
  std::vector<std::shared_ptr<CVar>> members_;
};

class CScope : public IDatatype,
               public IVarContainer,
               public ITypeContainer,
               public IFileNameContainer,
               public IUnitContainer,
               public IConstContainer,
               public ILabelContainer,
               public IFunctionContainer,
               public ITemplateContainer,
               public IMemeberContainer {
 public:
  CScope(const SourceRange& range, const char* name, const ScopePtr& owner,
         uint32_t container_kind);
  CScope(const CScope& source, const ScopePtr& owner);

  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  uint16_t get_kind() const override { return kScopeKind; }
  bool is_container() const override { return true; }
  uint16_t get_size() const override;
  bool is_signed() const override { return false; }
  std::string get_text(uint16_t indent) const override;
  std::shared_ptr<CScope> as_scope() override;
  virtual std::shared_ptr<CGlobal_Scope> as_global_scope() { return nullptr; }
  virtual FunctionPtr as_function() { return nullptr; }
  // The function this scope is part of: a function answers itself.
  virtual FunctionPtr get_function();
  // A function sets its flag; other scopes ask their owner. The previous value.
  virtual bool set_inline();
  virtual bool set_second_flag();
  // The variable of a parameter of the enclosing function.
  virtual std::shared_ptr<CVar> find_param_by_id(uint32_t id, bool search_up);
  virtual std::shared_ptr<CVar> find_param_by_name(const char* name, bool search_up);
  virtual std::shared_ptr<CScope> get_global_scope();
  virtual DatatypePtr get_index_type();

  uint32_t get_container_kind() const { return container_kind_; }
  bool has_body() const { return has_body_.load(); }
  void set_has_body() { has_body_.store(true); }

 private:
  const uint32_t container_kind_;
  std::atomic<bool> has_body_{false};
};

class CGlobal_Scope : public CScope {
 public:
  explicit CGlobal_Scope(const SourceRange& range);
  // The second unit list of the unit: code outside every function.
  void add_global_unit(const SUnit& unit);
  std::vector<SUnit> get_global_units() const;
  // Element variables to the variables they are part of; 0 when unknown.
  void add_element_parent(uint32_t element_id, uint32_t parent_id);
  uint32_t get_element_parent(uint32_t element_id) const;
  // The rom strings of the unit, numbered from 0 (at most 255); an equal
  // text answers its number. Each also has an object id by which code
  // refers to it, since the link numbers rom objects over all units.
  uint8_t add_rom_string(const std::string& text, std::string* message, uint32_t* id = nullptr);
  std::vector<std::pair<uint32_t, std::string>> get_rom_strings() const;  // (id, text) by number
  // Texts of the assembler's list directive by object id.
  uint32_t add_list_string(const std::string& text);
  std::string get_list_string(uint32_t id) const;
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  std::shared_ptr<CGlobal_Scope> as_global_scope() override;
  std::shared_ptr<CScope> get_global_scope() override { return as_scope(); }
  DatatypePtr get_index_type() override;
  // Registers the built-in types; call once, right after construction.
  void add_builtin_types();

 private:
  class GlobalUnits : public IUnitContainer {
   public:
    using IUnitContainer::IUnitContainer;
  };
  GlobalUnits global_units_;
  std::map<uint32_t, uint32_t> element_parents_;
  std::vector<std::pair<uint32_t, std::string>> rom_strings_;
  std::map<uint32_t, std::string> list_strings_;
};

// The global scope of a unit with its built-in types.
std::shared_ptr<CGlobal_Scope> make_global_scope(const SourceRange& range);

}  // namespace halcyra
}  // namespace tarvix
