#include "grammar/grammar_pragma.h"

#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <string>
#include <vector>

#include "driver/driver_test_support.h"
#include "driver/print_manager.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

// `ok` tells only that the rule matched at the start of the text; whether all of it was read shows
// in `rest`.
struct PragmaRun {
  bool ok = false;
  ControlPtr control;
  std::string rest;
  std::string err;
};

// One pragma at the start of `text`, on the default target unless told;
// its result, what is left and the messages.
PragmaRun ParsePragma(const std::string& text, const std::string& target = "") {
  ResetRun();
  if (!target.empty()) settings().target_name = target;
  // One grammar serves all calls and is never deleted, so anything it kept of a parse would show
  // up in the next test.
  static grammar_pragma* grammar = new grammar_pragma;
  grammar_skipper skipper;
  PragmaRun run;
  my_position_iterator first(text.data(), "t.c", nullptr);
  my_position_iterator last = end_of(first, text.data() + text.size());
  ::testing::internal::CaptureStderr();
  // Without post-skipping, `first` stops right behind the last token matched, so blanks after it
  // would still show in `rest`. The default-made scope_arg is the rule's inherited argument, which
  // the data form hands on to its expressions.
  run.ok = qi::phrase_parse(first, last, grammar->start(boost::phoenix::val(scope_arg())), skipper,
                            qi::skip_flag::dont_postskip, run.control);
  flush_all_messages();
  run.err = ::testing::internal::GetCapturedStderr();
  run.rest = std::string(first.position, last.position);
  return run;
}

// Null in two cases: the result holds another record type, or it holds this type with a null
// pointer.
template <typename Control>
std::shared_ptr<Control> Get(const PragmaRun& run) {
  const std::shared_ptr<Control>* held = boost::get<std::shared_ptr<Control>>(&run.control);
  return held ? *held : nullptr;
}

TEST(HalcyraPragma, DataValuesInSourceOrder) {
  PragmaRun run = ParsePragma("#pragma DATA 0x300000, 0x12, 0x34");
  ASSERT_TRUE(run.ok);
  SDataControlPtr data = Get<SDataControl>(run);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->address, 0x300000);
  EXPECT_EQ(data->items, (std::vector<data_item>{int64_t{0x12}, int64_t{0x34}}));
  EXPECT_EQ(run.rest, "");

  // Line ends count as blanks between tokens. The two adjacent strings make one item, and items
  // keep their full value: 0x1234 is cut to its low byte 0x34 only by data_bytes.
  run = ParsePragma("#  pragma\n data 0x10,\n \"A\" \"B\", 0x1234");
  ASSERT_TRUE(run.ok);
  data = Get<SDataControl>(run);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->items, (std::vector<data_item>{std::string("AB"), int64_t{0x1234}}));
  EXPECT_EQ(data_bytes(*data), (std::vector<uint8_t>{0x41, 0x42, 0x34}));
}

// A comma with nothing after it ends the list before the comma: the values
// so far are kept and the comma is left to the top level.
TEST(HalcyraPragma, TrailingCommaIsLeftOver) {
  PragmaRun run = ParsePragma("#pragma data 0x10, 1, 2,");
  ASSERT_TRUE(run.ok);
  SDataControlPtr data = Get<SDataControl>(run);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->items, (std::vector<data_item>{int64_t{1}, int64_t{2}}));
  EXPECT_EQ(run.rest, ",");
}

TEST(HalcyraPragma, IdentifierAsDataAddressIsReportedAndKeepsNothing) {
  PragmaRun run = ParsePragma("#pragma data\n  start, 1, 2");
  EXPECT_EQ(run.err, "t.c(2):  error: unexpected identifier 'start'\n");
  EXPECT_EQ(Get<SDataControl>(run), nullptr);
  EXPECT_EQ(run.rest, "");
}

TEST(HalcyraPragma, ClockAndOptimize) {
  // 0x3D0900 is 4000000, so both texts must give the same frequency, whatever the case of the
  // keyword.
  for (const char* text : {"#pragma clock_freq 4000000", "#pragma Clock_Freq 0x3D0900"}) {
    PragmaRun run = ParsePragma(text);
    ASSERT_TRUE(run.ok) << text;
    SClockControlPtr clock = Get<SClockControl>(run);
    ASSERT_NE(clock, nullptr) << text;
    EXPECT_EQ(clock->frequency, 4000000) << text;
  }
  PragmaRun run = ParsePragma("#pragma optimize \"2a\"");
  ASSERT_TRUE(run.ok);
  SOptControlPtr opt = Get<SOptControl>(run);
  ASSERT_NE(opt, nullptr);
  EXPECT_EQ(opt->letters, "2a");
}

TEST(HalcyraPragma, FormsThatAreNoPragmaOfOurs) {
  for (const char* text : {"#pragma once", "#Pragma data 1, 2", "#pragma clock_freq",
                           "#pragma optimize", "#pragma data 0x10", "#pragma data 0x10,",
                           "#pragma config", "#pragma config OSC =", "#pragma config OSC"}) {
    EXPECT_FALSE(ParsePragma(text).ok) << text;
  }
}

// `registers` is compared as a whole map, so a register that no accepted statement touched must be
// absent rather than present with its default.
struct ConfigCase {
  const char* text;
  std::map<int32_t, uint32_t> registers;
  const char* err;
};

// OSC fills the low three bits of 0x300001: HS turns 0x27 into 0x20 | 0x02 = 0x22, and OSCS = ON
// then clears 0x20, leaving 0x02. WDTPS fills bits 1 to 3 of 0x300003, so the setting 0x8 beside
// the kept low bit gives 0x09.
TEST(HalcyraPragma, ConfigStatementsOnPic18f452) {
  // A word starts from its default (0x27 at 0x300001, 0x0F at 0x300003).
  const ConfigCase cases[] = {
      {"#pragma config OSC = HS", {{0x300001, 0x22}}, ""},
      {"#pragma config OSC = HS, OSCS = ON", {{0x300001, 0x02}}, ""},
      // A later setting of the same field replaces the earlier one.
      {"#pragma config OSC = RCIO, OSC = XT", {{0x300001, 0x21}}, ""},
      // Bits outside the field's mask are dropped.
      {"#pragma config OSC = 0x12", {{0x300001, 0x22}}, ""},
      // A number naming a setting selects it: 16 is the setting 0x8.
      {"#pragma config WDTPS = 16", {{0x300003, 0x09}}, ""},
      {"#pragma config WDTPS = 128, OSC = 0x10", {{0x300001, 0x20}, {0x300003, 0x0F}}, ""},
      {"#pragma config FOO = 0x10, OSC = EC",
       {{0x300001, 0x24}},
       "t.c(1):  error: invalid config statement 'FOO = 16'\n"},
      {"#pragma config OSC = hs\n, OSC = -1",
       {{0x300001, 0x27}},
       "t.c(1):  error: invalid config statement 'OSC = hs'\n"},
  };
  // A rejected statement is reported with its number in decimal (0x10 as 16), yet the parse
  // succeeds and later statements still count. OSC = -1 sets all three bits of the field, which
  // gives 0x27 again.
  for (const ConfigCase& c : cases) {
    PragmaRun run = ParsePragma(c.text, "PIC18F452");
    ASSERT_TRUE(run.ok) << c.text;
    SConfigControlPtr config = Get<SConfigControl>(run);
    ASSERT_NE(config, nullptr) << c.text;
    EXPECT_EQ(config->registers, c.registers) << c.text;
    EXPECT_EQ(run.err, c.err) << c.text;
  }
}

TEST(HalcyraPragma, ConfigWithoutTargetMapReportsBoth) {
  ResetRun();
  std::string folder = TestFolder();
  std::string text = "#pragma config OSC = HS";
  grammar_pragma grammar;
  grammar_skipper skipper;
  environment().program_folder = folder;
  my_position_iterator first(text.data(), "t.c", nullptr);
  my_position_iterator last = end_of(first, text.data() + text.size());
  ControlPtr control;
  ::testing::internal::CaptureStderr();
  // Neither the map nor the setting is found, but the rule still matches: both failures show only
  // as messages, the file first.
  EXPECT_TRUE(qi::phrase_parse(first, last, grammar.start(boost::phoenix::val(scope_arg())), skipper, control));
  flush_all_messages();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "t.c(1):  error: could not open TGX map file '" + folder +
                "/config/map.txt'\n"
                "t.c(1):  error: invalid config statement 'OSC = HS'\n");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix

namespace tarvix {
namespace halcyra {
namespace {

// Data values are constant expressions; a name ends the list before it.
TEST(HalcyraPragma, DataValuesAreConstantExpressions) {
  // 8 / 0 is reported but still leaves a 0 in its place. `x` yields no value, so the list steps
  // back to before the comma in front of it.
  PragmaRun run = ParsePragma("#pragma data 0x10, 1 + 2 * 3, -1, 8 / 0, x");
  ASSERT_TRUE(run.ok);
  SDataControlPtr data = Get<SDataControl>(run);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->items, (std::vector<data_item>{int64_t{7}, int64_t{-1}, int64_t{0}}));
  EXPECT_EQ(run.rest, ", x");
  EXPECT_NE(run.err.find("error: division by zero"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
