// Where statements and declarations hand an expression to the walk and get
// it back shaped for their use.
#pragma once

#include <cstdint>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;
class COpResult;

// One operand with its pending code flattened into list 1; `extra`'s code
// follows it. Null (reported) when the range translates to nothing.
COperand* GenerateExpression(NodeRange range, COperand* extra, COpResult* result, bool flag);

// The node's value at translation time, low 16 bits, warnings muted.
bool EvaluateConstExpr(ParseNodeIterator node, uint16_t* value);
// The same keeping the whole value.
bool EvaluateConstValue(ParseNodeIterator node, int64_t* value);

COperand* TranslateCondition(ParseNodeIterator node, uint32_t first_target,
                             uint32_t second_target);
COperand* TranslateSwitchValue(ParseNodeIterator node);
COperand* EvaluateToTemp(COperand* operand, const ParseNode& node);
bool AttachIncrement(COperand* operand, int placement, const SourcePosition& position);
bool AttachDecrement(COperand* operand, int placement, const SourcePosition& position);

}  // namespace ardix
}  // namespace tarvix
