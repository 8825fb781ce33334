// The optimisation level that every optimisation step of the code
// generation reads for itself: 0, 1, 2 (the default) or 100 (aggressive).
// The driver keeps it in step with -On and the per-function pragma.
#pragma once

namespace tarvix {
namespace ardix {

constexpr int kAggressiveOptimization = 100;

int GetOptimizationLevel();
void SetOptimizationLevel(int level);

}  // namespace ardix
}  // namespace tarvix
