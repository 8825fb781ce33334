// Function definitions: the header, what follows it, and the body with its
// start and end records and finishing passes.
#pragma once

#include "codegen/optimizer/function_optimizer.h"
#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CFunction;

CFunction* TranslateFunctionDefinition(ParseNodeIterator node, CDataType* class_type,
                                       bool body);

// The inline functions still without a body at the unit's end.
void ReportBodilessInlineFunctions();

// The passes a definition's body goes through, around the exit and closing
// steps. Tests of the translation's own layout put the bare steps in their
// place; null restores the optimiser's order of passes.
using FunctionBodyOptimizer = void (*)(CFunction* function, const FunctionBodySteps& steps);
void SetFunctionBodyOptimizer(FunctionBodyOptimizer optimizer);

}  // namespace ardix
}  // namespace tarvix
