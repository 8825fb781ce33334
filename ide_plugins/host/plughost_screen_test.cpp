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

void SendKey(Display* d, Window w, KeySym key) {
  for (int type : {KeyPress, KeyRelease}) {
    XEvent e{};
    e.xkey.type = type;
    e.xkey.display = d;
    e.xkey.window = w;
    e.xkey.root = DefaultRootWindow(d);
    e.xkey.keycode = XKeysymToKeycode(d, key);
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
