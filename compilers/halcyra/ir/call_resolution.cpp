#include "ir/call_resolution.h"

#include <algorithm>
#include <mutex>

#include "driver/print_manager.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operands/operand_types.h"
#include "ir/operands/resolved_operand.h"
#include "ir/operations/operation_family.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/type_text.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

std::shared_ptr<CFunction> FirstWithParameterCount(
    const std::shared_ptr<CScope>& scope, const std::string& name,
    const std::vector<std::shared_ptr<IParam>>& arguments,
    const boost::optional<std::vector<TemplateArgumentValue>>&, int) {
  if (!scope) return nullptr;
  for (const auto& function : scope->find_functions(name, true))
    if (function && function->get_params().size() == arguments.size()) return function;
  return nullptr;
}

std::mutex& ResolverLock() {
  static std::mutex lock;
  return lock;
}

CallResolver& Resolver() {
  static CallResolver resolver = &FirstWithParameterCount;
  return resolver;
}

std::shared_ptr<CFunction> Resolve(
    const std::shared_ptr<CScope>& scope, const std::string& name,
    const std::vector<std::shared_ptr<IParam>>& arguments,
    const boost::optional<std::vector<TemplateArgumentValue>>& template_arguments, int mode) {
  CallResolver resolver;
  {
    std::lock_guard<std::mutex> hold(ResolverLock());
    resolver = Resolver();
  }
  return resolver ? resolver(scope, name, arguments, template_arguments, mode) : nullptr;
}

// A function pointer declared "* const" (or an element of an array of
// them, or a pointer to one) moves its bytes as the plain pointer does.
DatatypePtr PlainFunctionPointer(const DatatypePtr& type) {
  const PointerLevels levels = type->get_pointer_levels(false);
  const bool const_level = std::find(levels.begin(), levels.end(), true) != levels.end();
  const std::shared_ptr<CScope> owner = type->get_parent();
  if ((!type->is_const() && !const_level) || type->is_reference() || !owner) return type;
  DatatypePtr copy = type->clone(owner);
  copy->set_const(false);
  while (copy->pop_pointer_level()) {
  }
  for (size_t i = 0; i < levels.size(); ++i) copy->push_pointer_level(false);
  if (DatatypePtr found = owner->find_equal_type(*copy, false)) return found;
  DatatypePtr added = owner->add_type(copy);
  return added ? added : type;
}

}  // namespace

DatatypePtr PlainType(const std::shared_ptr<CScope>& scope, const DatatypePtr& type) {
  if (!type) return type;
  if (type->is_fptr()) return PlainFunctionPointer(type);
  if (type->is_pointer() || type->is_reference()) {
    DatatypePtr target = type->get_pointee_type();
    DatatypePtr plain = target ? PlainType(scope, target) : nullptr;
    // A const pointer level (char * const) is the pointer's own const.
    const bool own_const = !type->is_reference() && type->is_const_pointer();
    if (!plain || (plain == target && !own_const)) return type;
    DatatypePtr derived = type->is_reference() ? scope->create_reference_type(plain, false, true)
                                               : scope->create_pointer_type(plain, false, true);
    return derived ? derived : type;
  }
  return scope->create_writable_type(type);
}

DatatypePtr ArrayViewPointerType(const std::shared_ptr<CScope>& scope, const OperandPtr& value) {
  auto view = std::dynamic_pointer_cast<CVarOperand>(value);
  const std::shared_ptr<CVar> viewed = view ? view->GetVar() : nullptr;
  const DatatypePtr element = view ? view->get_type() : nullptr;
  if (!viewed || !element || view->is_indirect() || view->get_dimensions().empty())
    return nullptr;
  // Elements that are pointers themselves: the view is told from a member's
  // pointer temporary by its variable, which is the aggregate itself.
  const DatatypePtr viewed_type = viewed->get_type();
  if (element->is_pointer() &&
      !(viewed_type && !viewed_type->is_pointer() && viewed_type->is_container()))
    return nullptr;
  return scope->create_pointer_type(element, false, true);
}

namespace {

// One argument in the resolution: an unnamed parameter of the type.
std::shared_ptr<IParam> Descriptor(const std::shared_ptr<CScope>& scope, const COperand& at,
                                   const DatatypePtr& type) {
  my_position_iterator position = MakeDeclRecordAt(scope, at);
  auto variable = std::make_shared<CVar>(SourceRange{position, position}, "", type);
  return std::make_shared<IParam>(nullptr, variable, boost::none);
}

// Declared volatile, or with the name of a volatile typedef ("VPT tv" for
// "typedef volatile struct pt VPT"), whose type is the plain one.
bool IsVolatileVariable(const std::shared_ptr<CVar>& variable) {
  if (!variable) return false;
  if (variable->is_volatile() || variable->is_written_volatile()) return true;
  // A pointer's typedef names what it points at ("vu8 *q").
  DatatypePtr type = variable->get_type();
  return type && !type->is_pointer() && !type->is_reference() && names_volatile_typedef(*type);
}

bool PointsAtVolatile(const OperandPtr& pointer);

// The operand names a volatile object: a variable, parameter or member
// declared volatile, or a member or element of one ("vs.a", "va[i]",
// "vsa[1].a"), or what a pointer to volatile points at ("p->a", "p[1]").
bool NamesVolatile(const OperandPtr& operand) {
  if (!operand) return false;
  std::shared_ptr<IOperation> access = operand->get_operation();
  if (auto* member = dynamic_cast<CMemberOperation*>(access.get())) {
    if (IsVolatileVariable(member->FindMember())) return true;
    return member->access_kind() == 1 ? PointsAtVolatile(member->GetObject())
                                      : NamesVolatile(member->GetObject());
  }
  if (auto* index = dynamic_cast<CIndexOperation*>(access.get())) {
    // An element of an array is volatile as the array is; one a pointer
    // reaches as what the pointer points at.
    OperandPtr indexed = index->GetOperand();
    auto named = std::dynamic_pointer_cast<CVarOperand>(Resolved(indexed));
    std::shared_ptr<CVar> variable = named ? named->GetVar() : nullptr;
    if (indexed && !indexed->get_operation() && variable && variable->is_not_array())
      return PointsAtVolatile(indexed);
    return NamesVolatile(indexed);
  }
  if (auto* deref = dynamic_cast<CDerefOperation*>(access.get()))
    return PointsAtVolatile(deref->GetOperand());
  auto named = std::dynamic_pointer_cast<CVarOperand>(Resolved(operand));
  return named && IsVolatileVariable(named->GetVar());
}

// The pointer's value points at volatile, though its type is the plain
// pointer: it is the address of a volatile object, or a pointer declared
// to point at volatile ("volatile u8 *p", "vu8 *p"), a member declared so
// ("s.p", "q->p"), or a cast to such a type named by a type parameter
// ("(T)q" for T = volatile u8 *).
bool PointsAtVolatile(const OperandPtr& pointer) {
  // An element further on or back ("va + 1", "p - 2") lies in the same object.
  return PointerReaches(pointer, &NamesVolatile, [](const OperandPtr& pointer) {
    std::shared_ptr<IOperation> access = pointer->get_operation();
    if (auto* cast = dynamic_cast<CCastOperation*>(access.get()))
      if (cast->is_written_volatile()) return true;
    if (auto* member = dynamic_cast<CMemberOperation*>(access.get())) {
      std::shared_ptr<CVar> variable = member->FindMember();
      DatatypePtr type = variable ? variable->get_type() : nullptr;
      if (type && type->is_pointer() && variable->is_written_volatile()) return true;
    }
    auto named = std::dynamic_pointer_cast<CVarOperand>(Resolved(pointer));
    std::shared_ptr<CVar> variable = named && !named->is_indirect() ? named->GetVar() : nullptr;
    DatatypePtr type = variable ? variable->get_type() : nullptr;
    // The address a reference parameter received points at volatile when
    // the parameter names a volatile object ("volatile u8 &", or "T &" of
    // an instance whose T is volatile).
    if (type && type->is_reference() && PassesAddress(variable.get()))
      return variable->is_volatile() || variable->is_written_volatile() ||
             carries_volatile(*type) || names_volatile_typedef(*type);
    return type && type->is_pointer() && named->get_offset() == 0 &&
           (variable->is_written_volatile() || names_volatile_typedef(*type));
  });
}

// The integer constant 0 as written or folded ("0", "1 - 1"), not a
// pointer constant.
bool IsNullPointerConstant(const OperandPtr& value) {
  auto number = std::dynamic_pointer_cast<CNumOperand>(value);
  if (!number) return false;
  const DatatypePtr type = number->get_type();
  if (type && (type->is_pointer() || type->is_fptr() || type->is_reference())) return false;
  const const_value constant = number->get_value();
  const int64_t* integer = boost::get<int64_t>(&constant);
  return integer && *integer == 0;
}

bool EvaluateTemplateArguments(const std::vector<TemplateArgument>& arguments,
                               const std::shared_ptr<IContext>& context,
                               const std::shared_ptr<CScope>& scope,
                               std::vector<TemplateArgumentValue>* values) {
  for (const TemplateArgument& argument : arguments) {
    if (const DatatypePtr* type = boost::get<DatatypePtr>(&argument)) {
      values->push_back(*type);
      continue;
    }
    OperandPtr operand = boost::get<OperandPtr>(argument);
    if (!operand || !operand->generate(context, scope, false, nullptr)) return false;
    OperandPtr value = operand->get_value_operand();
    if (!value) return false;
    bool is_constant = false;
    const_value constant = value->get_const_value(&is_constant);
    values->push_back(constant);
  }
  return true;
}

}  // namespace

void SetCallResolver(CallResolver resolver) {
  std::lock_guard<std::mutex> hold(ResolverLock());
  Resolver() = resolver ? std::move(resolver) : CallResolver(&FirstWithParameterCount);
}

std::shared_ptr<CFunction> ResolveCallTarget(const CFunctionSignature& signature,
                                             const my_position_iterator& position,
                                             const std::shared_ptr<IContext>& context,
                                             const std::shared_ptr<CScope>& scope,
                                             const std::vector<OperandPtr>& arguments) {
  std::vector<TemplateArgumentValue> values;
  if (!EvaluateTemplateArguments(signature.GetTemplateArguments(), context, scope, &values))
    return nullptr;
  const std::string name = signature.GetCalleeName();
  std::vector<std::shared_ptr<IParam>> descriptors;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const OperandPtr& argument = arguments[i];
    if (!argument || !argument->generate(context, scope, false, nullptr)) return nullptr;
    if (!CheckIdentifierResolved(argument, scope)) return nullptr;
    OperandPtr value = argument->get_value_operand();
    DatatypePtr type = value ? value->get_type() : nullptr;
    if (!type) {
      std::string text = "failed to get type of call argument " + std::to_string(i) +
                         " in call to '" + name + "'";
      report_internal_error_at(position, text.c_str());
      return nullptr;
    }
    if (value->is_indirect() && type->get_pointee_type()) type = type->get_pointee_type();
    if (DatatypePtr pointer = ArrayViewPointerType(scope, value)) type = pointer;
    descriptors.push_back(Descriptor(scope, *argument, type));
    if (IsNullPointerConstant(value)) descriptors.back()->set_null_pointer_constant(true);
    if (PointsAtVolatile(argument)) descriptors.back()->set_addresses_volatile(true);
    // A volatile object itself ("vc" for a reference parameter): its
    // descriptor is declared volatile, which a template parameter deduced
    // from it keeps.
    else if (!type->is_pointer() && NamesVolatile(argument))
      descriptors.back()->get_var()->set_written_volatile(true);
  }
  boost::optional<std::vector<TemplateArgumentValue>> template_arguments;
  if (!values.empty()) template_arguments = values;
  std::shared_ptr<CFunction> function = Resolve(scope, name, descriptors, template_arguments, 0);
  if (function && !function->is_inline()) {
    std::vector<DatatypePtr> types;
    function->get_param_types(&types);
    for (size_t i = 0; i < arguments.size() && i < types.size(); ++i)
      if (types[i] && !types[i]->is_reference()) WarnUninitialisedUse(arguments[i], scope);
  }
  return function;
}

std::shared_ptr<CFunction> FindOperatorFunction(
    std::vector<std::pair<uint32_t, int32_t>>* pairs, const my_position_iterator& position,
    const std::shared_ptr<IContext>&, const std::string& name,
    const std::shared_ptr<CScope>& scope, const std::vector<OperandPtr>& operands,
    const boost::optional<std::vector<TemplateArgumentValue>>& template_arguments, int mode) {
  if (pairs) pairs->clear();
  std::vector<std::shared_ptr<IParam>> descriptors;
  for (size_t i = 0; i < operands.size(); ++i) {
    const OperandPtr& operand = operands[i];
    if (!operand) return nullptr;
    OperandPtr value = operand->get_value_operand();
    std::shared_ptr<CVar> variable;
    if (auto named = std::dynamic_pointer_cast<CVarOperand>(value)) variable = named->GetVar();
    if (auto bit = std::dynamic_pointer_cast<CBitAccessOperand>(value)) variable = bit->GetVar();
    if (variable && pairs) pairs->emplace_back(variable->get_id(), static_cast<int32_t>(i));
    DatatypePtr type = operand->get_type();
    if (!type) {
      std::string text = "type in op" + std::to_string(i) + " not set";
      report_internal_error_at(position, text.c_str());
      return nullptr;
    }
    if (type->is_reference() && type->get_pointee_type()) type = type->get_pointee_type();
    // An operator sees an enum as its integer, also behind pointer levels.
    type = enum_as_integer(type);
    if (scope) type = PlainType(scope, type);
    descriptors.push_back(Descriptor(scope, *operand, type));
  }
  boost::optional<std::vector<TemplateArgumentValue>> plain = template_arguments;
  if (plain && scope)
    for (TemplateArgumentValue& argument : *plain)
      if (DatatypePtr* type = boost::get<DatatypePtr>(&argument))
        *type = PlainType(scope, enum_as_integer(*type));
  return Resolve(scope, name, descriptors, plain, mode);
}

}  // namespace halcyra
}  // namespace tarvix
