// A function that ends in another page than when its callers were walked:
// the analysis says so, so that the finishing passes walk the callers
// again instead of keeping the page they took after the call; and only
// then, so that the passes come to an end.
#include <gtest/gtest.h>

#include "linker/back/placement/code_pages.h"
#include "linker/back/placement/code_placement.h"
#include "linker/model/code_blocks.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

class ExitPageMovesTest : public LinkTest {
 protected:
  void TearDown() override {
    blocks_.DeleteAll();
    LinkTest::TearDown();
  }
  CodeBlocks blocks_;
};

TEST_F(ExitPageMovesTest, AFunctionThatNowReturnsInAnotherPageCountsAsAChange) {
  for (int core : {kPic16, kPic16Ext}) {
    Reset(core);
    CCodeBlock& block = blocks_.AddBlock();
    block.BeginFunction(AddFunction("f", 0x10000901));
    block.opcodes.PushBack(new RETURN(kPos, 0));
    block.EndFunction();
    AddCodePageElements(block.opcodes);
    PlaceCodeList(block.opcodes, 0x810);
    AnalyseCodePages(block.opcodes, block, false);
    EXPECT_EQ(1, block.function->exit_page) << core;
    // Walked again where it is, nothing new.
    EXPECT_FALSE(AnalyseCodePages(block.opcodes, block, false)) << core;
    // Moved past the next page boundary: its callers must be walked again.
    PlaceCodeList(block.opcodes, 0x1010);
    EXPECT_TRUE(AnalyseCodePages(block.opcodes, block, false)) << core;
    EXPECT_EQ(2, block.function->exit_page) << core;
    EXPECT_FALSE(AnalyseCodePages(block.opcodes, block, false)) << core;
    blocks_.DeleteAll();
  }
}

// f calls g and returns: f returns with the page g leaves in PCLATH.
class PassedOnExitPageTest : public ExitPageMovesTest {
 protected:
  void SetUp() override {
    ExitPageMovesTest::SetUp();
    Reset(kPic16);
    CCodeBlock& g = blocks_.AddBlock();
    g.BeginFunction(AddFunction("g", 0x10000911));
    g.opcodes.PushBack(new RETURN(kPos, 0));
    g.EndFunction();
    PlaceCodeList(g.opcodes, 0xFF0);
    callee_ = g.function;
    CCodeBlock& f = blocks_.AddBlock();
    f.BeginFunction(AddFunction("f", 0x10000912));
    f.opcodes.PushBack(new CALL(kPos, U32Operand(0x10000911u), 0));
    f.opcodes.PushBack(new RETURN(kPos, 0));
    f.EndFunction();
    AddCodePageElements(f.opcodes);
    PlaceCodeList(f.opcodes, 0x10);
    caller_ = &f;
  }
  // f walked with g returning with `page`, of which `unknown` is not known.
  bool Walk(int32_t page, int32_t unknown, bool keep) {
    callee_->exit_page = page;
    callee_->exit_page_unknown_bits = unknown;
    return AnalyseCodePages(caller_->opcodes, *caller_, keep);
  }
  CObjFunction* callee_ = nullptr;
  CCodeBlock* caller_ = nullptr;
};

TEST_F(PassedOnExitPageTest, ABitNotKnownCarriesNoPage) {
  Walk(1, 1, false);
  EXPECT_EQ(0, caller_->function->exit_page);
  EXPECT_EQ(1, caller_->function->exit_page_unknown_bits);
  // g's returns now meet with bit 3 of PCLATH clear: f returns as before.
  EXPECT_FALSE(Walk(0, 1, false));
  // Bit 4 is known, and now set.
  EXPECT_TRUE(Walk(3, 1, false));
  EXPECT_EQ(2, caller_->function->exit_page);
  EXPECT_EQ(1, caller_->function->exit_page_unknown_bits);
}

TEST_F(PassedOnExitPageTest, OnceSwitchesOnlyGrowAPageThatAlternatesIsNotKnown) {
  // g's return lies now in page 1, now in page 2, as its place moves.
  EXPECT_TRUE(Walk(1, 0, false));
  EXPECT_EQ(1, caller_->function->exit_page);
  EXPECT_TRUE(Walk(2, 0, false));
  EXPECT_EQ(2, caller_->function->exit_page);
  EXPECT_EQ(0, caller_->function->exit_page_unknown_bits);
  // Kept: the two pages differ in both bits.
  EXPECT_TRUE(Walk(1, 0, true));
  EXPECT_EQ(0, caller_->function->exit_page);
  EXPECT_EQ(3, caller_->function->exit_page_unknown_bits);
  EXPECT_FALSE(Walk(2, 0, true));
  EXPECT_FALSE(Walk(1, 0, true));
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
