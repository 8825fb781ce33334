/*
 * Exercises how a scope stores function declarations, ties a later declaration to an earlier one,
 * and picks a function for a call. A test builds a global scope, makes functions with the Function
 * helper, passes them to add_function, and then checks the pointers that add_function,
 * find_declaration, find_functions or resolve_call return. Identity of pointers is the main
 * evidence: getting the earlier pointer back means the new declaration was not stored. Messages
 * runs a callable and hands back the text it printed, so diagnostics are compared word for word.
 * The developer setting and the thread's object ids outlive a single call, so tests that use them
 * set or scope them first.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>
#include <vector>

#include "driver/settings.h"
#include "ir/object_id.h"
#include "symbols/symbol_test_support.h"
#include "symbols/template.h"

namespace tarvix {
namespace halcyra {
namespace {

using test::Arguments;
using test::At;
using test::Function;
using test::Messages;
using test::Type;

// One row of the table below: two declarations of f and what adding the second must yield. The row
// is filled by position, so a new field has to go into every initializer in the same order.
struct Redeclaration {
  const char* name;
  const char* first_return;
  std::vector<const char*> first_params;
  bool first_inline, first_system;
  const char* second_return;
  std::vector<const char*> second_params;
  bool second_inline, second_system;
  // True when the second add must return the pointer of the first; false when both must be stored
  // side by side.
  bool same;
  std::string messages;
};

// Qualifiers do not separate functions: a differing inline or system still ties the two and gives
// a warning. A differing return type, parameter type or parameter count makes a second function,
// with no message.
TEST(FunctionContainer, LaterDeclarationsTieToTheEarlierOne) {
  const Redeclaration cases[] = {
      {"prototype then definition", "void", {"int"}, false, false, "void", {"int"}, false, false,
       true, ""},
      {"inline added", "void", {"int"}, false, false, "void", {"int"}, true, false, true,
       "a.c(7):  warning: unexpected 'inline' qualifier in function 'f' declared earlier in "
       "a.c:3\n"},
      {"system dropped", "void", {"int"}, false, true, "void", {"int"}, false, false, true,
       "a.c(7):  warning: missing 'system' qualifier in function 'f' declared earlier in a.c:3\n"},
      {"both differ, system first", "void", {"int"}, true, false, "void", {"int"}, false, true,
       true,
       "a.c(7):  warning: unexpected 'system' qualifier in function 'f' declared earlier in "
       "a.c:3\n"
       "a.c(7):  warning: missing 'inline' qualifier in function 'f' declared earlier in a.c:3\n"},
      {"return types differ", "int", {"int"}, false, false, "char", {"int"}, false, false, false,
       ""},
      {"parameters differ", "void", {"int"}, false, false, "void", {"char"}, false, false, false,
       ""},
      {"parameter counts differ", "void", {"int"}, false, false, "void", {"int", "int"}, false,
       false, false, ""},
  };
  for (const Redeclaration& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scope for each row, since an f left from an earlier row would change both the match
    // and the count.
    auto global = make_global_scope(SourceRange());
    auto first = global->add_function(Function(global, "f", c.first_return, c.first_params,
                                               At("a.c", 3), c.first_inline, c.first_system));
    FunctionPtr second;
    // Just the second add is captured, so the text compared belongs to the redeclaration alone.
    const std::string printed = Messages([&] {
      second = global->add_function(Function(global, "f", c.second_return, c.second_params,
                                             At("a.c", 7), c.second_inline, c.second_system));
    });
    EXPECT_EQ(second == first, c.same);
    // For "return types differ", int f(int) and char f(int) are both kept, so the count is 2; for
    // a tied pair it stays 1.
    EXPECT_EQ(global->find_functions("f", false).size(), c.same ? 1u : 2u);
    EXPECT_EQ(printed, c.messages);
  }
}

// A repeated declaration is dropped quietly unless the developer setting is on, in which case the
// drop is reported.
TEST(FunctionContainer, DeveloperModeNamesTheFunctionNotAdded) {
  auto global = make_global_scope(SourceRange());
  global->add_function(Function(global, "f", "void", {"int"}));
  settings().developer = true;
  const std::string printed =
      Messages([&] { global->add_function(Function(global, "f", "void", {"int"})); });
  // The setting is global, so it is switched back before the last check, which repeats the same
  // add and must print nothing.
  settings().developer = false;
  EXPECT_EQ(printed,
            "--- function 'f' was not added because similar function 'f' already exists ---\n");
  EXPECT_EQ(Messages([&] { global->add_function(Function(global, "f", "void", {"int"})); }), "");
}

// The last argument decides whether enclosing scopes are searched: with true the block finds the
// global f, with false it looks at its own functions and gives null.
TEST(FunctionContainer, DeclarationFoundFromABlock) {
  auto global = make_global_scope(SourceRange());
  auto declared = global->add_function(Function(global, "f", "void", {"int"}));
  auto block = make_type<CScope>(SourceRange(), nullptr, global, kNoContainer);
  auto again = Function(global, "f", "void", {"int"});
  EXPECT_EQ(block->find_declaration(again, nullptr, true), declared);
  EXPECT_EQ(block->find_declaration(again, nullptr, false), nullptr);
}

TEST(FunctionContainer, ADefinitionTakesItsPrototypesPlace) {
  auto global = make_global_scope(SourceRange());
  auto first = global->add_function(Function(global, "f", "void", {"int"}));
  auto other = global->add_function(Function(global, "f", "void", {"char"}));
  auto definition = Function(global, "f", "void", {"int"});
  // The definition takes the slot of the prototype rather than being appended, so the list below
  // is definition, other and not other, definition.
  EXPECT_EQ(global->replace_function(definition, first), definition);
  EXPECT_EQ(global->find_functions("f", false), (std::vector<FunctionPtr>{definition, other}));
  // The first call already displaced the prototype, so there is nothing left to replace and the
  // result is null.
  EXPECT_EQ(global->replace_function(definition, first), nullptr);
}

// All instances share one template and the signature void f(int), so the constant in the
// specialisation record is all that can tell them apart.
TEST(FunctionContainer, InstancesDifferByConstantArguments) {
  auto global = make_global_scope(SourceRange());
  auto templ = std::make_shared<ITemplate>();
  auto integer = global->find_type("int", false);
  // Each call builds a new function and a new record. The last add therefore passes a different
  // object with the value 1 and must still get back the one stored first.
  auto instance = [&](int64_t value) {
    auto function = Function(global, "f", "void", {"int"});
    auto record = std::make_shared<SSpecialisation>();
    record->templ = templ;
    record->arguments.push_back(std::make_shared<CConstant>(SourceRange(), "", integer,
                                                            const_value(value)));
    function->set_specialisation(record);
    return function;
  };
  auto one = global->add_function(instance(1));
  auto two = global->add_function(instance(2));
  EXPECT_NE(one, two);
  EXPECT_EQ(global->add_function(instance(1)), one);
}

// add_function right after a find_declaration that found nothing passes
// over the second match of the same functions, taking the ids that match
// would take: the ids after it are those of the full match.
TEST(FunctionContainer, AddAfterAnUnmatchedFindTakesTheIdsOfTheFullMatch) {
  const std::vector<std::vector<const char*>> added_params = {
      {"int"}, {"signed char"}, {"int", "char"}, {"long", "long"}};
  // What one run leaves behind; the run with the short cut and the run with the full match are
  // compared through it.
  struct SOutcome {
    uint32_t next_id = 0;
    uint32_t taken = 0;
    size_t functions = 0;
    bool stored = false;
  };
  // full: another container's find comes between, so the add matches again.
  auto run = [](const std::vector<const char*>& params, bool full) {
    SOutcome outcome;
    // Both runs open the same id range, so next_id is comparable between them.
    ScopedObjectIdRange range(1000000);
    auto global = make_global_scope(SourceRange());
    auto other = make_global_scope(SourceRange());
    // None of these parameter lists equals one in added_params, so the find below has candidates
    // to compare with but no match to return.
    for (const auto& earlier : std::vector<std::vector<const char*>>{
             {"char"}, {"int", "int"}, {"long", "char"}, {"unsigned char"}})
      global->add_function(Function(global, "f", "void", earlier, At("a.c", 3)));
    auto function = Function(global, "f", "void", params, At("a.c", 7));
    const uint32_t before = ThreadNewIdCount();
    // A match here would leave stored false, which fails the checks on stored below.
    if (global->find_declaration(function, nullptr, false)) return outcome;
    // Taken before the add, so it counts the ids used by the find alone.
    outcome.taken = ThreadNewIdCount() - before;
    if (full) other->find_declaration(function, nullptr, false);
    outcome.stored = global->add_function(function) == function;
    outcome.next_id = PeekThreadObjectId();
    outcome.functions = global->find_functions("f", false).size();
    return outcome;
  };
  bool any_taken = false;
  for (const auto& params : added_params) {
    // Labels the row by its only or its second parameter, giving int, signed char, char and long,
    // which are all distinct.
    SCOPED_TRACE(params.size() == 1 ? params[0] : params[1]);
    const SOutcome repeated = run(params, false), full = run(params, true);
    EXPECT_TRUE(repeated.stored);
    EXPECT_TRUE(full.stored);
    EXPECT_EQ(repeated.next_id, full.next_id);
    EXPECT_EQ(repeated.functions, full.functions);
    // Gathered over all rows, as a single row need not take ids. Without it the equal ids above
    // could hold merely because no comparison took one.
    any_taken = any_taken || full.taken > 0;
  }
  // The matches compared types that differ, which takes ids.
  EXPECT_TRUE(any_taken);
}

// An instance declared among many of another template's is tested in full
// (which takes ids where types differ, and warns where qualifiers do) only
// against those the quick test cannot pass over: other qualifiers, or the
// same count of parameters and a type that is not the same.
TEST(FunctionContainer, InstanceDeclarationTestsInFullWhatCannotBePassedOver) {
  ScopedObjectIdRange range(1000000);
  auto global = make_global_scope(SourceRange());
  global->register_type(make_type<CAliasType>(SourceRange(), global, "number_t",
                                              Type(global, "int"), false, false, false));
  auto instance = [&](const std::shared_ptr<ITemplate>& templ,
                      const std::vector<const char*>& params, bool is_inline) {
    auto function = Function(global, "g", "void", params, At("a.c", 3), is_inline, false);
    auto record = std::make_shared<SSpecialisation>();
    record->templ = templ;
    function->set_specialisation(record);
    return function;
  };
  // The new instance is a non-inline g(int, char). Rows with the same types, even through
  // number_t, or with another parameter count are passed over. Those marked full have two
  // parameters with a differing type, such as (char, char), or differ in inline.
  const struct {
    std::vector<const char*> params;
    bool is_inline, full;
  } earlier[] = {
      {{"int", "char"}, false, false},      {{"number_t", "char"}, false, false},
      {{"int"}, false, false},              {{"char"}, false, false},
      {{"int", "char", "char"}, false, false}, {{"char", "char"}, false, true},
      {{"int", "int"}, false, true},        {{"number_t", "long"}, false, true},
      {{"int", "char"}, true, true},
  };
  // Each of its own template, so that every one is stored.
  std::vector<FunctionPtr> full;
  // Storing these may print qualifier warnings of its own; that text is discarded so that the
  // check at the end sees the find alone.
  Messages([&] {
    for (const auto& e : earlier) {
      auto made = instance(std::make_shared<ITemplate>(), e.params, e.is_inline);
      ASSERT_EQ(global->add_function(made), made);
      if (e.full) full.push_back(made);
    }
  });
  // Made before the ids are counted and not added to the scope, so neither its creation nor a
  // stored copy of it affects the result.
  auto own = instance(std::make_shared<ITemplate>(), {"int", "char"}, false);
  uint32_t expected = 0;
  for (const FunctionPtr& function : full) {
    const uint32_t before = ThreadNewIdCount();
    // The answer is ignored; the call is made for the ids it takes. Their sum over the marked rows
    // is the cost the find must show: more means a row was tested needlessly, less means one was
    // skipped.
    own->has_same_signature(*function);
    expected += ThreadNewIdCount() - before;
  }
  const uint32_t before = ThreadNewIdCount();
  FunctionPtr found;
  const std::string printed =
      Messages([&] { found = global->find_declaration(own, own->get_specialisation(), false); });
  EXPECT_EQ(found, nullptr);
  EXPECT_GT(expected, 0u);
  EXPECT_EQ(ThreadNewIdCount() - before, expected);
  // One warning is due, from the inline (int, char) row, the only earlier instance whose
  // qualifiers differ from those of the new one.
  EXPECT_EQ(printed,
            "a.c(3):  warning: missing 'inline' qualifier in function 'g' declared earlier in "
            "a.c:3\n");
}

// A call written with type arguments is answered by the instance made for
// an equal type, whether either side names it through a typedef; the
// index keeps the instances of each type apart but must not lose those.
TEST(FunctionContainer, ExplicitTypeArgumentsFindTheInstanceOfAnEqualType) {
  auto global = make_global_scope(SourceRange());
  auto templ = std::make_shared<ITemplate>();
  auto alias = [&](const char* name, const char* target) -> DatatypePtr {
    return global->register_type(make_type<CAliasType>(SourceRange(), global, name,
                                                       Type(global, target), false, false, false));
  };
  auto number = alias("number_t", "int");
  auto word = alias("word_t", "unsigned int");
  std::map<std::string, FunctionPtr> instances;
  // Files the result under the name of the type argument, so the instance made through the typedef
  // is looked up as word_t, not as unsigned int.
  auto instance = [&](const char* param, const DatatypePtr& argument) {
    auto function = Function(global, "op", "void", {param});
    auto record = std::make_shared<SSpecialisation>();
    record->templ = templ;
    record->arguments.push_back(argument);
    function->set_specialisation(record);
    instances[argument->get_name()] = global->add_function(function);
  };
  // More instances than a name needs for its index.
  for (const char* type : {"char", "int", "long", "short", "signed char", "unsigned char",
                           "unsigned long", "unsigned short", "int24"})
    instance(type, Type(global, type));
  instance("unsigned int", word);
  // given is the type written explicitly in the call, argument the type of the value passed. The
  // two typedef rows cover both directions: number_t asked where int was filed, and unsigned int
  // asked where word_t was filed.
  struct SCase {
    const char* label;
    DatatypePtr given;
    const char* argument;
    const char* found;  // the instance's type argument; null for none
  } cases[] = {
      {"same type", Type(global, "long"), "long", "long"},
      {"typedef asked", number, "int", "int"},
      {"typedef filed", Type(global, "unsigned int"), "unsigned int", "word_t"},
      {"no instance", Type(global, "unsigned int24"), "unsigned int24", nullptr},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.label);
    const FunctionPtr chosen =
        global->resolve_call(my_position_iterator(), nullptr, "op", Arguments(global, {c.argument}),
                             ExplicitArgs(TemplateArgs{c.given}), true, true);
    EXPECT_EQ(chosen, c.found ? instances.at(c.found) : nullptr);
  }
  // The look-up without the test of the types still lists them all.
  std::set<FunctionPtr> distinct;
  // Collects pointers instead of names, so a function returned for two names would count once.
  for (const auto& made : instances) distinct.insert(made.second);
  // Asking with number_t must still return every instance, although just the one for int has an
  // equal type.
  EXPECT_EQ(global->find_functions("op", ExplicitArgs(TemplateArgs{number}), false).size(),
            distinct.size());
}

// Eight threads add the same two declarations: each is stored once.
TEST(FunctionContainer, ConcurrentAddsStoreEachFunctionOnce) {
  auto global = make_global_scope(SourceRange());
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // t is captured by value because the loop changes it while the threads run; global can be
    // captured by reference since the threads are joined before it goes away.
    threads.emplace_back([&, t] {
      // Even and odd threads start on different types: thread 0 begins with char, thread 1 with
      // int. The 400 adds thus mix first stores with repeats of both functions.
      for (int i = 0; i < 50; ++i)
        global->add_function(Function(global, "f", "void", {(t + i) % 2 ? "int" : "char"}));
    });
  }
  // The count is read after all threads have finished; destroying a thread that is still joinable
  // would also end the program.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(global->find_functions("f", false).size(), 2u);
}

// A char argument picks f(char) over f(int), which would need a conversion. Two arguments fit
// neither, so the result is null. For g, both int and long need a conversion from char and neither
// wins, so the call is reported with its candidates listed.
TEST(OverloadResolution, ExactBeatsConvertibleAndAmbiguitiesAreListed) {
  auto global = make_global_scope(SourceRange());
  auto by_int = global->add_function(Function(global, "f", "void", {"int"}, At("a.c", 1)));
  auto by_char = global->add_function(Function(global, "f", "void", {"char"}, At("a.c", 2)));
  auto chosen = global->resolve_call(my_position_iterator(), nullptr, "f",
                                     Arguments(global, {"char"}), boost::none, true, false);
  EXPECT_EQ(chosen, by_char);
  EXPECT_EQ(global->resolve_call(my_position_iterator(), nullptr, "f",
                                 Arguments(global, {"char", "char"}), boost::none, true, false),
            nullptr);

  global->add_function(Function(global, "g", "void", {"int"}, At("a.c", 4)));
  global->add_function(Function(global, "g", "void", {"long"}, At("a.c", 5)));
  FunctionPtr none;
  const std::string printed = Messages([&] {
    // The position given here is the one the error is reported at, hence a.c(9), while the
    // candidates are listed at their own declarations.
    none = global->resolve_call(At("a.c", 9).begin, nullptr, "g", Arguments(global, {"char"}),
                                boost::none, true, false);
  });
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(printed,
            "a.c(9):  error: multiple call candidates found (3):\n"
            "a.c:4: g\n"
            "a.c:5: g\n");
  (void)by_int;
}

// With a char argument, g(long) and g(int) both need a conversion, which was ambiguous in the test
// above. Here g(long) is a system function and drops out, leaving the ordinary one.
TEST(OverloadResolution, SystemFunctionsLeaveTheSecondPass) {
  auto global = make_global_scope(SourceRange());
  global->add_function(Function(global, "g", "void", {"long"}, SourceRange(), false, true));
  auto ordinary = global->add_function(Function(global, "g", "void", {"int"}));
  EXPECT_EQ(global->resolve_call(my_position_iterator(), nullptr, "g",
                                 Arguments(global, {"char"}), boost::none, true, false),
            ordinary);
  // Under the template flag only exact candidates count.
  EXPECT_EQ(global->resolve_call(my_position_iterator(), nullptr, "g",
                                 Arguments(global, {"char"}), boost::none, true, true),
            nullptr);
}

TEST(OverloadResolution, NearerScopesComeFirstAndANameWithoutCallNeedsOneFunction) {
  auto global = make_global_scope(SourceRange());
  auto outer = global->add_function(Function(global, "h", "void", {"int"}, At("a.c", 1)));
  auto block = make_type<CScope>(SourceRange(), nullptr, global, kNoContainer);
  auto inner = block->add_function(Function(block, "h", "void", {"char"}, At("a.c", 2)));
  // The order is part of the result: the block's own h precedes the global one.
  EXPECT_EQ(block->find_functions("h", true), (std::vector<FunctionPtr>{inner, outer}));
  FunctionPtr single;
  // With enclosing scopes included, the bare name h matches two functions and there are no
  // arguments to choose by, so the result is null and both are listed, nearest first.
  const std::string printed = Messages(
      [&] { single = block->find_single_function(At("a.c", 3).begin, "h", boost::none, true); });
  EXPECT_EQ(single, nullptr);
  EXPECT_EQ(printed,
            "a.c(3):  error: multiple call candidates found (1):\n"
            "a.c:2: h\n"
            "a.c:1: h\n");
  // Searching the global scope alone leaves a single h, which is returned.
  EXPECT_EQ(global->find_single_function(my_position_iterator(), "h", boost::none, false), outer);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
