/*
 * Scans the text from its start up to the offset, keeping a running line and column.
 */
#include "tgx/source_position.h"

namespace tarvix {
namespace tgx {

SourcePosition PositionAt(const std::string& text, size_t offset) {
  SourcePosition pos;
  if (offset > text.size()) offset = text.size();
  for (size_t i = 0; i < offset; ++i) {
    char c = text[i];
    if (c == '\r') {
      if (i + 1 < offset && text[i + 1] == '\n') ++i;
      ++pos.line;
      pos.column = 1;
    } else if (c == '\n') {
      ++pos.line;
      pos.column = 1;
    } else if (c == '\t') {
      // From column 3 this adds 4 - 2 and lands on column 5.
      pos.column += 4 - ((pos.column - 1) % 4);
    } else {
      ++pos.column;
    }
  }
  return pos;
}

}  // namespace tgx
}  // namespace tarvix
