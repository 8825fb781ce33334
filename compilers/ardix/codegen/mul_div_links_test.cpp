/*
 * Checks what the '*', '/' and '%' links answer for variables, constants and bit operands: a
 * record list, a folded constant, or null with a reported error. Each case builds operands and a
 * result descriptor, hands them to a short-lived operation and calls generate on it. The operands
 * stay owned by the test, and a returned operand is held in a unique_ptr. Errors are read back
 * from the fixture's reporter in the order of the calls.
 */
#include <gtest/gtest.h>

#include "codegen/codegen_test_support.h"
#include "codegen/operator_links.h"

namespace tarvix {
namespace ardix {
namespace {

using MulDivLinksTest = CodegenTest;

TEST_F(MulDivLinksTest, EightBitProductUsesTheHardwareMultiplier) {
  CVar* a = Var("a", 8);
  CVar* b = Var("b", 8);
  auto l = VarOp(a);
  auto r = VarOp(b);
  // The 8-bit result selects the hardware case, which handles one-byte results only.
  COpResult want(Int(8, false), 0);
  CMulBitOperation mul(l.get(), r.get(), &want, true);
  std::unique_ptr<COperand> out(mul.generate(1, 2));
  ASSERT_TRUE(out);
  ASSERT_EQ(out->list1.size(), 4u);
  EXPECT_EQ(out->list1[0].code, INSTR_MEM_TO_W);
  EXPECT_EQ(out->list1[1].code, INSTR_VAL_MUL_W);
  EXPECT_EQ(out->list1[2].operand, kRegPRODL);
  EXPECT_EQ(out->list1[3].code, INSTR_W_TO_MEM);
}

TEST_F(MulDivLinksTest, ConstantsFoldAsC) {
  // The signs tell truncation from flooring: -7 / 2 is -3 and not -4, and 7 % -2 is 1 and not -1.
  struct Case {
    char op;
    int64_t left_written, right_written;  // as written around the operator
    int64_t value;
  } cases[] = {
      {'*', 7, 6, 42}, {'/', 100, 7, 14}, {'/', -7, 2, -3}, {'%', -7, 2, -1}, {'%', 7, -2, 1},
  };
  for (const Case& c : cases) {
    // The left slot holds the operand written to the right of the operator.
    auto l = ConstOp(c.right_written, 16, true);
    auto r = ConstOp(c.left_written, 16, true);
    COpResult want(Int(16, true), 0);
    std::unique_ptr<COperand> out;
    if (c.op == '*') out.reset(CMulBitOperation(l.get(), r.get(), &want, true).generate(1, 2));
    if (c.op == '/') out.reset(CDivBitOperation(l.get(), r.get(), &want, true).generate(1, 2));
    if (c.op == '%') out.reset(CRemBitOperation(l.get(), r.get(), &want, true).generate(1, 2));
    ASSERT_TRUE(out) << c.op << c.left_written;
    ASSERT_EQ(out->kind, kOperandConst);
    // The cast compares 16 bits as signed, so -3 matches whether it comes back as 0xFFFD or
    // sign-extended.
    EXPECT_EQ(int16_t(out->GetConstValue()), c.value) << c.left_written << c.op << c.right_written;
  }
  // With a condition wanted, 7 * 6 = 42 folds to a single always-true record instead of a
  // constant.
  COpResult condition;
  condition.InitTargets(5, 6);
  auto seven = ConstOp(7, 8);
  auto six = ConstOp(6, 8);
  std::unique_ptr<COperand> test(
      CMulBitOperation(seven.get(), six.get(), &condition, true).generate(1, 2));
  ASSERT_TRUE(test);
  ASSERT_EQ(test->list1.size(), 1u);
  EXPECT_EQ(test->list1[0].code, INSTR_ALWAYS_TRUE);
}

TEST_F(MulDivLinksTest, DivisionByZeroAndBitOperandsAreErrors) {
  CVar* x = Var("x", 16);
  CVar* bit = global->AddVar("f", Type("bit"), 0, nullptr, nullptr);
  auto xv = VarOp(x);
  auto zero = ConstOp(0, 8);
  auto bv = VarOp(bit);
  COpResult want(Int(16, false), 0);
  EXPECT_EQ(CDivBitOperation(zero.get(), xv.get(), &want, true).generate(1, 3), nullptr);
  EXPECT_EQ(CRemBitOperation(zero.get(), xv.get(), &want, true).generate(1, 3), nullptr);
  EXPECT_EQ(CDivBitOperation(bv.get(), xv.get(), &want, true).generate(1, 3), nullptr);
  EXPECT_EQ(CRemBitOperation(xv.get(), bv.get(), &want, true).generate(1, 3), nullptr);
  // A bit operand of '*' gives null without a report, which is why five calls leave four messages.
  EXPECT_EQ(CMulBitOperation(xv.get(), bv.get(), &want, true).generate(1, 3), nullptr);
  ASSERT_EQ(reporter.messages.size(), 4u);
  EXPECT_NE(reporter.messages[0].find("error: Division by zero"), std::string::npos);
  EXPECT_NE(reporter.messages[1].find("error: Division by zero"), std::string::npos);
  EXPECT_NE(reporter.messages[2].find("Unsupported operation for 'bit' operand(s) (/)"),
            std::string::npos);
  EXPECT_NE(reporter.messages[3].find("Unsupported operation for 'bit' operand(s) (%)"),
            std::string::npos);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
