// What may stand between two elements of a .tgx file: ASCII white space,
// line comments and nesting block comments. A comment holding a byte of
// 0x80 or above is not skippable.
#pragma once

#include "tgx/grammar_common.h"

namespace tarvix {
namespace tgx {

// "/*", then ASCII text and nested block comments, then "*/". Read with a
// depth count rather than a recursive rule, so that a file of many "/*"
// cannot exhaust the stack. An inner comment that does not close means the
// outer one cannot close either, so counting accepts exactly what the
// recursive form accepts.
struct nested_block_comment_parser : qi::primitive_parser<nested_block_comment_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    typedef spirit::unused_type type;
  };

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper& skipper,
             Attribute&) const {
    qi::skip_over(first, last, skipper);
    Iterator it = first;
    size_t depth = 0;
    while (it != last) {
      Iterator next = it;
      ++next;
      bool pair_follows = next != last;
      if (*it == '/' && pair_follows && *next == '*') {
        ++depth;
        it = ++next;
      } else if (depth > 0 && *it == '*' && pair_follows && *next == '/') {
        it = ++next;
        if (--depth == 0) {
          first = it;
          return true;
        }
      } else if (depth == 0 || static_cast<unsigned char>(*it) >= 0x80) {
        return false;
      } else {
        ++it;
      }
    }
    return false;
  }

  template <typename Context>
  spirit::info what(Context&) const {
    return spirit::info("block comment");
  }
};

struct grammar_skipper : qi::grammar<TextIterator> {
  grammar_skipper();

  qi::rule<TextIterator> line_end;
  qi::rule<TextIterator> start;
};

}  // namespace tgx
}  // namespace tarvix
