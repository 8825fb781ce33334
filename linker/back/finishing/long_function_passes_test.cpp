// The scope pairing and the label folding of a long function (an else-if
// chain of thousands of arms nests two scopes per arm and leaves runs of
// labels): each is one walk over the list, with the results of pairing
// one scope at a time and of retargeting after every fold.
#include <gtest/gtest.h>

#include <vector>

#include "linker/back/finishing/label_passes.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

class LongFunctionPassesTest : public LinkTest {
 protected:
  void SetUp() override { Reset(kPic18); }
};

TEST_F(LongFunctionPassesTest, DeeplyNestedScopesPairWithTheirMirrorEnds) {
  const int depth = 20000;
  COpcodeList list;
  std::vector<SCOPE_BEGIN*> begins;
  std::vector<SCOPE_END*> ends;
  for (int n = 0; n < depth; ++n) {
    begins.push_back(new SCOPE_BEGIN(kPos, nullptr));
    list.PushBack(begins.back());
    list.PushBack(new NOP(kPos));
  }
  // A sibling pair in the innermost scope, then the ends inside out.
  auto* sibling = new SCOPE_BEGIN(kPos, nullptr);
  auto* sibling_end = new SCOPE_END(kPos);
  list.PushBack(sibling);
  list.PushBack(sibling_end);
  for (int n = 0; n < depth; ++n) {
    ends.push_back(new SCOPE_END(kPos));
    list.PushBack(ends.back());
  }
  MatchScopeEnds(list);
  EXPECT_EQ(sibling, sibling_end->begin);
  for (int n = 0; n < depth; ++n) ASSERT_EQ(begins[depth - 1 - n], ends[n]->begin) << n;
}

// Folds applied in turn: a label kept by one run may be folded itself into
// an earlier label of the same id; its users follow each fold.
TEST_F(LongFunctionPassesTest, LabelRunsFoldIntoTheirFirstLabelAsIfRetargetedInTurn) {
  COpcodeList list;
  auto* to_a = new GOTO(kPos, U32Operand(0x10000001u), 0);
  auto* to_b = new GOTO(kPos, U32Operand(0x10000002u), 0);
  auto* to_c = new GOTO(kPos, U32Operand(0x10000003u), 0);
  auto* to_d = new GOTO(kPos, U32Operand(0x10000004u), 0);
  auto* to_e = new GOTO(kPos, U32Operand(0x10000005u), 0);
  for (COPCODE* op : std::vector<COPCODE*>{to_a, to_b, to_c, to_d, to_e}) list.PushBack(op);
  // a: b: c: NOP d: e: NOP
  list.PushBack(new LABEL(kPos, U32Operand(0x10000001u), 0));
  list.PushBack(new LABEL(kPos, U32Operand(0x10000002u), 0));
  list.PushBack(new LABEL(kPos, U32Operand(0x10000003u), 0));
  list.PushBack(new NOP(kPos));
  list.PushBack(new LABEL(kPos, U32Operand(0x10000004u), 0));
  list.PushBack(new LABEL(kPos, U32Operand(0x10000005u), 0));
  list.PushBack(new NOP(kPos));
  CleanUpLabels(list);
  EXPECT_EQ(0x10000001u, to_a->GetLabelId());
  EXPECT_EQ(0x10000001u, to_b->GetLabelId());
  EXPECT_EQ(0x10000001u, to_c->GetLabelId());
  EXPECT_EQ(0x10000004u, to_d->GetLabelId());
  EXPECT_EQ(0x10000004u, to_e->GetLabelId());
}

TEST_F(LongFunctionPassesTest, ThousandsOfLabelRunsFoldInOneCleanUp) {
  const int runs = 20000;
  COpcodeList list;
  std::vector<GOTO*> users;
  for (int n = 0; n < runs; ++n) {
    const uint32_t first = 0x10000000u + 2 * n, second = first + 1;
    list.PushBack(new GOTO(kPos, U32Operand(first), 0));
    users.push_back(new GOTO(kPos, U32Operand(second), 0));
    list.PushBack(users.back());
    list.PushBack(new LABEL(kPos, U32Operand(first), 0));
    list.PushBack(new OPTIMISE_ON(kPos));
    list.PushBack(new LABEL(kPos, U32Operand(second), 0));
    list.PushBack(new NOP(kPos));
  }
  CleanUpLabels(list);
  for (int n = 0; n < runs; ++n) ASSERT_EQ(0x10000000u + 2 * n, users[n]->GetLabelId()) << n;
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
