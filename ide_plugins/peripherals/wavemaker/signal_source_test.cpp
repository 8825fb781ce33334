// The signal source: its step tables against an independent computation of
// the same formulas, walking them on the clock into a pin of the fake
// backend, and the settings text.
#include "signal_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "fake_backend.h"
#include "peripheral_host.h"
#include "support/tool_run.h"

namespace {

const int kRate = 4000000;
// The window's top frequency, in tenths of a hertz.
const int kTopFrequency = static_cast<int>(std::exp(12.207));

// The members are built in this order and the services are bound last, in the constructor's body,
// so the source is constructed with unbound services, as in the plug-in.
struct Source {
  plughost::FakeBackend backend;
  plughost::PeripheralHost host{&backend};
  peripherals::PluginServices services;
  int refreshes = 0;
  wavemaker::CSignalSource source{&services, [this] { ++refreshes; }};
  Source() { EXPECT_TRUE(peripherals::BindServices(&plughost::PeripheralHost::Lookup, &services)); }
};

// Runs the step table script and returns what it prints, one "start millivolts" line per step. A
// failed run is reported here with its output.
std::string Python(int rate, int frequency, int type, int amplitude, int offset) {
  std::string folder = std::string(TARVIX_TEST_TMP) + "/signal_source";
  std::filesystem::create_directories(folder);
  auto run = tarvix::oracle::RunIn(folder, {"/usr/bin/python3", std::string(TARVIX_SOURCE_DIR) +
                                                           "/ide_plugins/peripherals/wavemaker/step_table.py",
                                            std::to_string(rate), std::to_string(frequency), std::to_string(type),
                                            std::to_string(amplitude), std::to_string(offset)});
  EXPECT_EQ(0, run.code) << run.output;
  return run.output;
}

// Same text form as the script's, so that tables compare line by line and the first differing step
// can be named.
std::string Lines(const std::vector<wavemaker::Step>& table) {
  std::ostringstream out;
  for (const auto& s : table) out << s.start << ' ' << s.millivolts << '\n';
  return out.str();
}

}  // namespace

TEST(SignalSourceTest, TablesMatchAnIndependentComputation) {
  // Besides plain signals: the top frequency has fewer than 5000 steps and an odd count, 37 gives
  // step starts that need truncating, 4999 halves unevenly, and frequency 0 and type 9 both fall
  // back to DC.
  struct Case {
    int frequency, type, amplitude, offset;
  } cases[] = {
      {1000, wavemaker::kSine, 5000, 2500},   {1000, wavemaker::kSine, 5000, 0},
      {kTopFrequency, wavemaker::kSquare, 5000, 2500}, {1000, wavemaker::kTriangle, 3000, 1000},
      {37, wavemaker::kTriangle, 4999, 2500}, {1000, wavemaker::kDc, 1200, 700},
      {0, wavemaker::kSine, 1200, 0},         {1000, 9, 800, 0},
  };
  for (const auto& c : cases) {
    Source s;
    s.source.SetClockRate(kRate);
    // Each setter rebuilds the table, so the order is free and only the last build is compared.
    s.source.SetType(c.type);
    s.source.SetAmplitude(c.amplitude);
    s.source.SetOffset(c.offset);
    s.source.SetFrequency(c.frequency);
    std::istringstream expected(Python(kRate, c.frequency, c.type, c.amplitude, c.offset));
    std::istringstream got(Lines(s.source.table()));
    std::string want_line, got_line;
    int line = 0;
    while (std::getline(expected, want_line)) {
      ++line;
      ASSERT_TRUE(std::getline(got, got_line)) << c.frequency << " " << c.type << ": ends before step " << line;
      ASSERT_EQ(want_line, got_line) << c.frequency << " " << c.type << ": step " << line - 1;
    }
    // The loop ends with the script's lines, so surplus steps need this check, and the next one
    // fails if the script printed nothing.
    EXPECT_FALSE(std::getline(got, got_line)) << c.frequency << " " << c.type << ": steps past " << line;
    EXPECT_GT(line, 0);
  }
}

TEST(SignalSourceTest, TheCasesThatMatter) {
  Source s;
  s.source.SetClockRate(kRate);
  s.source.SetAmplitude(5000);
  s.source.SetOffset(2500);
  s.source.SetFrequency(1000);
  EXPECT_EQ(40000, s.source.period());
  ASSERT_EQ(5000, s.source.step_count());
  // Step 1 starts at 1 x 40,000 / 5000 = 8.
  EXPECT_EQ(8, s.source.table()[1].start);
  EXPECT_EQ(2500, s.source.table()[0].millivolts);
  // A quarter of the period, the top of the sine: 2500 + 2500.
  EXPECT_EQ(5000, s.source.table()[1250].millivolts);
  s.source.SetType(wavemaker::kSquare);
  s.source.SetFrequency(kTopFrequency);
  // The top frequency is slightly above 20 kHz, about 199.8 ticks a period, cut to 199.
  EXPECT_EQ(199, s.source.period());
  auto table = s.source.table();
  ASSERT_EQ(199u, table.size());
  // 199 / 2 = 99 low steps; the odd one out belongs to the high half.
  EXPECT_EQ(99, std::count_if(table.begin(), table.end(), [](const wavemaker::Step& x) { return x.millivolts == 0; }));
  s.source.SetFrequency(0);
  // Zero frequency takes the longest period, which still gets the full number of steps.
  EXPECT_EQ(5000, s.source.step_count());
  // No clock rate: an empty table, and clocks drive nothing.
  s.source.SetFrequency(1000);
  s.source.SetClockRate(0);
  EXPECT_EQ(0, s.source.step_count());
  // Connecting works with an empty table too: the pin simply gets the present level, 0.
  s.source.SetPin("RB0");
  for (int t = 0; t < 100; t += 4) s.source.OnClock(t);
  EXPECT_EQ(0, s.source.level());
}

// The second run starts 30,000 ticks before the largest int, so the tick passed to OnClock turns
// negative within the first period. The edges, counted from the start of each run, must not move.
TEST(SignalSourceTest, SquareWaveOnAPinAcrossTheClockWrap) {
  // 100.0 Hz at 4 MHz: 40,000 ticks a period, low for the first half.
  for (uint32_t first : {0u, 2147483647u - 30000u}) {
    Source s;
    s.source.SetClockRate(kRate);
    s.source.SetType(wavemaker::kSquare);
    s.source.SetAmplitude(5000);
    s.source.SetOffset(2500);
    s.source.SetFrequency(1000);
    // A set TRIS bit makes the pin an input, so the port does not drive it against the source.
    s.backend.SetTrisBit('B', 0, true);
    s.source.SetPin("RB0");
    // Read after connecting, so that the connection itself does not count as an edge.
    int last = s.backend.PinVoltage("RB0");
    std::vector<uint32_t> edges;
    for (uint32_t t = 0; t <= 100000; t += 4) {
      s.source.OnClock(static_cast<int>(first + t));
      int v = s.backend.PinVoltage("RB0");
      if (v != last) {
        edges.push_back(t);
        last = v;
      }
    }
    // Step 2500 is taken at the first clock after step 2499's start
    // (19,992) has passed, step 0 again after step 4999's (39,992).
    EXPECT_EQ((std::vector<uint32_t>{19996, 39996, 59996, 79996, 99996}), edges) << first;
  }
}

TEST(SignalSourceTest, SettingsText) {
  Source s;
  // The untouched source: frequency 1, type 1 (sine) and an empty pin name, hence two blanks at
  // the end.
  EXPECT_EQ("0 0 1 1  ", s.source.WriteSettings());
  // The length of 22 takes in the closing NUL, as a saved record has it.
  EXPECT_TRUE(s.source.ReadSettings(std::string("5000 2500 1000 1 RB0 \0", 22)));
  EXPECT_EQ("RB0", s.source.pin());
  EXPECT_EQ(5000, s.source.amplitude());
  EXPECT_EQ("5000 2500 1000 1 RB0 ", s.source.WriteSettings());
  EXPECT_EQ(1, s.refreshes);
  // Without a closing blank the name runs to the end of the text.
  EXPECT_TRUE(s.source.ReadSettings("10 20 0 2 VDD"));
  EXPECT_EQ("VDD", s.source.pin());
  EXPECT_EQ(0, s.source.frequency());
  EXPECT_FALSE(s.source.ReadSettings("abc"));
  // Unreadable text replaces all the settings, the pin included, instead of keeping the previous
  // ones.
  EXPECT_EQ("5000 2500 1000 1 None ", s.source.WriteSettings());
  // The new pin is not connected: nothing drives RB0 yet.
  s.backend.SetTrisBit('B', 0, true);
  // A DC level of 5000 differs from the present 0, so the clocks below would raise RB0 if it were
  // connected.
  EXPECT_TRUE(s.source.ReadSettings("5000 0 1000 0 RB0 "));
  int before = s.backend.PinVoltage("RB0");
  s.source.SetClockRate(kRate);
  for (int t = 0; t < 100; t += 4) s.source.OnClock(t);
  EXPECT_EQ(before, s.backend.PinVoltage("RB0"));
}
