// The target a compiler is asked to build for, checked before any file is
// compiled: a device of the device map, of this compiler's family.
#pragma once

#include <string>

#include "driver/build_variant.h"

namespace tarvix {
namespace ardix {

// True when the device map of the configuration folder (the -T folder, else
// the compiler's config/ folder) names the target and its description is of
// the variant's architecture; otherwise prints why on standard error.
// `enhanced_core`, when given, tells whether the description gives the
// enhanced 14-bit core.
bool CheckTarget(const std::string& target_name, const std::string& tgx_directory,
                 const BuildVariant& variant, bool* enhanced_core = nullptr);

}  // namespace ardix
}  // namespace tarvix
