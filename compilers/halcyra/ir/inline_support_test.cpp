/*
 * Checks the inline expansion helpers on small hand-built scopes, functions and code operands, and
 * in a last test the operand list and member look-up of operations along with the type queries.
 */
#include "ir/inline_support.h"

#include <gtest/gtest.h>

#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "symbols/function.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

TEST(InlineSupport, OnlyPairsNamingAParameterAreSeeded) {
  auto global = make_global_scope(SourceRange());
  auto callee = std::make_shared<CFunction>(SourceRange(), "g", global, nullptr, false, false);
  std::vector<VarPtr> params;
  for (const char* name : {"a", "b", "c"}) {
    params.push_back(std::make_shared<CVar>(SourceRange(), name, global->find_type("int", false)));
    callee->add_param(params.back(), boost::none);
  }
  SCloneMap clones;
  SeedParameterClones({}, clones, callee);
  uint32_t found = 0;
  EXPECT_FALSE(clones.Find(params[0]->get_id(), &found));
  // Pairs are (caller's variable id, parameter index): 7 replaces the parameter at index 0, while
  // index 5 is past the three parameters, so 9 must leave no trace in either direction of the map.
  SeedParameterClones({{7, 0}, {9, 5}}, clones, callee);
  ASSERT_TRUE(clones.Find(params[0]->get_id(), &found));
  EXPECT_EQ(found, 7u);
  for (size_t i = 1; i < params.size(); ++i) EXPECT_FALSE(clones.Find(params[i]->get_id(), &found));
  EXPECT_FALSE(clones.FindSource(9, &found));
}

TEST(InlineSupport, ExpandedCodeTakesTheCallersPosition) {
  // An operand with no code yet must come through stamping without gaining a record.
  OperandPtr operand = MakeTypedCodeOperand(nullptr, 1, 1);
  StampCodePosition(operand, 3, 120);
  EXPECT_TRUE(operand->get_code().empty());
  InstrList code(2);
  // One record starts with a different file number, which shows that stamping overwrites a
  // position already set.
  code[1].file_id = 8;
  operand->set_code(code);
  StampCodePosition(operand, 3, 120);
  for (const SInstr& record : operand->get_code()) {
    EXPECT_EQ(record.file_id, 3u);
    EXPECT_EQ(record.line, 120);
  }
}

TEST(OperationQueries, OperandListMemberAndKinds) {
  auto global = make_global_scope(SourceRange());
  auto sum = std::make_shared<CAddOperation>(MakeIntOperand(1, global, 1, 1),
                                             MakeIntOperand(2, global, 1, 1));
  EXPECT_TRUE(sum->HasNoOperands());
  auto first = MakeIntOperand(3, global, 1, 1);
  auto second = MakeIntOperand(4, global, 1, 1);
  sum->AddOperand(first);
  sum->AddOperand(second);
  // Dropping zero operands changes nothing, and the drop of one that follows must take the front
  // of the list, leaving `second`.
  sum->DropFirstOperands(0);
  EXPECT_EQ(sum->get_operands().size(), 2u);
  sum->DropFirstOperands(1);
  ASSERT_EQ(sum->get_operands().size(), 1u);
  EXPECT_EQ(sum->get_operands()[0], second);
  sum->DropFirstOperands(1);
  EXPECT_TRUE(sum->HasNoOperands());
  // More than the list holds empties it.
  sum->AddOperand(first);
  sum->AddOperand(second);
  sum->DropFirstOperands(5);
  EXPECT_TRUE(sum->HasNoOperands());

  auto aggregate = make_type<CScope>(SourceRange(), "S", global, kStructContainer);
  auto member = aggregate->add_member(
      std::make_shared<CVar>(SourceRange(), "m", global->find_type("int", false)));
  CMemberOperation access(MakeIdOperand("s", 1, 1), "m", 1, 1, 0);
  // Without an object type there is no scope to search, so the member is not found until
  // SetObjectType supplies the aggregate.
  EXPECT_EQ(access.FindMember(), nullptr);
  access.SetObjectType(aggregate);
  EXPECT_EQ(access.FindMember(), member);

  for (uint32_t kind : {0u, 104u, 105u, 199u}) EXPECT_FALSE(IsScopeTypeKind(kind)) << kind;
  for (uint32_t kind : {200u, 201u}) EXPECT_TRUE(IsScopeTypeKind(kind)) << kind;
  // The aggregate declares no int of its own; the look-up reaches the global scope around it.
  EXPECT_EQ(FindTypeForName("int", aggregate), global->find_type("int", false));
  EXPECT_EQ(FindTypeForName("nothing", aggregate), nullptr);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
