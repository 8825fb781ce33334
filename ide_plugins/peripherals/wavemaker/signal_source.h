// The signal generator's source: one period of a DC, sine, square or
// triangle signal precomputed as steps (start tick within the period,
// millivolts), walked one step per clock call, driving one pin through 5
// ohms whenever the level changes. A plain class over the host services;
// `refresh` tells the window to repaint without waiting for it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plugin_services.h"

namespace wavemaker {

enum SignalType { kDc = 0, kSine = 1, kSquare = 2, kTriangle = 3 };

struct Step {
  int32_t start;
  int32_t millivolts;
};

const int kMaxSteps = 5000;

class CSignalSource {
 public:
  // The services may be bound later, before the first use that needs them.
  CSignalSource(const peripherals::PluginServices* services, std::function<void()> refresh);

  void BuildTable();
  void OnClock(int ticks);
  void Restart();
  void SetClockRate(int ticks_per_second);
  void Connect();
  void Release();
  // The settings text: amplitude, offset, frequency, type and pin name, each
  // followed by a space (the caller adds the NUL).
  std::string WriteSettings();
  // From the text; unreadable numbers give the defaults. False then.
  bool ReadSettings(const std::string& text);

  void SetAmplitude(int millivolts);
  void SetOffset(int millivolts);
  void SetFrequency(int tenths_of_hertz);
  void SetType(int type);
  void SetPin(const std::string& name);
  int amplitude();
  int offset();
  int frequency();
  int type();
  std::string pin();

  int level() const { return level_; }
  int period() const { return period_; }
  int step_count() const { return step_count_; }
  std::vector<Step> table() const { return std::vector<Step>(table_.begin(), table_.begin() + step_count_); }

 private:
  class Guard;
  void DriveLevel();

  const peripherals::PluginServices* services_;
  std::function<void()> refresh_;
  int amplitude_ = 0;
  int offset_ = 0;
  int level_ = 0;
  int frequency_ = 1;
  int type_ = kSine;
  int step_count_ = 0;
  int period_ = 0;
  uint32_t period_start_ = 0;
  int step_index_ = 0;
  bool restart_ = false;
  int clock_rate_ = 0;
  std::string pin_;
  std::vector<Step> table_;
  int connection_ = 0;
};

}  // namespace wavemaker
