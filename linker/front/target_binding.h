// Binding of the link to the description of its target device: libtgx.so is
// loaded from the program folder for this one call, finds the device's .tgx
// through config/map.txt, and the linker keeps the decoded values (core
// family, program memory, stack depth, access-bank limit, registers).
#pragma once

#include <string>

namespace tarvix {
namespace linker {

// Presets the core family from the device name ("PIC18..." gives PIC18,
// anything else PIC16), then binds the description. False after a failure;
// the caller reports "Reading mapping of:" and stops the link.
bool PrepareTarget(const std::string& device_name, const std::string& folder_prefix);

// Loads <folder_prefix>libtgx.so (the folder that also holds config/) and
// takes the description of the device over into the linker settings and
// the register file, whose register variables it then creates. Writes its
// message on standard error and answers false when it fails.
bool BindTargetDescription(const std::string& device_name, const std::string& folder_prefix);

}  // namespace linker
}  // namespace tarvix
