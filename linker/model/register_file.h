// The target's data memory as registers (one per byte, with every address it
// is reachable under), the register variables that the opcodes name by fixed
// id, and the bank questions of the opcode classes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "linker/model/link_instance.h"

namespace tarvix {
namespace linker {

class CObjVar;
class CRamBlock;

// Fixed ids of the register variables.
constexpr uint32_t kStatusId = 0xFF000001;
constexpr uint32_t kFsr0LId = 0xFF000003;
constexpr uint32_t kFsr0HId = 0xFF000010;
constexpr uint32_t kPclId = 0xFF000087;
constexpr uint32_t kPclathId = 0xFF000088;

uint32_t BankSize();
uint32_t BankOfAddress(uint32_t address);
uint32_t BankOffsetOf(uint32_t address);
uint32_t MakeDataAddress(uint32_t bank, uint32_t offset);
uint32_t MaxDataAddress();
// The address that a direct access reaches for `address`: on the enhanced
// 14-bit core an address in its linear memory (from 0x2000) is the banked
// byte it stands for; every other address is itself.
uint32_t DirectDataAddress(uint32_t address);
// The enhanced core's linear memory: 80 bytes a bank, the largest device's.
constexpr uint32_t kLinearMemoryStart = 0x2000;
constexpr uint32_t kLinearMemoryEnd = 0x29B0;

class CRegister {
 public:
  virtual ~CRegister() = default;
  uint32_t GetAddress() const { return addresses.front(); }
  bool HasAddress(uint32_t address) const;
  bool SharesBankWith(const CRegister& other) const;
  virtual void Print(std::ostream& out) const;

  std::vector<uint32_t> addresses;
  uint8_t used_mask = 0;
  uint8_t physical = 1;
};

// Where the registers of the overflow area start: the addresses the target
// lacks, above every real one.
constexpr uint32_t kRamOverflowStart = 0x1000000;

// The registers by address: the low 64K addresses and the overflow area's
// in tables by address, any other address in a map. Walked in address
// order; a walk stops where its function answers true.
class CRegisterIndex {
 public:
  CRegister* Find(uint32_t address) const {
    if (address < kTableSize) return address < low_.size() ? low_[address] : nullptr;
    const uint32_t over = address - kRamOverflowStart;
    if (address >= kRamOverflowStart && over < kTableSize) return over < overflow_.size() ? overflow_[over] : nullptr;
    auto it = other_.find(address);
    return it == other_.end() ? nullptr : it->second;
  }
  void Set(uint32_t address, CRegister* reg);
  template <class F>
  bool Walk(F&& f) const;
  template <class F>
  bool WalkBack(F&& f) const;

 private:
  static constexpr uint32_t kTableSize = 0x10000;
  std::vector<CRegister*> low_;
  std::vector<CRegister*> overflow_;
  std::map<uint32_t, CRegister*> other_;
};

template <class F>
bool CRegisterIndex::Walk(F&& f) const {
  for (uint32_t a = 0; a < low_.size(); ++a)
    if (low_[a] && f(a, low_[a])) return true;
  auto it = other_.begin();
  for (; it != other_.end() && it->first < kRamOverflowStart; ++it)
    if (f(it->first, it->second)) return true;
  for (uint32_t k = 0; k < overflow_.size(); ++k)
    if (overflow_[k] && f(kRamOverflowStart + k, overflow_[k])) return true;
  for (; it != other_.end(); ++it)
    if (f(it->first, it->second)) return true;
  return false;
}

template <class F>
bool CRegisterIndex::WalkBack(F&& f) const {
  auto it = other_.rbegin();
  for (; it != other_.rend() && it->first >= kRamOverflowStart; ++it)
    if (f(it->first, it->second)) return true;
  for (uint32_t k = static_cast<uint32_t>(overflow_.size()); k-- > 0;)
    if (overflow_[k] && f(kRamOverflowStart + k, overflow_[k])) return true;
  for (; it != other_.rend(); ++it)
    if (f(it->first, it->second)) return true;
  for (uint32_t a = static_cast<uint32_t>(low_.size()); a-- > 0;)
    if (low_[a] && f(a, low_[a])) return true;
  return false;
}

class CRegisterSF : public CRegister {
 public:
  void Print(std::ostream& out) const override;
  std::string name;
};

// A RegisterSF entry of the target description: a name and its addresses.
struct TargetSfr {
  std::string name;
  std::vector<uint32_t> addresses;
};
// A RegisterGP entry: start addresses (the further ones mirror the first),
// a length in bytes and a flag byte that must be 0.
struct TargetGpr {
  std::vector<uint32_t> starts;
  uint32_t length = 0;
  uint8_t flags = 0;
};

class CRegisterFile {
 public:
  CRegisterFile();
  ~CRegisterFile();
  CRegisterFile(const CRegisterFile&) = delete;
  CRegisterFile& operator=(const CRegisterFile&) = delete;

  // A special-function register with its addresses, the first its own.
  void AddSfr(const std::string& name, const std::vector<uint32_t>& addresses);
  // General-purpose RAM of `length` bytes at the first start address,
  // mirrored at the further start addresses.
  void AddGpr(const std::vector<uint32_t>& starts, uint32_t length);
  void AddTargetSfrs(const std::vector<TargetSfr>& entries);
  // False when an entry has its flag byte set: the binding fails.
  bool AddTargetGprs(const std::vector<TargetGpr>& entries);
  void AddGpMirror(uint32_t known, uint32_t added);
  void AddSfMirror(uint32_t known, uint32_t added);
  // Makes the register variables of the current core family.
  void CreateRegisterVars();

  CRegister* FindGpRegister(uint32_t address) const { return gp_map_.Find(address); }
  CRegister* FindSfRegister(uint32_t address) const { return sf_map_.Find(address); }
  bool IsUnbanked(uint32_t address) const;
  uint32_t BankOfVarAddress(uint32_t address, const CObjVar* var);
  uint32_t HighestBank() const;
  bool MarkUsed(uint32_t first, uint32_t count);
  // The enhanced core's linear memory: the first address of `count` bytes
  // whose banked bytes are all free; -1 when there is none (or no such
  // memory on this core).
  int64_t FindFreeLinearRun(uint32_t count) const;
  // Room for count bytes that every bank reaches; -1 when there is none.
  int32_t AllocUnbanked(uint32_t count);
  int CountPhysical() const;
  int CountUsed() const;
  int CountOverflowUsed() const;
  // The used marks of every general-purpose register, to take the RAM back
  // to that state.
  std::vector<uint8_t> SaveUsedMasks() const;
  void RestoreUsedMasks(const std::vector<uint8_t>& masks);

  // The free registers grouped into RAM blocks in search order, the
  // overflow area last; the blocks by key.
  void BuildRamBlocks();
  void ClearRamBlocks();
  std::map<int32_t, std::unique_ptr<CRamBlock>>& ram_blocks() { return ram_blocks_; }

  // The RAM left after the variables goes to the heap: up to four runs on
  // the 14-bit cores, one on PIC18. The values also become the link-time
  // literals that name them.
  void ReserveHeap();
  void WriteHeapEqus(std::ostream& out) const;
  void WriteHeapBlocks(std::ostream& out) const;
  // The variables that found no room, then the RAM and heap lines of the
  // memory usage report.
  void WriteRamUsage(std::ostream& out);
  struct HeapBlock {
    uint32_t bank = 0, start_offset = 0, end_offset = 0, size = 0;
  };
  uint32_t heap_size() const { return heap_size_; }
  uint32_t largest_allocation() const { return largest_allocation_; }
  uint32_t heap_start() const { return heap_start_; }
  uint32_t heap_end() const { return heap_end_; }
  const HeapBlock& heap_block(int i) const { return heap_blocks_[i]; }

  void set_access_bank_limit(uint32_t limit) { access_bank_limit_ = limit; }
  uint32_t access_bank_limit() const { return access_bank_limit_; }

 private:
  // A new general-purpose register, kept in gp_registers_.
  CRegister* NewGpRegister();

  // The general-purpose registers are made in chunks; gp_registers_ lists
  // them in the order of the walks over all of them.
  std::vector<std::unique_ptr<CRegister[]>> gp_chunks_;
  size_t gp_chunk_used_ = 0;
  std::vector<CRegister*> gp_registers_;
  CRegisterIndex gp_map_;
  std::vector<std::unique_ptr<CRegisterSF>> sf_registers_;
  CRegisterIndex sf_map_;
  std::set<const CObjVar*> truncation_warned_;
  uint32_t access_bank_limit_ = 0;
  int highest_bank_ = 0;
  std::map<int32_t, std::unique_ptr<CRamBlock>> ram_blocks_;
  uint32_t heap_size_ = 0;
  uint32_t largest_allocation_ = 0;
  uint32_t heap_start_ = 0;
  uint32_t heap_end_ = 0;
  HeapBlock heap_blocks_[4];
};

// The register file of the link in progress, made on first use.
inline CRegisterFile& RegisterFile() { return LinkInstance<CRegisterFile>::Get(); }
inline void ResetRegisterFile() { LinkInstance<CRegisterFile>::Reset(); }

// Whether an access to the address needs no bank selection.
inline bool IsAccessAddress(uint32_t address) { return RegisterFile().IsUnbanked(address); }
// The bank of a variable's address; warns once per variable beyond the
// core's data memory.
inline uint32_t BankOf(uint32_t address, const CObjVar* var) {
  return RegisterFile().BankOfVarAddress(address, var);
}

}  // namespace linker
}  // namespace tarvix
