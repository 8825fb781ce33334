#include "grammar/grammar_literal.h"

#include <cmath>

#include <boost/phoenix.hpp>

namespace tarvix {
namespace halcyra {

namespace {

// The double nearest to ten to the power n (exact up to 22).
double power_of_ten(double n) {
  static const double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (n >= 0 && n <= 22) return kExact[static_cast<int>(n)];
  return std::pow(10.0, n);
}

// An escape's number: its low 8 bits as a signed byte.
int64_t signed_low_byte(uint32_t number) { return static_cast<int8_t>(number & 0xFF); }

}  // namespace

double make_real_impl(int64_t integer_part, const std::string& fraction_digits, bool negative) {
  double value = static_cast<double>(integer_part);
  for (size_t k = 0; k < fraction_digits.size(); ++k)
    value += (fraction_digits[k] - '0') / power_of_ten(static_cast<double>(k + 1));
  return negative ? -value : value;
}

double apply_exponent_impl(double value, int64_t exponent, bool negate) {
  // A zero stays zero however large the exponent (no infinity times zero).
  if (value != 0 && exponent > 0) value *= power_of_ten(static_cast<double>(exponent));
  if (value != 0 && exponent < 0) value /= power_of_ten(-static_cast<double>(exponent));
  return negate ? -value : value;
}

grammar_literal::grammar_literal() : grammar_literal::base_type(start) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_d;
  using qi::_val;
  using qi::eps;
  using qi::lexeme;
  using qi::lit;
  using qi::standard::char_;
  using qi::standard::digit;
  using qi::standard::no_case;
  namespace phx = boost::phoenix;
  qi::uint_parser<uint32_t, 16, 1, -1> hex;
  qi::uint_parser<uint32_t, 2, 1, -1> binary;
  qi::uint_parser<uint32_t, 8, 1, -1> octal;
  qi::int_parser<int64_t, 10, 1, -1> decimal;
  // UL, L or U after an integer of any radix but the trailing-b binary
  // form, whose b would stand between.
  const auto suffix = qi::copy(no_case["ul"] | no_case['l'] | no_case['u']);

  escapes.add("a", 7)("b", 8)("f", 12)("n", 10)("r", 13)("t", 9)("v", 11)("'", 39)("\"", 34)(
      "\\", 92)("?", 63);
  char_element = (lit('\\') >> escapes)[_val = _1] |
                 (lit('\\') >> octal)[_val = phx::bind(&signed_low_byte, _1)] |
                 (lit("\\x") >> hex)[_val = phx::bind(&signed_low_byte, _1)] |
                 char_('\0', '\x7f')[_val = _1];
  char_const = lexeme['\'' >> char_element >> '\''];
  // true and false are words: "trueCount" is a name, not 1 and Count.
  integer_const = char_const[_val = _1] |
                  lexeme[lit("true") >> !char_("a-zA-Z0-9_$")][_val = 1] |
                  lexeme[lit("false") >> !char_("a-zA-Z0-9_$")][_val = 0] |
                  lexeme[no_case["0x"] >> hex >> -suffix][_val = _1] |
                  lexeme[no_case["0b"] >> binary >> -suffix][_val = _1] |
                  lexeme[binary >> no_case['b']][_val = _1] |
                  lexeme['0' >> octal >> -suffix][_val = _1] |
                  lexeme[decimal >> -suffix][_val = _1];
  real_const =
      (lit('-')[_d = true] | lit('+')[_d = false] | eps[_d = false]) >>
      (lexeme[(decimal[_a = _1] | eps[_a = 0]) >> '.' >> *digit[_c += _1] >> -lit('f') >>
              eps[_val = phx::bind(&make_real_impl, _a, _c, _d)] >>
              -(char_("eE") >> decimal[_val = phx::bind(&apply_exponent_impl, _val, _1, false)])] |
       lexeme[decimal[_a = _1] >> char_("eE") >> decimal[_b = _1] >>
              eps[_val = phx::bind(&apply_exponent_impl, phx::static_cast_<double>(_a), _b, _d)]]);
  start = real_const[_val = _1] | integer_const[_val = _1];
}

const grammar_literal& shared_grammar_literal() {
  thread_local const grammar_literal grammar;
  return grammar;
}

}  // namespace halcyra
}  // namespace tarvix
