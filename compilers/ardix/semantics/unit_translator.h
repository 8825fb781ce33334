// The translation of one parsed unit into the current global scope, and its
// installation as the driver's translation step.
#pragma once

#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

// Walks the unit on a thread with a large stack, as the parse does, so the
// deepest nesting the grammar accepts translates too.
// With a reshaper, a copy of the unit reshaped by it is translated.
using TreeReshaper = void (*)(std::vector<ParseNode>* nodes);
void TranslateUnit(const UnitParse& unit, TreeReshaper reshape = nullptr);
// The same on the unit itself, reshaped where it stands: copying and
// releasing a large tree costs a small file's compile several times over.
void TranslateUnitInPlace(UnitParse* unit, TreeReshaper reshape);

// The C/C++ compilers' translation step.
void InstallUnitTranslator();

}  // namespace ardix
}  // namespace tarvix
