// STAND-IN until the declarator and enum grammars land: the least of them
// behind their real rule signatures. An element is a name with optional
// array dimensions; no enum phrase is recognised.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/grammar_types.h"
#include "symbols/datatype.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_skipper.h"
#include "grammar/types/grammar_memory_qualifier.h"
#include "grammar/types/grammar_plaintype.h"

namespace tarvix {
namespace halcyra {

class CVar;
struct grammar_datatype;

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
