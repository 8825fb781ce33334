// Literal constants: integers (with character and truth constants) as
// signed 64-bit values, reals as doubles. Suffixes are read and dropped.
#pragma once

#include <cstdint>
#include <string>

#include <boost/variant.hpp>

#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

// Alternative 0: an integer, 1: a real.
using constant_value = boost::variant<int64_t, double>;

double make_real_impl(int64_t integer_part, const std::string& fraction_digits, bool negative);
double apply_exponent_impl(double value, int64_t exponent, bool negate);

struct grammar_literal : qi::grammar<my_position_iterator, constant_value(), grammar_skipper> {
  grammar_literal();
  grammar_literal(const grammar_literal&) = delete;
  grammar_literal& operator=(const grammar_literal&) = delete;

  qi::rule<my_position_iterator, constant_value(), grammar_skipper> start;
  qi::rule<my_position_iterator, int64_t(), grammar_skipper> char_const, integer_const;
  qi::rule<my_position_iterator, double(), grammar_skipper,
           qi::locals<int64_t, int64_t, std::string, bool>>
      real_const;
  qi::rule<my_position_iterator, int64_t()> char_element;
  qi::symbols<char, int64_t> escapes;
};

// The one of the calling thread that the other grammars read with: it keeps
// nothing of a parse, and its rules never change once made.
const grammar_literal& shared_grammar_literal();

}  // namespace halcyra
}  // namespace tarvix
