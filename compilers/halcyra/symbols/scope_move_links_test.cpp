// A scope given another owner (a function declared into its unit, an
// instance of a template) finds its symbols through the new owner, whether
// it had looked outwards before or a scope inside it had stepped over it,
// and the scopes that never were inside it keep their answers.
#include "symbols/scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "symbols/function.h"

namespace tarvix {
namespace halcyra {
namespace {

struct Unit {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  DatatypePtr integer = global->find_type("int", false);
  VarPtr Var(const ScopePtr& scope, const char* name) {
    return scope->add_var(std::make_shared<CVar>(SourceRange(), name, integer));
  }
  ScopePtr Block(const ScopePtr& owner) {
    return make_type<CScope>(SourceRange(), nullptr, owner, kNoContainer);
  }
};

TEST(ScopeMoveLinks, EachWayOfHavingLookedOutwardsFollowsTheNewOwner) {
  // The moved scope looked outwards itself; a block inside stepped over
  // it; a block inside stopped at it, since it holds the name.
  enum Before { kOwnLookUp, kSteppedOver, kStoppedAt };
  for (Before before : {kOwnLookUp, kSteppedOver, kStoppedAt}) {
    SCOPED_TRACE(before);
    Unit first, second;
    VarPtr old_y = first.Var(first.global, "y");
    VarPtr new_y = second.Var(second.global, "y");
    ScopePtr old_home = first.Block(first.global);
    ScopePtr new_home = second.Block(second.global);
    ScopePtr moved = first.Block(old_home);
    ScopePtr inside = first.Block(moved);
    ScopePtr bystander = first.Block(old_home);
    VarPtr own_z = before == kStoppedAt ? first.Var(moved, "z") : nullptr;
    EXPECT_EQ(bystander->find_var("y", true), old_y);
    if (before == kOwnLookUp) EXPECT_EQ(moved->find_var("y", true), old_y);
    if (before != kOwnLookUp) EXPECT_EQ(inside->find_var("y", true), old_y);
    if (before == kStoppedAt) EXPECT_EQ(inside->find_var("z", true), own_z);
    moved->set_parent(new_home);
    EXPECT_EQ(moved->find_var("y", true), new_y);
    EXPECT_EQ(inside->find_var("y", true), new_y);
    EXPECT_EQ(inside->get_global_scope(), second.global);
    if (before == kStoppedAt) EXPECT_EQ(inside->find_var("z", true), own_z);
    EXPECT_EQ(bystander->find_var("y", true), old_y);
    EXPECT_EQ(bystander->get_global_scope(), first.global);
  }
}

TEST(ScopeMoveLinks, AFunctionAddedToTheUnitAnswersForItsBlocks) {
  // An instance is made with one owner and stored in the unit's scope.
  Unit unit;
  ScopePtr maker = unit.Block(unit.global);
  auto function = std::make_shared<CFunction>(SourceRange(), "g", maker, unit.integer, false,
                                              false);
  ScopePtr body = unit.Block(function);
  VarPtr in_maker = unit.Var(maker, "w");
  EXPECT_EQ(function->find_var("w", true), in_maker);
  EXPECT_EQ(body->get_function(), function);
  ASSERT_EQ(unit.global->add_function(function), function);
  EXPECT_EQ(function->get_parent(), unit.global);
  EXPECT_EQ(function->find_var("w", true), nullptr);
  EXPECT_EQ(body->find_var("w", true), nullptr);
  EXPECT_EQ(body->get_function(), function);
  EXPECT_EQ(body->get_global_scope(), unit.global);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
