// The function-level optimisation: the level-dependent passes over one
// function's code, and the whole order of passes around a function body
// and over the code outside functions.
#pragma once

#include <functional>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CFunction;

// The level-dependent passes: coalescing (level 2 and up, aggressive at
// 100), two-use bytes (level 2 and up), then the copy and FSR0 clean-ups
// (level 1 and up). Also the whole optimisation of the function bodies the
// data model builds for class types.
void OptimizeFunctionCode(CFunction* function);

// The steps of the function-body translation that lie between the passes.
struct FunctionBodySteps {
  std::function<void()> append_function_exit;  // exit label and exit code
  std::function<void()> close_function;        // closing records and finishing steps
};

// Every pass over a complete function body, in order: jumps until no
// change, the exit, OptimizeFunctionCode, jumps again, loads and stores
// until no change, the closing steps, and the pattern pass.
void OptimizeFunctionBody(CFunction* function, const FunctionBodySteps& steps);

// The code outside functions gets the jump optimisation only.
void OptimizeFileLevelCode(InstrList* list);

}  // namespace ardix
}  // namespace tarvix
