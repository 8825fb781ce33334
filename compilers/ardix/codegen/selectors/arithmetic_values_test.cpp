// Values of '|', '^', '+', '++' and '>>' that C fixes and the templates must
// give, on the host model and in gpsim.
#include <random>

#include "codegen/harness/codegen_test_support.h"
#include "codegen/harness/operator_check.h"
#include "codegen/instr_template.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace {

// Checks generated code against expected values written out by hand. Each table row becomes a
// generated case that ends in one of three ways: folded to a constant, decided as a condition, or
// left as code. Code runs on the host model at once and is queued for gpsim, which is compared
// after the loop. A separate test pins how a template record stores a backward jump.
class ArithmeticValuesTest : public CodegenTest {};

TEST_F(ArithmeticValuesTest, TheValuesCGives) {
  constexpr CheckKind kVar = CheckKind::kVariable;
  constexpr CheckKind kConst = CheckKind::kConstant;
  constexpr CheckForm kValue = CheckForm::kValue;
  constexpr CheckForm kCondition = CheckForm::kCondition;
  struct Case {
    const char* what;
    CheckOp op;
    CheckOperandShape left, right;
    CheckForm form;
    int result_bits;
    bool result_signed;
    // These follow the operand slots, not the order in the source text: for '>>' l is the count
    // and r the value, so 0xF0 >> 4 has l = 4 and r = 0xF0. For '++' only l matters.
    int64_t l, r;
    uint64_t expected;  // the result, or 1/0 for a condition
  } cases[] = {
      {"200 + 100 in 16 bits", CheckOp::kPlus, {kVar, 8, false}, {kVar, 8, false}, kValue, 16,
       false, 200, 100, 300},
      {"200 + 100 in 8 bits", CheckOp::kPlus, {kVar, 8, false}, {kVar, 8, false}, kValue, 8,
       false, 200, 100, 44},
      {"-100 + -100", CheckOp::kPlus, {kVar, 8, true}, {kVar, 8, true}, kValue, 16, true, -100,
       -100, 0xFF38},
      {"100 + 100", CheckOp::kPlus, {kVar, 8, true}, {kVar, 8, true}, kValue, 16, true, 100, 100,
       0x00C8},
      {"0x00FF + 1 is true", CheckOp::kPlus, {kVar, 16, false}, {kConst, 8, false}, kCondition,
       0, false, 0x00FF, 1, 1},
      {"0xFFFF + 1 is false", CheckOp::kPlus, {kVar, 16, false}, {kConst, 8, false}, kCondition,
       0, false, 0xFFFF, 1, 0},
      {"uc 1 + 0xFFFF is false", CheckOp::kPlus, {kVar, 8, false}, {kConst, 16, false},
       kCondition, 0, false, 1, 0xFFFF, 0},
      {"sc -1 + 0x0001 is false", CheckOp::kPlus, {kVar, 8, true}, {kConst, 16, false},
       kCondition, 0, false, -1, 1, 0},
      {"sc -1 + 0x0100 is true", CheckOp::kPlus, {kVar, 8, true}, {kConst, 16, false},
       kCondition, 0, false, -1, 0x100, 1},
      {"++0x00FF", CheckOp::kPlusplus, {kVar, 16, false}, {kVar, 8, false}, kValue, 16, false,
       0x00FF, 0, 0x0100},
      {"++0xFF is false", CheckOp::kPlusplus, {kVar, 8, false}, {kVar, 8, false}, kCondition, 0,
       false, 0xFF, 0, 0},
      {"0xF0 >> 4", CheckOp::kRshift, {kConst, 8, false}, {kVar, 8, false}, kValue, 8, false, 4,
       0xF0, 0x0F},
      {"(signed char)-128 >> 9", CheckOp::kRshift, {kConst, 8, false}, {kVar, 8, true}, kValue, 8,
       false, 9, -128, 0xFF},
      {"sc -56 ^ 200 is true", CheckOp::kXor, {kVar, 8, true}, {kConst, 8, false}, kCondition, 0,
       false, -56, 200, 1},
      {"0x80 | -128 in 16 bits", CheckOp::kOr, {kVar, 8, false}, {kConst, 8, true}, kValue, 16,
       false, 0x80, -128, 0xFF80},
      {"0x01 ^ (signed char)0x80", CheckOp::kXor, {kVar, 8, false}, {kConst, 8, true}, kValue, 16,
       false, 1, -128, 0xFF81},
  };
  // The fixed seed repeats the same sequence on every run. Host runs and the batch share this
  // generator, so adding or moving a row can change what later rows draw.
  std::mt19937 garbage(31);
  GpsimBatch batch;
  for (const Case& k : cases) {
    CheckRow row;
    row.op = k.op;
    row.left = k.left;
    row.right = k.right;
    row.form = k.form;
    row.result_bits = k.result_bits;
    row.result_signed = k.result_signed;
    CheckCase c = GenerateCase(row, k.l, k.r);
    ASSERT_TRUE(c.generated) << k.what;
    uint64_t got = 0;
    // A folded or decided case has no code to run, so its answer is taken from the case itself and
    // gpsim never sees it.
    if (c.folded) {
      got = uint64_t(c.folded_value);
    } else if (c.decided) {
      got = c.decided_true;
    } else {
      CheckRun run;
      std::string error;
      ASSERT_TRUE(RunCaseOnHost(c, k.l, k.r, &garbage, &run, &error)) << k.what << ": " << error;
      got = run.values[c.result_id];
      EXPECT_EQ(JudgeCase(row, c, k.l, k.r, &run), "") << k.what;
      ASSERT_TRUE(batch.Add(c, k.l, k.r, &garbage)) << k.what;
    }
    // Cuts the value to the result's width: 300 in 8 bits becomes 44, and -200 in 16 bits becomes
    // 0xFF38. Conditions must skip this, as their width of 0 would give a mask of 0; a width of 64
    // would make the shift undefined.
    if (k.form == kValue && k.result_bits < 64) got &= (uint64_t(1) << k.result_bits) - 1;
    EXPECT_EQ(got, k.expected) << k.what;
  }
  EXPECT_EQ(batch.Compare(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-arithmetic-values")), "");
}

// A loop jumps back by a relative offset held as a 16-bit two's complement
// number: record 30 of the '>>=' template 42 goes 8 instructions back.
TEST(RelativeOffsets, AreSixteenBitTwosComplement) {
  const InstrTemplate* t = templates::FindTemplate("Rshiftassign42");
  ASSERT_NE(t, nullptr);
  // Must stop the test on failure, since the next lines read the 31st record.
  ASSERT_GT(t->count, 30);
  EXPECT_EQ(t->records[30].code, uint32_t(INSTR_GOTO));
  // The field is unsigned, so the cast restores the sign: 0xFFF8 reads as -8.
  EXPECT_EQ(int16_t(t->records[30].byte_index), -8);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
