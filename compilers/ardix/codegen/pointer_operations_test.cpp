#include "codegen/pointer_operations.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "codegen/harness/codegen_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using PointerOperationsTest = CodegenTest;

// A two-byte pointer adds a bank record in front of the two that move the low byte through W into
// FSR0L. Counting from the end finds those two in both cases: index 0 of 2 or 1 of 3 reads p, and
// the last one writes FSR0L.
TEST_F(PointerOperationsTest, DereferenceOfAPointerVariable) {
  struct Case {
    int pointer_bytes;
    std::vector<uint32_t> codes;
  } cases[] = {
      {1, {INSTR_MEM_TO_W, INSTR_W_TO_MEM}},
      {2, {INSTR_INDIRECT_BANK, INSTR_MEM_TO_W, INSTR_W_TO_MEM}},
  };
  for (const Case& c : cases) {
    GetModelSettings().PointerSize = c.pointer_bytes;
    CVar* p = global->AddVar("p", Int(16, false), 1, nullptr, nullptr);
    auto op = VarOp(p);
    CPrimaryPointerOperation deref(op.get());
    std::unique_ptr<COperand> out(deref.generate(1, 2));
    ASSERT_TRUE(out);
    ASSERT_EQ(out->list1.size(), c.codes.size());
    for (size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(out->list1[i].code, c.codes[i]);
    EXPECT_EQ(out->list1.back().operand, kRegFSR0L);
    EXPECT_EQ(out->list1[c.codes.size() - 2].operand, p->id);
    EXPECT_EQ(out->access_flag2, 1);
    EXPECT_EQ(out->data_type, Int(16, false));
    // The next turn adds a variable named p again, so this one leaves the scope first.
    global->RemoveVar(p);
  }
}

TEST_F(PointerOperationsTest, StackedPointerKeepsItsHighByteUntilFsr0lIsSet) {
  GetModelSettings().PointerSize = 2;
  CVar* p = global->AddVar("p", Int(8, false), 1, nullptr, nullptr);
  auto op = VarOp(p);
  op->access_flag2 = 1;
  // The high byte goes to one new temporary in the scope; being the newest variable it is last in
  // the list, which gives its id below.
  size_t before = global->variables.size();
  CPrimaryPointerOperation deref(op.get());
  std::unique_ptr<COperand> out(deref.generate(1, 2));
  ASSERT_TRUE(out);
  ASSERT_EQ(global->variables.size(), before + 1);
  uint32_t q = global->variables.back()->id;
  ASSERT_EQ(out->list1.size(), 6u);
  EXPECT_EQ(out->list1[0].code, INSTR_INC_MEM);
  EXPECT_EQ(out->list1[0].operand, kRegFSR0L);
  // POSTDEC0 reads the high byte and steps FSR0 back to the low byte in one access, so INDF0 in
  // record 3 reads the low byte.
  EXPECT_EQ(out->list1[1].operand, kRegPOSTDEC0);
  EXPECT_EQ(out->list1[2].operand, q);
  EXPECT_EQ(out->list1[3].operand, kRegINDF0);
  EXPECT_EQ(out->list1[4].operand, kRegFSR0L);
  EXPECT_EQ(out->list1[5].code, INSTR_INDIRECT_BANK);
  EXPECT_EQ(out->list1[5].operand, q);
  EXPECT_EQ(op->access_flag2, 1);  // restored after the expansion
}

TEST_F(PointerOperationsTest, ConditionOnTheValueBehindFsr0) {
  struct Case {
    int bits;
    std::vector<uint32_t> registers;
  } cases[] = {
      {8, {kRegINDF0}},
      {16, {kRegPOSTINC0, kRegPOSTDEC0}},
      {32, {kRegPOSTINC0, kRegPOSTINC0, kRegPOSTINC0, kRegINDF0}},
  };
  for (const Case& c : cases) {
    CVar* v = Var("v", c.bits);
    auto op = VarOp(v);
    op->access_flag2 = 1;
    COpResult condition;
    condition.InitTargets(11, 12);  // the false target first
    CPointerFromOperation test(op.get(), &condition, 0);
    std::unique_ptr<COperand> out(test.generate(1, 2));
    ASSERT_TRUE(out) << c.bits;
    size_t n = c.registers.size();
    // The reads are followed by the skip and the jump, hence more than n records.
    ASSERT_GT(out->list1.size(), n) << c.bits;
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(out->list1[i].operand, c.registers[i]) << c.bits;
    // A zero value leaves for the false target.
    uint32_t target = 0;
    EXPECT_TRUE(GetJumpTarget(out->list1.back(), &target)) << c.bits;
    EXPECT_EQ(target, 11u) << c.bits;
    global->RemoveVar(v);
  }
}

TEST_F(PointerOperationsTest, ConditionWithoutConditionResultIsAnInternalFault) {
  CVar* v = Var("v", 16);
  auto op = VarOp(v);
  CPointerFromOperation test(op.get(), nullptr, 0);
  // The fault is reported before the throw, so the message is there although generate() never
  // returns.
  EXPECT_THROW(test.generate(1, 2), std::logic_error);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0].find("internal error: error #218. Please report to "), 0u);
}

TEST_F(PointerOperationsTest, Fsr0hTransfersOnlyWithWidePointers) {
  CVar* h = Var("h", 8);
  auto op = VarOp(h);
  GetModelSettings().PointerSize = 1;
  std::unique_ptr<COperand> get(CGetHiPtrValueOperation(op.get(), 0).generate(1, 2));
  std::unique_ptr<COperand> set(CSetHiPtrValueOperation(op.get(), 0).generate(1, 2));
  ASSERT_TRUE(get && set);
  EXPECT_TRUE(get->list1.empty());
  EXPECT_TRUE(set->list1.empty());

  // The same operand now gives two records each way, through W: the variable and FSR0H swap places
  // between get and set.
  GetModelSettings().PointerSize = 2;
  get.reset(CGetHiPtrValueOperation(op.get(), 0).generate(1, 2));
  set.reset(CSetHiPtrValueOperation(op.get(), 0).generate(1, 2));
  ASSERT_TRUE(get && set);
  ASSERT_EQ(get->list1.size(), 2u);
  EXPECT_EQ(get->list1[0].operand, kRegFSR0H);
  EXPECT_EQ(get->list1[1].operand, h->id);
  ASSERT_EQ(set->list1.size(), 2u);
  EXPECT_EQ(set->list1[0].operand, h->id);
  EXPECT_EQ(set->list1[1].operand, kRegFSR0H);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
