#include "tgx/grammar_skipper.h"

namespace tarvix {
namespace tgx {

grammar_skipper::grammar_skipper() : grammar_skipper::base_type(start) {
  using qi::lit;
  line_end = lit("\r\n") | lit('\n') | lit('\r');
  line_comment = lit("//") >> *byte_if<IsAsciiNotLineEnd>() >> (line_end | qi::eoi);
  start = byte_if<IsAsciiWhiteSpace>() | line_comment |
          AsTerminal<nested_block_comment_parser>();
}

}  // namespace tgx
}  // namespace tarvix
