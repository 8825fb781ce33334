// Heap reservation from the RAM the variables left free.
#include <gtest/gtest.h>

#include <sstream>

#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/ram_blocks.h"
#include "linker/model/register_file.h"

namespace tarvix {
namespace linker {
namespace {

class HeapTest : public LinkTest {
 protected:
  // Everything used but the runs [first, first + length).
  void FreeOnly(int core, std::vector<std::pair<uint32_t, uint32_t>> runs) {
    Reset(core);
    // Marks the whole range used and then clears the given runs, so the test alone decides what is
    // free. Addresses without a general purpose register are skipped.
    RegisterFile().MarkUsed(0, 4096);
    for (const auto& run : runs)
      for (uint32_t a = run.first; a < run.first + run.second; ++a)
        if (CRegister* reg = RegisterFile().FindGpRegister(a)) reg->used_mask = 0;
    // Has to come before ReserveHeap, which on the PIC16 families searches the RAM blocks.
    RegisterFile().BuildRamBlocks();
    RegisterFile().ReserveHeap();
  }
  std::string Blocks() {
    std::ostringstream out;
    RegisterFile().WriteHeapBlocks(out);
    return out.str();
  }
  std::string Equs() {
    std::ostringstream out;
    RegisterFile().WriteHeapEqus(out);
    return out.str();
  }
};

TEST_F(HeapTest, Pic16TakesUpToFourRunsLongerThanTwoBytes) {
  // The runs hold 40, 30, 20 and 2 bytes. The last is exactly 16 bits, which is not above the
  // limit, so the heap is 40 + 30 + 20 = 90 bytes in three blocks.
  FreeOnly(kPic16, {{0x20, 40}, {0xA0, 30}, {0x110, 20}, {0x190, 2}});
  EXPECT_EQ(90u, RegisterFile().heap_size());
  EXPECT_EQ(40u, RegisterFile().largest_allocation());
  // The addresses are decimal: 272 is 0x110, that is bank 2 and offset 0x10.
  EXPECT_EQ("#HEAP_BLOCK: 0, 32, 40;\n#HEAP_BLOCK: 1, 160, 30;\n#HEAP_BLOCK: 2, 272, 20;\n", Blocks());
  const std::string equs = Equs();
  EXPECT_NE(std::string::npos, equs.find("; Heap block 0, size:40 (0x00000020 - 0x00000047)\n"
                                         "__HEAP_BLOCK0_BANK               EQU\t0x00000000\n"
                                         "__HEAP_BLOCK0_START_OFFSET       EQU\t0x00000020\n"
                                         "__HEAP_BLOCK0_END_OFFSET         EQU\t0x00000047\n"));
  // The fourth block stays empty, yet its EQU lines are there, though Blocks() above does not list
  // it.
  EXPECT_NE(std::string::npos, equs.find("; Heap block 3, size:0 (0x00000000 - 0x00000000)\n"
                                         "__HEAP_BLOCK3_BANK               EQU\t0x00000000\n"));
  // The literals that name the heap take the values.
  EXPECT_EQ(2, Settings().link_time_values[2 + 3 * 2]);
  // Block 2 has its bank at index 8 and its start offset at index 9.
  EXPECT_EQ(0x10, Settings().link_time_values[2 + 3 * 2 + 1]);
}

TEST_F(HeapTest, Pic18TakesTheLongestRun) {
  struct Case {
    uint32_t start, length;
    uint32_t largest;
    const char* line;
  };
  // The three cases take different branches: 300 bytes reach the cap of 128, 100 bytes from 0x310
  // to 0x373 stay in one bank and allow one less, and an empty run allows nothing.
  const Case cases[] = {
      {0x1D0, 300, 128, "#HEAP_BLOCK: 0, 464, 300;\n"},
      {0x310, 100, 99, "#HEAP_BLOCK: 0, 784, 100;\n"},
      {0, 0, 0, "#HEAP_BLOCK: 0, 0, 0;\n"},
  };
  for (const Case& c : cases) {
    // Resets the link state on each pass, so no reservation carries over to the next case.
    FreeOnly(kPic18, {{c.start, c.length}});
    EXPECT_EQ(c.line, Blocks());
    EXPECT_EQ(c.largest, RegisterFile().largest_allocation()) << c.start;
  }
  FreeOnly(kPic18, {{0x1D0, 300}});
  // The end address is the last heap byte: 0x1D0 + 300 - 1 = 0x2FB.
  EXPECT_EQ("__HEAPSTART                      EQU\t0x000001D0 ; Start address of heap \n"
            "__HEAPEND                        EQU\t0x000002FB ; End address of heap \n",
            Equs());
  EXPECT_EQ(0x1D0, Settings().link_time_values[0]);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
