#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "driver/diagnostics.h"
#include "driver/parse_node.h"
#include "grammar_basic/basic_parse.h"
#include "grammar_cpp/grammar_corpus_support.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {
namespace {

const std::string kTestData =
    std::string(TARVIX_SOURCE_DIR) + "/compilers/ardix/grammar_basic/testdata/";
const std::string kCorpus = kTestData + "expression_corpus.txt";
const std::string kUnitCorpus = kTestData + "unit_corpus.txt";

Parsed Parse(const std::string& source, BasicStartRule rule) {
  Parsed parsed = ParseWith(
      [rule](const char* first, const char* last, const SourcePosition& start) {
        SourcePosition basic = start;
        basic.file = "t.bas";
        return ParseBasicText(first, last, basic, rule);
      },
      source);
  return parsed;
}

// Expressions of every level and primary form, constants of every form, and
// the zero-operand rewrites, with the trees they must give. With
// ARDIX_WRITE_CORPUS set the test rewrites the file from the current parser,
// for review.
TEST(BasicExpressionCorpus, DumpsTheExpectedTrees) {
  std::vector<CorpusEntry> entries = ReadExpressionCorpus(kCorpus);
  ASSERT_GT(entries.size(), 30u);
  if (std::getenv("ARDIX_WRITE_CORPUS")) {
    std::ofstream out(kCorpus);
    for (const CorpusEntry& entry : entries)
      out << "== " << entry.source << "\n"
          << CorpusBlock(Parse(entry.source, BasicStartRule::kExpression)) << "\n";
    return;
  }
  for (const CorpusEntry& entry : entries)
    EXPECT_EQ(entry.expected, CorpusBlock(Parse(entry.source, BasicStartRule::kExpression)))
        << "source: " << entry.source;
}

// Small BASIC files (declarations, types, enums, subs and functions with
// every statement, pragmas, the words and comments) with the trees and
// messages they must give. ARDIX_WRITE_CORPUS rewrites the expected parts.
TEST(BasicUnitCorpus, DumpsTheExpectedTreesAndMessages) {
  std::vector<CorpusEntry> entries = ReadUnitCorpus(kUnitCorpus);
  ASSERT_GT(entries.size(), 30u);
  if (std::getenv("ARDIX_WRITE_CORPUS")) {
    std::ofstream out(kUnitCorpus);
    for (const CorpusEntry& entry : entries)
      out << "== " << entry.title << "\n"
          << entry.source << "==>\n"
          << CorpusBlock(Parse(entry.source, BasicStartRule::kUnit)) << "\n";
    return;
  }
  for (const CorpusEntry& entry : entries)
    EXPECT_EQ(entry.expected, CorpusBlock(Parse(entry.source, BasicStartRule::kUnit)))
        << entry.title;
}

const ParseNode* FirstWithId(const std::vector<ParseNode>& nodes, int id) {
  for (const ParseNode& node : nodes) {
    if (node.id == id) return &node;
    if (const ParseNode* found = FirstWithId(node.children, id)) return found;
  }
  return nullptr;
}

// The value of every constant form.
TEST(BasicConstants, ValuesOfEveryForm) {
  struct Case {
    const char* source;
    int id;
    int64_t value;
  };
  const Case cases[] = {
      {"$FF", 4, 255},        {"&hff", 4, 255},         {"0xFF", 4, 255},
      {"255", 4, 255},        {"-$10", 4, -16},         {"0xFFFFFFFFl", 4, -1},
      {"-1u", 4, 4294967295}, {"%101", 4, 5},           {"101b", 4, 5},
      {"L'\\101'", 4, 65},    {"L'\\x41'", 4, 65},      {"L'A'", 4, 65},
      {"L'\\n'", 4, 10},      {"true", 4, 1},           {"FALSE", 4, 0},
      {"1.5", 64, 0},         {"-5", 4, -5},
  };
  for (const Case& c : cases) {
    Parsed parsed = Parse(c.source, BasicStartRule::kExpression);
    ASSERT_TRUE(parsed.unit.full) << c.source;
    const ParseNode* constant = FirstWithId(parsed.unit.nodes, c.id);
    ASSERT_NE(constant, nullptr) << c.source << "\n" << parsed.dump;
    if (c.id == 4) EXPECT_EQ(constant->value, c.value) << c.source;
  }
  // The translation reads floating constants as doubles.
  Parsed half = Parse("1.5", BasicStartRule::kExpression);
  double value = 0;
  const ParseNode* constant = FirstWithId(half.unit.nodes, 64);
  ASSERT_NE(constant, nullptr);
  std::memcpy(&value, &constant->value, sizeof value);
  EXPECT_EQ(value, 1.5);
}

// Every syntax message of the grammar, each from a file that gives it, at
// the line where it stands.
TEST(BasicMessages, EveryReportWithItsLine) {
  struct Case {
    const char* source;
    const char* messages;
  };
  const Case cases[] = {
      {"dim a as byte\n;\n", "t.bas(2): error: unexpected ';'\n"},
      {"extern dim x as byte\n", "t.bas(1): error: general error\n"},
      {"sub main()\n  x = 1\n  ;\nend sub\n", "t.bas(3): error: unexpected ';'\n"},
      {"extern function f()\n", "t.bas(2): error: missing data type\n"},
      {"dim p @ as byte\n", "t.bas(1): error: missing fixed address\n"},
      {"type\n", "t.bas(1): error: identifier expected\n"},
      {"type p\n end type\ntype p\n", "t.bas(3): error: unexpected identifier\n"},
      {"dim a(3) as byte = { 1, 2\n", "t.bas(1): error: missing right brace\n"},
      {"sub f(a as byte\nend sub\n", "t.bas(1): error: missing right paren\n"},
      {"sub f()\n x = (1 + 2\nend sub\n", "t.bas(2): error: missing right paren\n"},
      {"dim c as byte = L'ab'\n", "t.bas(1): error: error in literal constant\n"},
      {"sub f()\n if x\n  y = 1\n end if\nend sub\n", "t.bas(2): error: general error\n"},
      {"#pragma clock_freq 1\n", "t.bas(1): warning: unknown or invalid pragma (ignored)\n"},
      {"#pragma DATA 0x2100, x\n", "error: invalid pragma DATA argument 'x'\n"},
  };
  for (const Case& c : cases) {
    Parsed parsed = Parse(c.source, BasicStartRule::kUnit);
    EXPECT_EQ(parsed.messages, c.messages) << c.source << "\n" << parsed.dump;
  }
}

// Line markers move the reported position; one with text after its file
// name is no marker. CRLF line ends count once.
TEST(BasicScanner, LineMarkersAndLineEnds) {
  Parsed moved = Parse("dim a as byte\n#line 12 \"a.bas\"\n;\n", BasicStartRule::kUnit);
  EXPECT_EQ(moved.messages, "a.bas(12): error: unexpected ';'\n");
  Parsed not_marker = Parse("#line 12 \"a\" x\n", BasicStartRule::kUnit);
  EXPECT_FALSE(not_marker.unit.full);
  Parsed crlf = Parse("dim a as byte\r\n\r\n;\r\n", BasicStartRule::kUnit);
  EXPECT_EQ(crlf.messages, "t.bas(3): error: unexpected ';'\n");
}

// Nested calls and parentheses are parsed in time proportional to their
// depth: each primary is remembered where it was tried.
TEST(BasicExpressions, DeepNestingParses) {
  std::string calls = "x = ";
  for (int i = 0; i < 200; ++i) calls += "call f(1, ";
  calls += "1";
  for (int i = 0; i < 200; ++i) calls += ")";
  EXPECT_TRUE(Parse(calls, BasicStartRule::kExpression).unit.full);
  std::string parens = "x = " + std::string(300, '(') + "a" + std::string(300, ')');
  EXPECT_TRUE(Parse(parens, BasicStartRule::kExpression).unit.full);
}

struct ProgramRun {
  int exit_code = -1;
  std::string err;
};

// Runs zorbel_pic18 on one source written into a fresh folder as t.bas.
ProgramRun CompileBasic(const std::string& name, const std::string& source) {
  std::string folder = std::string(TARVIX_TEST_TMP) + "/basic_grammar_" + name;
  platform::RunProgram({"/bin/rm", "-rf", folder}, 5000);
  platform::RunProgram({"/bin/mkdir", "-p", folder}, 5000);
  EXPECT_TRUE(platform::WriteFileAtomically(folder + "/t.bas", source));
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/stdout.txt";
  options.stderr_path = folder + "/stderr.txt";
  platform::ProcessResult result = platform::RunProgram(
      {std::string(TARVIX_BIN_DIR) + "/zorbel_pic18", "t.bas"}, 30000, options);
  ProgramRun run;
  run.exit_code = result.exit_code;
  platform::ReadWholeFile(options.stderr_path, &run.err);
  return run;
}

// The compiler stops where the grammar stopped: a sub without "()" is no
// sub; CRLF line ends report the same lines as LF ones; a long file with
// comments after its last sub compiles.
TEST(BasicProgram, StopsAtTheLineWhereTheParseEnded) {
  ProgramRun no_parens = CompileBasic("no_parens", "dim a as byte\n\nsub main\nend sub\n");
  EXPECT_EQ(no_parens.exit_code, 1);
  EXPECT_EQ(no_parens.err, "t.bas(3): error:  failure\n");
  ProgramRun crlf =
      CompileBasic("crlf", "dim a as byte\r\n\r\nsub main()\r\n x = 1 +\r\nend sub\r\n");
  EXPECT_EQ(crlf.exit_code, 1);
  EXPECT_EQ(crlf.err, "t.bas(4): error: general error\nt.bas(4): error:  failure\n");
  std::string big = "' a file longer than 32767 bytes\n";
  for (int i = 0; big.size() <= 40000; ++i)
    big += "dim v" + std::to_string(i) + " as word ' with a comment\n";
  big += "sub main()\n v0 = 1\nend sub\n' comments after the last sub\nRem the end";
  ProgramRun long_file = CompileBasic("long", big);
  EXPECT_EQ(long_file.exit_code, 0) << long_file.err;
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
