#include "model/object_id.h"

namespace tarvix {
namespace ardix {

namespace {
uint32_t g_last_object_id = 0;
uint64_t g_generation = 0;
}

uint32_t AllocObjectId() { return ++g_last_object_id; }

void ResetObjectIdCounter() {
  g_last_object_id = 0;
  ++g_generation;
}

uint64_t ObjectIdGeneration() { return g_generation; }

uint32_t LastObjectId() { return g_last_object_id; }

void SkipObjectIds(uint32_t count) { g_last_object_id += count; }

}  // namespace ardix
}  // namespace tarvix
