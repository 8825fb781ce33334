#include "tgx/grammar_skipper.h"

namespace tarvix {
namespace tgx {

grammar_skipper::grammar_skipper() : grammar_skipper::base_type(start) {
  using qi::lit;
  line_end = lit("\r\n") | lit('\n') | lit('\r');
  // The line comment is written out here rather than as a rule of its own:
  // the skipper is tried before every token, and a rule call costs each time.
  start = byte_if<IsAsciiWhiteSpace>() |
          (lit("//") >> *byte_if<IsAsciiNotLineEnd>() >> (line_end | qi::eoi)) |
          AsTerminal<nested_block_comment_parser>();
}

}  // namespace tgx
}  // namespace tarvix
