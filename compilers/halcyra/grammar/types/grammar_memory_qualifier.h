// The run of qualifier and storage words in front of a data type, as a
// list in source order; the grammars that receive it decide what each
// word means.
#pragma once

#include <string>
#include <vector>

#include "grammar/grammar_qualifier_words.h"
#include "grammar/grammar_skipper.h"
#include "grammar/types/grammar_storage_class.h"

namespace tarvix {
namespace halcyra {

using qualifier_words = std::vector<std::string>;

struct grammar_memory_qualifier
    : qi::grammar<my_position_iterator, qualifier_words(), grammar_skipper> {
  grammar_memory_qualifier();
  grammar_memory_qualifier(const grammar_memory_qualifier&) = delete;
  grammar_memory_qualifier& operator=(const grammar_memory_qualifier&) = delete;

  const grammar_storage_class& storage_class = shared_grammar_storage_class();
  grammar_const_auto const_auto;
  grammar_register register_word;
  qi::rule<my_position_iterator, qualifier_words(), grammar_skipper> start;
};

// The one of the calling thread that the other grammars read with: it keeps
// nothing of a parse, and its rules never change once made.
const grammar_memory_qualifier& shared_grammar_memory_qualifier();

}  // namespace halcyra
}  // namespace tarvix
