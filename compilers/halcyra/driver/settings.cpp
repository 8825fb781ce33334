/*
 * Holds the process-wide state of a run: the settings, the chosen program variant and the driver
 * environment, handed out by reference without a lock. reset_settings begins a run by choosing the
 * variant and restoring defaults, but leaves the environment alone, so overrides placed there
 * survive it.
 */
#include "driver/settings.h"

#include <algorithm>
#include <thread>

#include "platform/platform.h"

namespace tarvix {
namespace halcyra {

namespace {

const ProgramVariant kPic18 = {"halcyra_pic18", "PIC18", "PIC18F8720", "18F8720", "_PIC18", false};
const ProgramVariant kPic16 = {"halcyra_pic16", "PIC16", "PIC16F690", "16F628", "_PIC16", true};

Settings g_settings;
const ProgramVariant* g_variant = &kPic18;
DriverEnvironment g_environment;

}  // namespace

const ProgramVariant& Pic18Variant() { return kPic18; }
const ProgramVariant& Pic16Variant() { return kPic16; }

Settings& settings() { return g_settings; }
const ProgramVariant& variant() { return *g_variant; }

int default_worker_count() {
  // hardware_concurrency may return 0 when the count is unknown, which becomes 1; 128 becomes 64.
  int count = static_cast<int>(std::thread::hardware_concurrency());
  return std::min(std::max(count, 1), kMaxWorkers);
}

void reset_settings(const ProgramVariant& program) {
  // Only the address is kept, so the variant must outlive the run.
  g_variant = &program;
  g_settings = Settings();
  g_settings.target_name = program.default_target;
  g_settings.worker_count = default_worker_count();
}

DriverEnvironment& environment() { return g_environment; }

std::string module_folder() {
  std::string folder = g_environment.program_folder.empty() ? platform::ProgramFolder()
                                                            : g_environment.program_folder;
  // An empty folder stays empty, so that a name appended to it doesn't become a path from the
  // root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

void sleep_milliseconds(unsigned ms) {
  if (g_environment.sleep_ms)
    g_environment.sleep_ms(ms);
  else
    platform::SleepMs(ms);
}

uint64_t now_milliseconds() {
  return g_environment.now_ms ? g_environment.now_ms() : platform::TickCount();
}

}  // namespace halcyra
}  // namespace tarvix
