#include "linker/writers/hex_image.h"

#include <iostream>

#include "linker/model/linker_settings.h"
#include "linker/model/text_helpers.h"
#include "linker/opcodes/opcode.h"

namespace tarvix {
namespace linker {

namespace {

// The data record under construction.
struct SHexRecord {
  uint8_t data[16] = {};
  uint16_t address = 0;
  uint8_t count = 0;
};

void WriteHexByte(CTextLine& out, uint32_t value) { out.Hex(value & 0xFF, 2, false); }

void FlushHexRecord(CTextLine& out, SHexRecord& record) {
  if (record.count == 0) return;
  uint32_t sum = record.count + (record.address & 0xFF) + (record.address >> 8);
  out << ":";
  WriteHexByte(out, record.count);
  out.Hex(record.address, 4, false) << "00";
  for (uint8_t i = 0; i < record.count; ++i) {
    WriteHexByte(out, record.data[i]);
    sum += record.data[i];
  }
  WriteHexByte(out, (0x100 - sum % 0x100) % 0x100);
  out << "\n";
  record.address = static_cast<uint16_t>(record.address + record.count);
  record.count = 0;
}

void WriteHexAddressRecord(CTextLine& out, SHexRecord& record, uint32_t upper) {
  FlushHexRecord(out, record);
  const uint32_t sum = 6 + (upper >> 8) + (upper & 0xFF);
  out << ":02000004";
  out.Hex(upper, 4, false);
  WriteHexByte(out, (0x100 - sum % 0x100) % 0x100);
  out << "\n";
}

}  // namespace

uint32_t HexAddressFactor() {
  switch (Core()) {
    case kPic16:
    case kPic16Ext: return 2;
    case kPic18: return 1;
    default: return 0;
  }
}

bool BuildHexImage(CHexImage& image, const std::vector<COPCODE*>& elements) {
  const uint32_t factor = HexAddressFactor();
  bool ok = true;
  auto last = image.bytes.end();
  for (COPCODE* element : elements) {
    const uint32_t count = static_cast<uint32_t>(element->size()) * factor;
    if (count == 0) continue;
    const uint32_t start = element->address() * factor;
    const uint8_t* code = element->GetCode();
    // Padding may cover more bytes than its buffer holds: zero words, which
    // are NOPs on every core.
    const size_t capacity = element->code_capacity();
    for (uint32_t k = 0; k < count; ++k) {
      const uint32_t at = start + k;
      const uint8_t byte = k < capacity ? code[k] : 0;
      // The elements mostly follow one another: a byte right behind the
      // last one stored goes in there without a search.
      if (last != image.bytes.end() && last->first < at) {
        const auto after = std::next(last);
        if (after == image.bytes.end() || after->first > at) {
          last = image.bytes.emplace_hint(after, at, byte);
          continue;
        }
      }
      const auto stored = image.bytes.emplace(at, byte);
      if (stored.second) {
        last = stored.first;
      } else {
        std::cout.flush();
        std::cerr << "Internal Error: Overlapping code at address:" << HexText(at, 8, true) << "\n";
        ok = false;
      }
    }
  }
  std::cerr.flush();
  return ok;
}

void WriteHexImage(const CHexImage& image, std::ostream& stream, bool always_address_record) {
  CTextLine out(stream);
  const uint32_t top = image.bytes.empty() ? 0 : image.bytes.rbegin()->first;
  const bool address_records = top > 0xFFFF || always_address_record;
  SHexRecord record;
  uint32_t previous = 0, upper = 0;
  bool first = true;
  for (const auto& entry : image.bytes) {
    const uint32_t at = entry.first;
    if (first || at != previous + 1 || (at >> 16) != (previous >> 16)) {
      if (address_records && (first || (at >> 16) != upper)) {
        upper = at >> 16;
        WriteHexAddressRecord(out, record, upper);
      }
      FlushHexRecord(out, record);
      record.address = static_cast<uint16_t>(at & 0xFFFF);
      first = false;
    }
    const uint32_t index = record.count;
    record.data[record.count++] = entry.second;
    if (index == 15 || ((record.address + index) & 0xF) == 0xF) FlushHexRecord(out, record);
    previous = at;
  }
  FlushHexRecord(out, record);
  out << ":00000001FF\n";
}

}  // namespace linker
}  // namespace tarvix
