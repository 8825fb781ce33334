// plughost: runs a program in a simulator with one peripheral plug-in
// attached, as the IDE would, and prints the peripheral's window texts.
//
//   plughost -t DEVICE -p PLUGIN [-s RECORD] [-c CYCLES]
//            [--snapshot DIR [--snapshot-every MS]] [--close-at-end] FILE.hex
//
// With an X display (DISPLAY set) the plug-in's windows are shown and take
// the mouse and keys while the simulation runs on its own thread; after the
// run they stay until a person closes one (through the window manager, or
// Ctrl+Q), or at once with --close-at-end. The plug-in's configuration
// dialog opens as the IDE opens it: on F2, or when the plug-in hands its
// right-click on to the host window. --snapshot writes each top-level
// window's picture to DIR as PNG when the run ends, again when the window
// closes, and every MS milliseconds while it runs.
//
// The simulator stops between instructions, so the run ends with the
// instruction that reaches CYCLES: one cycle more when that is the first of
// a two-cycle instruction. The cycles printed are those run; a plug-in that
// exports plgClock has had a call at each of their clock ticks, four a
// cycle.
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <sys/stat.h>

#include "messages.h"
#include "pointer_input.h"
#include "peripheral_host.h"
#include "platform/platform.h"
#include "screen/png_file.h"
#include "screen/window_picture.h"
#include "screen/x11_screen.h"
#include "simulator_backend.h"

using namespace tarvix;

namespace {

const unsigned long kDefaultCycles = 1000000;

int Fail(const std::string& message) {
  fprintf(stderr, "plughost: %s\n", message.c_str());
  return 2;
}

int Usage() {
  fputs("usage: plughost -t DEVICE -p PLUGIN [-s RECORD] [-c CYCLES] [--snapshot DIR [--snapshot-every MS]] "
        "[--close-at-end] FILE.hex\n",
        stderr);
  return 2;
}

bool ParseNumber(const std::string& text, unsigned long* value) {
  if (text.empty() || text[0] == '-') return false;
  errno = 0;
  char* end = nullptr;
  *value = strtoul(text.c_str(), &end, 0);
  return errno == 0 && end && *end == '\0';
}

// "bcd" names bin/libbcd.so; a path names itself.
std::string PluginPath(const std::string& bin, const std::string& plugin) {
  if (plugin.find('/') != std::string::npos) return plugin;
  if (plugin.size() > 3 && plugin.compare(plugin.size() - 3, 3, ".so") == 0) return bin + plugin;
  return bin + "lib" + plugin + ".so";
}

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One PNG a top-level window, named from its text ("Peripheral host" is
// peripheral-host.png); each write replaces the last whole.
bool WriteSnapshots(const std::string& folder, std::string* error) {
  std::set<std::string> taken;
  for (HWND window : uilayer::TopLevelWindows()) {
    if (!IsWindowVisible(window)) continue;
    std::string name;
    for (char c : WindowText(window)) {
      if (isalnum(static_cast<unsigned char>(c)))
        name += static_cast<char>(tolower(static_cast<unsigned char>(c)));
      else if (!name.empty() && name.back() != '-')
        name += '-';
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    if (name.empty()) name = "window";
    std::string unique = name;
    for (int n = 2; taken.count(unique); ++n) unique = name + "-" + std::to_string(n);
    taken.insert(unique);
    if (!plughost::WritePng(plughost::WindowPicture(window), folder + "/" + unique + ".png", error)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string device, plugin, record_path, hex_path, snapshot_folder;
  unsigned long cycles = kDefaultCycles, snapshot_every = 0;
  bool close_at_end = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "-t") {
      if (!value(&device)) return Usage();
    } else if (arg == "-p") {
      if (!value(&plugin)) return Usage();
    } else if (arg == "-s") {
      if (!value(&record_path)) return Usage();
    } else if (arg == "-c") {
      if (!value(&v) || !ParseNumber(v, &cycles) || cycles == 0) return Fail("bad cycle count '" + v + "'");
    } else if (arg == "--snapshot") {
      if (!value(&snapshot_folder) || snapshot_folder.empty()) return Usage();
    } else if (arg == "--snapshot-every") {
      if (!value(&v) || !ParseNumber(v, &snapshot_every) || snapshot_every == 0 || snapshot_every > 3600000)
        return Fail("bad snapshot interval '" + v + "'");
    } else if (arg == "--close-at-end") {
      close_at_end = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Fail("unknown option '" + arg + "'");
    } else if (hex_path.empty()) {
      hex_path = arg;
    } else {
      return Fail("more than one HEX file given");
    }
  }
  if (device.empty() || plugin.empty() || hex_path.empty()) return Usage();
  if (snapshot_every && snapshot_folder.empty()) return Fail("--snapshot-every needs --snapshot DIR");
  if (!snapshot_folder.empty() && !IsFolder(snapshot_folder))
    return Fail("no folder '" + snapshot_folder + "' for the snapshots");

  std::string record;
  if (!record_path.empty() && !platform::ReadWholeFile(record_path, &record))
    return Fail("cannot read '" + record_path + "'");

  const std::string bin = platform::ProgramFolder();
  std::string error;
  plughost::SimulatorBackend simulator;
  if (!simulator.Open(bin, device, "", &error)) return Fail(error);
  if (!simulator.LoadHex(hex_path, &error)) return Fail(error);
  if (!simulator.PowerOnReset(&error)) return Fail(error);

  plughost::PeripheralHost host(&simulator);
  std::string plugin_path = PluginPath(bin, plugin);
  if (!host.Load(plugin_path, &error)) return Fail(error);
  if (!host.Create()) return Fail("the plug-in " + plugin_path + " made no window");
  // As the IDE does, the plug-in's window fills the frame it was given.
  RECT frame;
  GetClientRect(host.host_window(), &frame);
  MoveWindow(host.plugin_window(), 0, 0, frame.right, frame.bottom, TRUE);
  if (!record.empty() && !host.LoadSettings(record)) return Fail("the plug-in refused the record '" + record_path + "'");
  if (!host.Start()) return Fail("the plug-in could not start");
  // Clock calls slow the simulator down: none for a plug-in that has no use
  // for them.
  std::function<void(int)> on_clock;
  if (host.Offers("plgClock")) on_clock = [&](int ticks) { host.Clock(ticks); };

  // A display shows the windows; without one the run is as it always was.
  std::unique_ptr<plughost::X11Screen> screen;
  bool configure_key = false, configuring = false;
  const char* display = getenv("DISPLAY");
  if (display && *display) {
    screen = plughost::X11Screen::Open(display, &error);
    if (!screen) return Fail(error);
    screen->TakeOverDialogs();
    plughost::X11Screen* shown = screen.get();
    screen->SetHostKey([shown, &configure_key, &configuring](int key, bool control) {
      if (key == VK_F2 && !control && !configuring) {
        configure_key = true;
        return true;
      }
      if (key == 'Q' && control) {
        shown->Close();
        return true;
      }
      return false;
    });
    fputs(host.Offers("plgConfigure")
              ? "plughost: F2 or the plug-in's right-click opens its configuration; Ctrl+Q closes the window\n"
              : "plughost: the plug-in is configured from its own window (its right-click menu); Ctrl+Q closes the "
                "window\n",
          stderr);
  }
  std::string snapshot_error;
  auto next_snapshot = std::chrono::steady_clock::now();
  auto service = [&] {
    uilayer::PumpUntilIdle();
    if (screen) {
      screen->Service();
      if (screen->closed()) simulator.RequestStop();
    }
    // Outside the screen's own event handling: the dialog runs a message
    // loop of its own.
    bool asked = host.TakeConfigureRequest();
    if (screen && !screen->closed() && (asked || configure_key)) {
      configure_key = false;
      configuring = true;
      host.Configure();
      configuring = false;
      // A right-click made while the dialog was open asked for what is done.
      host.TakeConfigureRequest();
    }
    if (snapshot_every && snapshot_error.empty() && std::chrono::steady_clock::now() >= next_snapshot) {
      next_snapshot = std::chrono::steady_clock::now() + std::chrono::milliseconds(snapshot_every);
      WriteSnapshots(snapshot_folder, &snapshot_error);
    }
  };
  bool ran = simulator.Run(cycles, on_clock, service, &error);
  host.Stop();
  uilayer::PumpUntilIdle();
  if (!ran) return Fail(error);

  // The pictures of the run's end, whatever becomes of the windows later.
  if (!snapshot_error.empty()) return Fail(snapshot_error);
  if (!snapshot_folder.empty() && !WriteSnapshots(snapshot_folder, &error)) return Fail(error);
  printf("cycles %lu\n", simulator.cycles_run());
  fflush(stdout);
  if (screen && close_at_end) screen->Close();
  bool changed_after = false;
  while (screen && !screen->closed()) {
    service();
    screen->Wait(20);
    uilayer::PumpFor(5);
    changed_after = true;
  }
  // What a person changed after the run shows in the pictures too.
  if (changed_after && !snapshot_folder.empty() && !WriteSnapshots(snapshot_folder, &error)) return Fail(error);
  for (const std::string& text : host.WindowTexts()) printf("%s\n", text.c_str());
  screen.reset();
  host.Free();
  return 0;
}
