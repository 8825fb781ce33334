/*
 * Runs the expression, offset, name and string grammars over tables of short texts and checks the
 * value read and, in most tests, the text left over. Read drives them all through one skipper, so
 * blanks and comments behave as they do between the tokens of a line. No AsmStackGuard is held
 * here, so CheckAsmStackDepth does nothing in these tests.
 */
#include "asm_common/asm_expression_grammar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "asm_common/asm_identifier_grammar.h"
#include "asm_common/asm_line_error.h"

namespace tarvix {
namespace ardix {
namespace {

// Reads `text` with `grammar`; `rest` is what it left over.
template <typename Grammar, typename Value>
bool Read(const Grammar& grammar, const std::string& text, Value* value, std::string* rest) {
  AsmIterator first = text.c_str();
  AsmIterator last = first + text.size();
  asm_skipper skipper;
  // A match need not reach the end: phrase_parse moves `first` past what it read and then skips
  // once more, so a trailing comment, as in "1 ; + 2", leaves nothing over.
  bool ok = qi::phrase_parse(first, last, grammar, skipper, *value);
  *rest = std::string(first, last);
  return ok;
}

TEST(AsmPic18ExpressionTest, ValuesAndGrouping) {
  // Grouping from the right gives 10-(2-3) = 11, 8/(4/2) = 4 and 1<(2<3) = 1<1 = 0. Shift binds
  // looser than plus, so 1<<2+1 is 1<<3. The count 33 acts as 33 mod 32 = 1. A leading zero does
  // not mean octal, and "beach" is the digits BEAC with the suffix h.
  const struct {
    const char* text;
    int32_t value;
  } kCases[] = {
      {"2*3+4", 10},        {"1<<2+1", 8},        {"10-2-3", 11},        {"(10-2)-3", 5},
      {"8/4/2", 4},         {"1<2<3", 0},         {"3<=3", 1},           {"1&&2", 1},
      {"1||0", 1},          {"0||0", 0},          {"6|1", 7},            {"6^3", 5},
      {"6&3", 2},           {"2==2", 1},          {"2!=2", 0},           {"3>2", 1},
      {"2>=3", 0},          {"-7/2", -3},         {"-7%2", -1},          {"-8>>1", -4},
      {"1<<33", 2},         {"!0", 1},            {"!5", 0},             {"~0", -1},
      {"- 5", -5},          {"+5", 5},            {"0B101", 5},          {"b'101'", 5},
      {"B'101'", 5},        {"0X1f", 31},         {"h'1F'", 31},         {"1Fh", 31},
      {"1fH", 31},          {"d'10'", 10},        {"012", 12},           {"0xFFFFFFFF", -1},
      {"d'2147483648'", INT32_MIN}, {"-2147483648", INT32_MIN}, {"0x 1F", 31}, {"h' 1F '", 31},
      {"0x7FFFFFFF+1", INT32_MIN},  {"65536*65536", 0},  {"beach", 0xBEAC}, {"2 # 5", 2},
      {"1 ; + 2", 1},
  };
  asm_expression_grammar grammar;
  for (const auto& c : kCases) {
    int32_t value = 0;
    std::string rest;
    EXPECT_TRUE(Read(grammar, c.text, &value, &rest)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(rest, "") << c.text;
  }
}

TEST(AsmPic18ExpressionTest, NumbersThatReadOnlyTheirBeginning) {
  // When a longer number form fails, a shorter one may still match: 0x100000000 needs 33 bits, so
  // only its leading 0 is read and the rest stays.
  const struct {
    const char* text;
    int32_t value;
    const char* rest;
  } kCases[] = {
      {"0x100000000", 0, "x100000000"},
      {"0x", 0, "x"},
      {"1a", 1, "a"},
      {"0ah_1", 0, "ah_1"},  // the h suffix ends a word
  };
  asm_expression_grammar grammar;
  for (const auto& c : kCases) {
    // A start value that no case expects shows up a grammar that succeeds without storing.
    int32_t value = -99;
    std::string rest;
    EXPECT_TRUE(Read(grammar, c.text, &value, &rest)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
  // A name that begins with hexadecimal digits and an h is no number.
  for (const char* text : {"2147483648", "x", "", "(1", "# x", "ahead", "fh_1"}) {
    // Plain decimals must fit 32 signed bits, so 2147483648 is refused here although d'2147483648'
    // wraps. In "# x" no digit follows the "#", so the skipper does not take it as a line marker.
    int32_t value = 0;
    std::string rest;
    EXPECT_FALSE(Read(grammar, text, &value, &rest)) << text;
  }
}

TEST(AsmPic18ExpressionTest, FaultsEndTheLine) {
  asm_expression_grammar grammar;
  // The quotient -2147483648 / -1 would be 2147483648, one above the largest int32_t. The last
  // case faults inside two parentheses and must still leave the whole parse as an exception.
  for (const char* text : {"1/0", "5%0", "(-2147483647-1)/-1", "(-2147483647-1)%-1", "1+(2/(1-1))"}) {
    int32_t value = 0;
    std::string rest;
    EXPECT_THROW(Read(grammar, text, &value, &rest), AsmLineError) << text;
  }
}

TEST(AsmPic18ExpressionTest, Offsets) {
  asm_offset_grammar grammar;
  const struct {
    const char* text;
    int32_t value;
  } kCases[] = {{"+2*3", 6}, {"-1+2", -3}, {"- 4", -4}};
  for (const auto& c : kCases) {
    int32_t value = 0;
    std::string rest;
    EXPECT_TRUE(Read(grammar, c.text, &value, &rest)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  int32_t value = 0;
  std::string rest;
  // The sign is required; a bare number after a name is no offset.
  EXPECT_FALSE(Read(grammar, "2", &value, &rest));
}

TEST(AsmPic18ExpressionTest, NamesAndStrings) {
  asm_identifier_grammar identifier;
  asm_string_grammar literal;
  const struct {
    const char* text;
    bool ok;
    const char* value;
    const char* rest;
  } kNames[] = {{"_a1", true, "_a1", ""}, {"data", true, "data", ""}, {"HIGH(", true, "HIGH", "("},
                {"  x y", true, "x", "y"}, {"1a", false, "", "1a"}};
  for (const auto& c : kNames) {
    std::string value, rest;
    EXPECT_EQ(Read(identifier, c.text, &value, &rest), c.ok) << c.text;
    // After a failed match only the result is compared, so the value and rest in such rows are
    // placeholders.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
      EXPECT_EQ(rest, c.rest) << c.text;
    }
  }
  // The semicolon inside quotes is text, not a comment. A backslash does not escape the quote
  // after it, so the second literal ends there and b" is left over.
  const struct {
    std::string text;
    bool ok;
    const char* value;
    const char* rest;
  } kStrings[] = {{"\"a;b\"", true, "a;b", ""},
                  {"\"a\\\"b\"", true, "a\\", "b\""},
                  {"\"open", false, "", ""},
                  {std::string("\"a\xC3\xA9\""), false, "", ""}};
  for (const auto& c : kStrings) {
    std::string value, rest;
    EXPECT_EQ(Read(literal, c.text, &value, &rest), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
      EXPECT_EQ(rest, c.rest) << c.text;
    }
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
