// The indexer reads the text by hand; its rules stay the reference. Both
// must leave the same position map and stop at the same place on any
// text: markers, comments (nested, unclosed), lone carriage returns.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "driver/position_map.h"
#include "grammar/grammar_indexer_skipper.h"
#include "platform/platform.h"

namespace tarvix {
namespace halcyra {
namespace {

struct Indexed {
  bool ok = false;
  std::vector<std::string> lines;  // "file:line" per input line, "-" for none

  bool operator==(const Indexed& other) const { return ok == other.ok && lines == other.lines; }
};

void PrintTo(const Indexed& indexed, std::ostream* out) {
  *out << (indexed.ok ? "indexed:" : "refused:");
  for (const std::string& line : indexed.lines) *out << " " << line;
}

Indexed Table(PosMap& map, bool ok, int lines) {
  Indexed out;
  out.ok = ok;
  for (int line = 1; line <= lines; ++line) {
    SourcePosition position = map.find_position(line);
    out.lines.push_back(position.file ? *position.file + ":" + std::to_string(position.line)
                                      : "-");
  }
  return out;
}

int LineCount(const std::string& text) {
  int lines = 2;
  for (char c : text) lines += c == '\n' || c == '\r';
  return lines;
}

Indexed ByHand(const std::string& text) {
  PosMap map("in.c", 1);
  my_position_iterator begin(text.data(), "in.c", &map);
  bool ok = run_indexer(begin, text.data() + text.size());
  return Table(map, ok, LineCount(text));
}

// What run_indexer did with the rules.
Indexed ByRules(const std::string& text) {
  PosMap map("in.c", 1);
  my_position_iterator begin(text.data(), "in.c", &map);
  grammar_indexer_skipper indexer;
  my_position_iterator first = begin;
  my_position_iterator last = end_of(begin, text.data() + text.size());
  bool ok = qi::parse(first, last, indexer) && first == last;
  if (ok && first.position != begin.position && first.position[-1] != '\n' &&
      first.position[-1] != '\r')
    map.count_line(first.line);
  return Table(map, ok, LineCount(text));
}

TEST(HalcyraIndexerScan, EdgeCasesMatchTheRules) {
  const std::vector<std::string> cases = {
      "",
      "int a;",
      "int a;\n",
      "# 1 \"a.c\"\nint a;\n/* first half\nrest */ a = 1;\n#line 10 \"b.h\"\nb();\nc();\n",
      "#line 5\nx\n",
      "#line5\nx\n",
      "#  line 7 \"q.h\"  \nx\ny\n",
      "# 9\n\"z.h\"\nx\n",           // the name after a line end
      "# 9 \"unclosed\nx\n",       // no name: the marker fails at the quote
      "# 4294967295 \"big\"\nx\n",  // the largest line number
      "# 4294967296 \"over\"\nx\n", // one past it
      "# 007 \"zeros\"\nx\n",
      "x # 3 \"mid\"\ny\n",         // not at a line start
      "/* c */# 3 \"after\"\ny\n",  // right after a comment
      "a // note\nb\n",
      "a /* x /* nested */ y */ b\nc\n",
      "a /* x /* unclosed nested */ y\nc\n",
      "a /* never closed\nb\n",
      "a /* x\n /* y\n */\n still open\n",
      "a\r\nb\rc\n\rd\r\r\n",
      "# 2 \"cr.h\"\r\nx\r\ny\r",
      "# 2 \"cr.h\"\rx\r",
      "/",
      "a/",
      "*/\n",
      "#",
      "# 3",
      "# 3 \"n\"",
      "#line 3 \"\"\nx\n",
      "\v\f# 3\nx\n",
  };
  for (const std::string& text : cases) EXPECT_EQ(ByHand(text), ByRules(text)) << text;
}

// Texts of 1 to most_pieces pieces drawn from the list, rounds of them.
void ExpectRandomTextsMatch(const std::vector<std::string>& pieces, uint32_t seed, int rounds,
                            int most_pieces) {
  std::mt19937 random(seed);
  for (int round = 0; round < rounds; ++round) {
    std::string text;
    int count = 1 + static_cast<int>(random() % most_pieces);
    for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
    ASSERT_EQ(ByHand(text), ByRules(text)) << text;
  }
}

TEST(HalcyraIndexerScan, RandomTextsMatchTheRules) {
  ExpectRandomTextsMatch({"#", "line", " ", "\t", "\n", "\r", "\r\n", "\"", "/", "*", "/*", "*/",
                          "//", "1", "42", "x", "a.h", "\v", "99999999999"},
                         12345, 4000, 24);
}

// Lines longer than the scan's sixteen-byte steps, with their line ends,
// slashes and comment openings at every place in a step and at the text's
// last bytes.
TEST(HalcyraIndexerScan, LongLinesMatchTheRules) {
  ExpectRandomTextsMatch({"abcdefghijklmnopq", "x", " ", "\t", "/", "//", "/*", "*/", "\n", "\r",
                          "\r\n", "# 7 \"l.h\"\n", "*", "0123456789abcdefghijklmnopqrstuvwxyz"},
                         2718, 2000, 60);
}

TEST(HalcyraIndexerScan, TheSystemHeaderMatchesTheRules) {
  for (const char* name : {"system.h", "halcyra.h"}) {
    std::string text;
    ASSERT_TRUE(platform::ReadWholeFile(
        std::string(TARVIX_SOURCE_DIR) + "/compilers/halcyra/driver/include/" + name, &text))
        << name;
    EXPECT_EQ(ByHand(text), ByRules(text)) << name;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
