// Vectors and priorities, and the reservation of fixed blocks.
#include <gtest/gtest.h>

#include <sstream>

#include "linker/back/finishing/code_finishing.h"
#include "linker/model/code_blocks.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/rom_map.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

class BlockPlacementTest : public LinkTest {
 protected:
  // The blocks go before the base class clears up, because they point to functions made through
  // it.
  void TearDown() override {
    blocks_.DeleteAll();
    LinkTest::TearDown();
  }
  // Makes a block with a single RETURN, so its code is one word on PIC16. Thread 0 gives an
  // ordinary function the priority 1000 plus its call height.
  CCodeBlock& Block(const std::string& name, uint32_t id) {
    CCodeBlock& block = blocks_.AddBlock();
    CObjFunction* f = AddFunction(name, id);
    f->thread_number = 0;
    block.BeginFunction(f);
    block.opcodes.PushBack(new RETURN(kPos, 0));
    block.EndFunction();
    return block;
  }
  std::string Names(CCodeBlock& block) {
    std::string names;
    for (COPCODE* op : block.opcodes) names += std::string(op->GetName()) + " ";
    return names;
  }
  // Returns the exception text, or a fixed text if nothing was thrown, so that a missing exception
  // shows up in the comparison.
  std::string Failure(int level) {
    try {
      blocks_.AddVectorsAndPriorities(false, level);
    } catch (const CGeneralException& e) {
      return e.Text();
    }
    return "no exception";
  }
  CodeBlocks blocks_;
};

// The first argument asks for the NOP before the jump. Two blocks in all, "_startup" and the reset
// vector, show that no interrupt vector is made without an "interrupt" function.
TEST_F(BlockPlacementTest, Pic16ResetVectorOnlyWithoutInterrupt) {
  Reset(kPic16);
  RomMap().AddRegion(0, 0x7FF, kRomOrdinary);
  Block("_startup", 0x10000901);
  blocks_.AddVectorsAndPriorities(true, 1);
  ASSERT_EQ(2u, blocks_.size());
  CCodeBlock& reset = *blocks_.FindBlock("_resetvector");
  EXPECT_EQ("OPTIMISE_OFF NOP GOTO OPTIMISE_ON ", Names(reset));
  EXPECT_EQ(0, reset.fixed_address);
  EXPECT_EQ(4, reset.reserved_size);
  EXPECT_EQ(2, reset.priority);
  EXPECT_EQ(3, blocks_.FindBlock("_startup")->priority);
}

TEST_F(BlockPlacementTest, Pic16InterruptVectorReservesByLevel) {
  for (int level : {0, 1}) {
    Reset(kPic16);
    // The fixture's block list outlives a turn of the loop. Without this, the second turn could
    // find the vector of the first, with its reserve of 18 instead of 12.
    blocks_.DeleteAll();
    RomMap().AddRegion(0, 0x7FF, kRomOrdinary);
    Block("interrupt", 0x10000902);
    blocks_.AddVectorsAndPriorities(false, level);
    CCodeBlock& vector = *blocks_.FindBlock("_interruptVector");
    EXPECT_EQ(level > 0 ? 12 : 18, vector.reserved_size);
    EXPECT_EQ(4, vector.fixed_address);
    EXPECT_EQ(1, vector.priority);
    EXPECT_EQ(2, blocks_.FindBlock("interrupt")->priority);
    functions_.clear();
  }
}

TEST_F(BlockPlacementTest, LowPriorityInterruptOnA14BitCoreFails) {
  Reset(kPic16Ext);
  RomMap().AddRegion(0, 0x7FF, kRomOrdinary);
  Block("interrupt_low", 0x10000903);
  EXPECT_EQ("Error: target does not support low priority interrupt, remove function:interrupt_low()\n", Failure(1));
}

// The first two blocks share the priority (0 + 10) * 100 + 2 = 1002, so their names decide. Block
// a is called "b_same" and was made first, yet it must come after "a_same".
TEST_F(BlockPlacementTest, PrioritiesByThreadDepthAndUniqueName) {
  Reset(kPic18);
  RomMap().AddRegion(0, 0x7FFF, kRomOrdinary);
  CCodeBlock& a = Block("b_same", 0x10000904);
  CCodeBlock& b = Block("a_same", 0x10000905);
  CCodeBlock& delay = Block("delay_ms", 0x10000906);
  CCodeBlock& outside = Block("lonely", 0x10000907);
  a.function->call_height = b.function->call_height = 2;
  delay.function->call_height = 1;
  outside.function->thread_number = 9999;
  blocks_.AddVectorsAndPriorities(false, 1);
  EXPECT_EQ(1002, a.priority);
  EXPECT_EQ(2001, delay.priority);
  EXPECT_EQ((9999 + 10) * 100, outside.priority);
  blocks_.SortByPriority();
  std::string order;
  for (auto& block : blocks_.blocks()) order += block->GetName() + " ";
  EXPECT_EQ("_resetvector a_same b_same delay_ms lonely ", order);
}

// The first block gets 0x100 through its function and the second through the block itself, so both
// ways to fix an address meet in one overlap. The user data at 0x2007 lies outside the region that
// ends at 0x7FF and must pass without a message.
TEST_F(BlockPlacementTest, OverlappingFixedCodeFailsUserDataOutsideStaysSilent) {
  Reset(kPic16);
  RomMap().AddRegion(0, 0x7FF, kRomOrdinary);
  CCodeBlock& first = Block("first", 0x10000908);
  first.function->has_fixed_address = 1;
  first.function->fixed_address = 0x100;
  CCodeBlock& second = Block("second", 0x10000909);
  second.fixed_address = 0x100;
  CCodeBlock& data = blocks_.AddBlock();
  data.name = "UserData";
  data.fixed_address = 0x2007;
  data.opcodes.PushBack(new DIRECTIVE_DW(kPos, 0x3F39));
  std::ostringstream captured;
  std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
  EXPECT_TRUE(blocks_.ReserveBlock(first, true));
  EXPECT_FALSE(blocks_.ReserveBlock(second, true));
  EXPECT_TRUE(blocks_.ReserveBlock(data, true));
  // The old buffer must be back before captured is destroyed, or std::cerr would keep a pointer to
  // a dead buffer. The checks above are EXPECT, not ASSERT, so a failed one still reaches this
  // line.
  std::cerr.rdbuf(old);
  EXPECT_EQ("Error: Failed to reserve fixed address memory for: 'second' address:0x00000100 size:1\n", captured.str());
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
