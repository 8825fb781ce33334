#include "ir/object_id.h"

#include <atomic>

namespace tarvix {
namespace halcyra {

namespace {
// Constant-initialised, so objects built before main already count from 1.
std::atomic<uint32_t> g_next_object_id{1};
}  // namespace

uint32_t NewObjectId() { return g_next_object_id.fetch_add(1, std::memory_order_relaxed); }

}  // namespace halcyra
}  // namespace tarvix
