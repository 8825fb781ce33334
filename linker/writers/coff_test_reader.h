// A reader of COFF debug files for the tests, written from the file layout
// alone and apart from the writer: it takes a file apart, checks that its
// offsets, counts and string table agree, and gives the parts by field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvix {
namespace linker {
namespace coff_test {

struct Line {
  uint32_t source_index, address, function_index;
  uint16_t line, flags;
};

struct Section {
  std::string name;
  bool long_name = false;  // through the string table
  uint32_t physical = 0, virtual_address = 0, size = 0, data_offset = 0, relocation_offset = 0, line_offset = 0;
  uint16_t relocations = 0, line_count = 0;
  uint32_t flags = 0;
  std::vector<uint8_t> data;
  std::vector<Line> lines;
};

struct Aux {
  std::vector<uint8_t> bytes;  // 20
  uint32_t U32(size_t at) const;
  uint16_t U16(size_t at) const;
};

struct Symbol {
  uint32_t index = 0;
  std::string name;
  bool long_name = false;  // through the string table
  uint32_t value = 0;
  int16_t section = 0;
  uint32_t type = 0;
  uint8_t storage_class = 0;
  uint8_t aux_count = 0;
  std::vector<Aux> aux;
};

struct File {
  uint16_t magic = 0, section_count = 0, optional_size = 0, flags = 0;
  uint32_t time_stamp = 0, symbol_offset = 0, entry_count = 0;
  uint16_t optional_magic = 0;
  uint32_t version = 0, processor = 0, rom_width = 0, ram_width = 0;
  std::vector<Section> sections;
  std::vector<Symbol> symbols;
  std::vector<uint8_t> strings;  // the whole table, length word included
  // Every disagreement found; empty for a sound file.
  std::vector<std::string> problems;

  // The string at a string-table offset ("" and a problem when none).
  std::string StringAt(uint32_t offset);
  const Symbol* Find(const std::string& name, size_t nth = 0) const;
  const Symbol* At(uint32_t index) const;
  const Section* FindSection(const std::string& name) const;
};

File Read(const std::vector<uint8_t>& bytes);

}  // namespace coff_test
}  // namespace linker
}  // namespace tarvix
