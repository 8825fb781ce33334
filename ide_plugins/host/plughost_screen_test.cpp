// plughost's windows as a person sees them: an Ardix program writes HELLO
// on the LCD plug-in and the snapshot shows it in the module's glyphs; on
// an X display (Xvfb) the stimulus window takes a click on "Save As", the
// file question that follows takes typed keys, and the plug-in saves its
// file; closing the window ends the run.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "gdi/dot_font.h"
#include "platform/platform.h"
#include "screen/png_file.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

using namespace tarvix;

namespace {

const std::string kBin = TARVIX_BIN_DIR;

std::string Folder(const std::string& name) {
  return oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/plughost_screen_test", name);
}

// The LCD's large font: characters 36 pixels apart, their 5 x 8 dots 7
// pixels apart across and 6 down, each dot 6 x 5 pixels.
struct Cell {
  int pitch = 36;
  int dot_left = 0, dot_pitch_x = 7, dot_width = 6;
  int dot_top = 0, dot_pitch_y = 6, dot_height = 5;
};

// True when the cell at (x, y) shows `c` in black dots on white.
bool Shows(const uilayer::Image& image, int x, int y, char c) {
  Cell g;
  const uint8_t* rows = uilayer::GlyphRows(static_cast<unsigned char>(c));
  for (int row = 0; row < uilayer::kGlyphRows; ++row)
    for (int column = 0; column < uilayer::kGlyphColumns; ++column) {
      bool lit = rows[row] & (0x10 >> column);
      int left = x + g.dot_left + column * g.dot_pitch_x, top = y + g.dot_top + row * g.dot_pitch_y;
      if (left + g.dot_width > image.width || top + g.dot_height > image.height) return false;
      for (int dy = 0; dy < g.dot_height; ++dy)
        for (int dx = 0; dx < g.dot_width; ++dx)
          if (image.At(left + dx, top + dy) != (lit ? RGB(0, 0, 0) : RGB(255, 255, 255))) return false;
    }
  return true;
}

// The text from the first cell that shows `first` on, read cell by cell
// against the font.
std::string ReadLcd(const uilayer::Image& image, char first, int cells) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if (!Shows(image, x, y, first)) continue;
      std::string text;
      for (int k = 0; k < cells; ++k) {
        char found = '?';
        for (int c = 0x20; c < 0x7F && found == '?'; ++c)
          if (Shows(image, x + k * Cell().pitch, y, static_cast<char>(c))) found = static_cast<char>(c);
        text += found;
      }
      return text;
    }
  return "";
}

// hello.c built as a user builds it, and the LCD's wiring record.
std::string BuildHello(const std::string& dir) {
  std::string source = std::string(TARVIX_SOURCE_DIR) + "/examples/lcd_hello/hello.c";
  oracle::ToolRun compiled = oracle::RunIn(dir, {kBin + "/ardix_pic18", "-t", "PIC18F452", source, "-obj", dir});
  EXPECT_EQ(0, compiled.code) << compiled.output;
  oracle::ToolRun linked = oracle::LinkProgram(kBin, dir, {dir + "/hello.obj"}, "PIC18F452");
  EXPECT_EQ(0, linked.code) << linked.output;
  oracle::ToolRun record = oracle::RunIn(
      dir, {"/usr/bin/python3", std::string(TARVIX_SOURCE_DIR) + "/examples/lcd_hello/lcd_settings.py", dir + "/lcd.rec"});
  EXPECT_EQ(0, record.code) << record.output;
  return dir + "/main.hex";
}

class WithoutDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = getenv("DISPLAY");
    if (display) saved_ = display, had_ = true;
    unsetenv("DISPLAY");
  }
  void TearDown() override {
    if (had_) setenv("DISPLAY", saved_.c_str(), 1);
  }
  std::string saved_;
  bool had_ = false;
};

}  // namespace

TEST_F(WithoutDisplay, SnapshotShowsTheTextTheProgramWrote) {
  std::string dir = Folder("hello");
  std::string hex = BuildHello(dir);
  ASSERT_TRUE(platform::FileExists(hex));
  oracle::ToolRun run = oracle::RunIn(dir, {kBin + "/plughost", "-t", "PIC18F452", "-p", "lcd", "-s", dir + "/lcd.rec",
                                            "-c", "400000", "--snapshot", dir, hex});
  ASSERT_EQ(0, run.code) << run.output;
  uilayer::Image picture;
  std::string error;
  ASSERT_TRUE(plughost::ReadPng(dir + "/peripheral-host.png", &picture, &error)) << error;
  EXPECT_EQ(640, picture.width);
  EXPECT_EQ(480, picture.height);
  EXPECT_EQ("HELLO ", ReadLcd(picture, 'H', 6));
}

TEST_F(WithoutDisplay, SnapshotOptionsAreChecked) {
  std::string dir = Folder("options");
  std::string hex = BuildHello(dir);
  struct Case {
    std::vector<std::string> options;
    const char* message;
  } cases[] = {
      {{"--snapshot", dir + "/none"}, "no folder"},
      {{"--snapshot-every", "100"}, "--snapshot-every needs --snapshot"},
      {{"--snapshot", dir, "--snapshot-every", "0"}, "bad snapshot interval"},
      {{"--snapshot"}, "usage: plughost"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {kBin + "/plughost", "-t", "PIC18F452", "-p", "lcd"};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    if (c.options.size() > 1) argv.push_back(hex);
    oracle::ToolRun run = oracle::RunIn(dir, argv);
    EXPECT_EQ(2, run.code) << run.output;
    EXPECT_NE(std::string::npos, run.output.find(c.message)) << run.output;
  }
  // A display that is not there is an error, not a silent run without windows.
  setenv("DISPLAY", ":999", 1);
  oracle::ToolRun run = oracle::RunIn(dir, {kBin + "/plughost", "-t", "PIC18F452", "-p", "lcd", hex});
  unsetenv("DISPLAY");
  EXPECT_EQ(2, run.code) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("cannot open the display ':999'")) << run.output;
}

namespace {

// An Xvfb of our own, on a display number no one else uses.
class VirtualDisplay {
 public:
  bool Start(std::string* error) {
    for (int n = 70 + getpid() % 100; n < 300; n += 7) {
      name_ = ":" + std::to_string(n);
      if (platform::FileExists("/tmp/.X11-unix/X" + std::to_string(n)) ||
          platform::FileExists("/tmp/.X" + std::to_string(n) + "-lock"))
        continue;
      platform::ProcessOptions options;
      options.stdout_path = "/dev/null";
      options.stderr_path = "/dev/null";
      options.search_path = true;
      if (!server_.Start({"Xvfb", name_, "-screen", "0", "800x600x24", "-nolisten", "tcp"}, options, error))
        return false;
      for (int i = 0; i < 200; ++i) {
        display_ = XOpenDisplay(name_.c_str());
        // Another test's server may have taken the number a moment before
        // ours (which then ends): the display is ours only when the lock
        // names our server.
        if (display_ && LockedBy(n) == server_.pid()) return true;
        if (display_) {
          XCloseDisplay(display_);
          display_ = nullptr;
          break;
        }
        int code = 0;
        if (server_.Wait(50, &code)) break;  // it ended: the number was taken
      }
      server_.Kill();
    }
    *error = "Xvfb did not start";
    return false;
  }
  ~VirtualDisplay() {
    if (display_) XCloseDisplay(display_);
    server_.Kill();
  }
  Display* display() const { return display_; }
  const std::string& name() const { return name_; }

 private:
  // The process that holds the display's lock (the server writes its
  // number there), or -1.
  static int LockedBy(int n) {
    const std::string text = oracle::ReadText("/tmp/.X" + std::to_string(n) + "-lock");
    const char* at = text.c_str();
    while (*at == ' ') ++at;
    return *at >= '0' && *at <= '9' ? std::atoi(at) : -1;
  }
  platform::Process server_;
  Display* display_ = nullptr;
  std::string name_;
};

Window FindWindow(Display* d, const std::string& title) {
  Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(d, root, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(d, children[i], &name) && name) {
      if (title == name) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

void SendButton(Display* d, Window w, int x, int y) {
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent e{};
    e.xbutton.type = type;
    e.xbutton.display = d;
    e.xbutton.window = w;
    e.xbutton.root = DefaultRootWindow(d);
    e.xbutton.x = x;
    e.xbutton.y = y;
    e.xbutton.button = Button1;
    e.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
    e.xbutton.same_screen = True;
    XSendEvent(d, w, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
  }
  XFlush(d);
}

// One pointer event: a button's press or release (buttons 4 and 5 are the
// wheel's notches), or a move with button 1 held.
void SendPointer(Display* d, Window w, int type, int x, int y, unsigned button = Button1) {
  XEvent e{};
  e.xbutton.type = type;
  e.xbutton.display = d;
  e.xbutton.window = w;
  e.xbutton.root = DefaultRootWindow(d);
  e.xbutton.x = x;
  e.xbutton.y = y;
  e.xbutton.same_screen = True;
  long mask = ButtonPressMask;
  if (type == MotionNotify) {
    e.xmotion.state = Button1Mask;
    mask = PointerMotionMask;
  } else {
    e.xbutton.button = button;
    e.xbutton.state = type == ButtonRelease ? (button == Button3 ? Button3Mask : Button1Mask) : 0;
    if (type == ButtonRelease) mask = ButtonReleaseMask;
  }
  XSendEvent(d, w, True, mask, &e);
  XFlush(d);
}

void SendClick(Display* d, Window w, int x, int y, unsigned button = Button1) {
  SendPointer(d, w, ButtonPress, x, y, button);
  SendPointer(d, w, ButtonRelease, x, y, button);
}

void SendKey(Display* d, Window w, KeySym key, unsigned state = 0) {
  for (int type : {KeyPress, KeyRelease}) {
    XEvent e{};
    e.xkey.type = type;
    e.xkey.display = d;
    e.xkey.window = w;
    e.xkey.root = DefaultRootWindow(d);
    e.xkey.keycode = XKeysymToKeycode(d, key);
    e.xkey.state = state;
    e.xkey.same_screen = True;
    XSendEvent(d, w, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
  }
  XFlush(d);
}

void SendClose(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
}

template <typename F>
bool WaitFor(F ready, int ms = 20000) {
  for (int i = 0; i < ms / 20; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

TEST(PlughostScreenTest, StimulusWindowTakesAClickAndTypedKeys) {
  std::string dir = Folder("stimuli");
  std::string hex = BuildHello(dir);
  VirtualDisplay x;
  std::string error;
  ASSERT_TRUE(x.Start(&error)) << error;
  platform::ProcessOptions options;
  options.working_folder = dir;
  options.stdout_path = dir + "/plughost.txt";
  options.stderr_to_stdout = true;
  setenv("DISPLAY", x.name().c_str(), 1);
  platform::Process plughost;
  bool started = plughost.Start({kBin + "/plughost", "-t", "PIC18F452", "-p", "stimuli", "-c", "20000", "--snapshot",
                                 dir, hex},
                                options, &error);
  unsetenv("DISPLAY");
  ASSERT_TRUE(started) << error;
  Display* d = x.display();
  Window shown = 0;
  ASSERT_TRUE(WaitFor([&] { return (shown = FindWindow(d, "Peripheral host")) != 0; }))
      << oracle::ReadText(dir + "/plughost.txt");
  ASSERT_TRUE(WaitFor([&] { return oracle::ReadText(dir + "/plughost.txt").find("cycles ") != std::string::npos; }))
      << oracle::ReadText(dir + "/plughost.txt");
  // "Save As" lies at the right of the 640-pixel frame, fourth from the
  // top; its file question takes the name, and Enter answers it.
  SendButton(d, shown, 640 - 35, 100);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (KeySym key : {XK_s, XK_a, XK_v, XK_e, XK_d, XK_Return}) SendKey(d, shown, key);
  bool saved = WaitFor([&] { return platform::FileExists(dir + "/saved.sti"); });
  SendClose(d, shown);
  int code = -1;
  bool ended = plughost.Wait(20000, &code);
  EXPECT_TRUE(saved) << oracle::ReadText(dir + "/plughost.txt");
  ASSERT_TRUE(ended);
  EXPECT_EQ(0, code) << oracle::ReadText(dir + "/plughost.txt");
  // The window texts come after the person closed the window.
  EXPECT_NE(std::string::npos, oracle::ReadText(dir + "/plughost.txt").find("Save As\n"));
  EXPECT_TRUE(platform::FileExists(dir + "/peripheral-host.png"));
}

// Every peripheral plug-in under a display: its window opens, the run ends,
// closing the window ends plughost, and the picture is more than a plain
// background.
TEST(PlughostScreenTest, EveryPluginShowsItsWindowUntilItIsClosed) {
  std::string dir = Folder("each");
  std::string hex = BuildHello(dir);
  VirtualDisplay x;
  std::string error;
  ASSERT_TRUE(x.Start(&error)) << error;
  Display* d = x.display();
  for (const char* plugin : {"lcd", "busmem", "stimuli", "dvm", "bcd", "wavemaker"}) {
    std::string out = dir + "/" + plugin;
    ASSERT_EQ(0, mkdir(out.c_str(), 0755));
    platform::ProcessOptions options;
    options.working_folder = dir;
    options.stdout_path = out + "/plughost.txt";
    options.stderr_to_stdout = true;
    std::vector<std::string> argv = {kBin + "/plughost", "-t", "PIC18F452", "-p", plugin, "-c", "300000"};
    if (std::string(plugin) == "lcd") argv.insert(argv.end(), {"-s", dir + "/lcd.rec"});
    argv.insert(argv.end(), {"--snapshot", out, hex});
    setenv("DISPLAY", x.name().c_str(), 1);
    platform::Process plughost;
    bool started = plughost.Start(argv, options, &error);
    unsetenv("DISPLAY");
    ASSERT_TRUE(started) << error;
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = FindWindow(d, "Peripheral host")) != 0; })) << plugin;
    ASSERT_TRUE(WaitFor([&] { return oracle::ReadText(out + "/plughost.txt").find("cycles ") != std::string::npos; }))
        << plugin << ": " << oracle::ReadText(out + "/plughost.txt");
    SendClose(d, shown);
    int code = -1;
    ASSERT_TRUE(plughost.Wait(20000, &code)) << plugin;
    EXPECT_EQ(0, code) << plugin << ": " << oracle::ReadText(out + "/plughost.txt");
    uilayer::Image picture;
    ASSERT_TRUE(plughost::ReadPng(out + "/peripheral-host.png", &picture, &error)) << plugin << ": " << error;
    size_t differing = 0;
    for (COLORREF c : picture.pixels) differing += c != picture.pixels[0];
    EXPECT_GT(differing, picture.pixels.size() / 200) << plugin;
    if (std::string(plugin) == "lcd") EXPECT_EQ("HELLO", ReadLcd(picture, 'H', 5));
    // The window is gone with the program.
    EXPECT_TRUE(WaitFor([&] { return FindWindow(d, "Peripheral host") == 0; }, 5000)) << plugin;
  }
}

namespace {

// What the window shows on the display now, as the layer's colours.
std::vector<COLORREF> Shown(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return {};
  XImage* image = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes,
                            ZPixmap);
  if (!image) return {};
  std::vector<COLORREF> pixels;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      unsigned long p = XGetPixel(image, x, y);
      pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    }
  XDestroyImage(image);
  return pixels;
}

// plughost under the test's display, with its window found once the run
// is over.
struct Session {
  std::string out;
  platform::Process process;
  Window window = 0;

  bool Launch(const VirtualDisplay& x, const std::string& folder, const std::vector<std::string>& args,
              std::string* error) {
    out = folder;
    platform::ProcessOptions options;
    options.working_folder = folder;
    options.stdout_path = folder + "/plughost.txt";
    options.stderr_to_stdout = true;
    std::vector<std::string> argv = {kBin + "/plughost", "-t", "PIC18F452"};
    argv.insert(argv.end(), args.begin(), args.end());
    setenv("DISPLAY", x.name().c_str(), 1);
    bool started = process.Start(argv, options, error);
    unsetenv("DISPLAY");
    return started;
  }
  bool Start(const VirtualDisplay& x, const std::string& folder, const std::vector<std::string>& args,
             std::string* error) {
    if (!Launch(x, folder, args, error)) return false;
    Display* d = x.display();
    if (!WaitFor([&] { return (window = FindWindow(d, "Peripheral host")) != 0; }) ||
        !WaitFor([&] { return Output().find("cycles ") != std::string::npos; })) {
      *error = "no window or no run: " + Output();
      return false;
    }
    // The first picture is up once the window shows more than one colour.
    return WaitFor([&] {
      std::vector<COLORREF> shown = Shown(d, window);
      for (COLORREF c : shown)
        if (c != shown[0]) return true;
      return false;
    });
  }
  std::string Output() const { return oracle::ReadText(out + "/plughost.txt"); }
  // Ctrl+Q, and the exit code.
  int Quit(Display* d) {
    SendKey(d, window, XK_q, ControlMask);
    int code = -1;
    if (!process.Wait(20000, &code)) return -1;
    return code;
  }
};

// Waits until the window shows something other than `before`.
bool Changes(Display* d, Window w, const std::vector<COLORREF>& before) {
  return WaitFor([&] { return Shown(d, w) != before; });
}

// A test's folder with hello.c built in it, and a display of its own.
struct Stage {
  std::string dir, hex;
  VirtualDisplay x;
  bool Set(const std::string& name, std::string* error) {
    dir = Folder(name);
    hex = BuildHello(dir);
    return x.Start(error);
  }
};

size_t Count(const uilayer::Image& picture, COLORREF colour) {
  size_t n = 0;
  for (COLORREF c : picture.pixels) n += c == colour;
  return n;
}

}  // namespace

// Without a window manager and without a settings record: --close-at-end
// ends plughost after the run, and the picture shows the LCD module in its
// default look (blank cells, silver leading).
TEST(PlughostScreenTest, CloseAtEndNeedsNoWindowManagerAndTheLcdNoRecord) {
  Stage stage;
  std::string error;
  ASSERT_TRUE(stage.Set("close", &error)) << error;
  const std::string &dir = stage.dir, &hex = stage.hex;
  VirtualDisplay& x = stage.x;
  Session s;
  ASSERT_TRUE(s.Launch(x, dir, {"-p", "lcd", "-c", "20000", "--close-at-end", "--snapshot", dir, hex}, &error))
      << error;
  int code = -1;
  ASSERT_TRUE(s.process.Wait(20000, &code)) << s.Output();
  EXPECT_EQ(0, code) << s.Output();
  uilayer::Image picture;
  ASSERT_TRUE(plughost::ReadPng(dir + "/peripheral-host.png", &picture, &error)) << error;
  EXPECT_GT(Count(picture, RGB(192, 192, 192)), 1000u);
}

// wavemaker's amplitude set with the mouse and keys, its pin picked from
// the dropped-down list; the labels it shows are what its signal source
// holds.
TEST(PlughostScreenTest, WavemakerIsSetWithTheMouseTheWheelAndKeys) {
  Stage stage;
  std::string error;
  ASSERT_TRUE(stage.Set("wavemaker", &error)) << error;
  const std::string &dir = stage.dir, &hex = stage.hex;
  VirtualDisplay& x = stage.x;
  Display* d = x.display();
  Session s;
  ASSERT_TRUE(s.Start(x, dir, {"-p", "wavemaker", "-c", "20000", "--snapshot", dir, hex}, &error)) << error;
  // The amplitude bar (15, 24, 30 x 146) starts at its foot (0 mV): its
  // thumb is dragged up half its travel of 138 pixels, to 2500 mV.
  SendPointer(d, s.window, ButtonPress, 30, 166);
  SendPointer(d, s.window, MotionNotify, 30, 130);
  SendPointer(d, s.window, MotionNotify, 30, 97);
  SendPointer(d, s.window, ButtonRelease, 30, 97);
  // It has the focus: Up adds a millivolt, Page Up a thousand; a wheel's
  // notch away from the user one more.
  SendKey(d, s.window, XK_Up);
  SendKey(d, s.window, XK_Prior);
  SendClick(d, s.window, 30, 100, Button4);
  // The pin list (15, 211) drops down below its line, 11 rows; three
  // notches toward the user show RB0 on top; its fourth row is RB3.
  SendClick(d, s.window, 50, 219);
  for (int i = 0; i < 3; ++i) SendClick(d, s.window, 50, 260, Button5);
  SendClick(d, s.window, 50, 232 + 3 * 12 + 6);
  ASSERT_EQ(0, s.Quit(d)) << s.Output();
  std::string texts = s.Output();
  EXPECT_NE(std::string::npos, texts.find("\n3502mV\n")) << texts;
  EXPECT_NE(std::string::npos, texts.find("\nRB3\n")) << texts;
  uilayer::Image picture;
  ASSERT_TRUE(plughost::ReadPng(dir + "/peripheral-host.png", &picture, &error)) << error;
}

// Each plug-in's configuration opened in plughost as the IDE opens it (F2,
// or the right-click it hands on), a setting changed with the mouse or a
// key in its lists, OK: the picture at the end shows the change. The run's
// end is pictured too, before any of it.
TEST(PlughostScreenTest, EveryPluginIsConfiguredOnScreen) {
  Stage stage;
  std::string error;
  ASSERT_TRUE(stage.Set("configure", &error)) << error;
  const std::string &dir = stage.dir, &hex = stage.hex;
  VirtualDisplay& x = stage.x;
  Display* d = x.display();
  struct Step {
    enum Kind { Click, RightClick, Key } kind;
    int x, y;
    KeySym key;
    bool opens;  // the step opens a dialog: the next waits until it shows
  };
  struct Case {
    const char* plugin;
    std::vector<Step> steps;
    COLORREF seen;  // a colour the change brings, or white for "anything else"
  } cases[] = {
      // The module's right-click; the background list (196, 198) picks its
      // third colour, blue; OK.
      {"lcd",
       {{Step::RightClick, 320, 240, 0, true}, {Step::Click, 220, 206, 0, false}, {Step::Click, 220, 249, 0, false},
        {Step::Click, 95, 310, 0, false}},
       RGB(0, 0, 255)},
      // F2; the colour list (166, 27) picks Red; OK.
      {"bcd",
       {{Step::Key, 0, 0, XK_F2, true}, {Step::Click, 190, 35, 0, false}, {Step::Click, 190, 66, 0, false},
        {Step::Click, 80, 110, 0, false}},
       RGB(255, 0, 0)},
      // F2; the pin list (127, 22) dropped down, V goes to VDD, Enter picks
      // it; OK.
      {"dvm",
       {{Step::Key, 0, 0, XK_F2, true}, {Step::Click, 160, 30, 0, false}, {Step::Key, 0, 0, XK_v, false},
        {Step::Key, 0, 0, XK_Return, false}, {Step::Click, 80, 72, 0, false}},
       RGB(255, 255, 255)},
      // F2; the port list's arrow (at the right of 10, 27, 96 wide) drops
      // it; its fourth row is PortD; OK.
      {"stimuli",
       {{Step::Key, 0, 0, XK_F2, true}, {Step::Click, 100, 35, 0, false}, {Step::Click, 50, 90, 0, false},
        {Step::Click, 330, 20, 0, false}},
       RGB(255, 255, 255)},
      // The grid's right-click menu opens at the pointer; its first row is
      // "Configure..."; the "Bytes on row:" list (270, 120) drops from its
      // arrow and picks 32; OK.
      {"busmem",
       {{Step::RightClick, 300, 200, 0, true}, {Step::Click, 310, 206, 0, true}, {Step::Click, 310, 128, 0, false},
        {Step::Click, 285, 183, 0, false}, {Step::Click, 150, 316, 0, false}},
       RGB(255, 255, 255)},
  };
  for (const Case& c : cases) {
    std::string out = dir + "/" + c.plugin;
    ASSERT_EQ(0, mkdir(out.c_str(), 0755));
    Session s;
    ASSERT_TRUE(s.Start(x, out, {"-p", c.plugin, "-c", "20000", "--snapshot", out, hex}, &error))
        << c.plugin << ": " << error;
    uilayer::Image at_end;
    ASSERT_TRUE(plughost::ReadPng(out + "/peripheral-host.png", &at_end, &error)) << c.plugin << ": " << error;
    for (const Step& step : c.steps) {
      std::vector<COLORREF> before = Shown(d, s.window);
      if (step.kind == Step::Key) SendKey(d, s.window, step.key);
      if (step.kind == Step::Click) SendClick(d, s.window, step.x, step.y);
      if (step.kind == Step::RightClick) SendClick(d, s.window, step.x, step.y, Button3);
      if (step.opens) {
        ASSERT_TRUE(Changes(d, s.window, before)) << c.plugin << ": no dialog or menu opened";
      }
    }
    ASSERT_EQ(0, s.Quit(d)) << c.plugin << ": " << s.Output();
    uilayer::Image picture;
    ASSERT_TRUE(plughost::ReadPng(out + "/peripheral-host.png", &picture, &error)) << c.plugin << ": " << error;
    EXPECT_NE(at_end.pixels, picture.pixels) << c.plugin;
    if (c.seen != RGB(255, 255, 255)) {
      EXPECT_EQ(0u, Count(at_end, c.seen)) << c.plugin;
      EXPECT_GT(Count(picture, c.seen), 200u) << c.plugin;
    }
  }
}
