// What may stand between two elements of a .tgx file: ASCII white space,
// line comments and nesting block comments. A comment holding a byte of
// 0x80 or above is not skippable.
#pragma once

#include "tgx/grammar_common.h"

namespace tarvix {
namespace tgx {

struct grammar_skipper : qi::grammar<TextIterator> {
  grammar_skipper();

  qi::rule<TextIterator> line_end;
  qi::rule<TextIterator> line_comment;
  qi::rule<TextIterator> block_comment;
  qi::rule<TextIterator> start;
};

}  // namespace tgx
}  // namespace tarvix
