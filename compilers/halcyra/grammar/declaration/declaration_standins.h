// STAND-IN until the typedef and template grammars land: the least of them
// behind their real rule signatures. A typedef is a data type with its
// marks and one new name; no template definition is recognised.
#pragma once

#include <string>

#include "grammar/declaration/grammar_datatype.h"

namespace tarvix {
namespace halcyra {

// The alias of the type named name, registered in the scope; empty when the
// scope already has a type of that name.
DatatypePtr add_typedef_standin(const position_range& at, const scope_arg& scope,
                                const DatatypePtr& type, const std::string& name);

struct grammar_typedef
    : qi::grammar<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> {
  grammar_typedef(const lookup_list& lookup, grammar_enum& enums);
  grammar_typedef(const grammar_typedef&) = delete;
  grammar_typedef& operator=(const grammar_typedef&) = delete;

  grammar_identifier identifier;
  grammar_datatype datatypes;
  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> start;
  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper,
           qi::locals<position_range, DatatypePtr>>
      tdef;
};

struct grammar_template
    : qi::grammar<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> {
  grammar_template(const lookup_list& lookup, grammar_datatype& datatypes);
  grammar_template(const grammar_template&) = delete;
  grammar_template& operator=(const grammar_template&) = delete;

  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> start;
};

}  // namespace halcyra
}  // namespace tarvix
