// The operand of sizeof written as text: a variable name with member
// selections, optionally dereferenced with leading '*'s; its size in bits.
#pragma once

#include <cstdint>
#include <string>

namespace tarvix {
namespace ardix {

struct SizeofOperandParse {
  bool hit = false;
  bool full = false;
  int length = -1;
  bool error = false;
  uint16_t bit_size = 0;
};

// Names are looked up from the current scope.
SizeofOperandParse ParseSizeofOperand(const char* first, const char* last);

}  // namespace ardix
}  // namespace tarvix
