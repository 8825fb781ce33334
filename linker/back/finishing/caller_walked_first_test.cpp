// A caller walked before its callee (main is a fixed block and is finished
// first) still selects the bank of the callee's last parameter before the
// call, which the callee, walked later, takes as known on entry.
#include <gtest/gtest.h>

#include "linker/back/finishing/bank_selection.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

class CallerWalkedFirstTest : public LinkTest {
 protected:
  void TearDown() override {
    ResetNeverReturningFunctions();
    LinkTest::TearDown();
  }
  void Body(COpcodeList& list, CObjFunction* f, std::vector<COPCODE*> code) {
    list.PushBack(new FUNCTION_BEGIN(kPos, f));
    for (COPCODE* op : code) list.PushBack(op);
    list.PushBack(new RETURN(kPos, 0));
    list.PushBack(new FUNCTION_END(kPos, f));
  }
};

TEST_F(CallerWalkedFirstTest, CallSelectsTheParametersBankThatTheCalleeAssumes) {
  Reset(kPic16);
  CObjFunction* callee = AddFunction("divide", 0x10000701);
  CObjVar* first = new CObjVar(NextVarId(), "n", 0xF0000001, 0, callee->id, 1);
  first->address = 0x79;  // unbanked
  CObjVar* last = new CObjVar(NextVarId(), "d", 0xF0000001, 0, callee->id, 1);
  last->address = 0xA0;  // bank 1
  callee->parameters.AddVar(first);
  callee->parameters.AddVar(last);
  CObjVar* sign = AddVar("sign", 0x66);  // bank 0, touched just before the call
  CObjFunction* caller = AddFunction("main", 0x10000702);

  PresetEntryBanks({caller, callee});
  EXPECT_EQ(1, callee->entry_bank);
  EXPECT_EQ(-1, caller->entry_bank);

  COpcodeList calling;
  Body(calling, caller,
       {new MOVWF(kPos, U32Operand(last->id), I32Operand(0)), new INCF(kPos, U32Operand(sign->id), I32Operand(0), U8Operand(1)),
        new CALL(kPos, U32Operand(callee->id), 0)});
  AddBankSwitching(calling, 1);
  BANK* before_call = nullptr;
  for (COPCODE* op : calling) {
    if (op->kind() == kBANK) before_call = static_cast<BANK*>(op);
    if (op->kind() == kCALL) break;
  }
  ASSERT_NE(nullptr, before_call);
  EXPECT_EQ(1, before_call->bank);
  EXPECT_EQ("\tBSF STATUS, RP0\n", Text(*before_call));

  // A function without parameters in a bank keeps what its own walk finds.
  CObjFunction* plain = AddFunction("plain", 0x10000703);
  PresetEntryBanks({plain});
  EXPECT_EQ(-1, plain->entry_bank);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
