// The code-page analysis: entry pages, calls, exits and the states that
// reach each switch.
#include "linker/back/placement/code_pages.h"

#include <gtest/gtest.h>

#include <sstream>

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

constexpr uint32_t kLoop = 0xF0FF4001;

// Builds function blocks by hand for the analysis. blocks_ holds them until TearDown deletes them,
// before the base fixture takes down its own state.
class CodePagesTest : public LinkTest {
 protected:
  // A block of function `name` at `address` with the code between its
  // bounds; placed and given its switches and holders.
  CCodeBlock& Block(const std::string& name, uint32_t id, uint32_t address, std::vector<COPCODE*> code) {
    CCodeBlock& block = blocks_.AddBlock();
    block.BeginFunction(AddFunction(name, id));
    for (COPCODE* op : code) block.opcodes.PushBack(op);
    block.EndFunction();
    // The elements go in before placing, so that switches and holders get addresses too. A page is
    // 0x800 words, so 0x810 lies in page 1 and 0x1800 in page 3.
    AddCodePageElements(block.opcodes);
    PlaceCodeList(block.opcodes, address);
    return block;
  }
  // Returned in list order, so that index i belongs to the i-th call of the block; the pointers
  // stay elements of the block's list.
  std::vector<CODEPAGE_SWITCH*> Switches(CCodeBlock& block) {
    std::vector<CODEPAGE_SWITCH*> found;
    for (COPCODE* op : block.opcodes)
      if (op->kind() == kCODEPAGE_SWITCH) found.push_back(static_cast<CODEPAGE_SWITCH*>(op));
    return found;
  }
  void TearDown() override {
    blocks_.DeleteAll();
    LinkTest::TearDown();
  }
  CodeBlocks blocks_;
};

// The startup code can assume nothing about PCLATH, so its call into page 0 clears both bits. A
// function is entered through a call that already selected its page: f at 0x30 lies in page 0 like
// its callee, so its switch stays empty and the analysis reports no size change.
TEST_F(CodePagesTest, StartupSelectsEveryBitAFunctionNoneInItsOwnPage) {
  Reset(kPic16);
  Block("near", 0x10000801, 0x10, {new RETURN(kPos, 0)});
  Block("far", 0x10000802, 0x1800, {new RETURN(kPos, 0)});
  CCodeBlock& startup = Block("_startup", 0x10000803, 0x20, {new CALL(kPos, U32Operand(0x10000801u), 0)});
  AnalyseCodePages(startup.opcodes, startup, false);
  EXPECT_EQ(2, Switches(startup)[0]->size());
  EXPECT_EQ("\tBCF PCLATH,3\n\tBCF PCLATH,4\n", Text(*Switches(startup)[0]));
  CCodeBlock& f = Block("f", 0x10000804, 0x30, {new CALL(kPos, U32Operand(0x10000801u), 0)});
  EXPECT_FALSE(AnalyseCodePages(f.opcodes, f, false));
  EXPECT_EQ(0, Switches(f)[0]->size());
}

// The callee is analysed first, because the caller's walk uses its exit page. The caller at 0x20
// starts in page 0, so the first switch has only bit 3 to set for page 1.
TEST_F(CodePagesTest, TheCalleesExitPageIsKnownAfterTheCall) {
  Reset(kPic16);
  Block("p0", 0x10000811, 0x10, {new RETURN(kPos, 0)});
  CCodeBlock& callee = Block("p1", 0x10000812, 0x810, {new RETURN(kPos, 0)});
  AnalyseCodePages(callee.opcodes, callee, false);
  EXPECT_EQ(1, callee.function->exit_page);
  EXPECT_EQ(0, callee.function->exit_page_unknown_bits);
  // After the call PCLATH holds page 1: another call into page 1 needs
  // nothing, one into page 0 clears bit 3.
  CCodeBlock& caller = Block("c", 0x10000813, 0x20,
                             {new CALL(kPos, U32Operand(0x10000812u), 0), new CALL(kPos, U32Operand(0x10000812u), 0),
                              new CALL(kPos, U32Operand(0x10000811u), 0)});
  EXPECT_TRUE(AnalyseCodePages(caller.opcodes, caller, false));
  std::vector<CODEPAGE_SWITCH*> switches = Switches(caller);
  ASSERT_EQ(3u, switches.size());
  EXPECT_EQ(1, switches[0]->size());
  EXPECT_EQ(0, switches[1]->size());
  EXPECT_EQ("\tBCF PCLATH,3\n", Text(*switches[2]));
}

TEST_F(CodePagesTest, AReturnWithoutHolderLeavesCallersUnknown) {
  Reset(kPic16);
  // Built without Block(), so AddCodePageElements never runs and the RETURN has no holder. The
  // unknown bits are then -1, every bit set.
  CCodeBlock& block = blocks_.AddBlock();
  block.BeginFunction(AddFunction("f", 0x10000821));
  block.opcodes.PushBack(new RETURN(kPos, 0));
  block.EndFunction();
  PlaceCodeList(block.opcodes, 0x10);
  AnalyseCodePages(block.opcodes, block, false);
  EXPECT_EQ(-1, block.function->exit_page_unknown_bits);
}

// MOVLP 0x10 sets bit 4 of PCLATH, which is page 2 (0x10 >> 3), the page of t at 0x1000 (0x1000 >>
// 11). That state must reach the switch although the MOVLP stands inside OPTIMISE_OFF.
TEST_F(CodePagesTest, MovlpInsideOptimiseOffAndLoopsEnd) {
  Reset(kPic16Ext);
  Block("t", 0x10000831, 0x1000, {new RETURN(kPos, 0)});
  CCodeBlock& block = Block("f", 0x10000832, 0x10,
                            {new OPTIMISE_OFF(kPos), new MOVLP(kPos, 0x10), new OPTIMISE_ON(kPos),
                             new CALL(kPos, U32Operand(0x10000831u), 0)});
  AnalyseCodePages(block.opcodes, block, false);
  CODEPAGE_SWITCH* page_switch = Switches(block)[0];
  EXPECT_EQ(1u, page_switch->states.count(CODEPAGE_HOLDER::Key(2, 2)));

  // A loop without a holder in it: the walk ends at the third visit.
  CCodeBlock& loop = blocks_.AddBlock();
  loop.BeginFunction(AddFunction("loop", 0x10000833));
  loop.opcodes.PushBack(new LABEL(kPos, U32Operand(kLoop), 0));
  loop.opcodes.PushBack(new NOP(kPos));
  loop.opcodes.PushBack(new BRA(kPos, U32Operand(kLoop)));
  loop.EndFunction();
  PlaceCodeList(loop.opcodes, 0x40);
  std::ostringstream captured;
  // The loop must end without any message, so std::cout is captured during the walk; the old
  // buffer goes back before the captured one is destroyed.
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  AnalyseCodePages(loop.opcodes, loop, false);
  std::cout.rdbuf(old);
  EXPECT_EQ("", captured.str());
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
