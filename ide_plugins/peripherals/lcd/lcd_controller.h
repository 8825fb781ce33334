// A character LCD module wired to pins of the simulated device: eight data
// lines, RS, R/W and E. Writes latch on the falling edge of E, reads answer
// on the rising edge, in 8- or 4-bit mode, with busy times in clock ticks.
// A plain class: it talks to the pins through the host services and tells
// its view of changes through a callback that must not wait for the view.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "plugin_services.h"

namespace lcd {

// The electrical record of one pin; resistances in ohms, voltages in mV.
struct LcdPin {
  int32_t connection = 0;
  int32_t ohms_low, millivolts_low, ohms_high, millivolts_high;
  int32_t ohms_idle = 100000, millivolts_idle = 5000;
  int32_t low_threshold = 550, high_threshold = 3500;
  int32_t reading = 0, level = 0, output_level = 0, driving = 0;
};

struct LcdTimer {
  int32_t end = 0, length = 0, rate = 0;
  uint8_t elapsed = 0, pending = 0;
};

enum PinIndex { kD0 = 0, kRS = 8, kRW = 9, kE = 10, kPinCount = 11 };

// The controller's fields, in the order its state record keeps them.
struct LcdRegisters {
  uint8_t busy = 0;
  int32_t character_address = 0;
  int32_t address_counter = 0;
  int32_t lines = 0;
  uint8_t eight_bit = 1;
  int32_t latched = 0;
  int32_t read_value = 0;
  int32_t columns = 0;
  int32_t rows = 1;
  int32_t line_length = 40;
  int32_t line2_start = 0x40, line3_start = 0x14, line4_start = 0x54;
  uint8_t memory[128];
  uint8_t display_on = 0, increment = 0, entry_mode_seen = 0, shift_on_write = 0, shift_direction = 0;
  uint8_t cursor_on = 0, blink = 0, display_memory_selected = 1, high_half_next = 1;
  uint8_t reserved[2] = {0, 0};
  int32_t shift_offset = 0;
  int32_t init_step = 0;
  LcdPin data[8];
  LcdPin rw;
  int32_t rw_level = 0;
  LcdPin rs;
  LcdPin e;
  int32_t e_level = 0;
  LcdTimer busy_timer, init_timer;
  LcdRegisters();
};

struct LcdCursor {
  int column, row;
  bool on, blink;
};

class CLcdController {
 public:
  // `services` stay bound while the controller lives; `refresh` tells the
  // view to repaint (may be empty).
  CLcdController(const peripherals::PluginServices* services, std::function<void()> refresh);

  void Reset();
  void ReleaseOutputs();
  void ConnectPins();
  void DisconnectPins();
  void OnClock(int ticks);
  void SetClockRate(int ticks_per_second);
  void ClearBusy() { r_.busy = 0; }
  // Up to `size` visible characters, rows × columns row by row, or spaces
  // while the display is off; returns how many were written.
  int GetDisplayText(char* buffer, int size);
  LcdCursor GetCursor();
  void SetColumns(int n);
  void SetRows(int n);
  int columns() const { return r_.columns; }
  int rows() const { return r_.rows; }
  void SetPinName(int index, const std::string& name);
  std::string PinName(int index) const;

  // The pin callbacks, registered on E and R/W.
  static void OnEnableChange(int connection, int millivolts, void* controller, int extra);
  static void OnReadWriteChange(int connection, int millivolts, void* controller, int extra);

  const LcdRegisters& registers() const { return r_; }
  LcdRegisters& mutable_registers() { return r_; }

 private:
  LcdPin* Pin(int index);
  void ReadPin(LcdPin* pin);
  void SetSource(LcdPin* pin);
  void EnableChanged();
  void ReadWriteChanged();
  bool LatchWrite();
  void ExecuteCommand();
  void WriteData();
  void MoveAddress(bool forward);
  void ShiftDisplay(int direction);
  void PutReadValue();
  void ComputeReadValue();
  void StartBusy(int64_t microseconds);
  void StartTimer(LcdTimer* timer, int64_t ticks);
  bool TimerElapsed(LcdTimer* timer);
  int Now();
  int LineLength() const;
  void Refresh();

  const peripherals::PluginServices* services_;
  std::function<void()> refresh_;
  LcdRegisters r_;
  std::string pin_names_[kPinCount];
};

}  // namespace lcd
