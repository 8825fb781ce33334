#include "grammar/declaration/enum_actions.h"

#include "driver/print_manager.h"
#include "ir/operands/operand.h"
#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/call_operation.h"
#include "ir/operations/operation_family.h"
#include "symbols/enum_element.h"
#include "symbols/scope.h"
#include "symbols/source_position.h"

namespace tarvix {
namespace halcyra {

namespace {

std::shared_ptr<CEnumType> as_enum(const DatatypePtr& type) {
  return type ? type->as_enum() : nullptr;
}

// Same name, base type, element names and element values: a second parse
// of one enum body (the top level reads a text as a declaration, then as a
// function) makes new value operands that are equal only by value.
bool same_enum_by_value(const scope_arg& scope, const CEnumType& known, const CEnumType& added) {
  if (known.get_name() != added.get_name()) return false;
  DatatypePtr known_base = known.get_base_type(), added_base = added.get_base_type();
  if (!known_base || !added_base ||
      (known_base != added_base && !known_base->is_equal(*added_base)))
    return false;
  const auto known_elements = known.get_impl()->get_elements();
  const auto added_elements = added.get_impl()->get_elements();
  if (known_elements.size() != added_elements.size()) return false;
  for (size_t i = 0; i < known_elements.size(); ++i) {
    const std::string name = known_elements[i]->get_name();
    if (name != added_elements[i]->get_name()) return false;
    boost::optional<const_value> known_value, added_value;
    const bool known_number = known.get_element_value(nullptr, scope, name, &known_value) &&
                              known_value;
    const bool added_number = added.get_element_value(nullptr, scope, name, &added_value) &&
                              added_value;
    if (known_number && added_number) {
      if (!(*known_value == *added_value)) return false;
      continue;
    }
    // A value that cannot be computed yet counts as the same only when it
    // is written the same way.
    auto known_operand = known_elements[i]->get_initialiser();
    auto added_operand = added_elements[i]->get_initialiser();
    if (!known_operand || !added_operand) {
      if (known_operand || added_operand) return false;
      continue;
    }
    if (known_elements[i]->print_initialiser() != added_elements[i]->print_initialiser())
      return false;
  }
  return true;
}

// Another enum of the scope has an element of that name: the enums of one
// scope share one name space for their elements. A second reading of this
// enum's text meets its first there, which is not another enum; nor is an
// enum of the same name, whose second body the registration takes as the
// first or refuses.
bool names_other_enum(const scope_arg& scope, const CEnumType& enumeration,
                      const std::string& name) {
  if (!scope) return false;
  const std::string own_name = enumeration.get_name();
  for (const auto& entry : scope->get_types()) {
    auto other = as_enum(entry.second);
    if (!other || other.get() == &enumeration || !other->find_element(name)) continue;
    if (other->get_source_range().begin == enumeration.get_source_range().begin) continue;
    if (!own_name.empty() && other->get_name() == own_name) continue;
    return true;
  }
  return false;
}

// A call in an initialiser that names an element of the enum being read,
// as in C = B(1): the scope knows the elements only once the body ends, so
// the call holds the bare name and nothing refused it. Null when none does.
std::shared_ptr<CCallOperation> element_call(const scope_arg& scope, const CEnumType& enumeration,
                                             const std::shared_ptr<COperand>& operand) {
  if (!operand) return nullptr;
  if (operand->get_kind() == kPostFixOperand)
    return element_call(scope, enumeration,
                        std::static_pointer_cast<CPostFixOperand>(operand)->get_operand());
  if (operand->get_kind() != kCodeOperand) return nullptr;
  const OperationPtr operation = operand->get_operation();
  std::vector<std::shared_ptr<COperand>> inputs;
  if (auto call = std::dynamic_pointer_cast<CCallOperation>(operation)) {
    const std::string callee = call->GetCalleeName();
    if (!call->GetCallee() && enumeration.find_element(callee) &&
        (!scope || scope->find_functions(callee, true).empty()))
      return call;
    inputs = call->GetArguments();
    inputs.push_back(call->GetCallee());
  } else if (auto index = std::dynamic_pointer_cast<CIndexOperation>(operation)) {
    inputs = index->GetIndexes();
    inputs.push_back(index->GetOperand());
  } else if (auto unary = std::dynamic_pointer_cast<CUnaryOperation>(operation)) {
    inputs = {unary->GetOperand()};
  } else if (auto binary = std::dynamic_pointer_cast<CBinaryOperation>(operation)) {
    inputs = {binary->GetLeft(), binary->GetRight()};
  } else if (auto assignment = std::dynamic_pointer_cast<CBinaryLValueOperation>(operation)) {
    inputs = {assignment->GetLeft(), assignment->GetRight()};
  } else if (auto ternary = std::dynamic_pointer_cast<CTernaryOperation>(operation)) {
    inputs = {ternary->GetCondition(), ternary->GetTrueValue(), ternary->GetFalseValue()};
  } else if (auto member = std::dynamic_pointer_cast<CMemberOperation>(operation)) {
    inputs = {member->GetObject()};
  }
  for (const auto& input : inputs)
    if (auto call = element_call(scope, enumeration, input)) return call;
  return nullptr;
}

bool add_element(const position_range& at, const scope_arg& scope, const DatatypePtr& type,
                 const std::string& name, std::shared_ptr<COperand> value) {
  auto enumeration = as_enum(type);
  if (enumeration) {
    if (enumeration->find_element(name) || names_other_enum(scope, *enumeration, name)) {
      report_error_at(at.begin(), "element '", name.c_str(), "' already exists");
      return true;
    }
    // Refused as the call of any other constant is where it is read: the
    // element is added without the initialiser.
    if (auto call = element_call(scope, *enumeration, value)) {
      const std::string callee = call->GetCalleeName();
      const my_position_iterator where =
          MakeDeclRecord(scope, call->get_source_file(), call->get_source_line());
      if (first_report_in_unit(scope, "not a function " + iterator_position_text(where) + callee))
        report_error_at(where, "'", callee.c_str(), "' is not a function");
      value = nullptr;
    }
    const source_location place = get_source_location(at, scope);
    auto added = value ? enumeration->add_element(name, value, place.file, place.line)
                       : enumeration->add_element(name, place.file, place.line);
    if (added) return true;
  }
  const std::string type_name = type ? type->get_name() : std::string();
  if (value) {
    const std::string text = name + " = " + value->print(0);
    report_error_at(at.begin(), "failed to add enum element ", text.c_str(), " to enum ",
                    type_name.c_str());
  } else {
    report_error_at(at.begin(), "failed to add enum element ", name.c_str(), " to enum ",
                    type_name.c_str());
  }
  return false;
}

}  // namespace

DatatypePtr enum_int_type(const scope_arg& scope) {
  return scope ? scope->find_type("int", true) : nullptr;
}

DatatypePtr make_enum_type_impl(const position_range& at, const scope_arg& scope,
                                const std::string& name, const DatatypePtr& base) {
  return std::make_shared<CEnumType>(SourceRange{at.begin(), at.end()}, scope, name.c_str(),
                                     base);
}

void enum_set_defined(const DatatypePtr& type) {
  if (auto enumeration = as_enum(type)) enumeration->set_has_body();
}

DatatypePtr register_enum_impl(const position_range& at, const scope_arg& scope,
                               const DatatypePtr& type) {
  auto enumeration = as_enum(type);
  if (!enumeration || !scope) return nullptr;
  const std::string name = enumeration->get_name();
  if (enumeration->has_body()) {
    // An unnamed enum has no name to meet its first reading by: the enum
    // of the scope read from the same text is this one.
    if (enumeration->is_unnamed()) {
      for (const auto& entry : scope->get_types()) {
        auto known = as_enum(entry.second);
        if (known && known.get() != enumeration.get() && known->is_unnamed() &&
            known->get_source_range().begin == enumeration->get_source_range().begin &&
            same_enum_by_value(scope, *known, *enumeration))
          return entry.second;
      }
    }
    DatatypePtr registered = scope->add_type(type);
    if (registered == type) return registered;
    // The type table's own equality does not look at element values: an
    // enum already there is this one only when its values are the same.
    DatatypePtr known = registered ? registered : scope->find_type(name.c_str(), false);
    if (!known) return nullptr;
    auto known_enum = as_enum(known);
    if (known_enum && same_enum_by_value(scope, *known_enum, *enumeration)) return known;
    const std::string place = position_to_string(known->get_source_range().begin);
    report_error_at(at.begin(), "data type '", name.c_str(), "' already defined on ",
                    place.c_str());
    return nullptr;
  }
  if (DatatypePtr known = scope->find_type(name.c_str(), true)) return known;
  // A text read again is refused again, but reported and counted once.
  if (!first_report_in_unit(scope, "unknown enum " + iterator_position_text(at.begin()) + name))
    return nullptr;
  report_error_at(at.begin(), "unknown enum '", name.c_str());
  return nullptr;
}

bool enum_element_add_impl(const position_range& at, const scope_arg& scope,
                           const DatatypePtr& type, const std::string& name,
                           const std::shared_ptr<COperand>& value) {
  return add_element(at, scope, type, name, value);
}

bool enum_element_add_def_impl(const position_range& at, const scope_arg& scope,
                               const DatatypePtr& type, const std::string& name) {
  return add_element(at, scope, type, name, nullptr);
}

void enum_error_impl(const position_range& at, const scope_arg& scope, const char* text) {
  if (first_report_in_unit(scope, "parse fault " + iterator_position_text(at.begin()) + text))
    report_error_at(at.begin(), text);
}

}  // namespace halcyra
}  // namespace tarvix
