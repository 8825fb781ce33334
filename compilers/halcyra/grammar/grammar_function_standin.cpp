/*
 * Recognises a function by its outline, balancing brackets and building nothing.
 */
#include "grammar/grammar_function_standin.h"

namespace tarvix {
namespace halcyra {

grammar_function_standin::grammar_function_standin()
    : grammar_function_standin::base_type(start) {
  using qi::char_;
  using qi::lit;
  word = (qi::alpha | char_('_')) >> *(qi::alnum | char_("_$"));
  quoted = (lit('"') >> *((lit('\\') >> char_) | (char_ - char_("\"\n"))) >> lit('"')) |
           (lit('\'') >> *((lit('\\') >> char_) | (char_ - char_("'\n"))) >> lit('\''));
  parens = lit('(') >> *(parens | qi::lexeme[quoted] | (char_ - char_("()"))) >> lit(')');
  // Quoted text is tried before single characters, so the brace in { c = '}'; } closes nothing;
  // lexeme keeps the skipper out of the quotes.
  body = lit('{') >> *(body | qi::lexeme[quoted] | (char_ - char_("{}"))) >> lit('}');
  start = +(qi::lexeme[word] | char_("*&")) >> parens >> (+lit(';') | body);
}

}  // namespace halcyra
}  // namespace tarvix
