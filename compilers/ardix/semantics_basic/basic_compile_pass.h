// The Zorbel compilers' translation of a parsed unit: a declaring walk over
// the top level, then the translating walk, then the global code's jumps.
#pragma once

#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

// Chooses the BASIC readers of the shared walk (headers, declarators, the
// two walks).
void UseBasicTranslation();

void TranslateBasicUnit(UnitParse& unit);

// The BASIC compilers' translation step.
void InstallBasicUnitTranslator();

}  // namespace ardix
}  // namespace tarvix
