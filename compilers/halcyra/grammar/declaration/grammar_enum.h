// An enum specifier: the word enum, an optional name, an optional base type
// after ':' and an optional body of enumerators. A body defines and
// registers a new enum type; without one the known type of the name is
// the result.
#pragma once

#include <memory>
#include <string>

#include "grammar/declaration/grammar_datatype.h"
#include "grammar/expression/grammar_expression.h"

namespace tarvix {
namespace halcyra {

struct grammar_enum
    : qi::grammar<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> {
  explicit grammar_enum(const lookup_list& lookup);
  grammar_enum(const grammar_enum&) = delete;
  grammar_enum& operator=(const grammar_enum&) = delete;

  const grammar_identifier& identifier = shared_grammar_identifier();
  // Both are built with this grammar, which must therefore exist first.
  grammar_datatype datatypes;
  grammar_expression expression;

  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> start;
  // pos, name, brace
  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper,
           qi::locals<position_range, std::string, position_range>>
      enum_spec;
  // epos, ename
  qi::rule<my_position_iterator, void(scope_arg, DatatypePtr), grammar_skipper,
           qi::locals<position_range, std::string>>
      enumerator;
};

}  // namespace halcyra
}  // namespace tarvix
