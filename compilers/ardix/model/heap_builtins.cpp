#include "model/heap_builtins.h"

#include "codegen/instr_codes.h"

namespace tarvix {
namespace ardix {

namespace {

const char* const kHeapFunctions[] = {"___heap_compact", "___heap_init", "___get_heap_info",
                                      "alloc", "free"};

struct HeapSlot {
  uint32_t placeholder;
  uint32_t slot;
};

const HeapSlot kHeapSlots[] = {
    {0x5555, 32}, {0x7777, 33}, {0xA1, 34}, {0xA5, 35}, {0xA9, 36}, {0xB1, 37}, {0xB5, 38},
    {0xB9, 39},   {0xC1, 40},   {0xC5, 41}, {0xC9, 42}, {0xD1, 43}, {0xD5, 44}, {0xD9, 45},
};

}  // namespace

bool IsHeapBuiltinName(const std::string& name) {
  for (const char* heap : kHeapFunctions)
    if (name == heap) return true;
  return false;
}

void MarkHeapTargetedInstrs(const std::string& name, InstrList* list) {
  if (!list || !IsHeapBuiltinName(name)) return;
  for (SInstr& record : *list) {
    if (!IsDataOperandCode(record.code) || record.kind != kRecordConstant) continue;
    for (const HeapSlot& slot : kHeapSlots) {
      if (record.operand == slot.placeholder) {
        record.kind = kRecordSymbolic;
        record.operand = slot.slot;
        break;
      }
    }
  }
}

}  // namespace ardix
}  // namespace tarvix
