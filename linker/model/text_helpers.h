// Number and id texts shared by the listings, the assembly text and the dumps.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace tarvix {
namespace linker {

// Upper-case hexadecimal, zero-padded to the number of digits, with "0x"
// when prefix is set.
std::string HexText(uint32_t value, int digits, bool prefix);
// The same written to a stream, whose format settings are left alone.
void WriteHexValue(std::ostream& out, uint32_t value, int digits, bool prefix);
// "0x" and 8 digits and ":"; for a translated id also its file index and
// local id.
void WriteId(std::ostream& out, uint32_t id);
void WriteRepeated(std::ostream& out, int count, char c);

}  // namespace linker
}  // namespace tarvix
