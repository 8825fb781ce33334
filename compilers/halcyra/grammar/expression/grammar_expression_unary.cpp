// The prefix operators, the type queries, sizeof, casts and the postfix
// increment and decrement.
#include <boost/phoenix.hpp>

#include "grammar/declaration/type_actions.h"
#include "grammar/expression/grammar_expression.h"
#include "grammar/parse_stack_guard.h"

namespace tarvix {
namespace halcyra {

void grammar_expression::define_unary() {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_r1;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  namespace phx = boost::phoenix;
  const auto fail = !eps;

  // Where the next token begins is taken in place (qi::raw[eps], what
  // `here` reads) by the rules every operand enters, without a rule call.
  // _a the type, _b where it begins, _c the mark then; the reading is
  // noted for primary. A type begins with a word (or a byte the identifier
  // reports), so at any other character the reading fails at once, as
  // datatypes would without a trace.
  full_type =
      qi::raw[eps][_b = _1, _c = phx::bind(&reading_mark_now)] >>
      ((&qi::standard::char_("a-zA-Z_$\x80-\xff") >> datatypes(_r1)[_a = _1] >>
        eps[phx::bind(&grammar_expression::note_type_reading, this, _b, _r1, _c, false)]) |
       (eps[phx::bind(&grammar_expression::note_type_reading, this, _b, _r1, _c, true)] >>
        fail)) >>
      datatypes.transform(_r1, _a)[_val = _1];

  // Each query reads a type or else an expression between parentheses; when
  // neither follows, "invalid operand" is reported at the keyword.
  // Prefix operators and casts recurse here without passing assignment.
  // Every prefix operator and query word begins with one of a few
  // characters: at any other (a number, a name, a parenthesis) they are
  // passed over at once instead of failing one after the other, which no
  // action sees.
  unary =
      qi::raw[eps][qi::_pass = phx::bind(&parse_stack_room, _1)] >>
     ((&qi::standard::char_("-+*&!~si_") >>
      ((qi::raw[lit("++")][_a = _1] >> unary(_r1)[_val = phx::bind(&increment_impl, _a, _r1, _1, 0)]) |
      (qi::raw[lit("--")][_a = _1] >> unary(_r1)[_val = phx::bind(&decrement_impl, _a, _r1, _1, 0)]) |
      (qi::raw[lit('*')][_a = _1] >> unary(_r1)[_val = phx::bind(&deref_impl, _a, _r1, _1)]) |
      (qi::raw[lit('&')][_a = _1] >>
       unary(_r1)[_val = phx::if_else(phx::bind(&is_function_name, _a, _r1, _1), _1,
                                      phx::bind(&address_of_impl, _a, _r1, _1))]) |
      (qi::lexeme[lit('+') >> !lit('+')] >> unary(_r1)[_val = _1]) |
      (qi::raw[qi::lexeme[lit('-') >> !lit('-')]][_a = _1] >>
       unary(_r1)[_val = phx::bind(&negation_impl, _a, _r1, _1)]) |
      (qi::raw[lit('!')][_a = _1] >> unary(_r1)[_val = phx::bind(&logical_not_impl, _a, _r1, _1)]) |
      (qi::raw[lit('~')][_a = _1] >> unary(_r1)[_val = phx::bind(&bitwise_not_impl, _a, _r1, _1)]) |
      (qi::raw[lit("sizeof")][_a = _1] >> lit('(') >>
       (full_type(_r1)[_val = phx::bind(&sizeof_type_impl, _a, _r1, _1, 0)] |
        stat(_r1)[_val = phx::bind(&sizeof_expr_impl, phx::cref(lookup), _a, _r1, _1, 0)] |
        (eps[phx::bind(&invalid_operand_impl, _a)] >> fail)) >>
       lit(')')) |
      (qi::raw[lit("_sizeof")][_a = _1] >> lit('(') >>
       (full_type(_r1)[_val = phx::bind(&sizeof_type_impl, _a, _r1, _1, 1)] |
        stat(_r1)[_val = phx::bind(&sizeof_expr_impl, phx::cref(lookup), _a, _r1, _1, 1)] |
        (eps[phx::bind(&invalid_operand_impl, _a)] >> fail)) >>
       lit(')')) |
      (qi::raw[lit("isenum")][_a = _1] >> lit('(') >>
       (full_type(_r1)[_val = phx::bind(&query_type_impl, _a, _r1, kIsenum, _1)] |
        stat(_r1)[_val = phx::bind(&query_expr_impl, phx::cref(lookup), _a, _r1, kIsenum, _1)] |
        (eps[phx::bind(&invalid_operand_impl, _a)] >> fail)) >>
       lit(')')) |
      (qi::raw[lit("isclass")][_a = _1] >> lit('(') >>
       (full_type(_r1)[_val = phx::bind(&query_type_impl, _a, _r1, kIsclass, _1)] |
        stat(_r1)[_val = phx::bind(&query_expr_impl, phx::cref(lookup), _a, _r1, kIsclass, _1)] |
        (eps[phx::bind(&invalid_operand_impl, _a)] >> fail)) >>
       lit(')')) |
      (qi::raw[lit("isunion")][_a = _1] >> lit('(') >>
       (full_type(_r1)[_val = phx::bind(&query_type_impl, _a, _r1, kIsunion, _1)] |
        stat(_r1)[_val = phx::bind(&query_expr_impl, phx::cref(lookup), _a, _r1, kIsunion, _1)] |
        (eps[phx::bind(&invalid_operand_impl, _a)] >> fail)) >>
       lit(')')) |
      (qi::raw[lit("isfptr")][_a = _1] >> lit('(') >>
       (full_type(_r1)[_val = phx::bind(&query_type_impl, _a, _r1, kIsfptr, _1)] |
        stat(_r1)[_val = phx::bind(&query_expr_impl, phx::cref(lookup), _a, _r1, kIsfptr, _1)] |
        (eps[phx::bind(&invalid_operand_impl, _a)] >> fail)) >>
       lit(')')))) |
      // A cast's type written with volatile, before or after the type, or
      // naming a type parameter bound to a volatile argument: the type read
      // is the plain one, and the cast points at volatile to the overloads.
      (qi::raw[lit('(')][_a = _1] >> eps[_c = false] >>
       -(&(-datatypes.kw_const >> datatypes.memory[_c = phx::bind(&says_volatile, _1)])) >>
       full_type(_r1)[_b = _1, _c = _c || phx::ref(datatypes.volatile_after_type) ||
                                    phx::ref(datatypes.volatile_argument_named)] >>
       lit(')') >>
       unary(_r1)[_val = phx::bind(&cast_impl, _a, _r1, _1, _b, _c)]) |
      (full_type(_r1)[_b = _1, _c = phx::ref(datatypes.volatile_argument_named)] >>
       qi::raw[lit('(')][_a = _1] >>
       unary(_r1)[_val = phx::bind(&cast_impl, _a, _r1, _1, _b, _c)] >> lit(')')) |
      (postfix(_r1)[_val = _1] >>
       -((qi::raw[lit("++")][_a = _1] >> eps[_val = phx::bind(&increment_impl, _a, _r1, _val, 1)]) |
         (qi::raw[lit("--")][_a = _1] >> eps[_val = phx::bind(&decrement_impl, _a, _r1, _val, 1)]))));
}

}  // namespace halcyra
}  // namespace tarvix
