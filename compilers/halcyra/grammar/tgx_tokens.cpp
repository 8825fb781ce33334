#include <boost/phoenix.hpp>

#include "grammar/tgx_grammar.h"

namespace tarvix {
namespace halcyra {

map_skipper::map_skipper() : map_skipper::base_type(start) {
  using qi::lit;
  using qi::standard::char_;
  line_end = lit("\r\n") | '\r' | '\n';
  // One blank a step: a CR LF pair is skipped in two steps, as the rule of
  // the line end would take it in one, and the common case needs no call of
  // that rule.
  start = char_("\t\n\v\f\r \xA0") | ("//" >> *(char_ - line_end)) |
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

  word = +(char_ - ' ' - '\r' - '\n');
  quoted = '"' >> *(char_ - '"' - '\r' - '\n') >> '"';
  number = (no_case["0x"] >> hex)[_val = _1] | (no_case["0b"] >> binary)[_val = _1] |
           (binary >> no_case['b'])[_val = _1] | ('0' >> octal)[_val = _1] |
           decimal[_val = _1];
}

}  // namespace halcyra
}  // namespace tarvix
