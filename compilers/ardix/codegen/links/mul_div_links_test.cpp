/*
 * Builds operand trees by hand, runs the multiply, divide and remainder operations on them, and
 * checks the instruction list, folded constant or null that `generate` returns. Wherever a case
 * expects a call, the routine is declared in `global` first, because the operation looks it up
 * there by name while generating. Division and remainder take the divisor in the first operand
 * slot and the dividend in the second. Results go into a `unique_ptr`, since the caller owns what
 * `generate` returns; failures are judged by the null result together with the messages collected
 * in `reporter`.
 */
#include <gtest/gtest.h>

#include "codegen/harness/codegen_test_support.h"
#include "codegen/links/operator_links.h"
#include "model/function.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {
namespace {

class MulDivLinksTest : public CodegenTest {
 protected:
  // A routine as the run-time library declares it: two unsigned
  // parameters of `bits` and a "$ret".
  CFunction* Routine(const std::string& name, int bits) {
    // The order of the two AddParam calls fixes the parameter numbers: "a" is 0 and "b" is 1. For
    // division these receive the dividend and the divisor.
    auto* f = new CFunction(AllocObjectId(), name, Int(bits, false), 0, nullptr);
    f->AddParam(new CVar(AllocObjectId(), "a", Int(bits, false), 0));
    f->AddParam(new CVar(AllocObjectId(), "b", Int(bits, false), 0));
    f->AddVar("$ret", Int(bits, false), 0, nullptr, nullptr);
    return global->AddFunction(f);
  }
};

// No routine is declared here, so the product must come from inline code. Four instructions
// suffice because the result is 8 bits wide: load one factor, multiply, fetch the low product
// byte, store it.
TEST_F(MulDivLinksTest, EightBitProductUsesTheHardwareMultiplier) {
  CVar* a = Var("a", 8);
  CVar* b = Var("b", 8);
  auto l = VarOp(a);
  auto r = VarOp(b);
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

// Division truncates toward zero and the remainder takes the dividend's sign: -7 / 2 is -3, not
// -4, and -7 % 2 is -1, since -3 * 2 + -1 = -7. Likewise 7 % -2 is 1.
TEST_F(MulDivLinksTest, ConstantsFoldAsC) {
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
    // The cast reads the low 16 bits as signed, so -3 matches even if the constant is held as
    // 65533.
    EXPECT_EQ(int16_t(out->GetConstValue()), c.value) << c.left_written << c.op << c.right_written;
  }
  // With jump targets set, the result is a condition rather than a value: 7 * 6 = 42 is nonzero,
  // so the test folds to one unconditional instruction.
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

// Five operations fail but four messages are expected: the product with a bit operand returns null
// silently. The messages are checked by index, so the order of the calls matters. The bit operand
// sits in the first slot for '/' and in the second for '%', which covers both positions.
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
  EXPECT_EQ(CMulBitOperation(xv.get(), bv.get(), &want, true).generate(1, 3), nullptr);
  ASSERT_EQ(reporter.messages.size(), 4u);
  EXPECT_NE(reporter.messages[0].find("error: Division by zero"), std::string::npos);
  EXPECT_NE(reporter.messages[1].find("error: Division by zero"), std::string::npos);
  EXPECT_NE(reporter.messages[2].find("Unsupported operation for 'bit' operand(s) (/)"),
            std::string::npos);
  EXPECT_NE(reporter.messages[3].find("Unsupported operation for 'bit' operand(s) (%)"),
            std::string::npos);
}

// The 16-bit dividend and 8-bit divisor select "16_16". Only `x` is signed, so only parameter 0
// needs a conditional negation.
TEST_F(MulDivLinksTest, SignedDivisionCallsTheRoutineWithMagnitudes) {
  CFunction* div = Routine("__div_16_16", 16);
  CVar* x = Var("x", 16, true);
  CVar* y = Var("y", 8, false);
  auto l = VarOp(y);  // divisor
  auto r = VarOp(x);  // dividend
  COpResult want(Int(16, true), 0);
  // Taken before generating, so that the parameter variables the call adds can be found at
  // `before` and `before + 1`.
  size_t before = global->variables.size();
  std::unique_ptr<COperand> out(CDivBitOperation(l.get(), r.get(), &want, true).generate(1, 2));
  ASSERT_TRUE(out);
  // The two arguments are bound to the routine's parameters 0 and 1.
  ASSERT_GE(global->variables.size(), before + 2);
  CVar* p0 = global->variables[before];
  CVar* p1 = global->variables[before + 1];
  EXPECT_EQ(p0->function_id, div->id);
  EXPECT_EQ(p0->param_number, 0);
  EXPECT_EQ(p1->param_number, 1);
  // The list size stands for "not found"; the assertion after the loop rejects it.
  size_t call = out->list1.size();
  for (size_t i = 0; i < out->list1.size(); ++i)
    if (out->list1[i].code == INSTR_CALL && out->list1[i].operand == div->id) call = i;
  ASSERT_LT(call, out->list1.size());
  // P0 from the dividend, negated when negative; the quotient negated
  // after the call when the count says so.
  bool p0_from_x = false, p0_negated = false, quotient_negated = false;
  for (size_t i = 0; i < call; ++i) {
    const SInstr& rec = out->list1[i];
    if (rec.code == INSTR_MEM_TO_W && rec.operand == x->id) p0_from_x = true;
    if (rec.code == INSTR_COMP_MEM_TO_MEM && rec.operand == p0->id) p0_negated = true;
  }
  // Any such instruction after the call counts, whatever its operand.
  for (size_t i = call; i < out->list1.size(); ++i)
    if (out->list1[i].code == INSTR_COMP_MEM_TO_MEM) quotient_negated = true;
  EXPECT_TRUE(p0_from_x);
  EXPECT_TRUE(p0_negated);
  EXPECT_TRUE(quotient_negated);
}

TEST_F(MulDivLinksTest, RoutineWidthFollowsTheOperands) {
  CFunction* div8 = Routine("__div_8_8", 8);
  CFunction* div32 = Routine("__div_32_32", 32);
  CVar* a = Var("a", 8);
  CVar* b = Var("b", 8);
  CVar* c = Var("c", 32);
  auto av = VarOp(a), bv = VarOp(b), cv = VarOp(c);
  COpResult want8(Int(8, false), 0), want32(Int(32, false), 0);
  std::unique_ptr<COperand> narrow(
      CDivBitOperation(av.get(), bv.get(), &want8, true).generate(1, 2));
  // One 32-bit operand is enough: an 8-bit divisor with a 32-bit dividend selects "32_32".
  std::unique_ptr<COperand> wide(
      CDivBitOperation(av.get(), cv.get(), &want32, true).generate(1, 2));
  ASSERT_TRUE(narrow);
  ASSERT_TRUE(wide);
  auto calls = [](const COperand* op, uint32_t id) {
    for (const SInstr& r : op->list1)
      if (r.code == INSTR_CALL && r.operand == id) return true;
    return false;
  };
  EXPECT_TRUE(calls(narrow.get(), div8->id));
  EXPECT_TRUE(calls(wide.get(), div32->id));
  // No "__div_16_16" in the unit: no code, no message.
  CVar* d = Var("d", 16);
  auto dv = VarOp(d);
  EXPECT_EQ(CDivBitOperation(dv.get(), av.get(), &want8, true).generate(1, 2), nullptr);
  EXPECT_TRUE(reporter.messages.empty());
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
