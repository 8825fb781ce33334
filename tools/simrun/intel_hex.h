// Reader of Intel HEX program images (record types 00, 01, 02, 04).
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tarvix {

// Byte address -> byte. Returns false with a message naming the line on a
// malformed file.
bool ReadIntelHex(const std::string& text, std::map<uint32_t, uint8_t>* bytes, std::string* error);

// The image as 16-bit program words, keyed by the even byte address of each
// word's low byte; a missing high byte reads 0xFF.
std::map<uint32_t, uint16_t> ProgramWords(const std::map<uint32_t, uint8_t>& bytes);

// Reads a HEX file into program words.
bool ReadHexFileWords(const std::string& path, std::map<uint32_t, uint16_t>* words, std::string* error);

}  // namespace tarvix
