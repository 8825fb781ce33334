/*
 * Turns a linked opcode list into a complete COFF image in memory. WriteCoffImage drives it in a
 * fixed order: BuildSections groups the opcodes into sections with line entries, AddCoffSymbols
 * adds the symbol entries, ResolveLineSources swaps source file ids for symbol indexes, and Write
 * lays out the bytes. The steps share the writer's section list, symbol list and entry counter. A
 * CGeneralException on the way empties the output and gives false.
 */
#include "linker/writers/coff_writer.h"

#include <algorithm>
#include <ctime>
#include <iostream>

#include "linker/front/link_back_steps.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/writers/coff_symbols.h"

namespace tarvix {
namespace linker {

namespace {

constexpr uint16_t kFileMagic = 0x1240;
constexpr uint16_t kOptionalMagic = 0x5678;
constexpr uint32_t kFileHeaderSize = 20;
constexpr uint32_t kOptionalHeaderSize = 18;
constexpr uint32_t kSectionHeaderSize = 40;
constexpr uint32_t kSymbolSize = 20;
constexpr uint32_t kLineEntrySize = 16;
constexpr uint16_t kFileFlags = 2;
constexpr uint32_t kVarsFlags = 0x80;
constexpr uint32_t kCodeFlags = 0x20;
// Entries a section's 16-bit count can describe; the last index filled.
constexpr size_t kLastLineIndex = 0xFFFE;
constexpr uint8_t kClassFile = 103;

// Appends in little-endian order whatever the host's byte order. It holds a reference, so the
// vector must outlive the sink, and several sinks can fill separate parts that are joined later.
class ByteSink {
 public:
  explicit ByteSink(std::vector<uint8_t>& out) : out_(out) {}
  void U8(uint8_t v) { out_.push_back(v); }
  void U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
  }
  void Bytes(const std::vector<uint8_t>& bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
  size_t size() const { return out_.size(); }

 private:
  std::vector<uint8_t>& out_;
};

// The strings in the order their offsets are fixed; a string already there
// keeps its first offset.
class StringTable {
 public:
  uint32_t Add(const std::string& text) {
    auto found = offsets_.find(text);
    if (found != offsets_.end()) return found->second;
    // The 4 stands for the length word in front of the strings. The first string gets offset 4; if
    // it is "CODE.1000", nine characters and a zero, the next new one gets 14.
    const uint32_t offset = static_cast<uint32_t>(4 + bytes_.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
    offsets_[text] = offset;
    return offset;
  }
  void Write(ByteSink& sink) const {
    sink.U32(static_cast<uint32_t>(4 + bytes_.size()));
    sink.Bytes(bytes_);
  }

 private:
  std::vector<uint8_t> bytes_;
  std::map<std::string, uint32_t> offsets_;
};

// Up to 8 characters in place, zero-padded; a longer name by its offset.
void WriteName(ByteSink& sink, const std::string& name, StringTable& strings) {
  if (name.size() <= 8) {
    for (size_t i = 0; i < 8; ++i) sink.U8(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    return;
  }
  // The zero word is what tells a reader that an offset follows, not characters.
  sink.U32(0);
  sink.U32(strings.Add(name));
}

void WriteAux(ByteSink& sink, const SCoffAux& aux, bool file_entry, StringTable& strings) {
  // Both layouts must come to 20 bytes, since symbol indexes count entries of one fixed size. Here
  // that is 4 + 4 + 12.
  if (file_entry) {
    sink.U32(strings.Add(aux.file_name));
    sink.U32(0);
    for (int i = 0; i < 12; ++i) sink.U8(0);
    return;
  }
  sink.U32(aux.tag_index);
  sink.U16(aux.line);
  sink.U16(aux.size);
  sink.U16(aux.dimensions[0]);
  sink.U16(aux.dimensions[1]);
  // The end index takes the four bytes of the last two dimensions, at offset 12, so an entry
  // carries one or the other.
  if (aux.has_end_index) {
    sink.U32(aux.end_index);
  } else {
    sink.U16(aux.dimensions[2]);
    sink.U16(aux.dimensions[3]);
  }
  sink.U32(0);
}

}  // namespace

CCoffWriter::CCoffWriter(int core, uint32_t processor_type)
    : core_(core),
      scale_(core == kPic16 || core == kPic16Ext ? 2 : 1),
      processor_type_(processor_type),
      // Core kind 4 is never linked (binding refuses it); its words are 16 bits.
      rom_width_(core == kPic16 || core == kPic16Ext ? 14 : core == kPic18 ? 8 : 16) {}

// Numbers start at 1 because 0 means no section in a symbol. The sections are held by pointer, so
// the returned reference stays valid when the vector grows.
SCoffSection& CCoffWriter::AddSection(const std::string& name, uint32_t flags) {
  std::unique_ptr<SCoffSection> section(new SCoffSection);
  section->number = static_cast<uint16_t>(sections_.size() + 1);
  section->name = name;
  section->flags = flags;
  sections_.push_back(std::move(section));
  return *sections_.back();
}

// The index is the entry's place in the file's symbol table, auxiliary entries included. symbols_
// is a list so that the pointers kept in symbol_by_index_ survive later additions.
SCoffSymbol& CCoffWriter::AddSymbol(const std::string& name, uint32_t value, uint8_t storage_class, uint32_t type,
                                    int16_t section) {
  symbols_.emplace_back();
  SCoffSymbol& symbol = symbols_.back();
  symbol.name = name;
  symbol.value = value;
  symbol.storage_class = storage_class;
  symbol.type = type;
  symbol.section = section;
  symbol.index = next_index_++;
  symbol_by_index_[symbol.index] = &symbol;
  return symbol;
}

// Call this before the next AddSymbol: the entry is written directly after its symbol, and the
// counter must move past it before another index is given out. A second call returns the same
// entry and counts nothing.
SCoffAux& CCoffWriter::AddAux(SCoffSymbol& symbol) {
  // One auxiliary entry per symbol is all the file layout carries.
  if (symbol.aux.empty()) {
    symbol.aux.emplace_back();
    ++symbol.aux_count;
    ++next_index_;
  }
  return symbol.aux.front();
}

SCoffSymbol& CCoffWriter::symbol_at(uint32_t index) {
  auto found = symbol_by_index_.find(index);
  // The index of an auxiliary entry is not in the map either, so asking for one throws as well.
  if (found == symbol_by_index_.end())
    throw CGeneralException("Coff generation: Internal Error: no symbol at index " + std::to_string(index));
  return *found->second;
}

uint16_t CCoffWriter::FindCodeSection(uint32_t byte_address) const {
  for (const auto& section : sections_) {
    if (!(section->flags & kCodeFlags)) continue;
    // Section addresses are in address units and sizes in bytes. On a 14-bit core a section at
    // 0x10 with size 4 holds the bytes 0x20 to 0x23.
    const uint32_t first = section->physical_address * scale_;
    if (byte_address >= first && byte_address - first < section->size) return section->number;
  }
  return kNoCoffSection;
}

void CCoffWriter::SetLineFunctionIndex(uint16_t number, uint32_t first_byte, uint32_t last_byte,
                                       uint32_t function_index) {
  // Section numbers are 1-based. A number past the last section, such as kNoCoffSection from a
  // failed search, changes nothing.
  if (number == 0 || number > sections_.size()) return;
  // A section's lines follow its run of code, in rising address order.
  std::vector<SCoffLineEntry>& lines = sections_[number - 1]->lines;
  // The binary search relies on rising addresses. With scale 2, the bytes 0x40 to 0x46 reach the
  // entries at addresses 0x20 to 0x23.
  auto entry = std::lower_bound(lines.begin(), lines.end(), first_byte, [this](const SCoffLineEntry& e, uint32_t byte) {
    return e.address * scale_ < byte;
  });
  for (; entry != lines.end() && entry->address * scale_ <= last_byte; ++entry) entry->function_index = function_index;
}

// The run must not be empty, and its opcodes must adjoin, because the size is taken from the first
// and last alone.
void CCoffWriter::AddCodeSection(const std::vector<COPCODE*>& run, int counter) {
  SCoffSection& section = AddSection("CODE." + std::to_string(counter), kCodeFlags);
  const COPCODE* first = run.front();
  const COPCODE* last = run.back();
  section.physical_address = first->address();
  // gpvo takes a code section whose two addresses differ for a broken file.
  section.virtual_address = first->address();
  section.size = (last->address() + last->size()) * scale_ - first->address() * scale_;
  // One line entry is made per instruction word, counted in address units: a PIC18 word is two
  // bytes, a word elsewhere is one unit.
  const uint32_t step = core_ == kPic18 ? 2 : 1;
  size_t line_count = 0;
  bool stopped = false;
  for (COPCODE* op : run) {
    const size_t bytes = static_cast<size_t>(op->size()) * scale_;
    const uint8_t* code = op->GetCode();
    const size_t held = op->code_capacity();
    // Zeros stand in for bytes the opcode does not hold, so that the data length still matches the
    // section size.
    for (size_t k = 0; k < bytes; ++k) section.data.push_back(k < held ? code[k] : 0);
    const SourcePos pos = op->position.Get();
    if (pos.line == 0) continue;
    for (uint32_t k = 0; k < static_cast<uint32_t>(op->size()); k += step) {
      ++line_count;
      if (stopped) continue;
      // This is first true with 0xFFFF entries stored, the largest count the 16-bit field can
      // give. Counting goes on, but storing ends and the warning appears once per section.
      if (section.lines.size() > kLastLineIndex) {
        std::cerr << "Warning: Maximum source line info in COF file reached, source line debugging will be affected!"
                  << "\n";
        stopped = true;
        continue;
      }
      SCoffLineEntry entry;
      entry.source_index = pos.file_id;
      entry.line = pos.line;
      entry.address = op->address() + k;
      section.lines.push_back(entry);
    }
  }
  section.line_count = line_count >= 0x10000 ? 0xFFFF : static_cast<uint16_t>(line_count);
}

void CCoffWriter::BuildSections(const std::vector<COPCODE*>& elements) {
  // VARS has to come first, because kCoffSectionVars fixes its number as 1.
  AddSection("VARS", kVarsFlags);
  std::vector<COPCODE*> run;
  int counter = 0;
  for (COPCODE* op : elements) {
    // Opcodes without size, such as labels, neither start a run nor break one.
    if (op->size() <= 0) continue;
    if (!run.empty()) {
      const COPCODE* previous = run.back();
      // A run goes on only where the next opcode starts exactly at the end of the previous one;
      // after a one-unit opcode at 0x10, one at 0x12 opens a new section.
      if (op->address() == previous->address() + static_cast<uint32_t>(previous->size())) {
        run.push_back(op);
        continue;
      }
      AddCodeSection(run, counter++);
      run.clear();
    }
    run.push_back(op);
  }
  if (!run.empty()) AddCodeSection(run, counter);
}

// Run this once, after the symbols exist: it overwrites the ids it looks up, so a second pass
// would treat indexes as ids. An id without a symbol becomes 0.
void CCoffWriter::ResolveLineSources(const std::map<uint32_t, uint32_t>& files) {
  for (auto& section : sections_)
    for (SCoffLineEntry& entry : section->lines) {
      auto found = files.find(entry.source_index);
      entry.source_index = found == files.end() ? 0 : found->second;
    }
}

void CCoffWriter::Write(uint32_t time_stamp, std::vector<uint8_t>& out) {
  out.clear();
  // With VARS alone this is 20 + 18 + 40 = 78, the file offset at which the body begins.
  const uint32_t headers = kFileHeaderSize + kOptionalHeaderSize + kSectionHeaderSize * sections_.size();
  // Raw data and line numbers follow the headers, section by section.
  std::vector<uint8_t> body;
  ByteSink body_sink(body);
  for (auto& section : sections_) {
    // An offset of 0 marks a part that is absent. Offsets are stored in the sections here, before
    // the section headers that contain them are built.
    section->data_offset = section->data.empty() ? 0 : headers + static_cast<uint32_t>(body.size());
    body_sink.Bytes(section->data);
    section->line_offset = section->lines.empty() ? 0 : headers + static_cast<uint32_t>(body.size());
    for (const SCoffLineEntry& entry : section->lines) {
      body_sink.U32(entry.source_index);
      body_sink.U16(entry.line);
      body_sink.U32(entry.address);
      body_sink.U16(entry.flags);
      body_sink.U32(entry.function_index);
    }
  }
  const uint32_t symbol_offset = headers + static_cast<uint32_t>(body.size());
  StringTable strings;
  uint32_t entries = 0;
  for (const SCoffSymbol& symbol : symbols_) {
    WriteName(body_sink, symbol.name, strings);
    body_sink.U32(symbol.value);
    body_sink.U16(static_cast<uint16_t>(symbol.section));
    body_sink.U32(symbol.type);
    body_sink.U8(symbol.storage_class);
    body_sink.U8(symbol.aux_count);
    ++entries;
    for (const SCoffAux& aux : symbol.aux) {
      WriteAux(body_sink, aux, symbol.storage_class == kClassFile, strings);
      ++entries;
    }
  }
  // The section names take their string offsets before the table is written.
  std::vector<uint8_t> section_headers;
  ByteSink header_sink(section_headers);
  for (const auto& section : sections_) {
    WriteName(header_sink, section->name, strings);
    header_sink.U32(section->physical_address);
    header_sink.U32(section->virtual_address);
    header_sink.U32(section->size);
    header_sink.U32(section->data_offset);
    header_sink.U32(section->relocation_offset);
    header_sink.U32(section->line_offset);
    header_sink.U16(section->relocation_count);
    header_sink.U16(section->line_count);
    header_sink.U32(section->flags);
  }
  // The table goes out last, once symbols, file names and section names have all added their
  // strings, and it ends the file.
  strings.Write(body_sink);

  ByteSink sink(out);
  sink.U16(kFileMagic);
  sink.U16(static_cast<uint16_t>(sections_.size()));
  sink.U32(time_stamp);
  sink.U32(symbol_offset);
  sink.U32(entries);
  sink.U16(static_cast<uint16_t>(kOptionalHeaderSize));
  sink.U16(kFileFlags);
  sink.U16(kOptionalMagic);
  sink.U32(0);
  sink.U32(processor_type_);
  sink.U32(rom_width_);
  sink.U32(8);
  sink.Bytes(section_headers);
  sink.Bytes(body);
}

bool WriteCoffImage(const std::vector<COPCODE*>& elements, const CObjProgram& program, int core,
                    uint32_t processor_type, uint32_t time_stamp, bool verbose, std::vector<uint8_t>& out) {
  out.clear();
  try {
    CCoffWriter writer(core, processor_type);
    writer.BuildSections(elements);
    AddCoffSymbols(writer, elements, program, verbose);
    writer.ResolveLineSources(writer.file_symbols);
    writer.Write(time_stamp, out);
    return true;
  } catch (const CGeneralException& e) {
    out.clear();
    // Flushing standard output first keeps the message after whatever was printed before it.
    std::cout.flush();
    std::cerr << e.Text() << std::endl;
    return false;
  }
}

bool WriteCoffFile(LinkContext& link, std::vector<uint8_t>& out) {
  std::vector<COPCODE*> elements;
  link.blocks.CollectElements(elements);
  return WriteCoffImage(elements, link.program, Core(), Settings().coff_processor_type,
                        static_cast<uint32_t>(std::time(nullptr)), Settings().verbose, out);
}

}  // namespace linker
}  // namespace tarvix
