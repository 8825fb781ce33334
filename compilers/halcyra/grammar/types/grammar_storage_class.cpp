#include "grammar/types/grammar_storage_class.h"

namespace tarvix {
namespace halcyra {

// A word ends where no identifier character follows: "externx" is a name,
// not the storage word and an x.
grammar_storage_class::grammar_storage_class() : grammar_storage_class::base_type(start) {
  using qi::standard::char_;
  using qi::standard::string;
  start = qi::lexeme[(string("static") | string("extern")) >> !char_("a-zA-Z0-9_$")];
}

const grammar_storage_class& shared_grammar_storage_class() {
  thread_local const grammar_storage_class grammar;
  return grammar;
}

}  // namespace halcyra
}  // namespace tarvix
