// The serial EEPROM on a two-wire bus: a slave watching the data (SDA) and
// clock (SCL) pins of the simulated device through pin-voltage callbacks.
// It decodes start and stop conditions, the device address with its
// read/write bit, the word-address bytes and a data byte, stores written
// bytes in the memory and shifts read bytes out, driving the data line at
// clock ticks. Received bits are a list of 0/1; whole bytes are texts of
// binary digits, most significant first, as the log shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "busmem_settings.h"
#include "plugin_services.h"

namespace busmem {

// What the bus model uses of its window: the memory (the grid's cells), the
// log, the info bar and the plug-in's string table.
class EepromView {
 public:
  virtual ~EepromView() = default;
  virtual void WriteByte(const std::string& address_digits, const std::string& data_digits) = 0;
  // The byte as decimal text.
  virtual std::string ReadByte(const std::string& address_digits) = 0;
  virtual void AddLogLine(const std::string& text) = 0;
  virtual void ShowInfo(const std::string& text) = 0;
  virtual std::string LoadMessage(int id) = 0;
};

// The string identifiers of the log texts.
enum : int {
  kMsgPullUp = 12,
  kMsgStart = 13,
  kMsgAddressByte = 16,
  kMsgStop = 17,
  kMsgAcknowledge = 18,
  kMsgRandomRead = 19,
  kMsgNoAcknowledge = 117,
  kMsgDataByte = 133,
  kMsgRollOver = 134,
  kMsgAddressMismatch = 5003,
};

// A pin is high above 2500 mV.
inline bool IsHigh(int millivolts) { return millivolts > 2500; }
// The n low bits of value, most significant first.
std::string BitsToText(uint64_t value, size_t n);
// Binary digits, most significant first, as a number (the last 64 count).
uint64_t TextToValue(const std::string& digits);
// Replaces every `key` in `text` with `value`, as plain text.
std::string ReplaceAll(std::string text, const std::string& key, const std::string& value);

class CEepromModel {
 public:
  CEepromModel(const peripherals::PluginServices* services, EepromView* view) : services_(services), view_(view) {}

  Settings settings;

  void set_view(EepromView* view) { view_ = view; }

  void ConnectPins(const std::string& data_name, const std::string& clock_name);
  void ReleasePins();
  void PullUpPins(const std::string& data_name, const std::string& clock_name);
  void ResetBus();
  // Empties the buffers and the pin name list (the plug-in is freed).
  void Clear();

  void OnBusChange();
  // Each clock tick: the acknowledge, then the read bits, then the line's
  // release after an acknowledge or the last read bit.
  void Clock();
  void DriveAcknowledge();
  void DriveReadBits();

  static void OnDataPinVoltage(int connection, int millivolts, void* model, int mask);
  static void OnClockPinVoltage(int connection, int millivolts, void* model, int mask);

  int data_connection() const { return data_connection_; }
  int clock_connection() const { return clock_connection_; }

 private:
  bool DetectStart();
  bool DetectStop();
  bool CollectBit(size_t n);
  bool CheckDeviceAddress();
  bool ReadWordAddressByte();
  bool ReadDataByte();
  bool ReadByteInto(std::string* digits, int message);
  std::string NextReadAddress(const std::string& digits);
  bool LoadReadBits(const std::string& read_data);
  bool DataIsInputNow();
  void Log(const std::string& text);
  std::string Message(int id);
  void ApplyLevel(int mask, int millivolts, int* level);

  const peripherals::PluginServices* services_;
  EepromView* view_;

  int level_mask_ = 0;
  int data_level_ = 0;
  int clock_level_ = 0;
  int data_connection_ = 0;
  int clock_connection_ = 0;
  int data_mask_ = 0;
  int clock_mask_ = 0;
  std::vector<std::string> pin_names_;
  int direction_handle_ = 0;
  int direction_value_ = 0;
  bool data_is_input_ = false;
  int start_state_ = 0;
  int stop_state_ = 0;
  std::vector<int> bits_;
  bool took_zero_ = false;
  bool took_one_ = false;
  bool expect_device_address_ = false;
  bool word_address_phase_ = false;
  bool data_phase_ = false;
  int word_address_counter_ = 0;
  std::string read_write_;
  std::string word_address_digits_;
  std::string data_digits_;
  bool read_pending_ = false;
  std::string read_address_digits_;
  std::string read_data_;
  bool read_prepared_ = false;
  bool output_active_ = false;
  std::vector<int> output_bits_;
  int output_index_ = 0;
  bool clock_high_seen_ = false;
  bool bit_driven_ = false;
  bool acknowledge_pending_ = false;
  // The master has raised the clock since the device address's acknowledge:
  // the read bits start after the acknowledge clock, however late the host
  // tells of the acknowledge's own change of the line.
  bool acknowledge_clocked_ = true;
  // The data line goes back to released at the first clock-low tick after
  // the master's clock of an acknowledge or of the last read bit.
  bool release_pending_ = false;
  bool release_clock_high_seen_ = false;
  bool driven_this_tick_ = false;
};

}  // namespace busmem
