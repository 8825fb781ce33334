// What the driver calls of the back end for one parsed translation unit.
#pragma once

#include <memory>

#include "codegen/optimiser.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

// Generates every unit of the global scope in order (stopping before the
// next unit once the abort flag is set), then drops unused labels.
void generate_units(const std::shared_ptr<CGlobal_Scope>& scope);
// Redirects element variables to their holders in all the unit's code.
void ghost_parser(const std::shared_ptr<CGlobal_Scope>& scope);
// The code of the unit's global string initialisers; they have none to
// generate yet, so the unit's code stays as the walk left it.
void collect_global_string_code(const std::shared_ptr<CGlobal_Scope>& scope);

}  // namespace halcyra
}  // namespace tarvix
