// The voltmeter: the reading as text, and the plug-in in the host over the
// fake backend (overload, following a pin, dialog, records).
#include <gtest/gtest.h>

#include <algorithm>

#include "dialogs/ui_script.h"
#include "digistatic.h"
#include "dvm_probe.h"
#include "fake_backend.h"
#include "peripheral_host.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace {

const std::string kPlugin = std::string(TARVIX_BIN_DIR) + "/libdvm.so";
const char* const kOverloadText = "1 .   ";

// Loads the plug-in and creates its window for one test, and stops and frees it at the end, even
// when an ASSERT leaves the test early.
struct Plugin {
  // Declared before the host, which keeps its address: members are built in this order and
  // destroyed in reverse, so the backend outlives the host.
  plughost::FakeBackend backend;
  plughost::PeripheralHost host{&backend};
  Plugin() {
    std::string error;
    // EXPECT, since gtest's ASSERT macros contain a return that a constructor doesn't allow.
    EXPECT_TRUE(host.Load(kPlugin, &error)) << error;
    EXPECT_TRUE(host.Create());
  }
  ~Plugin() {
    // Stopping first releases the pin while the display still exists.
    host.Stop();
    host.Free();
  }
  CDigiStatic* display() { return CDigiStatic::FromWindow(host.plugin_window()); }
  // A source on the pin through 10 Mohm: against the meter's 10 Mohm load
  // the pin sits at half the source.
  int Source(const std::string& pin, int millivolts) {
    // The handle is returned so that a test can change the source's voltage later.
    int c = backend.MakeConnection(pin);
    backend.SetConnectionR(c, 10000000);
    backend.SetConnectionV(c, millivolts);
    return c;
  }
};

}  // namespace

// The cases sit on both sides of each limit (9999 and 10000, -9999 and -10000), and -500 checks
// that the minus survives when the whole volts are 0.
TEST(DvmTest, ReadingAsText) {
  struct Case {
    int millivolts;
    const char* text;
  } cases[] = {
      {3300, " 3.300V"},     {0, " 0.000V"},      {9999, " 9.999V"},      {-9999, "-9.999V"},
      {-500, "-0.500V"},     {-1500, "-1.500V"},  {10000, kOverloadText}, {-10000, kOverloadText},
      {dvm::kOverload, kOverloadText},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, dvm::FormatReading(c.millivolts)) << c.millivolts;
}

TEST(DvmTest, PinListHoldsEveryPortPin) {
  auto names = dvm::PinNames();
  // Two supplies, seven ports of eight bits and five of seven: 2 + 56 + 35.
  EXPECT_EQ(93u, names.size());
  for (const char* name : {"VSS", "VDD", "RA0", "RG7", "RH6", "RL6"})
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), name)) << name;
  // The first names past the end of a seven-bit port and past the last port.
  for (const char* name : {"RH7", "RL7", "RM0"})
    EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), name)) << name;
}

TEST(DvmTest, NewMeterShowsOverloadUntilConnected) {
  Plugin p;
  ASSERT_TRUE(p.display());
  EXPECT_EQ("Digital Volt Meter", p.host.name());
  EXPECT_EQ(kOverloadText, p.display()->text());
  // SetColor takes the unlit colour first and the lit one second.
  EXPECT_EQ(RGB(64, 64, 64), p.display()->lit_colour());
  EXPECT_EQ(RGB(188, 188, 188), p.display()->unlit_colour());
  EXPECT_EQ(RGB(192, 192, 192), p.display()->background_colour());
  // No pin chosen: still the overload text, nothing to release.
  ASSERT_TRUE(p.host.Start());
  EXPECT_EQ(kOverloadText, p.display()->text());
  p.host.Stop();
  // Seven-segment digits, a narrow point, a fourteen-segment V.
  ASSERT_TRUE(p.host.LoadSettings(std::string("VDD", 4)));
  ASSERT_TRUE(p.host.Start());
  EXPECT_EQ(" 5.000V", p.display()->text());
  auto cells = p.display()->cells();
  // One cell per character of " 5.000V": the 5 is at index 1, the point at 2 and the V at 6.
  ASSERT_EQ(7u, cells.size());
  EXPECT_EQ(digistatic::CellKind::Seven, cells[1].kind);
  EXPECT_EQ(digistatic::CellKind::ColonDot, cells[2].kind);
  EXPECT_EQ(digistatic::CellKind::Fourteen, cells[6].kind);
}

TEST(DvmTest, FollowsThePinAndKeepsTheLastReadingAfterStop) {
  Plugin p;
  int source = p.Source("RB3", 5000);
  // The length 4 takes in the literal's zero byte, without which DecodeSettings would ignore the
  // record.
  ASSERT_TRUE(p.host.LoadSettings(std::string("RB3", 4)));
  ASSERT_TRUE(p.host.Start());
  // 5000 mV through 10 Mohm against the 10 Mohm load leaves half, 2500 mV.
  EXPECT_EQ(2500, p.backend.PinVoltage("RB3"));
  EXPECT_EQ(" 2.500V", p.display()->text());
  // Nothing is called on the plug-in here; the new voltage reaches the display through the pin
  // callback alone.
  p.backend.SetConnectionV(source, 3000);
  EXPECT_EQ(" 1.500V", p.display()->text());
  p.backend.SetConnectionV(source, -1000);
  EXPECT_EQ("-0.500V", p.display()->text());
  p.host.Stop();
  // After Stop the callback is gone, so this change must not show.
  p.backend.SetConnectionV(source, 4000);
  EXPECT_EQ("-0.500V", p.display()->text());
}

// Start isn't called in this test: OK in the dialog must connect the pin by itself.
TEST(DvmTest, DialogConnectsAtOnceAndLetsTheOldPinGo) {
  Plugin p;
  int rb3 = p.Source("RB3", 4000);
  p.Source("RB4", 6000);
  // The script is queued before Configure because the dialog is modal and takes its steps from the
  // queue.
  uilayer::QueueDialogScript({uilayer::SelectStep(3002, "RB3"), uilayer::OkStep()});
  p.host.Configure();
  EXPECT_EQ(" 2.000V", p.display()->text());
  uilayer::QueueDialogScript({uilayer::SelectStep(3002, "RB4"), uilayer::OkStep()});
  p.host.Configure();
  EXPECT_EQ(" 3.000V", p.display()->text());
  // RB3 is no longer measured, so moving it must leave RB4's 3.000 V on the display.
  p.backend.SetConnectionV(rb3, 0);
  EXPECT_EQ(" 3.000V", p.display()->text());
  // VSS is selected but cancelled, so the saved record must still name RB4.
  uilayer::QueueDialogScript({uilayer::SelectStep(3002, "VSS"), uilayer::CancelStep()});
  p.host.Configure();
  EXPECT_EQ(std::string("RB4", 4), p.host.SaveSettings());
}

TEST(DvmTest, SettingsRecordIsTheNameAndItsZero) {
  Plugin p;
  EXPECT_EQ(std::string("", 1), p.host.SaveSettings());
  ASSERT_TRUE(p.host.LoadSettings(std::string("RB3", 4)));
  EXPECT_EQ(std::string("RB3", 4), p.host.SaveSettings());
  // Length 0, or a name whose zero byte lies past the length, keeps it.
  EXPECT_TRUE(p.host.LoadSettings(std::string()));
  // LoadSettings reports success here although the name is rejected, because plgLoad returns 1
  // either way; the saved record below shows that RB3 was kept.
  EXPECT_TRUE(p.host.LoadSettings(std::string("RC1", 3)));
  EXPECT_EQ(std::string("RB3", 4), p.host.SaveSettings());
}

// On the simulator: the supply pin of a PIC18F452, a 5,000 mV source behind
// 1 ohm, read through the meter's 10 Mohm load; the simulator combines the
// sources by conductance and truncates to whole millivolts.
TEST(DvmTest, ReadsTheSupplyOfASimulatedDevice) {
  namespace oracle = tarvix::oracle;
  std::string dir = oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/dvm_test", "vdd");
  // The program loops on itself, so the device just keeps running while its supply is measured.
  oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452",
                                              "  #include <p18f452.inc>\n  org 0\nloop:\n  bra loop\n  end\n");
  ASSERT_TRUE(built.ok) << built.error << built.output;
  tarvix::platform::WriteFileAtomically(dir + "/vdd.rec", std::string("VDD", 4));
  oracle::ToolRun run = oracle::RunIn(dir, {std::string(TARVIX_BIN_DIR) + "/plughost", "-t", "pic18f452", "-p", "dvm",
                                            "-s", dir + "/vdd.rec", "-c", "10", dir + "/prog.hex"});
  ASSERT_EQ(0, run.code) << run.output;
  const double supply_ohms = 1, load_ohms = 10000000;
  // 5000 / (1 + 0.0000001) is about 4999.9995, which the cast cuts to 4999, so " 4.999V" is
  // expected and not " 5.000V".
  int expected = static_cast<int>(5000 / supply_ohms / (1 / supply_ohms + 1 / load_ohms));
  // The line breaks on both sides make the reading match as a whole output line.
  EXPECT_NE(std::string::npos, run.output.find("\n" + dvm::FormatReading(expected) + "\n")) << run.output;
}
