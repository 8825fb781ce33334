/*
 * Reads an enum specifier around one type object, made before the body because the enumerators are
 * added to it as they are read. With or without a body, that object is then handed to
 * register_enum_impl, whose result becomes the rule's value.
 */
#include "grammar/declaration/grammar_enum.h"

#include <boost/phoenix.hpp>

#include "grammar/declaration/enum_actions.h"

namespace tarvix {
namespace halcyra {

grammar_enum::grammar_enum(const lookup_list& lookup)
    : grammar_enum::base_type(start, "unnamed-grammar"),
      datatypes(lookup, *this),
      expression(lookup, *this) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_r1;
  using qi::_r2;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  namespace phx = boost::phoenix;

  start = enum_spec(_r1)[_val = _1];

  // Without a ':' and type, enum_int_type supplies the base type. With a body, the closing brace
  // marks the type defined before registering it; a missing brace is reported instead.
  enum_spec =
      qi::raw[datatypes.kw_enum][_a = _1] >> -identifier[_b = _1] >>
      ((lit(':') >>
        datatypes.naked_datatype(_r1)[_val = phx::bind(&make_enum_type_impl, _a, _r1, _b, _1)]) |
       eps[_val = phx::bind(&make_enum_type_impl, _a, _r1, _b,
                            phx::bind(&enum_int_type, _r1))]) >>
      ((qi::raw[lit('{')][_c = _1] >> (enumerator(_r1, _val) % ',') >>
        (lit('}')[phx::bind(&enum_set_defined, _val),
                  _val = phx::bind(&register_enum_impl, _a, _r1, _val)] |
         eps[phx::bind(&enum_error_impl, _c, _r1, "missing closing curly bracket")])) |
       eps[_val = phx::bind(&register_enum_impl, _a, _r1, _val)]);

  // "A = 3" hands 3 to enum_element_add_impl in an action; a plain "A" is added inside an eps
  // predicate, so that call's result decides whether the enumerator matches.
  enumerator =
      qi::raw[eps][_a = _1] >>
      (identifier[_b = _1] | qi::raw[eps][phx::bind(&enum_error_impl, _1, _r1, "identifier expected")]) >>
      ((lit('=') >> expression.assignment(_r1, false)[phx::bind(&enum_element_add_impl, _a, _r1,
                                                                  _r2, _b, _1)]) |
       eps(phx::bind(&enum_element_add_def_impl, _a, _r1, _r2, _b)));
}

}  // namespace halcyra
}  // namespace tarvix
