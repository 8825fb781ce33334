// The shared arithmetic routines of the Halcyra system header are called
// from every thread of the program that divides or multiplies. Their
// parameters and locals live in fixed memory, so an interrupt that called
// the routine main was in would overwrite main's operands: each interrupt
// that calls one gets a copy of its own instead, as the operator bodies the
// routines replace had their storage in each caller's frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tarvix {
namespace linker {

class CObjFunction;
class CodeBlocks;

struct RoutineCopier {
  // Whether the function is one that gets copies.
  std::function<bool(uint32_t function_id)> copyable;
  // A new copy of the function, with its own ids, in the program.
  std::function<CObjFunction*(uint32_t function_id)> copy;
};

// For each interrupt function (by its thread number after the call tree):
// a copyable routine that its thread calls and another thread too is
// copied once for it, and the calls of the functions of that thread (their
// arguments, the return value) go to the copy. True when a copy was made;
// the call tree is then out of date.
bool GiveInterruptsOwnRoutines(CodeBlocks& blocks, const std::vector<const CObjFunction*>& interrupts,
                               const RoutineCopier& copier);

}  // namespace linker
}  // namespace tarvix
