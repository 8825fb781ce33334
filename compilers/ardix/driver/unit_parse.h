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
  // The source is nested deeper than the grammar's recursion allows, or
  // its tree went deeper than kMaxTreeDepth (then no nodes are kept);
  // deep_at is where.
  bool too_deep = false;
  SourcePosition deep_at;
  std::string deep_message;  // which limit: expressions or statements
};

// The deepest parse tree a unit may have. Every walk of the tree (the
// translation on its large stack; on the caller's stack the copy, the
// release and the -dev dump) recurses once per level, and a chain of
// operators (x+x+...+x) gives one level per operator without any
// recursion of the grammar.
constexpr int kMaxTreeDepth = 4000;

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
