// The few things the driver takes from its surroundings, as a seam so that
// tests can run it in-process with another program folder, a short wait
// limit and no real sleeping.
#pragma once

#include <functional>
#include <string>

#include "driver/build_variant.h"

namespace tarvix {
namespace ardix {

struct DriverEnvironment {
  std::string program_folder;                // empty: the running program's folder
  int child_wait_ms = 60000;                 // pp and the build client
  std::function<void(unsigned)> sleep_ms;    // empty: really sleep
};

DriverEnvironment& Environment();
// The compiler's own folder, ending with '/': pp, include/ and config/.
std::string CompilerFolder();
void SleepMilliseconds(unsigned ms);

// The build this program is; set by CompilerMain.
const BuildVariant& CurrentVariant();
void SetCurrentVariant(const BuildVariant& variant);

}  // namespace ardix
}  // namespace tarvix
