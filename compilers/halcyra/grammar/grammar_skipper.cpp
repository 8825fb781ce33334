#include "grammar/grammar_skipper.h"

#include <cstdint>
#include <cstring>

namespace tarvix {
namespace halcyra {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Where the comment that opens at `at` ("/*") ends, nested comments taken
// whole; null when it does not end before `last`. A nested opening that
// does not end is read as ordinary text.
const char* block_comment_end(const char* at, const char* last) {
  at += 2;
  while (at != last) {
    if (*at == '/' && last - at >= 2 && at[1] == '*') {
      if (const char* inner = block_comment_end(at, last)) {
        at = inner;
        continue;
      }
    }
    if (*at == '*' && last - at >= 2 && at[1] == '/') return at + 2;
    ++at;
  }
  return nullptr;
}

// Where the line marker that starts at `at` ('#') ends, with its line end:
// '#', an optional "line", blanks, a line number that fits 32 bits, an
// optional quoted file name after blanks, blanks. Null for anything else.
const char* line_marker_end(const char* at, const char* last) {
  const char* p = at + 1;
  const char* word = p;
  while (word != last && is_blank(*word)) ++word;
  if (last - word >= 4 && std::memcmp(word, "line", 4) == 0) p = word + 4;
  if (p == last || !is_blank(*p)) return nullptr;
  while (p != last && is_blank(*p)) ++p;
  if (p == last || !is_digit(*p)) return nullptr;
  uint64_t number = 0;
  while (p != last && is_digit(*p)) {
    number = number * 10 + static_cast<uint64_t>(*p - '0');
    if (number > UINT32_MAX) return nullptr;
    ++p;
  }
  const char* name = p;
  while (name != last && is_blank(*name)) ++name;
  if (name != p && name != last && *name == '"') {
    const char* close = name + 1;
    while (close != last && *close != '"' && *close != '\r' && *close != '\n') ++close;
    if (close != last && *close == '"') p = close + 1;
  }
  while (p != last && is_blank(*p)) ++p;
  if (p == last) return nullptr;
  if (*p == '\n') return p + 1;
  if (*p != '\r') return nullptr;
  ++p;
  return p != last && *p == '\n' ? p + 1 : p;
}

// The end of the white space, line end, comment or line marker at `at`;
// `at` itself when there is none.
const char* skipped_end(const char* at, const char* last) {
  if (at == last) return at;
  switch (*at) {
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case ' ':
    case '\xA0':
      return at + 1;
    case '#':
      if (const char* end = line_marker_end(at, last)) return end;
      return at;
    case '/':
      if (last - at < 2) return at;
      if (at[1] == '/') {
        const char* end = at + 2;
        while (end != last && *end != '\r' && *end != '\n') ++end;
        return end;
      }
      if (at[1] == '*') {
        if (const char* end = block_comment_end(at, last)) return end;
      }
      return at;
    default:
      return at;
  }
}

}  // namespace

// One white-space byte (0xA0 is white space in the ISO-8859-1 class the
// sources are read in), a line end, a line comment up to its line end, a
// block comment (comments inside it nest) or a line marker, as often as
// they follow each other.
const char* skipped_text_end(const char* at, const char* last) {
  for (;;) {
    // Indentation first, without a call for each byte.
    while (at != last && (*at == ' ' || *at == '\t')) ++at;
    const char* next = skipped_end(at, last);
    if (next == at) return at;
    at = next;
  }
}

bool skip_text(my_position_iterator& first, const my_position_iterator& last) {
  const char* end = skipped_text_end(first.position, last.position);
  if (end == first.position) return false;
  step_to(first, end);
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
