// Compiling one preprocessed file: read, drop leading markers, parse,
// translate.
#pragma once

#include <string>

#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

// Where the translation of a parsed unit plugs in; until the translator
// exists nothing is generated from the tree.
// The translator may reshape the unit in place: the driver has no more use
// for the tree.
using UnitTranslator = void (*)(UnitParse& unit);  // reports through ErrorCount
void SetUnitTranslator(UnitTranslator translator);

// What the translation lists under the -dev "Global code" header (the
// BASIC pass's leftover top-level code); null lists nothing.
using GlobalCodeLister = void (*)();
void SetGlobalCodeLister(GlobalCodeLister lister);

// The grammar of this build's front end.
UnitParser FrontEndParser();

bool CompileFile(const std::string& path, const std::string& display_name);

}  // namespace ardix
}  // namespace tarvix
