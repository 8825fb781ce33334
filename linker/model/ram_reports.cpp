// The RAM side of the outputs: the variables' EQU lines, the RAM map and the
// RAM lines of the memory usage report.
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "linker/model/ram_blocks.h"
#include "linker/model/register_file.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

// Longer text comes back uncut: a long name pushes the next column to the right but loses no
// characters.
std::string PaddedTo(const std::string& text, size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// Looks at bits 24 to 27 alone: 0x01000000 passes, while a real data address gives 0 and
// 0xFFFFFFFF gives 15.
bool InOverflowArea(uint32_t address) { return ((address >> 24) & 0xF) == 1; }

}  // namespace

void CVarTable::WriteEquListing(std::ostream& out) const {
  std::set<std::string> written;
  for (const auto& entry : vars_) {
    const CObjVar& var = *entry.second;
    // The name is entered only once the variable has passed IsListedVar, so an unlisted variable
    // can't use up a name that a listed one needs. Of several variables with one unique name, the
    // first in table order gets the line.
    if (!IsListedVar(var) || !written.insert(var.assembler_name).second) continue;
    out << PaddedTo(var.assembler_name, 32) << " EQU\t" << HexText(var.GetAddress(), 8, true);
    if (var.IsBitType())
      out << " ; bit:" << var.GetBitIndex();
    else
      out << " ; bytes:" << var.GetByteSize();
    out << "\n";
  }
}

void CVarTable::WriteRamMap(std::ostream& out) const {
  // Sorts the rows by address, whatever the order of the table; an address has one entry, held by
  // the last variable stored there.
  std::map<uint32_t, const CObjVar*> by_address;
  for (const auto& entry : vars_)
    if (IsListedVar(*entry.second)) by_address[entry.second->GetAddress()] = entry.second;
  out << "Address  Bit Lengh Bit Mask   Unique Name                      Name\n";
  out << "-------  --------- --------   -----------                      ----\n";
  std::set<std::string> written;
  for (const auto& entry : by_address) {
    const CObjVar& var = *entry.second;
    if (!written.insert(var.assembler_name).second) continue;
    out << HexText(entry.first, 8, false) << ":" << HexText(var.GetBitSize(), 8, false);
    if (var.IsBitType()) {
      out << "  0b";
      // Written from bit 7 down, so bit 5 gives 00100000.
      for (int bit = 7; bit >= 0; --bit) out << (static_cast<uint32_t>(bit) == var.GetBitIndex() ? '1' : '0');
    } else {
      // As wide as "  0b" and eight digits, which keeps the name columns in line.
      out << std::string(12, ' ');
    }
    out << " " << PaddedTo(var.assembler_name, 32);
    if (!var.name.empty()) out << " " << var.name;
    out << "\n";
  }
}

void CRegisterFile::WriteRamUsage(std::ostream& out) {
  bool any = false;
  for (const auto& entry : VarTable().vars()) {
    const CObjVar& var = *entry.second;
    // Overflow registers have addresses too, so a variable without room still counts as placed;
    // its address range is what tells it apart.
    if (!var.IsPlaced() || !InOverflowArea(var.GetAddress())) continue;
    if (!any) out << "Error: No remaining RAM block (on target) big enough for:\n";
    any = true;
    out << "'" << DisplayName(var) << "'" << " size:" << var.GetByteSize() << " bytes\n";
  }
  if (any) out << "\n";
  const int64_t available = CountPhysical();
  // The heap's bytes are taken off the used count, so the report shows them as free.
  const int64_t used = CountUsed() - static_cast<int64_t>(heap_size_);
  // Without RAM there is nothing to divide by: 0.0% both.
  const int64_t y = available == 0 ? 0 : (available - used) * 1000 / available;
  // Both shares are in tenths of a percent. The free share is rounded down and this one is the
  // rest of 1000, so the two add up to 100.0%: with 368 available and 92 used, 276 * 1000 / 368 is
  // 750, and 250 remains.
  const int64_t x = available == 0 ? 0 : 1000 - y;
  out << "RAM available:" << available << " bytes, " << "used:" << used << " bytes " << "(" << TenthsText(x)
      << "%)" << ", " << "free:" << available - used << " bytes " << "(" << TenthsText(y) << "%)" << "\n";
  // The largest single allocation is one less than the stored size; the test for an empty heap
  // keeps it from printing -1.
  out << "Heap size:" << heap_size_ << " bytes, Heap max single alloc:"
      << (heap_size_ == 0 ? 0 : static_cast<int64_t>(largest_allocation_) - 1) << " bytes\n";
}

}  // namespace linker
}  // namespace tarvix
