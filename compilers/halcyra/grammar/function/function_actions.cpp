#include "grammar/function/function_actions.h"

#include "driver/print_manager.h"
#include "grammar/declaration/declaration_actions.h"
#include "grammar/grammar_common.h"
#include "symbols/source_position.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

SourceRange range_of(const position_range& at) { return SourceRange{at.begin(), at.end()}; }

// The passing mode of a parameter written "indirect" (0 is direct).
constexpr uint8_t kIndirectPassing = 2;

bool add_param_var(const scope_arg& scope, const VarPtr& variable, bool indirect) {
  FunctionPtr function = scope ? scope->as_function() : nullptr;
  if (!variable || !function) return false;
  check_written_rom_shape(variable->get_pos().begin, variable->get_type());
  // A parameter written as an array, `char s[]`, `char s[8]` or
  // `int m[][3]`, is a pointer to its first element, as the callers pass
  // it; of two or more dimensions it keeps them to index its rows.
  const std::vector<uint16_t> dimensions = variable->GetDimensions();
  if (!dimensions.empty() && variable->get_type())
    if (DatatypePtr pointer = scope->create_pointer_type(variable->get_type(), false, true)) {
      variable->set_type(pointer);
      variable->clear_dimensions();
      if (dimensions.size() > 1) variable->set_pointee_dimensions(dimensions);
    }
  function->add_param(variable, boost::none);
  if (indirect) variable->set_passing_mode(kIndirectPassing);
  return true;
}

// A record counts only when it names a template: the top level hands a
// new empty record to every item.
bool is_specialisation(const SpecialisationPtr& record) { return record && record->templ; }

}  // namespace

FunctionPtr create_function(const position_range& at, const scope_arg& scope,
                            const std::vector<std::string>& storage_words,
                            const DatatypePtr& return_type, const std::string& name,
                            bool is_inline, bool is_system) {
  // The value comes back in a variable of the return type; a refused rom
  // type is reported and the function still made.
  check_written_rom_shape(at.begin(), return_type);
  auto function =
      std::make_shared<CFunction>(range_of(at), name.c_str(), scope, return_type, is_inline,
                                  is_system);
  for (const std::string& word : storage_words) {
    if (word == "static") {
      function->set_static(true);
      function->set_extern(false);
    } else if (word == "extern") {
      function->set_extern(true);
    }
  }
  return function;
}

bool declare_param(const scope_arg& scope, const VarPtr& variable, bool indirect,
                   bool written_volatile) {
  // As for a variable, the parameter's code is what it is without, and
  // what it points at ("volatile u8 *p") or its own address is volatile to
  // overloads and deduction.
  if (variable && written_volatile) variable->set_written_volatile(true);
  return add_param_var(scope, variable, indirect);
}

bool declare_unnamed_param(const position_range& at, const scope_arg& scope,
                           const DatatypePtr& type, bool indirect, bool written_volatile) {
  if (!type) return false;
  if (!scope || !scope->as_function()) {
    report_error_at(at.begin(), "internal error, scope is not a function");
    return false;
  }
  auto variable = std::make_shared<CVar>(range_of(at), "", type);
  if (written_volatile) variable->set_written_volatile(true);
  return add_param_var(scope, variable, indirect);
}

bool declare_fptr_param(const position_range& at, const scope_arg& scope,
                        const std::vector<DatatypePtr>& param_types, const std::string& name,
                        const DatatypePtr& return_type) {
  if (!scope || !scope->as_function()) return false;
  check_written_fptr_rom(at.begin(), return_type, param_types);
  DatatypePtr type = scope->add_type(
      create_fptr_type(range_of(at), scope, return_type, param_types, nullptr));
  if (!type) return false;
  return add_param_var(scope, std::make_shared<CVar>(range_of(at), name.c_str(), type), false);
}

bool param_identifier_error(const position_range& at, const std::string& identifier) {
  report_error_at(at.begin(), "unexpected identifyer '", identifier.c_str(),
                  "', data type expected");
  return false;
}

bool param_constant_error(const position_range& at, const constant_value& value) {
  const std::string text = const_value_to_text(value);
  report_error_at(at.begin(), "unexpected constant '", text.c_str(), "', data type expected");
  return false;
}

void set_function_address(const scope_arg& scope, int64_t value) {
  if (FunctionPtr function = scope ? scope->get_function() : nullptr)
    function->set_fixed_address(AddressValue(static_cast<uint32_t>(value)));
}

void set_function_address_name(const scope_arg& scope, const std::string& name) {
  if (FunctionPtr function = scope ? scope->get_function() : nullptr)
    function->set_fixed_address(AddressValue(name));
}

FunctionPtr declare_function(const position_range& at, const scope_arg& scope,
                             const scope_arg& target, const SpecialisationPtr& record,
                             const FunctionPtr& function, bool allow_nested) {
  if (!function || !target) return nullptr;
  if (!allow_nested && scope && scope->get_parent()) {
    report_error_at(at.begin(), "local functions are not supported");
    return nullptr;
  }
  if (is_specialisation(record)) function->set_specialisation(record);
  FunctionPtr result;
  FunctionPtr earlier =
      target->find_declaration(function, function->get_specialisation(), false);
  if (!earlier) {
    // A variable of the name (a register of the device header) would be
    // what a call finds.
    if (std::shared_ptr<CVar> variable = target->find_var(function->get_name(), false)) {
      report_error_at(at.begin(), "failed to add function '", function->get_name().c_str(),
                      "', variable with this name already declared on ",
                      declared_at(*variable).c_str());
      return function;
    }
    result = target->add_function(function);
  } else if (earlier == function) {
    result = function;
  } else if (!earlier->has_body()) {
    result = target->replace_function(function, earlier);
  } else if (function->has_body() || allow_nested) {
    // A definition reaches here before its body mark is set (allow_nested
    // says it is one).
    const std::string text = "function " + earlier->get_type_name() + " already defined on " +
                             position_to_string(earlier->get_source_range().begin);
    report_error_at(at.begin(), text.c_str());
    return function;
  } else {
    result = earlier;
  }
  if (!result) report_error_at(at.begin(), "failed to add function (reason unknown)");
  return result;
}

bool set_function_body(const FunctionPtr& function, const scope_arg& body) {
  if (!function || !body) return false;
  boost::optional<SourceRange> range = body->get_body_range();
  if (!range) return false;
  function->set_has_body();
  function->set_body_range(*range);
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
