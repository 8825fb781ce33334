// simrun: a small host for the simulator libraries. Loads one with dlopen,
// sets the device, loads an Intel HEX image, runs it for a number of
// instruction cycles or to a breakpoint, and prints registers and RAM.
//
//   simrun [-s LIBRARY] -t DEVICE [-c CYCLES] [-b ADDRESS] [-r ADDR[,ADDR...]] [-p PIN] FILE.hex
//
// -p PIN drives the pin as a peripheral plug-in does: through a connection
// of its own (100 ohms), with a pin-voltage callback registered, its voltage set to
// 0 V and 5 V in turn every millisecond from another thread while the
// program runs.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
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
  fputs("usage: simrun [-s LIBRARY] -t DEVICE [-c CYCLES] [-b ADDRESS] [-r ADDR[,ADDR...]] [-p PIN] FILE.hex\n",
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

// Waits up to `wait` for one of the wanted statuses; false on time-out.
// Statuses not wanted are dropped.
bool WaitForStatusFor(const std::vector<int>& wanted, std::chrono::microseconds wait, int* got) {
  std::unique_lock<std::mutex> g(g_status_mutex);
  auto deadline = std::chrono::steady_clock::now() + wait;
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

bool WaitForStatus(const std::vector<int>& wanted, int* got) {
  return WaitForStatusFor(wanted, std::chrono::milliseconds(kStatusWaitMs), got);
}

Simulator g_sim;
unsigned long g_cycle_limit = 0;
bool g_stop_sent = false;
// Instruction cycles run, counted here while the instruction callback is
// installed: a RESET instruction sets the simulator's clock back to 0, so
// in a program that has one only the callback can count the run.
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

// What the run needs besides the simulator: the device, the program and
// where to stop.
struct RunSetup {
  std::string tgx_path;
  std::vector<std::pair<int, uint16_t>> words;  // (address as the simulator takes it, word)
  long breakpoint = -1;
};

// Loads the program into the device just set up, resets and starts the
// run, with the instruction callback counting when `counted`; empty, or
// what failed.
std::string StartRun(const RunSetup& setup, bool counted) {
  for (const auto& word : setup.words) g_sim.set_prog_mem(word.first, word.second);
  g_sim.power_on_reset();
  int status = 0;
  if (!WaitForStatus({5}, &status)) return "the simulator did not reset";
  if (setup.breakpoint >= 0) g_sim.set_breakpoint(static_cast<int>(setup.breakpoint));
  g_cycles_run = 0;
  g_stop_sent = false;
  if (counted) g_sim.set_inst_callback(&OnInstruction, 0);
  g_sim.run();
  return std::string();
}

// The longest run the clock counts: four clocks a cycle in the
// simulator's 32-bit counter, with room left for a run that goes past its
// end before simrun looks.
const unsigned long kClockCountedCycles = 1ul << 28;

// Whether the program may reset the clock: a RESET instruction anywhere in
// its words (data words that happen to look like one count too). Nothing
// else does while simrun runs it, and neither core writes its own program
// memory.
bool MayReset(const RunSetup& setup, bool pic18) {
  const uint16_t reset = pic18 ? 0x00FF : 0x0001;
  for (const auto& word : setup.words)
    if (word.second == reset) return true;
  return false;
}

// Cycles run, for a program that cannot reset: the simulator's clock
// counts four a cycle from the reset before the run. Under the lock.
unsigned long ClockCycles() {
  int clock = 0;
  g_sim.get_clk(&clock);
  return static_cast<unsigned long>(static_cast<unsigned>(clock)) / 4;
}

// A run supervised by the clock that is so long that not even the fastest
// simulator could reach its end before a first look many times late starts
// without the callback: then what it executes does not depend on when the
// looks come, and one that a breakpoint ends long before its count never
// takes the callback at all.
const double kFirstLook = 0.001;  // seconds after the start
// The most cycles per second any simulator could run: the speed assumed
// until the run has been seen without the callback.
const double kFastestRate = 1e9;

bool StartsUncounted(unsigned long limit) {
  const double kFirstLookLate = 16;  // times
  return limit > kFastestRate * kFirstLook * kFirstLookLate;
}

enum class Supervised { kEnded, kOvershot, kTimedOut };

// Watches a run that StartRun began, for a program that cannot reset. The
// instruction callback costs the simulator a host call every cycle, and
// the clock tells the cycles run as well while the program cannot reset
// it: so the callback is taken out while the run is far from its end, and
// put back, counting on from the clock, before it gets near. simrun looks
// (holding the simulator lock, so between two instructions) how far the
// run has come and how fast it goes without the callback (until it has
// seen that, as fast as any simulator could); each look costs the
// simulator a pause, so the next is planned for half the time the run
// still needs at twice that speed. The callback goes back in once the end
// is nearer than a look could come late (three times the latest lateness
// seen, at least a millisecond). Should a look still come too late (the
// run went past its end, or a breakpoint stopped it there), the run is
// kOvershot and must be made again with the callback throughout: the
// result is then the same, only slower.
Supervised Supervise(unsigned long limit, int* status) {
  using Clock = std::chrono::steady_clock;
  const double kLongestLook = 0.2, kShortestLook = 0.0002, kMinSlack = 0.0005;  // seconds
  const auto give_up = Clock::now() + std::chrono::milliseconds(kStatusWaitMs);
  bool counting = !StartsUncounted(limit);  // the callback is in
  bool near = false;        // it is back in for the end: no more looks
  bool span_free = !counting;  // the callback was out since the last look
  double rate = 0;          // the most cycles per second seen without the callback
  double late = 0;          // the most a look came after its time, in seconds
  double planned = kFirstLook;
  bool looked = false;
  auto last = Clock::now();
  unsigned long last_done = 0;
  for (;;) {
    const auto wait = near ? std::chrono::microseconds(std::chrono::milliseconds(kStatusWaitMs))
                           : std::chrono::microseconds(static_cast<long>(planned * 1e6));
    if (WaitForStatusFor({3, 6}, wait, status)) {
      if (counting) return Supervised::kEnded;
      g_sim.wait_for_lock();
      const unsigned long done = ClockCycles();
      g_sim.unlock();
      if (done > limit) return Supervised::kOvershot;
      g_cycles_run = done;
      return Supervised::kEnded;
    }
    if (near || Clock::now() > give_up) return Supervised::kTimedOut;
    g_sim.wait_for_lock();
    const unsigned long done = counting ? g_cycles_run : ClockCycles();
    const auto now = Clock::now();
    const double span = std::chrono::duration<double>(now - last).count();
    // The first look only starts the measure: the run began before.
    if (looked && span_free && span > 0 && done > last_done) rate = std::max(rate, (done - last_done) / span);
    late = std::max(late, span - planned);
    if (getenv("SIMRUN_TRACE")) fprintf(stderr, "look %.6f planned %.6f done %lu\n", span, planned, done);
    looked = true;
    last = now;
    last_done = done;
    if (!counting && done >= limit) {
      g_sim.unlock();
      return Supervised::kOvershot;
    }
    const double left = done < limit ? static_cast<double>(limit - done) : 0;
    const double to_end = left / (rate > 0 ? 2 * rate : kFastestRate);
    const double slack = std::max(kMinSlack, 3 * late);
    if (to_end > slack + kShortestLook) {
      if (counting) g_sim.remove_inst_callback(&OnInstruction, 0);
      counting = false;
      span_free = true;
      planned = std::min(kLongestLook, std::max(kShortestLook, (to_end - slack) / 2));
    } else {
      if (!counting) {
        g_cycles_run = done;
        g_sim.set_inst_callback(&OnInstruction, 0);
      }
      counting = true;
      near = true;
      if (getenv("SIMRUN_TRACE")) fprintf(stderr, "near: left %.0f rate %.0f late %.6f\n", left, rate, late);
    }
    g_sim.unlock();
  }
}

// The -p pin's driver: a thread that sets the connection's voltage every
// millisecond under the simulator lock, as a plug-in's thread does, until
// stopped.
class PinDriver {
 public:
  ~PinDriver() { Stop(); }
  void Start(void* connection) {
    connection_ = connection;
    g_sim.add_pin_callback(connection_, &OnPinVoltage, 0, 0);
    thread_ = std::thread([this] {
      int millivolts = 0;
      std::unique_lock<std::mutex> g(mutex_);
      while (!cv_.wait_for(g, std::chrono::milliseconds(1), [this] { return stop_; })) {
        millivolts = 5000 - millivolts;
        g_sim.wait_for_lock();
        g_sim.set_connection_v(connection_, millivolts);
        g_sim.unlock();
      }
    });
  }
  void Stop() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard<std::mutex> g(mutex_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }

 private:
  // The plug-in's view of the pin; nothing to do with it here.
  static void OnPinVoltage(void*, int, int, int) {}

  void* connection_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool stop_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  std::string library, device, hex_path, pin;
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
    } else if (arg == "-p") {
      if (!value(&pin)) return Usage();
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
  RunSetup setup;
  setup.tgx_path = tgx_path;
  setup.breakpoint = breakpoint;
  // PIC18 program memory is byte addressed; the 14-bit cores take word
  // addresses (the HEX holds two bytes per word).
  for (const auto& word : ProgramWords(image))
    setup.words.emplace_back(static_cast<int>(pic18 ? word.first : word.first / 2), word.second);
  if (g_sim.set_target(tgx_path.c_str()) != 0) return Fail("the simulator could not set up '" + device + "'");
  for (size_t i = 0; i < addresses.size(); ++i)
    if (!HasRegister(static_cast<int>(addresses[i])))
      return Fail("bad data address '" + address_texts[i] + "': not in the data memory of " + device);
  // The pin's connection belongs to the device: a fresh device needs a new one.
  auto connect = [&](void** connection) {
    *connection = nullptr;
    if (pin.empty()) return true;
    if (g_sim.make_connection(pin.c_str(), connection) != 0 || !*connection) return false;
    g_sim.set_connection_r(*connection, 100);  // a source that drives an input pin
    return true;
  };
  void* connection = nullptr;
  if (!connect(&connection)) return Fail("no pin '" + pin + "' on " + device);
  g_cycle_limit = cycles;
  const bool supervise = cycles <= kClockCountedCycles && !MayReset(setup, pic18);
  std::string failure = StartRun(setup, !supervise || !StartsUncounted(cycles));
  if (!failure.empty()) return Fail(failure);
  std::unique_ptr<PinDriver> driver(new PinDriver);
  if (connection) driver->Start(connection);
  int status = 0;
  Supervised supervised = Supervised::kEnded;
  if (supervise) {
    supervised = Supervise(cycles, &status);
  } else if (!WaitForStatus({3, 6}, &status)) {
    supervised = Supervised::kTimedOut;
  }
  if (supervised == Supervised::kOvershot) {
    // The same run again from the start, counted by the callback
    // throughout.
    g_sim.stop();
    if (!WaitForStatus({3}, &status)) return Fail("the simulator did not stop");
    driver.reset(new PinDriver);
    // A fresh device, as at the first start.
    if (g_sim.set_target(tgx_path.c_str()) != 0) return Fail("the simulator could not set up '" + device + "'");
    if (!connect(&connection)) return Fail("no pin '" + pin + "' on " + device);
    failure = StartRun(setup, true);
    if (!failure.empty()) return Fail(failure);
    if (connection) driver->Start(connection);
    if (!WaitForStatus({3, 6}, &status)) supervised = Supervised::kTimedOut;
  }
  if (getenv("SIMRUN_TRACE")) fprintf(stderr, "end %d\n", int(supervised));
  driver->Stop();
  if (supervised == Supervised::kTimedOut) return Fail("the simulator did not stop");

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
