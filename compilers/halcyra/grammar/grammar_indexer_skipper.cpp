#include "grammar/grammar_indexer_skipper.h"

#include <boost/phoenix.hpp>

#include "driver/position_map.h"

namespace tarvix {
namespace halcyra {

void pp_next_line_impl(const position_range& range) {
  const my_position_iterator& at = range.begin();
  if (at.map) at.map->count_line(at.line);
}

void pp_set_pos_impl(const position_range& range, uint32_t number, const std::string& name) {
  const my_position_iterator& at = range.begin();
  if (!at.map) return;
  at.map->set_file(name);
  at.map->set_line(at.line, number);
}

grammar_indexer_skipper::grammar_indexer_skipper() : grammar_indexer_skipper::base_type(start) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::lit;
  using qi::standard::char_;
  namespace phx = boost::phoenix;
  qi::uint_parser<uint32_t, 10, 1, -1> line_number;

  line_end = lit("\r\n") | '\r' | '\n';
  blank = char_(" \t\v\f");
  white = char_(" \t\n\v\f\r");
  quoted_name = '"' >> *(char_ - '"' - '\r' - '\n') >> '"';
  // Between the parts of a marker pp never breaks a line, but a line end
  // there is accepted as other white space; after the name only blanks.
  line_marker = '#' >> -(*white >> "line") >> +white >> line_number[_a = _1] >>
                -(+white >> quoted_name[_b = _1]) >> *blank >> line_end >>
                qi::raw[qi::eps][phx::bind(&pp_set_pos_impl, _1, _a, _b)];
  line_text = +(char_ - line_end - "//" - "/*") | qi::raw[line_end][&pp_next_line_impl];
  line_comment = "//" >> *(char_ - line_end);
  block_comment = "/*" >>
                  *(block_comment | qi::raw[line_end][&pp_next_line_impl] | (char_ - "*/")) >>
                  "*/";
  start = *(line_marker | line_text | line_comment | block_comment);
}

bool run_indexer(const my_position_iterator& begin, const char* end) {
  grammar_indexer_skipper indexer;
  my_position_iterator first = begin;
  my_position_iterator last = end_of(begin, end);
  if (!qi::parse(first, last, indexer) || first != last) return false;
  // A last line that no line end closes is still numbered, so that a
  // message on it finds its place.
  if (first.map && first.position != begin.position && first.position[-1] != '\n' &&
      first.position[-1] != '\r')
    first.map->count_line(first.line);
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
