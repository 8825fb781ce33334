// simrun: a small host for the simulator libraries. Loads one with dlopen,
// sets the device, loads an Intel HEX image, runs it for a number of
// instruction cycles or to a breakpoint, and prints registers and RAM.
//
//   simrun [-s LIBRARY] -t DEVICE [-c CYCLES] [-b ADDRESS] [-r ADDR[,ADDR...]] FILE.hex
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/sim_binding.h"
#include "intel_hex.h"
#include "platform/platform.h"
#include "tgx/tgx_library.h"

using namespace tarvix;

namespace {

const unsigned long kDefaultCycles = 1000000;
const int kStatusWaitMs = 600000;

int Fail(const std::string& message) {
  fprintf(stderr, "simrun: %s\n", message.c_str());
  return 2;
}

int Usage() {
  fputs("usage: simrun [-s LIBRARY] -t DEVICE [-c CYCLES] [-b ADDRESS] [-r ADDR[,ADDR...]] FILE.hex\n",
        stderr);
  return 2;
}

bool ParseNumber(const std::string& text, unsigned long* value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  *value = strtoul(text.c_str(), &end, 0);
  return errno == 0 && end && *end == '\0' && text[0] != '-';
}

using Simulator = SimFunctions;

// Statuses arrive on the simulation thread; main waits for them here.
std::mutex g_status_mutex;
std::condition_variable g_status_cv;
std::deque<int> g_statuses;

void OnStatus(int status, int) {
  std::lock_guard<std::mutex> g(g_status_mutex);
  g_statuses.push_back(status);
  g_status_cv.notify_all();
}

// Waits for one of the wanted statuses; false on time-out.
bool WaitForStatus(const std::vector<int>& wanted, int* got) {
  std::unique_lock<std::mutex> g(g_status_mutex);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStatusWaitMs);
  for (;;) {
    while (!g_statuses.empty()) {
      int s = g_statuses.front();
      g_statuses.pop_front();
      for (int w : wanted)
        if (s == w) {
          *got = s;
          return true;
        }
    }
    if (g_status_cv.wait_until(g, deadline) == std::cv_status::timeout) return false;
  }
}

Simulator g_sim;
unsigned long g_cycle_limit = 0;
bool g_stop_sent = false;
// Instruction cycles run, counted here: a RESET instruction sets the
// simulator's clock back to 0, so the clock cannot bound the run.
unsigned long g_cycles_run = 0;

void OnInstruction(int, int) {
  ++g_cycles_run;
  if (!g_stop_sent && g_cycles_run >= g_cycle_limit) {
    g_stop_sent = true;
    g_sim.stop();
  }
}

// True when the device has a register at the data address: the simulator
// accepts a watch exactly there.
bool HasRegister(int address) {
  void* watch = nullptr;
  if (g_sim.set_reg_watch(address, 0, &watch) != 0 || !watch) return false;
  g_sim.delete_reg_watch(watch);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string library, device, hex_path;
  unsigned long cycles = kDefaultCycles;
  long breakpoint = -1;
  std::vector<unsigned long> addresses;
  std::vector<std::string> address_texts;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "-s") {
      if (!value(&library)) return Usage();
    } else if (arg == "-t") {
      if (!value(&device)) return Usage();
    } else if (arg == "-c") {
      if (!value(&v) || !ParseNumber(v, &cycles) || cycles == 0)
        return Fail("bad cycle count '" + v + "'");
    } else if (arg == "-b") {
      unsigned long b;
      if (!value(&v) || !ParseNumber(v, &b) || b > 0x1FFFFF) return Fail("bad breakpoint address '" + v + "'");
      breakpoint = static_cast<long>(b);
    } else if (arg == "-r") {
      if (!value(&v)) return Usage();
      size_t start = 0;
      while (start <= v.size()) {
        size_t comma = v.find(',', start);
        std::string item = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        unsigned long a;
        if (!ParseNumber(item, &a) || a > 0xFFFF) return Fail("bad data address '" + item + "'");
        addresses.push_back(a);
        address_texts.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Fail("unknown option '" + arg + "'");
    } else if (hex_path.empty()) {
      hex_path = arg;
    } else {
      return Fail("more than one HEX file given");
    }
  }
  if (device.empty() || hex_path.empty()) return Usage();

  std::string hex_text;
  if (!platform::ReadWholeFile(hex_path, &hex_text)) return Fail("cannot read '" + hex_path + "'");
  std::map<uint32_t, uint8_t> image;
  std::string error;
  if (!ReadIntelHex(hex_text, &image, &error)) return Fail(hex_path + ": " + error);

  // Find the device's description through the device map.
  const std::string bin = platform::ProgramFolder();
  tgx::TgxLibrary tgx_lib;
  if (!tgx_lib.Load(bin, &error)) return Fail(error);
  std::string tgx_name;
  if (!tgx_lib.TgxFromName(bin + "config/map.txt", device, &tgx_name, &error))
    return Fail("unknown device '" + device + "': " + error);
  std::string tgx_path = bin + "config/" + tgx_name;
  tgx::TargetDescription description;
  if (!tgx_lib.ParseTgx(tgx_path, &description, &error)) return Fail(error);
  tgx_lib.Unload();

  bool pic18 = description.instructionSet == tgx::PIC18 || description.instructionSet == tgx::PIC18_EXT;
  if (library.empty()) {
    if (pic18)
      library = "libemulon16.so";
    else if (description.instructionSet == tgx::PIC16_EXT)
      library = "libemulon14x.so";
    else
      return Fail("no simulator for the core of '" + device + "'");
  }
  if (library.find('/') == std::string::npos) library = bin + library;

  platform::SharedLibrary lib;
  if (!lib.Open(library, &error)) return Fail("cannot load " + library + ": " + error);
  if (!g_sim.Bind(lib, &error)) return Fail(library + " lacks " + error);

  void* loop_proc = nullptr;
  void* loop_context = nullptr;
  if (g_sim.init(&loop_proc, &loop_context) != 0) return Fail("the simulator could not be created");
  std::thread loop([&] { reinterpret_cast<SimLoopProc>(loop_proc)(loop_context); });
  struct Cleanup {
    std::thread& loop;
    ~Cleanup() {
      g_sim.cleanup();
      if (loop.joinable()) loop.join();
    }
  } cleanup{loop};

  g_sim.set_status_callback(&OnStatus, 0);
  int rc = g_sim.set_target(tgx_path.c_str());
  if (rc != 0) return Fail("the simulator could not set up '" + device + "'");
  for (size_t i = 0; i < addresses.size(); ++i)
    if (!HasRegister(static_cast<int>(addresses[i])))
      return Fail("bad data address '" + address_texts[i] + "': not in the data memory of " + device);
  // PIC18 program memory is byte addressed; the 14-bit cores take word
  // addresses (the HEX holds two bytes per word).
  for (const auto& word : ProgramWords(image))
    g_sim.set_prog_mem(static_cast<int>(pic18 ? word.first : word.first / 2), word.second);
  g_sim.power_on_reset();
  int status = 0;
  if (!WaitForStatus({5}, &status)) return Fail("the simulator did not reset");
  if (breakpoint >= 0) g_sim.set_breakpoint(static_cast<int>(breakpoint));
  g_cycle_limit = cycles;
  g_sim.set_inst_callback(&OnInstruction, 0);
  g_sim.run();
  if (!WaitForStatus({3, 6}, &status)) return Fail("the simulator did not stop");

  int pc = 0;
  unsigned char w = 0, st = 0;
  g_sim.get_pc(&pc);
  g_sim.get_w(&w);
  g_sim.get_reg(pic18 ? 0xFD8 : 0x03, &st);
  printf("cycles %lu\npc 0x%X\nwreg 0x%02X\nstatus 0x%02X\n", g_cycles_run, static_cast<unsigned>(pc), w, st);
  for (unsigned long a : addresses) {
    unsigned char byte = 0;
    g_sim.get_reg(static_cast<int>(a), &byte);
    printf("0x%lX 0x%02X\n", a, byte);
  }
  return 0;
}
