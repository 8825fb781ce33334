#include "semantics/expressions/string_escapes.h"

#include <cctype>

#include "driver/diagnostics.h"

namespace tarvix {
namespace ardix {

namespace {

// The simple escapes: the character after the backslash and its byte.
struct SimpleEscape {
  char letter;
  char byte;
};
const SimpleEscape kSimpleEscapes[] = {
    {'"', 34}, {'\'', 39}, {'?', 63}, {'\\', 92}, {'a', 7},  {'b', 8},
    {'f', 12}, {'n', 10},  {'r', 13}, {'t', 9},   {'v', 11},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void ConvertStringEscapes(const ParseNode& node, std::string* text, size_t start) {
  std::string& s = *text;
  for (size_t i = start; i < s.size(); ++i) {
    if (s[i] == '\n' || s[i] == '\r') {
      ReportError(node, "new line inside string");
      return;
    }
    if (s[i] != '\\' || i + 1 >= s.size()) continue;
    char c = s[i + 1];
    bool simple = false;
    for (const SimpleEscape& e : kSimpleEscapes) {
      if (e.letter == c) {
        s[i] = e.byte;
        s.erase(i + 1, 1);
        simple = true;
        break;
      }
    }
    if (simple) continue;
    if (c >= '0' && c <= '7') {
      // Octal, up to three digits, as in a character constant: "\235\101"
      // is the bytes 157 and 65.
      unsigned value = 0;
      size_t end = i + 1;
      while (end < s.size() && end < i + 4 && s[end] >= '0' && s[end] <= '7')
        value = (value * 8 + unsigned(s[end++] - '0')) & 0xFF;
      s[i] = char(value);
      s.erase(i + 1, end - i - 1);
      continue;
    }
    if (c == 'x' || c == 'X') {
      unsigned value = 0;
      size_t end = i + 2;
      while (end < s.size() && HexDigit(s[end]) >= 0)
        value = (value * 16 + unsigned(HexDigit(s[end++]))) & 0xFF;
      s[i] = char(value);
      s.erase(i + 1, end - i - 1);
      continue;
    }
    ReportWarning(node, std::string("unrecognized character escape sequence '") + c + "'", -1);
    s.erase(i, 1);  // the character itself stays; the scan goes on after it
  }
}

}  // namespace ardix
}  // namespace tarvix
