// STAND-IN: see grammar_standin.h. Hand-written so that the driver can run
// end to end before the grammars exist: the "grammar" accepts any sequence
// of C tokens with balanced brackets and stops at anything else.
#include "driver/grammar_standin.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "driver/position_map.h"
#include "driver/settings.h"

namespace tarvix {
namespace halcyra {

// Consumes one token, blank or comment per turn of the loop. A false return from inside the loop
// leaves first at the start of the text that was refused, so the caller can report that place. The
// scope goes unnamed because nothing is declared in it.
bool parse_translation_unit(my_position_iterator& first, const char* end,
                            const std::shared_ptr<CGlobal_Scope>&,
                            const std::atomic<bool>& abort_flag) {
  // Used as a stack: after "([" a ')' fails, since the innermost open bracket is '['.
  std::string open_brackets;
  const char* p = first.position;
  bool line_start = true;
  // The one place where p moves, which keeps first.position and first.line in step with it, even
  // across a comment of several lines.
  auto advance = [&](const char* to) {
    for (; p < to; ++p)
      if (*p == '\n') ++first.line;
    first.position = p;
  };
  while (p < end) {
    if (abort_flag.load()) return false;
    char c = *p;
    if (c == '\n') {
      advance(p + 1);
      line_start = true;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      advance(p + 1);
      continue;
    }
    if (c == '#' && line_start) {  // line marker
      const char* eol = static_cast<const char*>(std::memchr(p, '\n', end - p));
      // Stops on the newline itself, so that the branch above counts it and sets line_start again.
      advance(eol ? eol : end);
      continue;
    }
    // A '#' later on this line is no marker and ends the parse, even after a block comment.
    line_start = false;
    if (c == '/' && p + 1 < end && p[1] == '/') {
      const char* eol = static_cast<const char*>(std::memchr(p, '\n', end - p));
      advance(eol ? eol : end);
      continue;
    }
    if (c == '/' && p + 1 < end && p[1] == '*') {
      const char* close = nullptr;
      for (const char* q = p + 2; q + 1 < end; ++q)
        if (q[0] == '*' && q[1] == '/') {
          close = q + 2;
          break;
        }
      if (!close) return false;
      advance(close);
      continue;
    }
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '_') {
      const char* q = p;
      // With '.' included, 1.5 is one run; 1e+5 passes as 1e, + and 5.
      while (q < end && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_' || *q == '.'))
        ++q;
      advance(q);
      continue;
    }
    if (c == '"' || c == '\'') {
      // A backslash takes the next character along, so "a\"b" ends at its last quote.
      const char* q = p + 1;
      while (q < end && *q != c && *q != '\n') q += (*q == '\\' && q + 1 < end) ? 2 : 1;
      if (q >= end || *q != c) return false;
      advance(q + 1);
      continue;
    }
    if (c == '(' || c == '[' || c == '{') {
      open_brackets += c;
      advance(p + 1);
      continue;
    }
    if (c == ')' || c == ']' || c == '}') {
      char want = c == ')' ? '(' : c == ']' ? '[' : '{';
      if (open_brackets.empty() || open_brackets.back() != want) return false;
      open_brackets.pop_back();
      advance(p + 1);
      continue;
    }
    if (std::strchr(";,:?~!%^&*-+=|<>/.", c)) {
      advance(p + 1);
      continue;
    }
    return false;
  }
  // Brackets still open at the end fail too, with first then at end.
  return open_brackets.empty();
}

}  // namespace halcyra
}  // namespace tarvix
