/*
 * Runs a PIC program in a simulator library loaded at run time and offers its registers, clock and
 * pins through integer handles. Open has to succeed first, since it binds the functions nearly
 * every other method calls; LoadHex, PowerOnReset and Run follow. The library's loop has a thread
 * of its own, and its callbacks are static functions that reach the object through g_instance.
 * Statuses pass through a queue under status_mutex_ to WaitForStatus, while connections and pin
 * registrations are kept under mutex_, which is released before the library is called.
 */
#include "simulator_backend.h"

#include <chrono>

#include "core/sim_binding.h"
#include "cstring.h"
#include "intel_hex.h"
#include "tgx/tgx_library.h"

namespace plughost {
namespace {

// The object constructed last; the library's callbacks go to it alone and do nothing while this is
// null.
SimulatorBackend* g_instance = nullptr;
// Ten minutes, counted afresh for each wait.
const int kStatusWaitMs = 600000;
const int kPcHandle = 0x40000000;  // register handles are addresses + 1 below it

}  // namespace

struct SimulatorBackend::Functions : tarvix::SimFunctions {};

SimulatorBackend::SimulatorBackend() : sim_(new Functions) { g_instance = this; }

SimulatorBackend::~SimulatorBackend() {
  // Tested because Open may have failed, or never been called, before the functions were bound.
  if (sim_->cleanup) sim_->cleanup();
  // Destroying a thread that is still joinable would end the process, and the functions in sim_
  // must outlive the loop that may use them.
  if (loop_.joinable()) loop_.join();
  if (g_instance == this) g_instance = nullptr;
  delete sim_;
}

// Finds the device's description, picks and loads the simulator library for its core, starts the
// library's loop and sets the target. False leaves the reason in *error; a loop already started by
// then keeps running until the destructor. `bin_folder` must end with a slash, because names are
// appended to it directly.
bool SimulatorBackend::Open(const std::string& bin_folder, const std::string& device, std::string library,
                            std::string* error) {
  tarvix::tgx::TgxLibrary tgx_lib;
  if (!tgx_lib.Load(bin_folder, error)) return false;
  std::string tgx_name;
  if (!tgx_lib.TgxFromName(bin_folder + "config/map.txt", device, &tgx_name, error)) {
    *error = "unknown device '" + device + "': " + *error;
    return false;
  }
  std::string tgx_path = bin_folder + "config/" + tgx_name;
  if (!tgx_lib.ParseTgx(tgx_path, &description_, error)) return false;
  tgx_lib.Unload();
  pic18_ = description_.instructionSet == tarvix::tgx::PIC18 || description_.instructionSet == tarvix::tgx::PIC18_EXT;
  // A library named by the caller wins; only an empty name is filled in from the instruction set.
  if (library.empty()) {
    if (pic18_) {
      library = "libemulon16.so";
    } else if (description_.instructionSet == tarvix::tgx::PIC16_EXT) {
      library = "libemulon14x.so";
    } else {
      *error = "no simulator for the core of '" + device + "'";
      return false;
    }
  }
  // A bare file name is looked for in bin_folder, while one containing a slash is used as given.
  if (library.find('/') == std::string::npos) library = bin_folder + library;
  if (!library_.Open(library, error)) {
    *error = "cannot load " + library + ": " + *error;
    return false;
  }
  std::string missing;
  if (!sim_->Bind(library_, &missing)) {
    *error = library + " lacks " + missing;
    return false;
  }
  void* loop_procedure = nullptr;
  void* loop_context = nullptr;
  if (sim_->init(&loop_procedure, &loop_context) != 0) {
    *error = "the simulator could not be created";
    return false;
  }
  // The lambda copies both pointers, as the locals are gone once Open returns.
  loop_ = std::thread([loop_procedure, loop_context] {
    reinterpret_cast<SimLoopProc>(loop_procedure)(loop_context);
  });
  // Registered before set_target, so statuses that call brings about are queued as well.
  sim_->set_status_callback(&SimulatorBackend::OnStatus, 0);
  if (sim_->set_target(tgx_path.c_str()) != 0) {
    *error = "the simulator could not set up '" + device + "'";
    return false;
  }
  return true;
}

bool SimulatorBackend::LoadHex(const std::string& path, std::string* error) {
  std::string text;
  if (!tarvix::platform::ReadWholeFile(path, &text)) {
    *error = "cannot read '" + path + "'";
    return false;
  }
  std::map<uint32_t, uint8_t> image;
  // The whole file is parsed before the first word is written, so a bad file leaves program memory
  // as it was.
  if (!tarvix::ReadIntelHex(text, &image, error)) {
    *error = path + ": " + *error;
    return false;
  }
  // PIC18 program memory is byte addressed; the 14-bit cores take words.
  for (const auto& word : tarvix::ProgramWords(image))
    sim_->set_prog_mem(static_cast<int>(pic18_ ? word.first : word.first / 2), word.second);
  // The words are keyed by byte address: 0x10 is passed on as 0x10 for PIC18 and as 8 for a 14-bit
  // core.
  return true;
}

bool SimulatorBackend::PowerOnReset(std::string* error) {
  sim_->power_on_reset();
  int status = 0;
  // Statuses queued ahead of the wanted one are thrown away, so nothing left from earlier is
  // mistaken for the result of a later Run.
  if (!WaitForStatus({5}, nullptr, &status)) {
    *error = "the simulator did not reset";
    return false;
  }
  return true;
}

// Blocks until the simulator reports a stop, calling `pump` on this thread about every 10 ms
// meanwhile. The limit counts instruction callbacks: 1000 asks for the stop at the thousandth, and
// 0 at the first.
bool SimulatorBackend::Run(unsigned long cycles, std::function<void(int)> on_clock, const std::function<void()>& pump,
                           std::string* error) {
  on_clock_ = std::move(on_clock);
  cycle_limit_ = cycles;
  // These must be reset before the instruction callback is registered, since OnInstruction reads
  // them. A stop requested before this point is forgotten.
  stop_sent_ = false;
  stop_requested_ = false;
  cycles_run_ = 0;
  sim_->set_inst_callback(&SimulatorBackend::OnInstruction, 0);
  // A clock callback makes the simulator step phase by phase: asked for
  // only when someone listens.
  if (on_clock_) sim_->set_clk_callback(&SimulatorBackend::OnClockTick, 0);
  sim_->run();
  int status = 0;
  bool stopped = WaitForStatus({3, 6}, pump, &status);
  if (on_clock_) sim_->remove_clk_callback(&SimulatorBackend::OnClockTick, 0);
  sim_->remove_inst_callback(&SimulatorBackend::OnInstruction, 0);
  if (!stopped) *error = "the simulator did not stop";
  return stopped;
}

void SimulatorBackend::OnStatus(int status, int) {
  SimulatorBackend* self = g_instance;
  if (!self) return;
  std::lock_guard<std::mutex> g(self->status_mutex_);
  self->statuses_.push_back(status);
  self->status_cv_.notify_all();
}

void SimulatorBackend::OnClockTick(int, int clock) {
  SimulatorBackend* self = g_instance;
  if (self && self->on_clock_) self->on_clock_(clock);
}

void SimulatorBackend::OnInstruction(int, int) {
  SimulatorBackend* self = g_instance;
  if (!self) return;
  unsigned long run = ++self->cycles_run_;
  // More instructions may be reported between the request and the actual halt; stop_sent_ keeps
  // the stop from being sent again for each.
  if (!self->stop_sent_ && (run >= self->cycle_limit_ || self->stop_requested_)) {
    self->stop_sent_ = true;
    self->sim_->stop();
  }
}

// Takes statuses off the queue in order, dropping unwanted ones, and leaves those behind the match
// for the next call. With 1, 3, 6 queued and {3, 6} wanted, 1 is dropped, 3 returned and 6 kept.
bool SimulatorBackend::WaitForStatus(const std::vector<int>& wanted, const std::function<void()>& pump, int* got) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStatusWaitMs);
  for (;;) {
    {
      std::unique_lock<std::mutex> g(status_mutex_);
      while (!statuses_.empty()) {
        int s = statuses_.front();
        statuses_.pop_front();
        for (int w : wanted)
          if (s == w) {
            *got = s;
            return true;
          }
      }
      // Looked at only once the queue is empty, so a status that came just in time still counts.
      if (std::chrono::steady_clock::now() >= deadline) return false;
      // May wake early or for nothing; the loop simply looks at the queue again. The short wait
      // keeps `pump` running regularly.
      status_cv_.wait_for(g, std::chrono::milliseconds(pump ? 10 : 1000));
    }
    // Called without the lock, so OnStatus can queue statuses while the pump is busy.
    if (pump) pump();
  }
}

// Zero means no such register, which is why addresses are shifted by one: address 0 gets handle 1.
// Case is ignored, and the first register of that name wins.
int SimulatorBackend::RegisterHandle(const std::string& name) {
  if (uilayer::EqualNoCase(name, "pc")) return kPcHandle;
  for (const auto& r : description_.sfRegisters)
    if (!r.addresses.empty() && uilayer::EqualNoCase(r.name, name)) return static_cast<int>(r.addresses[0]) + 1;
  return 0;
}

int SimulatorBackend::GetRegister(int handle) {
  if (handle == kPcHandle) {
    int pc = 0;
    sim_->get_pc(&pc);
    return pc;
  }
  // An invalid handle reads as 0, which the caller cannot tell from a register holding 0.
  if (handle <= 0) return 0;
  unsigned char value = 0;
  sim_->get_reg(handle - 1, &value);
  return value;
}

void SimulatorBackend::SetRegister(int handle, int value) {
  if (handle == kPcHandle)
    sim_->set_pc(value);
  else if (handle > 0)
    sim_->set_reg(handle - 1, value);
}

// Turns any alias of a pin into the first name listed for it, ignoring case: with the names RA0
// and AN0 listed in that order, "an0" gives "RA0". An unknown name gives an empty string.
std::string SimulatorBackend::ResolvePin(const std::string& name) const {
  if (name.empty()) return std::string();
  if (uilayer::EqualNoCase(name, "VDD") || uilayer::EqualNoCase(name, "VSS")) return uilayer::EqualNoCase(name, "VDD") ? "VDD" : "VSS";
  std::vector<const tarvix::tgx::Port*> ports{&description_.gpio};
  for (const auto& p : description_.ports) ports.push_back(&p);
  for (const auto* port : ports)
    for (const auto& aliases : port->pinNames)
      for (const auto& alias : aliases)
        if (!aliases.empty() && uilayer::EqualNoCase(alias, name)) return aliases.front();
  return std::string();
}

// Zero means failure. The caller gets a number and never the library's pointer, so a released
// connection is simply not found later.
int SimulatorBackend::MakeConnection(const std::string& pin) {
  std::string own = ResolvePin(pin);
  if (own.empty()) return 0;
  void* pointer = nullptr;
  if (sim_->make_connection(own.c_str(), &pointer) != 0 || !pointer) return 0;
  std::lock_guard<std::mutex> g(mutex_);
  int c = next_connection_++;
  connections_[c] = pointer;
  return c;
}

void* SimulatorBackend::ConnectionPointer(int connection) {
  std::lock_guard<std::mutex> g(mutex_);
  auto it = connections_.find(connection);
  return it == connections_.end() ? nullptr : it->second;
}

void SimulatorBackend::ReleaseConnection(int connection) {
  void* pointer = nullptr;
  // Collected under the lock but removed from the library after it, because OnPinVoltage takes
  // mutex_ too and a library call made while holding it could deadlock.
  std::vector<std::pair<int, Registration>> dropped;
  {
    std::lock_guard<std::mutex> g(mutex_);
    auto it = connections_.find(connection);
    if (it == connections_.end()) return;
    pointer = it->second;
    connections_.erase(it);
    for (auto r = registrations_.begin(); r != registrations_.end();)
      if (r->second.connection == connection) {
        dropped.push_back(*r);
        r = registrations_.erase(r);
      } else {
        ++r;
      }
  }
  for (const auto& r : dropped)
    sim_->remove_pin_callback(pointer, &SimulatorBackend::OnPinVoltage, r.first, r.second.extra);
  // Comes last, since removing the callbacks still needs the pointer.
  sim_->release_connection(pointer);
}

void SimulatorBackend::SetConnectionV(int connection, int millivolts) {
  if (void* p = ConnectionPointer(connection)) sim_->set_connection_v(p, millivolts);
}

void SimulatorBackend::SetConnectionR(int connection, int ohms) {
  if (void* p = ConnectionPointer(connection)) sim_->set_connection_r(p, ohms);
}

int SimulatorBackend::GetPinV(int connection) {
  int millivolts = 0;
  if (void* p = ConnectionPointer(connection)) sim_->get_pin_v(p, &millivolts);
  return millivolts;
}

void SimulatorBackend::AddPinCallback(int connection, PinVChangeCallBack callback, void* user, int extra) {
  void* pointer = ConnectionPointer(connection);
  if (!pointer || !callback) return;
  int id;
  {
    std::lock_guard<std::mutex> g(mutex_);
    id = next_registration_++;
    // Stored before the library hears of it, so a callback that fires at once already finds its
    // entry.
    registrations_[id] = {connection, callback, user, extra};
  }
  // The library's user value is an int, too small for a pointer, so it carries the registration's
  // id instead.
  sim_->add_pin_callback(pointer, &SimulatorBackend::OnPinVoltage, id, extra);
}

void SimulatorBackend::RemovePinCallback(int connection, PinVChangeCallBack callback, void* user, int extra) {
  void* pointer = nullptr;
  int id = 0;
  {
    std::lock_guard<std::mutex> g(mutex_);
    auto c = connections_.find(connection);
    if (c == connections_.end()) return;
    pointer = c->second;
    // All four values must match, and only one entry goes per call, so a callback added twice has
    // to be removed twice.
    for (auto r = registrations_.begin(); r != registrations_.end(); ++r)
      if (r->second.connection == connection && r->second.callback == callback && r->second.user == user &&
          r->second.extra == extra) {
        id = r->first;
        registrations_.erase(r);
        break;
      }
  }
  if (id) sim_->remove_pin_callback(pointer, &SimulatorBackend::OnPinVoltage, id, extra);
}

void SimulatorBackend::OnPinVoltage(void*, int millivolts, int user, int extra) {
  SimulatorBackend* self = g_instance;
  if (!self) return;
  Registration r;
  {
    std::lock_guard<std::mutex> g(self->mutex_);
    auto it = self->registrations_.find(user);
    // A change that arrives after its registration was removed is dropped.
    if (it == self->registrations_.end()) return;
    r = it->second;
  }
  // Runs on a copy and without the lock, so the callback may itself add or remove callbacks and
  // set voltages, all of which take mutex_.
  r.callback(r.connection, millivolts, r.user, extra);
}

int SimulatorBackend::Clock() {
  int ticks = 0;
  sim_->get_clk(&ticks);
  return ticks;
}

void SimulatorBackend::Lock() { sim_->wait_for_lock(); }
void SimulatorBackend::Unlock() { sim_->unlock(); }

}  // namespace plughost
