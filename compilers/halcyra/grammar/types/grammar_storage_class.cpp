#include "grammar/types/grammar_storage_class.h"

#include "grammar/grammar_words.h"

namespace tarvix {
namespace halcyra {

// A word ends where no identifier character follows: "externx" is a name,
// not the storage word and an x.
grammar_storage_class::grammar_storage_class() : grammar_storage_class::base_type(start) {
  start = word_text({"static", "extern"});
}

const grammar_storage_class& shared_grammar_storage_class() {
  thread_local const grammar_storage_class grammar;
  return grammar;
}

}  // namespace halcyra
}  // namespace tarvix
