#include "driver/driver_environment.h"

#include "platform/platform.h"

namespace tarvix {
namespace ardix {

namespace {
const BuildVariant* current_variant = nullptr;
}

DriverEnvironment& Environment() {
  static DriverEnvironment environment;
  return environment;
}

std::string CompilerFolder() {
  const std::string& folder = Environment().program_folder;
  if (folder.empty()) return platform::ProgramFolder();
  return folder.back() == '/' ? folder : folder + "/";
}

void SleepMilliseconds(unsigned ms) {
  if (Environment().sleep_ms)
    Environment().sleep_ms(ms);
  else
    platform::SleepMs(ms);
}

const BuildVariant& CurrentVariant() {
  return current_variant ? *current_variant : AllBuildVariants().front();
}

void SetCurrentVariant(const BuildVariant& variant) { current_variant = &variant; }

}  // namespace ardix
}  // namespace tarvix
