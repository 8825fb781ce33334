#include "grammar/grammar_pragma.h"

#include <boost/phoenix.hpp>

#include "driver/print_manager.h"

namespace tarvix {
namespace halcyra {

void unexpected_identifier_error_impl(const position_range& at) {
  std::string name(at.begin().position, at.end().position);
  report_error_at(at.begin(), "unexpected identifier '", name.c_str(), "'");
}

// After an identifier in the address place there is no record: the values
// are still read, so the line ends where it would, but nothing keeps them
// and the rule's result stays a null record, which the top level drops.
grammar_pragma::grammar_pragma()
    : grammar_pragma::base_type(start),
      enums(lookup),
      datatypes(lookup, enums),
      expression(lookup, datatypes) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_r1;
  using qi::_val;
  using qi::lit;
  using qi::standard::no_case;
  namespace phx = boost::phoenix;

  start = lit('#') >> lit("pragma") >> (data(_r1) | clock_freq | optimize | config);

  data = no_case["data"] >>
         (literal.integer_const[_a = phx::bind(&make_data_control, _1), _val = _a] |
          qi::raw[identifier.identifier][phx::bind(&unexpected_identifier_error_impl, _1)]) >>
         ',' >>
         ((expression.stat(_r1)[phx::bind(&add_data_item, _a, phx::construct<data_item>(_1))] |
           string.start[phx::bind(&add_data_item, _a, phx::construct<data_item>(_1))]) %
          ',');

  clock_freq = no_case["clock_freq"] >>
               literal.integer_const[_val = phx::bind(&make_clock_control, _1)];

  optimize = no_case["optimize"] >> string.start[_val = phx::bind(&make_opt_control, _1)];

  config = no_case["config"][_a = phx::bind(&make_config_control), _val = _a] >>
           ((identifier.identifier[_b = _1] >> qi::raw[lit('=')][_c = _1] >>
             (literal.integer_const[phx::bind(&config_value_impl, _c, _a, _b, _1)] |
              identifier.identifier[phx::bind(&config_setting_impl, _c, _a, _b, _1)])) %
            ',');
}

}  // namespace halcyra
}  // namespace tarvix
