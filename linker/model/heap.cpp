// The heap: the RAM runs the variables left free, reserved for the run-time
// library's allocator.
#include <ostream>

#include "linker/model/linker_settings.h"
#include "linker/model/ram_blocks.h"
#include "linker/model/register_file.h"
#include "linker/model/text_helpers.h"

namespace tarvix {
namespace linker {

namespace {

constexpr int kHeapStartIndex = 0;  // link-time literal 32
constexpr int kHeapEndIndex = 1;
// Block i starts at 2 + 3 * i, so block 3 fills 11 to 13, the last of the 14 link-time values.
constexpr int kFirstBlockIndex = 2;  // three per block: bank, start, end offset

// block_start is a byte address, but position and length count bits, as LongestFreeRun returns
// them.
struct HeapRun {
  uint32_t block_start = 0, position = 0, length = 0;
};

HeapRun BestHeapRun() {
  HeapRun best;
  for (auto& entry : RegisterFile().ram_blocks()) {
    // The heap's blocks are banked: linear memory only repeats their bytes.
    if (entry.second->linear) continue;
    const auto run = entry.second->LongestFreeRun();
    // Strictly greater, so the first of several equally long runs is kept; with nothing free the
    // length stays 0.
    if (run.second > best.length) best = {entry.second->start, run.first, run.second};
  }
  return best;
}

std::string Padded(const std::string& name) {
  // A name of 33 characters or more is left whole, not cut.
  std::string text = name;
  if (text.size() < 33) text.resize(33, ' ');
  return text;
}

std::string Hex(uint32_t value) { return HexText(value, 8, true); }

}  // namespace

// Walks the block once and returns the start, relative to the block, and the length of its longest
// free run, both in bits. Forty free registers from offset 8 give {64, 320}; a full block gives
// {0, 0}.
std::pair<uint32_t, uint32_t> CRamBlock::LongestFreeRun() const {
  uint32_t best_start = 0, best_length = 0, start = 0, length = 0;
  for (uint32_t offset = 0; offset < registers.size(); ++offset) {
    const CRegister* reg = registers[offset];
    // A register with even one bit in use ends the run, since the heap takes whole bytes.
    const bool usable = reg->physical == 1 && reg->used_mask == 0;
    if (usable && length > 0) {
      ++length;
    } else if (usable) {
      start = offset;
      length = 1;
    } else {
      length = 0;
    }
    // Checked at every step, not at the end of a run, so a run that reaches the last register
    // counts too.
    if (length > best_length) {
      best_length = length;
      best_start = start;
    }
  }
  return {best_start * 8, best_length * 8};
}

void CRegisterFile::ReserveHeap() {
  int32_t* values = Settings().link_time_values;
  if (Core() == kPic16 || Core() == kPic16Ext) {
    heap_size_ = 0;
    for (int i = 0; i < 4; ++i) {
      // Each round finds the longest run still free. That works only because MarkUsed below takes
      // the run out before the next search.
      const HeapRun run = BestHeapRun();
      // 16 bits are two bytes. The runs come longest first, so once one is too short the rest are
      // as well.
      if (run.length <= 16) break;
      const uint32_t a = run.block_start + run.position / 8;
      const uint32_t n = run.length / 8;
      // The end offset is inclusive: 30 bytes from 0xA0 give bank 1, offsets 0x20 to 0x3D.
      heap_blocks_[i] = {BankOfAddress(a), BankOffsetOf(a), BankOffsetOf(a + n - 1), n};
      heap_size_ += n;
      // An allocation has to fit one block, and the first block is the largest.
      if (i == 0) largest_allocation_ = n;
      MarkUsed(a, n);
    }
    for (int i = 0; i < 4; ++i) {
      values[kFirstBlockIndex + 3 * i] = static_cast<int32_t>(heap_blocks_[i].bank);
      values[kFirstBlockIndex + 3 * i + 1] = static_cast<int32_t>(heap_blocks_[i].start_offset);
      values[kFirstBlockIndex + 3 * i + 2] = static_cast<int32_t>(heap_blocks_[i].end_offset);
    }
    return;
  }
  if (Core() != kPic18) return;
  uint32_t best_start = 0, best_length = 0, start = 0, length = 0;
  for (uint32_t a = 0; a <= 4094; ++a) {
    CRegister* reg = FindGpRegister(a);
    // A used register or an address without a general purpose register breaks the run, so the heap
    // is contiguous.
    if (reg && reg->used_mask == 0) {
      if (length == 0) start = a;
      ++length;
      if (length > best_length) {
        best_length = length;
        best_start = start;
      }
    } else {
      length = 0;
    }
  }
  MarkUsed(best_start, best_length);
  heap_size_ = best_length;
  heap_start_ = best_start;
  // Inclusive as well. With an empty heap the unsigned subtraction wraps from 0 to 0xFFFFFFFF.
  heap_end_ = best_start + best_length - 1;
  const uint32_t n = best_length;
  // No heap allows no allocation at all (the bank rule below would give
  // 128 for the end address before the start).
  if (n == 0) {
    largest_allocation_ = 0;
  } else if (n >= 255) {
    largest_allocation_ = 128;
  } else if (BankOfAddress(heap_start_) == BankOfAddress(heap_end_)) {
    // One byte less than the run: 100 bytes within one bank allow 99.
    largest_allocation_ = n > 0 ? n - 1 : 0;
  } else {
    // The run crosses a bank border, so the larger part on either side decides. For 100 bytes from
    // 0x1C0, 64 lie before the border and the end offset is 35, which gives 64.
    const uint32_t e = BankOffsetOf(heap_start_), f = BankOffsetOf(heap_end_);
    largest_allocation_ = f >= 256 - e ? f : 256 - e;
  }
  if (largest_allocation_ > 128) largest_allocation_ = 128;
  values[kHeapStartIndex] = static_cast<int32_t>(heap_start_);
  values[kHeapEndIndex] = static_cast<int32_t>(heap_end_);
}

void CRegisterFile::WriteHeapEqus(std::ostream& out) const {
  if (Core() == kPic16 || Core() == kPic16Ext) {
    for (int i = 0; i < 4; ++i) {
      const HeapBlock& b = heap_blocks_[i];
      // Blocks of size 0 are written too, so the names of all four are defined whatever the heap
      // got.
      out << "; Heap block " << i << ", size:" << b.size << " (" << Hex(b.start_offset + b.bank * 128) << " - "
          << Hex(b.end_offset + b.bank * 128) << ")\n";
      const std::string prefix = "__HEAP_BLOCK" + std::to_string(i);
      out << Padded(prefix + "_BANK") << "EQU\t" << Hex(b.bank) << "\n";
      out << Padded(prefix + "_START_OFFSET") << "EQU\t" << Hex(b.start_offset) << "\n";
      out << Padded(prefix + "_END_OFFSET") << "EQU\t" << Hex(b.end_offset) << "\n";
    }
  } else if (Core() == kPic18) {
    out << Padded("__HEAPSTART") << "EQU\t" << Hex(heap_start_) << " ; Start address of heap \n";
    out << Padded("__HEAPEND") << "EQU\t" << Hex(heap_end_) << " ; End address of heap \n";
  }
}

void CRegisterFile::WriteHeapBlocks(std::ostream& out) const {
  if (Core() == kPic16 || Core() == kPic16Ext) {
    for (int i = 0; i < 4; ++i) {
      const HeapBlock& b = heap_blocks_[i];
      // Unlike the EQU lines, this output leaves out empty blocks.
      if (b.size == 0) continue;
      out << "#HEAP_BLOCK: " << i << ", " << MakeDataAddress(b.bank, b.start_offset) << ", " << b.size << ";\n";
    }
  } else if (Core() == kPic18) {
    // Written even for a heap of size 0.
    out << "#HEAP_BLOCK: 0, " << heap_start_ << ", " << heap_size_ << ";\n";
  }
}

}  // namespace linker
}  // namespace tarvix
