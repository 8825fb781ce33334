/*
 * Checks shifts by building an operation from a count, a value and a result request, calling
 * generate, and inspecting the instruction records in list1 of the operand it returns. The count
 * is the first constructor argument and the value or destination the second. Compound assignments
 * here pass a null result and true, plain shifts a result and false. One test stops after the
 * constructor, which by itself settles the result type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/harness/codegen_test_support.h"
#include "codegen/links/operator_links.h"

namespace tarvix {
namespace ardix {
namespace {

class ShiftLinksTest : public CodegenTest {
 protected:
  // code, operand kind, byte of each record that is not a marker.
  struct Rec {
    uint32_t code;
    uint8_t kind;
    uint32_t operand;
    uint16_t byte;
    bool operator==(const Rec& o) const {
      return code == o.code && kind == o.kind && operand == o.operand && byte == o.byte;
    }
  };
  static std::vector<Rec> Records(const COperand* out) {
    std::vector<Rec> recs;
    // Codes from 256 up are skipped, so record counts and indices in the tests do not move with
    // the number of markers. Tests that walk list1 directly still see them.
    for (const SInstr& r : out->list1)
      if (r.code < 256) recs.push_back({r.code, r.kind, r.operand, r.byte_index});
    return recs;
  }
  static std::vector<uint32_t> Codes(const COperand* out) {
    std::vector<uint32_t> codes;
    for (const Rec& r : Records(out)) codes.push_back(r.code);
    return codes;
  }
};

// Swapping the halves of 0x3A gives 0xA3, and the mask 0xF0 leaves 0xA0, the low byte of 0x3A <<
// 4.
TEST_F(ShiftLinksTest, ByteShiftedLeftByFourIsASwapAndAMask) {
  CVar* x = Var("x", 8);
  auto value = VarOp(x);
  auto four = ConstOp(4, 8);
  // The result is fixed at 8 bits. Left undecided, it would become a 16-bit int for this operand
  // and need a second byte.
  COpResult want(Int(8, false), 0);
  std::unique_ptr<COperand> out(CLshiftBitOperation(four.get(), value.get(), &want, false)
                                    .generate(1, 2));
  ASSERT_TRUE(out);
  std::vector<Rec> recs = Records(out.get());
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[0].code, uint32_t(INSTR_MEM_SWAP_TO_W));
  EXPECT_EQ(recs[0].operand, x->id);
  EXPECT_EQ(recs[1].code, uint32_t(INSTR_VAL_AND_W_TO_W));
  EXPECT_EQ(recs[1].operand, 0xF0u);
  EXPECT_EQ(recs[2].code, uint32_t(INSTR_W_TO_MEM));
}

// The order matters: byte 0 has to be copied into byte 1 before it is cleared, or the value is
// lost. 0x1234 becomes 0x3400. With a null result no value is produced, so three records are the
// whole shift.
TEST_F(ShiftLinksTest, WordShiftAssignedByEightMovesTheLowByteUp) {
  CVar* x = Var("x", 16);
  auto dest = VarOp(x);
  auto eight = ConstOp(8, 8);
  std::unique_ptr<COperand> out(
      CLshiftassignBitOperation(eight.get(), dest.get(), nullptr, true).generate(1, 2));
  ASSERT_TRUE(out);
  std::vector<Rec> recs = Records(out.get());
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[0].code, uint32_t(INSTR_MEM_TO_W));
  EXPECT_EQ(recs[0].byte, 0);
  EXPECT_EQ(recs[1].code, uint32_t(INSTR_W_TO_MEM));
  EXPECT_EQ(recs[1].byte, 1);
  EXPECT_EQ(recs[2].code, uint32_t(INSTR_CLR_MEM));
  EXPECT_EQ(recs[2].byte, 0);
}

// A negative count shifts the other way by its magnitude, the compound
// assignments too: a few records, never a loop over the count.
TEST_F(ShiftLinksTest, NegativeCountsShiftTheOtherWay) {
  CVar* x = Var("x", 16, true);
  auto value = VarOp(x);
  auto minus2 = ConstOp(-2, 8, true);
  auto two = ConstOp(2, 8);
  COpResult a(Int(16, true), 0), b(Int(16, true), 0);
  std::unique_ptr<COperand> left(
      CLshiftBitOperation(minus2.get(), value.get(), &a, false).generate(1, 2));
  std::unique_ptr<COperand> right(
      CRshiftBitOperation(two.get(), value.get(), &b, false).generate(1, 2));
  ASSERT_TRUE(left && right);
  // Only the code sequences are compared, not operands or bytes. Both sides shift the same signed
  // variable, so a count of -2 to the left has to select what 2 to the right does.
  EXPECT_EQ(Codes(left.get()), Codes(right.get()));

  auto minus1 = ConstOp(-1, 8, true);
  auto one = ConstOp(1, 8);
  std::unique_ptr<COperand> assigned(
      CLshiftassignBitOperation(minus1.get(), value.get(), nullptr, true).generate(1, 2));
  std::unique_ptr<COperand> plain(
      CRshiftassignBitOperation(one.get(), value.get(), nullptr, true).generate(1, 2));
  ASSERT_TRUE(assigned && plain);
  EXPECT_EQ(Codes(assigned.get()), Codes(plain.get()));
  // This size includes the markers, unlike the filtered lists above.
  EXPECT_LT(assigned->list1.size(), 10u);
}

// A shift has its value's promoted type: an unsigned char is an int
// however far it is shifted, a wider value keeps its type, and the count's
// type never counts.
TEST_F(ShiftLinksTest, ResultTypesOfShifts) {
  struct Case {
    bool left;
    int value_bits;
    bool value_signed;
    int64_t count;  // -1: a signed char variable
    int bits;
    bool is_signed;
  };
  const Case cases[] = {
      {true, 8, false, 3, 16, true},    {true, 8, false, 9, 16, true},
      {true, 8, false, -1, 16, true},   {true, 8, true, 3, 16, true},
      {true, 16, false, 1, 16, false},  {true, 16, true, -1, 16, true},
      {true, 32, false, 3, 32, false},  {false, 8, false, 1, 16, true},
      {false, 16, false, 8, 16, false}, {false, 16, true, 8, 16, true},
      {false, 32, false, 24, 32, false}, {false, 32, true, 16, 32, true},
  };
  CVar* n = Var("n", 8, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value_bits) + (c.left ? " << " : " >> ") +
                 std::to_string(c.count));
    // The loop variable is a reference into the array, so the pointer difference is the case's
    // index and gives each variable its own name, x0, x1 and on. A copy of the case would break
    // that.
    CVar* x = Var("x" + std::to_string(&c - cases), c.value_bits, c.value_signed);
    auto value = VarOp(x);
    auto count = c.count < 0 ? VarOp(n) : ConstOp(c.count, 8);
    COpResult result;
    // This kind asks the constructor to derive the type from the operands. No code is generated,
    // so the checks below see the constructor's choice alone.
    result.InitKind(kResultFromOperands);
    if (c.left)
      CLshiftOperation(count.get(), value.get(), &result, false);
    else
      CRshiftBaseOperation(count.get(), value.get(), &result, false);
    EXPECT_EQ(result.kind, uint32_t(kResultTyped));
    EXPECT_EQ(result.GetBitSize(), c.bits);
    ASSERT_TRUE(result.data_type);
    EXPECT_EQ(result.data_type->IsSigned(), c.is_signed);
  }
}

// A bit destination: a count of 0 keeps it, any other count clears it.
TEST_F(ShiftLinksTest, BitDestinationKeepsOnlyForCountZero) {
  CVar* flag = global->AddVar("f", Type("bit"), 0, nullptr, nullptr);
  auto dest = VarOp(flag);
  // Looks for the bit clear anywhere in the list, since its position depends on how the count is
  // tested.
  auto has_clear = [](const COperand* out) {
    for (const SInstr& r : out->list1)
      if (r.code == INSTR_CLR_BIT) return true;
    return false;
  };
  // The negative count belongs here too: shifting a single bit by three places either way leaves
  // nothing of it.
  for (int64_t n : {1, 2, -3}) {
    auto count = ConstOp(n, 8, true);
    std::unique_ptr<COperand> out(
        CLshiftassignBitOperation(count.get(), dest.get(), nullptr, true).generate(1, 2));
    ASSERT_TRUE(out) << n;
    EXPECT_TRUE(has_clear(out.get())) << n;
  }
  auto zero = ConstOp(0, 8);
  std::unique_ptr<COperand> kept(
      CRshiftassignBitOperation(zero.get(), dest.get(), nullptr, true).generate(1, 2));
  ASSERT_TRUE(kept);
  EXPECT_FALSE(has_clear(kept.get()));
  // A variable count clears the bit when it is not 0, whichever bits are set.
  CVar* n = Var("n", 8);
  auto count = VarOp(n);
  std::unique_ptr<COperand> tested(
      CLshiftassignBitOperation(count.get(), dest.get(), nullptr, true).generate(1, 2));
  ASSERT_TRUE(tested);
  bool tests_bit0 = false;
  // A test of bit 0 alone would take a count of 2, binary 10, for zero and wrongly keep the flag.
  for (const SInstr& r : tested->list1)
    tests_bit0 |= r.code == INSTR_GOTO_IF_BIT_CLEAR && r.operand == n->id;
  EXPECT_FALSE(tests_bit0);
  EXPECT_TRUE(has_clear(tested.get()));
}

// A bit is refused as the value of a plain shift, although it is accepted as the destination of a
// compound one. Each failure returns null and reports one message.
TEST_F(ShiftLinksTest, BitValuesAreErrors) {
  CVar* flag = global->AddVar("f", Type("bit"), 0, nullptr, nullptr);
  auto value = VarOp(flag);
  auto one = ConstOp(1, 8);
  COpResult want(Int(8, false), 0);
  EXPECT_EQ(CLshiftBitOperation(one.get(), value.get(), &want, false).generate(1, 2), nullptr);
  EXPECT_EQ(CRshiftBitOperation(one.get(), value.get(), &want, false).generate(1, 2), nullptr);
  // Asserted rather than expected, because the lines below index both messages.
  ASSERT_EQ(reporter.messages.size(), 2u);
  EXPECT_NE(reporter.messages[0].find("Unsupported operation for 'bit' operand(s) (<<)"),
            std::string::npos);
  EXPECT_NE(reporter.messages[1].find("Unsupported operation for 'bit' operand(s) (>>)"),
            std::string::npos);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
