// Function definitions: the header, what follows it, and the body with its
// start and end records and finishing passes.
#pragma once

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CFunction;

CFunction* TranslateFunctionDefinition(ParseNodeIterator node, CDataType* class_type,
                                       bool body);

// The inline functions still without a body at the unit's end.
void ReportBodilessInlineFunctions();

}  // namespace ardix
}  // namespace tarvix
