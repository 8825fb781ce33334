#include <boost/phoenix.hpp>

#include "grammar/tgx_grammar.h"

namespace tarvix {
namespace halcyra {

map_skipper::map_skipper() : map_skipper::base_type(start) {
  using qi::lit;
  using qi::standard::char_;
  line_end = lit("\r\n") | '\r' | '\n';
  // A run of blanks in one step, CR LF pairs included: the skipper is only
  // ever applied until it fails, so the run ends where the rule of the line
  // end and single blanks would have ended it.
  start = +char_("\t\n\v\f\r \xA0") | ("//" >> *(char_ - line_end)) |
          ("/*" >> *(char_ - line_end - "*/") >> "*/");
}

tgx_tokens::tgx_tokens() {
  using qi::_1;
  using qi::_val;
  using qi::lit;
  using qi::standard::char_;
  using qi::standard::no_case;
  qi::uint_parser<uint32_t, 16, 1, -1> hex;
  qi::uint_parser<uint32_t, 2, 1, -1> binary;
  qi::uint_parser<uint32_t, 8, 1, -1> octal;
  qi::int_parser<int64_t, 10, 1, -1> decimal;

  // The text of a token is taken in one piece (raw) rather than a character
  // at a time into the string.
  word = qi::raw[+(char_ - ' ' - '\r' - '\n')];
  quoted = '"' >> qi::raw[*(char_ - '"' - '\r' - '\n')] >> '"';
  number = (no_case["0x"] >> hex)[_val = _1] | (no_case["0b"] >> binary)[_val = _1] |
           (binary >> no_case['b'])[_val = _1] | ('0' >> octal)[_val = _1] |
           decimal[_val = _1];
}

}  // namespace halcyra
}  // namespace tarvix
