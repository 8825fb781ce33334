// The logic analyser's model as plain data: the module-wide state, the
// stimulus table (one byte per clock tick, bit i for line i), the pin names
// of a port, the stimulus file and the settings record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stimuli {

struct StimulusState {
  std::string port = "PortB";
  uint8_t direction = 0;  // bit i set: line i is driven ("In")
  uint32_t table_start = 0;
  uint32_t table_end = 100;
  int32_t follow = 1;
  int32_t clock_rate = 4000000;
  int connections[8] = {};
  uint32_t current_time = 0;
  uint8_t last_sample = 0;
};

// A table of ticks [start, end).
struct StimulusTable {
  uint32_t start = 0;
  uint32_t end = 0;
  std::vector<uint8_t> entries;

  bool Covers(uint32_t tick) const { return tick >= start && tick < end; }
  uint8_t& At(uint32_t tick) { return entries[tick - start]; }
};

// A zero-filled table of [start, end) holding the entries of `old` for the
// ticks both cover.
StimulusTable ResizedTable(const StimulusTable& old, uint32_t start, uint32_t end);

// From tick `tick` to the table's end, the sampled lines take `sample`; the
// driven lines keep what is drawn.
void WriteSampleForward(StimulusTable* table, uint32_t tick, uint8_t sample, uint8_t direction);
// Clears the recorded levels of the sampled lines, keeps the drawn ones.
void ClearSampledLines(StimulusTable* table, uint8_t direction);

// "RB" for "PortB" (without regard to case) for ports A to E; "R" and the
// port letter for the further ports; empty for a name that is no port.
std::string PinPrefix(const std::string& port);
std::string PinName(const std::string& port, int line);

// A pin at or above this level reads as 1.
const int kHighMillivolts = 2500;

// The stimulus file: start, end (little-endian 32-bit), the direction byte,
// then one entry per tick.
std::string EncodeStimulusFile(const StimulusTable& table, uint8_t direction);
// False (and nothing changed) unless end > start and the file holds as
// many entries as its span.
bool DecodeStimulusFile(const std::string& bytes, StimulusTable* table, uint8_t* direction);

// The settings record: the port name and its zero byte, the direction
// byte, follow, table start, table end and visible span (32-bit,
// little-endian).
struct Settings {
  std::string port;
  uint8_t direction = 0;
  int32_t follow = 1;
  uint32_t start = 0;
  uint32_t end = 100;
  uint32_t span = 0;  // 0 stands for 40
};
std::string EncodeSettings(const Settings& settings);
// Reads within `length`; false when the record is cut short or its end is
// not above its start.
bool DecodeSettings(const char* record, int length, Settings* settings);

// 32-bit little-endian fields.
void PutUint32(std::string* out, uint32_t value);
uint32_t GetUint32(const char* bytes);

}  // namespace stimuli
