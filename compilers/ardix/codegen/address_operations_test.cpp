#include "codegen/address_operations.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "codegen/harness/codegen_test_support.h"
#include "model/function.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {
namespace {

class AddressOperationsTest : public CodegenTest {
 protected:
  CFunction* Function(const std::string& name) {
    auto* f = new CFunction(AllocObjectId(), name, Int(8, false), 0, nullptr);
    return global->AddFunction(f);
  }
};

TEST_F(AddressOperationsTest, VariableAddressTakesOneRecordPairPerPointerByte) {
  struct Case {
    int pointer_bytes;
    std::vector<uint32_t> codes;
  } cases[] = {
      {2, {INSTR_ADDR_HIGH_TO_W, INSTR_W_TO_MEM, INSTR_ADDR_TO_W, INSTR_W_TO_MEM}},
      {1, {INSTR_ADDR_TO_W, INSTR_W_TO_MEM}},
  };
  for (const Case& c : cases) {
    GetModelSettings().PointerSize = c.pointer_bytes;
    CVar* v = Var("v", 16);
    auto op = VarOp(v);
    COpResult want(Int(16, false), 1);
    CVarAddrOperation address(op.get(), &want, 0);
    std::unique_ptr<COperand> out(address.generate(1, 5));
    ASSERT_TRUE(out) << c.pointer_bytes;
    ASSERT_EQ(out->list1.size(), c.codes.size());
    for (size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(out->list1[i].code, c.codes[i]);
    // The address bytes name the variable itself, the high one first.
    EXPECT_EQ(out->list1[0].operand, v->id);
    EXPECT_EQ(out->pointer_level, 1);
    EXPECT_EQ(out->data_type, Int(16, false));
    global->RemoveVar(v);
  }
}

TEST_F(AddressOperationsTest, AddressOfBitIsAnError) {
  CVar* b = global->AddVar("b", Type("bit"), 0, nullptr, nullptr);
  ASSERT_TRUE(b);
  auto op = VarOp(b);
  COpResult want(Type("bit"), 1);
  CVarAddrOperation address(op.get(), &want, 0);
  EXPECT_EQ(address.generate(1, 7), nullptr);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("can not get address of a 'bit' variable"),
            std::string::npos);
}

TEST_F(AddressOperationsTest, DirectCallIsOneCallRecord) {
  CFunction* f = Function("f");
  CCallOperation call(nullptr, nullptr, f->id, false);
  std::unique_ptr<COperand> out(call.generate(1, 3));
  ASSERT_TRUE(out);
  ASSERT_EQ(out->list1.size(), 1u);
  EXPECT_EQ(out->list1[0].code, INSTR_CALL);
  EXPECT_EQ(out->list1[0].operand, f->id);
}

TEST_F(AddressOperationsTest, CallThroughPointerStoresItInANewByte) {
  CDataType* fptr = Int(8, false);  // any type the scope finds by id
  CVar* p = Var("p", 8);
  auto op = VarOp(p);
  size_t before = global->variables.size();
  CCallOperation call(op.get(), nullptr, fptr->id, true);
  std::unique_ptr<COperand> out(call.generate(1, 3));
  ASSERT_TRUE(out);
  ASSERT_EQ(global->variables.size(), before + 1);
  CVar* through = global->variables.back();
  EXPECT_EQ(through->function_id, fptr->id);
  EXPECT_EQ(through->param_number, 255);
  ASSERT_EQ(out->list1.size(), 3u);
  EXPECT_EQ(out->list1[0].code, INSTR_MEM_TO_W);
  EXPECT_EQ(out->list1[0].operand, p->id);
  EXPECT_EQ(out->list1[1].code, INSTR_W_TO_MEM);
  EXPECT_EQ(out->list1[1].operand, through->id);
  EXPECT_EQ(out->list1[2].code, INSTR_CALL);
  EXPECT_EQ(out->list1[2].kind, kRecordFunctionAddress);
  EXPECT_EQ(out->list1[2].operand, fptr->id);

  CCallOperation unknown(op.get(), nullptr, 0x7FFFFFF0u, true);
  EXPECT_EQ(unknown.generate(1, 3), nullptr);
}

TEST_F(AddressOperationsTest, IndirectPreparationLoadsFsr0) {
  struct Case {
    int pointer_bytes;
    size_t records;
  } cases[] = {{2, 3}, {1, 2}};
  for (const Case& c : cases) {
    GetModelSettings().PointerSize = c.pointer_bytes;
    CVar* v = Var("w", 32);
    auto op = VarOp(v);
    CIndirectPrepareOperation prepare(op.get(), nullptr, 16);
    std::unique_ptr<COperand> out(prepare.generate(1, 2));
    ASSERT_TRUE(out);
    ASSERT_EQ(out->list1.size(), c.records);
    const SInstr& low = out->list1[c.records - 2];
    EXPECT_EQ(low.code, INSTR_ADDR_TO_W);
    EXPECT_EQ(low.byte_index, 2);
    EXPECT_EQ(out->list1.back().code, INSTR_W_TO_MEM);
    EXPECT_EQ(out->list1.back().operand, kRegFSR0L);
    EXPECT_EQ(out->access_flag2, 1);
    global->RemoveVar(v);
  }
}

TEST_F(AddressOperationsTest, FunctionAddressIsOneByteLiteral) {
  CFunction* f = Function("g");
  COpResult want;
  want.InitKind(kResultFromOperands);
  CFuncAddrOperation address(f->id, &want);
  EXPECT_EQ(want.kind, kResultTyped);
  EXPECT_EQ(want.data_type, f->GetType());
  EXPECT_TRUE(f->called_indirectly);
  std::unique_ptr<COperand> out(address.generate(1, 4));
  ASSERT_TRUE(out);
  ASSERT_EQ(out->list1.size(), 2u);
  EXPECT_EQ(out->list1[0].code, INSTR_NUM_TO_W);
  EXPECT_EQ(out->list1[0].kind, kRecordFunctionAddress);
  EXPECT_EQ(out->list1[0].operand, f->id);

  EXPECT_THROW(CFuncAddrOperation(0x7FFFFFF0u, nullptr), std::logic_error);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
