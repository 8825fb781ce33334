#include "grammar/parse_stack_guard.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "driver/print_manager.h"
#include "platform/platform.h"

namespace tarvix {
namespace halcyra {

namespace {

struct StackBounds {
  uintptr_t low = 0;  // the stack grows down towards it
  size_t size = 0;
};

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
    platform::CurrentStackBounds(&stack.low, &stack.size);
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

bool parse_stack_exhausted() { return exhausted; }

void reset_parse_stack_guard() {
  exhausted = false;
  // A thread may parse the next unit on another stack of its own.
  stack_known = false;
}

}  // namespace halcyra
}  // namespace tarvix
