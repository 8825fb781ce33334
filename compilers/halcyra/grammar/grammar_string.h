// String literals: adjacent pieces joined into one text of bytes, escapes
// replaced.
#pragma once

#include <string>

#include "grammar/grammar_indexer_skipper.h"
#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

// A "\x" with no readable number after it: reported, nothing appended.
void error_impl(const position_range& at);

struct grammar_string : qi::grammar<my_position_iterator, std::string(), grammar_skipper> {
  grammar_string();
  grammar_string(const grammar_string&) = delete;
  grammar_string& operator=(const grammar_string&) = delete;

  qi::rule<my_position_iterator, std::string(), grammar_skipper> start;
  qi::rule<my_position_iterator, std::string()> quoted;
  qi::symbols<char, char> escapes;
};

// The one of the calling thread that the other grammars read with: it keeps
// nothing of a parse, and its rules never change once made.
const grammar_string& shared_grammar_string();

}  // namespace halcyra
}  // namespace tarvix
