/*
 * Checks a target in steps that build on one another: the name is looked up in map.txt of the
 * configuration folder, the file found there is read as a description, and its instruction set
 * must fit the variant's family. A failing step prints its reason and returns false at once.
 */
#include "driver/target_check.h"

#include <iostream>

#include "driver/driver_environment.h"
#include "platform/platform.h"
#include "tgx/tgx_library.h"

namespace tarvix {
namespace ardix {

bool CheckTarget(const std::string& target_name, const std::string& tgx_directory,
                 const BuildVariant& variant, bool* enhanced_core) {
  // Cleared first so that every failing return leaves it false.
  if (enhanced_core) *enhanced_core = false;
  std::string folder = tgx_directory.empty() ? CompilerFolder() + "config/" : tgx_directory;
  folder = platform::NormaliseSeparators(folder);
  // File names are appended directly, so `/opt/cfg` must become `/opt/cfg/` to give
  // `/opt/cfg/map.txt`.
  if (folder.back() != '/') folder += '/';
  tgx::TgxLibrary library;
  std::string error;
  // Loaded from the compiler's own folder even when `tgx_directory` names another.
  if (!library.Load(CompilerFolder(), &error)) {
    std::cerr << "Error: can't check target '" << target_name << "': " << error << std::endl;
    return false;
  }
  std::string file_name;
  if (!library.TgxFromName(folder + "map.txt", target_name, &file_name, &error)) {
    std::cerr << "Error: unknown target '" << target_name << "'" << std::endl;
    if (!error.empty()) std::cerr << error << std::endl;
    return false;
  }
  tgx::TargetDescription description;
  if (!library.ParseTgx(folder + file_name, &description, &error)) {
    std::cerr << "Error: can't read the description of target '" << target_name << "'"
              << std::endl
              << error << std::endl;
    return false;
  }
  if (!tgx::IsOfFamily(description.instructionSet, variant.pic16)) {
    std::string architecture = variant.pic16 ? "PIC12/16" : "PIC18";
    std::cerr << "Error: target '" << target_name << "' is no device of the " << architecture
              << " architecture" << std::endl;
    return false;
  }
  if (enhanced_core) *enhanced_core = description.instructionSet == tgx::PIC16_EXT;
  return true;
}

}  // namespace ardix
}  // namespace tarvix
