// The escape sequences of string literals, as C has them: a backslash before
// octal digits reads up to three of them.
#pragma once

#include <string>

#include "driver/parse_node.h"

namespace tarvix {
namespace ardix {

// Converts in place from `start` on; messages stand at the node.
void ConvertStringEscapes(const ParseNode& node, std::string* text, size_t start);

}  // namespace ardix
}  // namespace tarvix
