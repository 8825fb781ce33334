/*
 * Checks prepare_function and the function symbols around it: signature texts, special names,
 * fixed addresses, the registered passes and function pointer types. Every test builds a global
 * scope of its own, so symbols never carry over from one to the next. The registered passes do,
 * since they sit in one slot shared by the whole process. A test that fills the slot therefore
 * empties it again at its end, because its callbacks hold references to locals that die with the
 * test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "symbols/symbol_test_support.h"
#include "symbols/template_context.h"
#include "symbols/type_text.h"

namespace tarvix {
namespace halcyra {
namespace {

using test::At;
using test::Function;
using test::Messages;

TEST(Functions, SignatureTexts) {
  auto global = make_global_scope(SourceRange());
  auto f = Function(global, "f", "void", {});
  f->add_param(std::make_shared<CVar>(SourceRange(), "a", global->find_type("int", false)),
               boost::none);
  f->add_param(std::make_shared<CVar>(SourceRange(), "b", global->find_type("char", false)),
               boost::none);
  EXPECT_EQ(f->get_signature_text(), "void f(int a, char b)");
  EXPECT_EQ(Function(global, "g", "int", {})->get_signature_text(), "int g()");
  // Two parameters take the indexes 0 and 1, so 2 is the first one past the end and must answer
  // null.
  EXPECT_EQ(f->get_param_var(2), nullptr);
}

TEST(Functions, MainAndInterruptNames) {
  auto global = make_global_scope(SourceRange());
  bool high = false;
  EXPECT_TRUE(is_interrupt_function(*Function(global, "interrupt", "void", {}), &high));
  EXPECT_TRUE(high);
  // The flag is still true from the call before, so the false below shows that the call writes it
  // for the low name too.
  EXPECT_TRUE(is_interrupt_function(*Function(global, "interrupt_low", "void", {}), &high));
  EXPECT_FALSE(high);
  // The comparison minds case, and for main below it takes the whole name, not a prefix.
  EXPECT_FALSE(is_interrupt_function(*Function(global, "Interrupt", "void", {}), &high));
  EXPECT_TRUE(is_main_function(*Function(global, "main", "void", {})));
  EXPECT_FALSE(is_main_function(*Function(global, "mainly", "void", {})));
}

TEST(FunctionPreparation, AnUndefinedFunctionIsNotResolvedYet) {
  auto global = make_global_scope(SourceRange());
  // Without set_has_body the function counts as undefined, and preparation stops before any pass
  // runs.
  auto f = global->add_function(Function(global, "f", "void", {}));
  // Starts as true so that the false checked at the end can only come from the call.
  bool prepared = true;
  EXPECT_EQ(
      Messages([&] { prepared = prepare_function(f, At("a.c", 8).begin, nullptr, nullptr, {}); }),
      "a.c(8):  error: function 'f' is not resolved yet\n");
  EXPECT_FALSE(prepared);
}

// A name is replaced by a number only if the function's parent knows a constant of that name with
// an integer value. ORIGIN is 0x100 and becomes 256. HALF is 0.5, which is no integer, so an error
// is printed and the name stays. NOWHERE finds no constant and stays without a message.
TEST(FunctionPreparation, FixedAddressesNamedByConstants) {
  auto global = make_global_scope(SourceRange());
  global->add_constant(SourceRange(), "ORIGIN", global->find_type("int", false),
                       const_value(int64_t{0x100}));
  global->add_constant(SourceRange(), "HALF", global->find_type("float", false), const_value(0.5));
  struct Case {
    const char* name;
    AddressValue after;
    const char* message;
  } cases[] = {
      {"ORIGIN", AddressValue(uint32_t{256}), ""},
      {"HALF", AddressValue(std::string("HALF")),
       "a.c(2):  error: failed to evaluate function fixed address 'HALF'\n"},
      {"NOWHERE", AddressValue(std::string("NOWHERE")), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = global->add_function(Function(global, c.name, "void", {}, At("a.c", 2)));
    f->set_has_body();
    f->set_fixed_address(std::string(c.name));
    EXPECT_EQ(Messages([&] { prepare_function(f, my_position_iterator(), nullptr, nullptr, {}); }),
              c.message);
    EXPECT_TRUE(f->get_fixed_address() == c.after);
  }
}

TEST(FunctionPreparation, PassesRunOnceAcrossThreadsAndARecursiveCallReturns) {
  auto global = make_global_scope(SourceRange());
  auto f = global->add_function(Function(global, "f", "void", {}));
  f->set_has_body();
  std::atomic<int> runs{0};
  // The visitor is called per unit, so without this single unit the count would stay at 0.
  f->add_unit(SUnit{kScopeUnit, nullptr, nullptr,
                    make_type<CScope>(SourceRange(), "body", nullptr, kNoContainer), nullptr});
  SPreparationPasses passes;
  // The nested call can take the pass lock because prepare_function copies the passes and frees
  // the lock before running them. It has to answer true at once instead of waiting for the
  // preparation it is itself a part of.
  passes.stat_visitor = [&](const FunctionPtr& prepared, const std::shared_ptr<IContext>&,
                            const SUnit&) {
    ++runs;
    // An inline function calling itself prepares itself again meanwhile.
    EXPECT_TRUE(prepare_function(prepared, my_position_iterator(), nullptr, nullptr, {}));
    // Keeps the first preparation busy long enough for the other thread to arrive in the middle of
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  };
  register_preparation_pass(passes);
  std::vector<std::thread> threads;
  for (int i = 0; i < 2; ++i)
    threads.emplace_back(
        [&] { EXPECT_TRUE(prepare_function(f, my_position_iterator(), nullptr, nullptr, {})); });
  for (auto& thread : threads) thread.join();
  // Comes after the joins, since a thread still preparing would need the visitor.
  register_preparation_pass({});
  // Three calls reach prepare_function, one from each thread and one from inside the visitor, yet
  // the single unit is visited once.
  EXPECT_EQ(runs.load(), 1);
  EXPECT_TRUE(f->is_prepared());
}

// Inside an instantiation the types are substituted first, through a copy
// of the global scope's map that is stored back with what the pass added;
// then every unit of the function is visited in order. Outside one the map
// is left alone.
TEST(FunctionPreparation, TypeSubstitutionThenEveryUnitInOrder) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto character = global->find_type("char", false);
  auto templ =
      create_template_scope(SourceRange(), global, "g",
                            {std::make_shared<template_type_param>(SourceRange(), "T", nullptr)});
  auto placeholder = templ->find_type("T", false);
  // One entry to begin with, T to int, which is the 1 in the expected "substitute instance 1".
  global->set_type_map({{placeholder, integer}});
  std::vector<std::string> seen;
  SPreparationPasses passes;
  passes.substitute_types = [&](const FunctionPtr& function, const std::shared_ptr<IContext>&,
                                CScope::TypeMap* map) {
    seen.push_back("substitute " + function->get_name() + " " + std::to_string(map->size()));
    EXPECT_EQ(map->front().second, integer);
    // Goes into the copy only; the global scope sees it once run_type_substitution stores the map
    // back.
    map->emplace_back(character, integer);
  };
  passes.stat_visitor = [&](const FunctionPtr& function, const std::shared_ptr<IContext>&,
                            const SUnit& unit) {
    seen.push_back("unit " + function->get_name() + " " + unit.scope->get_name());
  };
  register_preparation_pass(passes);
  auto in_instance = std::make_shared<IContext>();
  // An empty context is treated like none and skips the substitution, so the call has to be begun
  // for the pass to run.
  ASSERT_TRUE(in_instance->begin_call(
      global, At("t.c", 1), {integer},
      {std::make_shared<template_type_param>(SourceRange(), "T", nullptr)}));
  for (const char* name : {"plain", "instance"}) {
    auto f = global->add_function(Function(global, name, "void", {}));
    f->set_has_body();
    for (const char* block : {"first", "second"})
      f->add_unit(SUnit{kScopeUnit, nullptr, nullptr,
                        make_type<CScope>(SourceRange(), block, nullptr, kNoContainer), nullptr});
    // Only the first preparation differs between the two functions. The second passes the context
    // for "plain" as well, and still nothing is substituted, as that function is already prepared.
    const bool instance = std::string(name) == "instance";
    EXPECT_TRUE(
        prepare_function(f, my_position_iterator(), instance ? in_instance : nullptr, nullptr, {}));
    // Prepared once: a second preparation visits nothing.
    EXPECT_TRUE(prepare_function(f, my_position_iterator(), in_instance, nullptr, {}));
  }
  register_preparation_pass({});
  EXPECT_EQ(seen, (std::vector<std::string>{"unit plain first", "unit plain second",
                                            "substitute instance 1", "unit instance first",
                                            "unit instance second"}));
  // The entry set at the start plus the one added for "instance". A substitution for "plain" would
  // have added a third.
  EXPECT_EQ(global->get_type_map().size(), 2u);
}

TEST(FunctionPointerTypes, ParametersAndTheSharedReturnVariable) {
  auto global = make_global_scope(SourceRange());
  auto type = [&](const char* name) { return global->find_type(name, false); };
  // A lone void stands for an empty parameter list, while void next to another type is kept and
  // counted, as the size of 2 below shows.
  EXPECT_TRUE(create_fptr_type(SourceRange(), global, type("void"), {type("void")}, nullptr)
                  ->get_params()
                  .empty());
  EXPECT_EQ(
      create_fptr_type(SourceRange(), global, type("void"), {type("void"), type("int")}, nullptr)
          ->get_params()
          .size(),
      2u);
  // The two types made so far return void, and neither has created the shared variable.
  EXPECT_FALSE(global->find_var("$ret", false));
  auto fp = create_fptr_type(SourceRange(), global, type("char"), {type("int")}, nullptr);
  // With a null name the type is named after its return and parameter types.
  EXPECT_EQ(fp->get_name(), make_fptr_type_name(*type("char"), {type("int")}));
  create_fptr_type(SourceRange(), global, type("long"), {}, "named");
  create_fptr_type(SourceRange(), global, type("char"), {}, nullptr);
  VarPtr result = global->find_var("$ret", false);
  ASSERT_TRUE(result);
  // The variable is shared by the pointer types returning char, long and char again. It takes the
  // 32 bits of the long and does not shrink when the last char asks for 8.
  EXPECT_EQ(result->get_storage_type()->get_size(), 32);
  // A function's own return variable keeps its own width.
  auto narrow = Function(global, "n", "char", {});
  EXPECT_EQ(narrow->find_var("$ret", false)->get_storage_type()->get_size(), 8);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
