// Look-ups from deep inside nested blocks step over the blocks that hold
// nothing of what is looked for; a symbol stored later in a block that was
// stepped over, or a block moved to another owner, must still be found.
#include "symbols/scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "symbols/function.h"
#include "symbols/template.h"

namespace tarvix {
namespace halcyra {
namespace {

// global -> f -> blocks[0] -> ... -> blocks[depth - 1]
struct Nest {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  DatatypePtr integer = global->find_type("int", false);
  FunctionPtr function;
  std::vector<ScopePtr> blocks;
  explicit Nest(int depth) {
    function = global->add_function(
        std::make_shared<CFunction>(SourceRange(), "f", global, integer, false, false));
    ScopePtr owner = function;
    for (int k = 0; k < depth; ++k) {
      blocks.push_back(make_type<CScope>(SourceRange(), nullptr, owner, kNoContainer));
      owner = blocks.back();
    }
  }
  VarPtr Var(const ScopePtr& scope, const char* name) {
    return scope->add_var(std::make_shared<CVar>(SourceRange(), name, integer));
  }
  const ScopePtr& inner() const { return blocks.back(); }
};

TEST(ScopeLinks, AVariableStoredLaterInAPassedBlockIsFound) {
  Nest nest(60);
  VarPtr outer = nest.Var(nest.global, "x");
  EXPECT_EQ(nest.inner()->find_var("x", true), outer);
  EXPECT_EQ(nest.blocks[30]->find_var("x", true), outer);
  VarPtr middle = nest.Var(nest.blocks[10], "x");
  EXPECT_EQ(nest.inner()->find_var("x", true), middle);
  EXPECT_EQ(nest.blocks[5]->find_var("x", true), outer);
  VarPtr nearer = nest.Var(nest.blocks[40], "x");
  EXPECT_EQ(nest.inner()->find_var("x", true), nearer);
  EXPECT_EQ(nest.blocks[30]->find_var("x", true), middle);
  EXPECT_EQ(nest.blocks[10]->find_var("x", false), middle);
  EXPECT_EQ(nest.blocks[11]->find_var("x", false), nullptr);
}

// Workers compiling other units store symbols meanwhile, which makes the
// ways out of every unit stale over and over: each still finds its own.
TEST(ScopeLinks, UnitsOnSeveralThreadsEachFindTheirOwnSymbols) {
  std::vector<std::thread> workers;
  std::vector<int> wrong(4, 0);
  for (size_t w = 0; w < wrong.size(); ++w)
    workers.emplace_back([w, &wrong] {
      Nest nest(30);
      VarPtr nearest = nest.Var(nest.global, "x");
      for (const ScopePtr& block : nest.blocks) {
        if (nest.inner()->find_var("x", true) != nearest) ++wrong[w];
        nearest = nest.Var(block, "x");
        if (nest.inner()->find_var("x", true) != nearest) ++wrong[w];
        if (nest.inner()->get_function() != nest.function) ++wrong[w];
      }
    });
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(wrong, std::vector<int>(wrong.size(), 0));
}

TEST(ScopeLinks, TypesFunctionsAndTheOwnersAnswersThroughBlocks) {
  Nest nest(40);
  EXPECT_EQ(nest.inner()->get_function(), nest.function);
  EXPECT_EQ(nest.inner()->get_global_scope(), nest.global);
  EXPECT_EQ(nest.inner()->find_type("int", true), nest.integer);
  EXPECT_EQ(nest.inner()->find_functions("f", true), std::vector<FunctionPtr>{nest.function});
  auto local = make_type<CScope>(SourceRange(), "s", nest.blocks[20], kStructContainer);
  nest.blocks[20]->add_type(local);
  EXPECT_EQ(nest.inner()->find_type("s", true), local);
  EXPECT_EQ(nest.blocks[19]->find_type("s", true), nullptr);
  auto inner_function = nest.blocks[3]->add_function(
      std::make_shared<CFunction>(SourceRange(), "f", nest.blocks[3], nest.integer, false, false));
  EXPECT_EQ(nest.inner()->find_functions("f", true),
            (std::vector<FunctionPtr>{inner_function, nest.function}));
}

// A scope asked for the same type name again answers with what is there
// now: after a type of the name was stored on the way out, after the way
// out moved to another owner, and after the type was removed.
TEST(ScopeLinks, ATypeAskedForAgainIsTheOneThereNow) {
  Nest nest(10);
  Nest other(3);
  const ScopePtr& inner = nest.inner();
  EXPECT_EQ(inner->find_type("s", true), nullptr);
  auto near = make_type<CScope>(SourceRange(), "s", nest.blocks[4], kStructContainer);
  nest.blocks[4]->add_type(near);
  auto there = make_type<CScope>(SourceRange(), "s", other.blocks[1], kStructContainer);
  other.blocks[1]->add_type(there);
  EXPECT_EQ(inner->find_type("s", false), nullptr);
  EXPECT_EQ(inner->find_type("s", true), near);
  EXPECT_EQ(inner->find_type("s", true), near);
  nest.blocks[6]->set_parent(other.blocks[2]);
  EXPECT_EQ(inner->find_type("s", true), there);
  EXPECT_EQ(nest.blocks[5]->find_type("s", true), near);
  other.blocks[1]->remove_type(*there);
  EXPECT_EQ(inner->find_type("s", true), nullptr);
}

TEST(ScopeLinks, ATemplateSetOnAPassedBlockIsSeenInsideAndDepthsCountEveryBlock) {
  Nest nest(30);
  EXPECT_EQ(nest.inner()->get_template(), nullptr);
  auto templ = std::make_shared<ITemplate>();
  nest.blocks[12]->set_template(templ);
  EXPECT_EQ(nest.inner()->get_template(), templ);
  EXPECT_EQ(nest.blocks[11]->get_template(), nullptr);
  ScopePtr primary = nest.global->add_template(
      create_template_scope(SourceRange(), nest.global, "T", TemplateParams()));
  // blocks[29] is 31 scopes inside the global scope (30 blocks and f).
  auto found = nest.inner()->find_templates("T", true, 0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].first, primary);
  EXPECT_EQ(found[0].second, 31);
  EXPECT_TRUE(nest.inner()->has_template_name("T", true));
  EXPECT_FALSE(nest.inner()->has_template_name("T", false));
}

TEST(ScopeLinks, ABlockMovedToAnotherOwnerLooksUpThere) {
  Nest nest(20);
  Nest other(5);
  VarPtr here = nest.Var(nest.blocks[2], "y");
  VarPtr there = other.Var(other.blocks[1], "y");
  EXPECT_EQ(nest.inner()->find_var("y", true), here);
  nest.blocks[10]->set_parent(other.blocks[4]);
  EXPECT_EQ(nest.inner()->find_var("y", true), there);
  EXPECT_EQ(nest.inner()->get_function(), other.function);
  EXPECT_EQ(nest.inner()->get_global_scope(), other.global);
}

// A scope given another owner (a function declared into its unit, an
// instance of a template) finds its symbols through the new owner, whether
// it had looked outwards before or a scope inside it had stepped over it,
// and the scopes that never were inside it keep their answers.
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

TEST(ScopeLinks, EachWayOfHavingLookedOutwardsFollowsTheNewOwner) {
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

TEST(ScopeLinks, AFunctionAddedToTheUnitAnswersForItsBlocks) {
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

TEST(ScopeLinks, AnsweredBeforeAMoveTheGlobalScopeAndItsIntegerTypesFollowIt) {
  // A scope asked over and over keeps its answers until its way out or a
  // type list changes.
  Unit first, second;
  ScopePtr home = first.Block(first.global);
  ScopePtr moved = first.Block(home);
  EXPECT_EQ(moved->get_global_scope(), first.global);
  DatatypePtr first_byte = moved->find_integer_type(8, false);
  ASSERT_TRUE(first_byte);
  EXPECT_EQ(first_byte, first.global->find_type("unsigned char", false));
  moved->set_parent(second.global);
  EXPECT_EQ(moved->get_global_scope(), second.global);
  DatatypePtr second_byte = moved->find_integer_type(8, false);
  EXPECT_EQ(second_byte, second.global->find_type("unsigned char", false));
  EXPECT_NE(second_byte, first_byte);
  EXPECT_EQ(home->find_integer_type(8, false), first_byte);
  EXPECT_EQ(moved->find_integer_type(8, false), second_byte);
  ASSERT_TRUE(second.global->remove_type(*second_byte));
  EXPECT_NE(moved->find_integer_type(8, false), second_byte);
  EXPECT_EQ(moved->find_integer_type(8, false), second.global->find_type("unsigned char", false));
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
