#include "asm_common/asm_line_error.h"

namespace tarvix {
namespace ardix {

namespace {
thread_local const char* g_stack_origin = nullptr;

// Not inlined, so that the address is of a frame at the caller's depth.
__attribute__((noinline)) const char* StackHere() {
  char probe = 0;
  const char* volatile where = &probe;
  return where;
}
}  // namespace

AsmStackGuard::AsmStackGuard() : previous_(g_stack_origin) {
  if (!g_stack_origin) g_stack_origin = StackHere();
}

AsmStackGuard::~AsmStackGuard() { g_stack_origin = previous_; }

void CheckAsmStackDepth() {
  if (!g_stack_origin) return;
  const char* here = StackHere();
  if (here < g_stack_origin && std::size_t(g_stack_origin - here) > kAsmStackBudget)
    throw AsmLineError("assembly expression too long or nested too deeply");
}

}  // namespace ardix
}  // namespace tarvix
