// Binding to real target descriptions through libtgx.so and config/map.txt.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/model/register_file.h"
#include "linker/model/ram_blocks.h"
#include "linker/model/rom_map.h"
#include "linker/front/target_binding.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {
namespace {

class TargetBindingTest : public LinkTest {
 protected:
  void SetUp() override { Reset(kNoCore); }
};

struct DeviceCase {
  const char* name;
  int preset;  // the family the name suggests
  int family;
  int banks;
  uint32_t stack_depth;
  uint32_t program_end;
};

TEST_F(TargetBindingTest, RealDevices) {
  const DeviceCase cases[] = {
      {"PIC16F877A", kPic16, kPic16, 4, 8, 0x1FFF},
      {"pic18f452", kPic18, kPic18, 16, 31, 0x7FFF},
      {"PIC16F1827", kPic16, kPic16Ext, 32, 16, 0xFFF},
  };
  for (const DeviceCase& c : cases) {
    Reset(kNoCore);
    ASSERT_TRUE(PrepareTarget(c.name, TARVIX_BIN_DIR)) << c.name;
    EXPECT_EQ(Core(), c.family) << c.name;
    EXPECT_EQ(Settings().ram_bank_count, c.banks) << c.name;
    EXPECT_EQ(Settings().hardware_stack_depth, c.stack_depth) << c.name;
    EXPECT_EQ(Settings().program_memory_end, c.program_end) << c.name;
    // The register variables come from the description's registers.
    CObjVar* status = FindVar(kStatusId);
    ASSERT_NE(status, nullptr) << c.name;
    EXPECT_EQ(status->GetAddress(), c.family == kPic18 ? 0xFD8u : 3u) << c.name;
  }
  EXPECT_EQ(RegisterFile().access_bank_limit(), 0u);  // the last device is no PIC18
  Reset(kNoCore);
  ASSERT_TRUE(BindTargetDescription("PIC18F452", TARVIX_BIN_DIR));
  EXPECT_EQ(RegisterFile().access_bank_limit(), 0x7Fu);
}

// The program memory the binding enters into the ROM map is what gputils'
// linker script of the device gives as its unprotected code pages.
TEST_F(TargetBindingTest, RomMapRegionIsTheUnprotectedCodePages) {
  for (const char* device : {"16f877a", "18f452", "16f1823", "16f1827"}) {
    std::ifstream script(std::string("/usr/share/gputils/lkr/") + device + "_g.lkr");
    if (!script) GTEST_SKIP() << "gputils linker scripts not available";
    static const std::regex page(R"(^\s*CODEPAGE\s+NAME=\S+\s+START=(0x[0-9A-Fa-f]+)\s+END=(0x[0-9A-Fa-f]+)\s*(PROTECTED)?)");
    uint32_t start = 0xFFFFFFFF, end = 0;
    std::string line;
    std::smatch m;
    while (std::getline(script, line)) {
      if (!std::regex_search(line, m, page) || m[3].matched) continue;
      start = std::min<uint32_t>(start, std::stoul(m[1], nullptr, 16));
      end = std::max<uint32_t>(end, std::stoul(m[2], nullptr, 16));
    }
    Reset(kNoCore);
    ASSERT_TRUE(PrepareTarget(std::string("PIC") + device, TARVIX_BIN_DIR)) << device;
    // PIC18 scripts count bytes, as the map does on that core.
    const auto& blocks = RomMap().blocks();
    ASSERT_EQ(2u, blocks.size()) << device;  // the region and the overflow area
    EXPECT_EQ(start, blocks.front()->start) << device;
    EXPECT_EQ(end, blocks.front()->End()) << device;
    EXPECT_EQ(static_cast<int32_t>(end - start + 1), RomMap().GetTotalSize()) << device;
  }
}

// Variables placed in the RAM blocks of a real device lie in its
// unprotected data banks as gputils' linker script gives them, never on a
// special-function register.
TEST_F(TargetBindingTest, RamPlacementsLieInTheUnprotectedDataBanks) {
  for (const char* device : {"16f877a", "18f452", "16f1823"}) {
    std::ifstream script(std::string("/usr/share/gputils/lkr/") + device + "_g.lkr");
    if (!script) GTEST_SKIP() << "gputils linker scripts not available";
    static const std::regex bank(
        R"(^\s*(DATABANK|SHAREBANK|ACCESSBANK)\s+NAME=\S+\s+START=(0x[0-9A-Fa-f]+)\s+END=(0x[0-9A-Fa-f]+)\s*(PROTECTED)?)");
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    std::string line;
    std::smatch m;
    while (std::getline(script, line))
      if (std::regex_search(line, m, bank) && !m[4].matched)
        ranges.emplace_back(std::stoul(m[2], nullptr, 16), std::stoul(m[3], nullptr, 16));
    // Adjacent ranges (banked and common RAM of one bank) make one.
    std::sort(ranges.begin(), ranges.end());
    for (size_t i = 1; i < ranges.size();) {
      if (ranges[i].first == ranges[i - 1].second + 1) {
        ranges[i - 1].second = ranges[i].second;
        ranges.erase(ranges.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
    Reset(kNoCore);
    ResetRamAllocations();
    ASSERT_TRUE(PrepareTarget(std::string("PIC") + device, TARVIX_BIN_DIR)) << device;
    RegisterFile().BuildRamBlocks();
    CObjVarList vars;
    bool changed = false;
    for (int i = 0; i < 12; ++i) {
      CObjVar* var = new CObjVar(0x10000800 + i, "v" + std::to_string(i), 0xF0000001, 1, 0xFFFFFFFF, 0);
      var->SetDimensionCount(1);
      var->SetDimension(0, static_cast<uint16_t>(1 + i));
      vars.AddVar(var);
      AllocateVar(*var, changed);
    }
    CommitAllocations();
    for (CObjVar* var : vars.vars()) {
      const uint32_t first = var->GetAddress(), last = var->GetLastAddress();
      bool inside = false;
      for (const auto& r : ranges) inside |= first >= r.first && last <= r.second;
      EXPECT_TRUE(inside) << device << " " << var->name << " at " << first;
      for (uint32_t a = first; a <= last; ++a) EXPECT_EQ(nullptr, RegisterFile().FindSfRegister(a)) << device << " " << a;
    }
    ResetRamAllocations();
  }
}

// With the bank count of the description a bank switch from an unknown
// bank writes both select bits on a 4-bank device, one on a 2-bank device.
TEST_F(TargetBindingTest, BankSelectionFollowsTheDescription) {
  struct BankCase {
    const char* device;
    int banks;
    int words;
  } cases[] = {{"PIC16F877A", 4, 2}, {"PIC16F84A", 2, 1}};
  for (const BankCase& c : cases) {
    Reset(kNoCore);
    ASSERT_TRUE(PrepareTarget(c.device, TARVIX_BIN_DIR)) << c.device;
    EXPECT_EQ(Settings().ram_bank_count, c.banks) << c.device;
    BANK bank(kPos, 1);
    bank.SetBankChange(0, -1);
    EXPECT_EQ(bank.size(), c.words) << c.device;
  }
}

TEST_F(TargetBindingTest, Failures) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(BindTargetDescription("PIC99Z999", TARVIX_BIN_DIR));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error reading map.txt: failed to find mapping for 'PIC99Z999'\n");

  // A folder with the configuration but without the library.
  std::string folder = std::string(TARVIX_TEST_TMP) + "/binding_" + std::to_string(::getpid());
  std::filesystem::create_directories(folder + "/config");
  std::filesystem::copy_file(std::string(TARVIX_BIN_DIR) + "/config/map.txt", folder + "/config/map.txt",
                             std::filesystem::copy_options::overwrite_existing);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(PrepareTarget("PIC16F877A", folder));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "missing or corrupted libtgx.so file\n");

  // The library is there, the description file is not.
  std::filesystem::copy_file(std::string(TARVIX_BIN_DIR) + "/libtgx.so", folder + "/libtgx.so",
                             std::filesystem::copy_options::overwrite_existing);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(BindTargetDescription("PIC16F877A", folder + "/"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("PIC16F877A.tgx"), std::string::npos);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
