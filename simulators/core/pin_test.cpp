// The pin-voltage solution, name matching, the pin list text and the buses.
#include <gtest/gtest.h>

#include "core/bus.h"
#include "core/pin.h"

using namespace tarvix::sim;

namespace {

// A one-pin array with port parameters. The pin is added before SetParameters because Queue
// ignores a pin with no owner, and pins is declared first because it must exist when pin is
// initialised.
struct Node {
  CPinArray pins;
  CPin* pin;
  explicit Node(const char* name = "RB0|INT0") : pin(pins.Add(std::unique_ptr<CPin>(new CPin(name)))) {
    pin->SetParameters(kPortHigh, kPortLow, kPortHighThreshold, kPortLowThreshold, kInputBias);
  }
  int Solve() {
    pins.SolveQueuedPins();
    return pin->voltage;
  }
};

int g_observer_calls = 0;
void CountObserver(void*, int, void*) { ++g_observer_calls; }
int g_callback_calls = 0;
void CountCallback(void*, int, int, int) { ++g_callback_calls; }

}  // namespace

// Some rows worked by hand: 5000 mV behind 230 ohm against 0 mV behind 1000 ohm gives 5000 * 1000
// / 1230 = 4065. The open drain is 100 Mohm to 0 mV, so a 10000 ohm pull-up to 5000 mV leaves
// 4999.5, cut to 4999. An input alone sits at its 2500 mV bias, between the thresholds, and
// digital stays at its initial 0 although the latch is 1.
TEST(PinSolver, WorkedValues) {
  struct Case {
    const char* name;
    uint8_t input, latch;
    DrivePair high, input_pair;
    int host_mv, host_ohms;  // host_ohms 0 with host_mv -1: no connection
    int expected_mv;
    uint8_t expected_digital;
  } cases[] = {
      {"output 1 alone", 0, 1, kPortHigh, kInputBias, -1, 0, 5000, 1},
      {"output 0 alone", 0, 0, kPortHigh, kInputBias, -1, 0, 0, 0},
      {"input alone keeps the digital value", 1, 1, kPortHigh, kInputBias, -1, 0, 2500, 0},
      {"output 1 against 0 mV through 1000 ohm", 0, 1, kPortHigh, kInputBias, 0, 1000, 4065, 1},
      {"open drain latched 1, nothing connected", 0, 1, kOpenDrainHigh, kInputBias, -1, 0, 0, 0},
      {"open drain latched 1, pulled up", 0, 1, kOpenDrainHigh, kInputBias, 5000, 10000, 4999, 1},
      {"pull-up against 3000 mV through 10 Mohm", 1, 0, kPortHigh, kPullUp, 3000, 10000000, 4995, 1},
      {"0 ohm host connection does not conduct", 0, 1, kPortHigh, kInputBias, 0, 0, 5000, 1},
      {"input with a strong host source", 1, 0, kPortHigh, kInputBias, 1000, 100, 1000, 0},
  };
  for (const Case& c : cases) {
    Node n;
    n.pin->SetParameters(c.high, kPortLow, kPortHighThreshold, kPortLowThreshold, c.input_pair);
    n.pin->SetInput(c.input);
    n.pin->SetLatch(c.latch);
    if (c.host_mv >= 0) {
      CConnection* h = n.pin->AddConnection();
      h->SetOhms(c.host_ohms);
      h->SetMillivolts(c.host_mv);
    }
    EXPECT_NEAR(n.Solve(), c.expected_mv, 1) << c.name;
    EXPECT_EQ(n.pin->digital, c.expected_digital) << c.name;
  }
}

TEST(PinSolver, ThresholdsKeepTheValueBetweenThem) {
  Node n;
  CConnection* h = n.pin->AddConnection();
  // 1 ohm against the 2.5 Mohm input bias puts the node within about 1 mV of the source, so the
  // steps set the pin voltage almost directly.
  h->SetOhms(1);
  n.pin->SetInput(1);
  for (auto step : {std::make_pair(4000, 1), std::make_pair(2000, 1), std::make_pair(1400, 0),
                    std::make_pair(2900, 0), std::make_pair(3100, 1)}) {
    h->SetMillivolts(step.first);
    n.Solve();
    EXPECT_EQ(n.pin->digital, step.second) << step.first;
  }
}

TEST(PinSolver, AnalogModeReadsZeroAndReplacesTheInputBias) {
  Node n;
  n.pin->SetLatch(1);
  n.Solve();
  EXPECT_EQ(n.pin->digital, 1);
  CConnection* h = n.pin->AddConnection();
  h->SetOhms(1000);
  h->SetMillivolts(2500);
  n.pin->SetMode(1);
  // An output still drives: 5000 mV through 230 ohm against 2500 mV through 1000 ohm.
  EXPECT_NEAR(n.Solve(), 4532, 1);
  // 4532 mV is above the high threshold of 3000, yet mode 1 forces digital to 0.
  EXPECT_EQ(n.pin->digital, 0);
  n.pin->SetInput(1);
  EXPECT_NEAR(n.Solve(), 2500, 1);  // the analog pair is high impedance
  EXPECT_EQ(n.pin->digital, 0);
}

TEST(PinSolver, QueuedOnceAndCallbacksOnlyOnChange) {
  Node n;
  n.pin->SetInput(1);
  n.Solve();
  CConnection* h = n.pin->AddConnection();
  h->SetOhms(100);
  n.pin->AddObserver({nullptr, &CountObserver, 0});
  n.pin->voltage_callbacks().push_back({h, &CountCallback, 0, 0});
  g_observer_calls = g_callback_calls = 0;
  h->SetMillivolts(1000);
  // Two changes before a solve queue the pin once, and only the last value is seen: one step from
  // 2500 to 1200 mV, so one call of each kind.
  h->SetMillivolts(1200);
  n.Solve();
  EXPECT_EQ(g_observer_calls, 1);
  EXPECT_EQ(g_callback_calls, 1);
  h->SetMillivolts(1200);  // unchanged: not queued
  n.Solve();
  h->SetOhms(100);  // unchanged
  n.Solve();
  EXPECT_EQ(g_callback_calls, 1);
  // This deletes h and drops its callback, so h must not be used afterwards.
  EXPECT_TRUE(n.pin->RemoveConnection(h));
  EXPECT_NEAR(n.Solve(), 2500, 1);
  EXPECT_TRUE(n.pin->voltage_callbacks().empty());
}

TEST(PinNames, MatchAndFind) {
  EXPECT_EQ(MatchPinName("AN0", "RA0|AN0"), 4);
  EXPECT_EQ(MatchPinName("A0", "RA0|AN0"), 1);
  EXPECT_EQ(MatchPinName("RA0", "RA0|AN0"), 0);
  // AN1 is followed here by 0, not by a separator or the end, so AN10 is not taken for AN1.
  EXPECT_EQ(MatchPinName("AN1", "RB2|AN10"), -1);
  EXPECT_EQ(MatchPinName("AN1", "RA1|AN1/X"), 4);
  EXPECT_EQ(MatchPinName("RA0|AN0X", "RA0|AN0"), -1);
  CPinArray pins;
  pins.Add(std::unique_ptr<CPin>(new CPin("RA0|AN0")));
  pins.Add(std::unique_ptr<CPin>(new CPin("RB3|CCP2")));
  pins.Add(std::unique_ptr<CPin>(new CPin("RC1|T1OSI|CCP2")));
  pins.Add(CPin::Supply("VSS", 0));
  pins.Add(CPin::Supply("VDD", 5000));
  // Two pins carry CCP2; the search runs from the last pin, so the one added later wins.
  EXPECT_EQ(FindPinByName(pins, "CCP2")->name(), "RC1|T1OSI|CCP2");
  EXPECT_EQ(FindPinByName(pins, "A0")->name(), "RA0|AN0");
  EXPECT_EQ(FindPinByName(pins, "VDD")->name(), "VDD");
  EXPECT_EQ(FindPinByName(pins, "RD0"), nullptr);
}

TEST(PinNames, GroupListFitsOrReportsFull) {
  CPinArray pins;
  pins.Add(std::unique_ptr<CPin>(new CPin("RA0|AN0")));
  pins.Add(CPin::Supply("VSS", 0));
  const std::string text = "ALL=RA0|AN0,VSS";
  char buffer[64];
  ASSERT_TRUE(PinGroupList(pins, buffer, sizeof buffer));
  EXPECT_EQ(std::string(buffer), text);
  memset(buffer, '#', sizeof buffer);
  // The text has 15 characters and needs 16 bytes. Given 15, the function fills them without a
  // terminating zero and the 16th byte keeps its '#'.
  EXPECT_FALSE(PinGroupList(pins, buffer, static_cast<int>(text.size())));
  EXPECT_EQ(std::string(buffer, text.size()), text);
  EXPECT_EQ(buffer[text.size()], '#');
}

TEST(Buses, PublishOnlyChangesAndRemoveWhenLeft) {
  CBusList buses;
  // Static, so that the lambda can use it without a capture and still convert to a BusFn.
  static int calls;
  calls = 0;
  BusSubscriber s{nullptr, [](void*, int, int32_t*) { ++calls; }, 0};
  buses.BusSubscribe("TMR1_bus", s);
  CBus* b = buses.BusOpen("TMR1_bus");
  // The last value starts at 0, so the first 5 and the 6 are changes and the second 5 is not: two
  // calls.
  b->Publish(5);
  b->Publish(5);
  b->Publish(6);
  EXPECT_EQ(calls, 2);
  buses.Unsubscribe("TMR1_bus", s);
  EXPECT_NE(buses.BusFind("TMR1_bus"), nullptr);  // its publisher is still there
  buses.Close("TMR1_bus");
  EXPECT_EQ(buses.BusFind("TMR1_bus"), nullptr);
  buses.Unsubscribe("TMR1_bus", s);  // gone: nothing happens
  EXPECT_EQ(buses.size(), 0u);
}
