/*
 * Checks the flat form from three sides: exact bytes at fixed offsets, a round trip through writer
 * and decoder, and blocks the decoder must refuse or tolerate. Flatten supplies the blocks for the
 * TargetDescription tests and compares the written length with FlatSize each time. A change of
 * layout moves the offsets and byte counts spelled out here.
 */
#include "tgx/tgx_buffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvix {
namespace tgx {
namespace {

std::vector<uint8_t> Flatten(const TargetDescription& d) {
  std::vector<uint8_t> block(FlatSize(d));
  uint8_t* end = WriteFlat(d, block.data());
  // Catches a FlatSize that disagrees with WriteFlat in either direction.
  EXPECT_EQ(end, block.data() + block.size());
  return block;
}

TEST(TgxBufferTest, FormatVersionOnlyIsSeventyBytes) {
  TargetDescription d;
  d.formatVersion = "1.0";
  // An empty description takes 67 bytes, and "1.0" adds 3.
  std::vector<uint8_t> expected(70, 0);
  expected[0] = 3;
  expected[4] = '1';
  expected[5] = '.';
  expected[6] = '0';
  expected[31] = 1;  // accessBankSplit absent
  expected[36] = 1;  // stackDepth absent
  expected[41] = 1;  // eepromSize absent
  EXPECT_EQ(Flatten(d), expected);
}

// Mixes filled fields with edge cases: repeated names, empty lists and texts, an optional set to
// zero and one left absent (eepromSize). A new field needs a value other than its default here, or
// the round trip would not notice its loss.
TargetDescription FullDescription() {
  TargetDescription d;
  d.formatVersion = "1.0";
  d.coreType = "PIC18F";
  d.instructionSet = PIC18;
  d.configRegisters.push_back({"OSC", 0x300001, 0x0F, {{1, "XT", "XT oscillator"}, {2, "HS", ""}}});
  d.configRegisters.push_back({"OSC", 0x300001, 0, {}});
  d.programMemoryStart = 0;
  d.programMemoryEnd = 0x7FFF;
  d.accessBankSplit.Set(0x80);
  d.stackDepth.Set(0);
  d.gpio.pinNames = {{"GP0", "AN0"}, {""}};
  d.ports.push_back({"B", {{"RB0", "INT0"}, {"RB1"}}});
  d.ports.push_back({"B", {}});
  d.sfRegisters.push_back({"STATUS", "Status", "", {0xFD8, 0x7D8}, {{"", ""}, {"C", "CARRY"}}});
  GpRegisterInfo gp;
  gp.addresses = {0x20, 0xA0};
  gp.size.Set(0x60);
  d.gpRegisters.push_back(gp);
  d.groups.push_back({"LEDS", {"RB0", "-", "RB2"}});
  d.peripherals = {"TIMER1", "TIMER1", ""};
  return d;
}

TEST(TgxBufferTest, EveryFieldSurvivesTheRoundTrip) {
  TargetDescription d = FullDescription();
  std::vector<uint8_t> block = Flatten(d);
  TargetDescription back;
  ASSERT_TRUE(DecodeTgxBuffer(block.data(), block.size(), &back));
  EXPECT_EQ(back, d);
  TargetDescription unsized;
  ASSERT_TRUE(DecodeTgxBuffer(block.data(), &unsized));
  EXPECT_EQ(unsized, d);
}

TEST(TgxBufferTest, OptionalValuesAndAllOnesAreWrittenAsTheirBytes) {
  TargetDescription d;
  // Present with value zero must stay distinct from absent, and only the fifth byte tells them
  // apart.
  d.stackDepth.Set(0);
  d.programMemoryEnd = 0xFFFFFFFF;
  std::vector<uint8_t> block = Flatten(d);
  // Offsets when both leading texts are empty: program memory end at 20,
  // accessBankSplit at 24, stackDepth at 29.
  EXPECT_EQ(std::vector<uint8_t>(block.begin() + 20, block.begin() + 24),
            std::vector<uint8_t>({0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(block[28], 1);
  EXPECT_EQ(std::vector<uint8_t>(block.begin() + 29, block.begin() + 34),
            std::vector<uint8_t>({0, 0, 0, 0, 0}));
}

TEST(TgxBufferTest, TruncatedOrOverlongBlocksAreRefused) {
  std::vector<uint8_t> block = Flatten(FullDescription());
  TargetDescription back;
  // The cuts fall before the first length, inside it, right after the first bitMask (7 + 10 + 4 +
  // 4 + 7 + 8 = 40), and inside the length of the last, empty peripheral name.
  for (size_t cut : {size_t{0}, size_t{3}, size_t{40}, block.size() - 1})
    EXPECT_FALSE(DecodeTgxBuffer(block.data(), cut, &back)) << cut;
  block.push_back(0);
  EXPECT_FALSE(DecodeTgxBuffer(block.data(), block.size(), &back));
}

TEST(TgxBufferTest, NegativePeripheralCountMeansNone) {
  std::vector<uint8_t> block = Flatten(TargetDescription());
  // With no peripherals, the last 4 bytes are their count; filled with 0xFF they read as -1.
  std::fill(block.end() - 4, block.end(), 0xFF);
  TargetDescription back;
  ASSERT_TRUE(DecodeTgxBuffer(block.data(), block.size(), &back));
  EXPECT_TRUE(back.peripherals.empty());
}

TEST(TgxBufferTest, ConfigDescriptionRoundTripAndSize) {
  ConfigDescription d;
  d.configGroups.push_back({"OSC", "Oscillator", {{"LP", "LP oscillator"}, {"XT", ""}}});
  d.configGroups.push_back({"", "", {}});
  size_t size = FlatSize(d);
  // The count of groups, then the first group with its two options, then 12 for the empty group:
  // 74 bytes.
  EXPECT_EQ(size, 4u + (12 + 3 + 10 + (8 + 2 + 13) + (8 + 2)) + 12);
  std::vector<uint8_t> block(size);
  EXPECT_EQ(WriteFlat(d, block.data()), block.data() + size);
  ConfigDescription back;
  ASSERT_TRUE(DecodeCfgBuffer(block.data(), block.size(), &back));
  EXPECT_EQ(back.configGroups, d.configGroups);
}

}  // namespace
}  // namespace tgx
}  // namespace tarvix
