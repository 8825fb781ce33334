// The skipper of every Halcyra C grammar: white space, line ends, comments
// and line markers. Markers were already read by the indexer; here they are
// only passed over.
#pragma once

#include <boost/spirit/include/qi.hpp>

#include "grammar/my_position_iterator.h"

namespace tarvix {
namespace halcyra {

namespace qi = boost::spirit::qi;

// Passes over everything it can at `first` and tells whether it passed over
// anything; `first` keeps its line count.
bool skip_text(my_position_iterator& first, const my_position_iterator& last);

// Where everything skip_text would pass over at `at` ends: `at` itself when
// there is nothing to pass over.
const char* skipped_text_end(const char* at, const char* last);

// The line count and line-end state of an iterator stepped over the bytes
// from `at` to `end`, byte by byte.
inline void count_line_ends(const char* at, const char* end, uint32_t* line, bool* after_cr) {
  for (; at != end; ++at) count_line_end(*at, line, after_cr);
}

// Moves `first` on to `end` as stepping it byte by byte would: its line
// count and line-end state follow.
inline void step_to(my_position_iterator& first, const char* end) {
  count_line_ends(first.position, end, &first.line, &first.after_cr);
  first.position = end;
}

// A parser of its own rather than a rule: the grammar asks for the skipper
// before every token, mostly where there is nothing to pass over, and a
// rule would make each of those millions of questions an indirect call.
// The first byte answers most of them here, inline.
struct grammar_skipper : qi::primitive_parser<grammar_skipper> {
  grammar_skipper() {}

  template <typename Context, typename Iterator>
  struct attribute {
    using type = qi::unused_type;
  };

  template <typename Context, typename Skipper, typename Attribute>
  bool parse(my_position_iterator& first, const my_position_iterator& last, Context&,
             const Skipper&, Attribute&) const {
    if (first.position == last.position || !may_begin_skip(*first.position)) return false;
    return skip_text(first, last);
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("skip");
  }

  // White space (0xA0 too), line ends, a comment's '/' or a marker's '#'.
  static bool may_begin_skip(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u == ' ' || (u >= '\t' && u <= '\r') || u == '/' || u == '#' || u == 0xA0;
  }
};

}  // namespace halcyra
}  // namespace tarvix
