#include "codegen/access_path.h"

#include <gtest/gtest.h>

#include "codegen/harness/codegen_test_support.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {
namespace {

using AccessPathTest = CodegenTest;

TEST_F(AccessPathTest, ConstantMemberOffsetIsAPlainVariableOperand) {
  CVar* s = Var("s", 32);
  CAccessPath path(s, Int(8, false), 0, 0, 0, 0, nullptr, nullptr, 24);
  std::unique_ptr<COperand> out(path.Generate(1, 2, nullptr));
  ASSERT_TRUE(out);
  EXPECT_EQ(out->kind, kOperandVar);
  EXPECT_EQ(out->var, s);
  EXPECT_EQ(out->byte_offset, 24);
  EXPECT_TRUE(out->list1.empty());
  EXPECT_EQ(path.done, 1);
}

TEST_F(AccessPathTest, AddressOfAConstantPathTakesTheVariablesAddress) {
  GetModelSettings().PointerSize = 2;
  CVar* s = Var("s", 32);
  CAccessPath path(s, Int(8, false), 0, 0, 0, 0, nullptr, nullptr, 8);
  path.address_flag = 1;
  std::unique_ptr<COperand> out(path.Generate(1, 2, nullptr));
  ASSERT_TRUE(out);
  ASSERT_EQ(out->list1.size(), 4u);
  EXPECT_EQ(out->list1[0].code, INSTR_ADDR_HIGH_TO_W);
  EXPECT_EQ(out->pointer_level, 1);
}

TEST_F(AccessPathTest, ConditionTestsTheValueAgainstZero) {
  CVar* v = Var("v", 8);
  COpResult condition;
  condition.InitTargets(AllocObjectId(), AllocObjectId());
  CAccessPath path(v, Int(8, false), 0, 0, 0, 0, nullptr, nullptr, 0);
  std::unique_ptr<COperand> out(path.Generate(1, 2, &condition));
  ASSERT_TRUE(out);
  ASSERT_FALSE(out->list1.empty());
  uint32_t target = 0;
  bool jumps_false = false;
  for (const SInstr& r : out->list1)
    if (GetJumpTarget(r, &target) && target == condition.target1) jumps_false = true;
  EXPECT_TRUE(jumps_false);
}

TEST_F(AccessPathTest, VariableIndexGoesThroughFsr0) {
  GetModelSettings().PointerSize = 2;
  CVar* a = global->AddVar("a", Int(8, false), 0, nullptr, nullptr);
  DimensionList dims = {10};
  a->SetDimensions(&dims, nullptr, 0);
  CVar* i = Var("i", 8);
  CAccessPath path(a, Int(8, false), 0, 0, 0, 1, NewCodeOperand(), NewVarOperand(i, nullptr, 0),
                   0);
  EXPECT_EQ(path.status, 1);
  std::unique_ptr<COperand> out(path.Generate(1, 2, nullptr));
  ASSERT_TRUE(out);
  EXPECT_EQ(out->access_flag2, 1);
  // FSR0 gets a's address, then the index is added into FSR0L.
  bool loads_fsr0l = false, reads_index = false;
  for (const SInstr& r : out->list1) {
    if (r.kind == kRecordRegister && r.operand == kRegFSR0L) loads_fsr0l = true;
    if (r.kind == kRecordRegister && r.operand == i->id) reads_index = true;
  }
  EXPECT_TRUE(loads_fsr0l);
  EXPECT_TRUE(reads_index);
  EXPECT_TRUE(OperandUsesFsr0(out.get(), 0));
  EXPECT_FALSE(OperandUsesFsr0(nullptr, 0));
}

TEST_F(AccessPathTest, FewerDimensionsThanIndexLevelsStartsWithADereference) {
  CVar* p = global->AddVar("p", Int(8, false), 1, nullptr, nullptr);
  CAccessPath path(p, Int(8, false), 0, 0, 0, 1, nullptr, nullptr, 4);
  ASSERT_FALSE(path.steps.empty());
  EXPECT_EQ(path.steps[0].kind, kStepDeref);
  EXPECT_EQ(path.status, 2);
  std::unique_ptr<COperand> out(path.Generate(1, 2, nullptr));
  ASSERT_TRUE(out);
  EXPECT_EQ(out->access_flag2, 1);
  // Less than a byte after the dereference leaves FSR0 where it is: the
  // last record is the store into FSR0L (or FSR0H after it).
  ASSERT_FALSE(out->list1.empty());
  EXPECT_NE(out->list1.back().code, INSTR_INC_MEM);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
