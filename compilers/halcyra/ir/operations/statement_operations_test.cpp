/*
 * Builds conditional, jump, label and message operations by hand and checks their dumps, positions
 * and copies. The early tests clone into a null scope with a fresh clone map; the later ones build
 * small scope trees under a global scope and copy them into a target scope. Most copy checks
 * compare pointers: a copied object must differ from its source, while two uses of one source
 * object must meet in one copy. The last two tests call copy_branch_scope with a ScopedWholeClone
 * alive around the call.
 */
#include "ir/operations/statement_operations.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "ir/clone_map.h"
#include "ir/operands/operand_factory.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// Lower-case digits without prefix or padding, as the dumps print an id: 26 gives "1a", shown as
// (0x1a).
std::string Hex(uint32_t id) {
  std::ostringstream out;
  out << std::hex << id;
  return out.str();
}

// Only a thrown std::string is caught; any other type passes through and fails the test. The
// marker at the end keeps a call that throws nothing apart from one that throws an empty text.
std::string Thrown(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::string& text) {
    return text;
  }
  return "<nothing thrown>";
}

// The least operand a conditional can stand on: its generation succeeds without doing anything.
// The conditional reports this operand's line, 44, as its own.
class Condition : public COperand {
 public:
  Condition() : COperand(4, 44) {}
  int get_kind() const override { return kCodeOperand; }
  bool generate(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&, bool,
                const DatatypePtr&) override {
    return true;
  }
};

TEST(StatementOperations, Conditional) {
  auto condition = std::make_shared<Condition>();
  auto labels = std::make_shared<CLabelGroup>();
  auto conditional = std::make_shared<CConditionalOperation>(condition, nullptr, nullptr, labels, true);
  EXPECT_EQ(conditional->get_name(), "operatorif");
  EXPECT_TRUE(conditional->is_conditional());
  EXPECT_EQ(conditional->dump(2), "  conditional\n");
  EXPECT_EQ(conditional->get_source_line(), 44u);
  EXPECT_EQ(conditional->GetOperand(), condition);
  SCloneMap clones;
  auto copy = std::dynamic_pointer_cast<CConditionalOperation>(conditional->clone(clones, nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetLabels(), labels);
  EXPECT_TRUE(copy->is_loop());
  // The very same condition, since no whole clone is alive here; under one, a later test expects a
  // new operand instead.
  EXPECT_EQ(copy->GetOperand(), condition);
}

TEST(StatementOperations, JumpAndLabelDumps) {
  auto named = std::make_shared<CLabel>("L7");
  auto unnamed = std::make_shared<CLabel>();
  CJumpOperation jump(named, 1, 10);
  CLabelOperation place(unnamed, 1, 11);
  EXPECT_EQ(jump.get_name(), "jump");
  EXPECT_EQ(place.get_name(), "label");
  EXPECT_EQ(jump.dump(2), "  jump L7 (0x" + Hex(named->get_id()) + ")");
  EXPECT_EQ(place.dump(0), "label <no name> (0x" + Hex(unnamed->get_id()) + ")");
  // Without a label the id is left out as well, so the dump must test for null before it reads
  // one.
  EXPECT_EQ(CJumpOperation(nullptr, 1, 1).dump(0), "jump <no name>");
  EXPECT_EQ(place.get_source_line(), 11u);
}

TEST(StatementOperations, CopiedJumpNeedsTheClonedLabel) {
  SCloneMap clones;
  auto target = std::make_shared<CLabel>("end");
  auto jump = std::make_shared<CJumpOperation>(target, 1, 10);
  // The map is empty and the scope null, so no clone of the target can be found. The copy has to
  // fail rather than keep jumping to the source's label.
  EXPECT_EQ(Thrown([&] { jump->clone(clones, nullptr); }), "failed to find cloned label");
}

TEST(StatementOperations, CopiedLabelPlacementPlacesACopy) {
  SCloneMap clones;
  auto label = std::make_shared<CLabel>("again");
  label->SetAddress(1, 5);
  auto place = std::make_shared<CLabelOperation>(label, 1, 5);
  // With a null scope AddLabel hands back the label it was given, so the placement still gets its
  // copy although no scope holds it.
  auto copy = std::dynamic_pointer_cast<CLabelOperation>(place->clone(clones, nullptr));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetLabel(), nullptr);
  EXPECT_NE(copy->GetLabel(), label);
  EXPECT_NE(copy->GetLabel()->get_id(), label->get_id());
  EXPECT_EQ(copy->GetLabel()->get_name(), "again");
  EXPECT_TRUE(copy->GetLabel()->GetAddress());
}

TEST(StatementOperations, MessagesKeepArgumentsAndRenderAfresh) {
  SCloneMap clones;
  // One item for each alternative of msg_argument, so the size and the item at index 2 show
  // whether a copy kept them in order.
  std::vector<msg_argument> arguments{std::string("size "), const_value(int64_t(4)),
                                      SConstantName{"N"}, STypeOrFunctionName{"f"}};
  auto error = std::make_shared<CErrorOperation>(3, 33, arguments);
  EXPECT_EQ(error->get_name(), "error");
  EXPECT_EQ(CDisplayOperation(1, 1, {}).get_name(), "display");
  EXPECT_EQ(CInternalErrorOperation(1, 1, {}).get_name(), "internal error");
  EXPECT_EQ(CWarningOperation(1, 1, {}).get_name(), "warning");
  // Sets the text directly, where generate would render and report it; the copy below must not
  // take it over.
  error->SetText("size 4");
  EXPECT_EQ(error->GetText(), "size 4");
  EXPECT_EQ(error->dump(4), "");
  auto copy = std::dynamic_pointer_cast<CErrorOperation>(error->clone(clones, nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetText(), "");
  ASSERT_EQ(copy->GetArguments().size(), 4u);
  EXPECT_EQ(boost::get<SConstantName>(copy->GetArguments()[2]).name, "N");
  EXPECT_EQ(copy->get_source_line(), 33u);
}

TEST(StatementOperations, CopiedBranchHasItsOwnVariablesAndJumpsLandOnThePlacedLabel) {
  const SourceRange nowhere;
  auto global = make_global_scope(nowhere);
  auto function = make_type<CScope>(nowhere, "f", global, kNoContainer);
  auto branch = make_type<CScope>(nowhere, "true", function, kNoContainer);
  auto v = branch->add_var(std::make_shared<CVar>(nowhere, "v", global->find_type("int", false)));
  auto skip = branch->add_label(std::make_shared<CLabel>());
  // The jump stands before the placement, so copying the units in order meets it first. The
  // branch's labels must therefore be cloned before its units, or the jump's copy would throw.
  branch->add_unit(SUnit{kOperationUnit, nullptr, std::make_shared<CJumpOperation>(skip, 1, 1), nullptr, nullptr});
  branch->add_unit(SUnit{kOperandUnit, MakeVarOperand(v, true, 1, 2), nullptr, nullptr, nullptr});
  branch->add_unit(SUnit{kOperationUnit, nullptr, std::make_shared<CLabelOperation>(skip, 1, 3), nullptr, nullptr});
  auto inactive = make_type<CScope>(nowhere, "false", function, kNoContainer);
  // An inactive branch is copied as no scope at all, not as an empty one.
  inactive->set_active(false);
  auto conditional = std::make_shared<CConditionalOperation>(
      std::make_shared<Condition>(), branch, inactive, std::make_shared<CLabelGroup>(), false);

  auto target = make_type<CScope>(nowhere, "f copy", global, kNoContainer);
  SCloneMap clones;
  auto copy = std::dynamic_pointer_cast<CConditionalOperation>(conditional->clone(clones, target));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetFalseBranch(), nullptr);
  auto copied = copy->GetTrueBranch();
  ASSERT_TRUE(copied);
  EXPECT_NE(copied, branch);
  EXPECT_EQ(copied->get_parent(), target);
  auto copied_v = copied->find_var("v", false);
  ASSERT_TRUE(copied_v);
  EXPECT_NE(copied_v, v);
  auto units = copied->get_units();
  ASSERT_EQ(units.size(), 3u);
  auto jump = std::dynamic_pointer_cast<CJumpOperation>(units[0].operation);
  auto use = std::dynamic_pointer_cast<CVarOperand>(units[1].operand);
  auto place = std::dynamic_pointer_cast<CLabelOperation>(units[2].operation);
  ASSERT_TRUE(jump && use && place);
  EXPECT_EQ(use->GetVar(), copied_v);
  EXPECT_NE(jump->GetLabel(), skip);
  // Were the placement to make a second copy of the label, the jump would lead to one that is
  // never placed.
  EXPECT_EQ(jump->GetLabel(), place->GetLabel());
}

// A whole copy copies a branch that is also a unit of its scope once. A
// copy that remembers only what a first copy of the same block reached
// again keeps that sharing, and still gives every other object a copy of
// its own; so does one that makes a scope's units when they are asked for,
// and a branch never asked for keeps its units unmade.
TEST(StatementOperations, WholeCopyRemembersWhatItReachesAgain) {
  const SourceRange nowhere;
  auto global = make_global_scope(nowhere);
  auto block = make_type<CScope>(nowhere, "block", global, kNoContainer);
  auto branch = make_type<CScope>(nowhere, "true", block, kNoContainer);
  const OperandPtr seven = MakeIntOperand(7, global, 1, 2);
  branch->add_unit(SUnit{kOperandUnit, seven, nullptr, nullptr, nullptr});
  const OperandPtr condition = MakeIntOperand(1, global, 1, 1);
  auto conditional = std::make_shared<CConditionalOperation>(
      condition, branch, nullptr, std::make_shared<CLabelGroup>(), false);
  block->add_unit(
      SUnit{kOperandUnit, MakeCodeOperand(conditional, 1, 1), nullptr, nullptr, nullptr});
  // The second way to the branch: the conditional in the unit before already holds it.
  block->add_unit(SUnit{kScopeUnit, nullptr, nullptr, branch, nullptr});

  // The condition's branch and the scope unit after it, in a copy.
  auto parts = [](const ScopePtr& copy) {
    const std::vector<SUnit> units = copy->get_units();
    // EXPECT with null fallbacks, because ASSERT cannot be used in a lambda that returns a value;
    // the caller asserts on the pair.
    EXPECT_EQ(units.size(), 2u);
    auto code = units.size() == 2 ? units[0].operand : nullptr;
    auto copied = code ? std::dynamic_pointer_cast<CConditionalOperation>(code->get_operation())
                       : nullptr;
    EXPECT_TRUE(copied);
    return std::make_pair(copied, units.size() == 2 ? units[1].scope : nullptr);
  };

  enum EMode { kEveryObject, kReachedAgain, kWhenAskedFor };
  // Filled in the first mode and read by the other two, so kEveryObject has to come first in the
  // loop.
  auto again = std::make_shared<std::vector<const void*>>();
  for (EMode mode : {kEveryObject, kReachedAgain, kWhenAskedFor}) {
    SCOPED_TRACE(mode == kEveryObject    ? "every object remembered"
                 : mode == kReachedAgain ? "the objects reached again"
                                         : "units made when asked for");
    auto target = make_type<CScope>(nowhere, "f", global, kNoContainer);
    SCloneMap clones;
    ScopePtr copy;
    if (mode == kEveryObject) {
      const ScopedWholeClone whole(8);
      copy = copy_branch_scope(block, clones, target);
      *again = whole.reached_again();
      // Just the branch is met twice; the condition and the seven have one place each.
      EXPECT_EQ(*again, std::vector<const void*>{branch.get()});
      // Both ways to the branch start from the block's own units, so no second scope is involved.
      EXPECT_FALSE(whole.reached_across_scopes());
    } else if (mode == kReachedAgain) {
      const ScopedWholeClone whole(again.get());
      copy = copy_branch_scope(block, clones, target);
    } else {
      const SDeferredCopy deferred{0, again};
      const ScopedWholeClone whole(deferred);
      copy = copy_branch_scope(block, clones, target);
      ASSERT_TRUE(copy);
      // Has to be checked before parts, whose get_units call makes the block's units.
      EXPECT_TRUE(copy->has_deferred_units());
    }
    ASSERT_TRUE(copy);
    // The mode's ScopedWholeClone has ended by now, so deferred units are made after it and must
    // still keep the sharing.
    auto [copied, unit] = parts(copy);
    ASSERT_TRUE(copied && unit);
    EXPECT_NE(unit, branch);
    EXPECT_EQ(copied->GetTrueBranch(), unit);
    EXPECT_NE(copied->GetOperand(), condition);
    // Asking the block for its units leaves the branch's unmade; the get_units call below makes
    // them.
    EXPECT_EQ(unit->has_deferred_units(), mode == kWhenAskedFor);
    const std::vector<SUnit> inside = unit->get_units();
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_NE(inside[0].operand, seven);
  }
}

// An object that the units of two scopes both reach cannot be copied with
// one scope's units apart from the other's.
TEST(StatementOperations, WholeCopyTellsAnObjectReachedFromTwoScopes) {
  const SourceRange nowhere;
  auto global = make_global_scope(nowhere);
  const OperandPtr seven = MakeIntOperand(7, global, 1, 2);
  for (bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "one operand in both scopes" : "an operand each");
    auto block = make_type<CScope>(nowhere, "block", global, kNoContainer);
    for (const char* name : {"first", "second"}) {
      auto inner = make_type<CScope>(nowhere, name, block, kNoContainer);
      // Both cases hold the value 7, so the answer must depend on the operand's identity, not on
      // its value.
      inner->add_unit(SUnit{kOperandUnit, shared ? seven : MakeIntOperand(7, global, 1, 2),
                            nullptr, nullptr, nullptr});
      block->add_unit(SUnit{kScopeUnit, nullptr, nullptr, inner, nullptr});
    }
    auto target = make_type<CScope>(nowhere, "f", global, kNoContainer);
    SCloneMap clones;
    const ScopedWholeClone whole(8);
    ASSERT_TRUE(copy_branch_scope(block, clones, target));
    EXPECT_EQ(whole.reached_across_scopes(), shared);
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
