// Rom data is reached only through "__rom_get", which the linker builds
// beside the rom objects it numbers: a rom pointer holds an object's
// number, and element i of it is the byte the call leaves in W.
#pragma once

#include "ir/instr_list.h"
#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

// p[i] of a rom pointer p (already generated): a char temporary holding the
// byte, or empty after the report. The pointer is a rom pointer variable or
// a rom string, also through a cast. A store into it is refused.
OperandPtr generate_rom_read(IOperation& operation, const IOperation::ContextPtr& context,
                             const IOperation::ScopePtr& scope, bool written,
                             const OperandPtr& source, const OperandPtr& index);

// A string literal that stands for a rom object, also through a cast:
// true with the object's id, which only the link turns into its number.
// The literal's own value is cut to the width of a rom pointer, so the id
// is asked of the unit's rom strings.
bool FindRomObjectId(const OperandPtr& operand, const IOperation::ScopePtr& scope, uint32_t* id);

// The records that put a rom pointer's byte into a variable: a rom object's
// number through its id (object set; the link puts the number in its
// place), else the literal value.
InstrList StoreRomNumber(bool object, uint32_t value, uint32_t variable_id, uint32_t file,
                         uint16_t line);

}  // namespace halcyra
}  // namespace tarvix
