// The COFF debug file (.cof) of a link: the file layout of the PIC
// tool-chains' COFF variant (file magic 0x1240, optional-header magic
// 0x5678, 20-byte symbols, 32-bit types, 16-byte line entries), the
// section "VARS" for the variables, one "CODE.n" section per run of
// contiguous code with its bytes and line numbers, and the symbol table
// (coff_symbols.h) with its string table. Built in memory, so that the
// header, written last, needs no seek on a real file, and so that a failed
// link leaves no half-written file.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "linker/model/object_model.h"
#include "linker/opcodes/opcode.h"

namespace tarvix {
namespace linker {

struct LinkContext;

// Section numbers of the symbol entries.
constexpr int16_t kCoffSectionDebug = -2;
constexpr int16_t kCoffSectionAbsolute = -1;
constexpr int16_t kCoffSectionNone = 0;
constexpr int16_t kCoffSectionVars = 1;
// The answer of FindCodeSection when no code section holds the address.
constexpr uint16_t kNoCoffSection = 0xFFFF;

struct SCoffLineEntry {
  uint32_t source_index = 0;  // the source file id until the ".file" symbols exist
  uint16_t line = 0;
  uint32_t address = 0;       // program-memory address units
  uint16_t flags = 0;
  uint32_t function_index = 0;
};

struct SCoffSection {
  uint16_t number = 0;
  std::string name;
  uint32_t physical_address = 0;
  uint32_t virtual_address = 0;
  uint32_t size = 0;
  uint32_t data_offset = 0;
  uint32_t relocation_offset = 0;
  uint32_t line_offset = 0;
  uint16_t relocation_count = 0;
  uint16_t line_count = 0;
  uint32_t flags = 0;
  std::vector<uint8_t> data;
  std::vector<SCoffLineEntry> lines;
};

// The 20 bytes of an auxiliary entry, by field.
struct SCoffAux {
  uint32_t tag_index = 0;    // ".file": string-table offset of the file name
  uint16_t line = 0;
  uint16_t size = 0;
  uint16_t dimensions[4] = {};
  uint32_t end_index = 0;    // tags and block beginnings, stored over dimensions 2 and 3
  bool has_end_index = false;
  std::string file_name;     // ".file" only
};

struct SCoffSymbol {
  std::string name;
  uint32_t value = 0;
  int16_t section = 0;
  uint32_t type = 0;
  uint8_t storage_class = 0;
  uint8_t aux_count = 0;
  uint32_t index = 0;
  std::vector<SCoffAux> aux;
};

class CCoffWriter {
 public:
  // core: the core kind (1, 2: 14-bit words; 3: PIC18 bytes).
  CCoffWriter(int core, uint32_t processor_type);

  SCoffSection& AddSection(const std::string& name, uint32_t flags);
  SCoffSymbol& AddSymbol(const std::string& name, uint32_t value, uint8_t storage_class, uint32_t type,
                         int16_t section);
  SCoffAux& AddAux(SCoffSymbol& symbol);
  // The index the next symbol or auxiliary entry gets.
  uint32_t next_index() const { return next_index_; }
  SCoffSymbol& symbol_at(uint32_t index);
  // The section number of the code section holding the byte address.
  uint16_t FindCodeSection(uint32_t byte_address) const;
  // Gives the line entries of the section in the byte range [first, last]
  // the function's symbol index.
  void SetLineFunctionIndex(uint16_t section, uint32_t first_byte, uint32_t last_byte, uint32_t function_index);

  // "VARS" and the code sections of the element list.
  void BuildSections(const std::vector<COPCODE*>& elements);
  // The line entries' source file ids become ".file" symbol indexes.
  void ResolveLineSources(const std::map<uint32_t, uint32_t>& file_symbols);
  // The whole file.
  void Write(uint32_t time_stamp, std::vector<uint8_t>& out);

  int core() const { return core_; }
  // Program-memory address units to bytes: 2 on the 14-bit cores, 1 on PIC18.
  uint32_t scale() const { return scale_; }
  std::vector<std::unique_ptr<SCoffSection>>& sections() { return sections_; }
  std::list<SCoffSymbol>& symbols() { return symbols_; }

  // Filled while the symbols are made.
  std::map<uint32_t, uint32_t> file_symbols;  // source file id -> ".file" index
  std::map<int, uint32_t> bit_tags;           // bit number -> "__bit_n" tag index
  std::map<uint32_t, uint32_t> type_tags;     // data type id -> tag index

 private:
  void AddCodeSection(const std::vector<COPCODE*>& run, int counter);

  int core_;
  uint32_t scale_;
  uint32_t processor_type_;
  uint32_t rom_width_;
  std::vector<std::unique_ptr<SCoffSection>> sections_;
  std::list<SCoffSymbol> symbols_;
  std::map<uint32_t, SCoffSymbol*> symbol_by_index_;
  uint32_t next_index_ = 0;
};

// Writes the .cof image of the link into out: sections of the element list
// of every code block, symbols of the source files, variables, functions and
// types. False, with the message on standard error, when the function and
// block markers of the code do not pair up; out is then not a file.
bool WriteCoffFile(LinkContext& link, std::vector<uint8_t>& out);

// The same from its parts, for the link and its tests.
bool WriteCoffImage(const std::vector<COPCODE*>& elements, const CObjProgram& program, int core,
                    uint32_t processor_type, uint32_t time_stamp, bool verbose, std::vector<uint8_t>& out);

}  // namespace linker
}  // namespace tarvix
