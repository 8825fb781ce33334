/*
 * Keeps the optimisation level in one process-wide integer, which stays until the next set.
 */
#include "codegen/optimizer/optimization_level.h"

namespace tarvix {
namespace ardix {

namespace {
int g_level = 2;
}  // namespace

int GetOptimizationLevel() { return g_level; }
void SetOptimizationLevel(int level) { g_level = level; }

}  // namespace ardix
}  // namespace tarvix
