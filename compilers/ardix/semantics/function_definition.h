// Function definitions: the header, what follows it, and the body with its
// start and end records and finishing passes.
#pragma once

#include "codegen/optimizer/function_optimizer.h"
#include "semantics/function_header.h"
#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CFunction;

CFunction* TranslateFunctionDefinition(ParseNodeIterator node, CDataType* class_type,
                                       bool body);

// The body of a function made from a template, from the template's
// definition node; `header` is what declaring it from that node gave. False
// when the definition has no body.
bool CompileInstanceBody(CFunction* function, const ParseNode& definition,
                         const HeaderOutputs& header);

// The inline functions still without a body at the unit's end.
void ReportBodilessInlineFunctions();

// The passes a definition's body goes through, around the exit and closing
// steps. Tests of the translation's own layout put the bare steps in their
// place; null restores the optimiser's order of passes.
using FunctionBodyOptimizer = void (*)(CFunction* function, const FunctionBodySteps& steps);
void SetFunctionBodyOptimizer(FunctionBodyOptimizer optimizer);
// The passes over a complete body: the one set above, else the optimiser's.
void RunFunctionBodyPasses(CFunction* function, const FunctionBodySteps& steps);

}  // namespace ardix
}  // namespace tarvix
