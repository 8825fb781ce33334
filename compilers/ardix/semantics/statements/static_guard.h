// The once-only guard of the static locals of one declaration statement:
// a global bit that the start-up code clears and the first pass through the
// function sets, with a jump over the initialisers on later passes.
#pragma once

#include <cstdint>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;
class CVar;

struct StaticGuard {
  CVar* guard = nullptr;        // null until made
  uint32_t label_id = 0;
  CVar* first_static = nullptr;  // named in the slave-code markers
};

// Makes the guard on first need and writes the prologue into list 1 of
// *code (created when null) and the clearing into the global code.
void EmitStaticGuardPrologue(StaticGuard* guard, CVar* first_static, COperand** code,
                             uint32_t file_id, uint16_t line);
// Sets the guard and places the label after the guarded code.
void EmitStaticGuardEpilogue(const StaticGuard& guard, COperand* code, uint32_t file_id,
                             uint16_t line);

}  // namespace ardix
}  // namespace tarvix
