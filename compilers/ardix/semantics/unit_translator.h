// The translation of one parsed unit into the current global scope, and its
// installation as the driver's translation step.
#pragma once

#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

// Walks the unit on a thread with a large stack, as the parse does, so the
// deepest nesting the grammar accepts translates too.
void TranslateUnit(const UnitParse& unit);

// The C/C++ compilers' translation step.
void InstallUnitTranslator();

}  // namespace ardix
}  // namespace tarvix
