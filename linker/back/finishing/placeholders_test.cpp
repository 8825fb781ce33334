// The code-page and bank placeholders: where the switches and holders go,
// and how recorded states size them.
#include "linker/back/finishing/placeholders.h"

#include <gtest/gtest.h>

#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

constexpr uint32_t kL1 = 0xF0FF3001;

class PlaceholdersTest : public LinkTest {};

// Zero-size markers are listed too, and a blank follows each name, hence the trailing blank in the
// expected strings.
std::string Names(COpcodeList& list) {
  std::string names;
  for (COPCODE* op : list) names += std::string(op->GetName()) + " ";
  return names;
}

// The first switch goes ahead of the BTFSC, because placed between the two it would be skipped in
// place of the GOTO. The NOP ends the reach of that switch, so the second GOTO gets its own.
TEST_F(PlaceholdersTest, SwitchesGoBeforeJumpsAndTheirSkipsOnce) {
  Reset(kPic16);
  COpcodeList list;
  list.PushBack(new LABEL(kPos, U32Operand(kL1), 0));
  list.PushBack(new BTFSC(kPos, U32Operand(0u), U32Operand(0xFF000001u), I32Operand(0), I32Operand(2)));
  list.PushBack(new GOTO(kPos, U32Operand(kL1), 0));
  list.PushBack(new NOP(kPos));
  list.PushBack(new GOTO(kPos, U32Operand(kL1), 0));
  EXPECT_TRUE(AddCodePageSwitches(list));
  EXPECT_EQ("LABEL CODEPAGE_SWITCH BTFSC GOTO NOP CODEPAGE_SWITCH GOTO ", Names(list));
  // Each switch serves its own jump.
  int switches = 0;
  for (COPCODE* op : list)
    if (op->kind() == kCODEPAGE_SWITCH) {
      ++switches;
      EXPECT_EQ(kGOTO, op->partner()->kind());
    }
  EXPECT_EQ(2, switches);
  // On a second run each GOTO finds its switch already there; the plain skip in between does not
  // cancel it.
  EXPECT_FALSE(AddCodePageSwitches(list));
}

// The DECFSZ gets a holder because its target label is in the list, the RETURN because of its
// kind. The NOP between them clears the earlier holder, so one holder cannot serve both.
TEST_F(PlaceholdersTest, HoldersAtBranchTargetsAndReturnsOnce) {
  Reset(kPic16);
  COpcodeList list;
  list.PushBack(new LABEL(kPos, U32Operand(kL1), 0));
  list.PushBack(new DECFSZ(kPos, U32Operand(kL1), U32Operand(0xFF000001u), I32Operand(0), U8Operand(1)));
  list.PushBack(new NOP(kPos));
  list.PushBack(new RETURN(kPos, 0));
  EXPECT_TRUE(AddCodePageHolders(list));
  EXPECT_EQ("LABEL CODEPAGE_HOLDER DECFSZ NOP CODEPAGE_HOLDER RETURN ", Names(list));
  EXPECT_FALSE(AddCodePageHolders(list));
}

TEST_F(PlaceholdersTest, RecordedStatesSizeTheSwitch) {
  for (int core : {kPic16, kPic16Ext}) {
    Reset(core);
    GOTO jump(kPos, U32Operand(kL1), 0);
    CODEPAGE_SWITCH page_switch(&jump);
    // Pages 2 (binary 10) and 1 (binary 01) differ in both bits, so the mask becomes 3. The same
    // mask gives size 2 on kPic16 and 1 on kPic16Ext.
    page_switch.page = 2;
    EXPECT_EQ(2, page_switch.AddPageUse(1, 0));
    EXPECT_EQ(3, page_switch.mask);
    EXPECT_EQ(core == kPic16 ? 2 : 1, page_switch.size());
  }
  BANK_HOLDER holder(kPos);
  holder.AddBankUse(1, 0);
  // Repeating bank 1 leaves nothing to change; bank 2 then differs from it in both bits, 1 ^ 2 =
  // 3.
  holder.AddBankUse(1, 0);
  EXPECT_EQ(0, holder.bits_to_change);
  holder.AddBankUse(2, 0);
  EXPECT_EQ(3, holder.bits_to_change);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
