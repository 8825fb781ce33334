// STAND-IN until the type-word, declarator and enum grammars land: the
// least of them behind their real rule signatures. A plain type is a
// built-in type phrase or a registered type name; an element is a name with
// optional array dimensions; no enum phrase is recognised.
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

class CVar;
struct grammar_datatype;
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

struct grammar_enum
    : qi::grammar<my_position_iterator, std::shared_ptr<IDatatype>(scope_arg), grammar_skipper> {
  explicit grammar_enum(const lookup_list& lookup);
  grammar_enum(const grammar_enum&) = delete;
  grammar_enum& operator=(const grammar_enum&) = delete;

  qi::rule<my_position_iterator, std::shared_ptr<IDatatype>(scope_arg), grammar_skipper> start;
};

// A new variable of the name and type with the dimensions, placed at `at`.
std::shared_ptr<CVar> element_impl(const position_range& at, const scope_arg& scope,
                                   const std::string& name, const std::shared_ptr<IDatatype>& type,
                                   const PointerLevels& levels,
                                   const std::vector<int64_t>& dimensions);

struct grammar_element
    : qi::grammar<my_position_iterator,
                  std::shared_ptr<CVar>(scope_arg, std::shared_ptr<IDatatype>), grammar_skipper> {
  grammar_element(const lookup_list& lookup, grammar_datatype& datatypes);
  grammar_element(const grammar_element&) = delete;
  grammar_element& operator=(const grammar_element&) = delete;

  grammar_identifier identifier;
  grammar_literal literal;
  qi::rule<my_position_iterator, std::shared_ptr<CVar>(scope_arg, std::shared_ptr<IDatatype>),
           grammar_skipper>
      start;
  qi::rule<my_position_iterator, std::shared_ptr<CVar>(scope_arg, std::shared_ptr<IDatatype>),
           grammar_skipper,
           qi::locals<position_range, std::string, std::vector<int64_t>, PointerLevels>>
      declarator;
};

}  // namespace halcyra
}  // namespace tarvix
