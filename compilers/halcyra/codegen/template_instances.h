// A use of a struct or class template with arguments is parsed into a
// placeholder scope: it knows its template and arguments but has no members.
// Before code is generated for it, the template's text is parsed again with
// the parameters bound to the arguments, the type this gives is registered
// in the global scope, and whatever carried the placeholder (variables,
// operand types, qualifiers) is given the instance instead.
#pragma once

#include <memory>
#include <set>

#include "grammar/my_position_iterator.h"
#include "ir/operands/operand.h"
#include "ir/operations/operation.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

class CVar;
class IContext;

// Visits units with the context the instances are bound in and the map of
// placeholders to their instances, which the instantiations it runs fill.
class instance_type_visitor {
 public:
  instance_type_visitor(std::shared_ptr<IContext> context, CScope::TypeMap* map);

  void apply(const SUnit& unit);
  // An operand of a placeholder type takes the instance's.
  void visit_operand(const OperandPtr& operand);
  void visit_operation(const OperationPtr& operation);
  // A scope first instantiates the types of its variables and members (the
  // global scope also those of its aggregates' members); the units of an
  // inactive scope are passed over.
  void visit_scope(const std::shared_ptr<CScope>& scope);
  void visit_function(const std::shared_ptr<CScope>& function);

  const std::shared_ptr<IContext>& context() const { return context_; }
  CScope::TypeMap& map() { return *map_; }
  // The instances being made, each inside the one before: an instance's
  // members make the instances of their types first.
  unsigned& nesting() { return nesting_; }

 private:
  void visit_units(const std::shared_ptr<CScope>& scope);
  void enter_derived_type(const OperandPtr& operand);

  std::shared_ptr<IContext> context_;
  CScope::TypeMap* map_;
  // An operation reached through two code operands is visited once.
  std::set<const IOperation*> seen_;
  unsigned nesting_ = 0;
};

// The global scope itself, the members of its aggregates, then every
// variable of it whose type is a scope.
void instantiate_global_variable_types(instance_type_visitor& state,
                                       const std::shared_ptr<CScope>& global);
// Makes the instance of the placeholder (nothing unless it has a template)
// and enters it in the state's map; the variable, when given, takes it as
// its type. A template text that does not parse is reported at position.
void instantiate_template_scope(instance_type_visitor& state,
                                const my_position_iterator& position,
                                const std::shared_ptr<CScope>& global,
                                const std::shared_ptr<CScope>& placeholder,
                                const std::shared_ptr<CVar>& variable);

// A pointer or reference to a placeholder: the same levels over the
// placeholder's instance, entered in the state's map; empty for any other
// type, or when the instance is not made.
DatatypePtr instantiate_derived_type(instance_type_visitor& state,
                                     const my_position_iterator& position,
                                     const std::shared_ptr<CScope>& global,
                                     const DatatypePtr& type);

// The type a qualification names once the instances its scope reaches are
// made: the instance of a placeholder, else the qualifier itself. The scope being
// generated keeps the map of the instances between runs.
DatatypePtr instantiate_qualifier(const std::shared_ptr<IContext>& context,
                                  const std::shared_ptr<CScope>& scope,
                                  const DatatypePtr& qualifier);

// Lets a declaration's initialiser make the instance of its template type
// while the unit is parsed.
void install_initialiser_instances();

}  // namespace halcyra
}  // namespace tarvix
