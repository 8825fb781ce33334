/*
 * Checks label lookup, jump resolution and error reports over a chain of three scopes: global,
 * function and a block inside the function. The fixture puts one label with an address and one
 * without into the function, so a test that starts at the block has to climb to reach them.
 * Settings outlive a test, which is why they are reset both before and after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/label.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

// Captures from construction on, so it must exist before the call that prints. Text ends the
// capture and is meant to be called once.
struct Printed {
  Printed() {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
  }
  std::string Text() {
    // Messages still held for this thread would otherwise miss the captured text.
    flush_thread_messages();
    return testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  }
};

class LabelChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings(Pic18Variant());
    reset_messages();
    global = make_global_scope(kNowhere);
    global->add_file_name("main.c");
    file = global->find_file_id("main.c");
    function = make_type<CScope>(kNowhere, "f", global, kNoContainer);
    block = make_type<CScope>(kNowhere, "true", function, kNoContainer);
    placed = function->add_label(std::make_shared<CLabel>("done"));
    // The address is what makes this label count as placed; "later" never gets one.
    placed->SetAddress(file, 3);
    never_placed = function->add_label(std::make_shared<CLabel>("later"));
  }
  void TearDown() override { reset_settings(Pic18Variant()); }

  SInstr Jump(uint32_t code, const std::shared_ptr<CLabel>& label) {
    SInstr record;
    record.code = code;
    record.operand = label->get_id();
    record.file_id = file;
    record.line = 12;
    return record;
  }

  std::shared_ptr<CGlobal_Scope> global;
  std::shared_ptr<CScope> function, block;
  std::shared_ptr<CLabel> placed, never_placed;
  uint32_t file = 0;
};

TEST_F(LabelChecks, JumpsToEnclosingLabelsResolve) {
  struct Case {
    uint32_t code, resolved;
  } cases[] = {{17, 199}, {44, 210}, {46, 212}, {199, 199}, {205, 205}, {3, 3}};
  for (const auto& c : cases) {
    SInstr record = Jump(c.code, placed);
    EXPECT_TRUE(block->resolve_label_jump(record)) << c.code;
    EXPECT_EQ(record.code, c.resolved) << c.code;
  }
}

TEST_F(LabelChecks, Pic16ResolvesOnlyGotoAndBra) {
  reset_settings(Pic16Variant());
  struct Case {
    uint32_t code, resolved;
  } cases[] = {{17, 199}, {46, 212}, {44, 44}, {39, 39}, {47, 47}};
  for (const auto& c : cases) {
    SInstr record = Jump(c.code, placed);
    EXPECT_TRUE(block->resolve_label_jump(record)) << c.code;
    EXPECT_EQ(record.code, c.resolved) << c.code;
  }
}

TEST_F(LabelChecks, AJumpToALabelNeverPlacedIsAnError) {
  Printed printed;
  SInstr record = Jump(17, never_placed);
  EXPECT_FALSE(block->resolve_label_jump(record));
  // A failed jump keeps its code.
  EXPECT_EQ(record.code, 17u);
  std::string text = printed.Text();
  EXPECT_NE(text.find("main.c(12):  error: jump to unresolved label"), std::string::npos) << text;
}

TEST_F(LabelChecks, UnresolvedNamedLabelsAreReported) {
  Printed printed;
  EXPECT_TRUE(function->report_unresolved_label(never_placed));
  EXPECT_FALSE(function->report_unresolved_label(placed));
  EXPECT_FALSE(function->report_unresolved_label(std::make_shared<CLabel>()));
  EXPECT_FALSE(function->report_unresolved_label(nullptr));
  std::string text = printed.Text();
  EXPECT_NE(text.find("error: unresolved label 'later'"), std::string::npos) << text;
}

TEST_F(LabelChecks, FindsByNameSkipTheExcludedLabel) {
  auto inner = block->add_label(std::make_shared<CLabel>("done"));
  // The block's own "done" hides the function's. Excluding it by id in the next check lets the
  // search climb to the outer one.
  EXPECT_EQ(block->find_label("done", true, 0), inner);
  EXPECT_EQ(block->find_label("done", true, inner->get_id()), placed);
  // "later" lives in the function, so a search limited to the block misses it, while the lookup by
  // id below climbs without being asked.
  EXPECT_FALSE(block->find_label("later", false, 0));
  EXPECT_EQ(block->find_label_by_id(never_placed->get_id()), never_placed);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
