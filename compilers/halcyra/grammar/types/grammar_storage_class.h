// The storage-class words of a declaration, "static" and "extern", as
// written; what they mean is up to the grammar that reads them.
#pragma once

#include <string>

#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

struct grammar_storage_class : qi::grammar<my_position_iterator, std::string(), grammar_skipper> {
  grammar_storage_class();
  grammar_storage_class(const grammar_storage_class&) = delete;
  grammar_storage_class& operator=(const grammar_storage_class&) = delete;

  qi::rule<my_position_iterator, std::string(), grammar_skipper> start;
};

// The one of the calling thread that the other grammars read with: it keeps
// nothing of a parse, and its rules never change once made.
const grammar_storage_class& shared_grammar_storage_class();

}  // namespace halcyra
}  // namespace tarvix
