/*
 * Checks make_typedef against a fresh global scope in each test: the warnings for null targets,
 * and when a name gives an alias, the bare derived type or nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "driver/print_manager.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

TEST(Typedef, NullTargetsAreIgnoredWithAWarning) {
  auto global = make_global_scope(kNowhere);
  struct Case {
    const char* name;
    const char* warning;
  } cases[] = {{"X", "trying to add NULL type named 'X', ignored"},
               {nullptr, "trying to add NULL type with NULL name, ignored"}};
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(global->make_typedef(kNowhere, c.name, nullptr, {}, false, false));
    // Flushed before the captures are read, so that messages still held back are in the text
    // searched below.
    flush_thread_messages();
    // Both streams are joined, so the check holds whichever of them the warning is printed to.
    std::string printed =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(c.warning), std::string::npos) << printed;
  }
}

TEST(Typedef, AliasesPointersAndNamesTaken) {
  auto global = make_global_scope(kNowhere);
  auto integer = global->find_type("int", false);
  auto block = make_type<CScope>(kNowhere, "true", global, kNoContainer);

  // The global scope already has `long`, so nothing is made there; the block may still declare its
  // own and hide it.
  EXPECT_FALSE(global->make_typedef(kNowhere, "long", integer, {}, false, false));
  auto hiding = block->make_typedef(kNowhere, "long", integer, {}, false, false);
  ASSERT_TRUE(hiding);
  EXPECT_TRUE(hiding->is_alias());
  EXPECT_EQ(hiding->get_name(), "long");
  EXPECT_EQ(hiding->get_parent(), block);

  auto pointer = block->make_typedef(kNowhere, "PI", integer, {false}, false, false);
  ASSERT_TRUE(pointer);
  EXPECT_EQ(pointer->get_name(), "int");
  EXPECT_TRUE(pointer->is_pointer());

  // An empty name asks for no alias, so the target itself comes back.
  EXPECT_EQ(block->make_typedef(kNowhere, "", integer, {}, false, false), integer);
  // The rom flag lands on the new alias and leaves the shared `int` type unmarked.
  auto rom = block->make_typedef(kNowhere, "R", integer, {}, false, true);
  EXPECT_TRUE(rom->is_rom());
  EXPECT_FALSE(integer->is_rom());
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
