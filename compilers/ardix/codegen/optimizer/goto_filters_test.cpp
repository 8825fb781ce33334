/*
 * Runs the goto filters one at a time on short hand-built record lists and checks the codes, jump
 * targets and label positions they leave behind. Each filter edits its list in place, so a test
 * builds a list, passes it through and reads the same list back. The folding tests go through
 * CopyTemplateRecords with a condition result, whose targets decide where the folded branches
 * lead. Where a jump cannot be resolved, the tests read the fixture's `reporter` and also check
 * what state the list was left in.
 */
#include "codegen/optimizer/goto_filters.h"

#include "codegen/harness/codegen_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

class GotoFilterTest : public CodegenTest {
 protected:
  // Codes of the list, labels written as 272.
  static std::vector<uint32_t> Codes(const InstrList& l) {
    std::vector<uint32_t> codes;
    for (const SInstr& r : l) codes.push_back(r.code);
    return codes;
  }
  // Operand 0 is what marks the GOTO as relative. The offset goes through int16_t so that a
  // negative one keeps its bit pattern: -2 is stored as 0xFFFE and the filter reads it back as -2.
  static SInstr Rel(int offset) { return T(INSTR_GOTO, 0, uint16_t(int16_t(offset))); }
  // The position of the label record that `goto_at`'s jump names.
  static long LabelPosition(const InstrList& l, size_t goto_at) {
    uint32_t label = l[goto_at].operand;
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i].code == INSTR_LABEL && l[i].operand == label) return long(i);
    // No label record carries the jump's operand, so the label was not placed.
    return -1;
  }
};

TEST_F(GotoFilterTest, RelativeGotoLandsOnTheCountedInstruction) {
  // Offsets count real instructions, starting with the GOTO itself as 0. In the first +2 case the
  // GOTO and a NOP use up the count, the scope record is passed over, and the label lands before
  // the next NOP, at position 3.
  const uint32_t nop = INSTR_NOP, lab = INSTR_LABEL, go = INSTR_GOTO, open = INSTR_SCOPE_OPEN;
  struct Case {
    const char* what;
    InstrList list;
    size_t goto_at;
    std::vector<uint32_t> codes;  // after the filter
    long label_at;
  } cases[] = {
      {"offset 0: before the goto itself", {T(nop), Rel(0), T(nop)}, 1, {nop, lab, go, nop}, 1},
      {"+2 passes pseudo records",
       {Rel(2), T(nop), T(open), T(nop), T(nop)}, 0, {go, nop, open, lab, nop, nop}, 3},
      {"+2 ends exactly at the end", {Rel(2), T(nop)}, 0, {go, nop, lab}, 2},
      {"-2 reaches back two instructions",
       {T(nop), T(nop), T(open), Rel(-2)}, 3, {lab, nop, nop, open, go}, 0},
      {"-1", {T(nop), T(nop), Rel(-1)}, 2, {nop, lab, nop, go}, 1},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    FilterRelativeGoto(&c.list, 3, 4);
    EXPECT_EQ(Codes(c.list), c.codes);
    // A label inserted before the GOTO moves it, from 2 to 3 in the -1 case, so it is searched for
    // again.
    size_t at = 0;
    while (c.list[at].code != go) ++at;
    EXPECT_EQ(LabelPosition(c.list, at), c.label_at);
    EXPECT_EQ(c.list[at].byte_index, 0);
    EXPECT_EQ(c.list[size_t(c.label_at)].line, 4);
  }
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(GotoFilterTest, RelativeGotoPastTheEndIsCountedAsAnError) {
  // Only three real records are there to count, so an offset of 4 still has 1 left at the end. An
  // offset of 3 would have put the label after the last record.
  InstrList list = {Rel(4), T(INSTR_NOP), Rel(1)};
  FilterRelativeGoto(&list, 1, 1);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], "internal error: HELP!!! INTERNAL ERROR #2 IN FilterRelativeGoto");
  EXPECT_NE(list[0].operand, 0u);         // took its label id, no label placed
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].operand, 0u);         // the later one stays unresolved
}

TEST_F(GotoFilterTest, SkipThenGotoMerges) {
  InstrList list = {T(INSTR_SKIP_IF_NOT_C), Rec(INSTR_GOTO, 0, 55), T(INSTR_NOP)};
  MergeSkipGoto(&list);
  ASSERT_EQ(list.size(), 2u);
  // The skip steps over the GOTO when C is clear, so the jump is taken when C is set and the
  // merged branch tests the opposite condition.
  EXPECT_EQ(list[0].code, INSTR_GOTO_IF_C);
  EXPECT_EQ(list[0].extra, 55u);
}

TEST_F(GotoFilterTest, SkipBecomesABranchOverTheNextInstruction) {
  // The branch and the INC use up the count of two. The scope record is not counted, so the label
  // comes after it, right before the NOP.
  InstrList list = {T(INSTR_SKIP_IF_NEG, kSelectLeft, 1), T(INSTR_INC_MEM, kSelectResult),
                    T(INSTR_SCOPE_CLOSE), T(INSTR_NOP)};
  FilterConditionalGoto1(&list, 1, 1);
  ASSERT_EQ(Codes(list), (std::vector<uint32_t>{INSTR_GOTO_IF_NEG, INSTR_INC_MEM,
                                                INSTR_SCOPE_CLOSE, INSTR_LABEL, INSTR_NOP}));
  EXPECT_EQ(list[0].extra, list[3].operand);
  // The filter rewrites only the code and the target, so the byte that the sign test looks at must
  // survive.
  EXPECT_EQ(list[0].byte_index, 1);

  // With nothing after the skip there is no instruction to branch over. The code has already been
  // changed when the report is made, so the restarted scan does not report it twice.
  InstrList tail = {T(INSTR_NOP), T(INSTR_SKIP_IF_Z)};
  FilterConditionalGoto1(&tail, 1, 1);
  EXPECT_EQ(tail[1].code, INSTR_GOTO_IF_Z);
  EXPECT_EQ(tail.size(), 2u);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0],
            "internal error: HELP!!! INTERNAL ERROR #1 IN FilterConditionalGoto1");
}

TEST_F(GotoFilterTest, GotoEndRecordsShareOneLabelAtTheEnd) {
  InstrList list = {T(INSTR_GOTO_END), T(INSTR_NOP), T(INSTR_GOTO_END)};
  list[2].line = 9;
  ResolveGotoEnd(&list);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].code, INSTR_GOTO);
  EXPECT_EQ(list[0].operand, list[2].operand);
  EXPECT_EQ(list[3].code, INSTR_LABEL);
  EXPECT_EQ(list[3].operand, list[0].operand);
  // The label takes its source line from the last goto end, not the first.
  EXPECT_EQ(list[3].line, 9);
}

TEST_F(GotoFilterTest, ConditionResultsFoldSkipsIntoTargetBranches) {
  COpResult cond;
  // Target 10 belongs to goto FALSE and target 20 to goto TRUE.
  cond.InitTargets(10, 20);
  SInstr tpl[] = {T(INSTR_SKIP_IF_NOT_Z), T(INSTR_NOP), T(INSTR_GOTO_TRUE),
                  T(INSTR_SKIP_IF_C), T(INSTR_GOTO_FALSE)};
  InstrList work;
  CopyTemplateRecords(tpl, 5, &work, &cond, 1, 1);
  // The first GOTO_TRUE stays because the NOP path still needs it; the GOTO_FALSE goes because its
  // skip guarded nothing else.
  ASSERT_EQ(Codes(work), (std::vector<uint32_t>{INSTR_GOTO_IF_NOT_Z, INSTR_NOP, INSTR_GOTO_TRUE,
                                                INSTR_GOTO_IF_NOT_C}));
  EXPECT_EQ(work[0].extra, 20u);
  EXPECT_EQ(work[3].extra, 10u);

  // Not for a value result, and not in a skip's shadow.
  InstrList plain;
  CopyTemplateRecords(tpl, 5, &plain, nullptr, 1, 1);
  EXPECT_EQ(plain.size(), 5u);
  // The first skip may step over SKIP_IF_Z alone and run the GOTO. Folded into one branch, the
  // pair would be stepped over whole and that jump lost.
  SInstr shadow[] = {T(INSTR_MEM_SKIP_IF_EQU, kSelectLeft), T(INSTR_SKIP_IF_Z),
                     T(INSTR_GOTO_FALSE)};
  InstrList shadowed;
  CopyTemplateRecords(shadow, 3, &shadowed, &cond, 1, 1);
  EXPECT_EQ(shadowed[1].code, INSTR_SKIP_IF_Z);
}

// Folding a skip and its jump drops a record: a relative GOTO over the pair
// still reaches the record it counted, one that lands on the jump keeps the
// pair as it is.
TEST_F(GotoFilterTest, FoldingKeepsTheRelativeGotosOnTheirRecords) {
  COpResult cond;
  cond.InitTargets(10, 20);
  const uint32_t nop = INSTR_NOP;
  // The offset 4 counts to CLRW. Folding removes the record at position 2, so the offset becomes 3
  // and still reaches CLRW.
  SInstr over[] = {Rel(4), T(INSTR_SKIP_IF_C), T(INSTR_GOTO_FALSE), T(nop), T(INSTR_CLRW)};
  InstrList work;
  CopyTemplateRecords(over, 5, &work, &cond, 1, 1);
  ASSERT_EQ(Codes(work), (std::vector<uint32_t>{INSTR_GOTO, INSTR_GOTO_IF_NOT_C, nop, INSTR_CLRW}));
  FilterRelativeGoto(&work, 1, 1);
  EXPECT_EQ(work[size_t(LabelPosition(work, 0)) + 1].code, INSTR_CLRW);

  // The GOTO at position 1 with offset 3 lands on position 4, the very jump that folding would
  // erase.
  SInstr onto[] = {T(INSTR_SKIP_IF_Z), Rel(3), T(nop), T(INSTR_SKIP_IF_C), T(INSTR_GOTO_FALSE),
                   T(nop)};
  InstrList kept;
  CopyTemplateRecords(onto, 6, &kept, &cond, 1, 1);
  EXPECT_EQ(Codes(kept), (std::vector<uint32_t>{INSTR_SKIP_IF_Z, INSTR_GOTO, nop, INSTR_SKIP_IF_C,
                                                INSTR_GOTO_FALSE, nop}));
}

TEST_F(GotoFilterTest, GotoEndAfterASkipInAConditionIsReported) {
  COpResult cond;
  cond.InitTargets(10, 20);
  // The copy is complete before folding starts, so the report ends only the folding and all four
  // records remain.
  SInstr tpl[] = {T(INSTR_SKIP_IF_Z), T(INSTR_GOTO_END), T(INSTR_SKIP_IF_C), T(INSTR_GOTO_FALSE)};
  InstrList work;
  CopyTemplateRecords(tpl, 4, &work, &cond, 1, 1);
  EXPECT_EQ(work[2].code, INSTR_SKIP_IF_C);  // nothing folded after the report
  ASSERT_FALSE(reporter.messages.empty());
  EXPECT_NE(reporter.messages[0].find("internal error: unhandled 'goto end'"), std::string::npos);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
