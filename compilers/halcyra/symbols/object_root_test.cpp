/*
 * Checks that ids run on by one, that copies and threads get their own, and that names compare by
 * case.
 */
#include "symbols/object_root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

#include "ir/object_id.h"

namespace tarvix {
namespace halcyra {
namespace {

TEST(ObjectId, ConsecutiveObjectsGetConsecutiveIdsAndCopiesNewOnes) {
  CNamedObject first("a");
  CNamedObject second("b");
  EXPECT_EQ(second.get_id(), first.get_id() + 1);
  CNamedObject copy(first);
  EXPECT_NE(copy.get_id(), first.get_id());
  EXPECT_EQ(copy.get_name(), "a");
}

TEST(ObjectId, ThreadsNeverShareAnId) {
  std::vector<std::vector<uint32_t>> taken(8);
  std::vector<std::thread> threads;
  // Each thread appends only to its own vector, so the lists need no lock.
  for (auto& ids : taken)
    threads.emplace_back([&ids] {
      for (int i = 0; i < 2000; ++i) ids.push_back(NewObjectId());
    });
  for (auto& t : threads) t.join();
  std::set<uint32_t> all;
  for (const auto& ids : taken) all.insert(ids.begin(), ids.end());
  // A repeated id would collapse in the set and leave fewer than 16000.
  EXPECT_EQ(all.size(), 8u * 2000u);
}

TEST(ObjectRoot, NamesCompareExactly) {
  CNamedObject unnamed(static_cast<const char*>(nullptr));
  EXPECT_TRUE(unnamed.is_unnamed());
  // A null query matches nothing, even though a null name is stored as the empty one.
  EXPECT_FALSE(unnamed.has_name(nullptr));
  EXPECT_TRUE(unnamed.has_name(""));
  CNamedObject lower("label"), upper("Label");
  EXPECT_FALSE(lower.has_same_name(upper));
  EXPECT_TRUE(lower.has_same_name(CNamedObject("label")));
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
