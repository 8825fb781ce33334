// The LCD plug-in's records: the settings record's layout and its refusals,
// the state record's layout, round trip and checks.
#include "lcd_records.h"

#include <gtest/gtest.h>

namespace {

using lcd::LcdRegisters;
using lcd::LcdSettings;

int32_t IntAt(const std::string& record, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(record[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

// Overwrites four bytes in place, so the record keeps its length and the later fields their
// offsets.
void PutInt(std::string* record, size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i) (*record)[at + i] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
}

// Every field differs from its default, so a test can tell a value that was read from one that was
// reset.
LcdSettings Custom() {
  LcdSettings s;
  const char* pins[lcd::kPinCount] = {"RB0", "RB1", "RB2", "RB3", "RB4", "RB5", "RB6", "RB7", "RA1", "RA2", "RA3"};
  for (int i = 0; i < lcd::kPinCount; ++i) s.pins[i] = pins[i];
  s.rows = 4;
  s.columns = 20;
  s.text_colour = 0x0000FF;
  s.background_colour = 0x00FF00;
  s.leading_colour = 0x123456;
  s.font_size = lcd::kSmall;
  return s;
}

bool SameSettings(const LcdSettings& a, const LcdSettings& b) {
  // Comparing the encoded forms covers all the fields at once.
  return lcd::EncodeSettings(a) == lcd::EncodeSettings(b);
}

}  // namespace

TEST(LcdRecordsTest, DefaultSettingsRecord) {
  std::string record = lcd::EncodeSettings(LcdSettings());
  ASSERT_EQ(116u, record.size());
  EXPECT_EQ(std::string("\xB3\xFD\x41\x01\x04\x00\x00\x00None", 12), record.substr(0, 12));
  // The pins end at 4 + 11 * 8 = 92, and six integers follow.
  EXPECT_EQ(2, IntAt(record, 92));
  EXPECT_EQ(16, IntAt(record, 96));
  EXPECT_EQ(0x000000, IntAt(record, 100));
  EXPECT_EQ(0xFFFFFF, IntAt(record, 104));
  EXPECT_EQ(0xC0C0C0, IntAt(record, 108));
  EXPECT_EQ(lcd::kLarge, IntAt(record, 112));
}

TEST(LcdRecordsTest, SettingsLoadAndRefusals) {
  const std::string good = lcd::EncodeSettings(Custom());
  std::string rows3 = good;
  // Six integers close the record, so the rows lie 24 bytes before the end and the columns 20,
  // whatever the names' lengths.
  PutInt(&rows3, good.size() - 24, 3);
  std::string long_name = good;
  // Bytes 4 to 7 hold the first pin's length; 10 is one more than a name may have.
  PutInt(&long_name, 4, 10);
  std::string few_columns = good;
  PutInt(&few_columns, good.size() - 20, 7);
  std::string other_signature = good;
  other_signature[0] = 0;
  LcdSettings with_rows3 = Custom();
  with_rows3.rows = 3;
  LcdSettings without_font = Custom();
  without_font.font_size = lcd::kLarge;

  struct Case {
    const char* what;
    std::string record;
    bool accepted;
    LcdSettings expected;
  } cases[] = {
      {"whole", good, true, Custom()},
      {"rows 3", rows3, true, with_rows3},
      {"empty", std::string(), false, LcdSettings()},
      {"name of 10", long_name, false, LcdSettings()},
      {"7 columns", few_columns, false, LcdSettings()},
      {"other signature", other_signature, false, LcdSettings()},
      {"cut in a name", good.substr(0, 10), false, LcdSettings()},
      {"without the font size", good.substr(0, good.size() - 4), false, without_font},
  };
  for (const auto& c : cases) {
    // The target starts with custom values and a medium font, which no case expects. A field that
    // the decoder forgot to set or reset would therefore show up.
    LcdSettings got = Custom();
    got.font_size = lcd::kMedium;
    EXPECT_EQ(c.accepted, lcd::DecodeSettings(c.record.data(), static_cast<int>(c.record.size()), &got)) << c.what;
    EXPECT_TRUE(SameSettings(c.expected, got)) << c.what;
  }
}

TEST(LcdRecordsTest, StateRecordLayout) {
  // Fields not set here are checked as well, at their defaults, such as the line length of 40 at
  // offset 36.
  LcdRegisters r;
  r.busy = 1;
  r.address_counter = 0x45;
  r.eight_bit = 0;
  r.columns = 16;
  r.rows = 2;
  r.memory[0] = 'H';
  r.memory[127] = 'z';
  r.high_half_next = 0;
  r.shift_offset = 3;
  r.e_level = 1;
  // In order: end, length, rate, elapsed, pending. The negative end of the second timer checks
  // that the sign survives.
  r.busy_timer = {6560, 6560, 4000000, 0, 1};
  r.init_timer = {-5, 360, 4000000, 1, 0};
  r.e.level = 1;
  // A pin starts with its resistances at 236, so a recorded connection would move the 1000
  // expected there and lengthen the record.
  r.data[0].connection = 99;  // never recorded
  std::string record = lcd::EncodeState(r);
  ASSERT_EQ(static_cast<size_t>(lcd::kStateRecordSize), record.size());
  struct Field {
    size_t at;
    int32_t value;
  } ints[] = {{8, 0x45},      {28, 16},   {32, 2},     {36, 40},  {40, 0x40},   {44, 0x14}, {48, 0x54},
              {192, 3},       {204, 1},   {208, 6560}, {216, 4000000}, {222, -5}, {230, 4000000},
              {236, 1000},    {240, 0},   {244, 12500}, {248, 5000}, {252, 100000}, {260, 550}, {264, 3500},
              {620, -1},      {716, -1},  {752, 1}};
  // The pins start at 236 and take 48 bytes each, so the ninth is at 620 and the last at 716. The
  // level is a pin's tenth field: 716 + 36 = 752.
  for (const auto& f : ints) EXPECT_EQ(f.value, IntAt(record, f.at)) << f.at;
  struct Byte {
    size_t at;
    int value;
  } bytes[] = {{0, 1}, {1, 0}, {16, 0}, {52, 'H'}, {179, 'z'}, {187, 1}, {188, 0}, {220, 0}, {221, 1}, {234, 1}, {235, 0}};
  for (const auto& b : bytes) EXPECT_EQ(b.value, static_cast<unsigned char>(record[b.at])) << b.at;
}

TEST(LcdRecordsTest, StateRoundTripAndChecks) {
  LcdRegisters saved;
  saved.address_counter = 70;
  saved.lines = 2;
  saved.columns = 16;
  saved.rows = 2;
  saved.display_on = 1;
  saved.cursor_on = 1;
  saved.shift_offset = 5;
  memcpy(saved.memory, "Hello", 5);
  saved.data[3].driving = 1;
  const std::string record = lcd::EncodeState(saved);

  LcdRegisters target;
  // A connection that only the target has, to show that decoding keeps it.
  target.data[2].connection = 7;
  ASSERT_TRUE(lcd::DecodeState(record.data(), static_cast<int>(record.size()), &target));
  // Encoding the target again compares every recorded field, including those not set above.
  EXPECT_EQ(record, lcd::EncodeState(target));
  EXPECT_EQ(7, target.data[2].connection);

  struct Bad {
    const char* what;
    size_t at;
    int32_t value;
  } bad[] = {{"address counter", 8, 128}, {"address counter", 8, -1}, {"shift offset", 192, 40},
             {"line length", 36, 64},     {"line 2 start", 40, 128},  {"rows", 32, 5},
             {"rows", 32, 0},             {"columns", 28, 41},        {"columns", 28, 7}};
  // Each case breaks a single field of a good record, mostly by the first value out of range: 128
  // for the address counter, 40 for the shift offset of a 40 character line.
  for (const auto& b : bad) {
    std::string wrong = record;
    PutInt(&wrong, b.at, b.value);
    LcdRegisters untouched;
    std::string before = lcd::EncodeState(untouched);
    EXPECT_FALSE(lcd::DecodeState(wrong.data(), static_cast<int>(wrong.size()), &untouched)) << b.what;
    // The good fields of the refused record must not get through either; address counter 70 or
    // "Hello" would show here.
    EXPECT_EQ(before, lcd::EncodeState(untouched)) << b.what;
  }

  // A record that ends early restores what it holds.
  LcdRegisters partial;
  // 183 bytes end after the flags at 180, 181 and 182. The display-on flag at 180 is restored,
  // while the cursor flag at 185 and the shift offset at 192 keep the target's values.
  EXPECT_FALSE(lcd::DecodeState(record.data(), 183, &partial));
  EXPECT_EQ(70, partial.address_counter);
  EXPECT_EQ('H', partial.memory[0]);
  EXPECT_EQ(1, partial.display_on);
  EXPECT_EQ(0, partial.cursor_on);
  EXPECT_EQ(0, partial.shift_offset);
}
