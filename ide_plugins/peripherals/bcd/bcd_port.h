// The plain parts of the BCD display: the two characters a port value
// shows, the pin names of a port, the level a voltage reads as, and the
// settings record.
#pragma once

#include <cstdint>
#include <string>

namespace bcd {

// Two characters, high nibble first: mode 0 the last decimal digit of each
// nibble, mode 1 its upper-case hexadecimal digit, any other mode nothing.
std::string FormatDigits(uint8_t value, int mode);

// Pin i of the port: "R", the port name's last character upper-cased, i.
std::string PinName(const std::string& port, int bit);

// Pins read high above 2,500 mV.
inline bool IsHigh(int millivolts) { return millivolts > 2500; }

struct Settings {
  std::string port = "portb";
  int32_t colour = 0;
  int32_t mode = 0;
};

// Name, zero byte, colour, mode; little-endian.
std::string EncodeSettings(const Settings& settings);
// Reads within `length`: the name up to its zero byte, then the colour and
// the mode. A record of name length + 4 is the earlier layout without a
// mode: the colour comes from its three bytes and the mode is kept. A field
// that does not fit keeps its value.
void DecodeSettings(const char* record, int length, Settings* settings);

}  // namespace bcd
