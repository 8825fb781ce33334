// The links of '+' and '+=' that rewrite the operation: an increment, and
// pointer arithmetic by whole elements.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "codegen/harness/codegen_test_support.h"
#include "codegen/harness/operator_check.h"
#include "codegen/links/operator_links.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {
namespace {

class AdditiveLinkTest : public CodegenTest {
 protected:
  static std::vector<uint32_t> Codes(const COperand* code) {
    std::vector<uint32_t> out;
    if (code)
      for (const SInstr& r : code->list1) out.push_back(r.code);
    return out;
  }
  // The literals W is loaded with or added to.
  static std::vector<uint32_t> Literals(const COperand* code) {
    std::vector<uint32_t> out;
    if (code)
      for (const SInstr& r : code->list1)
        if (r.kind == kRecordConstant && (r.code == INSTR_NUM_TO_W || r.code == INSTR_VAL_ADD_W_TO_W))
          out.push_back(uint32_t(r.operand >> (8 * r.byte_index)) & 0xFF);
    return out;
  }
  CVar* Pointer(const std::string& name, int element_bits) {
    return global->AddVar(name, Int(element_bits, false), 1, nullptr, nullptr);
  }
};

// x += 1 is ++x as a statement and as a condition.
TEST_F(AdditiveLinkTest, PlusAssignOfOneIsAnIncrement) {
  CVar* x = Var("x", 16);
  auto xo = VarOp(x);
  auto one = ConstOp(1, 8);
  CPlusassignBitOperation plus(one.get(), xo.get(), nullptr, true);
  std::unique_ptr<COperand> a(plus.generate(1, 1));
  CPlusplusBitOperation increment(xo.get(), nullptr);
  std::unique_ptr<COperand> b(increment.generate(1, 1));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Codes(a.get()), Codes(b.get()));
  EXPECT_EQ(a->list1.size(), 2u);  // the carry skips the high byte's increment
}

// x + 1 into a byte is an increment into W and a store; a condition tests
// the bytes plus one only where the sum is as wide as x or x is signed:
// unsigned char 255 + 1 is 256, true.
TEST_F(AdditiveLinkTest, PlusOneIncrementsByteByByte) {
  CVar* x = Var("x", 8);
  auto xo = VarOp(x);
  auto one = ConstOp(1, 8);
  COpResult byte(Int(8, false), 0);
  CPlusOperation sum(xo.get(), one.get(), &byte, false);
  std::unique_ptr<COperand> code(sum.generate(1, 1));
  EXPECT_EQ(Codes(code.get()), (std::vector<uint32_t>{INSTR_INC_VAL_TO_W, INSTR_W_TO_MEM}));
  struct Case {
    CheckOperandShape v;
    CheckForm form;
    int result_bits;
    bool result_signed;
    int64_t value;
    uint64_t expected;
  } cases[] = {
      {{CheckKind::kVariable, 8, false}, CheckForm::kCondition, 0, false, 255, 1},
      {{CheckKind::kVariable, 8, true}, CheckForm::kCondition, 0, false, -1, 0},
      {{CheckKind::kVariable, 16, false}, CheckForm::kCondition, 0, false, 0xFFFF, 0},
      {{CheckKind::kVariable, 16, false}, CheckForm::kCondition, 0, false, 0x00FF, 1},
      {{CheckKind::kVariable, 8, true}, CheckForm::kValue, 16, true, -1, 0},
      {{CheckKind::kVariable, 8, true}, CheckForm::kValue, 16, true, -128, 0xFF81},
      {{CheckKind::kVariable, 16, false}, CheckForm::kValue, 32, false, 0xFFFF, 0x10000},
  };
  std::mt19937 garbage(3);
  for (const Case& k : cases) {
    CheckRow row;
    row.op = CheckOp::kPlus;
    row.left = k.v;
    row.right = {CheckKind::kConstant, 8, false};
    row.form = k.form;
    row.result_bits = k.result_bits;
    row.result_signed = k.result_signed;
    CheckCase c = GenerateCase(row, 0, 1);
    ASSERT_TRUE(c.generated) << row.Name();
    CheckRun run;
    std::string error;
    ASSERT_TRUE(RunCaseOnHost(c, k.value, 1, &garbage, &run, &error)) << error;
    uint64_t got = run.values[c.result_id];
    if (k.form == CheckForm::kValue) got &= (uint64_t(1) << k.result_bits) - 1;
    EXPECT_EQ(got, k.expected) << row.Name() << " " << k.value;
    EXPECT_EQ(JudgeCase(row, c, k.value, 1, &run), "");
  }
}

// x += 0x100 adds 1 to the high byte only; a wider constant with a zero low
// byte carries through the upper bytes.
TEST_F(AdditiveLinkTest, AConstantWithAZeroLowByteAddsToTheUpperBytes) {
  CVar* x = Var("x", 16);
  auto xo = VarOp(x);
  auto k = ConstOp(0x100, 16);
  CPlusassignBitOperation add(k.get(), xo.get(), nullptr, true);
  std::unique_ptr<COperand> code(add.generate(1, 1));
  ASSERT_NE(code, nullptr);
  for (const SInstr& r : code->list1)
    if (r.kind == kRecordRegister && r.operand == x->id) EXPECT_EQ(r.byte_index, 1);
  struct Case {
    int bits;
    int64_t k, x;
    uint64_t expected;
  } cases[] = {{16, 0x100, 0x12FF, 0x13FF}, {16, 0x7F00, 0x8105, 0x0005},
               {32, 0x0300, 0x00FFFE10, 0x01000110}, {32, -0x100, 0x10000, 0xFF00}};
  std::mt19937 garbage(5);
  for (const Case& c : cases) {
    CheckRow row;
    row.op = CheckOp::kPlusassign;
    row.left = {CheckKind::kConstant, c.bits, c.k < 0};
    row.right = {CheckKind::kVariable, c.bits, false};
    row.form = CheckForm::kNone;
    CheckCase g = GenerateCase(row, c.k, 0);
    ASSERT_TRUE(g.generated);
    CheckRun run;
    std::string error;
    ASSERT_TRUE(RunCaseOnHost(g, c.k, c.x, &garbage, &run, &error)) << error;
    EXPECT_EQ(run.values[g.right_id], c.expected) << std::hex << c.x << " + " << c.k;
  }
}

// A pointer to 16-bit elements: + 3 adds 6, += 2 adds 4, ++ adds 2; a
// pointer to bytes adds the index itself.
TEST_F(AdditiveLinkTest, APointerStepsByWholeElements) {
  CVar* p = Pointer("p", 16);
  auto po = VarOp(p);
  auto three = ConstOp(3, 8);
  COpResult pointer(Int(16, false), 1);
  CPlusOperation sum(po.get(), three.get(), &pointer, false);
  std::unique_ptr<COperand> s(sum.generate(1, 1));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(three->value, 6);
  EXPECT_EQ(Literals(s.get()), std::vector<uint32_t>{6});

  auto two = ConstOp(2, 8);
  CPlusassignBitOperation step(two.get(), po.get(), nullptr, true);
  std::unique_ptr<COperand> a(step.generate(1, 1));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(two->value, 4);

  CPlusplusBitOperation increment(po.get(), nullptr);
  std::unique_ptr<COperand> i(increment.generate(1, 1));
  ASSERT_NE(i, nullptr);
  std::vector<uint32_t> literals = Literals(i.get());
  ASSERT_FALSE(literals.empty());
  EXPECT_EQ(literals[0], 2u);

  CVar* c = Pointer("c", 8);
  auto co = VarOp(c);
  auto three_bytes = ConstOp(3, 8);
  CPlusOperation bytes(co.get(), three_bytes.get(), &pointer, false);
  std::unique_ptr<COperand> b(bytes.generate(1, 1));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(three_bytes->value, 3);
}

// The index scaled by the element size: a multiply, or a left shift for
// a power-of-two size.
bool Scales(const std::vector<uint32_t>& codes) {
  for (uint32_t code : codes)
    if (code == INSTR_VAL_MUL_W || code == INSTR_LSHIFT_MEM_TO_MEM || code == INSTR_LSHIFT_NO_C_MEM_TO_MEM ||
        code == INSTR_LSHIFT_NO_C_MEM_TO_W || code == INSTR_LSHIFT_VAL_TO_W)
      return true;
  return false;
}

// A variable index is multiplied by the element size before the sum.
TEST_F(AdditiveLinkTest, AVariableIndexIsMultipliedFirst) {
  CVar* p = Pointer("p", 16);
  CVar* i = Var("i", 8);
  auto po = VarOp(p);
  auto io = VarOp(i);
  COpResult pointer(Int(16, false), 1);
  CPlusOperation sum(io.get(), po.get(), &pointer, false);
  std::unique_ptr<COperand> scaled(sum.generate(1, 1));
  CVar* c = Pointer("c", 8);
  auto co = VarOp(c);
  CPlusOperation bytes(io.get(), co.get(), &pointer, false);
  std::unique_ptr<COperand> plain(bytes.generate(1, 1));
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(scaled, nullptr);
  std::vector<uint32_t> codes = Codes(scaled.get());
  EXPECT_TRUE(Scales(codes));
  codes = Codes(plain.get());
  EXPECT_FALSE(Scales(codes));
}

// p - i and p -= i on an int pointer multiply i by 2 first; p - q of two
// int pointers shifts the byte difference right by one into an int, and as
// a condition only tests the bytes.
TEST_F(AdditiveLinkTest, AVariableIndexTakenOffIsMultipliedFirst) {
  CVar* p = Pointer("p", 16);
  CVar* q = Pointer("q", 16);
  CVar* i = Var("i", 8);
  auto po = VarOp(p);
  auto qo = VarOp(q);
  auto io = VarOp(i);
  auto multiplies = [](const COperand* code) {
    return Scales(Codes(code));
  };
  COpResult pointer(Int(16, false), 1);
  CMinusBitOperation difference(io.get(), po.get(), &pointer, false);
  std::unique_ptr<COperand> d(difference.generate(1, 1));
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(multiplies(d.get()));
  CMinusassignBitOperation step(io.get(), po.get(), nullptr, true);
  std::unique_ptr<COperand> s(step.generate(1, 1));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(multiplies(s.get()));
  COpResult word(Int(16, true), 0);
  CMinusBitOperation pointers(qo.get(), po.get(), &word, false);
  std::unique_ptr<COperand> elements(pointers.generate(1, 1));
  ASSERT_NE(elements, nullptr);
  auto halves = [](const COperand* code) {
    for (uint32_t c : Codes(code))
      if (c == INSTR_RSHIFT_MEM_TO_MEM || c == INSTR_RSHIFT_NO_C_MEM_TO_MEM ||
          c == INSTR_ARITH_RSHIFT_MEM_TO_MEM || c == INSTR_RSHIFT_NO_C_MEM_TO_W ||
          c == INSTR_ARITH_RSHIFT_MEM_TO_W || c == INSTR_RSHIFT_VAL_TO_W)
        return true;
    return false;
  };
  EXPECT_TRUE(halves(elements.get()));
  EXPECT_EQ(elements->data_type, Int(16, true));
  COpResult condition;
  condition.InitTargets(AllocObjectId(), AllocObjectId());
  CMinusBitOperation differ(qo.get(), po.get(), &condition, false);
  std::unique_ptr<COperand> test(differ.generate(1, 1));
  ASSERT_NE(test, nullptr);
  EXPECT_FALSE(halves(test.get()));
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
