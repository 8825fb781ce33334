// busmem's settings and their record: what the IDE stores through plgSave
// and gives back through plgLoad. Little-endian, no alignment, texts
// NUL-terminated one after the other; 129 bytes plus the five texts.
#pragma once

#include <cstdint>
#include <string>

namespace busmem {

struct Settings {
  uint32_t back_colour = 0x000000;  // COLORREF: black
  uint32_t text_colour = 0x00FFFF;  // yellow
  uint32_t main_colour = 0xAAAAAA;  // grey
  std::string data_pin = "RC1";
  std::string clock_pin = "RC0";
  int32_t address[7] = {1, 0, 1, 0, 0, 0, 0};  // A6 first, A0 last
  int32_t address_bytes_index = 1;             // 0: one word-address byte, 1: two
  int32_t address_bits_index = 4;              // the settings dialog's Address Bits
  std::string bytes_per_row = "8";
  int32_t memory_size = 32;  // where the read address rolls over
  std::string word_address_format = "Address = %dec -> 0x%hex -> %bin";
  std::string word_format = "Word = %dec -> 0x%hex -> %bin";
  int32_t info_bar_shown = 1;
  int32_t click_shows_address = 1;
  int32_t pull_up = 1;
  int32_t grid_memory_size = 0;  // 0 until set in the dialog
  int32_t logging = 0;
  int32_t log_shown = 0;
  uint8_t log_placement[44] = {};  // stored and restored, never applied
  int32_t follow = 0;
};

std::string EncodeSettings(const Settings& settings);
// Walks the record within `length` for its five texts and checks the length
// against the size they give; a record ending inside a field or text, or of
// another length, is refused (false) and `settings` stays as it was.
bool DecodeSettings(const char* record, int length, Settings* settings);

// The bytes-per-row text as a number, at least 1.
int BytesPerRow(const std::string& text);

}  // namespace busmem
