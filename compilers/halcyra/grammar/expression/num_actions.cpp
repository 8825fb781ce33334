/*
 * Folds constant expressions straight to int64_t values, keeping no operand tree. Errors leave in
 * two ways: some are reported at the operator and a fallback value is returned, others clear
 * `pass` silently. `pass` is never set to true here, so the caller has to start it as true. Names
 * are resolved through the template binding first and the enumerators of the enclosing scopes
 * later.
 */
#include "grammar/expression/num_actions.h"

#include <limits>
#include <vector>

#include "driver/print_manager.h"
#include "grammar/types/plaintype_actions.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {

namespace {

// Signed overflow is undefined in C++, so sums are formed in uint64_t and only the bit pattern
// comes back: INT64_MAX + 1 turns into INT64_MIN.
int64_t wrap(uint64_t value) { return static_cast<int64_t>(value); }

}  // namespace

int64_t num_binary_op_impl(const position_range& at, const std::string& op, int64_t left,
                           int64_t right) {
  const uint64_t a = static_cast<uint64_t>(left);
  const uint64_t b = static_cast<uint64_t>(right);
  if (op == "+") return wrap(a + b);
  if (op == "-") return wrap(a - b);
  if (op == "*") return wrap(a * b);
  if (op == "/" || op == "%") {
    if (right == 0) {
      report_error_at(at.begin(), "division by zero");
      return 0;
    }
    // The quotient 2^63 has no int64_t value, which makes both / and % undefined for this pair, so
    // it is answered before either operator runs.
    if (left == std::numeric_limits<int64_t>::min() && right == -1)
      return op == "/" ? left : 0;
    return op == "/" ? left / right : left % right;
  }
  // Masking the unsigned count keeps it in 0 to 63 even when negative: 65 shifts by 1, -1 by 63.
  // The right shift below uses the signed left operand to keep its sign, so -8 >> 1 is -4.
  if (op == "<<") return wrap(a << (b & 63));
  if (op == ">>") return left >> (b & 63);
  if (op == "<") return left < right;
  if (op == "<=") return left <= right;
  if (op == ">") return left > right;
  if (op == ">=") return left >= right;
  if (op == "==") return left == right;
  if (op == "!=") return left != right;
  // Both sides arrive as finished values, so nothing is short-circuited: in 0 && (1 / 0) the
  // division has already been reported.
  if (op == "&&") return left != 0 && right != 0;
  if (op == "||") return left != 0 || right != 0;
  if (op == "&") return left & right;
  if (op == "|") return left | right;
  if (op == "^") return left ^ right;
  report_internal_error_at(at.begin(), "unknown operation ", op.c_str());
  return 0;
}

int64_t num_ternary_impl(int64_t condition, int64_t second, int64_t third) {
  return condition != 0 ? second : third;
}

int64_t num_negate_impl(int64_t value) { return wrap(0 - static_cast<uint64_t>(value)); }

int64_t num_cast_impl(const position_range& at, int64_t value,
                      const std::shared_ptr<IDatatype>& type) {
  if (!type || type->is_pointer()) {
    report_error_at(at.begin(), "invalid cast");
    return value;
  }
  // Truth is taken from the whole value before any narrowing: 256 gives 1, where its low 8 bits
  // alone would give 0.
  if (type->get_kind() == kBoolKind) return value != 0;
  const bool is_signed = type->is_signed();
  switch (type->get_size()) {
    case 8:
      // The inner cast drops the high bits and the outer one widens by the type's sign: 200
      // becomes -56 as signed and stays 200 as unsigned.
      return is_signed ? static_cast<int64_t>(static_cast<int8_t>(value))
                       : static_cast<int64_t>(static_cast<uint8_t>(value));
    case 16:
      return is_signed ? static_cast<int64_t>(static_cast<int16_t>(value))
                       : static_cast<int64_t>(static_cast<uint16_t>(value));
    case 24:
    case 32:
      return is_signed ? static_cast<int64_t>(static_cast<int32_t>(value))
                       : static_cast<int64_t>(static_cast<uint32_t>(value));
    default:
      report_error_at(at.begin(), "invalid cast");
      return value;
  }
}

namespace {

// An enumeration constant of the name, from the scope outwards; a variable
// or a parameter of the name in a nearer scope hides it, as it hides it in
// an expression.
bool enumerator_value(const scope_arg& scope, const std::string& name, int64_t& value) {
  // The first scope that knows the name decides, so the order of this chain is what makes hiding
  // work.
  std::vector<std::shared_ptr<CScope>> chain{scope};
  for (const auto& outer : scope->get_ancestors_holding(kNameSymbols)) chain.push_back(outer.first);
  for (const auto& current : chain) {
    boost::optional<const_value> element;
    uint32_t file = 0;
    uint16_t line = 0;
    // A constant found here ends the search even if it has no integer form; the result is then
    // false and no outer scope is asked.
    if (current->find_enum_element(nullptr, name, &element, &file, &line) && element)
      return const_value_as_integer(&*element, value);
    if (current->find_var(name, false)) return false;
    if (std::dynamic_pointer_cast<CFunction>(current) &&
        current->find_param_by_name(name.c_str(), false))
      return false;
  }
  return false;
}

}  // namespace

// An enumerator is tried only when the template does not declare the name, so a value parameter
// hides an enumerator of the same name.
bool num_template_value_impl(const scope_arg& scope, const std::string& name, int64_t& value) {
  if (!scope) return false;
  ConstantPtr bound = find_template_value(scope, current_instance_context(), name);
  boost::optional<const_value> held = bound ? bound->get_value() : boost::none;
  if (held) return const_value_as_integer(&*held, value);
  TemplatePtr templ = scope->get_template();
  std::shared_ptr<template_val_param> param = templ ? templ->find_val_param(name) : nullptr;
  if (!param) return enumerator_value(scope, name, value);
  held = param->has_default() ? param->constant->get_value() : boost::none;
  if (held) return const_value_as_integer(&*held, value);
  // With 1, an expression such as 8 / N still folds; 0 would report a division by zero.
  value = 1;
  return true;
}

uint32_t query_kind(const std::shared_ptr<IDatatype>& type) {
  if (!type) return kNoKind;
  uint32_t kind = type->get_kind();
  if (kind == kScopeKind) {
    if (auto scope = type->as_scope()) return scope->get_container_kind();
  }
  return kind;
}

// Sizes are held in bits: a 32-bit type answers 32 for unit 1 and 4 otherwise.
int64_t num_sizeof_impl(const position_range&, const std::shared_ptr<IDatatype>& type, int unit,
                        bool& pass) {
  if (!type || type->get_kind() == kDummyKind) {
    pass = false;
    return 0;
  }
  uint16_t bits = type->get_size();
  return unit == 1 ? bits : bits >> 3;
}

namespace {

int64_t query(const std::shared_ptr<IDatatype>& type, bool& pass, bool (*test)(uint32_t)) {
  if (!type || type->get_kind() == kDummyKind) {
    pass = false;
    return 0;
  }
  return test(query_kind(type)) ? 1 : 0;
}

}  // namespace

int64_t num_isenum_impl(const position_range&, const std::shared_ptr<IDatatype>& type,
                        bool& pass) {
  return query(type, pass, [](uint32_t kind) { return kind == 4; });
}

int64_t num_isclass_impl(const position_range&, const std::shared_ptr<IDatatype>& type,
                         bool& pass) {
  return query(type, pass, [](uint32_t kind) { return kind == 2 || kind == 5; });
}

int64_t num_isunion_impl(const position_range&, const std::shared_ptr<IDatatype>& type,
                         bool& pass) {
  return query(type, pass, [](uint32_t kind) { return kind == 3; });
}

int64_t num_isfptr_impl(const position_range& at, const std::shared_ptr<IDatatype>& type,
                        bool& pass) {
  // Caught before query() so that `pass` stays untouched after the report; a null type still goes
  // on to query() and clears it.
  if (type && type->get_kind() == kDummyKind) {
    report_error_at(at.begin(), "invalid operand of 'isfptr' expression");
    return 0;
  }
  return query(type, pass, [](uint32_t kind) { return kind == 6; });
}

}  // namespace halcyra
}  // namespace tarvix
