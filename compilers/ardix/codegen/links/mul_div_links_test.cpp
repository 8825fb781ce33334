#include <gtest/gtest.h>

#include <algorithm>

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
    auto* f = new CFunction(AllocObjectId(), name, Int(bits, false), 0, nullptr);
    f->AddParam(new CVar(AllocObjectId(), "a", Int(bits, false), 0));
    f->AddParam(new CVar(AllocObjectId(), "b", Int(bits, false), 0));
    f->AddVar("$ret", Int(bits, false), 0, nullptr, nullptr);
    return global->AddFunction(f);
  }
};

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
    EXPECT_EQ(int16_t(out->GetConstValue()), c.value) << c.left_written << c.op << c.right_written;
  }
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
  EXPECT_EQ(CMulBitOperation(xv.get(), bv.get(), &want, true).generate(1, 3), nullptr);
  ASSERT_EQ(reporter.messages.size(), 4u);
  EXPECT_NE(reporter.messages[0].find("error: Division by zero"), std::string::npos);
  EXPECT_NE(reporter.messages[1].find("error: Division by zero"), std::string::npos);
  EXPECT_NE(reporter.messages[2].find("Unsupported operation for 'bit' operand(s) (/)"),
            std::string::npos);
  EXPECT_NE(reporter.messages[3].find("Unsupported operation for 'bit' operand(s) (%)"),
            std::string::npos);
}

TEST_F(MulDivLinksTest, SignedDivisionCallsTheRoutineWithMagnitudes) {
  CFunction* div = Routine("__div_16_16", 16);
  CVar* x = Var("x", 16, true);
  CVar* y = Var("y", 8, false);
  auto l = VarOp(y);  // divisor
  auto r = VarOp(x);  // dividend
  COpResult want(Int(16, true), 0);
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


bool Calls(const COperand* op, uint32_t id) {
  for (const SInstr& r : op->list1)
    if (r.code == INSTR_CALL && r.operand == id) return true;
  return false;
}

std::vector<uint32_t> Codes(const COperand* op) {
  std::vector<uint32_t> codes;
  for (const SInstr& r : op->list1)
    if (r.code < 256) codes.push_back(r.code);
  return codes;
}

// x * 8 and 8 * x are x << 3; x * 3 and x * 512 go to the base link,
// which calls the routine for a 32-bit product.
TEST_F(MulDivLinksTest, PowersOfTwoShiftOthersCall) {
  CFunction* mul = Routine("__mul_32_32", 32);
  CVar* x = Var("x", 16);
  auto xv = VarOp(x);
  auto eight = ConstOp(8, 8), three = ConstOp(3, 8), k512 = ConstOp(512, 16), count = ConstOp(3, 8);
  COpResult a(Int(16, false), 0), b(Int(16, false), 0), c(Int(16, false), 0),
      d(Int(16, false), 0), e(Int(16, false), 0);
  std::unique_ptr<COperand> by8(CMulBitOperation(eight.get(), xv.get(), &a, false).generate(1, 2));
  std::unique_ptr<COperand> eight_by(
      CMulBitOperation(xv.get(), eight.get(), &b, false).generate(1, 2));
  std::unique_ptr<COperand> shifted(
      CLshiftBitOperation(count.get(), xv.get(), &c, false).generate(1, 2));
  ASSERT_TRUE(by8 && eight_by && shifted);
  EXPECT_EQ(Codes(by8.get()), Codes(shifted.get()));
  EXPECT_EQ(Codes(eight_by.get()), Codes(shifted.get()));
  CVar* l = Var("l", 32);
  auto lv = VarOp(l);
  d.InitType(Int(32, false), 0);
  e.InitType(Int(32, false), 0);
  std::unique_ptr<COperand> by3(CMulBitOperation(three.get(), lv.get(), &d, false).generate(1, 2));
  std::unique_ptr<COperand> by512(
      CMulBitOperation(k512.get(), lv.get(), &e, false).generate(1, 2));
  ASSERT_TRUE(by3 && by512);
  EXPECT_TRUE(Calls(by3.get(), mul->id));
  EXPECT_TRUE(Calls(by512.get(), mul->id));
}

// A 16 by 8 division calls the 16-bit routine, a 24-bit operand the 32-bit
// one.
TEST_F(MulDivLinksTest, DivisionRoutineByOperandWidths) {
  CFunction* div16 = Routine("__div_16_16", 16);
  CFunction* div32 = Routine("__div_32_32", 32);
  CVar* x = Var("x", 16);
  CVar* y = Var("y", 8);
  auto xv = VarOp(x), yv = VarOp(y);
  COpResult want(Int(16, false), 0);
  std::unique_ptr<COperand> out(CDivBitOperation(yv.get(), xv.get(), &want, false).generate(1, 2));
  ASSERT_TRUE(out);
  EXPECT_TRUE(Calls(out.get(), div16->id));
  if (Int(24, false)) {
    CVar* z = Var("z", 24);
    auto zv = VarOp(z);
    COpResult wide(Int(32, false), 0);
    std::unique_ptr<COperand> big(
        CDivBitOperation(yv.get(), zv.get(), &wide, false).generate(1, 2));
    ASSERT_TRUE(big);
    EXPECT_TRUE(Calls(big.get(), div32->id));
  }
}

// '*=' multiplies an 8-bit destination in place; a 16-bit one becomes '*'
// followed by '='.
TEST_F(MulDivLinksTest, MultiplyAssign) {
  CVar* b = Var("b", 8);
  CVar* w = Var("w", 16);
  CVar* k = Var("k", 8);
  auto bv = VarOp(b), wv = VarOp(w), kv = VarOp(k);
  std::unique_ptr<COperand> narrow(
      CMulassignBitOperation(kv.get(), bv.get(), nullptr, true).generate(1, 2));
  ASSERT_TRUE(narrow);
  std::vector<uint32_t> codes = Codes(narrow.get());
  ASSERT_EQ(codes.size(), 4u);
  EXPECT_EQ(codes[1], uint32_t(INSTR_VAL_MUL_W));
  EXPECT_EQ(narrow->list1.back().operand, b->id);
  std::unique_ptr<COperand> wide(
      CMulassignBitOperation(kv.get(), wv.get(), nullptr, true).generate(1, 2));
  ASSERT_TRUE(wide);
  // The product's partial products, then both bytes stored.
  codes = Codes(wide.get());
  EXPECT_EQ(std::count(codes.begin(), codes.end(), uint32_t(INSTR_VAL_MUL_W)), 2);
  std::vector<uint16_t> stored;
  for (const SInstr& r : wide->list1)
    if (r.code == INSTR_W_TO_MEM && r.operand == w->id) stored.push_back(r.byte_index);
  EXPECT_EQ(stored, (std::vector<uint16_t>{0, 1}));
}

TEST_F(MulDivLinksTest, ResultTypes) {
  CVar* a = Var("a", 8, true);
  CVar* b = Var("b", 8);
  CVar* w = Var("w", 16);
  auto av = VarOp(a), bv = VarOp(b), wv = VarOp(w);
  COpResult product, quotient;
  product.InitKind(kResultFromOperands);
  quotient.InitKind(kResultFromOperands);
  CMulOperation mul(av.get(), bv.get(), &product, false);
  EXPECT_EQ(product.kind, uint32_t(kResultTyped));
  EXPECT_EQ(product.GetBitSize(), 16);
  EXPECT_TRUE(product.data_type->IsSigned());
  CDivOperation div(bv.get(), wv.get(), &quotient, false);
  EXPECT_EQ(quotient.data_type, w->GetDataType());
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
