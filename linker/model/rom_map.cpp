#include "linker/model/rom_map.h"

#include <iostream>

#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/text_helpers.h"

namespace tarvix {
namespace linker {

namespace {

std::unique_ptr<CRomMap>& Instance() {
  static std::unique_ptr<CRomMap> map(new CRomMap);
  return map;
}

bool Overlaps(const SRomBlock& block, uint32_t start, uint32_t end) {
  return start <= block.End() && end >= block.start;
}

}  // namespace

CRomMap& RomMap() { return *Instance(); }
void ResetRomMap() { Instance().reset(new CRomMap); }

CRomMap::CRomMap() { AddRegion(kRomOverflowStart, kRomOverflowEnd, kRomOverflow); }

bool CRomMap::AddRegion(uint32_t start, uint32_t end, int32_t kind) {
  if (end < start) return false;
  for (const auto& block : blocks_)
    if (Overlaps(*block, start, end)) return false;
  std::unique_ptr<SRomBlock> block(new SRomBlock);
  block->start = start;
  block->length = end - start + 1;
  block->kind = kind;
  auto at = blocks_.begin();
  while (at != blocks_.end() && (*at)->start <= start) ++at;
  blocks_.insert(at, std::move(block));
  if (end < kRomOverflowStart && static_cast<int32_t>(end) > top_) top_ = static_cast<int32_t>(end);
  return true;
}

SRomBlock* CRomMap::FindFreeBlock(uint32_t min, uint32_t end, uint32_t size) {
  for (const auto& block : blocks_) {
    if (block->used || block->kind == kRomReserved || block->length < size || block->start < min) continue;
    if (static_cast<uint64_t>(block->start) + size < end) return block.get();
    return nullptr;
  }
  return nullptr;
}

SRomBlock* CRomMap::SplitAround(Blocks::iterator free_block, uint32_t start, uint32_t size,
                                const std::string& name) {
  SRomBlock& old = **free_block;
  const uint32_t end = start + size - 1;
  const uint32_t old_end = old.End();
  std::unique_ptr<SRomBlock> taken(new SRomBlock);
  taken->start = start;
  taken->length = size;
  taken->kind = old.kind;
  std::unique_ptr<SRomBlock> back;
  if (end < old_end) {
    back.reset(new SRomBlock);
    back->start = end + 1;
    back->length = old_end - end;
    back->kind = old.kind;
  }
  auto after = std::next(free_block);
  if (start > old.start) {
    old.length = start - old.start;
  } else {
    if (base_reservation_ == &old) base_reservation_ = nullptr;
    if (top_reservation_ == &old) top_reservation_ = nullptr;
    blocks_.erase(free_block);
  }
  SRomBlock* result = taken.get();
  blocks_.insert(after, std::move(taken));
  if (back) blocks_.insert(after, std::move(back));
  result->used = 1;
  result->name = name;
  return result;
}

SRomBlock* CRomMap::AllocateFirstFit(uint32_t min, uint32_t end, uint32_t size, const std::string& name) {
  SRomBlock* found = FindFreeBlock(min, end, size);
  if (!found || size == 0) return nullptr;
  for (auto at = blocks_.begin(); at != blocks_.end(); ++at)
    if (at->get() == found) return SplitAround(at, found->start, size, name);
  return nullptr;
}

SRomBlock* CRomMap::AllocateAt(uint32_t address, uint32_t size, const std::string& name) {
  if (size == 0) return nullptr;
  const uint64_t last = static_cast<uint64_t>(address) + size - 1;
  for (auto at = blocks_.begin(); at != blocks_.end(); ++at) {
    const SRomBlock& block = **at;
    if (block.used) continue;
    if (address >= block.start && last <= block.End()) return SplitAround(at, address, size, name);
  }
  return nullptr;
}

void CRomMap::Release(uint32_t address) {
  for (auto at = blocks_.begin(); at != blocks_.end();) {
    if ((*at)->start != address) {
      ++at;
      continue;
    }
    SRomBlock& block = **at;
    block.used = 0;
    block.name.clear();
    if (at != blocks_.begin()) {
      auto before = std::prev(at);
      SRomBlock& prev = **before;
      if (!prev.used && prev.kind == block.kind && prev.End() + 1 == block.start) {
        prev.length += block.length;
        if (base_reservation_ == &block) base_reservation_ = nullptr;
        if (top_reservation_ == &block) top_reservation_ = nullptr;
        at = blocks_.erase(at);
        at = before;
      }
    }
    auto next = std::next(at);
    if (next != blocks_.end()) {
      SRomBlock& merged = **at;
      SRomBlock& following = **next;
      if (!following.used && following.kind == merged.kind && merged.End() + 1 == following.start) {
        merged.length += following.length;
        if (base_reservation_ == &following) base_reservation_ = nullptr;
        if (top_reservation_ == &following) top_reservation_ = nullptr;
        blocks_.erase(next);
      }
    }
    ++at;
  }
}

int32_t CRomMap::GetRomBase() const {
  return base_reservation_ ? static_cast<int32_t>(base_reservation_->start + base_reservation_->length) : 0;
}

int32_t CRomMap::GetTotalSize() const {
  int32_t total = 0;
  for (const auto& block : blocks_)
    if (block->kind != kRomReserved && (block->start < kRomOverflowStart)) total += block->length;
  return total;
}

int32_t CRomMap::GetUsedSize() const {
  int32_t used = 0;
  for (const auto& block : blocks_)
    if (block->used && block->kind != kRomReserved) used += block->length;
  return used;
}

void CRomMap::ReserveTop(int32_t address) {
  if (top_reservation_) {
    top_reservation_->kind = kRomOrdinary;
    SRomBlock* old = top_reservation_;
    top_reservation_ = nullptr;
    Release(old->start);
  }
  const int32_t length = top_ - address;
  // A value at or above the top leaves nothing to reserve.
  if (length <= 0) return;
  SRomBlock* block = AllocateAt(static_cast<uint32_t>(address) + 1, static_cast<uint32_t>(length), "");
  if (block) {
    block->kind = kRomReserved;
    block->used = 0;
    top_reservation_ = block;
    return;
  }
  std::cerr << "Failed to Reserve ROM:" << HexText(address + 1, 8, true) << " length:"
            << HexText(length, 8, true) << "\n";
  std::cerr.flush();
}

void CRomMap::ReserveBase(int32_t address) {
  if (base_reservation_) {
    base_reservation_->kind = kRomOrdinary;
    SRomBlock* old = base_reservation_;
    base_reservation_ = nullptr;
    Release(old->start);
  }
  if (address == 0) return;
  SRomBlock* block = AllocateAt(0, static_cast<uint32_t>(address), "");
  if (block) {
    block->kind = kRomReserved;
    block->used = 0;
    base_reservation_ = block;
    return;
  }
  std::cerr << "Failed to Reserve ROM:" << HexText(0, 8, true) << "  length:" << HexText(address, 8, true)
            << "\n";
  std::cerr.flush();
}

std::ostream& CRomMap::WriteBlockList(std::ostream& out) {
  out << "Address  Length   Unique Name      Name\n";
  out << "-------  ------   -----------      ----\n";
  for (const auto& block : blocks_) {
    if (block->kind == kRomOverflow) continue;
    out << HexText(block->start, 8, false) << ":" << HexText(block->length, 8, false) << " ";
    if (block->used)
      out << block->name << " ";
    else
      out << "*Unused Block ";
    if (block->kind == kRomReserved) out << "*Reserved";
    out << "\n";
  }
  out.flush();
  return out;
}

std::ostream& CRomMap::WriteUsage(std::ostream& out) {
  const int32_t total = GetTotalSize();
  const int32_t used = GetUsedSize();
  const int32_t free = total - used;
  // Without available ROM there is nothing to divide by: 0.0% both.
  const int64_t f = total == 0 ? 0 : static_cast<int64_t>(free) * 1000 / total;
  const int64_t u = total == 0 ? 0 : 1000 - f;
  const char* unit = Core() == kPic18 ? "bytes" : "words";
  out << "ROM available:" << total << " " << unit << ", " << "used:" << used << " " << unit << " " << "("
      << TenthsText(u) << "%)" << ", " << "free:" << free << " " << unit << " " << "(" << TenthsText(f) << "%)"
      << "\n";
  if (free < 0) ThrowRomOverfill(-free);
  return out;
}

int32_t CRomMap::Overfill() const {
  const int32_t over = GetUsedSize() - GetTotalSize();
  return over > 0 ? over : 0;
}

void ThrowRomOverfill(int32_t locations) {
  throw CGeneralException("Too much code to fit in ROM, overfilled by:" + std::to_string(locations) + " locations.");
}

}  // namespace linker
}  // namespace tarvix
