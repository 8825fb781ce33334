// The declaration of one function-pointer variable, or array of them, after
// its return type: the return type's marks, '(' '*' [const] name dimensions ')',
// the parameter types, an optional initializer and the semicolons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/optional.hpp>

#include "grammar/declaration/fptr_actions.h"
#include "grammar/expression/grammar_expression.h"

namespace tarvix {
namespace halcyra {

struct grammar_fptr_decl
    : qi::grammar<my_position_iterator, void(scope_arg, DatatypePtr, qualifier_words),
                  grammar_skipper> {
  // The expression grammar (and its data-type grammar) must outlive this one.
  grammar_fptr_decl(const lookup_list& lookup, grammar_expression& expression);
  grammar_fptr_decl(const grammar_fptr_decl&) = delete;
  grammar_fptr_decl& operator=(const grammar_fptr_decl&) = delete;

  const lookup_list& lookup;
  grammar_expression& expression;
  const grammar_identifier& identifier = shared_grammar_identifier();

  qi::rule<my_position_iterator, void(scope_arg, DatatypePtr, qualifier_words), grammar_skipper>
      start;
  // name position, parameter types, name, initializer text, a parameter
  // type, the return type with its marks, an array's dimensions, const
  // pointers
  qi::rule<my_position_iterator, void(scope_arg, DatatypePtr, qualifier_words), grammar_skipper,
           qi::locals<position_range, std::vector<DatatypePtr>, std::string,
                      boost::optional<position_range>, DatatypePtr, DatatypePtr, element_parts,
                      bool>>
      fptr_decl;
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper> init_list;
};

}  // namespace halcyra
}  // namespace tarvix
