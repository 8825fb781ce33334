#include "codegen/optimizer/optimization_level.h"

namespace tarvix {
namespace ardix {

namespace {
int g_level = 2;
bool g_long_promotion = false;
}  // namespace

int GetOptimizationLevel() { return g_level; }
void SetOptimizationLevel(int level) { g_level = level; }
bool GetLongPromotion() { return g_long_promotion; }
void SetLongPromotion(bool on) { g_long_promotion = on; }

}  // namespace ardix
}  // namespace tarvix
