/*
 * Binds the C tree rewrite to the shared unit translation and registers the pair as the driver's
 * translation step.
 */
#include "semantics_c/c_unit_translator.h"

#include "driver/compile_file.h"
#include "semantics/unit_translator.h"
#include "semantics_c/c_tree_shapes.h"

namespace tarvix {
namespace ardix {

void TranslateCUnit(UnitParse& unit) { TranslateUnitInPlace(&unit, ToSharedTreeShapes); }

void InstallCUnitTranslator() { SetUnitTranslator(TranslateCUnit); }

}  // namespace ardix
}  // namespace tarvix
