// Constant expressions, number forms, offsets, type queries, names and
// quoted texts of the inline assemblers.
#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include "asm_common/asm_identifier.h"
#include "asm_common/asm_operand.h"
#include "asm_common/asm_test_support.h"

namespace tarvix {
namespace halcyra {
namespace {

using asm_testing::AsmProgram;
using asm_testing::Messages;
using asm_testing::TextStart;

// The outcome of one parse: whether it matched, the value, and the text from where it stopped.
struct Read {
  bool ok = false;
  int64_t value = 0;
  std::string rest;
};

template <typename Grammar>
Read ReadWith(Grammar& grammar, const asm_scope& scope, const std::string& text) {
  // The iterators point into the characters of text, so the remainder is copied out before
  // returning.
  asm_skipper skipper;
  Read read;
  my_position_iterator first = TextStart(text);
  const my_position_iterator last = end_of(first, text.data() + text.size());
  // Without a post-skip, rest shows where the grammar itself stopped. Blanks can still be gone:
  // the eps closing a binary level skips before it succeeds, so "5 junk" leaves "junk".
  read.ok = qi::phrase_parse(first, last, grammar(boost::phoenix::val(scope)), skipper,
                             qi::skip_flag::dont_postskip, read.value);
  read.rest = std::string(first.position, last.position);
  return read;
}

// Every test gets a new program. Names are looked up from the function "f", and LIMIT, a constant
// of the global scope, is found from there too.
class AsmOperandTest : public ::testing::Test {
 protected:
  Read Operand(const std::string& text, bool syntax_only = false) {
    grammar_asm_operand grammar(program_.context, syntax_only);
    return ReadWith(grammar, program_.function, text);
  }
  Read Offset(const std::string& text) {
    grammar_asm_offset grammar(program_.context, false);
    return ReadWith(grammar, program_.function, text);
  }
  AsmProgram program_;
};

// Every case must match, even when it stops early; rest then tells which form won. "0b1h" is
// binary 1 with "h" left, not hexadecimal 0xB1, because the prefix forms are tried first. "beh_x"
// is 0xBE = 190, as nothing checks what follows the "h". "0x1FFFFFFFF" has too many digits for 32
// bits, so the decimal form takes just the "0".
TEST_F(AsmOperandTest, ExpressionsGroupToTheRightAndNumbersReadInEveryForm) {
  const struct {
    const char* text;
    int64_t value;
    const char* rest;
  } cases[] = {
      {"10-3-2", 9, ""},          {"100/10/5", 50, ""},     {"2+3*4", 14, ""},
      {"(2+3)*4", 20, ""},        {"1<<2<<3", 65536, ""},   {"6&3|8", 2, ""},
      {"0x1F", 31, ""},           {"0X1f", 31, ""},         {"h'1F'", 31, ""},
      {"H'1f'", 31, ""},          {"1Fh", 31, ""},          {"1FH", 31, ""},
      {"0x 1F", 31, ""},          {"h ' 1F '", 31, ""},     {"0b101", 5, ""},
      {"0B101", 5, ""},           {"b'101'", 5, ""},        {"B'101'", 5, ""},
      {"d'255'", 255, ""},        {"d'4294967295'", 4294967295, ""},
      {"FFh", 255, ""},           {"ah", 10, ""},           {"beh_x", 190, "_x"},
      {"0xFFFFFFFF", 4294967295, ""},                       {"2147483647", 2147483647, ""},
      {"-2147483648", -2147483648LL, ""},                   {"0x1FFFFFFFF", 0, "x1FFFFFFFF"},
      {"123456789h", 123456789, "h"},                       {"0b1h", 1, "h"},
      {"-7/2", -3, ""},           {"-7%2", -1, ""},         {"~0", -1, ""},
      {"!0", 1, ""},              {"!7", 0, ""},            {"--5", 5, ""},
      {"+5", 5, ""},              {"2&&0", 0, ""},          {"2||0", 1, ""},
      {"1||2", 1, ""},            {"1 && 2", 1, ""},        {"-1>>1", -1, ""},
      {"1<<64", 1, ""},           {"0x7FFFFFFFFFFFFFFF", 0, "x7FFFFFFFFFFFFFFF"},
      {"LIMIT*2", 128, ""},       {"sizeof(int)", 2, ""},   {"sizeof ( int )", 2, ""},
      {"_sizeof(int)", 16, ""},   {"isenum(int)", 0, ""},   {"5 junk", 5, "junk"},
  };
  for (const auto& c : cases) {
    Read read = Operand(c.text);
    EXPECT_TRUE(read.ok) << c.text;
    EXPECT_EQ(read.value, c.value) << c.text;
    EXPECT_EQ(read.rest, c.rest) << c.text;
  }
}

TEST_F(AsmOperandTest, WrappingArithmeticAndUndefinedQuotientsFailTheOperand) {
  // 0x80000000 * 0x100000000 wraps to 0 in 64 bits.
  EXPECT_EQ(Operand("0x80000000*0x80000000*4").value, 0);
  // The number widens with zeros to 2147483648 before the minus applies, so the negation is done
  // in 64 bits.
  EXPECT_EQ(Operand("-0x80000000").value, -2147483648LL);
  // The quotient's form fails: the operand ends before the operator, so the
  // statement meets what is left.
  const struct {
    const char* text;
    // 1<<63 is the lowest 64-bit value, and its quotient by -1 does not fit in 64 bits, so it is
    // refused like a division by 0.
    const char* rest;
  } undefined[] = {{"1/0", "/0"}, {"5%0", "%0"}, {"(1<<63)/-1", "/-1"}, {"(1<<63)%-1", "%-1"}};
  for (const auto& c : undefined) {
    Read read = Operand(c.text);
    EXPECT_EQ(read.rest, c.rest) << c.text;
  }
  // These fail outright and print nothing: a decimal one past the signed 32-bit maximum, a sign
  // parted from its digits, an empty text, an unknown name, and a constant that is 0.5 rather than
  // an integer.
  for (const char* text : {"2147483648", "+ 5", "", "nosuch", "HALF"}) {
    Read read;
    EXPECT_EQ(Messages([&] { read = Operand(text); }), "") << text;
    EXPECT_FALSE(read.ok) << text;
  }
}

TEST_F(AsmOperandTest, TypeQueriesAnswerFromTheScopesAndReportUnknownTypes) {
  // Unlike an unknown plain name, an unknown type in a query prints an error as well as failing.
  std::string printed = Messages([&] { EXPECT_FALSE(Operand("sizeof(foo)").ok); });
  EXPECT_EQ(printed, "error: unknown operand 'foo' of assembly 'sizeof' operation\n");
  printed = Messages([&] { EXPECT_FALSE(Operand("isfptr(foo)").ok); });
  EXPECT_EQ(printed, "error: unknown operand 'foo' of assembly 'isfptr' operation\n");
  // Not queries: the keyword must be followed by "(".
  EXPECT_FALSE(Operand("sizeofx").ok);
  // The syntax check looks nothing up: every name and query reads 0.
  printed = Messages([&] {
    // Reads as 0+(0+3) = 3.
    EXPECT_EQ(Operand("sizeof(foo)+nosuch+3", true).value, 3);
  });
  EXPECT_EQ(printed, "");
}

// A case with two signs is still one term: "+1-1" is 0+(1-1) = 0 and "-4-2" is 0-(4-2) = -2.
TEST_F(AsmOperandTest, OffsetsSumTheirSignedTerms) {
  const struct {
    const char* text;
    int64_t value;
  } cases[] = {{"+4", 4}, {"+1-1", 0}, {"+2*3", 6}, {"-4+2", -6}, {"-4-2", -2}, {"+1+1", 2},
               {" + 1", 1}};
  for (const auto& c : cases) {
    Read read = Offset(c.text);
    EXPECT_TRUE(read.ok) << c.text;
    EXPECT_EQ(read.value, c.value) << c.text;
  }
  // The first term needs its sign too.
  EXPECT_FALSE(Offset("4").ok);
}

TEST(AsmSkipperTest, LinesCountOnceForEveryKindOfLineEnd) {
  // A marker may hold a line end; CR LF, a lone CR and a lone LF each end
  // one line.
  const std::string text = "#\r\n1 #\r2 #\n3 x";
  asm_skipper skipper;
  my_position_iterator first = TextStart(text);
  const my_position_iterator last = end_of(first, text.data() + text.size());
  EXPECT_TRUE(qi::phrase_parse(first, last, qi::lit('x'), skipper));
  EXPECT_EQ(first.line, 4u);
}

// A "#" marker takes the number after it, so "1 # 12 + 2" is 1+2. 4294967296 does not fit in 32
// bits, so that "#" is no marker and ends the expression. In "1 +\n2" the line end leaves "+"
// without a right operand, so the value stays 1 and "+" is unread.
TEST_F(AsmOperandTest, SkipperPassesBlanksAndMarkersButNoLineEnd) {
  const struct {
    const char* text;
    bool ok;
    int64_t value;
    const char* rest;
  } cases[] = {
      {"\t 1 +\v\f2", true, 3, ""},
      {"1 # 12 + 2", true, 3, ""},
      {"1 #\n7 + 2", true, 3, ""},
      {"1 #4294967295 + 2", true, 3, ""},
      {"1 #4294967296 + 2", true, 1, "#4294967296 + 2"},
      {"1 #x", true, 1, "#x"},
      {"1 +\n2", true, 1, "+\n2"},
      {"1 \xE9+ 2", true, 1, "\xE9+ 2"},
  };
  for (const auto& c : cases) {
    Read read = Operand(c.text);
    EXPECT_EQ(read.ok, c.ok) << c.text;
    EXPECT_EQ(read.value, c.value) << c.text;
    EXPECT_EQ(read.rest, c.rest) << c.text;
  }
}

// In a name "$ret" is taken whole or not at all, and not at the start: "_$re" stops after "_".
// Quoted texts come back without their quotes but otherwise raw, so a backslash and "n" stay two
// characters and a line end is kept.
TEST(AsmLexicalTest, IdentifiersAndQuotedTexts) {
  grammar_asm_identifier identifier;
  grammar_asm_string quoted;
  asm_skipper skipper;
  auto run = [&](auto& grammar, const std::string& text, std::string* rest) {
    my_position_iterator first = TextStart(text);
    const my_position_iterator last = end_of(first, text.data() + text.size());
    std::string value;
    bool ok = qi::phrase_parse(first, last, grammar, skipper, qi::skip_flag::dont_postskip, value);
    *rest = std::string(first.position, last.position);
    // A marker text for failure, since an empty quoted text is a success whose value is also
    // empty.
    return ok ? value : std::string("<fail>");
  };
  const struct {
    bool name;
    const char* text;
    const char* value;
    const char* rest;
  } cases[] = {
      {true, "counter", "counter", ""},  {true, "  _x9 2", "_x9", " 2"},
      {true, "_$retval", "_$ret", "val"}, {true, "_$re", "_", "$re"},
      {true, "$ret", "<fail>", "$ret"},   {true, "9x", "<fail>", "9x"},
      {true, "ab\xE9", "ab", "\xE9"},     {true, "Count", "Count", ""},
      {false, " \"a\\nb\"", "a\\nb", ""}, {false, "\"\"", "", ""},
      {false, "\"x;\ny\"", "x;\ny", ""},  {false, "\"open", "<fail>", "\"open"},
      {false, "\"\xE9\"", "<fail>", "\"\xE9\""},
  };
  for (const auto& c : cases) {
    std::string rest;
    std::string value = c.name ? run(identifier, c.text, &rest) : run(quoted, c.text, &rest);
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
