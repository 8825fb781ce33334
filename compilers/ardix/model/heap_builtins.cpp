/*
 * Compares a name with five fixed heap function names; the match is exact and case-sensitive.
 */
#include "model/heap_builtins.h"

namespace tarvix {
namespace ardix {

bool IsHeapBuiltinName(const std::string& name) {
  return name == "___heap_compact" || name == "___heap_init" || name == "___get_heap_info" ||
         name == "alloc" || name == "free";
}

}  // namespace ardix
}  // namespace tarvix
