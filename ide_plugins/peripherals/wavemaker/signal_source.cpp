/*
 * Turns the settings into a table of steps and plays it against the host's clock. Changing the
 * signal or clock rate rebuilds the table and asks for a restart, which the next OnClock carries
 * out because only it knows the current tick. OnClock keeps the present level even without a
 * connection, and Connect hands that level to a new pin. Methods that hold the services' lock call
 * others that take it again, so the lock must allow nesting within one thread.
 */
#include "signal_source.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace wavemaker {

// The services' lock, once the services are bound.
class CSignalSource::Guard {
 public:
  // The choice is made once, on entry: services bound while a guard stands cannot cause an Unlock
  // without its Lock.
  explicit Guard(const peripherals::PluginServices* s) : s_(s && s->Lock ? s : nullptr) {
    if (s_) s_->Lock();
  }
  ~Guard() {
    if (s_) s_->Unlock();
  }

 private:
  const peripherals::PluginServices* s_;
};

// The table gets its full size here and is never resized; BuildTable overwrites the first
// step_count_ entries. With the clock rate still 0, this first build leaves no steps.
CSignalSource::CSignalSource(const peripherals::PluginServices* services, std::function<void()> refresh)
    : services_(services), refresh_(std::move(refresh)), table_(kMaxSteps, Step{0, 0}) {
  BuildTable();
}

void CSignalSource::BuildTable() {
  Guard lock(services_);
  int type = type_;
  if (frequency_ > 0) {
    // The frequency is in tenths of a hertz: 4,000,000 / (1000 / 10.0) = 40,000 ticks.
    period_ = static_cast<int>(std::trunc(clock_rate_ / (frequency_ / 10.0)));
  } else {
    // Without a frequency there is nothing to divide by, so the signal becomes a constant level
    // with the longest period an int holds.
    period_ = 2147483647;
    type = kDc;
  }
  // A type no settings window offers builds the DC table.
  if (type < kDc || type > kTriangle) type = kDc;
  // No more steps than ticks: a period of 199 gives 199 steps, one of 40,000 gives 5000 steps of 8
  // ticks.
  step_count_ = std::max(0, std::min(period_, kMaxSteps));
  int half = step_count_ / 2;
  int a2 = amplitude_ / 2;
  for (int i = 0; i < step_count_; ++i) {
    Step& s = table_[static_cast<size_t>(i)];
    // Multiplied as double, since 4999 times the longest period would overflow an int.
    s.start = static_cast<int32_t>(std::trunc(static_cast<double>(i) * period_ / step_count_));
    int level = 0;
    switch (type) {
      case kDc:
        level = amplitude_;
        break;
      case kSine:
        // The amplitude is peak to peak: with 5000 and offset 2500, step 1250 of 5000 gives 1 x
        // 2500 + 2500 = 5000.
        level = static_cast<int>(std::trunc(std::sin(2 * i * 3.1415926536 / step_count_) * a2)) + offset_;
        break;
      case kSquare:
        level = i < half ? offset_ - a2 : offset_ + a2;
        break;
      default:
        // Rises from offset - a2 to offset + a2, then falls back. For amplitude 3000, offset 1000
        // and 5000 steps, step 0 is -500 (limited to 0 below), step 1250 is 1000 and step 2500
        // peaks at 2500.
        level = i < half
                    ? static_cast<int>(std::trunc(static_cast<double>(i) * amplitude_ / half)) - a2 + offset_
                    : static_cast<int>(std::trunc(amplitude_ - static_cast<double>(i) * amplitude_ / half)) + a2 +
                          offset_;
        break;
    }
    s.millivolts = std::min(5000, std::max(0, level));
  }
  // The old step index may lie beyond a shorter new table, so the walk must begin again.
  restart_ = true;
}

void CSignalSource::OnClock(int ticks) {
  // Unsigned, so that a clock count past 2^31 still gives the right distance.
  uint32_t elapsed = static_cast<uint32_t>(ticks) - period_start_;
  // The first clock after a restart only sets the origin: elapsed is 0, as is the start of step 0,
  // so the level stays as it was.
  if (restart_) {
    restart_ = false;
    period_start_ = static_cast<uint32_t>(ticks);
    step_index_ = 0;
    elapsed = 0;
  }
  // An empty table (no clock rate yet, or a frequency above it) drives nothing.
  if (step_count_ <= 0) return;
  // A step is left at the first clock past its own start, and a call moves one step at most,
  // however far the clock jumped.
  if (elapsed <= static_cast<uint32_t>(table_[static_cast<size_t>(step_index_)].start)) return;
  if (++step_index_ >= step_count_) {
    // Adding the period instead of taking the current tick keeps late calls from stretching the
    // wave.
    period_start_ += static_cast<uint32_t>(period_);
    step_index_ = 0;
  }
  int previous = level_;
  level_ = table_[static_cast<size_t>(step_index_)].millivolts;
  if (level_ != previous) DriveLevel();
}

void CSignalSource::Restart() {
  Guard lock(services_);
  restart_ = true;
}

void CSignalSource::SetClockRate(int ticks_per_second) {
  Guard lock(services_);
  clock_rate_ = ticks_per_second;
  BuildTable();
}

void CSignalSource::DriveLevel() {
  if (connection_) services_->SetConnectionV(connection_, level_);
}

void CSignalSource::Connect() {
  Guard lock(services_);
  // Releasing first keeps a change of pin from leaving the old one driven.
  Release();
  services_->MakeConnectionToPin(pin_.c_str(), &connection_);
  if (!connection_) return;
  services_->SetConnectionR(connection_, 5);
  DriveLevel();
}

void CSignalSource::Release() {
  Guard lock(services_);
  if (!connection_) return;
  services_->ReleaseConnection(connection_);
  connection_ = 0;
}

std::string CSignalSource::WriteSettings() {
  Guard lock(services_);
  std::ostringstream text;
  text << amplitude_ << ' ' << offset_ << ' ' << frequency_ << ' ' << type_ << ' ' << pin_ << ' ';
  return text.str();
}

bool CSignalSource::ReadSettings(const std::string& text) {
  {
    Guard lock(services_);
    std::istringstream in(text);
    int amplitude, offset, frequency, type;
    bool good = static_cast<bool>(in >> amplitude >> offset >> frequency >> type);
    std::string pin;
    if (good) {
      // Skips the blank after the type; otherwise getline would stop on it and return an empty
      // name.
      in.get();
      std::getline(in, pin, ' ');
      pin = pin.substr(0, 63);
      const char* blank = " \t\r\n\v\f";
      // A name without a closing blank may carry the record's NUL. For an all-blank name npos + 1
      // is 0, which erases everything.
      pin.erase(pin.find_last_not_of(std::string(blank) + '\0') + 1);
      pin.erase(0, std::min(pin.size(), pin.find_first_not_of(blank)));
      amplitude_ = amplitude;
      offset_ = offset;
      frequency_ = frequency;
      type_ = type;
      pin_ = pin;
    } else {
      amplitude_ = 5000;
      offset_ = 2500;
      frequency_ = 1000;
      type_ = kSine;
      pin_ = "None";
    }
    // The pin read here is not connected; that waits for Connect. The refresh runs under the lock,
    // so it must not wait for a thread that needs it.
    BuildTable();
    if (refresh_) refresh_();
    return good;
  }
}

void CSignalSource::SetAmplitude(int millivolts) {
  Guard lock(services_);
  amplitude_ = millivolts;
  BuildTable();
}
void CSignalSource::SetOffset(int millivolts) {
  Guard lock(services_);
  offset_ = millivolts;
  BuildTable();
}
void CSignalSource::SetFrequency(int tenths_of_hertz) {
  Guard lock(services_);
  frequency_ = tenths_of_hertz;
  BuildTable();
}
void CSignalSource::SetType(int type) {
  Guard lock(services_);
  type_ = type;
  BuildTable();
}
void CSignalSource::SetPin(const std::string& name) {
  Guard lock(services_);
  pin_ = name;
  Connect();
}
int CSignalSource::amplitude() {
  Guard lock(services_);
  return amplitude_;
}
int CSignalSource::offset() {
  Guard lock(services_);
  return offset_;
}
int CSignalSource::frequency() {
  Guard lock(services_);
  return frequency_;
}
int CSignalSource::type() {
  Guard lock(services_);
  return type_;
}
std::string CSignalSource::pin() {
  Guard lock(services_);
  return pin_;
}

}  // namespace wavemaker
