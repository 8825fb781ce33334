#include "linker/model/register_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"

namespace tarvix {
namespace linker {
namespace {

class RegisterFileTest : public LinkTest {};

TEST_F(RegisterFileTest, CommonRamIsUnbankedOnTheFourteenBitCore) {
  Reset(kPic16);
  ResetRegisterFile();
  ASSERT_TRUE(RegisterFile().AddTargetGprs({{{0x70, 0xF0, 0x170, 0x1F0}, 16, 0}, {{0x20}, 0x50, 0}}));
  EXPECT_EQ(RegisterFile().FindGpRegister(0x75)->addresses.size(), 4u);
  EXPECT_TRUE(RegisterFile().IsUnbanked(0x1F5));
  EXPECT_FALSE(RegisterFile().IsUnbanked(0x25));
  EXPECT_FALSE(RegisterFile().AddTargetGprs({{{0x20}, 1, 1}}));
}

// Registers by address in the low table, the map beyond it, the overflow
// table and the map above that: found where they were put, walked in
// address order both ways, and a walk stops where it is told to.
TEST_F(RegisterFileTest, TheIndexWalksEveryRangeInAddressOrder) {
  const uint32_t addresses[] = {kRamOverflowStart + 0x20000, 0x5, kRamOverflowStart + 3, 0x20000,
                                0xFFF, kRamOverflowStart, 0x10000, 0x0};
  std::vector<CRegister> registers(sizeof(addresses) / sizeof(addresses[0]));
  CRegisterIndex index;
  for (size_t k = 0; k < registers.size(); ++k) index.Set(addresses[k], &registers[k]);
  std::vector<uint32_t> up, down;
  for (size_t k = 0; k < registers.size(); ++k) EXPECT_EQ(index.Find(addresses[k]), &registers[k]) << k;
  for (uint32_t missing : {0x4u, 0x1000u, 0x10001u, kRamOverflowStart + 1, kRamOverflowStart + 0x10000})
    EXPECT_EQ(index.Find(missing), nullptr) << missing;
  EXPECT_FALSE(index.Walk([&](uint32_t a, CRegister* reg) {
    EXPECT_EQ(index.Find(a), reg);
    up.push_back(a);
    return false;
  }));
  EXPECT_FALSE(index.WalkBack([&](uint32_t a, CRegister*) {
    down.push_back(a);
    return false;
  }));
  std::vector<uint32_t> sorted(std::begin(addresses), std::end(addresses));
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(up, sorted);
  EXPECT_EQ(down, std::vector<uint32_t>(sorted.rbegin(), sorted.rend()));
  std::vector<uint32_t> stopped;
  EXPECT_TRUE(index.Walk([&](uint32_t a, CRegister*) {
    stopped.push_back(a);
    return a == kRamOverflowStart;
  }));
  EXPECT_EQ(stopped, std::vector<uint32_t>(sorted.begin(), sorted.begin() + 6));
}

TEST_F(RegisterFileTest, AccessBankOnPic18) {
  Reset(kPic18);
  RegisterFile().set_access_bank_limit(0x5F);
  EXPECT_FALSE(IsAccessAddress(0x060));
  EXPECT_TRUE(IsAccessAddress(0xF60));
  EXPECT_FALSE(IsAccessAddress(0xF5F));
}

TEST_F(RegisterFileTest, TruncationWarningOncePerVariable) {
  Reset(kPic18);
  CObjVar* overflow = AddVar("overflow", 0x1000000);
  testing::internal::CaptureStderr();
  BankOf(overflow->GetAddress(), overflow);
  BankOf(overflow->GetAddress(), overflow);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: Address truncation occured accessing variable:'overflow', it will not be correctly address!\n");
}

TEST_F(RegisterFileTest, AllocUnbanked) {
  Reset(kPic18);
  ResetRegisterFile();
  RegisterFile().set_access_bank_limit(0x5F);
  RegisterFile().AddGpr({0x000}, 0x60);
  RegisterFile().AddGpr({0x060}, 0xA0);
  RegisterFile().MarkUsed(0, 2);
  EXPECT_EQ(RegisterFile().AllocUnbanked(4), 2);
  EXPECT_EQ(RegisterFile().CountUsed(), 6);

  Reset(kPic16);  // common RAM 0x70-0x7F in all four banks
  EXPECT_EQ(RegisterFile().AllocUnbanked(2), 0x7E);
  EXPECT_EQ(RegisterFile().FindGpRegister(0x7E)->used_mask, 0xFF);
  EXPECT_EQ(RegisterFile().FindGpRegister(0x17F)->used_mask, 0xFF);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
