// The evaluator as its host sees it: libexprion.so opened with dlopen,
// given a host table, asked for watch expressions.
#include <gtest/gtest.h>

#include <string>

#include "sample_program.h"
#include "test_host.h"

namespace tarvix {
namespace exprion {
namespace {

// What the output and error buffers must still read after a call that wrote nothing to them;
// comparing with it tells an untouched buffer from an emptied one.
const std::string kUntouched = "<untouched>";

// Runs every test against a loaded library and a complete host table, but with no symbols, so only
// constant expressions have a value here.
class EvaluateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.Loaded()) << host_.LoadError();
    ASSERT_EQ(1, host_.InitFake());
  }
  TestHost host_;
};

struct shown_case {
  const char* expression;
  const char* shown;
};

// Literals carry no host type; this host does not count "no type" as an
// integer type, so integers show in decimal.
const shown_case kShown[] = {
    {"1 + 2 * 3", "7"},
    {"(1 + 2) * 3", "9"},
    {"10 - 3 - 2", "5"},
    {"8 / 2 * 2", "8"},
    {"2 + 3 * 4", "14"},
    {"1 << 2 + 1", "8"},
    {"1 | 2 ^ 3 & 4", "3"},
    {"6 & 3", "2"},
    {"-8 >> 1", "-4"},
    {"7 % -2", "1"},
    {"-7 % 2", "-1"},
    {"2 < 3 == 1", "#true"},
    {"1 <= 2 == 1", "#true"},
    {"1 < 2", "#true"},
    {"1 <= 1", "#true"},
    {"2 >= 2", "#true"},
    {"1 > 2", "#false"},
    {"1&&0", "#false"},
    {"0 || 2", "#true"},
    {"1 ? 2 : 3", "2"},
    {"0 ? 2 : 3", "3"},
    {"0 ? 1 : 1 ? 2 : 3", "3"},
    {"1 ? 1 : 0 ? 2 : 3", "2"},
    {"0x1F", "31"},
    {"0X1f", "31"},
    {"0xff", "255"},
    {"0xFFFFFFFF", "4294967295"},
    {"0x00000000000000001", "1"},
    {"0b101", "5"},
    {"0B1111111111111111", "65535"},
    {"017", "15"},
    {"0777", "511"},
    {"0", "0"},
    {"-017", "-17"},
    {"-010", "-10"},
    {"127", "127"},
    {"-200", "-200"},
    {"-5", "-5"},
    {"- 5", "-5"},
    {"- -5", "5"},
    {"-(1)", "-1"},
    {"- 0x10", "-16"},
    {"-(0x10)", "-16"},
    {"+5", "5"},
    {"!0", "1"},
    {"!!7", "1"},
    {"~4294967296", "-4294967297"},
    {"~!0", "-2"},
    {"9223372036854775807", "9223372036854775807"},
    {"-9223372036854775808", "-9223372036854775808"},
    {"-2147483648 / 2", "-1073741824"},
    {"2147483647 + 1", "-2147483648"},
    {"-1 + 0xFFFFFFFF + 1", "4294967295"},
    {"4294967295 + 1", "0"},
    {"4294967295 + 4294967296", "8589934591"},
    {"-7 / 2", "-3"},
    {"-7 / 0x2", "-3"},
    {"-1 / 4294967295", "1"},
    {"1.5", "#1.500000"},
    {".5", "#0.500000"},
    {"5.", "#5.000000"},
    {"1.e3", "#1000.000000"},
    {"1.5e3", "#1500.000000"},
    {"-2.5E-3", "#-0.002500"},
    {"0.1", "#0.100000"},
    {"16777217.0", "#16777216.000000"},
    {"99999999999999999999", "#100000002004087734272.000000"},
    {"9223372036854775808", "#9223372036854775808.000000"},
    {"-inf", "#-inf"},
    {"+Infinity", "#inf"},
    {"1 + 0.5", "#1.500000"},
    {"1.0 / 0.0", "#inf"},
    {" \t1 +\n2\r\v\f ", "3"},
    {"((((1))))", "1"},
};

TEST_F(EvaluateTest, ShowsValuesOfConstantExpressions) {
  for (const shown_case& c : kShown) {
    // Without an integer type to give a width, hexadecimal and octal requests must yield the same
    // text as decimal.
    for (int format : {0, 1, 2, 3}) {
      TestHost::outcome o = host_.Evaluate(c.expression, format);
      EXPECT_EQ(1, o.returned) << c.expression << " error: " << o.error;
      EXPECT_EQ(c.shown, o.output) << c.expression << " format " << format;
      EXPECT_EQ(kUntouched, o.error) << c.expression;
    }
  }
}

// A null error stands for a failure that leaves errorText alone, as when the text does not parse
// or is not consumed to its end; a string is the message that must arrive there.
struct failing_case {
  const char* expression;
  const char* error;  // nullptr: fails without a message
};

// Pairs worth keeping together: "- 0x10" has a value but "-0x10" is refused, and "1.e3" is a
// number but "1e3" is not. The division rows reach zero and the 32-bit minimum both as literals
// and as computed values, since 2147483648, the quotient of that minimum by -1, has no signed
// 32-bit form.
const failing_case kFailing[] = {
    {"1e3", nullptr},
    {"1e5", nullptr},
    {"08", nullptr},
    {"09", nullptr},
    {"1 < = 2", nullptr},
    {"1 ? 2", nullptr},
    {"1 +", nullptr},
    {"1 2", nullptr},
    {"", nullptr},
    {"   ", nullptr},
    {"-0x10", nullptr},
    {"0x1G", nullptr},
    {"1x", nullptr},
    {"5[0]", nullptr},
    {"+nan(x", nullptr},
    {"1.inf", nullptr},
    {"sizeof", nullptr},
    {"sizeof 1", nullptr},
    {"()", nullptr},
    {"(1", nullptr},
    {"1 ||| 2", nullptr},
    {"\xe9", nullptr},
    {"1 +\xa0 2", nullptr},
    {"\xff\xfe", nullptr},
    {"~5", "illegal operation"},
    {"~-1", "illegal operation"},
    {"1.5 % 2", "illegal operation"},
    {"1 << 1.0", "illegal operation"},
    {"2.0 & 1", "illegal operation"},
    {"5 % 0", "division by zero"},
    {"1 / 0", "division by zero"},
    {"4294967295 / 0", "division by zero"},
    {"4294967296 / (1 - 1)", "division by zero"},
    {"4294967296 % 0", "division by zero"},
    {"-2147483648 / -1", "division overflow"},
    {"(-2147483647 - 1) / -1", "division overflow"},
};

TEST_F(EvaluateTest, RefusesWhatItCannotEvaluate) {
  for (const failing_case& c : kFailing) {
    // Captured only to keep parser reports out of the test log; their wording is checked in
    // ReportsAFailedExpectationOnStandardOutput.
    testing::internal::CaptureStdout();
    TestHost::outcome o = host_.Evaluate(c.expression);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(0, o.returned) << c.expression << " gave " << o.output;
    EXPECT_EQ(kUntouched, o.output) << c.expression;
    EXPECT_EQ(c.error ? c.error : kUntouched, o.error) << c.expression;
  }
}

// The true quotient, 2 to the power 63, is one more than a signed 64-bit number can hold, so the
// result wraps back to the minimum. The 32-bit counterpart in kFailing is refused with "division
// overflow" instead.
TEST_F(EvaluateTest, SixtyFourBitQuotientOfTheMinimumByMinusOneWraps) {
  TestHost::outcome o = host_.Evaluate("-9223372036854775808 / -1");
  EXPECT_EQ(1, o.returned);
  EXPECT_EQ("-9223372036854775808", o.output);
}

struct expectation_case {
  const char* expression;
  const char* line;
};

// Once 0x or 0b has been read, digits must follow directly, so a blank after the prefix is already
// an error and is quoted in the report. The quote runs from the point of failure to the end of the
// text. 0x100000000 and 040000000000 are both 2 to the power 32, the first value too large for 32
// bits.
const expectation_case kExpectations[] = {
    {"0b2", "error: expecting <unsigned-integer> here: \"2\"\n"},
    {"0x", "error: expecting <unsigned-integer> here: \"\"\n"},
    {"0xg", "error: expecting <unsigned-integer> here: \"g\"\n"},
    {"0x 1F", "error: expecting <unsigned-integer> here: \" 1F\"\n"},
    {"0x100000000", "error: expecting <unsigned-integer> here: \"100000000\"\n"},
    {"040000000000", "error: expecting <unsigned-integer> here: \"040000000000\"\n"},
    {"1 + (2 * 0b)", "error: expecting <unsigned-integer> here: \")\"\n"},
};

// The report goes to standard output and not to errorText, so a host that reads only errorText
// sees a failure without a message.
TEST_F(EvaluateTest, ReportsAFailedExpectationOnStandardOutput) {
  for (const expectation_case& c : kExpectations) {
    testing::internal::CaptureStdout();
    TestHost::outcome o = host_.Evaluate(c.expression);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0, o.returned) << c.expression;
    EXPECT_EQ(c.line, printed) << c.expression;
    EXPECT_EQ(kUntouched, o.error) << c.expression;
    EXPECT_EQ(kUntouched, o.output) << c.expression;
  }
}

// The size must cover the text and its terminator: "3" fits in 2 bytes but not in 1. Each refusal
// is paired with the smallest size that succeeds, so an error of one in the comparison shows up on
// either side.
TEST_F(EvaluateTest, WritesTheTextOnlyWhenItFits) {
  EXPECT_EQ(0, host_.Evaluate("1 + 2", 0, 1).returned);
  EXPECT_EQ(kUntouched, host_.Evaluate("1 + 2", 0, 1).output);
  EXPECT_EQ(0, host_.Evaluate("1 + 2", 0, 0).returned);
  EXPECT_EQ("3", host_.Evaluate("1 + 2", 0, 2).output);
  EXPECT_EQ(0, host_.Evaluate("1 < 2", 0, 5).returned);
  EXPECT_EQ("#true", host_.Evaluate("1 < 2", 0, 6).output);
}

TEST_F(EvaluateTest, HexadecimalOfAValueWithoutTypeFailsWhenTheHostCallsItAnInteger) {
  // An entry under handle 0 makes the host answer that "no type" is an integer type, which the
  // other tests of this fixture leave unset. Decimal output does not change; hexadecimal then
  // fails, and without a message.
  host_.host.types[0] = FakeHost::type_facts{};
  EXPECT_EQ("3", host_.Evaluate("1 + 2", 0).output);
  TestHost::outcome hex = host_.Evaluate("1 + 2", 3);
  EXPECT_EQ(0, hex.returned);
  EXPECT_EQ(kUntouched, hex.error);
}

// The table is complete here, so the host is asked and refuses. That must stay distinct from an
// incomplete table, which gives a message for such names.
TEST_F(EvaluateTest, SymbolsFailQuietlyWhileTheHostKnowsNone) {
  for (const char* name : {"x", "inf", "$x", "_x", "x_1", "&x", "*p", "sizeof(v)", "sizeof ( v )"}) {
    TestHost::outcome o = host_.Evaluate(name);
    EXPECT_EQ(0, o.returned) << name;
    EXPECT_EQ(kUntouched, o.error) << name;
  }
}

// Brackets and prefix operators each cost parser recursion, so both forms are tried, at 60 levels,
// just under the limit of 64, and far beyond it. Sixty minus signs cancel out in pairs, which is
// why the accepted case shows 1.
TEST_F(EvaluateTest, RefusesNestingDeepEnoughToExhaustTheStack) {
  auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
  EXPECT_EQ("1", host_.Evaluate(nested(60)).output);
  EXPECT_EQ("expression nested too deeply", host_.Evaluate(nested(20000)).error);
  EXPECT_EQ("expression nested too deeply", host_.Evaluate(std::string(20000, '-') + "1").error);
  EXPECT_EQ("1", host_.Evaluate(std::string(60, '-') + "1").output);
}

// Watch expressions over the symbols of the sample program.
class WatchTest : public EvaluateTest {
 protected:
  // Symbols can be added after Init because the library keeps only the context and the table; the
  // host looks its symbols up anew at each query.
  void SetUp() override {
    EvaluateTest::SetUp();
    LoadSampleProgram(host_.host);
  }
};

struct watch_case {
  const char* expression;
  int format;
  const char* shown;
};

// Some values show the layout rules. grid[2][1] holds 0xFF09, which is 65289 - 65536 = -247 as a
// signed 16-bit number. grid has rows of 4, so grid[1][4] and grid[2][0] are both element 8.
// bytes[19] reads 192, or 0xC0, the top byte of -2.0. &ss shows a byte address although the host
// deals in bits, while sizeof gives bits: 192 for 24 bytes. Hexadecimal is padded to the width of
// the type, hence 0x0012 for a 16-bit pointer.
const watch_case kWatches[] = {
    {"sc", 0, "-1"},
    {"sc", 3, "#0xFF"},
    {"us", 0, "32768"},
    {"ul", 0, "4294967295"},
    {"f", 0, "#1.500000"},
    {"grid[2][1]", 0, "-247"},
    {"grid[2][1]", 3, "#0xFF09"},
    {"grid[1+1][ 3 - 2 ]", 0, "-247"},
    {"bytes[1] + bytes[2]", 0, "382"},
    {"bytes[19]", 0, "192"},  // past the extent: the high byte of floats[0]
    {"grid[1][4] == grid[2][0]", 0, "#true"},
    {"floats[0] * 2", 0, "#-4.000000"},
    {"s.m", 0, "-2"},
    {"s->m", 0, "-2"},
    {"sptr->m", 0, "-2"},
    {"(*sptr).m", 0, "-2"},
    {"s.in.v", 3, "#0x1234"},
    {"s.list[2]", 0, "51"},
    {"points[1].a", 0, "85"},
    {"s.b11 == 90", 0, "#true"},
    {"*p", 0, "128"},
    {"*sp", 3, "#0x80"},
    {"*pp", 0, "291"},
    {"**pp", 0, "-2"},
    {"*(pp)", 3, "#0x0123"},
    {"*(s.q)", 0, "128"},
    {"*(p + 0)", 0, "128"},
    {"*fp", 0, "#1.500000"},
    {"ptrs[1] - ptrs[0]", 0, "227"},
    {"&ss", 0, "18"},
    {"&ss", 3, "#0x0012"},
    {"sizeof(grid)", 0, "192"},
    {"sizeof(grid) / 8", 0, "24"},
    {"sizeof ( s )", 0, "192"},
    {"sc * 2 + 0.5", 0, "#-1.500000"},
    {"ul + 1", 0, "0"},
    {"us > sc ? us : sc", 0, "32768"},
};

TEST_F(WatchTest, ShowsValuesOfSymbolExpressions) {
  for (const watch_case& c : kWatches) {
    TestHost::outcome o = host_.Evaluate(c.expression, c.format);
    EXPECT_EQ(c.shown, o.output) << c.expression << " error: " << o.error;
    EXPECT_EQ(1, o.returned) << c.expression;
  }
}

// An array needs exactly as many subscripts as it has dimensions, so grid[1] is refused; a plain
// variable such as sc gets another message than the pointer p. The null pointer rows must fail
// before memory at address 0 is shown as a value.
const failing_case kFailingWatches[] = {
    {"nobody", nullptr},
    {"s.missing", nullptr},
    {"sc.a", nullptr},
    {"(5).a", nullptr},
    {"*sc", nullptr},
    {"**p", nullptr},
    {"odd", nullptr},
    {"bytes[1.5]", nullptr},
    {"sc[0]", "can't getindex of the object"},
    {"p[0]", "invalid number of dimensions"},
    {"grid[1]", "invalid number of dimensions"},
    {"bytes[-1]", nullptr},  // index 65535: past what the host holds
    {"*np", "null pointer"},
    {"nsptr->a", "null pointer"},
    {"deep", "too many array dimensions"},
    {"sizeof(deep)", "too many array dimensions"},
};

TEST_F(WatchTest, RefusesWhatTheTargetDoesNotHold) {
  for (const failing_case& c : kFailingWatches) {
    TestHost::outcome o = host_.Evaluate(c.expression);
    EXPECT_EQ(0, o.returned) << c.expression << " gave " << o.output;
    EXPECT_EQ(kUntouched, o.output) << c.expression;
    EXPECT_EQ(c.error ? c.error : kUntouched, o.error) << c.expression;
  }
}

TEST_F(WatchTest, AnUnknownNameIsAskedOnceAndNothingElse) {
  // Drops the calls logged so far, so that the comparison below sees those of this evaluation
  // alone.
  host_.host.TakeCalls();
  EXPECT_EQ(0, host_.Evaluate("nobody + 1").returned);
  // The refusal of the first query ends the evaluation: no type, dimensions or memory may be asked
  // for afterwards.
  EXPECT_EQ(std::vector<std::string>{"GetSymbolValue nobody"}, host_.host.TakeCalls());
}

// The target runs on between two evaluations, so a value kept from the first would be stale.
// Overwriting the byte of s.a with 0x12 must turn 127 into 18 at once.
TEST_F(WatchTest, NothingIsCachedBetweenEvaluations) {
  EXPECT_EQ("127", host_.Evaluate("s.a").output);
  host_.host.WriteNumber(0x180, 0x12, 1);
  EXPECT_EQ("18", host_.Evaluate("s.a").output);
}

TEST_F(WatchTest, AnIncompleteTableGivesItsMessageInsteadOfACrash) {
  // 13 is the number of function pointers in EvaluatorCallbacks and has to follow that structure;
  // a larger count would write past the table.
  for (int blank = 0; blank < 13; ++blank) {
    EvaluatorCallbacks table = FakeHost::Table();
    // The structure holds nothing but function pointers, so it can be addressed as an array of
    // pointers and each entry cleared in turn, in order of declaration.
    reinterpret_cast<void**>(&table)[blank] = nullptr;
    ASSERT_EQ(0, host_.Init(host_.host.context, &table));
    host_.host.TakeCalls();
    for (const char* expression : {"sc", "&ss", "sizeof(s)", "*p", "grid[2][1]", "s.m", "sptr->m"}) {
      TestHost::outcome o = host_.Evaluate(expression);
      EXPECT_EQ(0, o.returned) << expression << " entry " << blank;
      EXPECT_EQ("fatal internal error: callbacks not set", o.error) << expression << " entry " << blank;
    }
    // Not even the entries that are set may be called: the table is checked as a whole before the
    // first query, not entry by entry as needed.
    EXPECT_EQ(std::vector<std::string>{}, host_.host.TakeCalls()) << "entry " << blank;
  }
}

// Loads the library without calling Init, so that each test decides which table is stored and
// when.
class InitTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host_.Loaded()) << host_.LoadError(); }
  TestHost host_;
};

// Both refusals must happen before anything is stored. The last line proves it: showing 3 needs
// the host, so it works only if the first table and context are still in place.
TEST_F(InitTest, RefusesAMissingContextOrTableAndKeepsTheStoredOne) {
  ASSERT_EQ(1, host_.InitFake());
  EvaluatorCallbacks table = FakeHost::Table();
  EXPECT_EQ(0, host_.Init(0, &table));
  EXPECT_EQ(0, host_.Init(host_.host.context, nullptr));
  EXPECT_EQ("3", host_.Evaluate("1 + 2").output);
}

// Unlike a missing table, an incomplete one replaces the stored one although Init returns 0. Even
// "1 + 2" then fails, since showing an integer means asking the host about its type.
TEST_F(InitTest, AnIncompleteTableIsStoredAndEveryHostQueryFails) {
  for (int blank = 0; blank < 13; ++blank) {
    EvaluatorCallbacks table = FakeHost::Table();
    reinterpret_cast<void**>(&table)[blank] = nullptr;
    EXPECT_EQ(0, host_.Init(host_.host.context, &table)) << "entry " << blank;
    TestHost::outcome o = host_.Evaluate("1 + 2");
    EXPECT_EQ(0, o.returned);
    EXPECT_EQ("fatal internal error: callbacks not set", o.error);
    EXPECT_EQ("fatal internal error: callbacks not set", host_.Evaluate("x").error);
    // Truth values and floating-point values are shown without the host.
    EXPECT_EQ("#true", host_.Evaluate("1 < 2").output);
    EXPECT_EQ("#0.500000", host_.Evaluate("0.5").output);
  }
  // A complete table ends that state; nothing of the failed attempts may linger.
  EXPECT_EQ(1, host_.InitFake());
  EXPECT_EQ("3", host_.Evaluate("1 + 2").output);
}

// With an incomplete table every symbol action fails with its message, so
// the message shows which texts the grammar hands to a symbol action.
TEST_F(InitTest, TheGrammarHandsNamesToTheSymbolActions) {
  // The false rows fail in the grammar and leave errorText alone: sizeof and & take a bare name,
  // so "sizeof(v[0])" and "&(a)" reach no action. "1 ? 2 : y" is true because the branch not
  // chosen is evaluated too.
  const struct {
    const char* expression;
    bool reaches_symbol_action;
  } cases[] = {
      {"x", true},          {"$x", true},         {"_x", true},          {"x_1", true},
      {"inf", true},        {"nan", true},        {"&x", true},          {"1 & &b", true},
      {"*p", true},         {"**pp", true},       {"* * pp", true},      {"*(p + 1)", true},
      {"(*p).m", true},     {"p->m", true},       {"p.m", true},         {"a[1][2]", true},
      {"sizeof(v)", true},  {"sizeof ( v )", true}, {"c ? x : y", true}, {"1 ? 2 : y", true},
      {"sizeofbuf", false}, {"sizeof v", false},  {"sizeof(v[0])", false}, {"&(a)", false},
      {"sizeof", false},    {"1x", false},
  };
  EvaluatorCallbacks table = FakeHost::Table();
  // One missing entry is enough, whichever it is, for every symbol action to fail with the
  // message.
  table.GetSymbolAddress = nullptr;
  ASSERT_EQ(0, host_.Init(host_.host.context, &table));
  for (const auto& c : cases) {
    TestHost::outcome o = host_.Evaluate(c.expression);
    EXPECT_EQ(0, o.returned) << c.expression;
    EXPECT_EQ(c.reaches_symbol_action ? "fatal internal error: callbacks not set" : kUntouched, o.error)
        << c.expression;
  }
}

// The two hosts differ in how they answer for type 0. Under the first one "255" in format 3 would
// be shown in decimal, so the failure proves that the second host was asked.
TEST_F(InitTest, ASecondInitReplacesContextAndTable) {
  ASSERT_EQ(1, host_.InitFake());
  FakeHost other;
  other.types[0] = FakeHost::type_facts{};
  EvaluatorCallbacks table = FakeHost::Table();
  ASSERT_EQ(1, host_.Init(other.context, &table));
  // The other host counts "no type" as an 8-bit integer type.
  EXPECT_EQ(0, host_.Evaluate("255", 3).returned);
}

}  // namespace
}  // namespace exprion
}  // namespace tarvix
