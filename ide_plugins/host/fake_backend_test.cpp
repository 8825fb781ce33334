#include "fake_backend.h"

#include <gtest/gtest.h>

namespace {
std::vector<int> g_seen;
void Record(int, int millivolts, void*, int) { g_seen.push_back(millivolts); }
}  // namespace

TEST(FakeBackendTest, PinVoltageIsTheConductanceWeightedMean) {
  plughost::FakeBackend b;
  int up = b.MakeConnection("RA0");
  int down = b.MakeConnection("ra0");
  ASSERT_NE(0, up);
  ASSERT_NE(0, down);
  EXPECT_EQ(0, b.MakeConnection("A0"));  // names resolve whole
  struct Step {
    int up_mv, up_ohms, down_mv, down_ohms, expected;
  } steps[] = {
      {5000, -1, 0, -1, 0},              // nothing drives: floating reads 0
      {5000, 1000, 0, -1, 5000},         // one source alone
      {5000, 1000, 0, 1000, 2500},       // equal divider
      {5000, 1000, 0, 3000, 3750},       // 5000/1000 / (1/1000 + 1/3000)
      {2000, 10000, 5000, 10000, 3500},
  };
  for (const auto& s : steps) {
    b.SetConnectionV(up, s.up_mv);
    b.SetConnectionR(up, s.up_ohms);
    b.SetConnectionV(down, s.down_mv);
    b.SetConnectionR(down, s.down_ohms);
    EXPECT_EQ(s.expected, b.GetPinV(up)) << s.expected;
  }
  b.ReleaseConnection(down);
  EXPECT_EQ(2000, b.GetPinV(up));
  EXPECT_EQ(5000, b.PinVoltage("VDD"));
}

TEST(FakeBackendTest, PortDriverFollowsTrisAndPortAndCallsBack) {
  plughost::FakeBackend b;
  int c = b.MakeConnection("RB3");
  b.SetConnectionV(c, 0);
  b.SetConnectionR(c, 100000);  // a weak pull-down
  g_seen.clear();
  b.AddPinCallback(c, &Record, nullptr, 0);
  b.SetPortBit('B', 3, true);  // still an input: no change
  EXPECT_TRUE(g_seen.empty());
  b.SetRegister(b.RegisterHandle("TRISB"), 0xF7);
  ASSERT_EQ(1u, g_seen.size());
  EXPECT_GT(g_seen[0], 4990);
  EXPECT_EQ(0x08, b.GetRegister(b.RegisterHandle("portb")));
  b.RemovePinCallback(c, &Record, nullptr, 0);
  b.SetPortBit('B', 3, false);
  EXPECT_EQ(1u, g_seen.size());
  EXPECT_EQ(0, b.GetPinV(c));
}
