// The Ports setting: decimal port numbers separated by commas.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace tarvix {
namespace buildserver {

// Parses the whole text into the set (each value taken as its low 16 bits);
// false when the text is not a list of numbers as a whole.
bool ParsePortList(const std::string& text, std::set<uint16_t>* ports);

}  // namespace buildserver
}  // namespace tarvix
