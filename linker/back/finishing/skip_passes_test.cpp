// Landing labels of skips and the rewriting of skips that no longer skip
// exactly one instruction.
#include <gtest/gtest.h>

#include <string>

#include "linker/back/finishing/skip_passes.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

// The skips start with landing id 0, which matches no label until AddSkipLabels assigns one.
class SkipPassesTest : public LinkTest {
 protected:
  COPCODE* Btfsc() { return new BTFSC(kPos, U32Operand(0u), U32Operand(0xFF000001u), I32Operand(0), I32Operand(2)); }
  COPCODE* Decfsz() { return new DECFSZ(kPos, U32Operand(0u), U32Operand(0xFF000001u), I32Operand(0), U8Operand(1)); }
  COPCODE* Movff() { return new MOVFF(kPos, U32Operand(0xFF000001u), I32Operand(0), U32Operand(0xFF000002u), I32Operand(0)); }
};

std::string Failure(COpcodeList& list, bool fix) {
  try {
    if (fix)
      FixFarSkips(list);
    else
      AddSkipLabels(list);
  } catch (const CGeneralException& e) {
    return e.Text();
  }
  // Returned as text, so that a missing exception shows up as a plain mismatch in the comparison.
  return "no exception";
}

TEST_F(SkipPassesTest, ALandingLabelFollowsTheSkippedInstruction) {
  Reset(kPic18);
  COpcodeList list;
  list.PushBack(Btfsc());
  list.PushBack(new OPTIMISE_OFF(kPos));
  list.PushBack(new NOP(kPos));
  list.PushBack(new OPTIMISE_ON(kPos));
  list.PushBack(new NOP(kPos));
  AddSkipLabels(list);
  // The label sits directly behind the NOP, ahead of the OPTIMISE_ON marker.
  EXPECT_EQ("BTFSC>a OPTIMISE_OFF NOP a: OPTIMISE_ON NOP", Shape(list));
  // Every run gives a new label; the old one stays behind unreferenced.
  AddSkipLabels(list);
  // The newer label is inserted directly behind the NOP and so stands before the older one; the
  // letters follow first appearance, which makes the new one a.
  EXPECT_EQ("BTFSC>a OPTIMISE_OFF NOP a: b: OPTIMISE_ON NOP", Shape(list));
}

// Four ways to fail: nothing but a marker behind the skip, a skipped instruction that ends the
// list, a skip that is itself last, and a landing id with no label in the list.
TEST_F(SkipPassesTest, SkipsWithoutRoomFail) {
  Reset(kPic18);
  COpcodeList markers_only;
  markers_only.PushBack(Btfsc());
  markers_only.PushBack(new OPTIMISE_ON(kPos));
  EXPECT_EQ("Internal Error:Failed to find next opcode for skip", Failure(markers_only, false));
  COpcodeList ends_list;
  ends_list.PushBack(Btfsc());
  ends_list.PushBack(new NOP(kPos));
  EXPECT_EQ("Internal Error:Failed to find next opcode after skipped opcode", Failure(ends_list, false));
  COpcodeList last;
  last.PushBack(new NOP(kPos));
  last.PushBack(Btfsc());
  EXPECT_EQ("Error: Conditional Skip with no following code", Failure(last, true));
  COpcodeList no_label;
  no_label.PushBack(Btfsc());
  no_label.PushBack(new NOP(kPos));
  EXPECT_EQ("Linker Internal Error: Can't find label", Failure(no_label, true));
}

TEST_F(SkipPassesTest, Pic18SkipsOverGotoButNotOverMovff) {
  Reset(kPic18);
  COpcodeList over_goto;
  over_goto.PushBack(Btfsc());
  over_goto.PushBack(new GOTO(kPos, U32Operand(0x10000001u), 0));
  over_goto.PushBack(new LABEL(kPos, U32Operand(0x10000001u), 0));
  over_goto.PushBack(new NOP(kPos));
  AddSkipLabels(over_goto);
  EXPECT_FALSE(FixFarSkips(over_goto));

  COpcodeList over_movff;
  over_movff.PushBack(Btfsc());
  over_movff.PushBack(Movff());
  over_movff.PushBack(new NOP(kPos));
  AddSkipLabels(over_movff);
  EXPECT_TRUE(FixFarSkips(over_movff));
  // The test is inverted: with the bit set, BTFSS skips the GOTO and the MOVFF runs; with it
  // clear, the GOTO passes over the MOVFF. Both paths do what the BTFSC did before.
  EXPECT_EQ("BTFSS>a GOTO>b a: MOVFF b: NOP", Shape(over_movff));
  EXPECT_EQ(2, over_movff.front()->bit.Get());
}

TEST_F(SkipPassesTest, Pic16SkipOverABankGrowsFarWhenTheBankGetsCode) {
  Reset(kPic16);
  for (int bank_size : {0, 1}) {
    COpcodeList list;
    list.PushBack(Decfsz());
    BANK* bank = new BANK(kPos, 1);
    list.PushBack(bank);
    list.PushBack(new MOVWF(kPos, U32Operand(0xFF000001u), I32Operand(0)));
    list.PushBack(new NOP(kPos));
    AddSkipLabels(list);
    // The size changes after the labels are in, so the landing stays behind the MOVWF. With size
    // 1, the skip has two instructions to pass, BANK and MOVWF.
    bank->set_size(bank_size);
    EXPECT_EQ(bank_size == 1, FixFarSkips(list));
    // DECFSZ keeps its own kind here, so two GOTOs are needed. A zero result skips to GOTO>c, past
    // the MOVWF; any other result takes GOTO>b and runs BANK and MOVWF.
    EXPECT_EQ(bank_size == 0 ? "DECFSZ>a BANK MOVWF a: NOP"
                             : "DECFSZ>a GOTO>b a: GOTO>c b: BANK MOVWF c: NOP",
              Shape(list));
  }
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
