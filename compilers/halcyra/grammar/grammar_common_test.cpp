/*
 * Runs the whole top-level grammar over short texts and checks what it leaves behind. ParseUnit
 * gives each text a fresh global scope and returns the unread rest, the captured messages and the
 * units, which the tests compare with exact expectations. The abort flag is shared by the whole
 * process, so ParseUnit sets it for one parse and lowers it again.
 */
#include "grammar/grammar_common.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver_test_support.h"
#include "driver/job.h"
#include "driver/print_manager.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

struct TopLevelRun {
  std::string rest;  // what the parse left, after the last skip
  std::string err;
  std::vector<SUnit> units;
};

TopLevelRun ParseUnit(const std::string& text, bool aborted = false) {
  ResetRun();
  abort_flag = aborted;
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  grammar_common grammar(global);
  grammar_skipper skipper;
  my_position_iterator first(text.data(), "t.c", nullptr);
  my_position_iterator last = end_of(first, text.data() + text.size());
  ::testing::internal::CaptureStderr();
  // True even for text nothing accepts: the loop and the stray-token check may both match nothing.
  // Whether the text was consumed shows only in rest.
  EXPECT_TRUE(qi::phrase_parse(first, last, grammar, skipper));
  // Flushed before the capture is read, so that held-back messages reach err.
  flush_all_messages();
  abort_flag = false;
  TopLevelRun run;
  run.err = ::testing::internal::GetCapturedStderr();
  run.rest = std::string(first.position, last.position);
  run.units = global->get_units();
  return run;
}

TEST(HalcyraTopLevel, PragmasBecomeUnitsInSourceOrder) {
  // The comment and the line marker are skipped as white space, so five constructs yield three
  // units.
  TopLevelRun run = ParseUnit(
      "/* x */\n#pragma clock_freq 0x3D0900\n# 4 \"a.c\"\n#pragma optimize \"2\"\n"
      "#pragma data 0x10, 1\n");
  EXPECT_EQ(run.rest, "");
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.units.size(), 3u);
  for (const SUnit& unit : run.units) EXPECT_EQ(unit.kind, kPragmaUnit);
  auto clock = std::dynamic_pointer_cast<SClockControl>(run.units[0].control);
  ASSERT_NE(clock, nullptr);
  // 0x3D0900 is 61 * 65536 + 2304 = 4000000.
  EXPECT_EQ(clock->frequency, 4000000);
  EXPECT_NE(std::dynamic_pointer_cast<SOptControl>(run.units[1].control), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<SDataControl>(run.units[2].control), nullptr);
}

// A prototype adds no unit; a definition adds its function once, in its
// place among the #pragma records. A declaration's own units are only the
// code of its initialisers.
TEST(HalcyraTopLevel, FunctionsAndPragmasInSourceOrder) {
  TopLevelRun all = ParseUnit(
      "int x = 1;\nint f(void) { return 1; }\n#pragma clock_freq 4000000\n"
      "int g(int a);\nchar c;\nint g(int a) { return a; }\n");
  EXPECT_EQ(all.rest, "");
  EXPECT_EQ(all.err, "");
  TopLevelRun run;
  for (const SUnit& unit : all.units)
    if (unit.kind == kFunctionUnit || unit.kind == kPragmaUnit) run.units.push_back(unit);
  ASSERT_EQ(run.units.size(), 3u);
  EXPECT_EQ(run.units[0].kind, kFunctionUnit);
  EXPECT_EQ(run.units[0].scope->get_name(), "f");
  EXPECT_EQ(run.units[1].kind, kPragmaUnit);
  EXPECT_EQ(run.units[2].kind, kFunctionUnit);
  EXPECT_EQ(run.units[2].scope->get_name(), "g");
}

// err is compared as a whole, so an extra message fails a case just as a lacking one does.
struct StrayCase {
  const char* text;
  const char* rest;
  const char* err;
};

TEST(HalcyraTopLevel, TextNothingAccepts) {
  // At most one stray token is consumed: "42 x" reports 42 and leaves x without a second message.
  // A '{' is reported but left in place. A '}', a '#' or a ',' starts neither an identifier nor a
  // constant, so it stays unread and brings no message.
  const StrayCase cases[] = {
      {"", "", ""},
      {"  // only a comment\n", "", ""},
      {"#pragma clock_freq 1\n{ }", "{ }", "t.c(2):  error: unexpected '{'\n"},
      {"#pragma clock_freq 1\n  1.5", "", "t.c(2):  error: unexpected constant '1.5'\n"},
      {"42 x", "x", "t.c(1):  error: unexpected constant '42'\n"},
      {"\nstray", "", "t.c(2):  error: unexpected identifier 'stray'\n"},
      {"}", "}", ""},
      {"#pragma once\n", "#pragma once\n", ""},
      {"#pragma data 0x10, 1, 2,", ",", ""},
  };
  for (const StrayCase& c : cases) {
    TopLevelRun run = ParseUnit(c.text);
    EXPECT_EQ(run.rest, c.rest) << c.text;
    EXPECT_EQ(run.err, c.err) << c.text;
  }
}

// Once the abort flag is up no further item is read, and the stray-token
// check that follows reports nothing for a pragma.
TEST(HalcyraTopLevel, AbortStopsBeforeTheNextItem) {
  TopLevelRun run = ParseUnit("#pragma clock_freq 1\n", true);
  EXPECT_EQ(run.rest, "#pragma clock_freq 1\n");
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.units.empty());
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
