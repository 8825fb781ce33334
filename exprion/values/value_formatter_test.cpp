#include "values/value_formatter.h"

#include <gtest/gtest.h>

#include <string>

#include "test_host.h"
#include "values/host_callbacks.h"

namespace tarvix {
namespace exprion {
namespace {

// Host types of these tests: the handle is the width in bits of a plain
// unsigned integer type (8, 16, 24, 32, 1); 108 a signed 8-bit type, 100 a
// type that is no integer type.
class ValueFormatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (uint16_t bits : {1, 8, 16, 24, 32}) host_.types[bits].bits = bits;
    host_.types[108].bits = 8;
    host_.types[108].is_signed = true;
    host_.types[100].is_basic = false;
    host_.pointer_bits = 16;
    EvaluatorCallbacks table = FakeHost::Table();
    ASSERT_EQ(1, StoreHostCallbacks(host_.context, &table));
  }
  void TearDown() override { ClearHostCallbacks(); }

  static std::string Outcome(const result& shown, int selector) {
    try {
      return format_result(shown, selector);
    } catch (const char* message) {
      return std::string("<message> ") + message;
    } catch (int) {
      return "<silent>";
    }
  }

  FakeHost host_;
};

TEST_F(ValueFormatterTest, IntegersFollowTheSelectorAndTheTypeWidth) {
  const struct {
    numeric_value value;
    int32_t type;
    int selector;
    const char* shown;
  } cases[] = {
      {-1, 8, 3, "#0xFF"},
      {-1, 8, 2, "#0377"},
      {-1, 8, 0, "-1"},
      {-1, 16, 3, "#0xFFFF"},
      {-1, 24, 3, "#0xFFFFFFFF"},
      {-1, 16, 2, "#0177777"},
      {-1, 32, 2, "#037777777777"},
      {0, 8, 2, "#00"},
      {0, 8, 3, "#0x00"},
      {0x1234, 24, 3, "#0x001234"},
      {0x1234, 32, 3, "#0x00001234"},
      {4294967295u, 32, 1, "4294967295"},
      {4294967301LL, 32, 3, "#0x00000005"},
      {4294967301LL, 32, 1, "4294967301"},
      {1, 1, 3, "#0x1"},
      {300, 8, 3, "#0x2C"},
      {static_cast<unsigned char>(200), 8, 7, "200"},
      {-1, 100, 3, "-1"},
      {static_cast<short>(-5), 100, 2, "-5"},
  };
  for (const auto& c : cases) {
    result r;
    r.value = c.value;
    r.type_id = c.type;
    EXPECT_EQ(c.shown, Outcome(r, c.selector)) << c.value << " type " << c.type << " selector " << c.selector;
  }
}

TEST_F(ValueFormatterTest, APointerTakesThePointerWidth) {
  result p = result::from_target(0x1F0LL, 1, false, 16);
  EXPECT_EQ("#0x01F0", Outcome(p, 3));
  EXPECT_EQ("#0760", Outcome(p, 2));
  EXPECT_EQ("496", Outcome(p, 0));
}

TEST_F(ValueFormatterTest, TruthAndFloatingPointValuesIgnoreTheSelector) {
  for (int selector : {0, 2, 3}) {
    result r;
    r.value = true;
    EXPECT_EQ("#true", Outcome(r, selector));
    r.value = false;
    EXPECT_EQ("#false", Outcome(r, selector));
    r.value = 0.1;
    EXPECT_EQ("#0.100000", Outcome(r, selector));
    r.value = 16777217.0;
    EXPECT_EQ("#16777216.000000", Outcome(r, selector));
    r.value = -2.5;
    EXPECT_EQ("#-2.500000", Outcome(r, selector));
  }
}

TEST_F(ValueFormatterTest, AnUnsignedCharacterPointerShowsItsText) {
  host_.WriteText(0x1F0, "Ready");
  host_.WriteText(0x300, "");
  host_.WriteText(0x400, std::string(200, 'a'));
  host_.WriteText(0x600, std::string(128, 'b'));
  host_.WriteText(0x800, std::string(127, 'c'));
  host_.WriteText(0x900, "Say \"hi\"\t");
  const struct {
    long long address;
    std::string shown;
  } cases[] = {
      {0x1F0, "#0x1F0 \"Ready\""},
      {0x300, "#0x300 \"\""},
      {0x400, "#0x400 \"" + std::string(128, 'a') + "...\""},
      {0x600, "#0x600 \"" + std::string(128, 'b') + "...\""},
      {0x800, "#0x800 \"" + std::string(127, 'c') + "\""},
      {0x900, "#0x900 \"Say \"hi\"\t\""},
  };
  for (const auto& c : cases) {
    for (int selector : {0, 2, 3}) {
      result p = result::from_target(c.address, 1, false, 8);
      EXPECT_EQ(c.shown, Outcome(p, selector)) << std::hex << c.address;
    }
  }
  // The byte after the 128th is never read.
  host_.memory.erase(0x600 + 128);
  EXPECT_EQ("#0x600 \"" + std::string(128, 'b') + "...\"", Outcome(result::from_target(0x600LL, 1, false, 8), 0));
  std::string longest = Outcome(result::from_target(0xFFFFFF00LL, 1, false, 8), 0);
  EXPECT_EQ("<silent>", longest);
}

TEST_F(ValueFormatterTest, AnArrayOfUnsignedCharactersShowsItsTextToo) {
  host_.WriteText(0x40, "abc");
  result a = result::from_target(0x40LL, 0, false, 8);
  a.dimensions = {10};
  EXPECT_EQ("#0x40 \"abc\"", Outcome(a, 0));
}

TEST_F(ValueFormatterTest, OtherPointersShowANumber) {
  host_.WriteText(0x40, "abc");
  EXPECT_EQ("64", Outcome(result::from_target(0x40LL, 1, false, 108), 0));
  EXPECT_EQ("#0x0040", Outcome(result::from_target(0x40LL, 2, false, 8), 3));
  EXPECT_EQ("64", Outcome(result::from_target(0x40LL, 0, false, 8), 0));
}

TEST_F(ValueFormatterTest, AnUnreadableCharacterFailsTheWholeDisplay) {
  host_.WriteText(0x40, "abc");
  host_.memory.erase(0x42);
  EXPECT_EQ("<silent>", Outcome(result::from_target(0x40LL, 1, false, 8), 0));
}

TEST_F(ValueFormatterTest, HostFailuresAndAnIncompleteTable) {
  result untyped;
  untyped.value = 5;
  host_.types[0] = FakeHost::type_facts{};
  EXPECT_EQ("5", Outcome(untyped, 0));
  EXPECT_EQ("<silent>", Outcome(untyped, 3));
  result unknown;
  unknown.value = 5;
  unknown.type_id = 55;
  EXPECT_EQ("<silent>", Outcome(unknown, 0));

  EvaluatorCallbacks table = FakeHost::Table();
  table.ReadMemoryByte = nullptr;
  StoreHostCallbacks(host_.context, &table);
  result r;
  r.value = 5;
  r.type_id = 8;
  EXPECT_EQ("<message> fatal internal error: callbacks not set", Outcome(r, 0));
  r.value = true;
  EXPECT_EQ("#true", Outcome(r, 0));
}

}  // namespace
}  // namespace exprion
}  // namespace tarvix
