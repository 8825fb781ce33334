/*
 * Checks that SCloneMap keeps its pairs sorted and unique by source id in whatever order they are
 * set, and that lookups from either side answer correctly from them.
 */
#include "ir/clone_map.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace halcyra {
namespace {

TEST(CloneMap, SetReplacesAndMapPassesUnknownIds) {
  SCloneMap map;
  map.Set(5, 50);
  map.Set(3, 30);
  map.Set(5, 51);
  uint32_t clone = 0;
  ASSERT_TRUE(map.Find(5, &clone));
  EXPECT_EQ(clone, 51u);
  EXPECT_EQ(map.pairs.size(), 2u);
  EXPECT_EQ(map.Map(7), 7u);
  EXPECT_EQ(map.Map(3), 30u);
  EXPECT_FALSE(map.Find(4, &clone));
}

TEST(CloneMap, FindSourceAnswersTheSmallestSource) {
  SCloneMap map;
  map.Set(8, 9);
  map.Set(2, 9);
  uint32_t source = 0;
  ASSERT_TRUE(map.FindSource(9, &source));
  EXPECT_EQ(source, 2u);
  // 8 is recorded only as a source, so a search among the clones has to miss it.
  EXPECT_FALSE(map.FindSource(8, &source));
}

TEST(CloneMap, DescendingInsertsStillFoundByBinarySearch) {
  SCloneMap map;
  // Each new id belongs in front of the ones already set.
  for (uint32_t id = 100; id > 0; --id) map.Set(id, id + 1000);
  for (uint32_t id = 1; id <= 100; ++id) {
    uint32_t clone = 0;
    ASSERT_TRUE(map.Find(id, &clone)) << id;
    EXPECT_EQ(clone, id + 1000);
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
