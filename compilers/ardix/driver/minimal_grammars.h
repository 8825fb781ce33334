// Stand-in grammar on the real scanner until the BASIC front end arrives:
// it accepts a small language and builds nodes with the shared identifiers,
// so the compile frame runs end to end.
#pragma once

#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

// DIM x AS type, assignments, CALL name and END, keywords in any letter case.
UnitParse ParseMinimalBasicUnit(const char* first, const char* last,
                                const SourcePosition& start);

}  // namespace ardix
}  // namespace tarvix
