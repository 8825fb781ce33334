// A status skip that a compare-and-skip may step over stays one
// instruction: its bit test of STATUS, a code the object file holds.
#include "codegen/optimizer/goto_filters.h"

#include "codegen/harness/codegen_test_support.h"
#include "codegen/instr_codes.h"

namespace tarvix {
namespace ardix {
namespace {

class ShadowedSkipTest : public CodegenTest {};

TEST_F(ShadowedSkipTest, StatusSkipBecomesItsBitTest) {
  struct Case {
    uint32_t skip;
    uint32_t test;
    uint32_t bit;
  } cases[] = {
      {INSTR_SKIP_IF_NOT_Z, INSTR_TEST_BIT_SKIP_IF_CLR, kStatusZ},
      {INSTR_SKIP_IF_Z, INSTR_TEST_BIT_SKIP_IF_SET, kStatusZ},
      {INSTR_SKIP_IF_NOT_C, INSTR_TEST_BIT_SKIP_IF_CLR, kStatusC},
      {INSTR_SKIP_IF_C, INSTR_TEST_BIT_SKIP_IF_SET, kStatusC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skip);
    // A label between them (a relative GOTO's target) keeps it in the shadow.
    InstrList list = {T(INSTR_MEM_SKIP_IF_LESS, kSelectLeft), T(INSTR_LABEL), T(c.skip),
                      T(INSTR_TOGGLE_BIT, kSelectResult)};
    FilterConditionalGoto1(&list, 1, 1);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2].code, c.test);
    EXPECT_EQ(list[2].kind, kRecordRegister);
    EXPECT_EQ(list[2].operand, kRegSTATUS);
    EXPECT_EQ(list[2].extra, c.bit);
  }
  // Out of a skip's shadow it is a branch over the next instruction.
  InstrList alone = {T(INSTR_MEM_TO_W, kSelectLeft), T(INSTR_SKIP_IF_C),
                     T(INSTR_TOGGLE_BIT, kSelectResult)};
  FilterConditionalGoto1(&alone, 1, 1);
  EXPECT_EQ(alone[1].code, INSTR_GOTO_IF_C);
  EXPECT_TRUE(reporter.messages.empty());
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
