/*
 * Checks how a single template record is bound to an operand, and how the lower bytes of a stacked
 * destination are stored. Most tests go through the fixture's Bind, which passes one record and
 * one operand to InstantiateRecord and collects what is appended. The tests look at the resulting
 * code, kind, operand, byte index and bit, or at the refusal to bind. Binding appends to the list
 * it is given, and one test relies on this to place a skip before a decided branch.
 */
#include "codegen/harness/codegen_test_support.h"
#include "codegen/operand_marks.h"
#include "codegen/links/operator_links.h"

namespace tarvix {
namespace ardix {
namespace {

class InstantiationTest : public CodegenTest {
 protected:
  // Binds one record with `op` on a throw-away operation.
  bool Bind(SInstr record, COperand* op, InstrList* out) {
    CCompOperation operation(op, nullptr);
    return operation.InstantiateRecord(out, record, op, 5, 6);
  }
};

// The low byte of 0x1200 is 0x00 and the high byte 0x12, so the same constant gives both outcomes:
// byte 0 sets Z and byte 1 clears it. The byte index must be 0 afterwards, as it then refers to
// STATUS.
TEST_F(InstantiationTest, TestOfAConstantByteSetsOrClearsZ) {
  auto k = ConstOp(0x1200, 16);
  struct Case {
    uint16_t byte;
    uint32_t code;
  } cases[] = {{0, INSTR_SET_BIT}, {1, INSTR_CLR_BIT}};
  for (const Case& c : cases) {
    InstrList out;
    ASSERT_TRUE(Bind(T(INSTR_TEST_MEM, kSelectLeft, c.byte), k.get(), &out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, c.code);
    EXPECT_EQ(out[0].kind, kRecordRegister);
    EXPECT_EQ(out[0].operand, kRegSTATUS);
    EXPECT_EQ(out[0].byte_index, 0);
    EXPECT_EQ(out[0].extra, kStatusZ);
    EXPECT_EQ(out[0].file_id, 5u);
    EXPECT_EQ(out[0].line, 6);
  }
}

// The target 77 enters in `extra` and must come out as the operand of a plain goto. A branch
// decided as not taken leaves the list empty, since no skip precedes it.
TEST_F(InstantiationTest, SignBranchOnAConstantIsDecided) {
  struct Case {
    uint32_t code;
    int64_t value;
    bool jumps;
  } cases[] = {{INSTR_GOTO_IF_NEG, -1, true},     {INSTR_GOTO_IF_NEG, 0, false},
               {INSTR_GOTO_IF_NOT_NEG, 0, true},  {INSTR_GOTO_IF_NOT_NEG, -5, false},
               // bit 7 of the byte decides, as the instruction would
               // test it, whatever the constant's signedness
               {INSTR_GOTO_IF_NEG, 0xFF, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Negative values are made signed and the others unsigned, so 0xFF is an unsigned 255 that
    // still counts as negative by its bit 7.
    auto k = ConstOp(c.value, 8, c.value < 0);
    InstrList out;
    ASSERT_TRUE(Bind(T(c.code, kSelectLeft, 0, 77), k.get(), &out));
    ASSERT_EQ(out.size(), c.jumps ? 1u : 0u);
    if (!c.jumps) continue;
    EXPECT_EQ(out[0].code, INSTR_GOTO);
    EXPECT_EQ(out[0].operand, 77u);
    EXPECT_EQ(out[0].extra, 0u);
  }
}

TEST_F(InstantiationTest, ADecidedSignTestKeepsItsPlaceAfterASkip) {
  // A 16-bit 0x0080: byte 0 has bit 7 set, byte 1 has not.
  auto k = ConstOp(0x80, 16, true);
  InstrList out;
  // Byte 1 of 0x0080 is 0x00, so the branch is not taken and, with nothing before it, leaves no
  // record.
  ASSERT_TRUE(Bind(T(INSTR_GOTO_IF_NEG, kSelectLeft, 1, 77), k.get(), &out));
  EXPECT_TRUE(out.empty());
  // The same branch after a skip has to leave a nop; otherwise the skip would pass over whatever
  // instruction came next.
  out.push_back(Rec(INSTR_MEM_TEST_SKIP_IF_Z, kRecordRegister, kRegSTATUS));
  ASSERT_TRUE(Bind(T(INSTR_GOTO_IF_NEG, kSelectLeft, 1, 77), k.get(), &out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].code, INSTR_NOP);
  // Byte 0 is 0x80, so this branch is taken and a goto is appended behind the nop.
  ASSERT_TRUE(Bind(T(INSTR_GOTO_IF_NEG, kSelectLeft, 0, 77), k.get(), &out));
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[2].code, INSTR_GOTO);
}

// Index 1 picks 'B', 0x42, and index 2 picks 0xE9, whose top bit fills the upper bytes. The first
// goes through a literal code and the second through a value code, as each class has its own path
// to the string.
TEST_F(InstantiationTest, StringCharactersBecomeSignExtendedConstants) {
  std::unique_ptr<COperand> s(NewStringOperand("AB\xE9", nullptr));
  InstrList out;
  ASSERT_TRUE(Bind(T(INSTR_NUM_TO_W, kSelectLeft, 1), s.get(), &out));
  ASSERT_TRUE(Bind(T(INSTR_VAL_XOR_W_TO_W, kSelectLeft, 2), s.get(), &out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].kind, kRecordConstant);
  EXPECT_EQ(out[0].operand, 0x42u);
  EXPECT_EQ(out[0].byte_index, 0);
  EXPECT_EQ(out[1].operand, 0xFFFFFFE9u);
}

// Register codes refuse a constant, literal codes refuse a variable, and value codes take both.
// For the variable, byte 1 plus an offset of 16 bits gives byte 3; the constant keeps its whole
// value and index 1.
TEST_F(InstantiationTest, OperandKindsFollowTheCodeClass) {
  CVar* v = Var("v", 32);
  auto var = VarOp(v);
  var->byte_offset = 16;  // bits: the operand starts at byte 2
  auto k = ConstOp(0x11223344, 32);
  // This code operand is not marked as stacked, so it binds to a placeholder and not to INDF0.
  std::unique_ptr<COperand> code(NewCodeOperandOfType(Int(8, false), 0));
  struct Case {
    uint32_t code;
    COperand* op;
    bool ok;
    uint8_t kind;
    uint32_t operand;
    uint16_t byte;
  } cases[] = {
      {INSTR_MEM_TO_W, var.get(), true, kRecordRegister, v->id, 3},
      {INSTR_MEM_TO_W, k.get(), false, 0, 0, 0},
      {INSTR_NUM_TO_W, k.get(), true, kRecordConstant, 0x11223344, 1},
      {INSTR_NUM_TO_W, var.get(), false, 0, 0, 0},
      {INSTR_VAL_ADD_W_TO_W, k.get(), true, kRecordConstant, 0x11223344, 1},
      {INSTR_VAL_ADD_W_TO_W, var.get(), true, kRecordRegister, v->id, 3},
      {INSTR_W_TO_MEM, code.get(), true, kRecordPlaceholder, 0, 1},
      {INSTR_W_TO_MEM, nullptr, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    InstrList out;
    ASSERT_EQ(Bind(T(c.code, kSelectLeft, 1), c.op, &out), c.ok);
    if (!c.ok) continue;
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, c.kind);
    EXPECT_EQ(out[0].operand, c.operand);
    EXPECT_EQ(out[0].byte_index, c.byte);
  }
}

TEST_F(InstantiationTest, PseudoCodesBecomeRealOnes) {
  struct Case {
    uint32_t pseudo, code;
    uint8_t kind;
    uint32_t operand, bit;
  } cases[] = {
      {INSTR_ZERO_TO_W, INSTR_NUM_TO_W, kRecordConstant, 0, 0},
      {INSTR_ONE_TO_W, INSTR_NUM_TO_W, kRecordConstant, 1, 0},
      {INSTR_FF_TO_W, INSTR_NUM_TO_W, kRecordConstant, 0xFF, 0},
      {INSTR_FF_SUB_W_TO_W, INSTR_VAL_SUB_W_TO_W, kRecordConstant, 0xFF, 0},
      {INSTR_7F_TO_W, INSTR_NUM_TO_W, kRecordConstant, 0x7F, 0},
      {INSTR_80_TO_W, INSTR_NUM_TO_W, kRecordConstant, 0x80, 0},
      {INSTR_CLR_C, INSTR_CLR_BIT, kRecordRegister, kRegSTATUS, kStatusC},
      {INSTR_SET_C, INSTR_SET_BIT, kRecordRegister, kRegSTATUS, kStatusC},
      {INSTR_CLR_Z, INSTR_CLR_BIT, kRecordRegister, kRegSTATUS, kStatusZ},
      {INSTR_SET_Z, INSTR_SET_BIT, kRecordRegister, kRegSTATUS, kStatusZ},
      {INSTR_80_XOR_W_TO_W, INSTR_VAL_XOR_W_TO_W, kRecordConstant, 0x80, 0},
      {INSTR_80_SUB_W_TO_W, INSTR_VAL_SUB_W_TO_W, kRecordConstant, 0x80, 0},
      {INSTR_7F_SUB_W_TO_W, INSTR_VAL_SUB_W_TO_W, kRecordConstant, 0x7F, 0},
      {INSTR_FF_XOR_W_TO_W, INSTR_VAL_XOR_W_TO_W, kRecordConstant, 0xFF, 0},
      {INSTR_FF_AND_W_TO_W, INSTR_VAL_AND_W_TO_W, kRecordConstant, 0xFF, 0},
      {INSTR_FF_ADD_W_TO_W, INSTR_VAL_ADD_W_TO_W, kRecordConstant, 0xFF, 0},
      {INSTR_ONE_ADD_W_TO_W, INSTR_VAL_ADD_W_TO_W, kRecordConstant, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pseudo);
    InstrList out;
    // The null operand proves that a replaced pseudo code is complete in itself.
    ASSERT_TRUE(Bind(T(c.pseudo), nullptr, &out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, c.code);
    EXPECT_EQ(out[0].kind, c.kind);
    EXPECT_EQ(out[0].operand, c.operand);
    EXPECT_EQ(out[0].extra, c.bit);
  }
  InstrList z;
  // Here the second argument is the value that decides Z: 0 sets the bit, 3 clears it.
  ASSERT_TRUE(Bind(T(INSTR_Z_FROM_OPERAND, 0), nullptr, &z));
  ASSERT_TRUE(Bind(T(INSTR_Z_FROM_OPERAND, 3), nullptr, &z));
  EXPECT_EQ(z[0].code, INSTR_SET_BIT);
  EXPECT_EQ(z[1].code, INSTR_CLR_BIT);
}

// Both codes would fail with a null operand if binding were tried, so success shows that the
// records left early. The variable passes because the scope finds its id.
TEST_F(InstantiationTest, RegistersAndKnownVariablesPassUnchanged) {
  CVar* v = Var("v", 8);
  InstrList out;
  ASSERT_TRUE(Bind(Rec(INSTR_MEM_TO_W, kRecordRegister, v->id, 0), nullptr, &out));
  ASSERT_TRUE(Bind(Rec(INSTR_W_TO_MEM, kRecordRegister, kRegPRODL, 0), nullptr, &out));
  EXPECT_EQ(out[0].operand, v->id);
  EXPECT_EQ(out[1].operand, kRegPRODL);
}

TEST_F(InstantiationTest, ThirtyTwoBitStackedDestinationGetsThreePushes) {
  std::unique_ptr<COperand> dest(NewCodeOperandOfType(Int(32, false), 0));
  // Both marks are needed: without either one the call returns false and stores nothing.
  SetStacked(dest.get(), true);
  SetDestination(dest.get(), true);
  std::unique_ptr<COperand> result(NewCodeOperand());
  CCompOperation op(dest.get(), nullptr);
  // Only the records are compared and no code runs, so an 8-bit variable will do as the source of
  // three bytes.
  op.temp_c = Var("c", 8);
  ASSERT_TRUE(op.PushStackedOperandBytes(result.get(), dest.get(), 1, 1));
  ASSERT_EQ(result->list1.size(), 9u);
  for (int n = 0; n < 3; ++n) {
    const SInstr* r = &result->list1[size_t(n) * 3];
    EXPECT_EQ(r[0].code, INSTR_DEC_MEM);
    EXPECT_EQ(r[0].operand, kRegFSR0L);
    EXPECT_EQ(r[1].code, INSTR_MEM_TO_W);
    EXPECT_EQ(r[1].operand, op.temp_c->id);
    // The bytes go out from high to low, 2, 1, 0, because FSR0 moves down from the top byte.
    EXPECT_EQ(r[1].byte_index, 2 - n);
    EXPECT_EQ(r[2].operand, kRegINDF0);
  }
  EXPECT_EQ(StackByteCount(result.get()), -3);

  // A single byte is the top byte itself, with nothing below it left to store.
  std::unique_ptr<COperand> narrow(NewCodeOperandOfType(Int(8, false), 0));
  SetStacked(narrow.get(), true);
  SetDestination(narrow.get(), true);
  EXPECT_FALSE(op.PushStackedOperandBytes(result.get(), narrow.get(), 1, 1));
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
