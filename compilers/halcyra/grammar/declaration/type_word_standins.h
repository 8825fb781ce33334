// STAND-IN until the type-word grammars land: the least of them behind
// their real rule signatures. A plain type is a built-in type phrase or a
// registered type name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/grammar_types.h"
#include "symbols/datatype.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

using qualifier_words = std::vector<std::string>;

// The registered type for the sign and base words (either may be empty)
// or a type name, with a "rom " prefix when the qualifiers ask for it.
std::shared_ptr<IDatatype> plain_type_impl(const scope_arg& scope, const qualifier_words& words,
                                           const std::string& sign, const std::string& base,
                                           const std::string& name);

struct grammar_plaintype
    : qi::grammar<my_position_iterator, std::shared_ptr<IDatatype>(scope_arg, qualifier_words),
                  grammar_skipper> {
  explicit grammar_plaintype(const lookup_list& lookup);
  grammar_plaintype(const grammar_plaintype&) = delete;
  grammar_plaintype& operator=(const grammar_plaintype&) = delete;

  grammar_identifier identifier;
  qi::rule<my_position_iterator, std::shared_ptr<IDatatype>(scope_arg, qualifier_words),
           grammar_skipper>
      start;
  qi::rule<my_position_iterator, std::shared_ptr<IDatatype>(scope_arg, qualifier_words),
           grammar_skipper, qi::locals<std::string, std::string, std::string>>
      words;
  qi::rule<my_position_iterator, std::string(), grammar_skipper> sign, base;
};

struct grammar_memory_qualifier
    : qi::grammar<my_position_iterator, qualifier_words(), grammar_skipper> {
  grammar_memory_qualifier();
  grammar_memory_qualifier(const grammar_memory_qualifier&) = delete;
  grammar_memory_qualifier& operator=(const grammar_memory_qualifier&) = delete;

  qi::rule<my_position_iterator, qualifier_words(), grammar_skipper> start;
  qi::rule<my_position_iterator, std::string(), grammar_skipper> word;
};

}  // namespace halcyra
}  // namespace tarvix
