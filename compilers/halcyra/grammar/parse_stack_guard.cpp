#include "grammar/parse_stack_guard.h"

#include <pthread.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "driver/print_manager.h"

namespace tarvix {
namespace halcyra {

namespace {

struct StackBounds {
  uintptr_t low = 0;  // the stack grows down towards it
  size_t size = 0;
};

StackBounds this_thread_stack() {
  StackBounds bounds;
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return bounds;
  void* address = nullptr;
  size_t size = 0;
  if (pthread_attr_getstack(&attributes, &address, &size) == 0) {
    bounds.low = reinterpret_cast<uintptr_t>(address);
    bounds.size = size;
  }
  pthread_attr_destroy(&attributes);
  return bounds;
}

// Plain values, filled on each thread's first question: the guard is
// asked on every descent of the parse, and a thread-local initialised by a
// call is read through a wrapper call every time.
thread_local StackBounds stack;
thread_local size_t reserve = 0;
thread_local bool stack_known = false;
thread_local bool exhausted = false;

}  // namespace

bool parse_stack_room(const position_range& at) {
  if (exhausted) return false;
  if (!stack_known) {
    stack = this_thread_stack();
    // A quarter of the stack stays for what runs between two guarded rules
    // and for the walks of what the parse built.
    reserve = std::max<size_t>(stack.size / 4, size_t(1) << 20);
    stack_known = true;
  }
  if (stack.low == 0) return true;
  char marker = 0;
  const uintptr_t position = reinterpret_cast<uintptr_t>(&marker);
  if (position > stack.low && position - stack.low >= reserve) return true;
  exhausted = true;
  report_error_at(at.begin(), "expression too deeply nested");
  return false;
}

void reset_parse_stack_guard() { exhausted = false; }

}  // namespace halcyra
}  // namespace tarvix
