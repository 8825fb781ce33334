// The program memory map: reservations, allocation, release with merging,
// the listing and the usage line.
#include "linker/model/rom_map.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"

namespace tarvix {
namespace linker {
namespace {

class RomMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings() = LinkerSettings();
    SetCoreFamily(kPic16);
    map_.AddRegion(0, 0x7FF, kRomOrdinary);
  }
  std::string List() {
    std::ostringstream out;
    map_.WriteBlockList(out);
    return out.str();
  }
  std::string Usage() {
    std::ostringstream out;
    try {
      map_.WriteUsage(out);
    } catch (const CGeneralException& e) {
      out << "throws:" << e.Text();
    }
    return out.str();
  }
  CRomMap map_;
};

constexpr char kHeader[] =
    "Address  Length   Unique Name      Name\n"
    "-------  ------   -----------      ----\n";

TEST_F(RomMapTest, ReservationsOfBaseAndTop) {
  EXPECT_EQ(2048, map_.GetTotalSize());
  map_.ReserveBase(0x100);
  EXPECT_EQ(0x100, map_.GetRomBase());
  EXPECT_EQ(1792, map_.GetTotalSize());
  map_.ReserveTop(0x6FF);
  EXPECT_EQ(1536, map_.GetTotalSize());
  EXPECT_EQ(std::string(kHeader) +
                "00000000:00000100 *Unused Block *Reserved\n"
                "00000100:00000600 *Unused Block \n"
                "00000700:00000100 *Unused Block *Reserved\n",
            List());
  // A new reservation gives the old one back first.
  map_.ReserveBase(0x80);
  EXPECT_EQ(0x80, map_.GetRomBase());
  EXPECT_EQ(1536 + 0x80, map_.GetTotalSize());
}

TEST_F(RomMapTest, ZeroBaseAndTopAtTheEndReserveNothing) {
  map_.ReserveBase(0);
  EXPECT_EQ(0, map_.GetRomBase());
  map_.ReserveTop(0x7FF);
  map_.ReserveTop(0x900);
  EXPECT_EQ(2048, map_.GetTotalSize());
  EXPECT_EQ(std::string(kHeader) + "00000000:00000800 *Unused Block \n", List());
}

TEST_F(RomMapTest, ReleaseMergesFreeNeighboursButNotReservedOnes) {
  SRomBlock* a = map_.AllocateAt(0x100, 0x10, "a ");
  SRomBlock* b = map_.AllocateAt(0x110, 0x10, "b ");
  ASSERT_TRUE(a && b);
  map_.Release(0x100);
  map_.Release(0x110);
  EXPECT_EQ(std::string(kHeader) + "00000000:00000800 *Unused Block \n", List());

  map_.ReserveBase(0x100);
  ASSERT_TRUE(map_.AllocateAt(0x100, 0x10, "c "));
  map_.Release(0x100);
  EXPECT_EQ(std::string(kHeader) +
                "00000000:00000100 *Unused Block *Reserved\n"
                "00000100:00000700 *Unused Block \n",
            List());
}

TEST_F(RomMapTest, FirstFitSkipsReservedAndUsedBlocks) {
  map_.ReserveBase(0x10);
  SRomBlock* first = map_.Allocate(0x20, "first ");
  ASSERT_TRUE(first);
  EXPECT_EQ(0x10u, first->start);
  SRomBlock* second = map_.Allocate(0x20, "second ");
  EXPECT_EQ(0x30u, second->start);
  // More than real ROM holds lands in the overflow area.
  SRomBlock* big = map_.Allocate(0x1000, "big ");
  ASSERT_TRUE(big);
  EXPECT_EQ(kRomOverflowStart, big->start);
  EXPECT_EQ(nullptr, map_.FindFreeBlock(0, 0x40, 0x20));
}

TEST_F(RomMapTest, FixedBlockInAReservedOneIsListedNotCounted) {
  map_.ReserveBase(0x100);
  ASSERT_TRUE(map_.AllocateFixed(0x10, 4, "vector           vector"));
  EXPECT_EQ(0, map_.GetUsedSize());
  EXPECT_EQ(std::string(kHeader) +
                "00000000:00000010 *Unused Block *Reserved\n"
                "00000010:00000004 vector           vector *Reserved\n"
                "00000014:000000EC *Unused Block *Reserved\n"
                "00000100:00000700 *Unused Block \n",
            List());
  // Taken space cannot be taken twice.
  EXPECT_EQ(nullptr, map_.AllocateFixed(0x12, 2, "again "));
}

TEST_F(RomMapTest, UsageLineAndOverfill) {
  ASSERT_TRUE(map_.Allocate(100, "f "));
  EXPECT_EQ("ROM available:2048 words, used:100 words (4.9%), free:1948 words (95.1%)\n", Usage());
  ASSERT_TRUE(map_.Allocate(1960, "g "));
  const std::string usage = Usage();
  EXPECT_NE(std::string::npos, usage.find("used:2060 words (100.5%), free:-12 words (-0.5%)")) << usage;
  EXPECT_NE(std::string::npos, usage.find("throws:Too much code to fit in ROM, overfilled by:12 locations."));
  // The overflow area is never listed, not even its used part.
  EXPECT_EQ(std::string::npos, List().find("7F"));
}

TEST_F(RomMapTest, UsageWithoutAvailableRomAndInBytesOnPic18) {
  map_.ReserveBase(0x800);
  EXPECT_EQ("ROM available:0 words, used:0 words (0.0%), free:0 words (0.0%)\n", Usage());
  SetCoreFamily(kPic18);
  EXPECT_NE(std::string::npos, Usage().find("bytes"));
}

TEST_F(RomMapTest, OverlappingRegionIsRefused) {
  EXPECT_FALSE(map_.AddRegion(0x700, 0x900, kRomOrdinary));
  EXPECT_TRUE(map_.AddRegion(0x2000, 0x2007, kRomOrdinary));
  EXPECT_EQ(0x2007, map_.top());
  EXPECT_EQ(2056, map_.GetTotalSize());
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
