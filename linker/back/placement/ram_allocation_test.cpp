// The RAM pass over the call tree: overlaid locals, threads that never
// share bytes, the interrupt context areas and the overflow result.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "linker/back/calls/call_tree.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/object_model.h"
#include "linker/model/ram_blocks.h"
#include "linker/model/register_file.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {
namespace {

using STACK_MANAGER::CCallBranch;
using STACK_MANAGER::CVarsPop;
using STACK_MANAGER::CVarsPush;

// Builds small call trees by hand, runs the RAM pass over them and checks which addresses the
// variables get. Start chooses the core and empties the call root and the RAM allocations, which
// live outside the fixture, so TearDown empties them again. A test then adds functions, variables
// and, where calls matter, nodes whose push and pop elements mark when a local is live. Allocate
// has to follow, because it works on that tree and on the variable table.
class RamAllocationTest : public LinkTest {
 protected:
  void TearDown() override {
    CallRoot().Reset();
    ResetRamAllocations();
    LinkTest::TearDown();
  }
  void Start(int core) {
    Reset(core);
    CallRoot().Reset();
    ResetRamAllocations();
  }
  // An unplaced array of `bytes` bytes: a local of `owner` when given.
  CObjVar* Array(const std::string& name, uint16_t bytes, CObjFunction* owner = nullptr) {
    CObjVar* var = AddVar(name, 0xFFFFFFFF);
    var->SetDimensionCount(1);
    var->SetDimension(0, bytes);
    if (owner) {
      var->global = 0;
      var->function_id = owner->id;
    }
    return var;
  }
  // A thread-root node (a thread of its own) under the root.
  CCallBranch* ThreadRoot(CObjFunction* f, uint32_t thread) {
    CCallBranch* node = CallRoot().NewNode(f, thread);
    CallRoot().elements.push_back(node);
    return node;
  }
  // A function already in the tree keeps its one node, and a further caller only gets a link to
  // it. A new node takes the caller's thread. Links are appended, so the order of Callee calls is
  // the order of the calls in the tree.
  CCallBranch* Callee(CCallBranch* caller, CObjFunction* f) {
    CCallBranch* node = CallRoot().FindNode(f->id);
    if (!node) node = CallRoot().NewNode(f, caller->thread);
    caller->elements.push_back(node);
    return node;
  }
  // A function whose local is live over its whole body, around `calls`.
  void Body(CCallBranch* node, CObjVar* local, std::initializer_list<CCallBranch*> calls = {}) {
    // Callees go between the push and the pop, so that the local is live while they run. Calls
    // linked to the node beforehand through Callee would lie in front of the push, outside the
    // local's life.
    node->elements.push_back(new CVarsPush({local}));
    for (CCallBranch* callee : calls) node->elements.push_back(callee);
    node->elements.push_back(new CVarsPop({local}));
  }
  bool Allocate() { return tree_.AllocateRam(*vars_); }
  CCallTree tree_;
};

TEST_F(RamAllocationTest, LocalsOfFunctionsCalledInTurnShareBytes) {
  Start(kPic18);
  CObjFunction* main = AddFunction("main", 0x20000001);
  CObjFunction* a = AddFunction("a", 0x20000002);
  CObjFunction* b = AddFunction("b", 0x20000003);
  CObjVar* x = Array("x", 10, a);
  CObjVar* y = Array("y", 10, b);
  CCallBranch* m = ThreadRoot(main, 0);
  Callee(m, a);
  Callee(m, b);
  Body(CallRoot().FindNode(a->id), x);
  Body(CallRoot().FindNode(b->id), y);
  ASSERT_TRUE(Allocate());
  EXPECT_TRUE(x->IsPlaced());
  EXPECT_EQ(x->GetAddress(), y->GetAddress());
}

TEST_F(RamAllocationTest, CallerLocalsStayTakenDuringItsCalls) {
  Start(kPic18);
  CObjFunction* main = AddFunction("main", 0x20000001);
  CObjFunction* a = AddFunction("a", 0x20000002);
  CObjFunction* b = AddFunction("b", 0x20000003);
  CObjVar* x = Array("x", 10, a);
  CObjVar* y = Array("y", 10, b);
  CCallBranch* m = ThreadRoot(main, 0);
  CCallBranch* na = Callee(m, a);
  // The node for b is made without Callee, because Body links it between the push and the pop of
  // x. Callee would put the call into a's elements at once, before x is live.
  CCallBranch* nb = CallRoot().NewNode(b, 0);
  Body(nb, y);
  Body(na, x, {nb});
  ASSERT_TRUE(Allocate());
  // Taking the smaller address from the larger keeps the unsigned difference from wrapping,
  // whichever local comes first. Both arrays take 10 bytes, so starts at 0 and 10 pass, while 0
  // and 5 would overlap and fail.
  EXPECT_GE(y->GetAddress() > x->GetAddress() ? y->GetAddress() - x->GetAddress()
                                              : x->GetAddress() - y->GetAddress(),
            10u);
}

TEST_F(RamAllocationTest, ThreadsAndGlobalsNeverShareBytes) {
  Start(kPic18);
  CObjFunction* main = AddFunction("main", 0x20000001);
  CObjFunction* isr = AddFunction("interrupt", 0x20000002);
  CObjFunction* shared = AddFunction("s", 0x20000003);
  CObjVar* g = Array("g", 8);
  CObjVar* m_local = Array("m", 6, main);
  CObjVar* i_local = Array("i", 6, isr);
  CObjVar* s_local = Array("sl", 6, shared);
  CCallBranch* m = ThreadRoot(main, 0);
  CCallBranch* i = ThreadRoot(isr, 1);
  // The shared function has a thread of its own, placed by its own root.
  CCallBranch* s = ThreadRoot(shared, 2);
  Body(m, m_local, {s});
  Body(i, i_local, {s});
  Body(s, s_local);
  tree_.interrupt = isr;
  ASSERT_TRUE(Allocate());
  const CObjVar* all[] = {g, m_local, i_local, s_local, FindVarById(0xF8000000)};
  for (const CObjVar* p : all)
    for (const CObjVar* q : all) {
      if (p == q) continue;
      const bool apart = p->GetLastAddress() < q->GetAddress() || q->GetLastAddress() < p->GetAddress();
      EXPECT_TRUE(apart) << p->name << " meets " << q->name;
    }
  // Only the interrupt area of 4 bytes and the global g of 8 count here, 96 bits in all; the 18
  // bytes of the locals are left out.
  EXPECT_EQ((4u + 8u) * 8u, tree_.global_ram_bits);
}

// One core with its settings and the areas it should give. int1_bytes is the size expected of the
// first area, int1b tells whether the extra 3-byte one exists, and low adds the interrupt_low
// handler, which brings a 7-byte area of its own.
struct ContextCase {
  int core;
  bool no_shadow, no_context, low;
  uint16_t int1_bytes;  // 0: no area
  bool int1b;
};

class ContextAreaTest : public RamAllocationTest, public ::testing::WithParamInterface<ContextCase> {};

TEST_P(ContextAreaTest, AreasTakeRamEveryBankReaches) {
  const ContextCase& c = GetParam();
  Start(c.core);
  Settings().isr_no_shadow = c.no_shadow;
  Settings().isr_no_context = c.no_context;
  tree_.interrupt = AddFunction("interrupt", 0x20000002);
  if (c.low) tree_.interrupt_low = AddFunction("interrupt_low", 0x20000003);
  ASSERT_TRUE(Allocate());
  CObjVar* int1 = FindVarById(0xF8000000);
  if (c.int1_bytes) {
    ASSERT_TRUE(int1->IsPlaced());
    EXPECT_EQ(c.int1_bytes, int1->GetByteSize());
    EXPECT_TRUE(int1->fixed_address);
    EXPECT_TRUE(RegisterFile().IsUnbanked(int1->GetAddress()));
    EXPECT_TRUE(RegisterFile().IsUnbanked(int1->GetLastAddress()));
    if (c.core == kPic16) {
      EXPECT_GE(int1->GetAddress(), 0x70u);
      EXPECT_LE(int1->GetAddress(), 0x7Fu);
    }
  } else {
    EXPECT_FALSE(int1->IsPlaced());
  }
  // int1 and int2 can be looked up even when they get no RAM, so the test asks whether they are
  // placed. int1b exists only in the cases that need it, and FindVar gives null in the others.
  CObjVar* int1b = FindVar(0xF8000001);
  EXPECT_EQ(c.int1b, int1b != nullptr);
  if (int1b) {
    EXPECT_TRUE(int1b->IsPlaced());
    EXPECT_EQ(3u, int1b->GetByteSize());
    EXPECT_FALSE(int1b->fixed_address);
  }
  CObjVar* int2 = FindVarById(0xF8000002);
  EXPECT_EQ(c.low, int2->IsPlaced());
  if (c.low) {
    EXPECT_EQ(7u, int2->GetByteSize());
    EXPECT_TRUE(RegisterFile().IsUnbanked(int2->GetAddress()));
    if (int1->IsPlaced()) {
      EXPECT_TRUE(int2->GetAddress() > int1->GetLastAddress() || int2->GetLastAddress() < int1->GetAddress());
    }
  }
  // Context areas count as global RAM. PIC18 with both handlers and a 4-byte first area gives 8 *
  // (4 + 7) = 88 bits, and the PIC16 case gives 8 * 1 + 24 = 32.
  EXPECT_EQ(8u * (c.int1_bytes + (c.low ? 7u : 0u)) + (c.int1b ? 24u : 0u), tree_.global_ram_bits);
}

// The fifth case shows that no_context drops the first area but not the second: with no_shadow and
// low also set, 7 bytes remain, 56 bits.
INSTANTIATE_TEST_SUITE_P(Cores, ContextAreaTest,
                         ::testing::Values(ContextCase{kPic18, false, false, false, 4, false},
                                           ContextCase{kPic18, true, false, false, 7, false},
                                           ContextCase{kPic18, false, true, false, 0, false},
                                           ContextCase{kPic18, false, false, true, 4, false},
                                           ContextCase{kPic18, true, true, true, 0, false},
                                           ContextCase{kPic16, false, false, false, 1, true},
                                           ContextCase{kPic16Ext, false, false, false, 0, false}));

TEST_F(RamAllocationTest, GlobalsNoBankHoldsEndInTheOverflowArea) {
  Start(kPic16);
  // Bank 2 with the common RAM mirrored into it holds 112 bytes.
  CObjVar* buf = Array("buf", 120);
  CObjVar* small = Array("small", 4);
  // A failed pass still hands out addresses: buf is 8 bytes too long for that bank and goes to the
  // overflow area, while small still finds ordinary RAM.
  EXPECT_FALSE(Allocate());
  EXPECT_GE(buf->GetAddress(), kRamOverflowStart);
  EXPECT_LT(small->GetAddress(), kRamOverflowStart);
  EXPECT_GT(RegisterFile().CountOverflowUsed(), 0);
}

TEST_F(RamAllocationTest, ParametersTakeRamAndCallerStandInsDoNot) {
  Start(kPic18);
  CObjFunction* main = AddFunction("main", 0x20000001);
  CObjFunction* f = AddFunction("f", 0x20000002);
  // Both carry the owner flag: the parameter in f's list, the stand-in in
  // main's scope.
  CObjVar* param = new CObjVar(NextVarId(), "p", 0xF0000001, 0, f->id, 0);
  f->parameters.AddVar(param);
  CObjVar* stand_in = Array("p", 1, main);
  stand_in->function_id = f->id;
  stand_in->parameter_flags |= 0x08;
  ASSERT_TRUE(IsArgumentPlaceholder(*stand_in));
  ASSERT_FALSE(IsArgumentPlaceholder(*param));
  CCallBranch* m = ThreadRoot(main, 0);
  m->elements.push_back(new CVarsPush({param, stand_in}));
  m->elements.push_back(new CVarsPop({param, stand_in}));
  ASSERT_TRUE(Allocate());
  EXPECT_TRUE(param->IsPlaced());
  EXPECT_FALSE(stand_in->IsPlaced());
}

TEST_F(RamAllocationTest, RemoveVarsForgetsEveryVariableOfTheList) {
  Start(kPic18);
  CObjVar* p = Array("p", 2);
  CObjVar* q = Array("q", 2);
  VarTable().RemoveVars({p, q});
  // Variables are found by id and, for globals, by name, so both ways are tried: a name left
  // behind would still lead to the removed variable.
  EXPECT_EQ(nullptr, FindVar(p->id));
  EXPECT_EQ(nullptr, FindVar(q->id));
  EXPECT_EQ(nullptr, VarTable().LookupGlobal("p"));
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
