// A function that ends in another page than when its callers were walked:
// the analysis says so, so that the finishing passes walk the callers
// again instead of keeping the page they took after the call.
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

}  // namespace
}  // namespace linker
}  // namespace tarvix
