#include "linker/model/text_helpers.h"

#include "linker/model/obj_id_map.h"

namespace tarvix {
namespace linker {

std::string HexText(uint32_t value, int digits, bool prefix) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return prefix ? "0x" + text : text;
}

void WriteHexValue(std::ostream& out, uint32_t value, int digits, bool prefix) {
  out << HexText(value, digits, prefix);
}

void WriteId(std::ostream& out, uint32_t id) {
  out << HexText(id, 8, true) << ":";
  uint32_t file_index = 0, local = 0;
  if (IdMap().FindOrigin(id, &file_index, &local))
    out << HexText(file_index, 3, true) << ":" << HexText(local, 8, true);
}

void WriteRepeated(std::ostream& out, int count, char c) {
  for (int i = 0; i < count; ++i) out << c;
}

}  // namespace linker
}  // namespace tarvix
