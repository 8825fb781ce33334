/*
 * Routes each optimisation step through one table of function pointers shared by the whole
 * program, checking the pointer at every call.
 */
#include "semantics/function_passes.h"

namespace tarvix {
namespace ardix {

namespace {
FunctionPasses installed;
}

// Replaces the whole table by copy: a member left null turns that step off, even if set earlier.
void SetFunctionPasses(const FunctionPasses& passes) { installed = passes; }

bool OptimizeJumps(CFunction* function) {
  return installed.optimize_jumps ? installed.optimize_jumps(function) : false;
}

void OptimizeFunctionCode(CFunction* function) {
  if (installed.optimize_function_code) installed.optimize_function_code(function);
}

bool OptimizeLoadsAndStores(CFunction* function) {
  // Without a pass the answer is false, so a loop repeating while code changes would end.
  return installed.optimize_loads_and_stores ? installed.optimize_loads_and_stores(function)
                                             : false;
}

void PeepholePatternPass(CFunction* function) {
  if (installed.peephole_pattern_pass) installed.peephole_pattern_pass(function);
}

}  // namespace ardix
}  // namespace tarvix
