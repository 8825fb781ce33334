// The option loop of the compilers.
#pragma once

#include <string>
#include <vector>

#include "driver/build_variant.h"
#include "driver/compiler_settings.h"

namespace tarvix {
namespace ardix {

// Reads the options after the program name into *settings (warnings go to
// standard error) and returns the input files in argument order.
std::vector<std::string> ParseCommandLine(const std::vector<std::string>& args,
                                          const BuildVariant& variant,
                                          CompilerSettings* settings);

// The value of the first "-log" option, or empty.
std::string FindLogFile(const std::vector<std::string>& args);

// -t: "PIC" in front unless the name starts with PIC or rfPIC; a device
// whose description is in the config folder gives the name its spelling.
std::string NormaliseTargetName(const std::string& name);

}  // namespace ardix
}  // namespace tarvix
