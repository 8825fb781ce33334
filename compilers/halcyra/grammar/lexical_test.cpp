/*
 * Feeds short texts to the line indexer, the skipper and the token grammars, and compares what
 * they give with tables of expected results. Line map tests mostly go through Index, which runs
 * run_indexer and then reads the PosMap back; token tests mostly go through ParseWith, which runs
 * one rule behind the skipper and returns the value and the unread rest. Tests that expect an
 * error message call ResetRun first, capture stderr, and call flush_all_messages before they read
 * the capture. Two tests start real programs, pp and the probe, on files they write into a test
 * folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "driver/compile_file.h"
#include "driver/driver_test_support.h"
#include "driver/position_map.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_indexer_skipper.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_qualifier_words.h"
#include "grammar/grammar_skipper.h"
#include "grammar/grammar_string.h"
#include "grammar/grammar_words.h"
#include "grammar/keyword_table.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

// Parses `rule` at the start of `text` with the skipper; the value and what
// is left after it (no post-skip).
template <typename Rule, typename Value>
bool ParseWith(const Rule& rule, const std::string& text, Value* value, std::string* rest) {
  grammar_skipper skipper;
  // The iterators point into the caller's text, so the rest is copied out as a string before
  // returning. No position map is given: token tests see only the iterator's own file name and
  // line count, as in "t.c(1)".
  my_position_iterator first(text.data(), "t.c", nullptr);
  my_position_iterator last = end_of(first, text.data() + text.size());
  bool ok = qi::phrase_parse(first, last, rule, skipper, qi::skip_flag::dont_postskip, *value);
  *rest = std::string(first.position, last.position);
  return ok;
}

// The line table after indexing `text`: "file:line" per input line, "-" for
// a line with no entry.
std::vector<std::string> Index(const std::string& text, int lines, bool* indexed = nullptr) {
  PosMap map("in.c", 1);
  my_position_iterator begin(text.data(), "in.c", &map);
  // The table is read back even when indexing fails; a caller that cares about failure must pass
  // `indexed`.
  bool ok = run_indexer(begin, text.data() + text.size());
  if (indexed) *indexed = ok;
  std::vector<std::string> out;
  for (int line = 1; line <= lines; ++line) {
    // Input lines are counted from 1. A null file means that the line has no entry, so it has to
    // be tested before the name is read.
    SourcePosition position = map.find_position(line);
    out.push_back(position.file ? *position.file + ":" + std::to_string(position.line) : "-");
  }
  return out;
}

TEST(HalcyraLineMarkers, WorkedExample) {
  std::string text =
      "# 1 \"a.c\"\nint a;\n/* first half\nrest */ a = 1;\n#line 10 \"b.h\"\nb();\nc();\n";
  EXPECT_EQ(Index(text, 7), (std::vector<std::string>{"-", "a.c:1", "a.c:2", "a.c:3", "-",
                                                      "b.h:10", "b.h:11"}));
}

// pp's own markers: every sentinel "S_<stem>_<line>" must map to its file
// and line, through nested includes and comments that span lines.
TEST(HalcyraLineMarkers, SentinelsThroughPpMapToTheirOwnPlace) {
  std::string folder = TestFolder();
  WriteFile(folder + "/inner.h", "int S_inner_1;\n/* two\n line comment */ int S_inner_3;\n"
                                 "int S_inner_4; // note\n");
  WriteFile(folder + "/mid.h", "int S_mid_1;\n#include \"inner.h\"\nint S_mid_3;\n");
  WriteFile(folder + "/main.c",
            "int S_main_1;\n#include \"mid.h\"\n/* a\n /* b */\n */ int S_main_5;\n\n\n"
            "int S_main_8;\n#include \"inner.h\"\nint S_main_10;\n");
  platform::ProcessResult run = platform::RunProgram(
      {kBin + "/pp", folder + "/main.c", "-i", folder, "-la", "-c2", "-o", folder + "/out.pp"},
      20000);
  ASSERT_EQ(run.exit_code, 0);
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(folder + "/out.pp", &text));
  // The markers in pp's output have to replace this starting name; the checks below compare file
  // stems and would not notice main.c being right by default for its first lines.
  PosMap map("main.c", 1);
  my_position_iterator begin(text.data(), "main.c", &map);
  ASSERT_TRUE(run_indexer(begin, text.data() + text.size()));
  int sentinels = 0;
  uint32_t line = 1;
  // The line number advances in the loop header, so lines skipped by `continue` are counted too.
  // Stepping to end + 1 passes the size when the last line has no line feed, which ends the loop.
  for (size_t at = 0; at < text.size(); ++line) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string input_line = text.substr(at, end - at);
    at = end + 1;
    size_t s = input_line.find("S_");
    if (s == std::string::npos) continue;
    ++sentinels;
    // From "int S_mid_3;" this takes "mid_3", the text between "S_" and the semicolon, which then
    // splits at the underscore into stem "mid" and number "3". A file stem with an underscore of
    // its own would split wrongly.
    std::string sentinel = input_line.substr(s + 2, input_line.find(';', s) - s - 2);
    std::string stem = sentinel.substr(0, sentinel.find('_'));
    std::string number = sentinel.substr(sentinel.find('_') + 1);
    SourcePosition position = map.find_position(line);
    // Fatal rather than an EXPECT, because the pointer is dereferenced next.
    ASSERT_NE(position.file, nullptr) << sentinel;
    std::string file = *position.file;
    // With no slash in the name, npos + 1 wraps to 0 and the whole name is kept.
    file = file.substr(file.find_last_of('/') + 1);
    EXPECT_EQ(file.substr(0, file.find('.')) + ":" + std::to_string(position.line),
              stem + ":" + number)
        << "input line " << line;
  }
  // Four sentinels in main.c, two in mid.h, and three in inner.h, which is included twice: 4 + 2 +
  // 2 * 3. Without this count the test would pass on output that held no sentinel.
  EXPECT_EQ(sentinels, 12);
}

TEST(HalcyraLineMarkers, FormsThatAreNoMarkers) {
  // Flags after the name, "#" straight before the digits, "line" straight
  // before them, a number beyond 32 bits: ordinary text, counted on.
  for (const char* marker : {"# 40 \"x.h\" 1 3", "#40 \"x.h\"", "#line40 \"x.h\"",
                             "# 4294967296 \"x.h\""}) {
    // Had the second line been taken as a marker, it would show "-" and the third line would be in
    // x.h.
    EXPECT_EQ(Index(std::string("a;\n") + marker + "\nb;\n", 3),
              (std::vector<std::string>{"in.c:1", "in.c:2", "in.c:3"}))
        << marker;
  }
  // Without a name the file stays; two markers in a row: the line after
  // them takes the second one.
  EXPECT_EQ(Index("#line 7\nx;\n# 3 \"p.h\"\n# 20 \"q.h\"\ny;\nz;\n", 6),
            (std::vector<std::string>{"-", "in.c:7", "-", "p.h:3", "q.h:20", "q.h:21"}));
}

TEST(HalcyraLineMarkers, LineEndsOfEveryKindCountOnce) {
  EXPECT_EQ(Index("a\rb\r\nc\nd\n", 4),
            (std::vector<std::string>{"in.c:1", "in.c:2", "in.c:3", "in.c:4"}));
}

TEST(HalcyraLineMarkers, UnclosedCommentFailsToIndexNestedOneDoesNot) {
  // Starts as true so that the first call has to write false for the check to hold.
  bool indexed = true;
  Index("a;\n/* open /* inner */\nb;\n", 3, &indexed);
  EXPECT_FALSE(indexed);
  Index("a;\n/* open /* inner */\n*/ b;\n", 3, &indexed);
  EXPECT_TRUE(indexed);
}

TEST(HalcyraLineMarkers, UnclosedCommentIsReportedWithTheFileName) {
  ResetRun();
  std::string folder = TestFolder();
  WriteFile(folder + "/in.pp", "int a; /* never closed\n");
  // The expected message names in.c, the name given for the input, and not the path of the file
  // that holds the text.
  In job{"in.c", folder + "/in.pp"};
  PosMap map(job.input_path, 1);
  my_position_iterator begin;
  std::string text;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(index_input_file(job, &map, &begin, &text));
  flush_all_messages();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "error: failed to index input file in.c\n");
}

TEST(HalcyraSkipper, PassesOverBlanksCommentsAndMarkersBetweenTokens) {
  grammar_identifier identifier;
  std::string value, rest;
  for (const char* text : {"\xA0x", " /* a /* b */ c */ x", "// c\n# 5 \"f.h\"\nx",
                           "\n#line 5\t\nx"}) {
    // Spirit appends to a string attribute, so without clearing, the second text could give "xx".
    value.clear();
    EXPECT_TRUE(ParseWith(identifier, text, &value, &rest)) << text;
    EXPECT_EQ(value, "x");
  }
  // A marker with flags is not skipped: the grammar meets the '#'.
  EXPECT_FALSE(ParseWith(identifier, "# 5 \"f.h\" 2\nx", &value, &rest));
}

// Where a form stops fitting, the literal may end early and leave the rest: 0128 is octal 012,
// which is 10, with "8" left, while 08 is read whole as 8. 0x100000000 is past 32 bits, so just
// its 0 is taken. In 0x1e5 the e is a digit: 256 + 224 + 5 = 485. A character keeps the low byte
// of its escape as a signed value: '\x141' is 0x41, or 65, and '\xFF' is -1. One past the largest
// 64-bit integer fails instead of turning into a real.
TEST(HalcyraLiteral, Constants) {
  struct Case {
    const char* text;
    bool ok;
    int which;  // 0 integer, 1 real
    // Holds integers as doubles as well. That is inexact near 2^63: 9223372036854775807 rounds to
    // 9223372036854775808 on both sides of the comparison, so the exact value is checked
    // separately at the end.
    double value;
    const char* rest;
  } cases[] = {
      {"42", true, 0, 42, ""},          {"+42", true, 0, 42, ""},
      {"- 42", false, 0, 0, ""},        {"- 4.2", true, 1, -4.2, ""},
      {"0128", true, 0, 10, "8"},       {"08", true, 0, 8, ""},
      {"017", true, 0, 15, ""},         {"0x1e5", true, 0, 485, ""},
      {"0X1f", true, 0, 31, ""},        {"0xFFFFFFFF", true, 0, 4294967295.0, ""},
      {"0x100000000", true, 0, 0, "x100000000"},
      {"0b101", true, 0, 5, ""},        {"101b", true, 0, 5, ""},
      {"0b2", true, 0, 0, "2"},         {"12b", true, 0, 12, "b"},
      {"5LU", true, 0, 5, "U"},         {"5ULL", true, 0, 5, "L"},
      {"0x5678ul", true, 0, 22136, ""}, {"0XFFu", true, 0, 255, ""},
      {"0x1fL", true, 0, 31, ""},       {"0b101UL", true, 0, 5, ""},
      {"017u", true, 0, 15, ""},        {"0x1LU", true, 0, 1, "U"},
      {"'\\xFF'", true, 0, -1, ""},     {"'\\x141'", true, 0, 65, ""},
      {"'\\101'", true, 0, 65, ""},     {"'''", true, 0, 39, ""},
      {"'\n'", true, 0, 10, ""},        {"'ab'", false, 0, 0, ""},
      {"'\\q'", false, 0, 0, ""},       {"'\xE9'", false, 0, 0, ""},
      {"true", true, 0, 1, ""},         {"false", true, 0, 0, ""},
      {"trueX", false, 0, 0, ""},       {"1.5fe3", true, 1, 1500.0, ""},
      {"1.5e3f", true, 1, 1500.0, "f"}, {"1.5F", true, 1, 1.5, "F"},
      {"1e", true, 0, 1, "e"},          {"1.5e", true, 1, 1.5, "e"},
      {"1e5", true, 1, 100000.0, ""},   {"1E-2", true, 1, 0.01, ""},
      {"-1.5e2", true, 1, -150.0, ""},  {"+-1.5", true, 1, -0.5, ""},
      {".5", true, 1, 0.5, ""},         {"5.", true, 1, 5.0, ""},
      {"9223372036854775807", true, 0, 9223372036854775807.0, ""},
      {"-9223372036854775808", true, 0, -9223372036854775808.0, ""},
      {"9223372036854775808", false, 0, 0, ""},
      {"/* c */ 7 ", true, 0, 7, " "},
  };
  grammar_literal literal;
  for (const Case& c : cases) {
    constant_value value;
    std::string rest;
    bool ok = ParseWith(literal, c.text, &value, &rest);
    EXPECT_EQ(ok, c.ok) << c.text;
    // A mismatch is already recorded above; a failed parse has no value to compare.
    if (!ok || !c.ok) continue;
    EXPECT_EQ(value.which(), c.which) << c.text;
    // Branches on the type found, not the one expected, so that a wrong type is reported by the
    // check above instead of making boost::get throw.
    if (value.which() == 0)
      EXPECT_EQ(static_cast<double>(boost::get<int64_t>(value)), c.value) << c.text;
    else
      EXPECT_DOUBLE_EQ(boost::get<double>(value), c.value) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
  constant_value value;
  std::string rest;
  ASSERT_TRUE(ParseWith(literal, "-.", &value, &rest));
  // The sign bit shows the minus even on a zero, where a comparison would not, since -0.0 == 0.0.
  EXPECT_TRUE(std::signbit(boost::get<double>(value)));
  ASSERT_TRUE(ParseWith(literal, "9223372036854775807", &value, &rest));
  EXPECT_EQ(boost::get<int64_t>(value), INT64_MAX);
}

// "class" is not among the reserved words, so it is an identifier here. "ox" shares first letter
// and length with "or", and "ant" with "and" and "asm", so only comparing the letters tells them
// apart. "reinterpret_casts" has 17 characters, one more than the longest reserved word.
TEST(HalcyraIdentifier, ReservedWordsAndOperatorNames) {
  struct Case {
    const char* text;
    const char* value;  // null: no identifier
  } cases[] = {{"int24", nullptr},  {"int24x", "int24x"}, {"Int24", "Int24"},
               {"_asm", nullptr},   {"__asm", "__asm"},   {"operator", nullptr},
               {"operators", "operators"}, {"class", "class"}, {"offset", "offset"},
               {"_", "_"},          {"$a1", "$a1"},       {"1a", nullptr},
               {"ab cd", "ab"},
               // The shortest and longest reserved words, and words of a
               // reserved word's first letter and length.
               {"or", nullptr},     {"_I", nullptr},      {"reinterpret_cast", nullptr},
               {"ox", "ox"},        {"ant", "ant"},       {"reinterpret_casts", "reinterpret_casts"}};
  grammar_identifier identifier;
  for (const Case& c : cases) {
    std::string value, rest;
    bool ok = ParseWith(identifier, c.text, &value, &rest);
    EXPECT_EQ(ok, c.value != nullptr) << c.text;
    if (ok && c.value) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  // Blanks and comments between "operator" and its symbol are dropped from the value. "operatorif"
  // must come out as one plain word, not as "operator" followed by "if".
  for (auto pair : std::vector<std::pair<const char*, const char*>>{
           {"operator <<=", "operator<<="},
           {"operator/* c */[]", "operator[]"},
           {"operator +=", "operator+="},
           {"operatorif", "operatorif"}}) {
    std::string value, rest;
    EXPECT_TRUE(ParseWith(identifier.operator_name, pair.first, &value, &rest)) << pair.first;
    EXPECT_EQ(value, pair.second);
    EXPECT_EQ(rest, "");
  }
}

// is_keyword answers as the table does for each reserved word and for the
// words one letter away from it: shorter, longer, with a letter changed.
TEST(HalcyraIdentifier, KeywordTestAnswersAsTheTable) {
  for (const std::string& word : keyword_table()) {
    // For a 16-letter word the two longer variants pass kLongestWord, so is_keyword answers them
    // from the hash set; the shorter words go through the shape table.
    std::vector<std::string> near = {word, word.substr(0, word.size() - 1), word + "x",
                                     word + word.back(), "x" + word.substr(1)};
    for (size_t at = 0; at < word.size(); ++at) {
      std::string changed = word;
      // The changed word may be reserved too: "_D" becomes "_E". That is why the expected answer
      // is looked up in the table rather than taken to be false.
      changed[at] = changed[at] == 'z' ? 'a' : static_cast<char>(changed[at] + 1);
      near.push_back(changed);
    }
    for (const std::string& text : near)
      EXPECT_EQ(is_keyword(text), keyword_table().count(text) != 0) << text;
  }
  // An empty word has no first character to look up by, so is_keyword must branch off before
  // reading one.
  EXPECT_FALSE(is_keyword(""));
  // The length of 4 counts the NUL, so this is not "int". No reserved word has the shape of an i
  // and four characters, so its run is empty.
  EXPECT_FALSE(is_keyword(std::string("int\0", 4)));
}

// An identifier's letters end no line: after one read past a carriage
// return, a line feed begins a line of its own.
TEST(HalcyraIdentifier, WordAfterACarriageReturnKeepsTheLineCount) {
  const std::string text = "\rab\nc";
  grammar_skipper skipper;
  grammar_identifier identifier;
  my_position_iterator first(text.data(), "t.c", nullptr);
  const my_position_iterator last = end_of(first, text.data() + text.size());
  std::string word;
  ASSERT_TRUE(qi::phrase_parse(first, last, identifier, skipper, word));
  EXPECT_EQ(word, "ab");
  EXPECT_EQ(first.line, 3u);
  EXPECT_EQ(std::string(first.position, last.position), "c");
}

TEST(HalcyraIdentifier, NonAsciiByteIsReportedAndKept) {
  ResetRun();
  grammar_identifier identifier;
  std::string value, rest;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(ParseWith(identifier, "a\xE9z", &value, &rest));
  // Flushed before the capture is read, so that a message still held back is part of the text
  // compared.
  flush_all_messages();
  EXPECT_EQ(value, "a\xE9z");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "t.c(1):  error: unexpected non ASCII character '\xE9' in identifier\n");
}

// An octal escape takes at most three digits and must fit a byte: \1011 is \101, "A", followed by
// "1"; \377 is 255; \400 would be 256 and stays as written. In \08 the 8 is no octal digit, so a
// NUL and "8" result. Pieces are joined across blanks, comments and line ends, and an unclosed
// later piece does not undo those before it.
TEST(HalcyraString, PiecesAndEscapes) {
  struct Case {
    std::string text;
    bool ok;
    // A string and not a pointer, because some expected values hold a NUL and need their length
    // given.
    std::string value;
  } cases[] = {
      {"\"\"", true, ""},
      {"\"ab\" /* c */ \"cd\"", true, "abcd"},
      {"\"ab\"\n\"cd\"", true, "abcd"},
      {"\"\\n\\\"\\\\'\"", true, "\n\"\\'"},
      {"\"\\0\"", true, std::string(1, '\0')},
      {"\"\\1011\"", true, "A1"},
      {"\"\\377\"", true, "\xFF"},
      {"\"\\08\"", true, std::string("\0" "8", 2)},
      {"\"\\400\"", true, "\\400"},
      {"\"\\q\"", true, "\\q"},
      {"\"\\x141\"", true, "A"},
      {"\"a\xE9\"", false, ""},
      {"\"a\nb\"", false, ""},
      {"\"ab\" \"c", true, "ab"},
  };
  grammar_string string_grammar;
  for (const Case& c : cases) {
    std::string value, rest;
    bool ok = ParseWith(string_grammar, c.text, &value, &rest);
    EXPECT_EQ(ok, c.ok) << c.text;
    if (ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

// With no hex digit after it, the "\x" is reported and dropped, but the parse goes on and succeeds
// with the characters that follow.
TEST(HalcyraString, UnreadableHexEscapeIsReportedAndSkipped) {
  ResetRun();
  grammar_string string_grammar;
  std::string value, rest;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(ParseWith(string_grammar, "\"\\xG1\"", &value, &rest));
  flush_all_messages();
  EXPECT_EQ(value, "G1");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "t.c(1):  error: failed to parse hexadecimal number in string\n");
}

// Where a parse leaves the iterator, and whether it succeeded.
template <typename Rule, typename Attribute>
std::string WordOutcome(const Rule& rule, const std::string& text, Attribute* attribute) {
  grammar_skipper skipper;
  my_position_iterator first(text.data(), "t.c", nullptr);
  const my_position_iterator last = end_of(first, text.data() + text.size());
  const bool ok =
      qi::phrase_parse(first, last, rule, skipper, qi::skip_flag::dont_postskip, *attribute);
  // Packs the answer, offset, line and carriage return state into one string, so a single
  // comparison covers them and a failure prints both sides in full.
  return std::string(ok ? "ok" : "no") + " at " + std::to_string(first.position - text.data()) +
         " line " + std::to_string(first.line) + (first.after_cr ? " after cr" : "");
}

// The word parsers read as the rules of Spirit's parsers they stand for:
// the same answer, the same place and line after it, the same text given
// (also where the end test fails after a word was read).
TEST(HalcyraWords, ReadAsTheRulesTheyStandFor) {
  using qi::lit;
  using qi::standard::char_;
  using qi::standard::string;
  using text_rule = qi::rule<my_position_iterator, std::string(), grammar_skipper>;
  using word_rule = qi::rule<my_position_iterator, grammar_skipper>;
  // The longer word must come first. Spirit takes the first alternative that matches and does not
  // return to the others, so with "int" in front "int24" would match "int" and then fail the end
  // test at the 2.
  const text_rule spirit_text =
      qi::lexeme[(string("int24") | string("int") | string("long")) >> !char_("a-zA-Z0-9_$")];
  const text_rule own_text = word_text({"int24", "int", "long"});
  const word_rule spirit_name_end = qi::lexeme[lit("long") >> !char_("a-zA-Z0-9_$")];
  const word_rule own_name_end = word("long");
  // Unlike the end test above, this one lets a "$" follow: "long$" matches here and is refused
  // there.
  const word_rule spirit_alnum_end = qi::lexeme[lit("long") >> !(qi::alnum | qi::char_('_'))];
  const word_rule own_alnum_end = word("long", EWordEnd::kAlnumOrUnderscore);
  // Matches a letter, a digit, an underscore or a byte outside ASCII. As the end test it refuses
  // "long\x80" but accepts "long\x7F", whose last byte is still ASCII. Spirit rules refer to the
  // rules they use by reference, so this one must live as long as spirit_word_end.
  const qi::rule<my_position_iterator> word_char =
      qi::ascii::alnum | lit('_') | (!qi::ascii::char_ >> qi::standard::char_);
  const word_rule spirit_word_end = qi::lexeme[lit("long") >> !word_char];
  const word_rule own_word_end = word("long", EWordEnd::kWordOrHighByte);
  const char* const texts[] = {
      "int",    "int24",   "int24x", "intx",   "int_",   "int$",     "in",      "",
      "  ",     " \n int(", "\r\nint", "\rlong\n", "/* c */long;", "// c\nlong", "longer",
      "long$",  "long_",   "long9",  "long\xE9", "lon",  "Long",     "long24",  "int24 x",
      "long\x7F", "long\x80", "long-", "long\t"};
  for (const std::string text : texts) {
    // Both start with the same text, so a difference in whether a parser appends, replaces or
    // leaves it alone after a failure shows up in the comparison.
    std::string spirit_word = "kept", own_word = "kept";
    EXPECT_EQ(WordOutcome(own_text, text, &own_word), WordOutcome(spirit_text, text, &spirit_word))
        << text;
    EXPECT_EQ(own_word, spirit_word) << text;
    // Spirit's type for no attribute, as these rules give no text.
    qi::unused_type none;
    EXPECT_EQ(WordOutcome(own_name_end, text, &none), WordOutcome(spirit_name_end, text, &none))
        << text;
    EXPECT_EQ(WordOutcome(own_alnum_end, text, &none), WordOutcome(spirit_alnum_end, text, &none))
        << text;
    EXPECT_EQ(WordOutcome(own_word_end, text, &none), WordOutcome(spirit_word_end, text, &none))
        << text;
  }
}

TEST(HalcyraQualifierWords, WholeWordsOnly) {
  struct Case {
    const char* text;
    const char* value;  // null: no match
    const char* rest;
  } cases[] = {{" /* c */ register int", "register", " int"},
               {"registers", nullptr, ""},
               {"const x", "const", " x"},
               {"auto", "auto", ""},
               {"constant", nullptr, ""},
               {"Const", nullptr, ""},
               {"cons", nullptr, ""}};
  grammar_register register_word;
  grammar_const_auto const_auto;
  for (const Case& c : cases) {
    std::string value, rest;
    // The second parser runs only if the first fails, so the rest comes from the one that matched.
    // A text with a null value must be refused by both.
    bool ok = ParseWith(register_word, c.text, &value, &rest) ||
              ParseWith(const_auto, c.text, &value, &rest);
    EXPECT_EQ(ok, c.value != nullptr) << c.text;
    if (ok && c.value) {
      EXPECT_EQ(value, c.value) << c.text;
      EXPECT_EQ(rest, c.rest) << c.text;
    }
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix

namespace tarvix {
namespace halcyra {
namespace {

TEST(HalcyraProbe, PrintsTheLineMapAndTheTokens) {
  using namespace testing_support;
  std::string folder = TestFolder();
  WriteFile(folder + "/p.pp",
            "#line 1 \"a.c\"\nint x = 0x10;\n/* c\n */ s(\"ab\" \"c\", 1.5);\n"
            "#line 10 \"b.h\"\noperator +=\n");
  std::string output;
  // The callback appends, so the result does not depend on how many pieces the output arrives in.
  platform::ProcessResult run = platform::RunProgramWithOutput(
      {TARVIX_TEST_BIN_DIR_PROBE, folder + "/p.pp"},
      [&](const char* p, size_t n) { output.append(p, n); });
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(output,
            "line 2: a.c:1\nline 3: a.c:2\nline 4: a.c:3\nline 6: b.h:10\n"
            "a.c:1 reserved int\na.c:1 identifier x\na.c:1 other =\na.c:1 constant 16\n"
            "a.c:1 other ;\na.c:3 identifier s\na.c:3 other (\na.c:3 string 3 bytes\n"
            "a.c:3 other ,\na.c:3 constant 1.5\na.c:3 other )\na.c:3 other ;\n"
            "b.h:10 identifier operator+=\n");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
