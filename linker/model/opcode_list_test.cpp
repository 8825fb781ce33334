/*
 * Checks the opcode list on small hand-built PIC18 sequences: jump chaining, sizes and searches,
 * insertion order, variable renaming and literal resolution. Each test hands its opcodes to a
 * local list, which deletes them at the end, so the raw pointers kept for checking are valid only
 * while their element stays in the list.
 */
#include "linker/model/opcode_list.h"

#include <gtest/gtest.h>

#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

class OpcodeListTest : public LinkTest {
 protected:
  // The core is set before each test because the expected sizes depend on it: 2 bytes for NOP and
  // RETURN, 4 for MOVFF.
  void SetUp() override { Reset(kPic18); }
};

TEST_F(OpcodeListTest, ChainGotosRetargetsAndStops) {
  COpcodeList list;
  GOTO* first = new GOTO(kPos, 1u, 0);
  list.PushBack(first);
  list.PushBack(new NOP(kPos));
  list.PushBack(new LABEL(kPos, U32Operand(1u), 1));
  list.PushBack(new GOTO(kPos, 2u, 0));
  list.PushBack(new LABEL(kPos, U32Operand(2u), 1));
  list.PushBack(new NOP(kPos));
  EXPECT_TRUE(list.ChainGotos());
  EXPECT_EQ(first->GetLabelId(), 2u);
  // The jump now reaches the NOP after label 2, which ends the chain, so a second call finds
  // nothing to do.
  EXPECT_FALSE(list.ChainGotos());
}

TEST_F(OpcodeListTest, ChainGotosReplacesAGotoToAReturn) {
  COpcodeList list;
  list.PushBack(new GOTO(kPos, 1u, 0));
  list.PushBack(new LABEL(kPos, U32Operand(1u), 1));
  list.PushBack(new RETURN(kPos, 1));
  EXPECT_TRUE(list.ChainGotos());
  // Read from the list again, since the original GOTO has been deleted. The operand of 1 checked
  // below shows that the clone keeps the return's settings.
  COPCODE* replaced = list.items().front();
  ASSERT_EQ(replaced->kind(), kRETURN);
  EXPECT_EQ(static_cast<RETURN*>(replaced)->fast.Get(), 1);
  EXPECT_EQ(replaced->size(), 2);
}

TEST_F(OpcodeListTest, ChainGotosLeavesFixedUnoptimisedAndDanglingGotos) {
  COpcodeList list;
  GOTO* fixed = new GOTO(kPos, 1u, 1);
  list.PushBack(fixed);
  list.PushBack(new OPTIMISE_OFF(kPos));
  GOTO* protected_goto = new GOTO(kPos, 1u, 0);
  list.PushBack(protected_goto);
  list.PushBack(new OPTIMISE_ON(kPos));
  // Only a zero-size marker and a label follow label 3, so the search for a target runs off the
  // end and the jump must stay as it is.
  GOTO* dangling = new GOTO(kPos, 3u, 0);
  list.PushBack(dangling);
  list.PushBack(new LABEL(kPos, U32Operand(1u), 1));
  list.PushBack(new GOTO(kPos, 2u, 0));
  list.PushBack(new LABEL(kPos, U32Operand(3u), 1));
  list.PushBack(new SCOPE_END(kPos));
  list.PushBack(new LABEL(kPos, U32Operand(2u), 1));
  EXPECT_FALSE(list.ChainGotos());
  EXPECT_EQ(fixed->GetLabelId(), 1u);
  EXPECT_EQ(protected_goto->GetLabelId(), 1u);
  EXPECT_EQ(dangling->GetLabelId(), 3u);
}

TEST_F(OpcodeListTest, SizesPositionsAndSearches) {
  COpcodeList list;
  list.PushBack(new NOP(kPos));
  list.PushBack(new LABEL(kPos, U32Operand(5u), 1));
  list.PushBack(new MOVFF(kPos, 1u, 0, 2u, 0));
  list.PushBack(new NOP(kPos));
  // NOP 2, label 0, MOVFF 4 and NOP 2 make 8.
  EXPECT_EQ(list.GetCodeSize(), 8);
  auto a = list.begin();
  auto d = std::prev(list.end());
  // Between the two NOPs lie the label and the MOVFF, 0 + 4. With the positions swapped, the walk
  // meets the end and gives 0.
  EXPECT_EQ(list.GetCodeSizeBetween(a, d), 4);
  EXPECT_EQ(list.GetCodeSizeBetween(d, a), 0);
  EXPECT_EQ(list.NextCodeElement(a), std::next(a, 2));
  EXPECT_EQ(list.NextCodeOrLabel(a), std::next(a));
  EXPECT_EQ(list.FindLabel(5), std::next(a));
  EXPECT_EQ(list.FindLabel(6), list.end());

  COpcodeList markers;
  markers.PushBack(new OPTIMISE_OFF(kPos));
  EXPECT_EQ(markers.LastCodeElement(), nullptr);
  EXPECT_FALSE(markers.RemoveOrphanPageSwitches());
  // Without a partner the switch counts as an orphan, while the OPTIMISE_OFF marker has to
  // survive.
  markers.PushBack(new CODEPAGE_SWITCH(nullptr));
  EXPECT_TRUE(markers.RemoveOrphanPageSwitches());
  EXPECT_EQ(markers.size(), 1u);
}

TEST_F(OpcodeListTest, AppendKeepsOrderBeforeTheInsertionPosition) {
  COpcodeList list;
  NOP* last = new NOP(kPos);
  list.PushBack(last);
  // Both new opcodes go in before this fixed position, so they keep their order, and
  // LastCodeElement, starting from there, finds b and not the final NOP.
  list.set_insertion(list.begin());
  NOP* a = new NOP(kPos);
  NOP* b = new NOP(kPos);
  AppendCodeElement(list, a);
  AppendCodeElement(list, b);
  EXPECT_EQ(list.items(), (COpcodeList::Items{a, b, last}));
  EXPECT_EQ(list.LastCodeElement(), b);
}

TEST_F(OpcodeListTest, RenameVariableReplacesRegistersAndParents) {
  CObjVar* old_var = AddVar("old", 0x20);
  CObjVar* new_var = AddVar("new", 0x30);
  CObjVar* member = AddBitVar("m", 0);
  // The flag and the parent id together make CountReferences credit the parent when the member is
  // used.
  member->flags |= 4;
  member->parent_id = old_var->id;
  COpcodeList list;
  MOVFF* move = new MOVFF(kPos, new_var->id, 0, old_var->id, 0);
  ADDWF* add = new ADDWF(kPos, old_var->id, 0, 1);
  BSF* set = new BSF(kPos, member->id, 0, 0);
  list.PushBack(move);
  list.PushBack(add);
  list.PushBack(set);
  list.RenameVariable(old_var, new_var);
  EXPECT_EQ(move->GetSecondRegisterId(), new_var->id);
  EXPECT_EQ(add->GetRegisterId(), new_var->id);
  EXPECT_EQ(member->parent_id, new_var->id);
  list.CountReferences();
  EXPECT_EQ(new_var->reference_count, 4u);  // MOVFF twice, ADDWF, and as the member's parent
}

TEST_F(OpcodeListTest, ReturnLabelLiteralsAndTaskIds) {
  CObjFunction* task = AddFunction("Task1", 0x10000070);
  COpcodeList list;
  MOVLW* number = new MOVLW(kPos, 0);
  MOVLW* task_id = new MOVLW(kPos, static_cast<int32_t>(task->id), kLiteralFunctionId);
  list.PushBack(number);
  list.PushBack(new LABEL(kPos, U32Operand(40u), 3));
  // Placed after the label so that the first MOVLW is the nearest one before it and this one is
  // left to ResolveTaskIds.
  list.PushBack(task_id);
  list.SetReturnLabelLiterals({{40u, 6u}});
  list.ResolveTaskIds({{task->id, 2u}});
  EXPECT_EQ(number->literal.Get(), 6);
  EXPECT_EQ(task_id->literal.Get(), 2);
  EXPECT_EQ(task_id->literal_kind.Get(), kLiteralNumber);
  EXPECT_EQ(IndexOf({4, 5, 6}, 6), 2);
  EXPECT_EQ(IndexOf({4}, 7), -1);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
