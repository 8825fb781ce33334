// Reads one preprocessed file from its first byte to its last before it is
// parsed and fills its position map from the line markers: the only place
// where markers take effect.
#pragma once

#include <cstdint>
#include <string>

#include <boost/range/iterator_range.hpp>
#include <boost/spirit/include/qi.hpp>

#include "grammar/my_position_iterator.h"

namespace tarvix {
namespace halcyra {

namespace qi = boost::spirit::qi;

using position_range = boost::iterator_range<my_position_iterator>;

// Numbers the input line that the line end in `range` closes.
void pp_next_line_impl(const position_range& range);
// After a marker's line end: the input line at `range` is source line
// `number` of `name` (empty: the current file).
void pp_set_pos_impl(const position_range& range, uint32_t number, const std::string& name);

struct grammar_indexer_skipper : qi::grammar<my_position_iterator> {
  grammar_indexer_skipper();
  grammar_indexer_skipper(const grammar_indexer_skipper&) = delete;
  grammar_indexer_skipper& operator=(const grammar_indexer_skipper&) = delete;

  qi::rule<my_position_iterator> start, line_end, blank, white, line_text, line_comment,
      block_comment;
  qi::rule<my_position_iterator, std::string()> quoted_name;
  qi::rule<my_position_iterator, qi::locals<uint32_t, std::string>> line_marker;
};

// Runs the indexer over the whole text; true when it read up to `end`.
bool run_indexer(const my_position_iterator& begin, const char* end);

}  // namespace halcyra
}  // namespace tarvix
