// The function-level optimisation steps that a definition runs over its
// code. They are the optimiser's; until it installs them each is an
// identity step that reports no change.
#pragma once

namespace tarvix {
namespace ardix {

class CFunction;
struct SInstr;

struct FunctionPasses {
  bool (*optimize_jumps)(CFunction* function) = nullptr;  // one step; true on change
  void (*optimize_function_code)(CFunction* function) = nullptr;
  bool (*optimize_loads_and_stores)(CFunction* function) = nullptr;
  void (*peephole_pattern_pass)(CFunction* function) = nullptr;
};

void SetFunctionPasses(const FunctionPasses& passes);

bool OptimizeJumps(CFunction* function);
void OptimizeFunctionCode(CFunction* function);
bool OptimizeLoadsAndStores(CFunction* function);
void PeepholePatternPass(CFunction* function);

}  // namespace ardix
}  // namespace tarvix
