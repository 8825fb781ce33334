// Runs alone in its own program: nothing may build an object before it.
#include <gtest/gtest.h>

#include "symbols/object_root.h"

namespace tarvix {
namespace halcyra {
namespace {

TEST(FirstObjectId, TheFirstObjectOfAProcessGetsOne) {
  CNamedObject first("first");
  EXPECT_EQ(first.get_id(), 1u);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
