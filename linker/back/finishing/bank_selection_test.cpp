// Bank selection: the plain form and the analysed one with its walk, entry
// and exit banks and the never-returns warning.
#include "linker/back/finishing/bank_selection.h"

#include <gtest/gtest.h>

#include <sstream>

#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

class BankSelectionTest : public LinkTest {
 protected:
  void TearDown() override {
    ResetNeverReturningFunctions();
    LinkTest::TearDown();
  }
  COPCODE* Store(CObjVar* var) { return new MOVWF(kPos, U32Operand(var->id), I32Operand(0)); }
  // FUNCTION_BEGIN, the code, RETURN, FUNCTION_END.
  void Body(COpcodeList& list, CObjFunction* f, std::vector<COPCODE*> code) {
    list.PushBack(new FUNCTION_BEGIN(kPos, f));
    for (COPCODE* op : code) list.PushBack(op);
    list.PushBack(new RETURN(kPos, 0));
    list.PushBack(new FUNCTION_END(kPos, f));
  }
  // The sizes of the BANK elements in order.
  std::vector<int> BankSizes(COpcodeList& list) {
    std::vector<int> sizes;
    for (COPCODE* op : list)
      if (op->kind() == kBANK) sizes.push_back(op->size());
    return sizes;
  }
};

TEST_F(BankSelectionTest, SecondAccessToTheSameBankNeedsNothing) {
  Reset(kPic16);
  CObjVar* a = AddVar("a", 0xA0);
  CObjVar* b = AddVar("b", 0xA1);
  CObjFunction* f = AddFunction("f", 0x10000700);
  COpcodeList list;
  Body(list, f, {Store(a), Store(b)});
  AddBankSwitching(list, 1);
  EXPECT_EQ((std::vector<int>{2, 0}), BankSizes(list));
  EXPECT_EQ(-1, f->entry_bank);
  EXPECT_EQ(1, f->exit_bank);
  EXPECT_EQ(0, f->exit_pending);
}

TEST_F(BankSelectionTest, OnlyTheBitsThatDifferAreSet) {
  Reset(kPic16);
  struct Case {
    int bank, unknown;
    const char* text;
  };
  const Case cases[] = {{0, 0, "\tBSF STATUS, RP1\n"}, {3, 0, "\tBCF STATUS, RP0\n"}, {2, 0, ""}};
  for (const Case& c : cases) {
    BANK bank(kPos, 2);
    bank.SetBankChange(c.bank, c.unknown);
    EXPECT_EQ(c.text, Text(bank)) << c.bank;
  }
}

TEST_F(BankSelectionTest, PlainSelectsFullyBeforeEveryAccessButNotBetweenBankOffAndOn) {
  Reset(kPic16);
  CObjVar* a = AddVar("a", 0xA0);
  CObjFunction* f = AddFunction("f", 0x10000700);
  COpcodeList list;
  Body(list, f, {Store(a), Store(a), new BANK_OFF(kPos), Store(a), new BANK_ON(kPos)});
  AddBankSwitching(list, 0);
  EXPECT_EQ((std::vector<int>{2, 2}), BankSizes(list));
  COpcodeList optimised;
  Body(optimised, f, {new BANK_OFF(kPos), Store(a), new BANK_ON(kPos)});
  AddBankSwitching(optimised, 1);
  EXPECT_TRUE(BankSizes(optimised).empty());
}

// Entries of a jump table keep their size: the bank selected before the
// computed jump serves them, at every level.
TEST_F(BankSelectionTest, NoSelectsInsideJumpTables) {
  Reset(kPic16);
  CObjVar* a = AddVar("a", 0xA0);
  CObjFunction* f = AddFunction("f", 0x10000700);
  for (int level : {0, 1}) {
    COpcodeList list;
    Body(list, f,
         {Store(a), new JMP_TABLE_BEGIN(kPos), new JMP_TABLE_ENTRY(kPos), Store(a), new RETURN(kPos, 0),
          new JMP_TABLE_ENTRY(kPos), Store(a), new RETURN(kPos, 0), new JMP_TABLE_END(kPos)});
    AddBankSwitching(list, level);
    const std::string shape = Shape(list);
    EXPECT_EQ(1u, BankSizes(list).size()) << level << ": " << shape;
    const size_t begin = shape.find("JMP_TABLE_BEGIN"), end = shape.find("JMP_TABLE_END");
    EXPECT_EQ(std::string::npos, shape.substr(begin, end - begin).find(" BANK ")) << level << ": " << shape;
  }
}

// A loop in a function that needs no bank at all (access RAM only): the
// walk meets its own state again at the loop's label and stops there.
TEST_F(BankSelectionTest, LoopWithoutBankedAccessEndsItsWalk) {
  Reset(kPic18);
  CObjVar* a = AddVar("a", 0x20);
  CObjFunction* f = AddFunction("f", 0x10000700);
  constexpr uint32_t kLoop = 0xF0FF2001;
  COpcodeList list;
  Body(list, f,
       {new LABEL(kPos, U32Operand(kLoop), 0), Store(a), new BNZ(kPos, U32Operand(kLoop)), new RETURN(kPos, 0)});
  std::ostringstream captured;
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  AddBankSwitching(list, 1);
  std::cout.rdbuf(old);
  EXPECT_EQ("", captured.str());
  EXPECT_EQ(-2, f->entry_bank);
  EXPECT_EQ(0, f->exit_pending);
  EXPECT_TRUE(BankSizes(list).empty());
}

// A branch taken before the call that first selects a bank carries the
// caller's bank, unknown here, past that call to the join; the path through
// the call knows the bank there, and the store after the join must still
// select it.
TEST_F(BankSelectionTest, UnknownBankOnOnePathSelectsFullyWhereItJoinsAKnownOne) {
  Reset(kPic18);
  CObjVar* local = AddVar("x", 0x82);
  CObjVar* a = AddVar("a", 0x80);
  CObjVar* b = AddVar("b", 0x81);
  CObjFunction* g = AddFunction("g", 0x10000701);
  COpcodeList callee;
  Body(callee, g, {Store(local)});
  AddBankSwitching(callee, 1);
  ASSERT_EQ(-1, g->entry_bank);
  ASSERT_EQ(0, g->exit_bank);
  CObjFunction* f = AddFunction("f", 0x10000700);
  constexpr uint32_t kJoin = 0xF0FF2002;
  COpcodeList list;
  Body(list, f,
       {new BNZ(kPos, U32Operand(kJoin)), new CALL(kPos, U32Operand(g->id), 0), Store(a),
        new LABEL(kPos, U32Operand(kJoin), 0), Store(b)});
  AddBankSwitching(list, 1);
  const std::vector<int> sizes = BankSizes(list);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(2, sizes.back()) << Shape(list);
}

TEST_F(BankSelectionTest, SelfCallWarnsOnceAndLastParameterGivesTheEntryBank) {
  Reset(kPic16);
  CObjFunction* f = AddFunction("f", 0x10000700);
  std::ostringstream captured;
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  for (int i = 0; i < 2; ++i) {
    COpcodeList list;
    Body(list, f, {new CALL(kPos, U32Operand(f->id), 0)});
    AddBankSwitching(list, 1);
  }
  std::cout.rdbuf(old);
  EXPECT_EQ("Warning: function never returns: 'f'\n", captured.str());

  CObjFunction* g = AddFunction("g", 0x10000701);
  CObjVar* p = new CObjVar(NextVarId(), "p", 0xF0000001, 0, g->id, 1);
  p->address = 0xA5;
  g->parameters.AddVar(p);
  CObjVar* local = AddVar("x", 0xA6);
  COpcodeList callee;
  Body(callee, g, {Store(local)});
  AddBankSwitching(callee, 1);
  EXPECT_EQ(1, g->entry_bank);
  EXPECT_EQ((std::vector<int>{0}), BankSizes(callee));  // bank 1 is known on entry
  CObjFunction* h = AddFunction("h", 0x10000702);
  COpcodeList caller;
  Body(caller, h, {new CALL(kPos, U32Operand(g->id), 0)});
  AddBankSwitching(caller, 1);
  ASSERT_EQ(1u, BankSizes(caller).size());
  for (COPCODE* op : caller)
    if (op->kind() == kBANK) EXPECT_EQ(1, static_cast<BANK*>(op)->bank);
}

TEST_F(BankSelectionTest, EnhancedCoreBanksAbove31GetNone) {
  Reset(kPic16Ext);
  CObjVar* far_var = AddVar("far", 32 * 128 + 0x20);
  CObjVar* near_var = AddVar("near", 31 * 128 + 0x20);
  CObjFunction* f = AddFunction("f", 0x10000700);
  COpcodeList list;
  Body(list, f, {Store(far_var), Store(near_var)});
  std::ostringstream ignored;
  std::streambuf* old = std::cerr.rdbuf(ignored.rdbuf());
  AddBankSwitching(list, 1);
  std::cerr.rdbuf(old);
  ASSERT_EQ(1u, BankSizes(list).size());
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
