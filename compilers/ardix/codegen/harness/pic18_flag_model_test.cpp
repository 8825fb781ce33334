// The flags of the host model's two cores, instruction by instruction.
#include "codegen/harness/pic18_flag_model.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace ardix {
namespace {

// The operand is a plain RAM cell, so no pointer step or register side effect enters the result.
PicInstr FileOp(const char* mnemonic, bool to_w) {
  PicInstr p;
  p.mnemonic = mnemonic;
  p.form = PicForm::kFileDest;
  p.file = 0x10;
  p.to_w = to_w;
  return p;
}

// incf and decf set Z alone on the 14-bit cores and keep C; the rotates set
// C alone; no core but the PIC18 has N and OV.
TEST(FlagModelTest, EachCoreSetsItsOwnFlags) {
  // Each row gives the inputs, then one result shared by both cores and a STATUS for each. In the
  // addwf row, 0x80 + 0x80 = 0x100 leaves 0 with C, Z and OV; DC stays clear because the low
  // nibbles add to 0, and the 14-bit cores drop OV.
  struct Case {
    const char* mnemonic;
    bool to_w;
    uint8_t f, w, status_in;
    uint8_t result, pic18_status, fourteen_bit_status;
  } cases[] = {
      {"incf", false, 0xFF, 0, kFlagC, 0x00, kFlagC | kFlagDC | kFlagZ, kFlagC | kFlagZ},
      {"incf", false, 0x7F, 0, kFlagC, 0x80, kFlagDC | kFlagOV | kFlagN, kFlagC},
      {"incf", true, 0x01, 0, kFlagC, 0x02, 0, kFlagC},
      {"decf", false, 0x00, 0, kFlagC, 0xFF, kFlagN, kFlagC},
      {"decf", false, 0x01, 0, 0, 0x00, kFlagC | kFlagDC | kFlagZ, kFlagZ},
      {"addwf", false, 0x80, 0x80, 0, 0x00, kFlagC | kFlagZ | kFlagOV, kFlagC | kFlagZ},
      {"movf", true, 0x80, 0, kFlagZ, 0x80, kFlagN, 0},
      {"rrcf", false, 0x01, 0, kFlagZ, 0x00, kFlagC | kFlagZ, kFlagC | kFlagZ},
      {"rlcf", false, 0x40, 0, kFlagZ | kFlagC, 0x81, kFlagN, kFlagZ},
  };
  for (const Case& k : cases) {
    for (FlagCore core : {FlagCore::kPic18, FlagCore::kFourteenBit}) {
      // A new model for each row and core keeps memory and flags from leaking into the next case.
      Pic18FlagModel model(core);
      model.Poke(0x10, k.f);
      model.SetW(k.w);
      model.SetStatus(k.status_in);
      std::string error;
      ASSERT_TRUE(model.Run({FileOp(k.mnemonic, k.to_w)}, &error)) << error;
      bool pic18 = core == FlagCore::kPic18;
      EXPECT_EQ(k.to_w ? model.W() : model.Peek(0x10), k.result) << k.mnemonic;
      // STATUS is compared whole, so a flag that should have been kept, such as C across a 14-bit
      // incf, is checked as well.
      EXPECT_EQ(model.Status(), pic18 ? k.pic18_status : k.fourteen_bit_status)
          << k.mnemonic << " 0x" << std::hex << unsigned(k.f) << (pic18 ? " PIC18" : " 14-bit");
    }
  }
}

TEST(FlagModelTest, FourteenBitCoresLackThePic18Instructions) {
  for (const char* m : {"addwfc", "setf", "tstfsz", "infsnz", "subwfb", "negf"}) {
    // setf, tstfsz and negf take no destination, so their form is changed below. On zeroed memory
    // tstfsz and infsnz both skip past the end of the one-instruction list, which still counts as
    // success.
    PicInstr p = FileOp(m, false);
    if (std::string(m) == "setf" || std::string(m) == "tstfsz" || std::string(m) == "negf")
      p.form = PicForm::kFile;
    std::string error;
    EXPECT_TRUE(Pic18FlagModel(FlagCore::kPic18).Run({p}, &error)) << m << ": " << error;
    EXPECT_FALSE(Pic18FlagModel(FlagCore::kFourteenBit).Run({p}, &error)) << m;
  }
  // N is clear in a new model, so this branch would not be taken; the run fails only because Run
  // checks the core before it acts on the condition.
  PicInstr branch;
  branch.mnemonic = "bn";
  branch.form = PicForm::kJump;
  std::string error;
  EXPECT_FALSE(Pic18FlagModel(FlagCore::kFourteenBit).Run({branch}, &error));
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
