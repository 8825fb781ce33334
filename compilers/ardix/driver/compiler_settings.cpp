/*
 * Keeps the run's settings and version text in function-local statics, built on first call, so use
 * from another file's static initialiser finds them constructed.
 */
#include "driver/compiler_settings.h"

namespace tarvix {
namespace ardix {

namespace {
std::string& VersionText() {
  static std::string text;
  return text;
}
}  // namespace

CompilerSettings& Settings() {
  static CompilerSettings settings;
  return settings;
}

void InitCompilerVersion() { VersionText() = kCompilerVersion; }

std::string CompilerVersionText() {
  if (VersionText().empty()) InitCompilerVersion();
  return VersionText();
}

}  // namespace ardix
}  // namespace tarvix
