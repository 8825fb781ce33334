#include "linker/model/register_file.h"

#include <gtest/gtest.h>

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
