#include "model/object_id.h"

namespace tarvix {
namespace ardix {

namespace {
uint32_t g_last_object_id = 0;
}

uint32_t AllocObjectId() { return ++g_last_object_id; }

void ResetObjectIdCounter() { g_last_object_id = 0; }

}  // namespace ardix
}  // namespace tarvix
