// The optimisation level that every optimisation step of the code
// generation reads for itself: 0, 1, 2 (the default) or 100 (aggressive).
// The driver keeps it in step with -On and the per-function pragma.
#pragma once

namespace tarvix {
namespace ardix {

constexpr int kAggressiveOptimization = 100;

int GetOptimizationLevel();
void SetOptimizationLevel(int level);

// 32-bit long promotion (-Op, or a function's pragma): the operators that
// widen their result make it 32 bits wide where they would make it 16.
bool GetLongPromotion();
void SetLongPromotion(bool on);

}  // namespace ardix
}  // namespace tarvix
