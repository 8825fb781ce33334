// The C grammar keeps a few constructs in shapes of its own; the shared
// translation reads the shapes of the C/C++ tree. This pass rewrites them in
// place before the walk.
#pragma once

#include <vector>

#include "driver/parse_node.h"

namespace tarvix {
namespace ardix {

// A postfix increment or decrement 125{operand, 901|903} becomes the unary
// operation 113{901|903, operand}; a parenthesised unary operation as its
// operand loses the expression node around it. Other nodes keep their shape.
void ToSharedTreeShapes(std::vector<ParseNode>* nodes);

}  // namespace ardix
}  // namespace tarvix
