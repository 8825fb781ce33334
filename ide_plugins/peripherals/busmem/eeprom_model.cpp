#include "eeprom_model.h"

#include <cstdlib>

namespace busmem {
namespace {

const int kDriveOhms = 10000;
const int kHighMillivolts = 5000;
const int kIdleMillivolts = 2000;

// "RC1" -> 'C', 1: the last two characters of a pin name.
char PortLetter(const std::string& name) { return name.size() >= 2 ? name[name.size() - 2] : '\0'; }

int BitNumber(const std::string& name) {
  char c = name.empty() ? '0' : name.back();
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string PinText(const std::string& name) {
  return name.size() >= 2 ? "R" + name.substr(name.size() - 2) : "R" + name;
}

}  // namespace

std::string BitsToText(uint64_t value, size_t n) {
  std::string text;
  for (size_t i = n; i-- > 0;) text += (i < 64 && ((value >> i) & 1)) ? '1' : '0';
  return text;
}

uint64_t TextToValue(const std::string& digits) {
  uint64_t value = 0;
  for (char c : digits) value = (value << 1) | (c == '1' ? 1u : 0u);
  return value;
}

std::string ReplaceAll(std::string text, const std::string& key, const std::string& value) {
  if (key.empty()) return text;
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
  return text;
}

std::string CEepromModel::Message(int id) { return view_ ? view_->LoadMessage(id) : std::string(); }

void CEepromModel::Log(const std::string& text) {
  if (view_) view_->AddLogLine(text);
}

// ---- Pins --------------------------------------------------------------

void CEepromModel::ApplyLevel(int mask, int millivolts, int* level) {
  int before = level_mask_;
  if (IsHigh(millivolts))
    level_mask_ |= mask;
  else
    level_mask_ &= ~mask;
  if (level_mask_ != before) *level = IsHigh(millivolts) ? 1 : 0;
}

void CEepromModel::OnDataPinVoltage(int, int millivolts, void* model, int mask) {
  auto* m = static_cast<CEepromModel*>(model);
  m->ApplyLevel(mask, millivolts, &m->data_level_);
  m->OnBusChange();
}

void CEepromModel::OnClockPinVoltage(int, int millivolts, void* model, int mask) {
  auto* m = static_cast<CEepromModel*>(model);
  int before = m->level_mask_;
  m->ApplyLevel(mask, millivolts, &m->clock_level_);
  if (m->level_mask_ != before) m->OnBusChange();
}

void CEepromModel::ConnectPins(const std::string& data_name, const std::string& clock_name) {
  ReleasePins();
  pin_names_ = {data_name, clock_name};
  direction_handle_ = 0;
  services_->GetRegHandle((std::string("TRIS") + PortLetter(data_name)).c_str(), &direction_handle_);
  data_mask_ = 1 << BitNumber(data_name);
  clock_mask_ = 1 << BitNumber(clock_name);
  struct Line {
    const std::string& name;
    int* connection;
    int mask;
    PinVChangeCallBack callback;
  } lines[2] = {{data_name, &data_connection_, data_mask_, &OnDataPinVoltage},
                {clock_name, &clock_connection_, clock_mask_, &OnClockPinVoltage}};
  for (const Line& line : lines) {
    *line.connection = 0;
    services_->MakeConnectionToPin(PinText(line.name).c_str(), line.connection);
    services_->SetConnectionR(*line.connection, -1);
    services_->SetConnectionV(*line.connection, kIdleMillivolts);
    services_->AddPinVChangeCallBack(*line.connection, line.callback, this, line.mask);
    int millivolts = 0;
    services_->GetPinV(*line.connection, &millivolts);
    line.callback(*line.connection, millivolts, this, line.mask);
  }
}

void CEepromModel::ReleasePins() {
  for (size_t i = 0; i < pin_names_.size() && i < 2; ++i) {
    int* connection = i == 0 ? &data_connection_ : &clock_connection_;
    if (!*connection) continue;
    services_->RemovePinVChangeCallBack(*connection, i == 0 ? &OnDataPinVoltage : &OnClockPinVoltage, this,
                                        i == 0 ? data_mask_ : clock_mask_);
    services_->ReleaseConnection(*connection);
    *connection = 0;
  }
}

void CEepromModel::PullUpPins(const std::string& data_name, const std::string& clock_name) {
  if (!settings.pull_up) return;
  auto set_bits = [&](char port, int bits) {
    int handle = 0, value = 0;
    services_->GetRegHandle((std::string("port") + port).c_str(), &handle);
    services_->GetRegVal(handle, &value);
    services_->SetRegVal(handle, value | bits);
  };
  char data_port = PortLetter(data_name), clock_port = PortLetter(clock_name);
  if (data_port == clock_port) {
    set_bits(data_port, (1 << BitNumber(data_name)) | (1 << BitNumber(clock_name)));
  } else {
    set_bits(data_port, 1 << BitNumber(data_name));
    set_bits(clock_port, 1 << BitNumber(clock_name));
  }
  Log(ReplaceAll(ReplaceAll(Message(kMsgPullUp), "%s1", data_name), "%s2", clock_name));
}

void CEepromModel::ResetBus() {
  read_address_digits_.clear();
  word_address_digits_.clear();
  read_data_.clear();
  word_address_counter_ = 0;
  clock_high_seen_ = false;
  bit_driven_ = false;
  expect_device_address_ = false;
  acknowledge_pending_ = false;
  word_address_phase_ = false;
  data_phase_ = false;
  read_prepared_ = false;
  output_active_ = false;
  output_index_ = 0;
  read_pending_ = false;
  bits_.clear();
  output_bits_.clear();
  PullUpPins(settings.data_pin, settings.clock_pin);
}

void CEepromModel::Clear() {
  bits_.clear();
  bits_.shrink_to_fit();
  output_bits_.clear();
  output_bits_.shrink_to_fit();
  pin_names_.clear();
  pin_names_.shrink_to_fit();
}

// ---- Decoding ------------------------------------------------------------

void CEepromModel::OnBusChange() {
  services_->GetRegVal(direction_handle_, &direction_value_);
  data_is_input_ = (direction_value_ & data_mask_) != 0;
  if (clock_level_ && !acknowledge_pending_) acknowledge_clocked_ = true;
  if (!data_is_input_) {
    if (DetectStart()) {
      bits_.clear();
      expect_device_address_ = true;
    }
    if (DetectStop()) {
      // The stop's rising data level is a bit of the clock-high phase as
      // well: taken before the phase ends, so that a stop and a new start
      // after a word address hold the three bits a repeated start does.
      if (read_write_ == "0" && data_phase_) CollectBit(8);
      read_write_.clear();
      data_phase_ = false;
      read_pending_ = false;
    }
  }
  if (expect_device_address_ && CheckDeviceAddress()) {
    word_address_counter_ = 0;
    // A write names its word address afresh.
    if (read_write_ == "0") word_address_digits_.clear();
    acknowledge_pending_ = true;
    acknowledge_clocked_ = false;
    expect_device_address_ = false;
    word_address_phase_ = true;
  }
  if (read_write_ == "0") {
    if (word_address_phase_ && ReadWordAddressByte()) {
      acknowledge_pending_ = true;
      int n = word_address_counter_ + 1;
      if (n > settings.address_bytes_index) {
        word_address_phase_ = false;
        data_phase_ = true;
        word_address_counter_ = 0;
      } else {
        word_address_counter_ = n;
      }
    }
    if (data_phase_ && ReadDataByte()) {
      if (view_) view_->WriteByte(word_address_digits_, data_digits_);
      word_address_digits_.clear();
      data_digits_.clear();
      acknowledge_pending_ = true;
      read_write_.clear();
      data_phase_ = false;
    }
  }
  if (read_write_ == "1" && read_pending_ && word_address_phase_) {
    if (!read_prepared_) {
      // The byte at the word address itself, then the address moves on.
      Log(ReplaceAll(Message(kMsgRandomRead), "%s1", read_address_digits_));
      word_address_digits_.clear();
      read_data_ = view_ ? view_->ReadByte(read_address_digits_) : "0";
      read_address_digits_ = NextReadAddress(read_address_digits_);
      read_prepared_ = true;
    }
    if (LoadReadBits(read_data_) && !acknowledge_pending_ && acknowledge_clocked_ && !clock_level_) {
      output_active_ = true;
      word_address_phase_ = false;
      read_prepared_ = false;
    }
  }
}

bool CEepromModel::DetectStart() {
  if (clock_level_) {
    if (data_level_)
      start_state_ = 1;
    else if (start_state_ == 1)
      start_state_ = 2;
    return false;
  }
  bool started = false;
  if (start_state_ == 2) {
    Log("");
    Log(Message(kMsgStart));
    // Three bits: the acknowledge clock of the last word-address byte and
    // the two levels of the clock-high phase of a repeated start (or stop).
    if (bits_.size() == 3) {
      read_pending_ = true;
      read_address_digits_ = word_address_digits_;
    } else {
      // An aborted transaction's address is not the next one's prefix.
      word_address_digits_.clear();
      word_address_counter_ = 0;
    }
    started = true;
  }
  start_state_ = 0;
  return started;
}

bool CEepromModel::DetectStop() {
  if (clock_level_) {
    if (!data_level_) {
      stop_state_ = 1;
    } else if (stop_state_ == 1) {
      stop_state_ = 0;
      Log(Message(kMsgStop));
      Log("");
      return true;
    }
    return false;
  }
  stop_state_ = 0;
  return false;
}

bool CEepromModel::CollectBit(size_t n) {
  if (bits_.size() > n) return true;
  if (clock_level_) {
    if (!data_level_ && !took_zero_) {
      bits_.push_back(0);
      took_zero_ = true;
    } else if (data_level_ && !took_one_) {
      bits_.push_back(1);
      took_one_ = true;
    }
  } else {
    took_zero_ = took_one_ = false;
  }
  return false;
}

bool CEepromModel::CheckDeviceAddress() {
  bool ready = CollectBit(7);
  peripherals::ServiceLock lock(*services_);
  if (!ready) return false;
  std::string configured, received;
  for (int bit : settings.address) configured += bit ? '1' : '0';
  for (size_t i = 0; i < 8; ++i) received += bits_[i] ? '1' : '0';
  read_write_ = received.substr(7);
  received.resize(7);
  if (configured == received) {
    bits_.clear();
    return true;
  }
  std::string line = ReplaceAll(
      ReplaceAll(ReplaceAll(Message(kMsgAddressMismatch), "%s1", configured), "%s2", received), "%s3", read_write_);
  Log(line);
  if (view_) view_->ShowInfo(line);
  return false;
}

bool CEepromModel::ReadByteInto(std::string* digits, int message) {
  bool ready = CollectBit(8);
  peripherals::ServiceLock lock(*services_);
  if (!ready) return false;
  // The first bit was taken at the previous byte's acknowledge clock.
  for (size_t i = 1; i < 9; ++i) *digits += bits_[i] ? '1' : '0';
  Log(ReplaceAll(Message(message), "%s1", *digits));
  bits_.clear();
  return true;
}

bool CEepromModel::ReadWordAddressByte() { return ReadByteInto(&word_address_digits_, kMsgAddressByte); }

bool CEepromModel::ReadDataByte() { return ReadByteInto(&data_digits_, kMsgDataByte); }

std::string CEepromModel::NextReadAddress(const std::string& digits) {
  uint64_t value = TextToValue(digits);
  uint64_t next = value + 1;
  if (next == static_cast<uint64_t>(static_cast<int64_t>(settings.memory_size))) {
    Log(ReplaceAll(Message(kMsgRollOver), "%d", std::to_string(value)));
    next = 0;
  }
  return BitsToText(next, digits.size());
}

bool CEepromModel::LoadReadBits(const std::string& read_data) {
  output_bits_.clear();
  if (clock_level_) return false;
  long value = strtol(read_data.c_str(), nullptr, 10);
  for (int i = 7; i >= 0; --i) output_bits_.push_back(static_cast<int>((value >> i) & 1));
  return output_bits_.size() == 8;
}

// ---- Driving the data line -----------------------------------------------

// The direction as it is now: a master that releases a line already at the
// level the pull-up gives changes no voltage, so no callback tells of it.
bool CEepromModel::DataIsInputNow() {
  services_->GetRegVal(direction_handle_, &direction_value_);
  data_is_input_ = (direction_value_ & data_mask_) != 0;
  return data_is_input_;
}

void CEepromModel::Clock() {
  driven_this_tick_ = false;
  DriveAcknowledge();
  DriveReadBits();
  if (release_pending_ && !driven_this_tick_) {
    if (clock_level_) {
      release_clock_high_seen_ = true;
    } else if (release_clock_high_seen_) {
      release_pending_ = false;
      services_->SetConnectionV(data_connection_, kHighMillivolts);
    }
  }
}

void CEepromModel::DriveAcknowledge() {
  if (!acknowledge_pending_) return;
  if (!clock_level_ && DataIsInputNow()) {
    // Still pending while the line changes: the bus changes this causes
    // must not start the read bits over the acknowledge.
    release_pending_ = true;
    release_clock_high_seen_ = false;
    driven_this_tick_ = true;
    services_->SetConnectionR(data_connection_, kDriveOhms);
    services_->SetConnectionV(data_connection_, 0);
    Log(Message(kMsgAcknowledge));
    acknowledge_pending_ = false;
  }
  if (clock_level_ && acknowledge_pending_) {
    Log(Message(kMsgNoAcknowledge));
    acknowledge_pending_ = false;
  }
}

void CEepromModel::DriveReadBits() {
  if (output_index_ < 0) output_index_ = 0;
  if (!output_active_) return;
  if (clock_level_ && !clock_high_seen_) {
    clock_high_seen_ = true;
    bit_driven_ = false;
  }
  if (!bit_driven_ && !clock_level_ && output_index_ <= 7 && DataIsInputNow()) {
    int bit = output_bits_[static_cast<size_t>(output_index_)];
    ++output_index_;
    clock_high_seen_ = false;
    bit_driven_ = true;
    // A read bit replaces a pending release; the last one asks for its own.
    driven_this_tick_ = true;
    release_pending_ = output_index_ == 8;
    release_clock_high_seen_ = false;
    if (bit) {
      services_->SetConnectionV(data_connection_, kHighMillivolts);
    } else {
      services_->SetConnectionR(data_connection_, kDriveOhms);
      services_->SetConnectionV(data_connection_, 0);
    }
  }
  if (output_index_ >= 8) {
    output_active_ = false;
    clock_high_seen_ = false;
    bit_driven_ = false;
    output_bits_.clear();
    output_index_ = 0;
  }
}

}  // namespace busmem
