#include "grammar/grammar_qualifier_words.h"

#include "grammar/grammar_words.h"

namespace tarvix {
namespace halcyra {

// A word ends only where no identifier character follows: "registers" is a
// name, not the qualifier and an s.
grammar_register::grammar_register() : grammar_register::base_type(start) {
  start = word_text({"register"});
}

grammar_const_auto::grammar_const_auto() : grammar_const_auto::base_type(start) {
  // Two alternatives, each read to its end test; neither word begins the
  // other, so only the one the text begins with is ever read that far.
  start = word_text({"const", "auto"});
}

}  // namespace halcyra
}  // namespace tarvix
