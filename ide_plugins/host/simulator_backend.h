// The services over a simulator library (libemulon16.so, libemulon14x.so):
// 32-bit connection handles mapped to the simulator's connection pointers,
// callback registrations to its int user values, register names to the
// device description's addresses, and the simulator's lock. Pin names
// resolve exactly to a whole name or one of its '|' aliases.
#pragma once

#include <atomic>
#include <deque>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "peripheral_backend.h"
#include "platform/platform.h"
#include "tgx/target_description.h"

namespace plughost {

class SimulatorBackend : public PeripheralBackend {
 public:
  SimulatorBackend();
  ~SimulatorBackend() override;
  SimulatorBackend(const SimulatorBackend&) = delete;
  SimulatorBackend& operator=(const SimulatorBackend&) = delete;

  // Finds the device through bin/config/map.txt, loads its simulator
  // (`library` empty: the one for its core) and sets the target.
  bool Open(const std::string& bin_folder, const std::string& device, std::string library, std::string* error);
  bool LoadHex(const std::string& path, std::string* error);
  bool PowerOnReset(std::string* error);
  // Runs `cycles` instruction cycles; `on_clock` gets the clock count at
  // every clock tick (four a cycle), on the simulation thread, after the
  // pins have settled; `pump` runs on the calling thread while it waits.
  // Without `on_clock` the simulator keeps its faster whole-cycle steps.
  bool Run(unsigned long cycles, std::function<void(int ticks)> on_clock, const std::function<void()>& pump,
           std::string* error);
  unsigned long cycles_run() const { return cycles_run_; }
  // From any thread: the running Run ends at the next instruction.
  void RequestStop() { stop_requested_ = true; }
  const tarvix::tgx::TargetDescription& description() const { return description_; }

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
  void Lock() override;
  void Unlock() override;

  // The simulator's own name of a pin, or empty when the device has none.
  std::string ResolvePin(const std::string& name) const;

  struct Functions;

 private:
  struct Registration {
    int connection;
    PinVChangeCallBack callback;
    void* user;
    int extra;
  };
  static void OnStatus(int status, int user);
  static void OnInstruction(int user, int clock);
  static void OnClockTick(int user, int clock);
  static void OnPinVoltage(void* connection, int millivolts, int user, int extra);
  bool WaitForStatus(const std::vector<int>& wanted, const std::function<void()>& pump, int* got);
  void* ConnectionPointer(int connection);

  tarvix::platform::SharedLibrary library_;
  Functions* sim_ = nullptr;
  std::thread loop_;
  tarvix::tgx::TargetDescription description_;
  bool pic18_ = false;

  std::mutex mutex_;  // connections and registrations
  std::map<int, void*> connections_;
  int next_connection_ = 1;
  std::map<int, Registration> registrations_;
  int next_registration_ = 1;

  std::mutex status_mutex_;
  std::condition_variable status_cv_;
  std::deque<int> statuses_;

  std::atomic<unsigned long> cycles_run_{0};
  unsigned long cycle_limit_ = 0;
  bool stop_sent_ = false;
  std::atomic<bool> stop_requested_{false};
  std::function<void(int)> on_clock_;
};

}  // namespace plughost
