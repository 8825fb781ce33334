// The clean-up passes that end the level-dependent function optimisation:
// copies through temporaries that nothing reads afterwards, and loads of
// FSR0 that repeat what the register still holds.
#pragma once

namespace tarvix {
namespace ardix {

class CFunction;

void RemoveTemporaryCopies(CFunction* function);
void DropRepeatedFsrHighLoads(CFunction* function);
void DropRepeatedFsrLowLoads(CFunction* function);

}  // namespace ardix
}  // namespace tarvix
