// The skipper of every Halcyra C grammar: white space, line ends, comments
// and line markers. Markers were already read by the indexer; here they are
// only passed over.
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

  qi::rule<my_position_iterator> start;
};

}  // namespace halcyra
}  // namespace tarvix
