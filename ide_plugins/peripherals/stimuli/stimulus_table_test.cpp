// The stimulus table, pin names, stimulus files and the settings record as
// plain data.
#include <gtest/gtest.h>

#include "stimulus_table.h"

using namespace stimuli;

namespace {

// Growing an empty table leaves no old ticks to keep, so each entry starts at zero. The range is
// half open: end itself is not in the table.
StimulusTable Table(uint32_t start, uint32_t end) { return ResizedTable(StimulusTable(), start, end); }

}  // namespace

TEST(StimulusTableTest, ASampleStandsUntilALaterOneReplacesIt) {
  StimulusTable t = Table(0, 10);
  for (auto& e : t.entries) e = 0x01;  // line 0 drawn high
  // The last argument masks the drawn lines, which keep their bits. From tick 3 on an entry
  // becomes 0xFE | 0x01 = 0xFF; the next call overwrites ticks 6 to 9 with 0x04 | 0x01 = 0x05.
  WriteSampleForward(&t, 3, 0xFE, 0x01);
  WriteSampleForward(&t, 6, 0x04, 0x01);
  for (uint32_t tick = 0; tick < 10; ++tick) {
    uint8_t want = tick < 3 ? 0x01 : tick < 6 ? 0xFF : 0x05;
    EXPECT_EQ(want, t.At(tick)) << tick;
  }
  // Outside the table nothing is written.
  WriteSampleForward(&t, 10, 0x00, 0x01);
  // Tick 10 is the excluded end, so the last entry must still hold what the sample at tick 6 left.
  EXPECT_EQ(0x05, t.At(9));
  // Here the mask names the lines to keep: 0xFF and 0x05 both shrink to the drawn bit 0x01.
  ClearSampledLines(&t, 0x01);
  for (uint8_t e : t.entries) EXPECT_EQ(0x01, e);
}

TEST(StimulusTableTest, ResizeKeepsTheTicksBothRangesCover) {
  // Each entry holds its own tick number, so a copy shifted by the change of start would show at
  // once.
  StimulusTable t = Table(0, 100);
  for (uint32_t tick = 0; tick < 100; ++tick) t.At(tick) = static_cast<uint8_t>(tick);
  StimulusTable moved = ResizedTable(t, 50, 150);
  ASSERT_EQ(100u, moved.entries.size());
  for (uint32_t tick = 50; tick < 150; ++tick) EXPECT_EQ(tick < 100 ? tick : 0u, moved.At(tick)) << tick;
  // The ranges share no tick, so nothing is carried over.
  StimulusTable apart = ResizedTable(t, 200, 210);
  for (uint8_t e : apart.entries) EXPECT_EQ(0, e);
}

TEST(StimulusTableTest, PinNamesOfPorts) {
  // The word before the port letter matches in any case, but exactly one known letter must follow.
  // Other names give an empty pin name.
  struct Case {
    const char* port;
    int line;
    const char* pin;
  } cases[] = {{"PortB", 0, "RB0"}, {"PORTC", 7, "RC7"}, {"porta", 3, "RA3"}, {"PortE", 2, "RE2"},
               {"PortF", 1, "RF1"}, {"PortL", 6, "RL6"}, {"PortM", 0, ""},   {"Port", 0, ""},
               {"PortBB", 0, ""},   {"", 0, ""}};
  for (const auto& c : cases) EXPECT_EQ(c.pin, PinName(c.port, c.line)) << c.port;
}

TEST(StimulusTableTest, StimulusFileRoundTripsAndShortOrEmptyFilesAreRefused) {
  StimulusTable t = Table(0, 100);
  for (uint32_t tick = 0; tick < 100; ++tick) t.At(tick) = static_cast<uint8_t>(tick * 7);
  std::string file = EncodeStimulusFile(t, 0x81);
  // Four bytes each for start and end, one for the direction, then 100 entries: 4 + 4 + 1 + 100 =
  // 109.
  ASSERT_EQ(109u, file.size());
  // The length is given because the bytes contain NULs. The end, 100, stands low byte first as
  // 0x64.
  EXPECT_EQ(std::string("\0\0\0\0\x64\0\0\0\x81", 9), file.substr(0, 9));
  StimulusTable back;
  uint8_t direction = 0;
  ASSERT_TRUE(DecodeStimulusFile(file, &back, &direction));
  EXPECT_EQ(0x81, direction);
  EXPECT_EQ(t.entries, back.entries);
  EXPECT_EQ(0u, back.start);
  EXPECT_EQ(100u, back.end);

  const std::string refused[] = {
      std::string("\x05\0\0\0\x05\0\0\0\x01", 9),  // end = start
      std::string("\x06\0\0\0\x05\0\0\0\x01\0", 10),  // end < start
      file.substr(0, 108),                          // one entry short
      std::string("\0\0\0\0\xFF\xFF\xFF\xFF\0", 9),  // 4 GiB announced, none there
      std::string("\0\0\0\0", 4),
  };
  for (const auto& bytes : refused) {
    // The outputs begin with recognisable contents, so a decoder that wrote to them before
    // refusing would be caught.
    StimulusTable kept = t;
    uint8_t d = 0x42;
    EXPECT_FALSE(DecodeStimulusFile(bytes, &kept, &d)) << bytes.size();
    EXPECT_EQ(t.entries, kept.entries);
    EXPECT_EQ(0x42, d);
  }
}

TEST(StimulusTableTest, SettingsRecordLayout) {
  Settings s;
  s.port = "PortB";
  s.direction = 0x03;
  s.follow = 1;
  s.start = 10;
  s.end = 50;
  s.span = 40;
  // Written out by hand from the record's table.
  const std::string fixture("PortB\0\x03\x01\0\0\0\x0A\0\0\0\x32\0\0\0\x28\0\0\0", 23);
  EXPECT_EQ(fixture, EncodeSettings(s));
  Settings back;
  ASSERT_TRUE(DecodeSettings(fixture.data(), 23, &back));
  EXPECT_EQ("PortB", back.port);
  EXPECT_EQ(0x03, back.direction);
  EXPECT_EQ(1, back.follow);
  EXPECT_EQ(10u, back.start);
  EXPECT_EQ(50u, back.end);
  EXPECT_EQ(40u, back.span);

  std::string equal_ends = fixture;
  // Byte 15 is the low byte of the end, after the name with its NUL (6), the direction (1), follow
  // (4) and start (4). Writing 10 there makes the end equal the start.
  equal_ends[15] = '\x0A';
  struct Case {
    std::string record;
    // Length 22 cuts the last byte of the span; length 5 stops before the name's NUL.
    int length;
  } refused[] = {{fixture, 22}, {fixture, 5}, {equal_ends, 23}};
  for (const auto& c : refused) {
    Settings kept;
    EXPECT_FALSE(DecodeSettings(c.record.data(), c.length, &kept)) << c.length;
    EXPECT_EQ("", kept.port);
  }
}
