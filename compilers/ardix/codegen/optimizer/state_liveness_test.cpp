/*
 * Runs the forward scan over short hand-built lists and compares its answer with the expected one.
 * A table covers loads, stores, flags, carry, boundaries, markers and the two FSR0 halves. Two
 * further tests cover the model setting that changes which codes write the carry, and a scan that
 * starts at a label.
 */
#include "codegen/optimizer/state_liveness.h"

#include "codegen/harness/codegen_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

class LivenessTest : public CodegenTest {
 protected:
  static SInstr R(uint32_t code, uint32_t id, uint16_t byte = 0, uint32_t extra = 0) {
    return Rec(code, kRecordRegister, id, byte, extra);
  }
  static SInstr K(uint32_t code, uint32_t value) { return Rec(code, kRecordConstant, value); }
  static SInstr M(uint32_t code, uint32_t operand) { return Rec(code, kRecordSelector, operand); }
};

// All the states asked for must be settled before one is read. A store to FSR0L leaves FSR0H
// pending, and the access through INDF0 then reads it, so the pair is live; a second store to
// FSR0H settles both. In the last row 64 settles W, but 98 still reads C, so the answer for the
// two together is false.
TEST_F(LivenessTest, EachStateIsDeadWhenWrittenBeforeRead) {
  const uint32_t v = 5, l = 9;
  struct Case {
    const char* what;
    InstrList list;
    unsigned states;
    bool dead;
  } cases[] = {
      {"end of the list", {}, kStateW | kStateZN | kStateC | kStateFsr0, true},
      {"W loaded", {K(64, 1), R(102, v)}, kStateW, true},
      {"W stored first", {R(102, v), K(64, 1)}, kStateW, false},
      {"W compared", {R(124, v)}, kStateW, false},
      {"W read and written", {K(160, 1)}, kStateW, false},
      {"Z and N from movf", {R(96, v), Rec(INSTR_GOTO_IF_Z, 0, 0, 0, l)}, kStateZN, true},
      {"clrf sets Z only", {R(104, v), R(103, v)}, kStateZN, true},
      {"clrf then a branch", {R(104, v), M(INSTR_LABEL, l)}, kStateZN, false},
      {"carry cleared", {R(115, kRegSTATUS, 0, kStatusC), R(112, v)}, kStateC, true},
      {"carry rotated in", {R(112, v)}, kStateC, false},
      {"carry added in", {R(98, v)}, kStateC, false},
      {"STATUS read as a byte", {R(96, kRegSTATUS)}, kStateZN, false},
      {"label", {M(INSTR_LABEL, l), K(64, 1)}, kStateW, false},
      {"jump", {M(INSTR_GOTO, l)}, kStateW, false},
      {"call", {M(INSTR_CALL, 3)}, kStateW, false},
      {"return", {M(INSTR_RETURN, 0)}, kStateW, false},
      {"skip", {R(119, v), K(64, 1)}, kStateW, false},
      {"scope markers pass", {M(282, 4), M(283, 4), K(64, 1)}, kStateW, true},
      {"optimisation off", {M(284, 0), K(64, 1)}, kStateW, false},
      {"optimisation on passes", {M(284, 1), K(64, 1)}, kStateW, true},
      {"FSR0L reloaded, FSR0H not",
       {K(64, 0), R(102, kRegFSR0L), R(96, kRegINDF0)}, kStateFsr0, false},
      {"both halves reloaded",
       {K(64, 0), R(102, kRegFSR0L), R(102, kRegFSR0H)}, kStateFsr0, true},
      {"LFSR", {R(219, v)}, kStateFsr0, true},
      {"INDF0 read", {R(96, kRegINDF0)}, kStateFsr0, false},
      {"FSR0L stepped", {R(105, kRegFSR0L)}, kStateFsr0L, false},
      {"address high byte through W", {R(175, v)}, kStateW, true},
      {"decimal adjust reads W", {Rec(INSTR_DAW, 0, 0)}, kStateW, false},
      {"one state live keeps all live", {K(64, 1), R(98, v)}, kStateW | kStateC, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(StatesDeadFrom(c.list, 0, c.states), c.dead);
  }
}

// The 14-bit cores keep C across incf, decf and a negation; the PIC18 sets it.
TEST_F(LivenessTest, CarryAcrossASteppingInstructionByFamily) {
  const uint32_t v = 5;
  // The 112 rotates the carry in. With Pic16Build off the step has written C before that, so the
  // old value is dead; with it on the step leaves C alone and 112 reads the old one.
  for (uint32_t step : {105u, 106u, 131u, 167u}) {
    SCOPED_TRACE(step);
    InstrList list = {R(step, v), R(112, v)};
    GetModelSettings().Pic16Build = false;
    EXPECT_TRUE(StatesDeadFrom(list, 0, kStateC));
    GetModelSettings().Pic16Build = true;
    EXPECT_FALSE(StatesDeadFrom(list, 0, kStateC));
  }
  // The flag sits in the shared model settings, so it is put back after the loop.
  GetModelSettings().Pic16Build = false;
}

TEST_F(LivenessTest, AtALabel) {
  // The scan for label 7 starts at the 64, so the GOTO in front, itself a boundary, is not met.
  InstrList list = {M(INSTR_GOTO, 7), M(INSTR_LABEL, 7), K(64, 1), R(102, 5)};
  EXPECT_TRUE(StatesDeadAtLabel(list, 7, kStateW));
  EXPECT_FALSE(StatesDeadAtLabel(list, 8, kStateW));  // not in the list
  // Neither 64 nor 102 sets Z or N, so the scan now reaches this jump with both pending and calls
  // them live. Without it the list would end first and they would count as dead.
  list.push_back(Rec(INSTR_GOTO_IF_Z, 0, 0, 0, 7));
  EXPECT_FALSE(StatesDeadAtLabel(list, 7, kStateZN));
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
