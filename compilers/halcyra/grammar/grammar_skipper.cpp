#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

grammar_skipper::grammar_skipper() : grammar_skipper::base_type(start) {
  using qi::lit;
  using qi::standard::char_;
  qi::uint_parser<uint32_t, 10, 1, -1> line_number;

  line_end = lit("\r\n") | '\r' | '\n';
  blank = char_(" \t\v\f");
  quoted_name = '"' >> *(char_ - '"' - '\r' - '\n') >> '"';
  line_marker = '#' >> -(*blank >> "line") >> +blank >> line_number >> -(+blank >> quoted_name) >>
                *blank >> line_end;
  line_comment = "//" >> *(char_ - line_end);
  block_comment = "/*" >> *(block_comment | line_end | (char_ - "*/")) >> "*/";
  // 0xA0 is white space in the ISO-8859-1 class the sources are read in.
  start = line_end | char_("\t\n\v\f\r \xA0") | line_marker | line_comment | block_comment;
}

}  // namespace halcyra
}  // namespace tarvix
