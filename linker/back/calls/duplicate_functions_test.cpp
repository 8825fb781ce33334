// Duplicate template instances and class members: the first stays and
// takes every use of the others.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "linker/back/calls/duplicate_functions.h"
#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

class DuplicateFunctionsTest : public LinkTest {
 protected:
  void SetUp() override {
    Reset(kPic18);
    // Two function pointer types that differ only in their id, for the parameters that must count
    // as equal.
    for (uint32_t id : {0x10000F01u, 0x10000F02u}) {
      auto* type = new CObjDataType;
      type->id = id;
      type->kind = CObjDataType::kFunctionPointer;
      type->bit_size = 16;
      RegisterType(type);
      // `types_` owns the type, while the type table is given the plain pointer.
      types_.emplace_back(type);
    }
  }
  void TearDown() override {
    blocks_.DeleteAll();
    // The types leave the table while `types_` still keeps them alive; they are freed only with
    // the fixture.
    for (auto& type : types_) VarTable().RemoveDataType(type->id);
    LinkTest::TearDown();
  }
  // An instance of template f with one parameter; its code stores W in a
  // local of its own and returns.
  CObjFunction* Instance(uint32_t param_type, uint32_t thread = 0) {
    CObjFunction* f = AddFunction("f", next_id_f_++);
    // The bit that IsTemplate tests; without it the instance would not be a candidate.
    f->flags = 4;
    f->thread_number = thread;
    // All instances share one depth, so the one created first comes first among the candidates and
    // is kept.
    f->call_info.call_depth = 1;
    f->parameters.AddVar(new CObjVar(NextVarId(), "p", param_type, 0, f->id, 0));
    // Each instance has a local with its own id, so the MOVWF operands differ between instances
    // that must still compare as equal code.
    CObjVar* local = new CObjVar(NextVarId(), "t", 0xF0000001, 0, 0xFFFFFFFF, 0);
    vars_->AddVar(local);
    CCodeBlock& block = blocks_.AddBlock();
    block.BeginFunction(f);
    block.opcodes.PushBack(new MOVWF(kPos, U32Operand(local->id), I32Operand(0)));
    block.opcodes.PushBack(new RETURN(kPos, 0));
    block.EndFunction();
    return f;
  }
  // main calls every function given.
  CCodeBlock& Caller(const std::vector<CObjFunction*>& callees) {
    // This block never goes through BeginFunction, so it is no candidate itself and only has its
    // calls retargeted.
    CCodeBlock& block = blocks_.AddBlock();
    for (CObjFunction* f : callees) block.opcodes.PushBack(new CALL(kPos, U32Operand(f->id), 0));
    return block;
  }
  std::vector<uint32_t> Targets(CCodeBlock& block) {
    std::vector<uint32_t> ids;
    // Works only for blocks made by Caller, since each element must be a label user.
    for (COPCODE* op : block.opcodes) ids.push_back(AsLabelUser(op)->GetLabelId());
    return ids;
  }

  CodeBlocks blocks_;
  std::vector<std::unique_ptr<CObjDataType>> types_;
  uint32_t next_id_f_ = 0x10000300;
};

TEST_F(DuplicateFunctionsTest, TheFirstOfThreeEqualInstancesStays) {
  CObjFunction* a = Instance(0xF0000001);
  CObjFunction* b = Instance(0xF0000001);
  CObjFunction* c = Instance(0xF0000001);
  CCodeBlock& main = Caller({a, b, c});
  Settings().verbose = true;
  testing::internal::CaptureStdout();
  EliminateDuplicateFunctions(blocks_);
  EXPECT_EQ("Message: Template function: 'f' - duplicate eliminated!\n"
            "Message: Template function: 'f' - duplicate eliminated!\n",
            testing::internal::GetCapturedStdout());
  EXPECT_EQ((std::vector<uint32_t>{a->id, a->id, a->id}), Targets(main));
}

TEST_F(DuplicateFunctionsTest, WhatKeepsInstancesApart) {
  CObjFunction* bytes = Instance(0xF0000001);
  CObjFunction* ints = Instance(0xF0000009);       // another parameter type
  CObjFunction* pointer1 = Instance(0x10000F01);
  CObjFunction* pointer2 = Instance(0x10000F02);   // pointers to other function types: equal
  CObjFunction* outside = Instance(0xF0000001, 9999);  // not in the call tree
  CCodeBlock& main = Caller({bytes, ints, pointer1, pointer2, outside});
  testing::internal::CaptureStdout();
  EliminateDuplicateFunctions(blocks_);
  // Verbose is not switched on here, so the merge of `pointer2` into `pointer1` prints nothing;
  // only the call targets show it.
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  // The fourth call goes to `pointer1`. `outside` equals `bytes` in all but its thread number,
  // 9999, and keeps its own call.
  EXPECT_EQ((std::vector<uint32_t>{bytes->id, ints->id, pointer1->id, pointer1->id, outside->id}), Targets(main));
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
