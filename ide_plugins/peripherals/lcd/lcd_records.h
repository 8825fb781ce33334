// The LCD plug-in's two byte records: the settings (pins, size, colours,
// font size) and the controller's state for a step backwards, both written
// field by field, little-endian.
#pragma once

#include <cstdint>
#include <string>

#include "lcd_controller.h"

namespace lcd {

const uint32_t kSettingsSignature = 0x0141FDB3;
const int kStateRecordSize = 764;

enum FontSize { kSmall = 0, kMedium = 1, kLarge = 2 };

// Colours with red in the lowest byte, then green, then blue.
struct LcdSettings {
  std::string pins[kPinCount];
  int32_t rows = 2;
  int32_t columns = 16;
  uint32_t text_colour = 0x000000;
  uint32_t background_colour = 0xFFFFFF;
  uint32_t leading_colour = 0xC0C0C0;
  int32_t font_size = kLarge;
  LcdSettings();
};

std::string EncodeSettings(const LcdSettings& settings);
// Reads a record of `length` bytes into `settings`. A record that ends
// early, carries another signature, or holds a name of other than 1 to 9
// characters, rows outside 1..4 or columns outside 8..40 gives the
// defaults; one that lacks only the font size keeps the rest. Either way
// the font size is then large and the result false.
bool DecodeSettings(const char* record, int length, LcdSettings* settings);

std::string EncodeState(const LcdRegisters& registers);
// Reads a state record over `registers`. A record with an impossible value
// (address counter outside 0..127, shift offset outside the line, a line
// length other than 40 or 80, a line start past 127, rows outside 1..4,
// columns outside 8..40 other than the unset 0) changes nothing and gives
// false; one that ends early restores what it holds and gives false.
bool DecodeState(const char* record, int length, LcdRegisters* registers);

}  // namespace lcd
