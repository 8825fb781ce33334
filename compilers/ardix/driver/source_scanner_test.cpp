/*
 * Tests how line markers, line breaks and comments turn into file names and line numbers, first in
 * the leading marker filter and then in whole C parses. The current file and line are state that
 * outlives a call, so a test that reads them sets them first. Marker cases compare that state
 * after Filter. Most scanner cases go through ParseC, which filters, parses and checks the
 * trailing input, and then look up identifiers by name to compare their positions.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "driver/source_file_name.h"
#include "driver/unit_parse.h"
#include "grammar_c/c_parse.h"

namespace tarvix {
namespace ardix {
namespace {

// Runs the marker filter over a text; returns what is left.
std::string Filter(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  // The filter edits the text in place and expects a terminating zero behind `length` characters,
  // so it gets a writable copy with the zero added but not counted.
  buffer.push_back('\0');
  size_t length = text.size();
  LeadingMarkerFilter(buffer.data(), &length);
  EXPECT_EQ(std::strlen(buffer.data()), length);
  return std::string(buffer.data(), length);
}

UnitParse ParseC(const std::string& text, const std::string& file = "main.c") {
  SetCurrentSource(file, 1);
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  size_t length = text.size();
  LeadingMarkerFilter(buffer.data(), &length);
  SourcePosition start{GetCurrentSourceFileName(), GetCurrentSourceLine(), 1};
  UnitParse unit = ParseCUnit(buffer.data(), buffer.data() + length, start);
  if (unit.hit && !unit.full)
    unit.full = TrailingInputCheck(unit.stop_pointer, buffer.data() + length);
  return unit;
}

// The first identifier node named `name` anywhere in the tree.
const ParseNode* FindIdentifier(const std::vector<ParseNode>& nodes, const std::string& name) {
  for (const ParseNode& node : nodes) {
    if (node.id == kIdentifierNodeId && node.text == name) return &node;
    if (const ParseNode* found = FindIdentifier(node.children, name)) return found;
  }
  return nullptr;
}

struct MarkerCase {
  const char* text;
  bool consumed;       // the whole marker line is removed
  const char* file;    // CurrentSourceFileName afterwards
  int line;            // CurrentSourceLine afterwards
};

// Positions carry their file name as one shared copy per name.
TEST(SourceFileNames, EqualNamesShareOneCopy) {
  SourceFileName a("a.c");
  SourceFileName again(std::string("a.c"));
  EXPECT_TRUE(a == again);
  // Equal text would pass with two copies as well; the same address proves that the string is
  // shared.
  EXPECT_EQ(&a.str(), &again.str());
  EXPECT_TRUE(a != SourceFileName("b.c"));
  EXPECT_TRUE(SourceFileName().empty());
  EXPECT_TRUE(SourceFileName("") == SourceFileName());
  EXPECT_EQ(a.str(), "a.c");
}

TEST(LineMarkerGrammar, FormsAndFileNames) {
  const MarkerCase cases[] = {
      {"#line 10 \"a.c\"\nx", true, "a.c", 10},
      {"#line10\nx", true, "start.c", 10},
      {"# 5\nx", true, "start.c", 5},
      {"#  7   \"b.h\"  \r\nx", true, "b.h", 7},
      {"#file \"c.h\"\nx", true, "c.h", 1},
      {"#line 3 \"a.c\"", true, "a.c", 3},
      {"#line 3 \"C:\\src\\main.c\"\nx", true, "C:\\src\\main.c", 3},
      {"#line 3 \"a b.c\"\nx", true, "a b.c", 3},
      {"#line 3 \"/usr/include/a.h\"\nx", true, "/usr/include/a.h", 3},
      {"#line 4294967295 \"a.c\"\nx", true, "a.c", -1},
      // A name is every character up to the closing quote, with the system
      // preprocessor's escapes undone.
      {"#line 3 \" a.c\"\nx", true, " a.c", 3},
      {"#line 3 \"\\a.c\"\nx", true, "\\a.c", 3},
      {"#line 3 \"a,b/[x]/t.c\"\nx", true, "a,b/[x]/t.c", 3},
      {"#line 3 \"\xC3\xA9/t.c\"\nx", true, "\xC3\xA9/t.c", 3},
      {"#line 3 \"q\\\"u/b\\\\s/n\\nl.c\"\nx", true, "q\"u/b\\s/n\nl.c", 3},
      {"#file \"(a;b)\"\nx", true, "(a;b)", 1},
      // Not a marker; parts read before the failure stay.
      {"#line 3 \"a.c\" word\nx", false, "a.c", 3},
      {"#line \"a.c\"\nx", false, "start.c", 1},
      {"#line 3 \"a.c\\\"\nx", false, "a.c\"", 3},
      {"#line 3 \"\"\nx", false, "start.c", 3},
      {"#line 3 \"a.c\nx", false, "a.c", 3},
      {"#pragma x\n", false, "start.c", 1},
      {"# 1 \"h.h\" 1\nx", false, "h.h", 1},
  };
  for (const MarkerCase& c : cases) {
    SetCurrentSource("start.c", 1);
    std::string rest = Filter(c.text);
    EXPECT_EQ(rest != c.text, c.consumed) << c.text;
    EXPECT_EQ(GetCurrentSourceFileName(), c.file) << c.text;
    EXPECT_EQ(GetCurrentSourceLine(), c.line) << c.text;
  }
}

TEST(LineMarkerGrammar, UnterminatedNameLeavesTheNameRead) {
  SetCurrentSource("start.c", 1);
  EXPECT_EQ(Filter("#line 3 \"a.c\nx"), "#line 3 \"a.c\nx");
  EXPECT_EQ(GetCurrentSourceFileName(), "a.c");
}

TEST(LeadingMarkerFilter, RemovesEveryLeadingMarkerAndOnlyThose) {
  SetCurrentSource("main.c", 1);
  EXPECT_EQ(Filter("#line 1 \"a.c\"\n#line 2 \"b.c\"\n#line 30 \"c.c\"\nint x;"), "int x;");
  EXPECT_EQ(GetCurrentSourceFileName(), "c.c");
  EXPECT_EQ(GetCurrentSourceLine(), 30);
  // One blank in front is enough to keep the marker: the filter takes a marker only from the very
  // first character.
  EXPECT_EQ(Filter(" #line 1 \"a.c\"\nint x;"), " #line 1 \"a.c\"\nint x;");
}

TEST(SourceScanner, PositionsFollowTheMarkers) {
  UnitParse unit = ParseC(
      "#line 10 \"a.c\"\nint x;\n"
      "#line 1 \"b.h\"\nint y;\n"
      "# 5\nint z;\n"
      "#file \"c.h\"\nint w; int v;\n"
      "#line 40 \"/abs/d.c\"\n\tint u;\n");
  ASSERT_TRUE(unit.full);
  // File and line follow the latest marker. `# 5` names no file, so z stays in b.h; `#file` gives
  // no number, so w is on 5 again, the number last set. Columns count from 1, and the tab at
  // column 1 moves `int` to 5 and u to 9.
  struct Expect {
    const char* name;
    const char* file;
    int line;
    int column;
  } expects[] = {
      {"x", "a.c", 10, 5}, {"y", "b.h", 1, 5}, {"z", "b.h", 5, 5},
      {"w", "c.h", 5, 5},  {"v", "c.h", 5, 12}, {"u", "/abs/d.c", 40, 9},
  };
  for (const Expect& e : expects) {
    const ParseNode* node = FindIdentifier(unit.nodes, e.name);
    ASSERT_NE(node, nullptr) << e.name;
    EXPECT_EQ(node->start.file, e.file) << e.name;
    EXPECT_EQ(node->start.line, e.line) << e.name;
    EXPECT_EQ(node->start.column, e.column) << e.name;
  }
}

TEST(SourceScanner, MarkerAfterTextOnALineIsFollowed) {
  UnitParse unit = ParseC("int x; #line 20 \"m.c\"\nint y;\n");
  ASSERT_TRUE(unit.full);
  const ParseNode* y = FindIdentifier(unit.nodes, "y");
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->start.file, "m.c");
  EXPECT_EQ(y->start.line, 20);
}

TEST(SourceScanner, MarkerAtTheFirstPositionIsConsumedWhenRead) {
  // Without the leading filter the parse itself starts on a marker.
  SetCurrentSource("main.c", 1);
  std::string text = "#line 7 \"q.c\"\nint x;";
  UnitParse unit = ParseCUnit(text.data(), text.data() + text.size(),
                                     SourcePosition{"main.c", 1, 1});
  ASSERT_TRUE(unit.full);
  const ParseNode* x = FindIdentifier(unit.nodes, "x");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->start.file, "q.c");
  EXPECT_EQ(x->start.line, 7);
}

TEST(SourceScanner, EveryLineBreakFormCountsOnce) {
  // A carriage return and line feed next to each other are one break in either order. Before f,
  // `\n\n\r` is one lone break and one pair, so f is on 7 while e is on 5.
  UnitParse unit = ParseC("int a;\nint b;\r\nint c;\rint d;\n\rint e;\n\n\rint f;");
  ASSERT_TRUE(unit.full);
  const char* names[] = {"a", "b", "c", "d", "e", "f"};
  const int lines[] = {1, 2, 3, 4, 5, 7};
  for (int i = 0; i < 6; ++i) {
    const ParseNode* node = FindIdentifier(unit.nodes, names[i]);
    ASSERT_NE(node, nullptr) << names[i];
    EXPECT_EQ(node->start.line, lines[i]) << names[i];
  }
}

TEST(SourceScanner, CommentsAreSkipped) {
  EXPECT_TRUE(ParseC("int /* a */ x; // b\nint y;").full);
  EXPECT_TRUE(ParseC("int x;\n/* open to the end").full);
  EXPECT_TRUE(ParseC("int x; //").full);
  EXPECT_TRUE(ParseC("").full);
}

TEST(SourceScanner, UnknownHashStopsTheParse) {
  UnitParse unit = ParseC("int x;\n#warning here\nint y;\n");
  EXPECT_FALSE(unit.full);
  // `#warning` is no marker form, so the parse ends there, and the furthest position names the
  // line of the hash.
  EXPECT_EQ(unit.furthest.line, 2);
}

TEST(TrailingInputCheck, WantsAtLeastOneSkippableItem) {
  // A marker passes behind a line break but not as the very first character of the rest; ` x`
  // fails because x is left over after the blank.
  struct Case {
    const char* rest;
    bool passes;
  } cases[] = {
      {"  /* c */ // d\n", true},
      {"\n#line 3 \"a.c\"\n ", true},
      {"#line 3 \"a.c\"\n", false},
      {" x", false},
  };
  for (const Case& c : cases) {
    std::string rest = c.rest;
    EXPECT_EQ(TrailingInputCheck(rest.data(), rest.data() + rest.size()), c.passes) << c.rest;
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
