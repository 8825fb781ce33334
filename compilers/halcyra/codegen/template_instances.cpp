#include "codegen/template_instances.h"

#include <string>

#include "driver/job.h"
#include "driver/print_manager.h"
#include "ir/type_substitution.h"
#include "symbols/function.h"
#include "symbols/symbol_parser.h"
#include "symbols/template_context.h"
#include "symbols/template_instantiation.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// The template's text through the grammars' data-type entry; code
// generation links no grammar of its own.
DatatypePtr ParseTemplateText(const std::shared_ptr<IContext>& context,
                              const std::shared_ptr<CScope>& scope, const TemplatePtr& templ,
                              const std::string& template_name, const std::string& instance_name) {
  std::shared_ptr<ISymbolParser> grammar = registered_symbol_parser();
  if (!grammar) return nullptr;
  return grammar->parse_datatype(context, scope, templ->get_text_begin(), templ->get_text_end(),
                                 template_name, instance_name);
}

// The template's name with the arguments' texts of the decorated name:
// "buf<char,4>". Instances are told apart by their names, in the unit and
// when objects are linked.
std::string InstanceName(const std::shared_ptr<CScope>& placeholder, const std::string& decorated) {
  const size_t open = decorated.find('<');
  return placeholder->get_name() + (open == std::string::npos ? "" : decorated.substr(open));
}

// A placeholder, or a pointer or reference to one.
bool IsTemplateUse(const DatatypePtr& type) {
  auto scope = std::dynamic_pointer_cast<CScope>(type);
  return scope && scope->get_template() && !scope->get_template_args().empty();
}

// A pointer or reference to a placeholder: a copy of it with the levels,
// which knows the template and the arguments too.
bool IsDerivedPlaceholder(const DatatypePtr& type) {
  return type && (type->is_pointer() || type->is_reference()) && IsTemplateUse(type);
}

// The type a use of a template gives: a placeholder's instance, or the
// same pointer and reference levels over it; empty for any other type and
// when the instance is not made.
DatatypePtr InstanceTypeOf(instance_type_visitor& state, const my_position_iterator& position,
                           const std::shared_ptr<CScope>& global, const DatatypePtr& type) {
  if (IsDerivedPlaceholder(type)) return instantiate_derived_type(state, position, global, type);
  // A typedef of a use, or a template's parameter bound to one, keeps its
  // name over the use's instance.
  auto alias = std::dynamic_pointer_cast<CAliasType>(type);
  if (alias && !alias->is_pointer() && !alias->is_reference()) {
    if (DatatypePtr made = mapped_type(state.map(), type)) return made;
    DatatypePtr target = alias->get_target();
    DatatypePtr instance = target ? InstanceTypeOf(state, position, global, target) : nullptr;
    if (!instance) return nullptr;
    // Operands read with the typedef's type are retargeted through the map.
    DatatypePtr made =
        alias->is_template_alias()
            ? make_type<CTemplAliasType>(alias->get_source_range(), alias->get_parent(),
                                         alias->get_name().c_str(), instance)
            : CAliasType::make_copy(*alias, alias->get_parent(), instance);
    state.map().push_back({type, made});
    return made;
  }
  std::shared_ptr<CScope> placeholder = std::dynamic_pointer_cast<CScope>(type);
  if (!placeholder || type->is_pointer() || type->is_reference()) return nullptr;
  instantiate_template_scope(state, position, global, placeholder, nullptr);
  return mapped_type(state.map(), type);
}

void InstantiateVariableType(instance_type_visitor& state, const my_position_iterator& position,
                             const std::shared_ptr<CScope>& global,
                             const std::shared_ptr<CVar>& variable) {
  if (!variable) return;
  if (DatatypePtr made = InstanceTypeOf(state, position, global, variable->get_type()))
    variable->set_type(made);
}

// Every variable of the scope whose type is a placeholder, in order.
void InstantiateVariableTypes(instance_type_visitor& state, const std::shared_ptr<CScope>& scope,
                              const std::shared_ptr<CScope>& global) {
  for (const auto& entry : scope->get_vars())
    InstantiateVariableType(state, entry.second->get_pos().begin, global, entry.second);
}

// The members of a struct, union or class whose type is a placeholder:
// the aggregate's layout counts the instance.
void InstantiateMemberTypes(instance_type_visitor& state, const std::shared_ptr<CScope>& scope,
                            const std::shared_ptr<CScope>& global) {
  for (const std::shared_ptr<CVar>& member : scope->get_members())
    InstantiateVariableType(state, member->get_pos().begin, global, member);
}

// A function's parameters and return type: calls are matched against them.
void InstantiateSignature(instance_type_visitor& state, const std::shared_ptr<CScope>& scope,
                          const std::shared_ptr<CScope>& global) {
  FunctionPtr function = scope->as_function();
  if (!function) return;
  const my_position_iterator position = function->get_source_range().begin;
  for (const ParamPtr& param : function->get_params()) {
    if (!param) continue;
    if (VarPtr variable = param->get_var())
      InstantiateVariableType(state, position, global, variable);
    else if (DatatypePtr made = InstanceTypeOf(state, position, global, param->get_type()))
      param->SetType(made);
  }
  if (DatatypePtr made = InstanceTypeOf(state, position, global, function->get_return_type()))
    function->set_return_type(made);
}

// Locals and members of a template type are instantiated like globals,
// except in a template's own text, whose arguments are still its
// parameters.
void InstantiateLocalVariableTypes(instance_type_visitor& state,
                                   const std::shared_ptr<CScope>& scope) {
  if (scope->is_template()) return;
  std::shared_ptr<CScope> global = scope->get_global_scope();
  if (!global) return;
  InstantiateVariableTypes(state, scope, global);
  InstantiateMemberTypes(state, scope, global);
  InstantiateSignature(state, scope, global);
}

// An initialiser's instance, entered in the unit's map that code
// generation starts from.
DatatypePtr InstanceForInitialiser(const ScopePtr& scope, const DatatypePtr& type) {
  std::shared_ptr<CScope> global = scope ? scope->get_global_scope() : nullptr;
  if (!global) return nullptr;
  DatatypePtr instance = instantiate_qualifier(std::make_shared<IContext>(), global, type);
  return instance != type ? instance : nullptr;
}

// A template whose instance's member points to an instance with longer
// arguments ("cb<cb<T> > *p" in cb) would be made without end.
constexpr unsigned kMostNestedInstances = 16;

// Counts an instance being made for as long as it lives.
class NestedInstance {
 public:
  explicit NestedInstance(unsigned& nesting) : nesting_(nesting) { ++nesting_; }
  ~NestedInstance() { --nesting_; }
  NestedInstance(const NestedInstance&) = delete;
  NestedInstance& operator=(const NestedInstance&) = delete;

 private:
  unsigned& nesting_;
};

bool IsMappedInstance(const CScope::TypeMap& map, const DatatypePtr& instance) {
  for (const auto& entry : map)
    if (entry.second == instance) return true;
  return false;
}

}  // namespace

instance_type_visitor::instance_type_visitor(std::shared_ptr<IContext> context,
                                             CScope::TypeMap* map)
    : context_(std::move(context)), map_(map) {}

void instance_type_visitor::apply(const SUnit& unit) {
  switch (unit.kind) {
    case kPragmaUnit:
      break;
    case kOperandUnit:
      visit_operand(unit.operand);
      break;
    case kOperationUnit:
      visit_operation(unit.operation);
      break;
    case kScopeUnit:
      visit_scope(unit.scope);
      break;
    case kFunctionUnit:
      visit_function(unit.scope);
      break;
  }
}

void instance_type_visitor::enter_derived_type(const OperandPtr& operand) {
  // An operand's own pointer to a placeholder (an address taken, a cast)
  // is a type no variable holds: it is entered in the map here.
  const DatatypePtr type = operand->get_type();
  if (!IsDerivedPlaceholder(type) || mapped_type(*map_, type)) return;
  if (std::shared_ptr<CScope> owner = type->get_parent())
    if (std::shared_ptr<CScope> global = owner->get_global_scope())
      instantiate_derived_type(*this, global->get_source_range().begin, global, type);
}

void instance_type_visitor::visit_operand(const OperandPtr& operand) {
  retarget_operand(operand, *map_, &seen_,
                   [this](const OperandPtr& each) { enter_derived_type(each); });
}

void instance_type_visitor::visit_operation(const OperationPtr& operation) {
  retarget_operation(operation, *map_, &seen_,
                     [this](const OperandPtr& each) { enter_derived_type(each); });
}

void instance_type_visitor::visit_scope(const std::shared_ptr<CScope>& scope) {
  if (!scope) return;
  if (scope->as_global_scope())
    instantiate_global_variable_types(*this, scope);
  else
    InstantiateLocalVariableTypes(*this, scope);
  if (scope->is_active()) visit_units(scope);
}

void instance_type_visitor::visit_function(const std::shared_ptr<CScope>& function) {
  if (!function) return;
  InstantiateLocalVariableTypes(*this, function);
  visit_units(function);
}

void instance_type_visitor::visit_units(const std::shared_ptr<CScope>& scope) {
  // Units not made yet are those of a copy whose types are all plain: no
  // instance is made for them, and making them here would only cost the
  // copy.
  if (scope->has_deferred_units()) return;
  for (const SUnit& unit : scope->get_units()) apply(unit);
}

void instantiate_global_variable_types(instance_type_visitor& state,
                                       const std::shared_ptr<CScope>& global) {
  if (!global) return;
  instantiate_template_scope(state, global->get_source_range().begin, global, global, nullptr);
  // The unit's own aggregates first: their variables take their layout.
  for (const auto& entry : global->get_types()) {
    DatatypePtr type = entry.second;
    std::shared_ptr<CScope> aggregate =
        type && !type->is_pointer() && !type->is_reference() && type->is_container()
            ? std::dynamic_pointer_cast<CScope>(type)
            : nullptr;
    if (aggregate && aggregate != global && !aggregate->is_template())
      InstantiateMemberTypes(state, aggregate, global);
  }
  InstantiateVariableTypes(state, global, global);
}

void instantiate_template_scope(instance_type_visitor& state,
                                const my_position_iterator& position,
                                const std::shared_ptr<CScope>& global,
                                const std::shared_ptr<CScope>& placeholder,
                                const std::shared_ptr<CVar>& variable) {
  if (!global || !placeholder) return;
  TemplatePtr templ = placeholder->get_template();
  if (!templ) return;
  // Each instance reads the template's text anew: a stopped run leaves
  // between them.
  leave_if_aborted();
  // A placeholder shared by several variables is instantiated once.
  if (DatatypePtr made = mapped_type(state.map(), placeholder)) {
    if (variable) variable->set_type(made);
    return;
  }
  if (state.nesting() >= kMostNestedInstances) {
    report_error_at(position, "instances of template '", placeholder->get_name().c_str(),
                    "' nested more than ", std::to_string(kMostNestedInstances).c_str(), " deep");
    return;
  }
  const NestedInstance nested(state.nesting());
  // A use among the arguments is given its instance first: the text is
  // read with it, and the instance is named after it. Without it there is
  // nothing to read the text with.
  TemplateArgs arguments = placeholder->get_template_args();
  const TemplateArgs written = arguments;
  for (template_arg& argument : arguments) {
    DatatypePtr* type = boost::get<DatatypePtr>(&argument);
    if (!type || !IsTemplateUse(*type)) continue;
    *type = InstanceTypeOf(state, position, global, *type);
    if (!*type) return;
  }
  auto context = std::make_shared<IContext>();
  TemplateArgs bound;
  // A binding that fails pushes nothing, so there is nothing to release.
  // A specialisation's pattern is matched against the uses as written.
  if (!bind_call_template_arguments(placeholder, position, state.context(), templ, arguments,
                                    context, &bound, &written))
    return;
  // The text is read in a scope of its own in the global scope: read into
  // the placeholder, its body would be taken for a second definition of a
  // specialisation of that name, and inside a template's instance the
  // instance would seem part of that template.
  auto holder =
      make_type<CScope>(placeholder->get_source_range(), "", global, kNoContainer);
  holder->mangle(*placeholder, arguments);
  const std::string name = placeholder->get_name();
  DatatypePtr parsed = ParseTemplateText(context, holder, templ, name,
                                         InstanceName(placeholder, holder->get_decorated_name()));
  if (!parsed) {
    report_error_at(position, "failed to parse template '", name.c_str(), "'");
    context->end_call();
    return;
  }
  DatatypePtr registered = global->add_type(parsed);
  if (registered && registered != std::static_pointer_cast<IDatatype>(placeholder)) {
    const bool made_before = IsMappedInstance(state.map(), registered);
    state.map().push_back({placeholder, registered});
    if (variable) variable->set_type(registered);
    if (std::shared_ptr<CScope> instance = registered->as_scope()) {
      instance->mangle(*placeholder, arguments);
      instance->set_template(nullptr);
      // Another use with these arguments made the instance, and it is (or
      // is being) visited: it is visited once.
      if (!made_before) state.visit_scope(instance);
      placeholder->set_active(false);
      // The declaration registered the placeholder where it was written;
      // the unit's object carries the instance in its place.
      if (std::shared_ptr<CScope> owner = placeholder->get_parent())
        owner->remove_type(*placeholder);
    }
  }
  context->end_call();
}

DatatypePtr instantiate_derived_type(instance_type_visitor& state,
                                     const my_position_iterator& position,
                                     const std::shared_ptr<CScope>& global,
                                     const DatatypePtr& type) {
  if (!global || !IsDerivedPlaceholder(type)) return nullptr;
  if (DatatypePtr made = mapped_type(state.map(), type)) return made;
  std::shared_ptr<CScope> owner = type->get_parent();
  // The placeholder under the levels, a copy of its own: the map pairs it
  // with the instance the arguments give.
  DatatypePtr bare = type->clone(owner ? owner : global);
  bare->clear_reference();
  while (bare->pop_pointer_level()) {
  }
  std::shared_ptr<CScope> placeholder = bare->as_scope();
  if (!placeholder) return nullptr;
  instantiate_template_scope(state, position, global, placeholder, nullptr);
  DatatypePtr made = mapped_type(state.map(), bare);
  if (!made) return nullptr;
  for (bool level_const : type->get_pointer_levels(false)) {
    made = global->create_pointer_type(made, level_const, true);
    if (!made) return nullptr;
  }
  if (Reference reference = type->get_reference(false)) {
    made = global->create_reference_type(made, *reference, true);
    if (!made) return nullptr;
  }
  state.map().push_back({type, made});
  return made;
}

DatatypePtr instantiate_qualifier(const std::shared_ptr<IContext>& context,
                                  const std::shared_ptr<CScope>& scope,
                                  const DatatypePtr& qualifier) {
  std::shared_ptr<CScope> inside = qualifier ? qualifier->as_scope() : nullptr;
  if (!inside || !scope) return qualifier;
  CScope::TypeMap instances = scope->get_type_map();
  instance_type_visitor state(context, &instances);
  // A use of a template with arguments named as the qualifier is itself
  // instantiated, not only what its scope reaches.
  std::shared_ptr<CScope> global = scope->get_global_scope();
  if (global && !inside->get_template_args().empty())
    instantiate_template_scope(state, inside->get_source_range().begin, global, inside, nullptr);
  state.visit_scope(inside);
  scope->set_type_map(instances);
  DatatypePtr instance = mapped_type(instances, inside);
  return instance ? instance : qualifier;
}

void install_initialiser_instances() { install_instance_maker(&InstanceForInitialiser); }

}  // namespace halcyra
}  // namespace tarvix
