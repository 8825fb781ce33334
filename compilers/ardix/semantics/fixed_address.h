// The value of a fixed address written after '@': the nodes of the
// fixed-address grammar (evaluated here from their text) or a constant
// expression.
#pragma once

#include <cstdint>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

struct FixedAddress {
  int64_t address = 0;
  bool has_bit = false;
  int64_t bit = 0;
};

// One address node; false when it is no constant.
bool EvaluateAddressNode(ParseNodeIterator node, int64_t* value);

// An address node of the fixed-address grammar that carries its bit number
// inside (id 7 with three children) fills both parts.
bool EvaluateFixedAddress(ParseNodeIterator node, FixedAddress* out);

}  // namespace ardix
}  // namespace tarvix
