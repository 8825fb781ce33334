// The linker program's allocation of small objects: link_memory.cpp is
// linked into this test as into the program, and serves everything here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Blocks of every small size and of some larger ones: aligned for any
// object, and none overlapping another (each keeps the bytes written to
// it while all are held).
TEST(LinkMemoryTest, BlocksOfEverySizeAreAlignedAndApart) {
  std::vector<std::pair<unsigned char*, size_t>> blocks;
  for (size_t size = 0; size <= 1100; size += size < 600 ? 1 : 37) {
    for (int copy = 0; copy < 3; ++copy) {
      auto* block = static_cast<unsigned char*>(::operator new(size));
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
      std::memset(block, static_cast<int>(blocks.size() & 0xFF), size);
      blocks.emplace_back(block, size);
    }
  }
  for (size_t k = 0; k < blocks.size(); ++k)
    for (size_t i = 0; i < blocks[k].second; ++i) ASSERT_EQ(blocks[k].first[i], k & 0xFF) << k << " " << i;
  for (auto& block : blocks) ::operator delete(block.first);
}

// A freed block serves the next allocation of its size class, also when it
// was freed on another thread (which then takes it again itself).
TEST(LinkMemoryTest, AFreedBlockServesItsClassAgain) {
  void* first = ::operator new(40);
  const uintptr_t freed = reinterpret_cast<uintptr_t>(first);
  ::operator delete(first);
  void* reused = ::operator new(33);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(reused), freed);
  ::operator delete(reused, 33);
  void* shared = ::operator new(100);
  const uintptr_t handed = reinterpret_cast<uintptr_t>(shared);
  void* again = nullptr;
  std::thread([shared, &again] {
    ::operator delete(shared);
    again = ::operator new(97);
  }).join();
  EXPECT_EQ(reinterpret_cast<uintptr_t>(again), handed);
  ::operator delete(again);
}

}  // namespace
