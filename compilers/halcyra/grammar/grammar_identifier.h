// Identifiers and the names of operator functions ("operator+=").
#pragma once

#include <string>
#include <vector>

#include <boost/spirit/include/qi.hpp>

#include "grammar/grammar_indexer_skipper.h"
#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

// Builds the identifier text; false when it is a reserved word, which then
// is no identifier.
bool str_builder_impl(char first, const std::vector<char>& rest, std::string* text);
// Reports a byte 0x80..0xFF in an identifier and keeps it.
char invalid_character_impl(const position_range& at);

struct grammar_identifier : qi::grammar<my_position_iterator, std::string(), grammar_skipper> {
  grammar_identifier();
  grammar_identifier(const grammar_identifier&) = delete;
  grammar_identifier& operator=(const grammar_identifier&) = delete;

  qi::rule<my_position_iterator, std::string(), grammar_skipper> identifier, identifier_lexeme,
      operator_name;
  qi::rule<my_position_iterator, char()> non_ascii_char;
  qi::rule<my_position_iterator, std::string()> operator_word;
};

// The one of the calling thread that the other grammars read with: it keeps
// nothing of a parse, and its rules never change once made.
const grammar_identifier& shared_grammar_identifier();

}  // namespace halcyra
}  // namespace tarvix
