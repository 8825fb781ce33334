/*
 * Covers labels, label groups and the registry: the undefined state, counting, copying, and who
 * keeps a label alive.
 */
#include "ir/label.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace halcyra {
namespace {

TEST(Label, AddressUnsetThenSet) {
  CLabel label;
  // Both start at 1 to prove that GetAddress overwrites them even when it answers false.
  uint32_t file = 1;
  uint16_t line = 1;
  EXPECT_FALSE(label.GetAddress(&file, &line));
  EXPECT_EQ(file, 0xFFFFu);
  EXPECT_EQ(line, 0u);
  label.SetAddress(3, 120);
  EXPECT_TRUE(label.GetAddress(&file, &line));
  EXPECT_EQ(file, 3u);
  EXPECT_EQ(line, 120u);
  EXPECT_TRUE(label.is_unnamed());
  EXPECT_TRUE(label.is_active());
}

// Each call counts one jump while the id stays the same, so two calls leave a count of 2.
TEST(Label, ReferenceCountsAndAnswersTheId) {
  CLabel label("L1");
  EXPECT_EQ(label.Reference(), label.get_id());
  EXPECT_EQ(label.Reference(), label.get_id());
  EXPECT_EQ(label.GetUseCount(), 2u);
}

// No ScopedCopiedIds lives here, so the copy takes a new id. The single Reference call on the
// source is carried over as a count of 1.
TEST(Label, CopyKeepsEverythingButTheId) {
  CLabel source("loop");
  source.SetAddress(4, 17);
  source.SetReference(2, 9);
  source.Reference();
  auto copy = CLabel::CopyConstruct(source);
  EXPECT_NE(copy->get_id(), source.get_id());
  EXPECT_EQ(copy->get_name(), "loop");
  uint32_t file = 0;
  uint16_t line = 0;
  EXPECT_TRUE(copy->GetAddress(&file, &line));
  EXPECT_EQ(file, 4u);
  EXPECT_EQ(line, 17u);
  EXPECT_EQ(copy->GetReferenceFile(), 2u);
  EXPECT_EQ(copy->GetReferenceLine(), 9u);
  EXPECT_EQ(copy->GetUseCount(), 1u);
}

TEST(LabelRegistry, FindsLiveLabelsOnly) {
  auto label = std::make_shared<CLabel>("kept");
  RegisterLabel(label);
  EXPECT_EQ(FindRegisteredLabel(label->get_id()), label);
  uint32_t gone_id = 0;
  {
    // This is the only owner, so the label dies at the end of the block and its registry entry
    // must then answer null.
    auto gone = std::make_shared<CLabel>("gone");
    gone_id = gone->get_id();
    RegisterLabel(gone);
  }
  EXPECT_EQ(FindRegisteredLabel(gone_id), nullptr);
  // Stands for an id that was not registered at all.
  EXPECT_EQ(FindRegisteredLabel(0xFFFFFFF0u), nullptr);
}

TEST(LabelGroup, EmptyUntilSetAndAfterClear) {
  CLabelGroup group;
  EXPECT_TRUE(group.IsEmpty());
  auto end = std::make_shared<CLabel>();
  group.SetEnd(end);
  EXPECT_FALSE(group.IsEmpty());
  EXPECT_EQ(group.GetEnd(), end);
  EXPECT_EQ(group.GetStart(), nullptr);
  group.Clear();
  EXPECT_TRUE(group.IsEmpty());
}

// Setting null empties one member while the true label keeps the group non-empty. The pointer
// fetched earlier must survive both Clear and the end of the group.
TEST(LabelGroup, CopiesOutliveTheGroupAndAnEmptyLabelClearsAMember) {
  auto group = std::make_shared<CLabelGroup>();
  group->SetStart(std::make_shared<CLabel>("start"));
  group->SetTrue(std::make_shared<CLabel>("true"));
  std::shared_ptr<CLabel> start = group->GetStart();
  group->SetStart(nullptr);
  EXPECT_EQ(group->GetStart(), nullptr);
  EXPECT_FALSE(group->IsEmpty());
  group->Clear();
  group.reset();
  EXPECT_EQ(start->get_name(), "start");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
