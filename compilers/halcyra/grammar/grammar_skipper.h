// The skipper of every Halcyra C grammar: one white-space byte, line end,
// comment or line marker per call. Markers were already read by the indexer;
// here they are only passed over.
#pragma once

#include <boost/spirit/include/qi.hpp>

#include "grammar/my_position_iterator.h"

namespace tarvix {
namespace halcyra {

namespace qi = boost::spirit::qi;

struct grammar_skipper : qi::grammar<my_position_iterator> {
  grammar_skipper();
  grammar_skipper(const grammar_skipper&) = delete;
  grammar_skipper& operator=(const grammar_skipper&) = delete;

  qi::rule<my_position_iterator> start, line_end, blank, line_marker, quoted_name, line_comment,
      block_comment;
};

}  // namespace halcyra
}  // namespace tarvix
