// The linker program's allocation of small objects. A link makes and drops
// tens of thousands of small objects (opcodes, list nodes, strings) and
// keeps most of them to its end; the general allocator spends more on
// splitting and merging its chunks than the link spends on some passes.
// Here each size class (16-byte steps up to 512 bytes) takes its blocks from
// 64 KB pages of one reserved address range, a freed block goes on its
// class's list for the next allocation of that class, and nothing is ever
// merged. A larger block, or any once the range is used up (or could not be
// reserved), comes from malloc; a block's address tells where it came from.
// The lists and the page in use are per thread; pages are taken from the
// range atomically, so a block may be freed on any thread.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace {

constexpr size_t kRangeBytes = size_t(1) << 30;
constexpr size_t kPageBytes = size_t(64) << 10;
constexpr size_t kPageCount = kRangeBytes / kPageBytes;
constexpr size_t kStep = 16;
constexpr size_t kClassCount = 32;  // blocks of 16, 32, ... 512 bytes

struct FreeBlock {
  FreeBlock* next;
};

// 0: not reserved yet; 1: reserving failed (malloc only); else the range.
std::atomic<uintptr_t> range{0};
std::atomic<size_t> pages_taken{0};
// The size class of each page taken, by page index.
uint8_t page_class[kPageCount];

struct ClassState {
  FreeBlock* free = nullptr;
  char* next = nullptr;
  char* end = nullptr;
};
thread_local ClassState classes[kClassCount + 1];

char* Range() {
  uintptr_t at = range.load(std::memory_order_acquire);
  if (at == 0) {
    void* reserved = mmap(nullptr, kRangeBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                          -1, 0);
    uintptr_t mine = reserved == MAP_FAILED ? 1 : reinterpret_cast<uintptr_t>(reserved);
    uintptr_t expected = 0;
    if (range.compare_exchange_strong(expected, mine, std::memory_order_acq_rel)) {
      at = mine;
    } else {
      if (mine != 1) munmap(reserved, kRangeBytes);
      at = expected;
    }
  }
  return at == 1 ? nullptr : reinterpret_cast<char*>(at);
}

void* FromMalloc(size_t bytes) {
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (!block) throw std::bad_alloc();
  return block;
}

void* Allocate(size_t bytes) {
  if (bytes > kClassCount * kStep) return FromMalloc(bytes);
  const size_t index = bytes == 0 ? 1 : (bytes + kStep - 1) / kStep;
  ClassState& state = classes[index];
  if (FreeBlock* block = state.free) {
    state.free = block->next;
    return block;
  }
  const size_t size = index * kStep;
  if (static_cast<size_t>(state.end - state.next) < size) {
    char* base = Range();
    const size_t page = base ? pages_taken.fetch_add(1, std::memory_order_relaxed) : kPageCount;
    if (page >= kPageCount) return FromMalloc(bytes);
    page_class[page] = static_cast<uint8_t>(index);
    state.next = base + page * kPageBytes;
    state.end = state.next + kPageBytes;
  }
  void* block = state.next;
  state.next += size;
  return block;
}

void Release(void* block) {
  if (!block) return;
  const uintptr_t at = range.load(std::memory_order_relaxed);
  const uintptr_t address = reinterpret_cast<uintptr_t>(block);
  if (at > 1 && address >= at && address < at + kRangeBytes) {
    ClassState& state = classes[page_class[(address - at) / kPageBytes]];
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    freed->next = state.free;
    state.free = freed;
    return;
  }
  std::free(block);
}

}  // namespace

void* operator new(std::size_t bytes) { return Allocate(bytes); }
void* operator new[](std::size_t bytes) { return Allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  try {
    return Allocate(bytes);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  try {
    return Allocate(bytes);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
