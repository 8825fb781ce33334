// The EQU listing, the RAM map and the RAM usage lines.
#include <gtest/gtest.h>

#include <sstream>

#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/ram_blocks.h"
#include "linker/model/register_file.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {
namespace {

class RamReportsTest : public LinkTest {};

TEST_F(RamReportsTest, BitVariablesAndSharedUniqueNames) {
  Reset(kPic16);
  // A bit variable's place is byte * 8 + bit, so this one must come out as address 0x21, bit 5.
  CObjVar* flag = AddBitVar("flag", 0x21 * 8 + 5);
  flag->assembler_name = "_flag";
  CObjVar* g1 = AddVar("g", 0x30);
  g1->assembler_name = "_g";
  // Same unique name and same address as g1: both listings must show the pair as a single line.
  CObjVar* g2 = AddVar("g", 0x30);
  g2->assembler_name = "_g";
  std::ostringstream equs, map;
  VarTable().WriteEquListing(equs);
  VarTable().WriteRamMap(map);
  EXPECT_EQ("_flag                            EQU\t0x00000021 ; bit:5\n"
            "_g                               EQU\t0x00000030 ; bytes:1\n",
            equs.str());
  EXPECT_EQ("Address  Bit Lengh Bit Mask   Unique Name                      Name\n"
            "-------  --------- --------   -----------                      ----\n"
            "00000021:00000001  0b00100000 _flag                            flag\n"
            "00000030:00000008             _g                               g\n",
            map.str());
}

TEST_F(RamReportsTest, UsageLinesAndTheVariablesWithoutRoom) {
  Reset(kPic16);
  // Takes 0x20 to 0x7B, a quarter of the 368 bytes, so the percentages come out exact.
  RegisterFile().MarkUsed(0x20, 92);
  // An address in the overflow area marks the variable as one that found no room.
  CObjVar* lost = AddVar("buf", kRamOverflowStart);
  lost->SetDimensionCount(1);
  lost->SetDimension(0, 100);
  std::ostringstream out;
  RegisterFile().WriteRamUsage(out);
  const int available = RegisterFile().CountPhysical();
  const int used = RegisterFile().CountUsed();
  std::ostringstream expected_line;
  expected_line << "RAM available:" << available << " bytes, used:" << used << " bytes ";
  // Position 0 means the error block must open the report, and the text ends with the empty line
  // that sets it off from the usage lines.
  EXPECT_EQ(0u, out.str().find("Error: No remaining RAM block (on target) big enough for:\n'buf' size:100 bytes\n\n"))
      << out.str();
  EXPECT_NE(std::string::npos, out.str().find(expected_line.str())) << out.str();
  EXPECT_NE(std::string::npos, out.str().find("Heap size:0 bytes, Heap max single alloc:0 bytes\n"));
  // Stops the test here if the fixture's register count changes, since the literal figures below
  // hold for 368 bytes only. The line checked before is built from the live counts.
  ASSERT_EQ(368, available);  // the PIC16F877A register file of the fixture
  EXPECT_NE(std::string::npos,
              out.str().find("RAM available:368 bytes, used:92 bytes (25.0%), free:276 bytes (75.0%)\n"));
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
