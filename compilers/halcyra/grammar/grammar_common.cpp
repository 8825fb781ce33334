#include "grammar/grammar_common.h"

#include <sstream>

#include <boost/phoenix.hpp>

#include "driver/job.h"
#include "driver/print_manager.h"
#include "grammar/parse_stack_guard.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

namespace {

struct AsControl : boost::static_visitor<std::shared_ptr<IControl>> {
  template <typename Control>
  std::shared_ptr<IControl> operator()(const std::shared_ptr<Control>& control) const {
    // The upcast keeps a null pointer null, which add_control_unit tests for.
    return control;
  }
};

scope_arg as_scope(const std::shared_ptr<CGlobal_Scope>& global) { return global; }

bool not_aborted() { return !abort_flag.load(); }

// Each attempt at a function gets a record of its own.
SpecialisationPtr new_specialisation() { return std::make_shared<SSpecialisation>(); }

}  // namespace

std::string const_value_to_text(const constant_value& value) {
  if (const int64_t* number = boost::get<int64_t>(&value)) return std::to_string(*number);
  // Default stream precision is six digits: 1.5 gives "1.5", 1234567.0 gives "1.23457e+06".
  std::ostringstream out;
  out << boost::get<double>(value);
  return out.str();
}

void unexpected_identifier_error(const position_range& at, const std::string& text) {
  if (parse_stack_exhausted()) return;
  report_error_at(at.begin(), "unexpected identifier '", text.c_str(), "'");
}

void unexpected_constant_error(const position_range& at, const constant_value& value) {
  if (parse_stack_exhausted()) return;
  std::string text = const_value_to_text(value);
  report_error_at(at.begin(), "unexpected constant '", text.c_str(), "'");
}

void unexpected_char_error(const position_range& at, const std::string& text) {
  report_error_at(at.begin(), "unexpected '", text.c_str(), "'");
}

void add_function_unit(const std::shared_ptr<CGlobal_Scope>& scope, const FunctionPtr& function) {
  if (!scope || !function || !function->has_body()) return;
  SUnit unit;
  unit.kind = kFunctionUnit;
  unit.scope = function;
  scope->add_unit(unit);
}

void add_control_unit(const std::shared_ptr<CGlobal_Scope>& scope, const ControlPtr& control) {
  std::shared_ptr<IControl> record = boost::apply_visitor(AsControl(), control);
  if (!record || !scope) return;
  SUnit unit;
  unit.kind = kPragmaUnit;
  unit.control = record;
  scope->add_unit(unit);
}

// lookup is declared ahead of declaration and function, so it exists when they receive it.
grammar_common::grammar_common(const std::shared_ptr<CGlobal_Scope>& global)
    : grammar_common::base_type(start, "unnamed-grammar"), declaration(lookup),
      function(lookup),
      global_(global) {
  using qi::_1;
  using qi::_a;
  using qi::_pass;
  using qi::eps;
  using qi::lit;
  namespace phx = boost::phoenix;
  auto scope = phx::bind(&as_scope, phx::cref(global_));

  // A raised abort flag fails eps, which ends the loop but not the rule. A '{' is reported and
  // then refused by eps(false), so it stays unread. raw[eps] saves the place after skipping, so
  // the message for a stray token names that token's own line.
  start = *(eps[_pass = phx::bind(&not_aborted)] >>
            (declaration.start(scope) |
             function.start(scope, scope, phx::bind(&new_specialisation))
                 [phx::bind(&add_function_unit, phx::cref(global_), _1)] |
             pragma.start(scope)[phx::bind(&add_control_unit, phx::cref(global_), _1)] |
             (qi::raw[lit('{')][phx::bind(&unexpected_char_error, _1, std::string("{"))] >>
              eps(false)))) >>
          qi::raw[eps][_a = _1] >>
          -(identifier.identifier[phx::bind(&unexpected_identifier_error, _a, _1)] |
            literal.start[phx::bind(&unexpected_constant_error, _a, _1)]);
  start.name("grammar_common::start");
}

}  // namespace halcyra
}  // namespace tarvix
