// The host with the test peripheral over the fake backend: the binding, the
// call order, settings records, and pin callbacks from another thread while
// the user-interface thread pumps.
#include "peripheral_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "fake_backend.h"
#include "messages.h"
#include "window.h"

namespace {

const std::string kPlugin = std::string(TARVIX_BIN_DIR) + "/libplgtest.so";

// The service that LookupWithout hides, or null to hide none. It is a global because a lookup is a
// plain function that receives nothing but the name.
const char* g_unknown = nullptr;

void* LookupWithout(const char* name) {
  if (g_unknown && strcmp(name, g_unknown) == 0) return nullptr;
  return plughost::PeripheralHost::Lookup(name);
}

bool HasText(const std::vector<std::string>& texts, const std::string& text) {
  for (const auto& t : texts)
    if (t == text) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const auto& t : texts) all += t + "\n";
  return all;
}

}  // namespace

// Hides one service at a time, so a plug-in that forgot to check any single one would be caught,
// and the message names it. Each round has a fresh backend and host.
TEST(PeripheralHostTest, ALookupMissingAnyServiceMakesNoWindow) {
  for (const char* name : peripherals::kServiceNames) {
    plughost::FakeBackend backend;
    plughost::PeripheralHost host(&backend);
    std::string error;
    ASSERT_TRUE(host.Load(kPlugin, &error)) << error;
    g_unknown = name;
    EXPECT_FALSE(host.Create(&LookupWithout)) << name;
    EXPECT_EQ(nullptr, host.plugin_window());
    // A refused plgCreate must not leave a half-built window under the host's frame either.
    EXPECT_TRUE(uilayer::ChildWindows(host.host_window()).empty()) << name;
    // The destructor frees again at the end of the round, which does nothing because created_ is
    // already false.
    host.Free();
  }
  g_unknown = nullptr;
}

TEST(PeripheralHostTest, PluginSeesEveryEdgeTheFakePortDrives) {
  plughost::FakeBackend backend;
  plughost::PeripheralHost host(&backend);
  std::string error;
  ASSERT_TRUE(host.Load(kPlugin, &error)) << error;
  EXPECT_TRUE(host.Offers("plgClock"));
  EXPECT_FALSE(host.Offers("plgSaveState"));
  ASSERT_TRUE(host.Create());
  EXPECT_EQ(host.host_window(), GetParent(host.plugin_window()));
  EXPECT_EQ("Test peripheral", host.name());
  ASSERT_TRUE(host.Start());
  // A cleared TRIS bit makes the pin an output, so the port bits written next drive it.
  backend.SetTrisBit('B', 0, false);
  // Writes 1, 0, 1, 0, 1, 0, 1: starting from low, each write changes the level, which gives 7
  // edges and leaves the pin high.
  for (int i = 0; i < 7; ++i) backend.SetPortBit('B', 0, i % 2 == 0);
  backend.SetPortBit('B', 1, true);  // another pin: no edge
  for (int t = 1; t <= 3; ++t) host.Clock(t);  // a call each clock tick
  host.Stop();
  uilayer::PumpUntilIdle();
  auto texts = host.WindowTexts();
  EXPECT_TRUE(HasText(texts, "RB0 edges 7")) << Joined(texts);
  EXPECT_TRUE(HasText(texts, "clocks 3 gaps 0")) << Joined(texts);
  // A later start connects again from scratch.
  ASSERT_TRUE(host.Start());
  // The pin was left high, so this is one falling edge. The expected count is 1, not 8, because
  // the new start resets the counter.
  backend.SetPortBit('B', 0, false);
  host.Stop();
  EXPECT_TRUE(HasText(host.WindowTexts(), "RB0 edges 1")) << Joined(host.WindowTexts());
}

// Covers both directions of the record and its size check, then proves by a run that the loaded
// pin is the one being watched.
TEST(PeripheralHostTest, SettingsRecordRoundTripsAndABadOneIsRefused) {
  plughost::FakeBackend backend;
  plughost::PeripheralHost host(&backend);
  std::string error;
  ASSERT_TRUE(host.Load(kPlugin, &error)) << error;
  ASSERT_TRUE(host.Create());
  std::string record = host.SaveSettings();
  ASSERT_EQ(8u, record.size());
  // c_str() stops at the first zero byte, so this compares the pin name without the padding that
  // fills the record to 8 bytes.
  EXPECT_EQ(std::string("RB0"), record.c_str());
  EXPECT_FALSE(host.LoadSettings("RC1"));  // not the size plgSave reported
  // "RC1" followed by five zero bytes: the same name as the refused record, now at the full size.
  std::string other(8, '\0');
  other.replace(0, 3, "RC1");
  ASSERT_TRUE(host.LoadSettings(other));
  EXPECT_EQ(other, host.SaveSettings());
  ASSERT_TRUE(host.Start());
  backend.SetTrisBit('C', 1, false);
  backend.SetPortBit('C', 1, true);
  host.Stop();
  EXPECT_TRUE(HasText(host.WindowTexts(), "RC1 edges 1")) << Joined(host.WindowTexts());
  // The first record is accepted again after a run with the other one.
  ASSERT_TRUE(host.LoadSettings(record));
}

// Pin callbacks arrive on a simulation thread and change the window while
// the user-interface thread pumps (run under ThreadSanitizer too).
TEST(PeripheralHostTest, PinCallbacksOnTheSimulationThreadAgainstAPumpingUiThread) {
  plughost::FakeBackend backend;
  plughost::PeripheralHost host(&backend);
  std::string error;
  ASSERT_TRUE(host.Load(kPlugin, &error)) << error;
  ASSERT_TRUE(host.Create());
  ASSERT_TRUE(host.Start());
  backend.SetTrisBit('B', 0, false);
  const int kEdges = 400;
  std::atomic<bool> done{false};
  std::thread simulation([&] {
    // Even values of i drive the pin high and odd ones low, so all 400 writes are edges. The port
    // and the clock change under one lock, while host.Clock gets 1 to 400 after it is released,
    // without a gap.
    for (int i = 0; i < kEdges; ++i) {
      backend.Lock();
      backend.SetPortBit('B', 0, i % 2 == 0);
      backend.SetClock(i);
      backend.Unlock();
      host.Clock(i + 1);
    }
    done = true;
  });
  // Pumping and reading the texts here makes the user-interface thread touch the same windows that
  // the callbacks are changing.
  while (!done) {
    uilayer::PumpFor(1);
    (void)host.WindowTexts();
  }
  // The thread must have ended before Stop, so that no edge or clock call arrives during or after
  // it; the exact counts below depend on that.
  simulation.join();
  host.Stop();
  uilayer::PumpUntilIdle();
  auto texts = host.WindowTexts();
  EXPECT_TRUE(HasText(texts, "RB0 edges " + std::to_string(kEdges))) << Joined(texts);
  EXPECT_TRUE(HasText(texts, "clocks " + std::to_string(kEdges) + " gaps 0")) << Joined(texts);
}
