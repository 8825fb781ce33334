// Reader of Intel HEX program images (record types 00, 01, 02, 04).
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tarvix {

// Byte address -> byte. Returns false with a message naming the line on a
// malformed file.
bool ReadIntelHex(const std::string& text, std::map<uint32_t, uint8_t>* bytes, std::string* error);

}  // namespace tarvix
