/*
 * Places variables in RAM by grouping free registers into blocks of consecutive addresses and
 * searching those blocks in key order. BuildRamBlocks has to run first; AllocateVar then keeps one
 * record per variable and searches onward from the place stored there, and CommitAllocations
 * finally turns records into addresses. One register may belong to several blocks, but its
 * used_mask is shared, so taking it in one block takes it in all of them. The records live in a
 * process-wide map until ResetRamAllocations empties it.
 */
#include "linker/model/ram_blocks.h"

#include <string>

#include "container/container_format.h"

#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

// Adds registers to new or running blocks; a register starts a new block
// unless it directly follows the last one added in the pass.
class BlockBuilder {
 public:
  explicit BlockBuilder(std::map<int32_t, std::unique_ptr<CRamBlock>>& blocks) : blocks_(blocks) {}
  // Makes the next register open a new block even if its address follows on. Keys keep counting up
  // across passes, so earlier passes are searched first.
  void StartPass() { current_ = nullptr; }
  // The block the last register went into.
  CRamBlock* current() const { return current_; }
  // Addresses 0x20, 0x21 and 0x23 give two blocks, one starting at 0x20 with two registers and one
  // at 0x23.
  void Add(CRegister* reg, uint32_t address, bool force_new = false) {
    if (!current_ || force_new || address != last_ + 1) {
      std::unique_ptr<CRamBlock> block(new CRamBlock);
      block->start = address;
      block->key = next_key_++;
      current_ = block.get();
      // Keys only grow, so the end is the right hint. current_ still points at the block after the
      // map takes ownership, because moving the unique_ptr does not move the block.
      blocks_.emplace_hint(blocks_.end(), block->key, std::move(block));
    }
    current_->registers.push_back(reg);
    last_ = address;
  }

 private:
  std::map<int32_t, std::unique_ptr<CRamBlock>>& blocks_;
  CRamBlock* current_ = nullptr;
  uint32_t last_ = 0;
  int32_t next_key_ = 100;
};

const char kFailed[] = "Error: Memory allocation failed - ";

// Names a variable for an error message, falling back to the assembler name; the file is left out
// when there is no program or no matching source file.
std::string VarNameAndFile(const CObjVar& var) {
  std::string text = "'" + (var.name.empty() ? var.assembler_name : var.name) + "'";
  const CObjProgram* program = CurrentProgram();
  const CObjSrcFile* file = program ? program->FindSourceFile(var.source_file_id) : nullptr;
  if (file) text += " in file: " + file->path;
  return text;
}

}  // namespace

void CRegisterFile::ClearRamBlocks() { ram_blocks_.clear(); }

// The order in which blocks are made is the order in which allocation tries them: unbanked before
// banked registers on PIC18, bank by bank on other cores, then linear memory on the enhanced core,
// and the overflow area last.
void CRegisterFile::BuildRamBlocks() {
  ClearRamBlocks();
  BlockBuilder builder(ram_blocks_);
  const auto is_free = [](const CRegister* reg) { return reg && reg->used_mask == 0; };
  auto free_at = [&](uint32_t address) -> CRegister* {
    CRegister* reg = FindGpRegister(address);
    return is_free(reg) ? reg : nullptr;
  };
  if (Core() == kPic18) {
    for (bool access : {true, false}) {
      builder.StartPass();
      // The registers of the addresses 0 to 4095 in address order.
      gp_map_.Walk([&](uint32_t address, CRegister* reg) {
        if (address >= 4096) return true;
        if (is_free(reg) && IsUnbanked(address) == access) builder.Add(reg, address);
        return false;
      });
    }
    // Takes address 0 out of use after the blocks are formed, so no search can hand it out.
    MarkUsed(0, 1);
  } else {
    const uint32_t highest = HighestBank();
    // Goes over the banks twice. With a highest bank of 3, pass 0 takes all free registers of bank
    // 0, passes 1 to 3 take only registers with a single address, and passes 4 to 7 offer banks 0
    // to 3 again with the shared registers included, for runs that need them.
    for (uint32_t pass = 0; pass < 2 * (highest + 1); ++pass) {
      const uint32_t bank = pass <= highest ? pass : pass - highest - 1;
      const bool own_only = pass >= 1 && pass <= highest;
      builder.StartPass();
      for (uint32_t offset = 0; offset < BankSize(); ++offset) {
        const uint32_t a = MakeDataAddress(bank, offset);
        CRegister* reg = free_at(a);
        if (!reg || (own_only && reg->addresses.size() != 1)) continue;
        builder.Add(reg, a);
      }
    }
  }
  // After every bank, before the overflow area: an array that no bank has
  // room for may lie across banks in linear memory (a new block at each
  // 256-byte page).
  if (Core() == kPic16Ext) {
    builder.StartPass();
    for (uint32_t a = kLinearMemoryStart; a < kLinearMemoryEnd; ++a) {
      // These are the same registers the banked blocks hold, looked up by direct address but
      // recorded under the linear one, so a variable placed here gets a linear address.
      CRegister* reg = free_at(DirectDataAddress(a));
      if (!reg) continue;
      builder.Add(reg, a, a % 256 == 0);
      builder.current()->linear = true;
    }
  }
  const uint32_t count = Core() == kPic16 || Core() == kPic16Ext ? 512 : 4096;
  builder.StartPass();
  gp_registers_.reserve(gp_registers_.size() + count);
  for (uint32_t k = 0; k < count; ++k) {
    // Overflow registers are marked as not physical. Their blocks come last, so a variable lands
    // here only when no earlier block has room.
    const uint32_t a = kRamOverflowStart + k;
    CRegister* added = NewGpRegister();
    added->addresses.push_back(a);
    added->physical = 0;
    gp_map_.Set(a, added);
    const bool new_bank = k > 0 && BankOfAddress(a) != BankOfAddress(a - 1) && Core() >= kPic16 && Core() <= kPic18;
    builder.Add(added, a, new_bank);
  }
}

// Positions and sizes are in bits: s is where to start, and the result is a bit offset from the
// start of the block, or -1. A size below 2 looks for a single free bit; anything larger needs
// wholly free registers, rounded up, so 12 bits take two. r and e, also in bits, limit where a
// PIC18 array may start.
int64_t CRamBlock::FindFree(uint32_t s, bool array_rule, uint32_t size, uint32_t r, uint32_t e) const {
  const size_t first = s / 8;
  if (size < 2) {
    bool first_register = true;
    for (size_t offset = first; offset < registers.size(); ++offset, first_register = false) {
      for (uint32_t bit = first_register ? s % 8 : 0; bit < 8; ++bit)
        if (!(registers[offset]->used_mask & (1u << bit))) return static_cast<int64_t>(offset) * 8 + bit;
    }
    return -1;
  }
  const uint32_t n = (size + 7) / 8;
  const bool pic18_arrays = Core() == kPic18 && array_rule && Settings().array_index_size != 1;
  uint32_t run = 0;
  uint32_t run_start = 0;
  const CRegister* previous = nullptr;
  for (size_t offset = first; offset < registers.size(); ++offset) {
    const CRegister* reg = registers[offset];
    const bool follows = previous != nullptr;
    if (reg->used_mask != 0) {
      // A register with even one used bit breaks the run.
      run = 0;
    } else if (run > 0 && follows && (pic18_arrays || linear || reg->SharesBankWith(*previous))) {
      ++run;
    } else {
      // A free register that cannot extend the run, for instance at a bank change, may still begin
      // a new one.
      run = 0;
      bool may_start = true;
      if (pic18_arrays) {
        const uint32_t f = BankOffsetOf(reg->GetAddress());
        const uint32_t rb = r / 8, eb = e / 8;
        // Start offsets are chosen so that elements end flush with the bank. With 3-byte elements,
        // a 256-byte bank and a remainder of 1, offset 4 is allowed: 4 + 84 * 3 = 256.
        may_start = f > rb && eb > 0 && (f - rb) % eb == 0;
      }
      if (may_start) {
        run = 1;
        run_start = static_cast<uint32_t>(offset);
      }
    }
    previous = reg;
    if (run == n) return static_cast<int64_t>(run_start) * 8;
  }
  return -1;
}

void CRamBlock::MarkUsed(uint32_t p, uint32_t size) {
  if (size < 2) {
    // Position 11 is bit 3 of register 1; the other bits of that register stay available.
    if (p / 8 < registers.size()) registers[p / 8]->used_mask |= static_cast<uint8_t>(1u << (p % 8));
    return;
  }
  for (uint32_t i = 0; i < (size + 7) / 8; ++i) {
    const size_t offset = static_cast<size_t>(p / 8) + i;
    if (offset < registers.size()) registers[offset]->used_mask = 0xFF;
  }
}

void CRamBlock::MarkFree(uint32_t p, uint32_t size) {
  if (size < 2) {
    if (p / 8 < registers.size()) registers[p / 8]->used_mask &= static_cast<uint8_t>(~(1u << (p % 8)));
    return;
  }
  if (size < 8) return;
  for (uint32_t i = 0; i < size / 8; ++i) {
    const size_t offset = static_cast<size_t>(p / 8) + i;
    if (offset < registers.size()) registers[offset]->used_mask = 0;
  }
}

bool IsArgumentPlaceholder(const CObjVar& var) {
  // A parameter read with its owner function carries the same flag as a
  // caller's stand-in for it; a bound parameter, or one in its owner's
  // parameter list, takes RAM of its own.
  if (!(var.parameter_flags & 0x08) || (var.parameter_flags & 0x10)) return false;
  const CObjFunction* owner = FindFunctionById(var.function_id);
  if (!owner) return true;
  for (const CObjVar* param : owner->parameters.vars())
    if (param == &var) return false;
  return true;
}

bool IsListedVar(const CObjVar& var) {
  if (var.id >= 0xFF000000u || var.owner_type || (var.flags & 1) || var.parent_id != 0) return false;
  if (IsArgumentPlaceholder(var)) return false;
  return var.IsPlaced();
}

std::string DisplayName(const CObjVar& var) { return var.name.empty() ? var.assembler_name : var.name; }

// Keyed by the variable's address, so the records must be reset before the variables they refer to
// are destroyed.
std::map<const CObjVar*, SRamAllocation>& RamAllocations() {
  static std::map<const CObjVar*, SRamAllocation> records;
  return records;
}

void ResetRamAllocations() { RamAllocations().clear(); }

namespace {
bool linear_arrays_first = false;
}  // namespace

void SetLinearArraysFirst(bool first) { linear_arrays_first = first; }

// Searches forward only: blocks below the record's key are skipped, and its own block is searched
// from the stored position. Success marks the bits used and updates the record. kPlacedAgain means
// that a variable placed before got the same spot, so nothing moved.
int AllocateInBlocks(SRamAllocation& record) {
  // With linear memory first, a first round over its blocks alone.
  for (int round = record.linear_flag && linear_arrays_first ? 0 : 1; round < 2; ++round) {
    for (auto& entry : RegisterFile().ram_blocks()) {
      CRamBlock& block = *entry.second;
      // Linear blocks are open only to records that carry linear_flag.
      if (block.key < record.minimum_key || (block.linear && !record.linear_flag)) continue;
      if (round == 0 && !block.linear) continue;
      const uint32_t from = block.key == record.minimum_key ? record.position : 0;
      const int64_t p = block.FindFree(from, record.array_flag != 0, record.size, record.remainder, record.element_size);
      if (p < 0) continue;
      block.MarkUsed(static_cast<uint32_t>(p), record.size);
      if (record.block_start != -1 && static_cast<uint32_t>(p) == record.position && block.key == record.minimum_key)
        return kPlacedAgain;
      record.position = static_cast<uint32_t>(p);
      record.block_start = static_cast<int32_t>(block.start);
      record.minimum_key = block.key;
      return kPlacedNew;
    }
  }
  return kNoRoom;
}

// The record keeps its key and position, so the next AllocateInBlocks starts looking at the place
// just given up.
void FreeInBlocks(const SRamAllocation& record) {
  auto& blocks = RegisterFile().ram_blocks();
  auto it = blocks.find(record.minimum_key);
  if (it != blocks.end()) it->second->MarkFree(record.position, record.size);
}

// The first call works out the size and the array limits; later calls reuse that record. changed
// is only ever set, never cleared, so a caller can collect it over many variables.
void AllocateVar(CObjVar& var, bool& changed) {
  auto& records = RamAllocations();
  auto found = records.find(&var);
  if (found == records.end()) {
    SRamAllocation record;
    record.size = var.GetBitSize();
    if (Core() == kPic18 && var.dimension_count > 0 && Settings().array_index_size == 2) {
      record.array_flag = 1;
      const uint32_t b = BankSize();
      const uint32_t t = var.GetByteSize();
      const uint32_t count = var.GetElementCount() ? var.GetElementCount() : 1;
      const uint32_t e = t / count;
      // An array that fits in one bank is treated as having 1-byte elements with no remainder,
      // which leaves every bank offset except 0 as a possible start.
      if (t <= b) {
        record.element_size = 8;
        record.remainder = 0;
      } else if (t <= 2 * b) {
        record.element_size = e * 8;
        // For 300 bytes of 3-byte elements and a 256-byte bank, the remainder is 256 % 3 = 1 byte,
        // stored as 8 bits.
        record.remainder = (b % e) * 8;
      } else {
        record.element_size = e * 8;
        record.remainder = 0;
        // A longer array crosses more than one bank border, and one start offset can suit them all
        // only if the element size divides the bank size: 4 passes, 3 throws.
        if (b % e != 0)
          throw CGeneralException(std::string(kFailed) + " Array element size needs to be 2^n if total size is > 2 banks: " +
                                  VarNameAndFile(var) + " size:" + std::to_string(t) + " bytes, element size:" +
                                  std::to_string(e) + " bytes");
      }
    }
    record.linear_flag = Core() == kPic16Ext && var.dimension_count > 0 && !var.IsBitType();
    // Block keys start at 100, so either value admits every block.
    record.minimum_key = var.unnamed ? 0 : 100;
    found = records.emplace(&var, record).first;
  }
  const int result = AllocateInBlocks(found->second);
  if (result == kPlacedNew) changed = true;
  if (result == kNoRoom)
    throw CGeneralException(std::string(kFailed) + " No remaining memory block (on target) with suitable start address, big enough for : " +
                            VarNameAndFile(var) + " size:" + std::to_string(var.GetByteSize()) + " bytes");
}

namespace {

// An array placed in the enhanced core's linear memory without an address
// ('far'): its address field holds this marker until it is given a run.
bool WaitsForLinearRun(const CObjVar& var) {
  return Core() == kPic16Ext && !var.IsBitType() && var.GetAddress() == container::kInLinearMemory;
}

}  // namespace

// Works in three steps whose order matters: write the recorded addresses, reserve the RAM of every
// listed variable, and only then place the 'far' arrays in what is left. Throws if a variable
// crosses banks without being allowed to, or if a 'far' array finds no room.
void CommitAllocations() {
  for (auto& entry : RamAllocations()) {
    CObjVar& var = const_cast<CObjVar&>(*entry.first);
    const SRamAllocation& record = entry.second;
    // The record was never given a place, so the variable keeps its address.
    if (record.block_start == -1) continue;
    // Bit variables are addressed in bits. In a block starting at 0x20, position 11 gives 0x20 * 8
    // + 11 = 267 for a bit, while position 16 gives 0x22 for a byte variable.
    if (var.IsBitType())
      var.SetRawAddress(static_cast<uint32_t>(record.block_start) * 8 + record.position);
    else
      var.SetRawAddress(static_cast<uint32_t>(record.block_start) + record.position / 8);
  }
  std::string errors;
  for (const auto& entry : VarTable().vars()) {
    CObjVar& var = *entry.second;
    // A waiting array holds a marker instead of a real address, so there is nothing to check or
    // reserve yet.
    if (!IsListedVar(var) || WaitsForLinearRun(var)) continue;
    const uint32_t address = var.GetAddress();
    // A size of 0 counts as one byte, which keeps the last address below from falling before the
    // first.
    const uint32_t bytes = var.GetByteSize() ? var.GetByteSize() : 1;
    if (address < MaxDataAddress()) {
      const bool pic18_array = Core() == kPic18 && Settings().array_index_size == 2 && var.dimension_count > 0;
      if (BankOfAddress(address) != BankOfAddress(address + bytes - 1) && !pic18_array) {
        errors += "Error: Failed to allocate memory for var '" + var.name + "' at address:" + HexText(address, 8, true) +
                  " crosses RAM banks\n";
        // Goes on with the next variable so that one exception can report every crossing.
        continue;
      }
    }
    RegisterFile().MarkUsed(address, bytes);
  }
  if (!errors.empty()) throw CGeneralException(errors);
  // A 'far' array takes a free run of linear memory, clear of everything
  // placed so far.
  for (const auto& entry : VarTable().vars()) {
    CObjVar& var = *entry.second;
    if (!IsListedVar(var) || !WaitsForLinearRun(var)) continue;
    const uint32_t bytes = var.GetByteSize() ? var.GetByteSize() : 1;
    const int64_t at = RegisterFile().FindFreeLinearRun(bytes);
    if (at < 0)
      throw CGeneralException(std::string(kFailed) + " No remaining memory block (on target) with suitable start address, big enough for : " +
                              VarNameAndFile(var) + " size:" + std::to_string(bytes) + " bytes");
    var.SetRawAddress(static_cast<uint32_t>(at));
    // Reserved at once, so the next 'far' array cannot be given the same run.
    RegisterFile().MarkUsed(static_cast<uint32_t>(at), bytes);
  }
}

}  // namespace linker
}  // namespace tarvix
