/*
 * Runs the optimisation passes in a fixed order, changing the instruction list in place, for a
 * function body or for code outside functions. OptimizeFunctionBody puts passes that are called at
 * every level around the level-dependent OptimizeFunctionCode, and calls its optional steps
 * between them. Jump and load/store passes repeat until they report no change.
 */
#include "codegen/optimizer/function_optimizer.h"

#include "codegen/optimizer/byte_use_table.h"
#include "codegen/optimizer/copy_cleanup.h"
#include "codegen/optimizer/jump_optimizer.h"
#include "codegen/optimizer/load_store_optimizer.h"
#include "codegen/optimizer/optimization_level.h"
#include "codegen/optimizer/pattern_pass.h"
#include "codegen/optimizer/stepping_registers.h"
#include "codegen/optimizer/temporary_coalescing.h"
#include "model/function.h"

namespace tarvix {
namespace ardix {

void OptimizeFunctionCode(CFunction* function) {
  int level = GetOptimizationLevel();
  if (level <= 0 || !function) return;
  bool aggressive = level >= kAggressiveOptimization;
  if (level > 1) CoalesceTemporaries(function, false);
  // The aggressive run follows the plain one, so it starts from code that is already coalesced.
  if (aggressive) CoalesceTemporaries(function, true);
  if (level > 1) SimplifyTwoUseBytes(function, aggressive);
  RemoveTemporaryCopies(function);
  DropRepeatedFsrHighLoads(function);
  DropRepeatedFsrLowLoads(function);
}

void OptimizeFunctionBody(CFunction* function, const FunctionBodySteps& steps) {
  if (!function) return;
  while (OptimizeJumps(&function->code)) {
  }
  if (steps.append_function_exit) steps.append_function_exit();
  OptimizeFunctionCode(function);
  while (OptimizeJumps(&function->code)) {
  }
  while (OptimizeLoadsAndStores(function)) {
  }
  if (steps.close_function) steps.close_function();
  PeepholePatternPass(function);
  // Lowering must follow the pattern pass, which can itself create accesses through stepping
  // registers.
  LowerSteppingRegisters(function);
  StepFsr0Whole(function);
}

void OptimizeFileLevelCode(InstrList* list) {
  while (OptimizeJumps(list)) {
  }
  LowerSteppingRegisters(list);
  StepFsr0Whole(list);
}

}  // namespace ardix
}  // namespace tarvix
