// Stand-in grammars on the real scanner until the C/C++, C and BASIC front
// ends arrive: they accept a small language and build nodes with the shared
// identifiers, so the compile frame runs end to end.
#pragma once

#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

// Declarations, prototypes and functions whose bodies hold blocks,
// declarations, return and expression statements.
UnitParse ParseMinimalCUnit(const char* first, const char* last, const SourcePosition& start);
// DIM x AS type, assignments, CALL name and END, keywords in any letter case.
UnitParse ParseMinimalBasicUnit(const char* first, const char* last,
                                const SourcePosition& start);

}  // namespace ardix
}  // namespace tarvix
