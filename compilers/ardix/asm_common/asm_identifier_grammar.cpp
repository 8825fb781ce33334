/*
 * Builds the name and string rules, both as lexemes so that the skipper cannot remove blanks or
 * comments inside a token.
 */
#include "asm_common/asm_identifier_grammar.h"

#include <boost/phoenix/function.hpp>
#include <boost/phoenix/operator.hpp>

namespace tarvix {
namespace ardix {

asm_identifier_grammar::asm_identifier_grammar() : asm_identifier_grammar::base_type(identifier) {
  namespace ascii = boost::spirit::ascii;
  boost::phoenix::function<to_str_impl> to_str;
  // The first character and the tail are separate attributes, so the action joins them: 'H' and
  // "IGH" give "HIGH".
  identifier = qi::lexeme[((ascii::char_('_') | ascii::alpha) >> *(ascii::char_('_') | ascii::alnum))
                              [qi::_val = to_str(qi::_1, qi::_2)]];
}

asm_string_grammar::asm_string_grammar() : asm_string_grammar::base_type(literal) {
  namespace ascii = boost::spirit::ascii;
  literal = qi::lexeme[qi::lit('"') >> *(ascii::char_ - '"') >> qi::lit('"')];
}

}  // namespace ardix
}  // namespace tarvix
