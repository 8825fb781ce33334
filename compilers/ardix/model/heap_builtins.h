// The run-time heap functions: their names, and the placeholder register
// addresses in their code that become heap slots.
#pragma once

#include <string>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

// "___heap_compact", "___heap_init", "___get_heap_info", "alloc", "free".
bool IsHeapBuiltinName(const std::string& name);

// In the code of a heap function, every operand instruction with a constant
// placeholder operand becomes a heap-targeted record (kind 5) naming its
// slot. Other functions' code is left alone.
void MarkHeapTargetedInstrs(const std::string& name, InstrList* list);

}  // namespace ardix
}  // namespace tarvix
