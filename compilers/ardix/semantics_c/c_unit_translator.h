// The translation step of the C compilers: the shared walk over the C tree.
#pragma once

#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

void TranslateCUnit(UnitParse& unit);

// Installs TranslateCUnit as the driver's translation step.
void InstallCUnitTranslator();

}  // namespace ardix
}  // namespace tarvix
