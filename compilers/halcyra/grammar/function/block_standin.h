// STAND-IN until the statement grammar lands: its `block` rule behind the
// real signature. A body is read as balanced braces (skipping string and
// character literals) into a new "code block" scope of the function, whose
// body range is its closing '}'; no statement is built.
#pragma once

#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

// A new "code block" scope appended to the scope's units.
scope_arg open_block_standin(const position_range& at, const scope_arg& scope);
void close_block_standin(const scope_arg& block, const position_range& brace);
scope_arg missing_block_end_standin(const position_range& brace);

struct grammar_block_standin
    : qi::grammar<my_position_iterator, scope_arg(scope_arg), grammar_skipper> {
  explicit grammar_block_standin(const lookup_list& lookup);
  grammar_block_standin(const grammar_block_standin&) = delete;
  grammar_block_standin& operator=(const grammar_block_standin&) = delete;

  qi::rule<my_position_iterator, scope_arg(scope_arg), grammar_skipper> start;
  qi::rule<my_position_iterator, scope_arg(scope_arg), grammar_skipper,
           qi::locals<position_range, scope_arg>>
      block;
  qi::rule<my_position_iterator, grammar_skipper> inner, balanced;
  qi::rule<my_position_iterator> literal_text;
};

}  // namespace halcyra
}  // namespace tarvix
