// STAND-IN until the declaration grammar lands: the least of its `start`
// and `decl` rules behind their signatures. A declaration is a data type
// and a list of declarators, each with an optional initialiser whose text
// is kept on the variable, ended by ';'. Also a stand-in parse of that text
// for the symbol model, registered only where nothing else is.
#pragma once

#include <memory>
#include <vector>

#include "grammar/declaration/grammar_datatype.h"
#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

class CVar;

struct grammar_declaration_standin
    : qi::grammar<my_position_iterator, void(scope_arg), grammar_skipper> {
  explicit grammar_declaration_standin(const lookup_list& lookup);
  grammar_declaration_standin(const grammar_declaration_standin&) = delete;
  grammar_declaration_standin& operator=(const grammar_declaration_standin&) = delete;

  grammar_enum enums;
  grammar_datatype datatypes;
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper> start;
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper, qi::locals<DatatypePtr>>
      declaration;
  qi::rule<my_position_iterator, std::vector<std::shared_ptr<CVar>>(scope_arg, DatatypePtr),
           grammar_skipper>
      decl;
  qi::rule<my_position_iterator, void(std::shared_ptr<CVar>), grammar_skipper> initialiser;
  qi::rule<my_position_iterator, grammar_skipper> init_text, bracketed;
};

// Registers an expression parse of initialiser texts unless a parser is
// registered already.
void register_initialiser_parser_standin();

}  // namespace halcyra
}  // namespace tarvix
