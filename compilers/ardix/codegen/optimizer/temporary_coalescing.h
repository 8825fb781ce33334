// Merges a variable byte that only carries a value into the byte that
// receives it, so that the value is computed in its final place.
#pragma once

namespace tarvix {
namespace ardix {

class CFunction;

// With `aggressive`, named locals may disappear too.
void CoalesceTemporaries(CFunction* function, bool aggressive);

}  // namespace ardix
}  // namespace tarvix
