/*
 * Models the data memory as one register object per byte, which the address indexes reach under
 * each of its mirror addresses, so a use marked through one address shows at the others. The
 * target's registers and mirrors are added first; CreateRegisterVars then sorts the
 * general-purpose ones, makes the named register variables and finds the highest bank, which
 * AllocUnbanked needs on the 14-bit cores. Searches, counts and the saved state all work on the
 * used masks. The bank arithmetic depends on the current core, so an address means something only
 * together with the core it was made for.
 */
#include "linker/model/register_file.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "linker/model/linker_settings.h"
#include "linker/model/ram_blocks.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

constexpr uint32_t kTempRegTypeId = 0xFF000F00;

// A row ties a fixed id to a register name. The columns are read at core family minus 1, so they
// must keep the order of the core constants.
struct RegisterVarName {
  uint32_t id;
  const char* names[3];  // per core family 1..3; nullptr: not on that family
};

// "INDF or INDF0" and "FSR or FSR0" on the 14-bit core: both names map.
const RegisterVarName kRegisterVars[] = {
    {0xFF000001, {"STATUS", "STATUS", "STATUS"}},
    {0xFF000002, {"INDF", "INDF0", "INDF0"}},
    {0xFF000002, {"INDF0", nullptr, nullptr}},
    {0xFF000003, {"FSR", "FSR0L", "FSR0L"}},
    {0xFF000003, {"FSR0", nullptr, nullptr}},
    {0xFF000004, {nullptr, nullptr, "PRODL"}},
    {0xFF000005, {nullptr, nullptr, "PRODH"}},
    {0xFF000006, {nullptr, nullptr, "POSTINC0"}},
    {0xFF000007, {nullptr, nullptr, "POSTDEC0"}},
    {0xFF000008, {nullptr, "INDF1", "INDF1"}},
    {0xFF000009, {nullptr, "FSR1L", "FSR1L"}},
    {0xFF00000A, {nullptr, nullptr, "POSTINC1"}},
    {0xFF00000B, {nullptr, nullptr, "POSTDEC1"}},
    {0xFF00000C, {nullptr, nullptr, "INDF2"}},
    {0xFF00000D, {nullptr, nullptr, "FSR2L"}},
    {0xFF00000E, {nullptr, nullptr, "POSTINC2"}},
    {0xFF00000F, {nullptr, nullptr, "POSTDEC2"}},
    {0xFF000010, {nullptr, "FSR0H", "FSR0H"}},
    {0xFF000011, {nullptr, "FSR1H", "FSR1H"}},
    {0xFF000012, {nullptr, nullptr, "FSR2H"}},
    {0xFF000013, {nullptr, nullptr, "PREINC0"}},
    {0xFF000014, {nullptr, nullptr, "PREINC1"}},
    {0xFF000086, {nullptr, "BSR", "BSR"}},
    {0xFF000087, {"PCL", "PCL", "PCL"}},
    {0xFF000088, {"PCLATH", "PCLATH", "PCLATH"}},
    {0xFF000089, {nullptr, nullptr, "PCLATU"}},
    {0xFF00008A, {nullptr, nullptr, "TBLPTRU"}},
    {0xFF00008B, {nullptr, nullptr, "TBLPTRH"}},
    {0xFF00008C, {nullptr, nullptr, "TBLPTRL"}},
    {0xFF00008D, {nullptr, nullptr, "TABLAT"}},
};

}  // namespace

// Gives 0 for an unknown core, so a caller that divides by it must check first.
uint32_t BankSize() {
  switch (Core()) {
    case kPic16: case kPic16Ext: return 128;
    case kPic18: return 256;
    default: return 0;
  }
}

// 0xA0 is in bank 1 on the 14-bit cores (shift by 7) but in bank 0 on PIC18 (shift by 8). The
// address isn't limited to the core's range here.
uint32_t BankOfAddress(uint32_t address) {
  switch (Core()) {
    case kPic16: case kPic16Ext: return address >> 7;
    case kPic18: return address >> 8;
    default: return 0;
  }
}

uint32_t BankOffsetOf(uint32_t address) {
  switch (Core()) {
    case kPic16: case kPic16Ext: return address & 0x7F;
    case kPic18: return address & 0xFF;
    default: return 0;
  }
}

// Bank and offset are cut to what the core can address, so a bank that is too high wraps: bank 5
// on kPic16 gives 0x280 & 0x1FF = 0x80, which is bank 1.
uint32_t MakeDataAddress(uint32_t bank, uint32_t offset) {
  switch (Core()) {
    case kPic16: return ((bank << 7) & 0x1FF) | (offset & 0x7F);
    case kPic16Ext: return ((bank << 7) & 0xFFF) | (offset & 0x7F);
    case kPic18: return ((bank << 8) & 0xFFF) | (offset & 0xFF);
    default: return 0;
  }
}

uint32_t MaxDataAddress() {
  switch (Core()) {
    case kPic16: return 511;
    case kPic16Ext: case kPic18: return 4095;
    default: return 0;
  }
}

bool CRegister::HasAddress(uint32_t address) const {
  return std::find(addresses.begin(), addresses.end(), address) != addresses.end();
}

// Compares each pair of addresses, because a mirrored register belongs to several banks and one in
// common is enough.
bool CRegister::SharesBankWith(const CRegister& other) const {
  for (uint32_t a : addresses)
    for (uint32_t b : other.addresses)
      if (BankOfAddress(a) == BankOfAddress(b)) return true;
  return false;
}

void CRegister::Print(std::ostream& out) const {
  std::string label = "GP Reg";
  out << std::string(label.size() < 10 ? 10 - label.size() : 0, ' ') << label << ' ';
  for (uint32_t a : addresses) out << HexText(a, 8, true) << ' ';
}

void CRegisterSF::Print(std::ostream& out) const {
  out << std::string(name.size() < 10 ? 10 - name.size() : 0, ' ') << name << ' ';
  for (uint32_t a : addresses) out << HexText(a, 8, true) << ' ';
}

CRegisterFile::CRegisterFile() = default;
// Defined here and not in the header, where CRamBlock is only declared: destroying the map of RAM
// blocks needs the complete type from ram_blocks.h.
CRegisterFile::~CRegisterFile() = default;

void CRegisterFile::AddSfr(const std::string& name, const std::vector<uint32_t>& addresses) {
  // GetAddress reads the front of the list, so a register without an address must not come into
  // being.
  if (addresses.empty()) return;
  std::unique_ptr<CRegisterSF> reg(new CRegisterSF);
  reg->name = name;
  reg->addresses = addresses;
  // The index keeps plain pointers while sf_registers_ owns the objects. Moving the unique_ptr
  // into the vector leaves the register where it is, so these pointers stay valid.
  for (uint32_t a : addresses) sf_map_.Set(a, reg.get());
  sf_registers_.push_back(std::move(reg));
}

namespace {

// A table grown to hold `index`: to twice its size at least (the
// addresses mostly come in rising), empty slots being no register.
void GrowTo(std::vector<CRegister*>& table, size_t index, size_t limit) {
  if (index < table.size()) return;
  // The limit caps the doubling, not the index, so callers check the index first. A table of 32
  // asked for index 32 grows to 64; an empty one asked for index 32 gets 33 slots.
  table.resize(std::max(index + 1, std::min(limit, 2 * table.size())), nullptr);
}

}  // namespace

void CRegisterIndex::Set(uint32_t address, CRegister* reg) {
  if (address < kTableSize) {
    GrowTo(low_, address, kTableSize);
    low_[address] = reg;
    return;
  }
  // Wraps to a large number for an address below the overflow area, so it counts only together
  // with the comparison in the next condition.
  const uint32_t over = address - kRamOverflowStart;
  if (address >= kRamOverflowStart && over < kTableSize) {
    GrowTo(overflow_, over, kTableSize);
    overflow_[over] = reg;
    return;
  }
  other_[address] = reg;
}

// A chunk is never resized, so the pointers held by the index and by gp_registers_ stay good as
// more registers come. A new chunk starts when the last one's 256 are used up.
CRegister* CRegisterFile::NewGpRegister() {
  constexpr size_t kChunk = 256;
  if (gp_chunks_.empty() || gp_chunk_used_ == kChunk) {
    gp_chunks_.emplace_back(new CRegister[kChunk]);
    gp_chunk_used_ = 0;
  }
  CRegister* reg = &gp_chunks_.back()[gp_chunk_used_++];
  gp_registers_.push_back(reg);
  return reg;
}

// Makes one register per byte and enters it under each start: starts 0x70 and 0xF0 with length 16
// give 16 registers, not 32, and 0x71 and 0xF1 find the same one.
void CRegisterFile::AddGpr(const std::vector<uint32_t>& starts, uint32_t length) {
  if (starts.empty()) return;
  for (uint32_t i = 0; i < length; ++i) {
    CRegister* reg = NewGpRegister();
    reg->addresses.reserve(starts.size());
    for (size_t k = 0; k < starts.size(); ++k) {
      reg->addresses.push_back(starts[k] + i);
      gp_map_.Set(starts[k] + i, reg);
    }
  }
}

void CRegisterFile::AddTargetSfrs(const std::vector<TargetSfr>& entries) {
  for (const TargetSfr& entry : entries) {
    if (entry.addresses.empty()) continue;
    AddSfr(entry.name, {entry.addresses.front()});
    // The mirrors form a chain: each address joins the register that the index gives for the
    // address before it, so their order matters.
    for (size_t i = 1; i < entry.addresses.size(); ++i) AddSfMirror(entry.addresses[i - 1], entry.addresses[i]);
  }
}

bool CRegisterFile::AddTargetGprs(const std::vector<TargetGpr>& entries) {
  for (const TargetGpr& entry : entries) {
    // Entries before the flagged one stay added when this returns false.
    if (entry.flags != 0) return false;
    if (entry.starts.empty()) continue;
    AddGpr({entry.starts.front()}, entry.length);
    for (size_t k = 1; k < entry.starts.size(); ++k)
      for (uint32_t i = 0; i < entry.length; ++i) AddGpMirror(entry.starts[k - 1] + i, entry.starts[k] + i);
  }
  return true;
}

// The new address goes to the end, so the register's own address stays in front. An unknown
// `known` address changes nothing.
void CRegisterFile::AddGpMirror(uint32_t known, uint32_t added) {
  if (CRegister* reg = FindGpRegister(known)) {
    reg->addresses.push_back(added);
    gp_map_.Set(added, reg);
  }
}

void CRegisterFile::AddSfMirror(uint32_t known, uint32_t added) {
  if (CRegister* reg = FindSfRegister(known)) {
    reg->addresses.push_back(added);
    sf_map_.Set(added, reg);
  }
}

namespace {
constexpr uint32_t kLinearStart = kLinearMemoryStart, kLinearEnd = kLinearMemoryEnd, kBankBytes = 80;
}  // namespace

// The enhanced core's linear memory, from 0x2000, is the banks'
// general-purpose bytes one after another: 80 a bank from offset 0x20. A
// variable fixed there takes the banked bytes it covers.
uint32_t DirectDataAddress(uint32_t a) {
  if (Core() != kPic16Ext || a < kLinearStart || a >= kLinearEnd) return a;
  // 0x2050 gives n = 80, the first byte of the second group, and so 1 * 0x80 + 0x20 + 0 = 0xA0.
  // The last linear address, 0x29AF, gives 0xF6F.
  const uint32_t n = a - kLinearStart;
  return (n / kBankBytes) * 0x80 + 0x20 + n % kBankBytes;
}

bool CRegisterFile::MarkUsed(uint32_t first, uint32_t count) {
  for (uint32_t linear = first; linear < first + count; ++linear) {
    // Translated byte by byte, since neighbours in linear memory can lie in different banks:
    // 0x204F is 0x6F and 0x2050 is 0xA0. An address without a register is passed over.
    const uint32_t a = DirectDataAddress(linear);
    CRegister* reg = FindSfRegister(a);
    if (!reg) reg = FindGpRegister(a);
    if (reg) reg->used_mask = 0xFF;
  }
  return true;
}

int64_t CRegisterFile::FindFreeLinearRun(uint32_t count) const {
  if (Core() != kPic16Ext || count == 0) return -1;
  uint32_t run = 0;
  for (uint32_t a = kLinearStart; a < kLinearEnd; ++a) {
    const CRegister* reg = FindGpRegister(DirectDataAddress(a));
    // A missing register ends the run just as a used one does, and one bit in use is enough to
    // make a byte count as used.
    run = reg && reg->used_mask == 0 ? run + 1 : 0;
    // `a` is the last byte of the run: four bytes that end at 0x2053 start at 0x2050.
    if (run == count) return int64_t(a) - (count - 1);
  }
  return -1;
}

int32_t CRegisterFile::AllocUnbanked(uint32_t count) {
  if (count == 0) return -1;
  if (Core() == kPic18) {
    const uint32_t limit = access_bank_limit_;
    uint32_t run = 0, start = 0;
    int64_t previous = -1;
    int32_t found = -1;
    gp_map_.Walk([&](uint32_t, CRegister* reg) {
      if (!reg->physical) return false;
      uint32_t c = reg->GetAddress();
      if (run == 0) start = c;
      // With a limit of 0x7F, 0x80 to 0xF7F need a bank selection; the addresses below and above
      // that range do not.
      bool banked = c > limit && c <= (limit | 0xF00);
      if (static_cast<int64_t>(c) == previous + 1 && reg->used_mask == 0 && !banked)
        ++run;
      else
        run = 0;
      previous = c;
      if (run != count) return false;
      MarkUsed(start, count);
      found = static_cast<int32_t>(start);
      return true;
    });
    return found;
  }
  // Set by CreateRegisterVars; until then it is 0 and the passes below would look at bank 0 alone.
  const uint32_t highest = static_cast<uint32_t>(highest_bank_);
  // The first pass wants bytes that are one register mirrored in every bank, which cost `count`
  // bytes in all. The second settles for a separate free register at the same offset in each bank
  // and so takes that many bytes per bank.
  for (int pass = 0; pass < 2; ++pass) {
    uint32_t run = 0;
    int64_t previous_d = -1;
    int32_t found = -1;
    // Goes from high addresses to low, so the offsets must fall by one to extend a run, and the
    // offset that completes it is the lowest: 0x7F and then 0x7E give 0x7E for two bytes.
    const bool done = gp_map_.WalkBack([&](uint32_t, CRegister* reg) {
      if (!reg->physical) return false;
      uint32_t d = reg->GetAddress() & 0x7F;
      bool qualifies = true;
      for (uint32_t j = 0; j <= highest && qualifies; ++j) {
        uint32_t a = (j << 7) | d;
        if (pass == 0) {
          qualifies = reg->HasAddress(a) && reg->used_mask == 0;
        } else {
          CRegister* there = FindGpRegister(a);
          qualifies = there && there->used_mask == 0;
        }
      }
      bool follows = previous_d < 0 || static_cast<int64_t>(d) == previous_d - 1;
      if (qualifies && follows)
        ++run;
      else
        run = 0;
      previous_d = d;
      if (run != count) return false;
      // Marks the range in each bank. For mirrored bytes this repeats the same mark; in the second
      // pass it takes the separate registers.
      for (uint32_t j = 0; j <= highest; ++j) MarkUsed(d | (j << 7), count);
      found = static_cast<int32_t>(d);
      return true;
    });
    if (done) return found;
  }
  return -1;
}

// Counts registers, not addresses, so a mirrored byte counts once.
int CRegisterFile::CountPhysical() const {
  int n = 0;
  for (const auto& reg : gp_registers_) n += reg->physical ? 1 : 0;
  return n;
}

// A byte with a single bit in use counts in full, and registers of the overflow area are included.
int CRegisterFile::CountUsed() const {
  int n = 0;
  for (const auto& reg : gp_registers_) n += reg->used_mask ? 1 : 0;
  return n;
}

int CRegisterFile::CountOverflowUsed() const {
  int n = 0;
  for (const auto& reg : gp_registers_) n += (reg->used_mask && !reg->physical) ? 1 : 0;
  return n;
}

// The masks carry no addresses and are matched by position, so the register list must not be
// sorted or extended between saving and restoring.
std::vector<uint8_t> CRegisterFile::SaveUsedMasks() const {
  std::vector<uint8_t> masks;
  for (const auto& reg : gp_registers_) masks.push_back(reg->used_mask);
  return masks;
}

void CRegisterFile::RestoreUsedMasks(const std::vector<uint8_t>& masks) {
  for (size_t k = 0; k < gp_registers_.size() && k < masks.size(); ++k) gp_registers_[k]->used_mask = masks[k];
}

void CRegisterFile::CreateRegisterVars() {
  // Puts the list in order of each register's own address, whatever order the target gave. The
  // indexes are unaffected, since only pointers move.
  std::sort(gp_registers_.begin(), gp_registers_.end(),
            [](const CRegister* a, const CRegister* b) { return a->GetAddress() < b->GetAddress(); });
  int family = Core();
  // The family serves as an index into the name columns, hence the range check.
  if (family >= kPic16 && family <= kPic18) {
    constexpr size_t kNames = sizeof(kRegisterVars) / sizeof(kRegisterVars[0]);
    size_t lengths[kNames];
    for (size_t k = 0; k < kNames; ++k) {
      const char* name = kRegisterVars[k].names[family - 1];
      lengths[k] = name ? std::strlen(name) : 0;
    }
    for (const auto& reg : sf_registers_) {
      for (size_t k = 0; k < kNames; ++k) {
        const RegisterVarName& entry = kRegisterVars[k];
        const char* name = entry.names[family - 1];
        // The stored length rules out most names before the text is compared; an entry without a
        // name for this family is skipped first.
        if (!name || reg->name.size() != lengths[k] || reg->name != name) continue;
        // Created without an address; the register's own address is then set directly and marked
        // as fixed.
        CObjVar* var = new CObjVar(entry.id, reg->name, kTempRegTypeId, 1, 0xFFFFFFFF, 0);
        var->fixed_address = 1;
        var->address = reg->GetAddress();
        VarTable().AdoptVar(var);
      }
    }
  }
  if (family == kPic16 || family == kPic16Ext) highest_bank_ = static_cast<int>(HighestBank());
}

bool CRegisterFile::IsUnbanked(uint32_t a) const {
  if (Core() == kPic18) return a <= access_bank_limit_ || a > (access_bank_limit_ | 0xF00);
  CRegister* reg = FindSfRegister(a);
  if (!reg) reg = FindGpRegister(a);
  if (!reg) return false;
  uint32_t o = a & 0x7F;
  // On the 14-bit cores a byte needs no bank selection when one register answers at its offset in
  // each of the first four banks: for 0xF0 these are 0x70, 0xF0, 0x170 and 0x1F0. A register
  // mirrored in just two banks fails.
  return reg->HasAddress(o) && reg->HasAddress(o + 128) && reg->HasAddress(o + 256) &&
         reg->HasAddress(o + 384);
}

uint32_t CRegisterFile::BankOfVarAddress(uint32_t address, const CObjVar* var) {
  // The variable is entered in the set only when its address is too high, and the insertion fails
  // the second time, which keeps it to one warning each. Calls with a null `var` share a single
  // entry.
  if (address > MaxDataAddress() && truncation_warned_.insert(var).second) {
    std::cerr << "Warning: Address truncation occured accessing variable:'" << (var ? var->name : "")
              << "', it will not be correctly address!\n";
  }
  return BankOfAddress(address);
}

// Mirror addresses count as well: a highest address of 0x1FF gives bank 3 on a 14-bit core.
// Without registers the answer is 0.
uint32_t CRegisterFile::HighestBank() const {
  uint32_t highest = 0;
  for (const auto& reg : sf_registers_)
    for (uint32_t a : reg->addresses) highest = std::max(highest, a);
  for (const auto& reg : gp_registers_)
    for (uint32_t a : reg->addresses) highest = std::max(highest, a);
  return BankOfAddress(highest);
}

}  // namespace linker
}  // namespace tarvix
