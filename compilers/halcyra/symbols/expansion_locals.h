// Locals that one inline expansion made for itself: only that expansion's
// code names them, so the optimiser may treat them like temporaries.
#pragma once

#include <cstdint>

namespace tarvix {
namespace halcyra {

void mark_expansion_local(uint32_t id);
bool is_expansion_local(uint32_t id);

}  // namespace halcyra
}  // namespace tarvix
