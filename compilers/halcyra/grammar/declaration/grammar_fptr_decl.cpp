#include "grammar/declaration/grammar_fptr_decl.h"

#include <boost/phoenix.hpp>

#include "grammar/declaration/declaration_actions.h"

namespace tarvix {
namespace halcyra {

grammar_fptr_decl::grammar_fptr_decl(const lookup_list& lookup_, grammar_expression& expression_)
    : grammar_fptr_decl::base_type(start), lookup(lookup_), expression(expression_) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_d;
  using qi::_e;
  using qi::_f;
  using qi::_g;
  using qi::_h;
  using qi::_r1;
  using qi::_r2;
  using qi::_r3;
  using qi::eps;
  using qi::lit;
  namespace phx = boost::phoenix;
  grammar_datatype& types = expression.datatypes;

  start = fptr_decl(_r1, _r2, _r3);

  // An array of function pointers takes its dimensions after the name and
  // a braced list of initialisers; "* const" makes the pointers read-only,
  // written by their initialisers alone.
  fptr_decl =
      types.transform(_r1, _r2)[_f = _1] >> lit('(') >> lit('*') >>
      (types.kw_const[_h = true] | eps[_h = false]) >> expression.here[_a = _1] >>
      identifier[_c = _1] >> -types.element.dimensions(_r1, _g) >> lit(')') >> lit('(') >>
      ((types(_r1)[_e = _1] >> types.transform(_r1, _e)[phx::push_back(_b, _1)] >> -identifier) %
       ',') >>
      lit(')') >>
      -(lit('=') >>
        ((eps(phx::bind(&has_dimensions, _g)) >>
          qi::raw[init_list(phx::bind(&make_private_scope, _r1))][_d = _1]) |
         qi::raw[expression.assignment(_r1, false)][_d = _1])) >>
      +lit(';') >>
      eps[phx::bind(&declare_fptr_variable, phx::cref(lookup), _a, _r1, _f, _b, _c, _g, _d,
                    _r3)] >>
      (eps(!_h) | eps[phx::bind(&make_fptr_variable_const, _r1, _c)]);

  // Read only to find its end, as a declaration's initialiser is.
  init_list = lit('{') >> ((init_list(_r1) | expression.assignment(_r1, false)) % ',') >>
              lit('}');
}

}  // namespace halcyra
}  // namespace tarvix
