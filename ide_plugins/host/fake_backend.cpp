#include "fake_backend.h"

#include <algorithm>
#include <cmath>

#include "cstring.h"

namespace plughost {
namespace {
// The port driver: a strong source, as an output pin is.
const double kDriverOhms = 25.0;
// What an undriven pin reads.
const int kFloatingMillivolts = 0;
}  // namespace

FakeBackend::FakeBackend() {
  for (char port = 'A'; port <= 'E'; ++port) {
    for (int bit = 0; bit < 8; ++bit) pins_.push_back({std::string("R") + port + char('0' + bit), port, bit, -1, 0});
    TrisRegister(port) = 0xFF;
  }
  pins_.push_back({"VDD", 0, 0, 5000, 5000});
  pins_.push_back({"VSS", 0, 0, 0, 0});
}

void FakeBackend::SetClock(int ticks) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  clock_ = ticks;
}

void FakeBackend::SetPortBit(char port, int bit, bool high) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  int& r = PortRegister(port);
  r = high ? (r | (1 << bit)) : (r & ~(1 << bit));
  Settle();
}

void FakeBackend::SetTrisBit(char port, int bit, bool input) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  int& r = TrisRegister(port);
  r = input ? (r | (1 << bit)) : (r & ~(1 << bit));
  Settle();
}

// Handles: 1..8 port registers, 9..16 TRIS registers.
int FakeBackend::RegisterHandle(const std::string& name) {
  if (name.size() == 5 && uilayer::EqualNoCase(name.substr(0, 4), "port")) {
    char port = uilayer::AsciiUpper(name[4]);
    if (port >= 'A' && port <= 'E') return 1 + (port - 'A');
  }
  if (name.size() == 5 && uilayer::EqualNoCase(name.substr(0, 4), "tris")) {
    char port = uilayer::AsciiUpper(name[4]);
    if (port >= 'A' && port <= 'E') return 9 + (port - 'A');
  }
  return 0;
}

int FakeBackend::GetRegister(int handle) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  if (handle < 1 || handle > 16) return 0;
  return registers_[handle - 1];
}

void FakeBackend::SetRegister(int handle, int value) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  if (handle < 1 || handle > 16) return;
  registers_[handle - 1] = value & 0xFF;
  Settle();
}

int FakeBackend::MakeConnection(const std::string& pin) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  for (size_t i = 0; i < pins_.size(); ++i)
    if (uilayer::EqualNoCase(pins_[i].name, pin)) {
      int c = next_connection_++;
      connections_[c] = {i, Source()};
      return c;
    }
  return 0;
}

void FakeBackend::ReleaseConnection(int connection) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  if (!connections_.erase(connection)) return;
  std::vector<Registration> kept;
  for (const auto& r : callbacks_)
    if (r.connection != connection) kept.push_back(r);
  callbacks_.swap(kept);
  Settle();
}

void FakeBackend::SetConnectionV(int connection, int millivolts) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  auto it = connections_.find(connection);
  if (it == connections_.end()) return;
  it->second.second.millivolts = millivolts;
  Settle();
}

void FakeBackend::SetConnectionR(int connection, int ohms) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  auto it = connections_.find(connection);
  if (it == connections_.end()) return;
  it->second.second.ohms = ohms;
  Settle();
}

int FakeBackend::GetPinV(int connection) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  auto it = connections_.find(connection);
  return it == connections_.end() ? 0 : VoltageOf(it->second.first);
}

void FakeBackend::AddPinCallback(int connection, PinVChangeCallBack callback, void* user, int extra) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  if (!connections_.count(connection) || !callback) return;
  callbacks_.push_back({connection, callback, user, extra});
}

void FakeBackend::RemovePinCallback(int connection, PinVChangeCallBack callback, void* user, int extra) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  for (auto it = callbacks_.begin(); it != callbacks_.end(); ++it)
    if (it->connection == connection && it->callback == callback && it->user == user && it->extra == extra) {
      callbacks_.erase(it);
      return;
    }
}

int FakeBackend::Clock() {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  return clock_;
}

int FakeBackend::PinVoltage(const std::string& pin) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  for (size_t i = 0; i < pins_.size(); ++i)
    if (pins_[i].name == pin) return VoltageOf(i);
  return 0;
}

int FakeBackend::VoltageOf(size_t index) const {
  const Pin& pin = pins_[index];
  if (pin.fixed_millivolts >= 0) return pin.fixed_millivolts;
  double conductance = 0, current = 0;
  auto add = [&](double millivolts, double ohms) {
    // A source of no resistance decides the pin alone; keep it finite.
    double g = 1.0 / std::max(ohms, 1e-3);
    conductance += g;
    current += millivolts * g;
  };
  if (!(TrisValue(pin.port) & (1 << pin.bit))) add((PortValue(pin.port) & (1 << pin.bit)) ? 5000 : 0, kDriverOhms);
  for (const auto& c : connections_)
    if (c.second.first == index && c.second.second.ohms >= 0) add(c.second.second.millivolts, c.second.second.ohms);
  if (conductance == 0) return kFloatingMillivolts;
  return static_cast<int>(std::lround(current / conductance));
}

void FakeBackend::Settle() {
  for (size_t i = 0; i < pins_.size(); ++i) {
    int v = VoltageOf(i);
    if (v == pins_[i].last_millivolts) continue;
    pins_[i].last_millivolts = v;
    // A callback may add or remove registrations: walk a copy.
    std::vector<Registration> registrations = callbacks_;
    for (const auto& r : registrations) {
      auto c = connections_.find(r.connection);
      if (c != connections_.end() && c->second.first == i) r.callback(r.connection, v, r.user, r.extra);
    }
  }
}

}  // namespace plughost
