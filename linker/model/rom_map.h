// The target's program memory as an ordered list of address blocks: free,
// held by a code block, reserved by -rb/-rt, or the overflow area above all
// real memory, where code that does not fit still gets an address so that
// the usage line can say by how much it overfills.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <ostream>
#include <string>

namespace tarvix {
namespace linker {

enum RomBlockKind : int32_t {
  kRomOrdinary = 0,
  kRomReserved = 1,
  kRomOverflow = 2,
};

constexpr uint32_t kRomOverflowStart = 0x7F000000;
constexpr uint32_t kRomOverflowEnd = 0x7FFFFFFF;

struct SRomBlock {
  uint32_t start = 0;
  uint32_t length = 0;
  uint8_t used = 0;
  int32_t kind = kRomOrdinary;
  std::string name;

  uint32_t End() const { return start + length - 1; }
  std::string GetName() const { return name; }
};

class CRomMap {
 public:
  CRomMap();
  CRomMap(const CRomMap&) = delete;
  CRomMap& operator=(const CRomMap&) = delete;

  // End inclusive; false (nothing changed) when the range overlaps a block.
  bool AddRegion(uint32_t start, uint32_t end, int32_t kind);
  // The first free, unreserved block of at least `size` at or above `min`;
  // none when that one would not end below `end`.
  SRomBlock* FindFreeBlock(uint32_t min, uint32_t end, uint32_t size);
  SRomBlock* FindFreeBlock(uint32_t size) { return FindFreeBlock(0, kRomOverflowEnd, size); }
  SRomBlock* AllocateFirstFit(uint32_t min, uint32_t end, uint32_t size, const std::string& name);
  SRomBlock* Allocate(uint32_t size, const std::string& name) { return AllocateFirstFit(0, kRomOverflowEnd, size, name); }
  // Out of the free block (reserved ones included) that holds the range.
  SRomBlock* AllocateAt(uint32_t address, uint32_t size, const std::string& name);
  SRomBlock* AllocateFixed(uint32_t address, uint32_t size, const std::string& name) {
    return AllocateAt(address, size, name);
  }
  // Frees every block that starts at the address, merged with free
  // neighbours of its kind.
  void Release(uint32_t address);

  int32_t GetRomBase() const;
  int32_t GetTotalSize() const;
  int32_t GetUsedSize() const;
  int32_t top() const { return top_; }

  // -rt: everything above `address`; -rb: everything below `address`.
  void ReserveTop(int32_t address);
  void ReserveBase(int32_t address);

  std::ostream& WriteBlockList(std::ostream& out);
  // Throws when the code overfills the available ROM.
  std::ostream& WriteUsage(std::ostream& out);
  // The locations the allocated code lies beyond the available ROM; 0 when it fits.
  int32_t Overfill() const;

  const std::list<std::unique_ptr<SRomBlock>>& blocks() const { return blocks_; }

 private:
  using Blocks = std::list<std::unique_ptr<SRomBlock>>;
  SRomBlock* SplitAround(Blocks::iterator free_block, uint32_t start, uint32_t size, const std::string& name);

  Blocks blocks_;
  int32_t top_ = 0;
  SRomBlock* base_reservation_ = nullptr;
  SRomBlock* top_reservation_ = nullptr;
};

CRomMap& RomMap();
[[noreturn]] void ThrowRomOverfill(int32_t locations);
void ResetRomMap();

}  // namespace linker
}  // namespace tarvix
