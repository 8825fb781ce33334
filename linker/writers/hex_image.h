// The program image of a link and its Intel HEX form (.hex output): every
// placed element's encoded bytes by byte address, written as data records
// that never cross a 16-byte block, with extended linear address records
// where the image reaches above 64 KB or the user always wants them.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

namespace tarvix {
namespace linker {

class COPCODE;

// Byte address -> byte; the first byte stored at an address stays.
struct CHexImage {
  std::map<uint32_t, uint8_t> bytes;
};

// Bytes per program-memory unit of the current core: 2 on the 14-bit cores,
// 1 on PIC18, 0 on a core whose code this linker cannot encode.
uint32_t HexAddressFactor();

// Fills the image from the element list. A byte that an earlier element
// already covers is reported ("Internal Error: Overlapping code at
// address:") and keeps the earlier byte; the answer is then false, since
// such an image cannot be the program the code lists describe.
bool BuildHexImage(CHexImage& image, const std::vector<COPCODE*>& elements);

// The whole image as records, then the end record. `always_address_record`
// is -hexela.
void WriteHexImage(const CHexImage& image, std::ostream& out, bool always_address_record);

}  // namespace linker
}  // namespace tarvix
