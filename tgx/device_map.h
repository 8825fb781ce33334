// The device map file: device names, each with the quoted name of its .tgx
// file, separated by white space only.
#pragma once

#include <string>
#include <vector>

namespace tarvix {
namespace tgx {

struct MapEntry {
  std::string deviceName;
  std::string fileName;
};

// Reads entries from the start until none follows; what comes after that
// point is ignored (a malformed map is a shorter map, not an error).
std::vector<MapEntry> ParseDeviceMap(const std::string& text);

// The first entry whose device name equals name, ignoring ASCII letter case;
// null when there is none.
const MapEntry* FindDevice(const std::vector<MapEntry>& map, const std::string& name);

// The same answer as FindDevice on ParseDeviceMap(text), read from the text
// entry by entry up to the first that matches: false when there is none.
bool FindDeviceInText(const std::string& text, const std::string& name, MapEntry* found);

}  // namespace tgx
}  // namespace tarvix
