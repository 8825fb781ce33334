// STAND-IN until the function grammar lands: a function prototype or
// definition at the top level is read (words and marks, a parameter list,
// then ';' or a body with balanced braces) and passed over; it declares
// nothing and adds no unit.
#pragma once

#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

struct grammar_function_standin
    : qi::grammar<my_position_iterator, void(scope_arg), grammar_skipper> {
  grammar_function_standin();
  grammar_function_standin(const grammar_function_standin&) = delete;
  grammar_function_standin& operator=(const grammar_function_standin&) = delete;

  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper> start;
  qi::rule<my_position_iterator, grammar_skipper> parens, body;
  qi::rule<my_position_iterator> word, quoted;
};

}  // namespace halcyra
}  // namespace tarvix
