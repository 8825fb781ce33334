// The two-operand levels, assignment, the conditional and the entries.
#include <boost/phoenix.hpp>

#include "grammar/expression/grammar_expression.h"
#include "grammar/parse_stack_guard.h"

namespace tarvix {
namespace halcyra {

void grammar_expression::define_levels() {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_r1;
  using qi::_r2;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  namespace phx = boost::phoenix;
  using qi::string;

  here = qi::raw[eps];

  start = stat(_r1)[_val = _1];
  stat = assignment(_r1, false)[_val = _1] >> here;
  stat_t = assignment(_r1, true)[_val = _1] >> here;

  assign_ops.add("=", '=')("+=", '+')("-=", '-')("|=", '|')("&=", '&')("^=", '^')(">>=", '>')(
      "<<=", '<')("*=", '*')("/=", '/')("%=", '%');
  // Every operand in parentheses, argument and subscript comes through here;
  // its position is taken in place, as in unary, without a call of `here`.
  assignment =
      qi::raw[eps][qi::_pass = phx::bind(&parse_stack_room, _1)] >>
      eps[phx::bind(&grammar_expression::forget_template_readings, this)] >>
      conditional(_r1, _r2)[_val = _1] >>
      -(assign_ops[_b = _1] >> here[_a = _1] >>
        assignment(_r1, _r2)[_val = phx::bind(&assign_op_impl, _a, _r1, _b, _val, _1)]);

  conditional = logical(_r1, _r2)[_val = _1] >>
                -(qi::raw[lit('?')][_a = _1] >> conditional(_r1, _r2)[_b = _1] >> lit(':') >>
                  conditional(_r1, _r2)[_val = phx::bind(&ternary_impl, _a, _r1, _val, _b, _1)]);

  // Each level's operators are tried only where the next character can
  // begin one of them, so that an operand's end passes every level with one
  // look at that character instead of one failed try per operator.
  logical = bitwise(_r1, _r2)[_val = _1] >>
            *(&qi::standard::char_("|&") >> (string("||") | string("&&"))[_b = _1] >>
              here[_a = _1] >>
              bitwise(_r1, _r2)[_val = phx::bind(&binary_op_impl, _a, _r1, _b, _val, _1)]);

  bitwise = comparison(_r1, _r2)[_val = _1] >>
            *(&qi::standard::char_("|&^") >>
              (qi::lexeme[string("|") >> !lit('|')] | qi::lexeme[string("&") >> !lit('&')] |
               string("^"))[_b = _1] >>
              here[_a = _1] >>
              comparison(_r1, _r2)[_val = phx::bind(&binary_op_impl, _a, _r1, _b, _val, _1)]);

  // In template mode a '>' before '(' closes the argument list of a call.
  comparison = shift(_r1)[_val = _1] >>
               *(&qi::standard::char_("<>=!") >>
                 (string("<=") | string(">=") | string("<") |
                  (string(">") >> !(eps(_r2) >> lit('('))) | string("==") | string("!="))[_b = _1] >>
                 here[_a = _1] >>
                 shift(_r1)[_val = phx::bind(&binary_op_impl, _a, _r1, _b, _val, _1)]);

  shift = additive(_r1)[_val = _1] >>
          *(&qi::standard::char_("<>") >> (string("<<") | string(">>"))[_b = _1] >>
            here[_a = _1] >>
            additive(_r1)[_val = phx::bind(&binary_op_impl, _a, _r1, _b, _val, _1)]);

  additive = multiplicative(_r1)[_val = _1] >>
             *(&qi::standard::char_("+-") >> (string("+") | string("-"))[_b = _1] >>
               here[_a = _1] >>
               multiplicative(_r1)[_val = phx::bind(&binary_op_impl, _a, _r1, _b, _val, _1)]);

  multiplicative = unary(_r1)[_val = _1] >>
                   *(&qi::standard::char_("*/%") >>
                     (string("*") | string("/") | string("%"))[_b = _1] >> here[_a = _1] >>
                     unary(_r1)[_val = phx::bind(&binary_op_impl, _a, _r1, _b, _val, _1)]);
}

}  // namespace halcyra
}  // namespace tarvix
