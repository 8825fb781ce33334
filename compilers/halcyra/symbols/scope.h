// Scopes: the global scope of a unit, functions, structs, unions, classes
// and blocks. Every scope is a data type and holds its symbols in
// containers, each kind guarded by one process-wide lock or a container's
// own; a look-up copies what it needs under that lock and releases it
// before asking the enclosing scope.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/optional.hpp>

#include "symbols/const_value.h"
#include "symbols/constant.h"
#include "ir/instr_list.h"
#include "symbols/datatype.h"
#include "symbols/symbol_locks.h"
#include "symbols/template.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

class CFunction;
class CGlobal_Scope;
class CLabel;
class CVar;
class IContext;
class IControl;
class IOperation;
class IParam;
struct SClockControl;
struct SConfigControl;
struct SDataControl;
struct SOptControl;

using ScopePtr = std::shared_ptr<CScope>;
// The enclosing scopes of a look-up: short, so kept without a heap block.
using AncestorChain = boost::container::small_vector<std::pair<ScopePtr, uint16_t>, 6>;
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
  // Ghosts and unnamed variables are found by id only, and so is one added
  // with `by_name` false; a later variable of a name takes the name from an
  // earlier one.
  std::shared_ptr<CVar> add_var(const std::shared_ptr<CVar>& variable, bool by_name = true);
  std::vector<std::pair<uint32_t, std::shared_ptr<CVar>>> get_vars() const;
  size_t var_count() const;  // as many as get_vars() lists, without the copy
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
  size_t type_count() const;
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
  // This very type's entry out, an equal type's left in.
  bool remove_registered_type(const IDatatype& type);
  // The first enum of this scope with an element of that name, its value
  // and place; no enclosing scopes.
  DatatypePtr find_enum_element(const std::shared_ptr<IContext>& context, const std::string& name,
                                boost::optional<const_value>* value, uint32_t* file,
                                uint16_t* line) const;
  // Whether an enum of this scope has an element of that name.
  bool has_enum_element(const std::string& name) const { return !enums_with_element(name).empty(); }
  // The derived type belongs to the base type's owner, whatever scope is
  // asked; registered, an equal type already there is the answer.
  DatatypePtr create_pointer_type(const DatatypePtr& base, bool is_const, bool register_it);
  DatatypePtr create_reference_type(const DatatypePtr& base, bool is_const, bool register_it);
  // The plain type of a const one (a pointer's levels untouched): "const
  // char", an alias whose target is const, gives char's; any other type is
  // its own answer.
  DatatypePtr create_writable_type(const DatatypePtr& type);
  // An unregistered alias named name of the target, or the derived pointer
  // or reference type when levels or a reference are asked for; empty for a
  // null target or a name this scope already has.
  DatatypePtr make_typedef(const SourceRange& position, const char* name,
                           const DatatypePtr& target, const PointerLevels& levels,
                           bool reference, bool rom);

 private:
  DatatypePtr find_equal_in_list(const IDatatype& type) const;  // lock held by the caller
  // Puts the type in the list's slot for its id, and in the indexes below;
  // the write lock held by the caller.
  DatatypePtr store_in_list(const DatatypePtr& type);
  void forget_entry(const IDatatype& type);  // out of the indexes; write lock held
  std::vector<std::pair<uint32_t, DatatypePtr>> types_;  // by id
  // The types of types_ by name, each name's in id order: a look-up by
  // name meets only the types of that name (names never change).
  std::unordered_map<std::string, std::vector<DatatypePtr>> by_name_;
  // The same types by name and then by their count of pointer levels, each
  // in id order: an entry of another count is never equal, and the pointer
  // types of one base all share its name, so a search for one of them
  // would otherwise compare every other.
  std::unordered_map<std::string, std::unordered_map<size_t, std::vector<DatatypePtr>>>
      by_name_and_levels_;
  // The enums and aliases of types_, in id order: only they can answer
  // as an enum.
  std::vector<std::pair<uint32_t, DatatypePtr>> enum_like_;
  // Counts the changes of enum_like_, made under the list's write lock.
  std::atomic<uint64_t> enum_like_changes_{0};
  // The entries of enum_like_ that answer as an enum with an element of
  // the name, each name's in id order: find_enum_element asks only them,
  // where a walk of enum_like_ would pass every other over. Brought up to
  // date once enum_like_ or any enum's elements changed since: the new
  // entries and elements are filed, and it is made again when an entry
  // went or answers with another enum.
  struct SEnumElementIndex {
    struct SEntry {
      uint32_t id = 0;
      DatatypePtr type;
      std::shared_ptr<CEnumImpl> elements;  // of the enum it answers as; may be empty
      size_t filed = 0;                     // of those elements
    };
    uint64_t list_changes = 0;
    uint64_t element_additions = 0;
    std::vector<SEntry> entries;  // in id order
    std::unordered_map<std::string, std::vector<DatatypePtr>> by_element;
    // Files the elements of the entry's enum from `filed` on.
    void file_new_elements(SEntry* entry);
    // False when an entry filed is gone or answers with another enum.
    bool catch_up(const std::vector<std::pair<uint32_t, DatatypePtr>>& listed);
  };
  std::vector<DatatypePtr> enums_with_element(const std::string& name) const;
  mutable std::mutex enum_index_lock_;
  mutable std::unique_ptr<SEnumElementIndex> enum_index_;
  // The aliases and function-pointer types of types_, in id order: only
  // they can be equal to a type whose resolved name is not their own.
  std::vector<std::pair<uint32_t, DatatypePtr>> any_name_;
  // The aliases of any_name_ by the name of the type they resolve to, each
  // name's in id order.
  std::unordered_map<std::string, std::vector<std::pair<uint32_t, DatatypePtr>>>
      aliases_by_target_;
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
  bool holds_constants() const;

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
  size_t file_name_count() const;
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
  // With `by_name` false the label is found by id only.
  std::shared_ptr<CLabel> add_label(const std::shared_ptr<CLabel>& label, bool by_name = true);
  // The first label of that name whose id is not the excluded one.
  std::shared_ptr<CLabel> find_label(const std::string& name, bool search_parents,
                                     uint32_t excluded_id) const;
  // Always searches the enclosing scopes.
  std::shared_ptr<CLabel> find_label_by_id(uint32_t id) const;
  std::vector<std::pair<uint32_t, std::shared_ptr<CLabel>>> get_labels() const;
  size_t label_count() const;
  // The destinations of continue (first) and break (second) in the scope.
  virtual void set_jump_labels(std::shared_ptr<CLabel> first, std::shared_ptr<CLabel> second);
  virtual std::shared_ptr<CLabel> get_first_jump_label() const;
  virtual std::shared_ptr<CLabel> get_second_jump_label() const;
  // Set once the continue and break below the scope were rewritten to its
  // jump labels: none is left there for an enclosing scope to resolve, so
  // its walk may pass the scope over (nested loops walked each inner one
  // again). A clone starts unset.
  void mark_jumps_resolved() { jumps_resolved_.store(true); }
  bool jumps_resolved() const { return jumps_resolved_.load(); }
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
  std::atomic<bool> jumps_resolved_{false};
  mutable ObjectLock lock_;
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

// The units of a copied scope, made when they are first asked for: most
// scopes of a template instance's body are branches its constant
// conditions leave out, and nothing ever asks for their units.
class IDeferredUnits {
 public:
  virtual ~IDeferredUnits() = default;
  // The units of `copy`, in order; called once, with `making` held.
  virtual std::vector<SUnit> make_units(const std::shared_ptr<CScope>& copy) = 0;
  std::mutex making;
};

class IUnitContainer : public IContainer<IUnitContainer> {
 public:
  using IContainer::IContainer;
  // A nested scope becomes this scope's.
  void add_unit(const SUnit& unit);
  void add_unit(SUnit&& unit);
  std::vector<SUnit> get_units() const;
  size_t unit_count() const;
  // Turns a jump to a placed label into its resolved form; false after an
  // error, the record unchanged.
  bool resolve_label_jump(SInstr& record) const;
  // The scope has no units yet: the maker gives them on the first call of
  // get_units or add_unit.
  void defer_units(std::shared_ptr<IDeferredUnits> maker);
  // Units still to be made: a walk that finds nothing to change in a copy
  // of that source may pass over them.
  bool has_deferred_units() const { return deferred_.load(std::memory_order_acquire); }

 private:
  void make_deferred_units() const;
  // Makes the deferred units, and a nested scope of the unit this scope's.
  void prepare_unit(const SUnit& unit);
  mutable std::vector<SUnit> units_;
  mutable std::shared_ptr<IDeferredUnits> maker_;
  mutable std::atomic<bool> deferred_{false};
  mutable ObjectLock lock_;
};

using ParamList = std::vector<std::shared_ptr<IParam>>;
using ExplicitArgs = boost::optional<TemplateArgs>;

// A function's record, parameter list or qualifiers, or a parameter
// variable's type, has changed: the function containers' look-up indexes
// sort the function (or the functions of the variable) again.
void note_signature_change(const void* changed);
struct SFunctionIndex;

class IFunctionContainer : public IContainer<IFunctionContainer> {
 public:
  using IContainer::IContainer;
  // The function becomes this scope's, unless an earlier declaration of
  // the same function is there: that one is the answer. Several functions
  // may share a name.
  FunctionPtr add_function(const FunctionPtr& function);
  // The earlier declaration the function matches, given its record.
  FunctionPtr find_declaration(const FunctionPtr& function, const SpecialisationPtr& record,
                               bool search_parents) const;
  std::vector<std::pair<std::string, FunctionPtr>> get_functions() const;
  size_t function_count() const;
  // A definition takes its prototype's place; empty when the old function
  // is not here.
  FunctionPtr replace_function(const FunctionPtr& replacement, const FunctionPtr& old);
  // The functions of the name that fit the explicit template arguments:
  // this scope's first, then each enclosing scope's.
  std::vector<FunctionPtr> find_functions(const std::string& name, bool search_parents) const;
  std::vector<FunctionPtr> find_functions(const std::string& name, const ExplicitArgs& explicit_args,
                                          bool search_parents) const;
  std::vector<FunctionPtr> find_functions_here(const std::string& name,
                                               const ExplicitArgs& explicit_args) const;
  // The function a call means, or empty; ambiguities are reported.
  FunctionPtr resolve_call(const my_position_iterator& position,
                           const std::shared_ptr<IContext>& context, const std::string& name,
                           const ParamList& arguments, const ExplicitArgs& explicit_args,
                           bool search_parents, bool template_flag) const;
  FunctionPtr resolve_overload(const my_position_iterator& position,
                               const std::shared_ptr<IContext>& context,
                               const std::vector<FunctionPtr>& candidates,
                               const ParamList& arguments, bool search_parents,
                               bool template_flag) const;
  FunctionPtr choose_candidate(const my_position_iterator& position,
                               const std::shared_ptr<IContext>& context,
                               const std::vector<FunctionPtr>& candidates,
                               const ParamList& arguments, bool template_flag) const;
  // A function named without a call.
  FunctionPtr find_single_function(const my_position_iterator& position, const std::string& name,
                                   const ExplicitArgs& explicit_args, bool search_parents) const;

 private:
  using FunctionMap = std::multimap<std::string, FunctionPtr>;
  FunctionPtr match_declaration(const FunctionPtr& function, const SpecialisationPtr& record) const;
  // The functions of the name in their order that a look-up must test,
  // and for each whether it is known to need the full signature test;
  // false when the name has too few functions for an index.
  bool indexed_declaration_candidates(const FunctionPtr& function, std::vector<FunctionPtr>* out,
                                      std::vector<bool>* full_test) const;
  bool indexed_plain_functions(const std::string& name, std::vector<FunctionPtr>* out) const;
  // find_functions_here and find_functions; with `agreeing`, the functions
  // whose type arguments cannot equal the explicit ones by their names may
  // be left out.
  std::vector<FunctionPtr> functions_here(const std::string& name,
                                          const ExplicitArgs& explicit_args, bool agreeing) const;
  std::vector<FunctionPtr> functions_outwards(const std::string& name,
                                              const ExplicitArgs& explicit_args,
                                              bool search_parents, bool agreeing) const;
  FunctionMap functions_;
  mutable ObjectLock list_lock_;  // functions_
  // Kept beside functions_ for the names with many functions (a unit's
  // instances of one operator); its own lock guards it.
  mutable std::mutex index_lock_;
  mutable std::shared_ptr<SFunctionIndex> index_;
};

// The one candidate; several are reported as ambiguous.
FunctionPtr select_single_candidate(const my_position_iterator& position,
                                    const std::vector<FunctionPtr>& candidates);

// An entry of a scope's template list: the listed scope and, when it had
// a template of its own then, that template and its shape as they were
// when it was listed. While neither generation has moved on they are what
// the scope and its template answer now. An entry is never changed once
// listed.
struct SListedTemplate {
  ScopePtr scope;
  TemplatePtr templ;
  uint32_t scope_generation = 0;
  ITemplate::SShape shape;
};

class ITemplateContainer : public IContainer<ITemplateContainer> {
 public:
  using IContainer::IContainer;
  ScopePtr add_template(const ScopePtr& template_scope);
  std::vector<std::pair<std::string, ScopePtr>> get_templates() const;
  size_t template_count() const;
  // The scope's own templates at depth, then those of each enclosing scope
  // one deeper.
  std::vector<std::pair<ScopePtr, uint16_t>> find_templates(const std::string& name,
                                                            bool search_parents,
                                                            uint16_t depth) const;
  bool has_template_name(const std::string& name, bool search_parents) const;
  // The template a use of the name with these explicit arguments means:
  // a specialisation wins when no primary template is nearer.
  ScopePtr find_template(const my_position_iterator& position, const std::string& name,
                         const TemplateArgs& explicit_args, bool report) const;

 private:
  std::multimap<std::string, SListedTemplate> templates_;
};

class IMemeberContainer : public IContainer<IMemeberContainer> {
 public:
  using IContainer::IContainer;
  std::shared_ptr<CVar> add_member(const std::shared_ptr<CVar>& member);
  std::vector<std::shared_ptr<CVar>> get_members() const;
  size_t member_count() const;  // as many as get_members() lists, without the copy
  std::shared_ptr<CVar> find_member(const std::string& name) const;
  // The member's type and its offset in bits (0 in a union); empty and the
  // sum of all sizes when no member has the name.
  DatatypePtr get_member_type_by_name(const std::string& name, uint16_t* bit_offset) const;
  std::vector<uint16_t> get_member_dimensions(const std::string& name) const;
  bool is_array_member(const std::string& name) const;
  bool members_equal(const CScope& other) const;
  // Each member's offset in bits, in declaration order: 0 in a union; in
  // the other kinds bit fields follow each other inside a byte, and a bit
  // field that does not fit in the rest of the byte, or a whole member,
  // starts on the next byte, as the host's C compiler lays out bit fields
  // of unsigned char.
  std::vector<uint16_t> get_member_offsets() const;
  // Bits, whole bytes: the largest member of a union, the end of the last
  // member for the other kinds.
  uint16_t get_aggregate_size() const;
  // The same size counted wide, and the member aggregates' sizes with it:
  // one larger than the 16 bits of get_aggregate_size hold is measured
  // whole.
  uint64_t measure_aggregate_bits() const;
  // Larger than get_aggregate_size can hold.
  bool is_too_large() const { return measure_aggregate_bits() > 0xFFFF; }
  uint16_t get_member_size(const std::string& name) const;

 protected:
  void copy_members(const IMemeberContainer& source);

 private:
  std::vector<std::shared_ptr<CVar>> members_;
};

// The kinds of symbols whose look-ups search the enclosing scopes; a
// scope that has never held one of a kind is stepped over for it.
enum ESymbolKind : int {
  kVarSymbols,
  kTypeSymbols,
  kFileNameSymbols,
  kFunctionSymbols,
  kTemplateSymbols,
  kOwnTemplate,
  // Anything an identifier may name: variables, types (enum elements),
  // constants and a function's parameters.
  kNameSymbols,
  // A function or the global scope: the scopes that answer what a block
  // hands to its owner (its function, parameters, the global scope).
  kOwnAnswers,
  kSymbolKinds
};

// Every scope's cached way outwards becomes stale: a scope moved to
// another owner.
void forget_scope_links();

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
  // The branch of an if whose text was passed over unread, its condition
  // read as never true: code generation must find the condition false.
  bool is_unread_branch() const { return unread_branch_.load(); }
  void set_unread_branch() { unread_branch_.store(true); }
  // The range of the closing '}' of a block or function body, where code
  // generation and the object writer place the body's end; a copy, so no
  // reader holds on to the field after the lock is released.
  boost::optional<SourceRange> get_body_range() const;
  void set_body_range(const SourceRange& range);

  // Templates: the scope's own or an enclosing scope's.
  bool is_template() const override;
  TemplatePtr get_template() const;
  bool has_template() const;
  void set_template(const TemplatePtr& templ);
  // The scope's own template (none: the enclosing ones are not asked) and
  // the generation of that field, which each set_template moves on.
  TemplatePtr get_own_template(uint32_t* generation) const;
  uint32_t template_generation() const { return template_generation_.load(); }
  TemplateParams get_template_params() const;
  // False without a template here or around.
  bool set_template_params(const TemplateParams& params);
  // Declares the parameter in the scope: a placeholder type or a constant.
  void declare_template_param(const template_param& param);
  bool is_template_param(const std::string& name, int* kind) const;
  TemplateArgs get_template_args() const;
  void set_template_args(const TemplateArgs& arguments);
  using TypeMap = std::vector<std::pair<DatatypePtr, DatatypePtr>>;
  TypeMap get_type_map() const;
  void set_type_map(const TypeMap& map);
  // "^" and the origin's text, then "<" the arguments ">" when there are any.
  void mangle(const IDatatype& origin, const TemplateArgs& arguments);
  std::string get_decorated_name() const;
  FunctionPtr create_template_function(const char* name, const DatatypePtr& return_type,
                                       bool is_system, bool is_inline);

  // A named constant with a value, or an enum element made a constant.
  ConstantPtr find_constant(const std::shared_ptr<IContext>& context, const std::string& name,
                            const_value* value, bool search_parents);

  // The enclosing scopes, nearest first, that may hold symbols of the
  // kind, each with how many scopes out it is (1 for the owner). A
  // look-up from a block inside a long chain of blocks that declare
  // nothing of the kind steps over all of them at once.
  AncestorChain get_ancestors_holding(ESymbolKind kind) const;
  // Called before a symbol of the kind is stored here.
  void note_symbols(ESymbolKind kind);
  // The first of those, or empty.
  ScopePtr get_ancestor_holding(ESymbolKind kind) const;
  // Whether the scope may hold symbols of the kind: note_symbols was
  // called for it (a copy holds every kind). One that does not has none.
  bool holds_symbols(ESymbolKind kind) const { return holds_[kind].load(); }
  // Called after the scope was given another owner: drops the scope's own
  // ways outwards and makes stale the kinds for which a scope inside may
  // have stepped over this one; true when there was such a kind.
  bool forget_own_links();

  // #pragma records of the scope.
  void add_data_control(const std::shared_ptr<SDataControl>& control);
  std::vector<std::shared_ptr<SDataControl>> get_data_controls() const;
  void set_clock_control(const std::shared_ptr<SClockControl>& control);
  std::shared_ptr<SClockControl> get_clock_control() const;
  // Keeps the supported option letters, warning about the others.
  void set_opt_control(const std::shared_ptr<SOptControl>& control);
  std::shared_ptr<SOptControl> get_opt_control() const;
  void clear_opt_control();

 private:
  const uint32_t container_kind_;
  std::atomic<bool> has_body_{false};
  std::atomic<bool> unread_branch_{false};
  boost::optional<SourceRange> body_range_;
  TemplatePtr template_;
  std::atomic<uint32_t> template_generation_{0};
  TemplateParams template_params_;
  TemplateArgs template_args_;
  TypeMap type_map_;
  std::string decorated_name_;
  std::shared_ptr<SOptControl> opt_control_;
  std::shared_ptr<SClockControl> clock_control_;
  std::vector<std::shared_ptr<SDataControl>> data_controls_;
  mutable ObjectLock template_lock_;  // template, arguments, body

  // The nearest enclosing scope that holds symbols of a kind, valid while
  // the kind's generation is the one it was found in.
  struct SAncestorLink {
    std::weak_ptr<CScope> scope;
    uint16_t distance = 0;
    bool none = false;
    uint64_t generation = 0;
  };
  bool find_link(ESymbolKind kind, ScopePtr* found, uint16_t* distance) const;
  // What the link of the kind says while it is of the generation: no holder
  // out there, or the holder (taken under the scope's own lock, the link
  // itself left in place); stale otherwise, and when its holder is gone.
  enum class ELinkAnswer { kStale, kNone, kHolder };
  ELinkAnswer current_link(ESymbolKind kind, uint64_t generation, ScopePtr* holder,
                           uint16_t* distance) const;
  // A link stored under the scope's own lock.
  void keep_link(ESymbolKind kind, SAncestorLink link) const;
  std::atomic<bool> holds_[kSymbolKinds];
  // A link of a scope inside passed over this one: holding a first symbol
  // of the kind then makes the kind's links stale.
  mutable std::atomic<bool> passed_over_[kSymbolKinds];
  // Each scope's links have a lock of their own: a look-up only ever
  // touches the scopes of its own unit, and the workers compiling other
  // files never wait for it.
  mutable SpinLock links_lock_;
  mutable SAncestorLink links_[kSymbolKinds];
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
  // A string literal kept in RAM: an array of its characters and a zero,
  // filled by code of the unit's global section, and a pointer to it set
  // there too. Every use of the same text shares them; the answer is the
  // pointer's assignment, whose target the literal stands for.
  std::shared_ptr<IOperation> add_global_string(const std::shared_ptr<IContext>& context,
                                                const my_position_iterator& position,
                                                const std::string& text);
  struct SGlobalString {
    uint32_t use_count = 0;
    std::shared_ptr<IOperation> pointer_assignment;
    std::vector<std::shared_ptr<IOperation>> fill_code;
  };
  bool get_global_string(const std::string& text, SGlobalString* record) const;
  // Appends the fill code of every RAM string, by text, to the global units.
  void collect_global_string_code();
  // Texts of the assembler's list directive by object id.
  uint32_t add_list_string(const std::string& text);
  std::string get_list_string(uint32_t id) const;
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  std::shared_ptr<CGlobal_Scope> as_global_scope() override;
  std::shared_ptr<CScope> get_global_scope() override { return as_scope(); }
  DatatypePtr get_index_type() override;
  // Registers the built-in types; call once, right after construction.
  void add_builtin_types();
  // A touched word starts from the value the first record gives it (its
  // default with that record's fields); each record then replaces only
  // the fields it sets.
  void merge_config(const std::shared_ptr<SConfigControl>& control);
  std::map<uint32_t, uint32_t> get_config_words() const;
  // Names a declaration of the unit declared with a type that was refused
  // with its report: their uses stand for nothing and say nothing more.
  void add_refused_name(const std::string& name);
  bool is_refused_name(const std::string& name) const;

 private:
  class GlobalUnits : public IUnitContainer {
   public:
    using IUnitContainer::IUnitContainer;
  };
  GlobalUnits global_units_;
  std::map<uint32_t, uint32_t> element_parents_;
  std::vector<std::pair<uint32_t, std::string>> rom_strings_;
  std::map<uint32_t, std::string> list_strings_;
  std::map<std::string, SGlobalString> global_strings_;
  std::map<uint32_t, uint32_t> config_words_;
  std::set<std::string> refused_names_;
};

// The global scope of a unit with its built-in types.
std::shared_ptr<CGlobal_Scope> make_global_scope(const SourceRange& range);
// True the first time the unit of `scope` is asked for `key`: a text read
// again (a template's body for each instance, a declaration the parser reads
// once more) reports its refusal, and counts it, once. The unit keeps the
// key among its refused names; a key must be one no identifier spells.
bool first_report_in_unit(const ScopePtr& scope, const std::string& key);

// A function-pointer type of the scope, not registered. A single
// parameter type of size 0 ("void") gives no parameters. Its return value
// goes through the global scope's one "$ret", which widens to hold it.
std::shared_ptr<CFPtrType> create_fptr_type(const SourceRange& position, const ScopePtr& scope,
                                            const DatatypePtr& return_type,
                                            const std::vector<DatatypePtr>& param_types,
                                            const char* name);
// New variables, not yet in any container: a bit-field member, and one
// with a fixed address or bit position.
std::shared_ptr<CVar> create_sized_var(const SourceRange& position, const char* name,
                                       const DatatypePtr& type, uint16_t explicit_size);
std::shared_ptr<CVar> make_var(const SourceRange& position, const char* name,
                               const DatatypePtr& type, const AddressValue& first,
                               const AddressValue& second);

// The aggregate a member of the type holds in place: the type's own
// struct, union or class, or a typedef's; empty for a pointer or
// reference to one and for every other type.
std::shared_ptr<CScope> member_aggregate(const DatatypePtr& type);

// A scope with a new template of those parameters.
ScopePtr create_template_scope(const SourceRange& range, const ScopePtr& owner, const char* name,
                               const TemplateParams& params);
// The pattern (a specialisation's argument) fits the given argument: it
// names one of the type parameters and its pointer and reference shape is
// a prefix of the argument's.
bool match_specialisation_argument(const TemplateParams& params, const template_arg& pattern,
                                   const template_arg& given);

}  // namespace halcyra
}  // namespace tarvix
