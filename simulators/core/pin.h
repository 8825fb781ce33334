// The analog pin model: each pin is a node where its own driver and any
// number of outside connections (voltage sources behind a resistance) meet.
// A pin's voltage is solved from them in closed form whenever one changes,
// and its digital value follows the voltage through two thresholds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arc_stream.h"

namespace tarvix {
namespace sim {

class CPin;
class CPinArray;

using PinVChangeFn = void (*)(void* connection, int millivolts, int user, int extra);
struct PinVCallback {
  void* connection = nullptr;
  PinVChangeFn fn = nullptr;
  int user = 0;
  int extra = 0;
  bool operator==(const PinVCallback& o) const {
    return connection == o.connection && fn == o.fn && user == o.user && extra == o.extra;
  }
};

// fn(context, extra, null): a pin's voltage changed.
using PinObserverFn = void (*)(void* context, int extra, void* unused);
struct PinObserver {
  void* context = nullptr;
  PinObserverFn fn = nullptr;
  int extra = 0;
  bool operator==(const PinObserver& o) const {
    return context == o.context && fn == o.fn && extra == o.extra;
  }
};

// A voltage source behind a resistance, joined to one pin.
class CConnection {
 public:
  static constexpr double kHighImpedanceOhms = 1e8;

  explicit CConnection(CPin* pin);
  CPin* pin() const { return pin_; }
  int32_t millivolts() const { return millivolts_; }
  double ohms() const { return ohms_; }
  double conductance() const { return conductance_; }

  // Both queue the pin when the value changes; a resistance of -1 is high
  // impedance (and queues every time), 0 does not conduct.
  void SetMillivolts(int32_t mv);
  void SetOhms(int32_t ohms);

 private:
  CPin* pin_;
  int32_t millivolts_ = 0;
  double ohms_ = 0;
  double conductance_;
};

struct DrivePair {
  int32_t r = -1;
  int32_t v = 0;
};

class CPin : public CXArchive {
 public:
  // A supply pin when supply_mv is given: never analog, always driving it.
  explicit CPin(const std::string& name);
  static std::unique_ptr<CPin> Supply(const std::string& name, int32_t millivolts);
  ~CPin() override;

  const std::string& name() const { return name_; }
  void archive(CArcStream& stream) override;

  void Queue();
  void Solve();

  void AddObserver(const PinObserver& o) { observers_.push_back(o); }
  void RemoveObserver(const PinObserver& o);
  CConnection* AddConnection();
  // Takes the connection out of the pin and frees it; false when it is not one of the pin's.
  bool RemoveConnection(CConnection* c);
  std::vector<PinVCallback>& voltage_callbacks() { return voltage_callbacks_; }
  CConnection& own() { return own_; }

  void set_owner(CPinArray* owner) { owner_ = owner; }
  void clear_queued() { queued_ = 0; }

  // Sets the fields and queues the pin when one changes.
  void SetLatch(uint8_t bit);
  void SetInput(uint8_t input);
  void SetMode(int32_t mode);
  void SetOverride(uint8_t active, uint8_t value);
  void SetParameters(DrivePair high, DrivePair low, int32_t high_threshold, int32_t low_threshold,
                     DrivePair input);

  DrivePair high, low, input_pair, analog;
  int32_t high_threshold = 0, low_threshold = 0;
  uint8_t digital = 0;
  uint8_t latch = 0;
  uint8_t input = 0;
  int32_t mode = 0;
  uint8_t supply = 0;
  uint8_t override_active = 0;
  uint8_t override_value = 0;
  int32_t voltage = 0;

 private:
  void SelectPinDrive();

  uint8_t queued_ = 0;
  std::vector<PinObserver> observers_;
  CConnection own_;
  std::vector<CConnection*> connections_;  // own first; outside ones owned here
  std::vector<PinVCallback> voltage_callbacks_;
  std::string name_;
  CPinArray* owner_ = nullptr;
};

// The device's pins with their evaluation queue.
class CPinArray {
 public:
  size_t size() const { return pins_.size(); }
  CPin* operator[](size_t i) const { return pins_[i].get(); }
  CPin* Add(std::unique_ptr<CPin> pin);
  void Enqueue(CPin* pin) {
    queue_.push_back(pin);
    if (queued_flag_) *queued_flag_ |= queued_bit_;
  }
  // Solves every queued pin once, those queued meanwhile included.
  void SolveQueuedPins();
  bool has_queued() const { return !queue_.empty(); }
  // A bit the array keeps set while pins are queued, so that the owner
  // asks one byte for several things at once.
  void set_queued_flag(uint8_t* flag, uint8_t bit) {
    queued_flag_ = flag;
    queued_bit_ = bit;
    if (has_queued()) *flag |= bit;
  }

 private:
  std::vector<std::unique_ptr<CPin>> pins_;
  std::vector<CPin*> queue_;
  uint8_t* queued_flag_ = nullptr;
  uint8_t queued_bit_ = 0;
};

// Position in `list` at which `name` matches up to the end of the list or a
// "/" or "|"; -1 when none. The match need not start at an entry boundary.
int MatchPinName(const std::string& name, const std::string& list);
// Searches from the last pin to the first.
CPin* FindPinByName(const CPinArray& pins, const std::string& name);
// "ALL=" and the names of the pins, separated by ","; true when the text and
// its terminating zero fit.
bool PinGroupList(const CPinArray& pins, char* buffer, int size);

// Electrical parameter sets of port pins (millivolts, ohms).
extern const DrivePair kPortHigh, kPortLow, kOpenDrainHigh, kInputBias, kPullUp;
constexpr int32_t kPortHighThreshold = 3000;
constexpr int32_t kPortLowThreshold = 1500;

}  // namespace sim
}  // namespace tarvix
