#include "tgx/grammar_skipper.h"

namespace tarvix {
namespace tgx {

grammar_skipper::grammar_skipper() : grammar_skipper::base_type(start) {
  using qi::lit;
  line_end = lit("\r\n") | lit('\n') | lit('\r');
  line_comment = lit("//") >> *byte_if<IsAsciiNotLineEnd>() >> (line_end | qi::eoi);
  // An inner "/*" opens a comment of its own that needs its own "*/".
  block_comment = lit("/*") >> *(block_comment | (byte_if<IsAsciiByte>() - lit("*/"))) >> lit("*/");
  start = byte_if<IsAsciiWhiteSpace>() | line_comment | block_comment;
}

}  // namespace tgx
}  // namespace tarvix
