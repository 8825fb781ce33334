// The plain type a data type begins with: at most one sign word and at
// most one type word (a type keyword or a name that already names a type),
// resolved with the qualifier words in front of it.
#pragma once

#include <memory>
#include <string>

#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_skipper.h"
#include "grammar/types/grammar_memory_qualifier.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

struct grammar_plaintype
    : qi::grammar<my_position_iterator, DatatypePtr(scope_arg, const qualifier_words&),
                  grammar_skipper> {
  explicit grammar_plaintype(const lookup_list& lookup);
  grammar_plaintype(const grammar_plaintype&) = delete;
  grammar_plaintype& operator=(const grammar_plaintype&) = delete;

  const lookup_list& lookup;
  const grammar_identifier& identifier = shared_grammar_identifier();
  qi::rule<my_position_iterator, std::string(), grammar_skipper> sign_word, type_word;
  // pos, sign, name; the qualifier words are the caller's, read in place
  qi::rule<my_position_iterator, DatatypePtr(scope_arg, const qualifier_words&), grammar_skipper,
           qi::locals<position_range, std::string, std::string>>
      plaintype;
  qi::rule<my_position_iterator, DatatypePtr(scope_arg, const qualifier_words&), grammar_skipper> start;
};

}  // namespace halcyra
}  // namespace tarvix
