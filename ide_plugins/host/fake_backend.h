// A simulated device without a simulator, for tests: ports A to E of eight
// pins and the supply pins. A pin's voltage is Σ(V/R)/Σ(1/R) over the
// connections that drive it, the port's own driver included while the
// pin's TRIS bit is clear (a strong source at 0 or 5,000 mV following the
// port bit). Callbacks run on the thread that changed the pin.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "peripheral_backend.h"

namespace plughost {

class FakeBackend : public PeripheralBackend {
 public:
  FakeBackend();

  // Test controls.
  void SetClock(int ticks);
  void SetPortBit(char port, int bit, bool high);  // the port register's bit
  void SetTrisBit(char port, int bit, bool input);

  int RegisterHandle(const std::string& name) override;
  int GetRegister(int handle) override;
  void SetRegister(int handle, int value) override;
  int MakeConnection(const std::string& pin) override;
  void ReleaseConnection(int connection) override;
  void SetConnectionV(int connection, int millivolts) override;
  void SetConnectionR(int connection, int ohms) override;
  int GetPinV(int connection) override;
  void AddPinCallback(int connection, PinVChangeCallBack callback, void* user, int extra) override;
  void RemovePinCallback(int connection, PinVChangeCallBack callback, void* user, int extra) override;
  int Clock() override;
  void Lock() override { mutex_.lock(); }
  void Unlock() override { mutex_.unlock(); }

  // The pin's voltage as the formula gives it (for tests), by name.
  int PinVoltage(const std::string& pin);

 private:
  struct Source {
    int millivolts = 0;
    int ohms = -1;  // -1: not driving
  };
  struct Registration {
    int connection;
    PinVChangeCallBack callback;
    void* user;
    int extra;
  };
  struct Pin {
    std::string name;
    char port = 0;  // 0 for a supply pin
    int bit = 0;
    int fixed_millivolts = -1;  // supply pins
    int last_millivolts = 0;
  };

  int VoltageOf(size_t pin) const;
  // Recomputes every pin and calls the callbacks of those that changed.
  void Settle();
  int& PortRegister(char port) { return registers_[port - 'A']; }
  int& TrisRegister(char port) { return registers_[8 + (port - 'A')]; }
  int PortValue(char port) const { return registers_[port - 'A']; }
  int TrisValue(char port) const { return registers_[8 + (port - 'A')]; }

  std::recursive_mutex mutex_;
  std::vector<Pin> pins_;
  std::map<int, std::pair<size_t, Source>> connections_;  // connection -> pin, source
  std::vector<Registration> callbacks_;
  int registers_[16] = {};
  int next_connection_ = 1;
  int clock_ = 0;
};

}  // namespace plughost
