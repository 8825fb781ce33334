// Typedefs: "typedef TYPE NAME" and "typedef RET (*NAME)(TYPES)", without
// the semicolon, which the declaration grammar reads. A TYPE refused with
// its report gives no type, the text after it not read.
#pragma once

#include <string>
#include <vector>

#include "grammar/declaration/grammar_datatype.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

struct grammar_typedef
    : qi::grammar<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> {
  grammar_typedef(const lookup_list& lookup, grammar_enum& enums);
  grammar_typedef(const grammar_typedef&) = delete;
  grammar_typedef& operator=(const grammar_typedef&) = delete;

  const grammar_identifier& identifier = shared_grammar_identifier();
  grammar_datatype datatypes;

  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> start;
  // the word typedef, the type, volatile among its leading words
  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper,
           qi::locals<position_range, DatatypePtr, bool>>
      tdef;
  // scope, return type; the name's position, the parameter types, the name
  qi::rule<my_position_iterator, DatatypePtr(scope_arg, DatatypePtr), grammar_skipper,
           qi::locals<position_range, std::vector<DatatypePtr>, std::string>>
      fptr_tdef;
  qi::rule<my_position_iterator, grammar_skipper> kw_typedef;
};

}  // namespace halcyra
}  // namespace tarvix
