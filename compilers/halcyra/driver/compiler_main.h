// The entry of both Halcyra compilers, from the command line to the exit
// code: banner, command line, donation prompt, the preprocessing and the
// compilation phase on worker pools, clean-up and the run summary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "driver/settings.h"

namespace tarvix {
namespace halcyra {

int compiler_main(const ProgramVariant& program, const std::vector<std::string>& args);

// The run time as the result line shows it: [minutes:]seconds.thousandths.
std::string format_elapsed(uint32_t milliseconds);

}  // namespace halcyra
}  // namespace tarvix
