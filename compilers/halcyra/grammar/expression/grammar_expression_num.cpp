/*
 * Evaluates a constant expression while parsing it, with one rule per precedence level and no tree
 * in between. Control descends from stat through the conditional and the binary levels to unary
 * and primary, and parentheses lead back to stat. Each binary level folds its operands from left
 * to right, handing the operator's position and spelling to a shared action. Types in casts and
 * queries come from the data-type grammar, which is held by reference.
 */
#include "grammar/expression/grammar_expression_num.h"

#include <boost/phoenix.hpp>

#include "grammar/expression/num_actions.h"
#include "grammar/parse_stack_guard.h"

namespace tarvix {
namespace halcyra {

grammar_expression_num::grammar_expression_num(const lookup_list&, grammar_datatype& datatypes_)
    : grammar_expression_num::base_type(start), datatypes(datatypes_) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_pass;
  using qi::_r1;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  using qi::string;
  namespace phx = boost::phoenix;

  // Matches nothing, but raw skips blanks first, so the range marks where the next token begins.
  here = qi::raw[eps];
  start = stat(_r1)[_val = _1];
  // Every operand in parentheses comes through here, and every prefix
  // operator through `unary`: each asks the stack guard first.
  stat = here[_pass = phx::bind(&parse_stack_room, _1)] >> conditional(_r1)[_val = _1];

  // Both branches are parsed and evaluated, whichever is taken.
  conditional = logical(_r1)[_val = _1] >>
                -(lit('?') >> conditional(_r1)[_a = _1] >> lit(':') >>
                  conditional(_r1)[_val = phx::bind(&num_ternary_impl, _val, _a, _1)]);

  // Both operators share this level, so 1 || 0 && 0 is (1 || 0) && 0, which is 0 where C gives 1.
  logical = bitwise(_r1)[_val = _1] >>
            *(qi::raw[string("||") | string("&&")][_a = _1, _b = phx::construct<std::string>(
                                                                   phx::begin(_1), phx::end(_1))] >>
              bitwise(_r1)[_val = phx::bind(&num_binary_op_impl, _a, _b, _val, _1)]);
  // The tests before | and & leave the first character of || and && to the logical level.
  bitwise = comparison(_r1)[_val = _1] >>
            *(qi::raw[(!lit("||") >> string("|")) | (!lit("&&") >> string("&")) | string("^")]
                     [_a = _1, _b = phx::construct<std::string>(phx::begin(_1), phx::end(_1))] >>
              comparison(_r1)[_val = phx::bind(&num_binary_op_impl, _a, _b, _val, _1)]);
  // The two-character operators come before < and >; otherwise "<=" would match as "<" and leave a
  // '=' that no operand can begin with. Equality has no level of its own: 3 == 3 < 2 is (3 == 3) <
  // 2, which is 1.
  comparison = shift(_r1)[_val = _1] >>
               *(qi::raw[string("<=") | string(">=") | string("<") | string(">") | string("==") |
                         string("!=")][_a = _1, _b = phx::construct<std::string>(phx::begin(_1),
                                                                                 phx::end(_1))] >>
                 shift(_r1)[_val = phx::bind(&num_binary_op_impl, _a, _b, _val, _1)]);
  // Shifts are read below comparison, so "<<" is already consumed before a single '<' is tried.
  shift = additive(_r1)[_val = _1] >>
          *(qi::raw[string("<<") | string(">>")]
                   [_a = _1, _b = phx::construct<std::string>(phx::begin(_1), phx::end(_1))] >>
            additive(_r1)[_val = phx::bind(&num_binary_op_impl, _a, _b, _val, _1)]);
  additive = multiplicative(_r1)[_val = _1] >>
             *(qi::raw[string("+") | string("-")]
                      [_a = _1, _b = phx::construct<std::string>(phx::begin(_1), phx::end(_1))] >>
               multiplicative(_r1)[_val = phx::bind(&num_binary_op_impl, _a, _b, _val, _1)]);
  multiplicative = unary(_r1)[_val = _1] >>
                   *(qi::raw[string("*") | string("/") | string("%")]
                            [_a = _1, _b = phx::construct<std::string>(phx::begin(_1),
                                                                       phx::end(_1))] >>
                     unary(_r1)[_val = phx::bind(&num_binary_op_impl, _a, _b, _val, _1)]);

  type_operand = lit('(') >> cast_type(_r1)[_val = _1] >> lit(')');
  // The type read first is passed on to transform as an argument, and the value is what transform
  // yields.
  cast_type = datatypes(_r1)[_a = _1] >> datatypes.transform(_r1, _a)[_val = _1];

  // The order of alternatives matters: a cast is tried before primary, which then reads "(1 + 2)"
  // as plain parentheses once no type is found in them. A cast applies to the next unary operand
  // only, so (unsigned char)300 + 1 is 44 + 1. The lexemes refuse a doubled sign, so "- -5" is two
  // negations but "--5" is not. The type queries receive _pass, through which their actions can
  // reject the match.
  unary =
      here[_pass = phx::bind(&parse_stack_room, _1)] >>
      ((qi::lexeme[lit('+') >> !lit('+')] >> unary(_r1)[_val = _1]) |
      (qi::lexeme[lit('-') >> !lit('-')] >> unary(_r1)[_val = phx::bind(&num_negate_impl, _1)]) |
      (lit('!') >> unary(_r1)[_val = !_1]) | (lit('~') >> unary(_r1)[_val = ~_1]) |
      (qi::raw[lit("sizeof")][_a = _1] >>
       type_operand(_r1)[_val = phx::bind(&num_sizeof_impl, _a, _1, 0, _pass)]) |
      (qi::raw[lit("_sizeof")][_a = _1] >>
       type_operand(_r1)[_val = phx::bind(&num_sizeof_impl, _a, _1, 1, _pass)]) |
      (qi::raw[lit("isenum")][_a = _1] >>
       type_operand(_r1)[_val = phx::bind(&num_isenum_impl, _a, _1, _pass)]) |
      (qi::raw[lit("isclass")][_a = _1] >>
       type_operand(_r1)[_val = phx::bind(&num_isclass_impl, _a, _1, _pass)]) |
      (qi::raw[lit("isunion")][_a = _1] >>
       type_operand(_r1)[_val = phx::bind(&num_isunion_impl, _a, _1, _pass)]) |
      (qi::raw[lit("isfptr")][_a = _1] >>
       type_operand(_r1)[_val = phx::bind(&num_isfptr_impl, _a, _1, _pass)]) |
      (qi::raw[lit('(')][_a = _1] >> cast_type(_r1)[_b = _1] >> lit(')') >>
       unary(_r1)[_val = phx::bind(&num_cast_impl, _a, _1, _b)]) |
      (cast_type(_r1)[_b = _1] >> qi::raw[lit('(')][_a = _1] >>
       unary(_r1)[_val = phx::bind(&num_cast_impl, _a, _1, _b)] >> lit(')')) |
      primary(_r1)[_val = _1]);

  // nullptr is tried before template_value, which would otherwise take it as an identifier to look
  // up.
  primary = (lit('(') >> stat(_r1)[_val = _1] >> lit(')')) | literal.integer_const[_val = _1] |
            lit("nullptr")[_val = 0] | template_value(_r1)[_val = _1];

  // A template's value parameter or an enumeration constant; any other
  // name ends the match before it.
  template_value = identifier[_a = _1] >> eps[_pass = phx::bind(&num_template_value_impl, _r1, _a,
                                                                 _val)];
}

}  // namespace halcyra
}  // namespace tarvix
