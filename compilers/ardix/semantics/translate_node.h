// The walk over a range of sibling parse-tree nodes: every node reaches its
// translator, and what the range produces is one accumulated operand.
#pragma once

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;
class COpResult;

// Null for an empty range, a range that produced nothing, or a node that
// failed and ended the walk.
COperand* TranslateNode(NodeRange range, COpResult* result, bool flag);
inline COperand* TranslateNode(ParseNodeIterator first, ParseNodeIterator last,
                               COpResult* result, bool flag) {
  return TranslateNode(NodeRange{first, last}, result, flag);
}

// The node on which the latest TranslateNode call failed, or null: a null
// result is otherwise a range that produced nothing.
const ParseNode* LastWalkFailure();

// The operator number of an operator node's text (-1: unknown) and whether
// its operands change places.
int OperatorIndexOf(const ParseNode& node, bool* swap);

}  // namespace ardix
}  // namespace tarvix
