#include "grammar/grammar_qualifier_words.h"

namespace tarvix {
namespace halcyra {

// A word ends only where no identifier character follows: "registers" is a
// name, not the qualifier and an s.
grammar_register::grammar_register() : grammar_register::base_type(start) {
  using qi::standard::char_;
  start = qi::lexeme[qi::standard::string("register") >> !char_("a-zA-Z0-9_$")];
}

grammar_const_auto::grammar_const_auto() : grammar_const_auto::base_type(start) {
  using qi::lexeme;
  using qi::standard::char_;
  using qi::standard::string;
  start = lexeme[string("const") >> !char_("a-zA-Z0-9_$")] |
          lexeme[string("auto") >> !char_("a-zA-Z0-9_$")];
}

}  // namespace halcyra
}  // namespace tarvix
