// The target map beside the plug-in: device names, each followed by the
// quoted name of its description file.
#pragma once

#include <string>
#include <vector>

namespace ardixpp {

// Appends the device name of every complete entry, in file order, up to
// the first fault; true when the whole text is entries.
bool ParseTargetMap(const std::string& text, std::vector<std::string>* names);

}  // namespace ardixpp
