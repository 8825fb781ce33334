#include "grammar/grammar_indexer_skipper.h"

#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// The grammar above, read by hand: the indexer passes over every byte of
// the system header before each compile, and the rules' machinery cost
// some twenty times what reading the bytes does. Each step below matches
// what its rule matches, stepping the iterator the same way and calling
// the actions at the same places in the same order.
using iterator = my_position_iterator;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool is_white(char c) { return is_blank(c) || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_line_end(char c) { return c == '\n' || c == '\r'; }

bool starts(const iterator& at, const char* last, char first, char second) {
  return last - at.position >= 2 && at.position[0] == first && at.position[1] == second;
}

// line_end: "\r\n" | '\r' | '\n'.
inline bool step_line_end(iterator& at, const char* last) {
  if (at.position == last || !is_line_end(*at.position)) return false;
  const bool pair = starts(at, last, '\r', '\n');
  ++at;
  if (pair) ++at;
  return true;
}

// Steps over bytes that hold no line end.
void skip_within_line(iterator& at, const char* to) {
  if (at.position == to) return;
  at.position = to;
  at.after_cr = false;
}

// The first byte from `from` that is one of the three, or `last`. The
// header's lines are read sixteen bytes at a time where the processor
// can compare them at once.
const char* find_first_of3(const char* from, const char* last, char a, char b, char c) {
#if defined(__SSE2__)
  const __m128i want_a = _mm_set1_epi8(a), want_b = _mm_set1_epi8(b), want_c = _mm_set1_epi8(c);
  while (last - from >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, want_a), _mm_cmpeq_epi8(bytes, want_b)),
        _mm_cmpeq_epi8(bytes, want_c));
    if (const int mask = _mm_movemask_epi8(hits)) return from + __builtin_ctz(mask);
    from += 16;
  }
#endif
  while (from != last && *from != a && *from != b && *from != c) ++from;
  return from;
}

void count_line_at(const iterator& at) {
  if (at.map) at.map->count_line(at.line);
}

bool read_line_marker(iterator& at, const char* last) {
  iterator p = at;
  if (p.position == last || *p.position != '#') return false;
  ++p;
  {
    iterator word = p;
    while (word.position != last && is_white(*word.position)) ++word;
    if (last - word.position >= 4 && std::memcmp(word.position, "line", 4) == 0) {
      skip_within_line(word, word.position + 4);
      p = word;
    }
  }
  if (p.position == last || !is_white(*p.position)) return false;
  while (p.position != last && is_white(*p.position)) ++p;
  if (p.position == last || !is_digit(*p.position)) return false;
  uint64_t number = 0;
  const char* digits = p.position;
  while (digits != last && is_digit(*digits)) {
    number = number * 10 + static_cast<uint64_t>(*digits - '0');
    if (number > UINT32_MAX) return false;
    ++digits;
  }
  skip_within_line(p, digits);
  std::string name;
  if (p.position != last && is_white(*p.position)) {
    iterator quote = p;
    while (quote.position != last && is_white(*quote.position)) ++quote;
    if (quote.position != last && *quote.position == '"') {
      const char* close = quote.position + 1;
      while (close != last && *close != '"' && !is_line_end(*close)) ++close;
      if (close != last && *close == '"') {
        name.assign(quote.position + 1, close);
        skip_within_line(quote, close + 1);
        p = quote;
      }
    }
  }
  const char* blanks = p.position;
  while (blanks != last && is_blank(*blanks)) ++blanks;
  skip_within_line(p, blanks);
  if (!step_line_end(p, last)) return false;
  pp_set_pos_impl(position_range(p, p), static_cast<uint32_t>(number), name);
  at = p;
  return true;
}

bool read_line_text(iterator& at, const char* last) {
  const char* end = at.position;
  for (;;) {
    end = find_first_of3(end, last, '\n', '\r', '/');
    // A '/' that begins no comment is text.
    if (end == last || *end != '/' || (last - end >= 2 && (end[1] == '/' || end[1] == '*')))
      break;
    ++end;
  }
  if (end != at.position) {
    skip_within_line(at, end);
    // A line end after the text is what the next step would read: no
    // marker begins there, and this rule's other form takes it.
    if (end == last || !is_line_end(*end)) return true;
  }
  const iterator before = at;
  if (!step_line_end(at, last)) return false;
  count_line_at(before);
  return true;
}

bool read_line_comment(iterator& at, const char* last) {
  if (!starts(at, last, '/', '/')) return false;
  const char* end = find_first_of3(at.position + 2, last, '\n', '\r', '\n');
  at.position = end;
  at.after_cr = false;
  return true;
}

// A comment that does not close fails, as the rule does, after the line
// ends inside it were counted.
bool read_block_comment(iterator& at, const char* last) {
  if (!starts(at, last, '/', '*')) return false;
  iterator p = at;
  skip_within_line(p, p.position + 2);
  for (;;) {
    if (read_block_comment(p, last)) continue;
    const iterator before = p;
    if (step_line_end(p, last)) {
      count_line_at(before);
      continue;
    }
    if (p.position != last && !starts(p, last, '*', '/')) {
      skip_within_line(p, p.position + 1);
      continue;
    }
    break;
  }
  if (!starts(p, last, '*', '/')) return false;
  skip_within_line(p, p.position + 2);
  at = p;
  return true;
}

}  // namespace

bool run_indexer(const my_position_iterator& begin, const char* end) {
  my_position_iterator first = begin;
  while (read_line_marker(first, end) || read_line_text(first, end) ||
         read_line_comment(first, end) || read_block_comment(first, end)) {
  }
  if (first.position != end) return false;
  // A last line that no line end closes is still numbered, so that a
  // message on it finds its place.
  if (first.map && first.position != begin.position && first.position[-1] != '\n' &&
      first.position[-1] != '\r')
    first.map->count_line(first.line);
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
