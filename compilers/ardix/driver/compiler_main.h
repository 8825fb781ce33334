// Entry of the six compilers.
#pragma once

#include "driver/build_variant.h"

namespace tarvix {
namespace ardix {

// Returns the process exit code: 0 when every file succeeded (or only the
// usage was shown), 1 otherwise.
int CompilerMain(int argc, char** argv, const BuildVariant& variant);

void PrintUsage(const BuildVariant& variant);

}  // namespace ardix
}  // namespace tarvix
