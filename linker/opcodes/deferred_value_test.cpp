/*
 * Checks that holders of one cell see each other's values, bindings and resets, and that leaving
 * the cell keeps the last value.
 */
#include "linker/opcodes/deferred_value.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace linker {
namespace {

TEST(DeferredValueTest, SharedHoldersSeeOneValueAndDetachKeepsIt) {
  I32Operand a = I32Operand::Shared(0, false, false);
  I32Operand b(a);
  ASSERT_TRUE(a.IsShared());
  // Stays readable after b detaches, since a still holds the last reference.
  const CValueCell<int32_t>* cell = a.cell();
  EXPECT_EQ(cell->reference_count, 2u);
  a.Set(5);
  EXPECT_EQ(b.Get(), 5);
  b.Detach();
  EXPECT_FALSE(b.IsShared());
  EXPECT_EQ(b.Get(), 5);
  EXPECT_EQ(cell->reference_count, 1u);
  EXPECT_TRUE(a.IsResettable());  // the detach marks the cell resettable
}

TEST(DeferredValueTest, AssignFromOwnValueTakesCellValueThenTheNewOne) {
  I32Operand shared = I32Operand::Shared(3, true);
  I32Operand target(shared);
  const CValueCell<int32_t>* cell = shared.cell();
  I32Operand own(7, true);
  // target first leaves the cell with 3, then takes over 7; the shared cell loses one reference.
  target.Assign(own);
  EXPECT_FALSE(target.IsShared());
  EXPECT_EQ(target.Get(), 7);
  EXPECT_TRUE(target.IsBound());
  EXPECT_EQ(cell->reference_count, 1u);
}

TEST(DeferredValueTest, AssignFromSharedHolderSharesTheCell) {
  I32Operand shared = I32Operand::Shared(9, true);
  I32Operand target(4, true);
  target.Assign(shared);
  EXPECT_EQ(target.cell(), shared.cell());
  EXPECT_EQ(target.Get(), 9);
  shared.Set(11);
  EXPECT_EQ(target.Get(), 11);
}

TEST(DeferredValueTest, CompareAndBindBindsOnlyAnUnboundHolder) {
  I32Operand pattern = I32Operand::Shared(0, false, true);
  I32Operand other_pattern(pattern);
  EXPECT_TRUE(pattern.CompareAndBind(I32Operand(42)));
  EXPECT_EQ(other_pattern.Get(), 42);
  // This holder is already bound to 42 through the cell, so 43 is compared and not stored.
  EXPECT_FALSE(other_pattern.CompareAndBind(I32Operand(43)));
  // Clears the bound flag alone: 42 stays until the next comparison stores 43.
  pattern.Reset();
  EXPECT_FALSE(other_pattern.IsBound());
  EXPECT_TRUE(other_pattern.CompareAndBind(I32Operand(43)));
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
