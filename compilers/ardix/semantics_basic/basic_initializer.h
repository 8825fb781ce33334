// The initial value of a declared BASIC variable: a value, a brace list or
// a string; a rom variable gets the address of a constant data object.
#pragma once

#include <cstdint>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;
class CVar;

// The children of the initializer node. Returns `code` (new when null) with
// the assignments, or null after a report (`code` is then destroyed).
COperand* TranslateBasicInitializer(NodeRange initializer, CVar* var, COperand* code,
                                    uint16_t byte_offset);

}  // namespace ardix
}  // namespace tarvix
