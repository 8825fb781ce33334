// The signal generator plug-in through its exports: the settings text, the
// back-step message, its window (sliders, labels, type buttons, pictures,
// pin list), and a 100.0 Hz square wave counted by a running program.
#include <gtest/gtest.h>

#include "controls/controls.h"
#include "controls/track_bar.h"
#include "counting_program.h"
#include "dialogs/ui_script.h"
#include "fake_backend.h"
#include "gdi/canvas.h"
#include "messages.h"
#include "peripheral_host.h"
#include "simulator_backend.h"
#include "support/gputils_oracle.h"

namespace {

const std::string kPlugin = std::string(TARVIX_BIN_DIR) + "/libwavemaker.so";

std::string Text(const char* text) { return std::string(text, strlen(text) + 1); }

// Notes whether the host's lock was taken while the watched window lived.
struct WatchedBackend : plughost::FakeBackend {
  HWND watched = nullptr;
  bool locked_while_watched = false;
  void Lock() override {
    FakeBackend::Lock();
    if (watched && IsWindow(watched)) locked_while_watched = true;
  }
};

struct Plugin {
  WatchedBackend backend;
  plughost::PeripheralHost host{&backend};
  Plugin() {
    std::string error;
    EXPECT_TRUE(host.Load(kPlugin, &error)) << error;
    EXPECT_TRUE(host.Create());
    uilayer::PumpUntilIdle();  // the initial update
  }
  ~Plugin() {
    host.Stop();
    host.Free();
  }
  HWND view() const {
    std::vector<HWND> children = uilayer::ChildWindows(host.plugin_window());
    return children.empty() ? nullptr : children[0];
  }
  HWND Item(int id) const { return GetDlgItem(view(), id); }
  std::string Label(int id) const { return WindowText(Item(id)); }
  int Position(int id) const { return static_cast<int>(SendMessage(Item(id), TBM_GETPOS)); }
  void Drag(int id, int position) { uilayer::DragTrackBar(Item(id), position); }
  void Click(int id) { SendMessage(Item(id), BM_CLICK); }
  void PickPin(const char* pin) {
    ASSERT_NE(CB_ERR, SendMessage(Item(3002), CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(pin)));
    SendMessage(view(), WM_COMMAND, MAKEWPARAM(3002, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(3002)));
  }
};

}  // namespace

// One process holds one load of the plug-in: its first settings are the
// initial ones.
TEST(WavemakerPluginTest, SettingsTextThroughTheExports) {
  Plugin p;
  EXPECT_EQ("Signal Generator", p.host.name());
  EXPECT_EQ(Text("0 0 1 1  "), p.host.SaveSettings());
  const std::string example = Text("5000 2500 1000 1 RB0 ");
  ASSERT_EQ(22u, example.size());
  EXPECT_TRUE(p.host.LoadSettings(example));
  EXPECT_EQ(example, p.host.SaveSettings());
  EXPECT_FALSE(p.host.LoadSettings("abc"));
  EXPECT_EQ(Text("5000 2500 1000 1 None "), p.host.SaveSettings());
  // Loaded settings repaint the window but leave its sliders and labels.
  EXPECT_EQ("0mV", p.Label(2001));
  EXPECT_EQ(5000, p.Position(2000));
}

TEST(WavemakerPluginTest, TwoBackStepsTellTheUserOnce) {
  Plugin p;
  uilayer::ClearUiLog();
  p.host.Step(0);
  p.host.Step(1);
  p.host.Step(0x10001);  // as a 16-bit value, 1 again
  p.host.Step(1);
  std::vector<std::string> log = uilayer::UiLog();
  ASSERT_EQ(1u, log.size());
  EXPECT_EQ("message box: Signal Generator: Does not support back step!", log[0]);
}

TEST(WavemakerPluginTest, WindowShowsTheSourceAndChangesIt) {
  Plugin p;
  ASSERT_TRUE(p.host.LoadSettings(Text("0 0 1 1  ")));
  // The view made anew takes the source's values at its initial update.
  p.host.Free();
  ASSERT_TRUE(p.host.Create());
  uilayer::PumpUntilIdle();
  EXPECT_EQ("0mV", p.Label(2001));
  EXPECT_EQ("0mV", p.Label(2018));
  EXPECT_EQ("0.1Hz", p.Label(2016));
  EXPECT_EQ(5000, p.Position(2000));
  EXPECT_EQ(5000, p.Position(2017));
  EXPECT_EQ(12206, p.Position(2015));  // frequency 1 asks for 12207
  EXPECT_EQ(BST_CHECKED, SendMessage(p.Item(2014), BM_GETCHECK));
  EXPECT_EQ(BST_UNCHECKED, SendMessage(p.Item(2010), BM_GETCHECK));
  EXPECT_EQ("None", WindowText(p.Item(3002)));

  struct Case {
    int slider, position, label;
    const char* text;
  } cases[] = {
      {2015, 0, 2016, "20.0kHz"}, {2015, 5299, 2016, "100.0Hz"}, {2015, 12206, 2016, "0.1Hz"},
      {2000, 2500, 2001, "2500mV"}, {2017, 1000, 2018, "4000mV"},
  };
  for (const auto& c : cases) {
    p.Drag(c.slider, c.position);
    EXPECT_EQ(c.text, p.Label(c.label)) << c.slider << " " << c.position;
  }
  EXPECT_EQ(Text("2500 4000 1 1  "), p.host.SaveSettings());
  p.Drag(2015, 0);  // the top: trunc(e^12.207) tenths of a hertz
  EXPECT_EQ(Text("2500 4000 200185 1  "), p.host.SaveSettings());

  // "DC" holds the offset and frequency sliders still; "Square" frees them.
  p.Click(2010);
  EXPECT_FALSE(IsWindowEnabled(p.Item(2017)));
  EXPECT_FALSE(IsWindowEnabled(p.Item(2015)));
  EXPECT_TRUE(IsWindowEnabled(p.Item(2000)));
  EXPECT_EQ(Text("2500 4000 200185 0  "), p.host.SaveSettings());
  p.Click(2009);
  EXPECT_TRUE(IsWindowEnabled(p.Item(2017)));
  EXPECT_TRUE(IsWindowEnabled(p.Item(2015)));
  EXPECT_EQ(Text("2500 4000 200185 2  "), p.host.SaveSettings());
}

TEST(WavemakerPluginTest, PickingAPinConnectsAtOnce) {
  Plugin p;
  int pull_up = p.backend.MakeConnection("RB0");
  p.backend.SetConnectionR(pull_up, 10000);
  p.backend.SetConnectionV(pull_up, 5000);
  EXPECT_EQ(5000, p.backend.PinVoltage("RB0"));
  p.PickPin("RB0");  // no run: 5 ohms at the level driven so far, 0 mV
  EXPECT_LT(p.backend.PinVoltage("RB0"), 5);
  EXPECT_EQ("RB0 ", p.host.SaveSettings().substr(p.host.SaveSettings().size() - 5, 4));
  p.host.Stop();
  EXPECT_EQ(5000, p.backend.PinVoltage("RB0"));
}

// New settings refresh the view from whichever thread loads them, so
// freeing lets go of the view under the host's lock.
TEST(WavemakerPluginTest, FreeingLetsGoOfTheViewUnderTheHostLock) {
  Plugin p;
  ASSERT_TRUE(p.host.Start());
  HWND view = p.view();
  ASSERT_TRUE(IsWindow(view));
  p.backend.watched = view;
  p.host.Free();
  EXPECT_TRUE(p.backend.locked_while_watched);
  EXPECT_FALSE(IsWindow(view));
  // Without services there is no lock to take, and no window to let go of.
  EXPECT_FALSE(p.host.Create([](const char*) -> void* { return nullptr; }));
  p.host.Free();
}

TEST(WavemakerPluginTest, TypeButtonsShowTheirWaveforms) {
  Plugin p;
  std::vector<uilayer::Image> pictures;
  for (HWND child : uilayer::ChildWindows(p.view()))
    if ((GetWindowStyle(child) & SS_TYPEMASK) == SS_BITMAP && WindowClassName(child) == "Static")
      pictures.push_back(uilayer::WindowImage(child));
  ASSERT_EQ(4u, pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_GE(pictures[i].width, 34);
    EXPECT_GE(pictures[i].height, 36);
    int black = 0;
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 34; ++x) black += pictures[i].At(x, y) == RGB(0, 0, 0);
    EXPECT_GT(black, 20) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(pictures[i] == pictures[j]) << i << " " << j;
  }
}

// On the simulator: the plug-in drives a 100.0 Hz square wave on RB0; the
// program's count of level changes equals the host's count from the period.
TEST(WavemakerPluginTest, ProgramCountsTheEdgesOfTheSquareWave) {
  namespace oracle = tarvix::oracle;
  std::string dir = oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/wavemaker_plugin_test", "square");
  oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452", wavemaker_test::kCountingProgram);
  ASSERT_TRUE(built.ok) << built.error << built.output;
  std::string error;
  plughost::SimulatorBackend simulator;
  ASSERT_TRUE(simulator.Open(std::string(TARVIX_BIN_DIR) + "/", "pic18f452", "", &error)) << error;
  ASSERT_TRUE(simulator.LoadHex(dir + "/prog.hex", &error)) << error;
  ASSERT_TRUE(simulator.PowerOnReset(&error)) << error;
  plughost::PeripheralHost host(&simulator);
  ASSERT_TRUE(host.Load(kPlugin, &error)) << error;
  ASSERT_TRUE(host.Create());
  ASSERT_TRUE(host.LoadSettings(Text("5000 2500 1000 2 RB0 ")));
  ASSERT_TRUE(host.Start());
  // Four ticks a cycle; half periods of rate / 100.0 Hz / 2 ticks.
  const unsigned long cycles = 102500;
  ASSERT_TRUE(simulator.Run(cycles, [&](int ticks) { host.Clock(ticks); }, [] { uilayer::PumpUntilIdle(); }, &error))
      << error;
  host.Stop();
  int half_period = static_cast<int>(host.clock_rate() / (1000 / 10.0)) / 2;
  int expected = static_cast<int>(4 * cycles / static_cast<unsigned long>(half_period));
  EXPECT_EQ(20, expected);
  int port_c = simulator.RegisterHandle("portC");
  ASSERT_NE(0, port_c);
  EXPECT_EQ(expected, simulator.GetRegister(port_c));
  host.Free();
}
