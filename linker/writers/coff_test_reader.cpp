/*
 * Takes a COFF image apart and notes each disagreement it finds as text in File::problems instead
 * of throwing. Read loads the fixed headers, then the string table from the far end of the file,
 * because long section and symbol names resolve through it. Sections follow, then symbols, with a
 * running expected offset that ties the parts together without gaps. Cursor does the bounded
 * little-endian reads and reports into the same File that Read returns.
 */
#include "linker/writers/coff_test_reader.h"

namespace tarvix {
namespace linker {
namespace coff_test {

namespace {

class Cursor {
 public:
  Cursor(const std::vector<uint8_t>& bytes, File& file) : b_(bytes), file_(file) {}
  // Comparing n with the space left, after at is known to be in range, keeps a huge n from
  // wrapping the sum.
  bool Fits(size_t at, size_t n) const { return at <= b_.size() && n <= b_.size() - at; }
  // Past the end a byte reads as 0, so the wider reads need no check of their own but cannot tell
  // a missing byte from a zero one.
  uint8_t U8(size_t at) const { return at < b_.size() ? b_[at] : 0; }
  uint16_t U16(size_t at) const { return static_cast<uint16_t>(U8(at) | U8(at + 1) << 8); }
  uint32_t U32(size_t at) const { return U16(at) | static_cast<uint32_t>(U16(at + 2)) << 16; }
  void Problem(const std::string& text) { file_.problems.push_back(text); }

 private:
  const std::vector<uint8_t>& b_;
  File& file_;
};

}  // namespace

// There is no bounds check here: with the 20 bytes Read stores, at may be at most 16. The top byte
// is widened first so that its shift stays unsigned.
uint32_t Aux::U32(size_t at) const {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}
uint16_t Aux::U16(size_t at) const { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); }

std::string File::StringAt(uint32_t offset) {
  // Offsets count from the table's length word, so 4 is the first one a string can have.
  if (offset < 4 || offset >= strings.size()) {
    problems.push_back("string offset " + std::to_string(offset) + " outside the table");
    return "";
  }
  std::string text;
  size_t i = offset;
  while (i < strings.size() && strings[i] != 0) text += static_cast<char>(strings[i++]);
  if (i == strings.size()) problems.push_back("string at " + std::to_string(offset) + " not terminated");
  return text;
}

// The name is compared first, so nth counts down on matches alone: Find(".file", 1) gives the
// second one. The pointer lasts as long as symbols is unchanged.
const Symbol* File::Find(const std::string& name, size_t nth) const {
  for (const Symbol& s : symbols)
    if (s.name == name && nth-- == 0) return &s;
  return nullptr;
}

// Indexes count auxiliary entries too, so they are not positions in symbols. After a symbol at 0
// with one auxiliary entry comes index 2, and At(1) is null.
const Symbol* File::At(uint32_t index) const {
  for (const Symbol& s : symbols)
    if (s.index == index) return &s;
  return nullptr;
}

const Section* File::FindSection(const std::string& name) const {
  for (const Section& s : sections)
    if (s.name == name) return &s;
  return nullptr;
}

File Read(const std::vector<uint8_t>& bytes) {
  File f;
  Cursor c(bytes, f);
  if (!c.Fits(0, 38)) {
    c.Problem("shorter than the two headers");
    return f;
  }
  f.magic = c.U16(0);
  f.section_count = c.U16(2);
  f.time_stamp = c.U32(4);
  f.symbol_offset = c.U32(8);
  f.entry_count = c.U32(12);
  f.optional_size = c.U16(16);
  f.flags = c.U16(18);
  f.optional_magic = c.U16(20);
  f.version = c.U32(22);
  f.processor = c.U32(26);
  f.rom_width = c.U32(30);
  f.ram_width = c.U32(34);
  if (f.magic != 0x1240) c.Problem("file magic");
  if (f.optional_size != 18) c.Problem("optional header size");
  if (f.optional_magic != 0x5678) c.Problem("optional magic");

  // The string table ends the file, right after the symbol entries.
  const size_t strings_at = static_cast<size_t>(f.symbol_offset) + 20u * f.entry_count;
  if (!c.Fits(strings_at, 4)) {
    c.Problem("no string table after the symbols");
    return f;
  }
  const uint32_t strings_length = c.U32(strings_at);
  // The length includes its own four bytes; a table without strings says 4.
  if (strings_at + strings_length != bytes.size()) c.Problem("string table length does not end the file");
  if (c.Fits(strings_at, strings_length)) f.strings.assign(bytes.begin() + strings_at, bytes.begin() + strings_at + strings_length);
  if (!f.strings.empty() && f.strings.size() > 4 && f.strings.back() != 0) c.Problem("last string not terminated");

  auto name_at = [&](size_t at, bool* long_name) {
    // A zero first word with something after it marks a string-table offset; eight zero bytes are
    // an empty name in place.
    if (c.U32(at) == 0 && c.U8(at + 4) + c.U8(at + 5) + c.U8(at + 6) + c.U8(at + 7) != 0) {
      *long_name = true;
      return f.StringAt(c.U32(at + 4));
    }
    *long_name = false;
    std::string text;
    for (size_t i = 0; i < 8 && c.U8(at + i) != 0; ++i) text += static_cast<char>(c.U8(at + i));
    return text;
  };

  size_t expected = 38 + 40u * f.section_count;  // raw data and lines follow in section order
  for (uint16_t n = 0; n < f.section_count; ++n) {
    const size_t at = 38 + 40u * n;
    if (!c.Fits(at, 40)) {
      c.Problem("section header beyond the file");
      return f;
    }
    Section s;
    s.name = name_at(at, &s.long_name);
    s.physical = c.U32(at + 8);
    s.virtual_address = c.U32(at + 12);
    s.size = c.U32(at + 16);
    s.data_offset = c.U32(at + 20);
    s.relocation_offset = c.U32(at + 24);
    s.line_offset = c.U32(at + 28);
    s.relocations = c.U16(at + 32);
    s.line_count = c.U16(at + 34);
    s.flags = c.U32(at + 36);
    if (s.data_offset != 0) {
      if (s.data_offset != expected) c.Problem(s.name + ": raw data not where the previous part ends");
      if (!c.Fits(s.data_offset, s.size)) c.Problem(s.name + ": raw data beyond the file");
      else s.data.assign(bytes.begin() + s.data_offset, bytes.begin() + s.data_offset + s.size);
      // Going on from the stated offset, not the expected one, keeps one misplaced part from being
      // reported again for every part after it.
      expected = s.data_offset + s.size;
    }
    if (s.line_offset != 0) {
      if (s.line_offset != expected) c.Problem(s.name + ": line numbers not where the previous part ends");
      for (uint32_t i = 0; i < s.line_count; ++i) {
        const size_t e = s.line_offset + 16u * i;
        if (!c.Fits(e, 16)) {
          c.Problem(s.name + ": line numbers beyond the file");
          break;
        }
        s.lines.push_back({c.U32(e), c.U32(e + 6), c.U32(e + 12), c.U16(e + 4), c.U16(e + 10)});
      }
      expected = s.line_offset + 16u * s.line_count;
    } else if (s.line_count != 0) {
      c.Problem(s.name + ": line count without line numbers");
    }
    if (s.relocations != 0 || s.relocation_offset != 0) c.Problem(s.name + ": relocations");
    f.sections.push_back(s);
  }
  if (f.symbol_offset != expected) c.Problem("symbol table not where the last section part ends");

  for (uint32_t index = 0; index < f.entry_count;) {
    const size_t at = f.symbol_offset + 20u * index;
    Symbol s;
    s.index = index;
    bool long_name = false;
    s.name = name_at(at, &long_name);
    s.long_name = long_name;
    if (long_name && s.name.size() <= 8) c.Problem(s.name + ": short name through the string table");
    s.value = c.U32(at + 8);
    s.section = static_cast<int16_t>(c.U16(at + 12));
    s.type = c.U32(at + 14);
    s.storage_class = c.U8(at + 18);
    s.aux_count = c.U8(at + 19);
    if (s.aux_count > 1) c.Problem(s.name + ": more than one auxiliary entry");
    ++index;
    // The bound on entry_count keeps a too large auxiliary count from taking string-table bytes as
    // entries; the size check below then reports the shortfall.
    for (uint8_t k = 0; k < s.aux_count && index < f.entry_count; ++k, ++index) {
      const size_t a = f.symbol_offset + 20u * index;
      Aux aux;
      aux.bytes.assign(bytes.begin() + a, bytes.begin() + a + 20);
      s.aux.push_back(aux);
    }
    if (s.aux.size() != s.aux_count) c.Problem(s.name + ": auxiliary entries beyond the count");
    f.symbols.push_back(s);
  }
  return f;
}

}  // namespace coff_test
}  // namespace linker
}  // namespace tarvix
