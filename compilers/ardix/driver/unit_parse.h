// The outcome of parsing one preprocessed text with a source grammar.
#pragma once

#include <string>
#include <vector>

#include "driver/parse_node.h"

namespace tarvix {
namespace ardix {

struct UnitParse {
  bool hit = false;
  bool full = false;                    // the match reached the end of the text
  SourcePosition stop;                  // where the parse stopped
  const char* stop_pointer = nullptr;
  // The furthest character the grammar read: where a syntax error is, while
  // the stop is where the last complete top-level element ended.
  SourcePosition furthest;
  std::vector<ParseNode> nodes;         // top-level nodes
};

// The grammar a front end parses with.
using UnitParser = UnitParse (*)(const char* first, const char* last,
                                 const SourcePosition& start);

// Removes the markers at the very start of the text (buffer holds `*length`
// characters and a terminating zero); sets CurrentSourceFileName/Line.
void LeadingMarkerFilter(char* buffer, size_t* length);
// True when the rest after a stopped parse holds only white space, comments
// and marker lines.
bool TrailingInputCheck(const char* stop, const char* end, bool basic_comments = false);
// The line ends between a parse's stop and the next token (blanks and
// comments skipped).
int LineBreaksBeforeNextToken(const char* stop, const char* end, bool basic_comments);

void SetCurrentSource(const std::string& file, int line);
const std::string& GetCurrentSourceFileName();
int GetCurrentSourceLine();

}  // namespace ardix
}  // namespace tarvix
