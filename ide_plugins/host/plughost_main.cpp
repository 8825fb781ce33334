// plughost: runs a program in a simulator with one peripheral plug-in
// attached, as the IDE would, and prints the peripheral's window texts.
//
//   plughost -t DEVICE -p PLUGIN [-s RECORD] [-c CYCLES] FILE.hex
//
// The simulator stops between instructions, so the run ends with the
// instruction that reaches CYCLES: one cycle more when that is the first of
// a two-cycle instruction. The cycles printed are those run; a plug-in that
// exports plgClock has had a call at each of their clock ticks, four a
// cycle.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "messages.h"
#include "peripheral_host.h"
#include "platform/platform.h"
#include "simulator_backend.h"

using namespace tarvix;

namespace {

const unsigned long kDefaultCycles = 1000000;

int Fail(const std::string& message) {
  fprintf(stderr, "plughost: %s\n", message.c_str());
  return 2;
}

int Usage() {
  fputs("usage: plughost -t DEVICE -p PLUGIN [-s RECORD] [-c CYCLES] FILE.hex\n", stderr);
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

}  // namespace

int main(int argc, char** argv) {
  std::string device, plugin, record_path, hex_path;
  unsigned long cycles = kDefaultCycles;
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
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Fail("unknown option '" + arg + "'");
    } else if (hex_path.empty()) {
      hex_path = arg;
    } else {
      return Fail("more than one HEX file given");
    }
  }
  if (device.empty() || plugin.empty() || hex_path.empty()) return Usage();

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
  if (!record.empty() && !host.LoadSettings(record)) return Fail("the plug-in refused the record '" + record_path + "'");
  if (!host.Start()) return Fail("the plug-in could not start");
  // Clock calls slow the simulator down: none for a plug-in that has no use
  // for them.
  std::function<void(int)> on_clock;
  if (host.Offers("plgClock")) on_clock = [&](int ticks) { host.Clock(ticks); };
  bool ran = simulator.Run(cycles, on_clock, [] { uilayer::PumpUntilIdle(); }, &error);
  host.Stop();
  uilayer::PumpUntilIdle();
  if (!ran) return Fail(error);

  printf("cycles %lu\n", simulator.cycles_run());
  for (const std::string& text : host.WindowTexts()) printf("%s\n", text.c_str());
  host.Free();
  return 0;
}
