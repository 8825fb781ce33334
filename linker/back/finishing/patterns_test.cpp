// The six optimiser patterns, where they must not apply, and their report.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "linker/back/finishing/patterns.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

constexpr uint32_t kL1 = 0x10000001, kL2 = 0x10000002, kL3 = 0x10000003;

// The pattern table is one static shared by the whole program, and its substitution counts add up
// over every ApplyPatterns call. Rebuilding it before each test starts the counts at zero, which
// the exact numbers expected below rely on.
class PatternsTest : public LinkTest {
 protected:
  void SetUp() override {
    Reset(kPic18);
    ResetPatternTable();
    EnsurePatternTable();
  }
  void TearDown() override {
    // The table outlives the fixture, so its opcodes are dropped here, ahead of the base class's
    // own teardown.
    ResetPatternTable();
    LinkTest::TearDown();
  }
  // Register, offset and bit 3 are what the pattern has to carry over into the opposite test. A
  // landing of 0 stands for a skip that has no label yet.
  static COPCODE* Btfss(uint32_t landing = 0) {
    return new BTFSS(kPos, U32Operand(landing), U32Operand(0xFF000001u), I32Operand(0), I32Operand(3));
  }
  static COPCODE* Label(uint32_t id) { return new LABEL(kPos, U32Operand(id), 0); }
  static COPCODE* Goto(uint32_t id) { return new GOTO(kPos, U32Operand(id), 0); }
  static COPCODE* Movwf() { return new MOVWF(kPos, U32Operand(0xFF000002u), I32Operand(0)); }
  static COPCODE* Return(uint8_t fast = 0) { return new RETURN(kPos, fast); }
  // Keeps the labels in use after the clean-up.
  static COPCODE* UseOf(uint32_t id) { return new BRA(kPos, U32Operand(id)); }
};

void Fill(COpcodeList& list, std::vector<COPCODE*> ops) {
  for (COPCODE* op : ops) list.PushBack(op);
}

// Pattern 1 turns BTFSS>L1, GOTO L2, L1:, MOVWF, L2: into BTFSC>L2, L1:, MOVWF, L2:. Nothing
// refers to L1 any more, so the label clean-up drops it and the expected shape shows a single
// label.
TEST_F(PatternsTest, SkipOverAGotoBecomesTheOppositeSkip) {
  // As the skip labels leave it: the skip lands at L1, behind the GOTO.
  COpcodeList list;
  Fill(list, {Btfss(kL1), Goto(kL2), Label(kL1), Movwf(), Label(kL2), Return()});
  EXPECT_TRUE(ApplyPatterns(list));
  EXPECT_EQ("BTFSC>a MOVWF a: RETURN", Shape(list));
  EXPECT_EQ(kL2, AsLabelUser(list.front())->GetLabelId());
  EXPECT_EQ(3, list.front()->bit.Get());
  EXPECT_EQ(0xFF000001u, list.front()->GetRegisterId());
  EXPECT_EQ(1, Patterns()[0]->substitutions);
}

TEST_F(PatternsTest, JumpsAndReturnsThatSaveAnInstruction) {
  struct Case {
    const char* name;
    std::function<std::vector<COPCODE*>()> ops;
    const char* shape;
  } cases[] = {
      {"goto next", [] { return std::vector<COPCODE*>{Goto(kL1), Label(kL1), Return(), UseOf(kL1)}; },
       "a: RETURN BRA>a"},
      {"goto goto",
       [] {
         // The BRA keeps L3 in use once the second GOTO is gone. The NOP between the two labels
         // stops them from folding into one; folded, the remaining GOTO would jump to the label
         // right behind it and pattern 4 would remove it too.
         return std::vector<COPCODE*>{UseOf(kL3), Goto(kL2), Goto(kL3), Label(kL3), new NOP(kPos), Label(kL2),
                                      new NOP(kPos)};
       },
       "BRA>a GOTO>b a: NOP b: NOP"},
      {"return label return", [] { return std::vector<COPCODE*>{UseOf(kL1), Return(), Label(kL1), Return()}; },
       "BRA>a a: RETURN"},
      {"return return", [] { return std::vector<COPCODE*>{Return(), Return(), new NOP(kPos)}; }, "RETURN NOP"},
      // A fast return restores the shadow registers: it stays.
      {"fast return", [] { return std::vector<COPCODE*>{Return(1), Return(), new NOP(kPos)}; },
       "RETURN RETURN NOP"},
  };
  for (Case& c : cases) {
    COpcodeList list;
    Fill(list, c.ops());
    ApplyPatterns(list);
    EXPECT_EQ(c.shape, Shape(list)) << c.name;
  }
}

TEST_F(PatternsTest, NothingChangesUnoptimisedOrRightAfterASkip) {
  COpcodeList off;
  Fill(off, {new OPTIMISE_OFF(kPos), Goto(kL1), Label(kL1), Return(), new OPTIMISE_ON(kPos), UseOf(kL1)});
  EXPECT_FALSE(ApplyPatterns(off));
  EXPECT_EQ("OPTIMISE_OFF GOTO>a a: RETURN OPTIMISE_ON BRA>a", Shape(off));

  // Without the GOTO, the BTFSS would skip the RETURN instead, so a match may not start right
  // behind a skip. Pattern 1, which starts at the skip itself, fails as well: it needs a second
  // label after the RETURN.
  COpcodeList skipped;
  Fill(skipped, {Btfss(), Goto(kL2), Label(kL2), Return()});
  EXPECT_FALSE(ApplyPatterns(skipped));
  EXPECT_EQ("BTFSS>0 GOTO>a a: RETURN", Shape(skipped));
}

TEST_F(PatternsTest, ReportCountsSubstitutionsAndSavings) {
  std::ostringstream empty;
  WritePatternReport(empty);
  EXPECT_EQ("\nPattern optimisation Report\n===========================\nNo. Subs. Saved\n"
            " 1    0     0\n 2    0     0\n 3    0     0\n 4    0     0\n 5    0     0\n 6    0     0\n"
            "Total substitutions:0\nInstructions saved:0\n\n",
            empty.str());
  COpcodeList list;
  // One scan makes both substitutions: the first two RETURNs become one, the scan resumes at that
  // replacement, and it pairs with the third. Saved is (2 - 1) * 2 = 2, the difference in list
  // lengths times the count.
  Fill(list, {Return(), Return(), Return()});
  ApplyPatterns(list);
  std::ostringstream report;
  WritePatternReport(report);
  EXPECT_NE(std::string::npos, report.str().find(" 6    2     2\nTotal substitutions:2\nInstructions saved:2\n"))
      << report.str();
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
