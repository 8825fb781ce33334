// The logic analyser in the host over the fake backend: the clock step,
// records, stimulus files, the settings dialog, and the window's graph,
// slider and buttons by pixel probes, drawing records and messages.
#include <gtest/gtest.h>

#include <regex>
#include <utility>
#include <vector>

#include "dialogs/ui_script.h"
#include "fake_backend.h"
#include "input.h"
#include "messages.h"
#include "peripheral_host.h"
#include "platform/platform.h"
#include "plugin_wnd.h"
#include "pointer_input.h"
#include "support/gputils_oracle.h"
#include "timers.h"

using stimuli::CPluginWnd;

namespace {

const std::string kPlugin = std::string(TARVIX_BIN_DIR) + "/libstimuli.so";
// A window whose graph is 400 x 366 pixels.
const int kWidth = 475, kHeight = 393;
const COLORREF kGreen = RGB(0, 255, 0), kYellow = RGB(255, 255, 0);

std::vector<std::pair<int, int>> g_driven;  // (connection, millivolts) of every SetConnectionV

extern "C" void SpySetConnectionV(int connection, int millivolts) {
  g_driven.emplace_back(connection, millivolts);
  reinterpret_cast<SetConnectionVService>(plughost::PeripheralHost::Lookup("SetConnectionV"))(connection, millivolts);
}

extern "C" void* SpyLookup(const char* name) {
  if (std::string(name) == "SetConnectionV") return reinterpret_cast<void*>(&SpySetConnectionV);
  return plughost::PeripheralHost::Lookup(name);
}

std::string Settings(const char* port, uint8_t direction, int32_t follow, uint32_t start, uint32_t end,
                     uint32_t span) {
  stimuli::Settings s;
  s.port = port;
  s.direction = direction;
  s.follow = follow;
  s.start = start;
  s.end = end;
  s.span = span;
  return stimuli::EncodeSettings(s);
}

std::string Folder(const std::string& name) {
  return tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/stimuli_test", name);
}

struct Plugin {
  plughost::FakeBackend backend;
  plughost::PeripheralHost host{&backend};
  explicit Plugin(int width = kWidth, int height = kHeight) {
    uilayer::ClearUiScripts();
    uilayer::ClearUiLog();
    g_driven.clear();
    std::string error;
    EXPECT_TRUE(host.Load(kPlugin, &error)) << error;
    EXPECT_TRUE(host.Create(&SpyLookup));
    Size(width, height);
  }
  ~Plugin() {
    host.Stop();
    host.Free();
  }
  void Size(int width, int height) {
    MoveWindow(host.plugin_window(), 0, 0, width, height, TRUE);
    uilayer::PumpUntilIdle();
  }
  CPluginWnd* window() { return static_cast<CPluginWnd*>(CWnd::FromHandlePermanent(host.plugin_window())); }
  stimuli::CGraphWnd& graph() { return window()->graph(); }
  HWND child(int id) { return GetDlgItem(host.plugin_window(), id); }
  std::pair<uint32_t, uint32_t> visible() { return {graph().vstart(), graph().vend()}; }
  uint8_t entry(uint32_t tick) { return window()->table().entries.at(tick - window()->table().start); }
  void Command(int id) {
    SendMessage(host.plugin_window(), WM_COMMAND, static_cast<WPARAM>(id), 0);
    uilayer::PumpUntilIdle();
  }
  bool LoadFile(const std::string& path) {
    uilayer::QueueAnswer(IDOK, path);
    Command(stimuli::kLoadButton);
    return window()->file_name() == path;
  }
  uilayer::Image GraphImage() {
    uilayer::PumpUntilIdle();
    return uilayer::WindowImage(child(stimuli::kGraphId));
  }
  bool LogHas(const std::string& line) {
    for (const auto& l : uilayer::UiLog())
      if (l == line) return true;
    return false;
  }
};

std::string StiFile(uint32_t start, uint32_t end, uint8_t direction, const std::vector<std::pair<uint32_t, uint8_t>>& set) {
  stimuli::StimulusTable t = stimuli::ResizedTable(stimuli::StimulusTable(), start, end);
  for (const auto& s : set) t.At(s.first) = s.second;
  return stimuli::EncodeStimulusFile(t, direction);
}

// The texts drawn while the graph rebuilds its background, with their points.
std::vector<std::pair<std::string, std::pair<int, int>>> BackgroundTexts(Plugin* p) {
  uilayer::PumpUntilIdle();
  uilayer::StartCanvasRecording();
  SendMessage(p->child(stimuli::kGraphId), WM_USER);
  uilayer::StopCanvasRecording();
  static const std::regex text_re(R"re(^TextOut "([^"]*)" \((-?\d+),(-?\d+)\))re");
  std::vector<std::pair<std::string, std::pair<int, int>>> texts;
  for (const std::string& line : uilayer::CanvasRecord()) {
    std::smatch m;
    if (std::regex_search(line, m, text_re)) texts.push_back({m[1], {std::stoi(m[2]), std::stoi(m[3])}});
  }
  return texts;
}

}  // namespace

TEST(StimuliTest, NameVersionAndExports) {
  Plugin p;
  EXPECT_EQ("Logic Analyzer", p.host.name());
  EXPECT_FALSE(p.host.Offers("plgStep"));
  EXPECT_FALSE(p.host.Offers("plgInstr"));
  EXPECT_TRUE(p.host.Offers("plgLoadState"));
  // A lookup short of one service makes no window.
  plughost::FakeBackend backend;
  plughost::PeripheralHost host(&backend);
  std::string error;
  ASSERT_TRUE(host.Load(kPlugin, &error)) << error;
  EXPECT_FALSE(host.Create([](const char* name) -> void* {
    return std::string(name) == "Unlock" ? nullptr : plughost::PeripheralHost::Lookup(name);
  }));
}

// Table [10, 50), line 0 driven, tick 20 drawn high: each step drives the
// entry of the stored time, and outside the table nothing.
TEST(StimuliTest, TheStepDrivesTheEntryOfTheStoredTime) {
  Plugin p;
  std::string dir = Folder("drive");
  ASSERT_TRUE(tarvix::platform::WriteFileAtomically(dir + "/t.sti", StiFile(10, 50, 0x01, {{20, 0x01}})));
  ASSERT_TRUE(p.LoadFile(dir + "/t.sti"));
  ASSERT_TRUE(p.host.Start());
  g_driven.clear();
  int rb0 = 0;
  struct Step {
    int clock;
    std::vector<int> millivolts;  // driven on RB0 by this step
  } steps[] = {{9, {}}, {20, {}}, {21, {5000}}, {22, {0}}, {50, {0}}, {60, {}}};
  for (const auto& s : steps) {
    g_driven.clear();
    p.host.Clock(s.clock);
    std::vector<int> got;
    for (const auto& d : g_driven) got.push_back(d.second);
    EXPECT_EQ(s.millivolts, got) << s.clock;
    if (!g_driven.empty()) rb0 = g_driven[0].first;
  }
  EXPECT_NE(0, rb0);
  p.host.Clock(20);  // stored 60: outside, stores 20
  p.host.Clock(21);  // drives tick 20 high again
  EXPECT_EQ(5000, p.backend.PinVoltage("RB0"));
}

TEST(StimuliTest, SampledLinesRecordFrom2500Millivolts) {
  struct Case {
    int source_millivolts;  // through 10 Mohm against the plug-in's 10 Mohm
    uint8_t recorded;
  } cases[] = {{5000, 0x02}, {4998, 0x00}};
  for (const auto& c : cases) {
    Plugin p;
    int source = p.backend.MakeConnection("RB1");
    p.backend.SetConnectionR(source, 10000000);
    p.backend.SetConnectionV(source, c.source_millivolts);
    ASSERT_TRUE(p.host.Start());
    p.host.Clock(4);
    EXPECT_EQ(c.source_millivolts / 2, p.backend.PinVoltage("RB1"));
    for (uint32_t tick : {0u, 50u, 99u}) EXPECT_EQ(c.recorded, p.entry(tick)) << c.source_millivolts;
  }
}

// A sample stands until a later one replaces it; plgReset clears what was
// recorded and keeps what was drawn; the state record is the current time.
TEST(StimuliTest, SamplesStandResetKeepsDrawnLevelsAndStateIsTheTime) {
  Plugin p;
  ASSERT_TRUE(p.host.LoadSettings(Settings("PortB", 0x01, 1, 0, 100, 0)));
  std::string dir = Folder("reset");
  ASSERT_TRUE(tarvix::platform::WriteFileAtomically(dir + "/t.sti", StiFile(0, 100, 0x01, {{30, 0x01}, {31, 0x01}})));
  ASSERT_TRUE(p.LoadFile(dir + "/t.sti"));
  ASSERT_TRUE(p.host.Start());
  p.backend.SetTrisBit('B', 2, false);
  p.backend.SetPortBit('B', 2, true);
  p.host.Clock(10);  // samples tick 0
  p.host.Clock(20);  // samples tick 10
  p.backend.SetPortBit('B', 2, false);
  p.host.Clock(30);  // samples tick 20: low from here
  EXPECT_EQ(0x04, p.entry(0));
  EXPECT_EQ(0x04, p.entry(19));
  EXPECT_EQ(0x00, p.entry(20));
  EXPECT_EQ(0x01, p.entry(30));
  EXPECT_EQ(std::string("\x1E\0\0\0", 4), p.host.SaveState());

  p.host.Reset();
  EXPECT_EQ(0x00, p.entry(0));
  EXPECT_EQ(0x01, p.entry(30));
  EXPECT_EQ(0x01, p.entry(31));
  EXPECT_EQ(std::string(4, '\0'), p.host.SaveState());

  // Loading the state steps at that time: tick 30 is driven and sampled.
  g_driven.clear();
  EXPECT_TRUE(p.host.LoadState(std::string("\x1E\0\0\0", 4)));
  ASSERT_FALSE(g_driven.empty());
  EXPECT_EQ(5000, g_driven[0].second);
  EXPECT_FALSE(p.host.LoadState(std::string("\x1E\0", 2)));

  // "Reset" in the window clears the drawing too.
  p.Command(stimuli::kResetButton);
  EXPECT_EQ(0x00, p.entry(30));
}

TEST(StimuliTest, StimulusFilesSaveLoadAndRefuse) {
  Plugin p;
  std::string dir = Folder("files");
  ASSERT_TRUE(tarvix::platform::WriteFileAtomically(dir + "/in.sti", StiFile(0, 100, 0x81, {{5, 0x81}, {99, 0x7E}})));
  ASSERT_TRUE(p.LoadFile(dir + "/in.sti"));
  EXPECT_EQ(0x81, p.graph().direction_mask());
  EXPECT_EQ(std::make_pair(0u, 40u), p.visible());

  // "Save" without a name asks for one; then it writes without asking.
  uilayer::QueueAnswer(IDOK, dir + "/out");
  p.Command(stimuli::kSaveAsButton);
  std::string saved;
  ASSERT_TRUE(tarvix::platform::ReadWholeFile(dir + "/out.sti", &saved));
  EXPECT_EQ(109u, saved.size());
  std::string original;
  ASSERT_TRUE(tarvix::platform::ReadWholeFile(dir + "/in.sti", &original));
  EXPECT_EQ(original, saved);
  uilayer::ClearUiLog();
  p.Command(stimuli::kSaveButton);
  EXPECT_TRUE(uilayer::UiLog().empty());

  struct Case {
    std::string bytes;
    const char* message;
  } refused[] = {
      {std::string("\x05\0\0\0\x05\0\0\0\x01", 9), "message box: Corrupted file"},
      {original.substr(0, 60), "message box: Corrupted file"},
  };
  for (const auto& c : refused) {
    ASSERT_TRUE(tarvix::platform::WriteFileAtomically(dir + "/bad.sti", c.bytes));
    uilayer::ClearUiLog();
    EXPECT_FALSE(p.LoadFile(dir + "/bad.sti"));
    EXPECT_TRUE(p.LogHas(c.message));
    EXPECT_EQ(0x81, p.entry(5));
    EXPECT_EQ(100u, p.window()->table().end);
  }
  uilayer::ClearUiLog();
  EXPECT_FALSE(p.LoadFile(dir + "/none.sti"));
  EXPECT_TRUE(p.LogHas("message box: Load failed"));
}

TEST(StimuliTest, SettingsRecordResizesTheTable) {
  Plugin p;
  std::string record = p.host.SaveSettings();
  // "PortB", all lines sampled, following, [0, 100), 40 visible.
  EXPECT_EQ(std::string("PortB\0\0\x01\0\0\0\0\0\0\0\x64\0\0\0\x28\0\0\0", 23), record);

  std::string dir = Folder("resize");
  std::vector<std::pair<uint32_t, uint8_t>> drawn;
  for (uint32_t t = 0; t < 100; ++t) drawn.push_back({t, static_cast<uint8_t>(t)});
  ASSERT_TRUE(tarvix::platform::WriteFileAtomically(dir + "/t.sti", StiFile(0, 100, 0xFF, drawn)));
  ASSERT_TRUE(p.LoadFile(dir + "/t.sti"));
  ASSERT_TRUE(p.host.LoadSettings(Settings("PortB", 0xFF, 0, 50, 150, 0)));
  EXPECT_EQ(std::make_pair(50u, 90u), p.visible());
  for (uint32_t t = 50; t < 150; ++t) EXPECT_EQ(t < 100 ? t : 0u, p.entry(t)) << t;
  EXPECT_EQ(BST_UNCHECKED, SendMessage(p.child(stimuli::kFollowBox), BM_GETCHECK));

  // Short records and empty tables are refused and change nothing.
  std::string good = Settings("PortC", 0x0F, 1, 0, 10, 5);
  for (const std::string& bad : {good.substr(0, good.size() - 1), Settings("PortC", 0x0F, 1, 10, 10, 5)})
    EXPECT_FALSE(p.host.LoadSettings(bad));
  EXPECT_EQ(Settings("PortB", 0xFF, 0, 50, 150, 40), p.host.SaveSettings());
  // A span past the table's end shows what there is.
  ASSERT_TRUE(p.host.LoadSettings(Settings("PortB", 0xFF, 1, 0, 25, 0)));
  EXPECT_EQ(std::make_pair(0u, 25u), p.visible());
  EXPECT_EQ(BST_CHECKED, SendMessage(p.child(stimuli::kFollowBox), BM_GETCHECK));
}

TEST(StimuliTest, PortNamesConnectTheirPins) {
  struct Case {
    const char* port;
    char driven;  // the port whose pin 3 the program drives high
    uint8_t recorded;
  } cases[] = {{"PORTC", 'C', 0x08}, {"PORTC", 'B', 0x00}, {"porte", 'E', 0x08}, {"PortF", 'B', 0x00}};
  for (const auto& c : cases) {
    Plugin p;
    ASSERT_TRUE(p.host.LoadSettings(Settings(c.port, 0, 1, 0, 100, 0)));
    p.backend.SetTrisBit(c.driven, 3, false);
    p.backend.SetPortBit(c.driven, 3, true);
    ASSERT_TRUE(p.host.Start());
    p.host.Clock(4);
    EXPECT_EQ(c.recorded, p.entry(0)) << c.port << c.driven;
  }
}

TEST(StimuliTest, SettingsDialog) {
  Plugin p;
  ASSERT_TRUE(p.host.LoadSettings(Settings("PortB", 0x01, 1, 0, 100, 0)));
  // Unchanged: nothing changes.
  uilayer::QueueDialogScript({uilayer::OkStep()});
  p.host.Configure();
  EXPECT_EQ(Settings("PortB", 0x01, 1, 0, 100, 40), p.host.SaveSettings());

  // Line 2 becomes driven: reconnected at once, table kept.
  std::string dir = Folder("dialog");
  ASSERT_TRUE(tarvix::platform::WriteFileAtomically(dir + "/t.sti", StiFile(0, 100, 0x01, {{0, 0x04}, {7, 0x01}})));
  ASSERT_TRUE(p.LoadFile(dir + "/t.sti"));
  uilayer::QueueDialogScript({uilayer::ClickStep(24009), uilayer::OkStep()});
  p.host.Configure();
  EXPECT_EQ(Settings("PortB", 0x05, 1, 0, 100, 40), p.host.SaveSettings());
  EXPECT_EQ(0x05, p.graph().direction_mask());
  EXPECT_EQ(0x01, p.entry(7));
  // Driven through 50 ohm against a 100 kohm pull-down: the table's 1.
  int pull = p.backend.MakeConnection("RB2");
  p.backend.SetConnectionR(pull, 100000);
  p.backend.SetConnectionV(pull, 0);
  EXPECT_EQ(0, p.backend.PinVoltage("RB2"));
  p.host.Clock(4);
  EXPECT_GT(p.backend.PinVoltage("RB2"), 4990);

  // An end not above the start keeps the dialog open with a message.
  uilayer::ClearUiLog();
  uilayer::QueueDialogScript({uilayer::TypeStep(24003, "60"), uilayer::TypeStep(24004, "60"), uilayer::OkStep(),
                              uilayer::CancelStep()});
  p.host.Configure();
  EXPECT_TRUE(p.LogHas("message box: The end must be greater than the start."));
  EXPECT_EQ(Settings("PortB", 0x05, 1, 0, 100, 40), p.host.SaveSettings());

  // A new span keeps the view where it still fits.
  p.window()->SetVisibleRange(20, 45);
  uilayer::QueueDialogScript({uilayer::TypeStep(24003, "10"), uilayer::TypeStep(24004, "200"), uilayer::OkStep()});
  p.host.Configure();
  EXPECT_EQ(std::make_pair(20u, 45u), p.visible());
  EXPECT_EQ(Settings("PortB", 0x05, 1, 10, 200, 25), p.host.SaveSettings());
}

// H = 366: row unit 14, line 0 low at 337 and high at 309, line 7 low at 43.
// A click on a driven line toggles it from the nearest tick on; one on a
// sampled line or between rows does nothing.
TEST(StimuliGraphTest, TracesRowsAndClicks) {
  Plugin p;
  // No traces before a visible range is set.
  EXPECT_EQ(RGB(0, 0, 0), p.GraphImage().At(100, 337));
  ASSERT_TRUE(p.host.LoadSettings(Settings("PortB", 0x01, 1, 0, 40, 0)));
  uilayer::Image before = p.GraphImage();
  ASSERT_EQ(400, before.width);
  ASSERT_EQ(366, before.height);
  EXPECT_EQ(kGreen, before.At(100, 337));   // line 0, driven, low
  EXPECT_EQ(kYellow, before.At(100, 337 - 42));  // line 1, sampled, low
  EXPECT_EQ(kYellow, before.At(100, 43));   // line 7
  EXPECT_NE(kGreen, before.At(100, 309));

  HWND graph = p.child(stimuli::kGraphId);
  // x(10) = 15 + 10 * 370 / 40 = 107.
  for (auto point : {std::make_pair(107, 280), std::make_pair(107, 300), std::make_pair(107, 340)}) {
    SendMessage(graph, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.first, point.second));
    for (uint32_t t = 0; t < 40; ++t) ASSERT_EQ(0, p.entry(t)) << point.second;
  }
  SendMessage(graph, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(107, 320));
  EXPECT_EQ(0, p.entry(9));
  EXPECT_EQ(1, p.entry(10));
  EXPECT_EQ(1, p.entry(39));
  uilayer::Image after = p.GraphImage();
  EXPECT_EQ(kGreen, after.At(100, 337));
  EXPECT_EQ(kGreen, after.At(107, 320));  // the rising edge
  EXPECT_EQ(kGreen, after.At(200, 309));
  EXPECT_NE(kGreen, after.At(200, 337));
}

TEST(StimuliGraphTest, TickAndMillisecondLabels) {
  Plugin p;
  const int top = 366 - 26;
  auto labels = [&](const std::vector<std::pair<std::string, std::pair<int, int>>>& texts, int y) {
    std::vector<std::string> out;
    for (const auto& t : texts)
      if (t.second.second == y) out.push_back(t.first);
    return out;
  };
  auto texts = BackgroundTexts(&p);
  EXPECT_EQ((std::vector<std::string>{"0", "40", "5", "10", "15", "20", "25", "30", "35"}), labels(texts, top));
  int second = top + 10;  // one text height lower
  ASSERT_FALSE(labels(texts, second).empty());
  EXPECT_EQ("0.000", labels(texts, second)[0]);
  EXPECT_EQ("ms", labels(texts, second)[1]);
  struct Case {
    uint32_t start;
    const char* first;
  } cases[] = {{400000, "100.00"}, {4000000, "1000.0"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(p.host.LoadSettings(Settings("PortB", 0, 1, c.start, c.start + 40, 0)));
    auto t = BackgroundTexts(&p);
    ASSERT_FALSE(labels(t, second).empty());
    EXPECT_EQ(c.first, labels(t, second)[0]);
  }
  p.host.SetClockRate(0);
  auto none = BackgroundTexts(&p);
  EXPECT_TRUE(labels(none, second).empty());
  EXPECT_EQ(9u, labels(none, top).size());
}

TEST(StimuliWindowTest, LayoutHidesButtonsThenGraph) {
  Plugin p;
  struct Case {
    int width, height;
    bool buttons, graph;
  } cases[] = {{64, 300, false, false}, {74, 300, true, false}, {75, 26, true, false}, {kWidth, kHeight, true, true}};
  for (const auto& c : cases) {
    p.Size(c.width, c.height);
    for (int id : {100, 101, 102, 103, 104, 105, 106, 107})
      EXPECT_EQ(c.buttons, IsWindowVisible(p.child(id)) != 0) << c.width << " " << id;
    EXPECT_EQ(c.graph, IsWindowVisible(p.child(stimuli::kGraphId)) != 0) << c.width;
    EXPECT_EQ(c.graph, IsWindowVisible(p.child(stimuli::kSliderId)) != 0) << c.width;
  }
  RECT r;
  GetWindowRect(p.child(stimuli::kCentreButton), &r);
  EXPECT_EQ(kWidth - 45, r.left);
  EXPECT_EQ(135, r.top);
  GetWindowRect(p.child(stimuli::kSliderId), &r);
  EXPECT_EQ(kHeight - 20, r.top);
  EXPECT_EQ(kWidth - 70, r.right);
  EXPECT_EQ(RGB(192, 192, 192), uilayer::WindowImage(p.host.plugin_window()).At(kWidth - 3, 300));
  // A graph of no height drops its background and builds it again.
  EXPECT_TRUE(p.graph().has_background());
  p.Size(kWidth, 27);
  EXPECT_FALSE(p.graph().has_background());
  p.Size(kWidth, kHeight);
  EXPECT_TRUE(p.graph().has_background());
}

TEST(StimuliWindowTest, ScrollCommands) {
  Plugin p;
  ASSERT_TRUE(p.host.LoadSettings(Settings("PortB", 0, 0, 0, 200, 0)));
  ASSERT_TRUE(p.host.LoadState(std::string("\x64\0\0\0", 4)));  // time 100
  EXPECT_EQ(std::make_pair(0u, 40u), p.visible());
  p.Command(stimuli::kCentreButton);
  EXPECT_EQ(std::make_pair(80u, 120u), p.visible());
  p.Command(stimuli::kCentreButton);  // the time is in view
  EXPECT_EQ(std::make_pair(80u, 120u), p.visible());
  p.Command(stimuli::kBackButton);  // "<" shows later ticks
  EXPECT_EQ(std::make_pair(81u, 121u), p.visible());
  // Near the end the view is clipped, and "<" stops at the last tick.
  ASSERT_TRUE(p.host.LoadState(std::string("\xC5\0\0\0", 4)));  // time 197
  p.Command(stimuli::kCentreButton);
  EXPECT_EQ(std::make_pair(177u, 200u), p.visible());
  p.window()->SetVisibleRange(199, 200);
  p.Command(stimuli::kBackButton);
  EXPECT_EQ(std::make_pair(199u, 200u), p.visible());
  p.window()->SetVisibleRange(0, 40);
  p.Command(stimuli::kForwardButton);
  EXPECT_EQ(std::make_pair(0u, 40u), p.visible());
  p.window()->SetVisibleRange(5, 45);
  p.Command(stimuli::kForwardButton);
  EXPECT_EQ(std::make_pair(4u, 44u), p.visible());
  // Following: a clock outside the view brings it there.
  SendMessage(p.child(stimuli::kFollowBox), BM_CLICK);
  p.host.Clock(70);
  EXPECT_EQ(std::make_pair(70u, 110u), p.visible());
  p.host.Clock(90);
  EXPECT_EQ(std::make_pair(70u, 110u), p.visible());
}

// Held: a post at once, one after (k + 1) * 750 ms, then one every
// 400 - 12 * s ms while the cursor stays on the button.
TEST(StimuliWindowTest, RepeatButtonPostsWhileHeld) {
  Plugin p;
  ASSERT_TRUE(p.host.LoadSettings(Settings("PortB", 0, 0, 0, 10000, 0)));
  uilayer::SetKeyboardDelay(1);
  uilayer::SetKeyboardSpeed(31);
  HWND back = p.child(stimuli::kBackButton);
  POINT on{5, 5};
  ClientToScreen(back, &on);
  uilayer::SetCursorPosition(on.x, on.y);
  uilayer::AdvanceClock(0);
  SendMessage(back, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  uilayer::PumpUntilIdle();
  EXPECT_EQ(1u, p.graph().vstart());
  struct Step {
    int ms;
    uint32_t vstart;
  } steps[] = {{1499, 1}, {1, 2}, {27, 2}, {1, 3}, {28, 4}};
  for (const auto& s : steps) {
    uilayer::AdvanceClock(static_cast<uint64_t>(s.ms));
    uilayer::PumpUntilIdle();
    EXPECT_EQ(s.vstart, p.graph().vstart()) << s.ms;
  }
  EXPECT_EQ(kYellow, uilayer::WindowImage(back).At(3, 3));  // repeating
  // Off the button the repetition stops.
  uilayer::SetCursorPosition(on.x + 100, on.y);
  uilayer::AdvanceClock(28);
  uilayer::PumpUntilIdle();
  uilayer::AdvanceClock(280);
  uilayer::PumpUntilIdle();
  EXPECT_EQ(4u, p.graph().vstart());
  SendMessage(back, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  uilayer::PumpUntilIdle();
  EXPECT_NE(kYellow, uilayer::WindowImage(back).At(3, 3));
  uilayer::UseSystemClock();
}

TEST(StimuliWindowTest, RangeSliderDragAndKeys) {
  Plugin p;
  ASSERT_TRUE(p.host.LoadSettings(Settings("PortB", 0, 0, 0, 100000, 40)));
  uilayer::PumpUntilIdle();
  HWND slider = p.child(stimuli::kSliderId);
  stimuli::CRangeSlider& s = p.window()->slider();
  EXPECT_EQ(0, s.left());
  EXPECT_EQ(40, s.right());
  // Thumbs 15 wide; the right one starts at p(40) + 15 = 15.
  SendMessage(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(22, 10));
  SendMessage(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(390, 10));
  SendMessage(slider, WM_LBUTTONUP, 0, MAKELPARAM(390, 10));
  EXPECT_EQ(8192, s.right());
  EXPECT_EQ(std::make_pair(0u, 8192u), p.visible());

  // Shift+Right: only the right thumb, one pixel's worth (100000 / 370).
  uilayer::SetKeyDown(VK_SHIFT, true);
  SendMessage(slider, WM_KEYDOWN, VK_RIGHT, 0);
  uilayer::SetKeyDown(VK_SHIFT, false);
  double d = 100000.0 / 370;
  EXPECT_EQ(0, s.left());
  EXPECT_NEAR(static_cast<long>(8192 / d + 0.5) * d + d, s.right(), 1e-6);
  EXPECT_EQ(std::make_pair(0u, static_cast<uint32_t>(s.right())), p.visible());
  // Right alone moves both.
  SendMessage(slider, WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_NEAR(d, s.left(), 1e-6);
  EXPECT_EQ(static_cast<uint32_t>(s.left()), p.graph().vstart());
}

// Right clicks on the graph reach the IDE's window at its own coordinates.
TEST(StimuliWindowTest, RightButtonReachesTheHost) {
  struct HostSpy : CWnd {
    std::vector<std::string> got;
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
      if (message == WM_RBUTTONDOWN || message == WM_RBUTTONUP)
        got.push_back(std::to_string(message) + " " + std::to_string(GET_X_LPARAM(lparam)) + "," +
                      std::to_string(GET_Y_LPARAM(lparam)));
      return CWnd::WindowProc(message, wparam, lparam);
    }
  } spy;
  Plugin p;
  ASSERT_TRUE(spy.Attach(p.host.host_window()));
  MoveWindow(p.host.plugin_window(), 7, 9, kWidth, kHeight, TRUE);
  SendMessage(p.child(stimuli::kGraphId), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 20));
  SendMessage(p.host.plugin_window(), WM_RBUTTONUP, 0, MAKELPARAM(1, 2));
  uilayer::PumpUntilIdle();
  spy.Detach();
  EXPECT_EQ((std::vector<std::string>{std::to_string(WM_RBUTTONUP) + " 8,11",
                                      std::to_string(WM_RBUTTONDOWN) + " 22,34"}),
            spy.got);
}

// Pushing the left thumb onto the right one at the end widens the slider's
// range by one; the graph still shows no tick past the table.
TEST(StimuliWindowTest, SliderNeverShowsPastTheTable) {
  Plugin p;
  ASSERT_TRUE(p.host.LoadSettings(Settings("PortB", 0, 0, 0, 40, 40)));
  uilayer::PumpUntilIdle();
  HWND slider = p.child(stimuli::kSliderId);
  stimuli::CRangeSlider& s = p.window()->slider();
  auto drag = [&](int from, int to) {
    SendMessage(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from, 10));
    SendMessage(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to, 10));
    SendMessage(slider, WM_LBUTTONUP, 0, MAKELPARAM(to, 10));
  };
  drag(7, 400);  // the left thumb onto the right one
  EXPECT_EQ(41, s.max());
  drag(370, 0);  // back to the start
  EXPECT_EQ(0, s.left());
  drag(385, 400);  // the right thumb to the widened end
  EXPECT_EQ(41, s.right());
  EXPECT_EQ(std::make_pair(0u, 40u), p.visible());
  EXPECT_EQ(kYellow, p.GraphImage().At(380, 337));
}
