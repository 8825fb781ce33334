/*
 * Exercises scopes as containers of types, constants, file names and units, using real scope
 * objects with no mocks. Most tests build a fresh global scope, hang nested scopes under it
 * through the parent argument, change one list and then ask look-ups again. Where a look-up could
 * give a kept or indexed answer, a plain walk of the type list serves as the reference, and both
 * are compared after each step. Two pieces of state reach beyond a single test's scopes: the index
 * size, which its test must put back, and the message output, which must be flushed before it is
 * read.
 */
#include "symbols/scope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "driver/print_manager.h"
#include "symbols/enum_element.h"

namespace tarvix {
namespace halcyra {
namespace {

// One default location is enough for every object built here, because no test checks a source
// range.
const SourceRange kNowhere;

// Keeps the order in which get_types hands out its entries, so a caller can check order as well as
// content.
std::vector<std::string> TypeNames(const CScope& scope) {
  std::vector<std::string> names;
  for (const auto& entry : scope.get_types()) names.push_back(entry.second->get_name());
  return names;
}

// The whole list is compared, so adding, dropping or reordering a built-in type fails here. The
// concurrent test further down also counts on these 24 entries.
TEST(BuiltinTypes, AFreshGlobalScopeHoldsThemInIdOrder) {
  auto global = make_global_scope(kNowhere);
  EXPECT_EQ(TypeNames(*global),
            (std::vector<std::string>{
                "void", "bool", "bit", "unsigned char", "char", "signed char", "unsigned short",
                "signed short", "short", "unsigned int", "unsigned", "signed int", "int", "signed",
                "unsigned int24", "signed int24", "int24", "unsigned long", "signed long", "long",
                "float", "double", "rom unsigned char", "rom char"}));
  auto chr = global->find_type("char", false);
  // An assertion rather than an expectation, because the cast result below is dereferenced without
  // a check of its own.
  ASSERT_TRUE(chr && chr->is_alias());
  auto* alias = dynamic_cast<CAliasType*>(chr.get());
  EXPECT_EQ(alias->get_target()->get_name(), "unsigned char");
  // Sizes are in bits. The alias answers with the size and signedness of its target, so char is 8
  // bits wide and unsigned.
  EXPECT_EQ(chr->get_size(), 8);
  EXPECT_FALSE(chr->is_signed());
  EXPECT_EQ(global->find_type("int", false)->get_size(), 16);
  EXPECT_EQ(global->find_type("double", false)->get_kind(), kFloatingKind);
  // The rom variant has to stay distinct: if it compared equal to char, add_type could hand back
  // one for the other.
  EXPECT_FALSE(global->find_type("rom char", false)->is_equal(*chr));
  // A null name is a valid question and gives an empty result.
  EXPECT_FALSE(global->find_type(nullptr, true));
}

TEST(BuiltinTypes, IntegerAndConstantTypes) {
  auto global = make_global_scope(kNowhere);
  // The block has no types of its own, so each answer below has to come from the global scope
  // around it.
  auto block = make_type<CScope>(kNowhere, "true", global, kNoContainer);
  // Turns an empty result into text, so that found and missing types can be compared in the same
  // way and a failure prints something readable.
  auto name = [](const DatatypePtr& type) { return type ? type->get_name() : "<empty>"; };
  // The type int is 16 bits wide too, but signed short stands earlier in the built-in list and is
  // the one expected.
  EXPECT_EQ(name(block->find_integer_type(16, true)), "signed short");
  // A width of one gives bit even though a signed type is asked for.
  EXPECT_EQ(name(block->find_integer_type(1, true)), "bit");
  // There is no rounding up to a wider type: 12 bits gives nothing, although 16-bit types exist.
  EXPECT_EQ(name(block->find_integer_type(12, false)), "<empty>");
  // Each pair of rows straddles a limit. 255 still fits unsigned char and 256 needs unsigned
  // short. 65536 goes straight to unsigned long, although a 24-bit type could hold it. A negative
  // value gets signed long even when it is as small as -1. One step beyond either 32-bit limit,
  // 0x100000000 or -2147483649, no type is found.
  struct Case {
    int64_t value;
    const char* type;
  } cases[] = {
      {255, "unsigned char"},         {256, "unsigned short"},
      {65536, "unsigned long"},       {0xFFFFFFFFLL, "unsigned long"},
      {0x100000000LL, "<empty>"},     {-1, "signed long"},
      {-2147483648LL, "signed long"}, {-2147483649LL, "<empty>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(name(block->find_value_type(const_value(c.value))), c.type) << c.value;
  EXPECT_EQ(name(block->find_value_type(const_value(1.5))), "float");
}

TEST(BuiltinTypes, IndexTypeFollowsTheIndexSize) {
  auto global = make_global_scope(kNowhere);
  // Made before the size changes, so the second answer shows that the index type is worked out
  // when asked and not fixed when the scope is built.
  auto block = make_type<CScope>(kNowhere, "true", global, kNoContainer);
  EXPECT_EQ(block->get_index_type()->get_name(), "unsigned char");
  set_index_size(2);
  EXPECT_EQ(block->get_index_type()->get_name(), "unsigned short");
  // The index size outlives this test's scopes, so it is put back to 1; otherwise later tests in
  // the same process would run with 2.
  set_index_size(1);
}

// Covers the three results of add_type: a new type is registered and returned, an equal one yields
// the type already there, and an unequal one of the same name yields an empty pointer. Callers
// therefore have to go on with the returned pointer, not with the one they passed in.
TEST(TypeContainer, AddTypeKeepsOneOfEachNamedType) {
  auto global = make_global_scope(kNowhere);
  auto uchar = global->find_type("unsigned char", false);
  auto first = make_type<CEnumType>(kNowhere, global, "E", uchar);
  first->add_element("A", 1, 1);
  ASSERT_EQ(global->add_type(first), first);
  auto same = make_type<CEnumType>(kNowhere, global, "E", uchar);
  same->add_element("A", 1, 1);
  EXPECT_EQ(global->add_type(same), first);
  auto other = make_type<CEnumType>(kNowhere, global, "E", uchar);
  // The different element is what makes this enum unequal to the first; name and base type are the
  // same.
  other->add_element("B", 1, 1);
  EXPECT_FALSE(global->add_type(other));
  auto plain_again = make_type<CPlainType>(kNowhere, global, "unsigned char", false, false,
                                           false, 8, false);
  // Built-in types follow the same rule, so a second unsigned char gives back the existing one.
  EXPECT_EQ(global->add_type(plain_again), uchar);
  EXPECT_EQ(plain_again->get_parent(), global);  // not registered, but built for it
}

// The flag in the find calls decides whether enclosing scopes are searched. The search goes
// outwards only: inner sees int from the global scope, while outer can't see T inside inner even
// with the flag set.
TEST(TypeContainer, FindsGoThroughEnclosingScopes) {
  auto global = make_global_scope(kNowhere);
  auto outer = make_type<CScope>(kNowhere, "f", global, kNoContainer);
  auto inner = make_type<CScope>(kNowhere, "true", outer, kNoContainer);
  auto local = inner->add_type(make_type<CDummyType>(kNowhere, inner, "T"));
  EXPECT_EQ(inner->find_type("T", false), local);
  EXPECT_FALSE(outer->find_type("T", true));
  EXPECT_EQ(inner->find_type("int", true), global->find_type("int", false));
  EXPECT_FALSE(inner->find_type("int", false));
  EXPECT_EQ(inner->find_type_by_id(local->get_id(), true), local);
  EXPECT_TRUE(inner->remove_type(*local));
  EXPECT_FALSE(inner->find_type("T", false));
}

// A scope that holds no types answers as the scopes around it do, in their
// order and with the plain types first, asked again after each change.
TEST(TypeContainer, ScopesWithoutTypesAnswerAsTheScopesAroundThem) {
  auto global = make_global_scope(kNowhere);
  auto outer = make_type<CScope>(kNowhere, "f", global, kNoContainer);
  auto middle = make_type<CScope>(kNowhere, "", outer, kNoContainer);
  auto inner = make_type<CScope>(kNowhere, "", middle, kNoContainer);
  auto integer = global->find_type("int", false);
  // The const copy sits nearer to inner than the plain int does. The plain type must still win, so
  // a search can't stop at the first scope that has some entry of the name.
  auto const_integer = integer->clone(outer);
  const_integer->set_const(true);
  outer->register_type(const_integer);
  auto word = outer->add_type(make_type<CDummyType>(kNowhere, outer, "word"));
  auto const_word = word->clone(middle);
  const_word->set_const(true);
  auto middle_word = make_type<CDummyType>(kNowhere, middle, "word");
  // The steps run in order and each builds on the state left by the one before. The lambdas
  // capture by reference, so the types they register must stay alive until the loop is done.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"none inside", [] {}},
      {"a const copy in the middle", [&] { middle->register_type(const_word); }},
      {"a plain type in the middle", [&] { middle->register_type(middle_word); }},
      {"the plain type gone", [&] { middle->remove_type(*middle_word); }},
  };
  for (const auto& step : steps) {
    step.second();
    // Only after the third step does word mean the middle scope's own plain type. A const copy in
    // the middle does not hide the plain word of outer, before that step or after the plain type
    // is gone again. The labels are compared as pointers, which works because both sides come from
    // the same steps entry.
    const struct {
      const char* name;
      DatatypePtr found;
    } cases[] = {
        {"int", integer},
        {"word", step.first == steps[2].first ? DatatypePtr(middle_word) : word},
        {"nothing", nullptr},
    };
    // The second round repeats the questions with nothing changed in between, so a kept answer is
    // tested as well as a newly searched one.
    for (int ask = 0; ask < 2; ++ask) {
      for (const auto& use : cases) {
        EXPECT_EQ(inner->find_type(use.name, true), use.found) << step.first << ": " << use.name;
        EXPECT_EQ(middle->find_type(use.name, true), use.found) << step.first << ": " << use.name;
      }
      // Without the flag the answer stays empty, so results found further out must not be taken
      // for the scope's own.
      EXPECT_FALSE(inner->find_type("word", false)) << step.first;
    }
  }
}

// The answer a scan of the type list gives: the first plain type of the
// name in id order, else its first const copy.
DatatypePtr ScannedType(const CScope& scope, const std::string& name) {
  const auto types = scope.get_types();
  for (const auto& entry : types)
    if (entry.second->get_name() == name && !entry.second->is_const()) return entry.second;
  // Reached only when no plain type has the name, so whatever matches here is a const copy.
  for (const auto& entry : types)
    if (entry.second->get_name() == name) return entry.second;
  return nullptr;
}

// Look-ups by name and of enum elements answer as the type list does
// through registering a type again and removing types.
TEST(TypeContainer, NameAndEnumLookupsFollowTheTypeList) {
  auto global = make_global_scope(kNowhere);
  auto scope = make_type<CScope>(kNowhere, "f", global, kNoContainer);
  auto copy = make_type<CDummyType>(kNowhere, scope, "U");
  copy->set_const(true);
  auto plain = make_type<CDummyType>(kNowhere, scope, "U");
  auto later = make_type<CDummyType>(kNowhere, scope, "U");
  // Registered in a different order from the one they were made in. The expected answer below is
  // plain, although later went in first, which shows that ids and not registration decide.
  scope->register_type(later);
  scope->register_type(copy);
  scope->register_type(plain);
  // Registering the same object again must not add an entry, hence three types and not four.
  scope->register_type(plain);
  ASSERT_EQ(scope->get_types().size(), 3u);
  EXPECT_EQ(scope->find_type("U", false), plain);
  // Each round asks before it removes. The answer moves from plain to later and then to copy, the
  // const one, which is found only once both plain types are gone.
  for (const auto& removed : {plain, later, copy}) {
    EXPECT_EQ(scope->find_type("U", false), ScannedType(*scope, "U"));
    EXPECT_TRUE(scope->remove_type(*removed));
  }
  EXPECT_TRUE(scope->get_types().empty());
  EXPECT_FALSE(scope->find_type("U", false));

  auto uchar = global->find_type("unsigned char", false);
  auto colour = make_type<CEnumType>(kNowhere, scope, "colour", uchar);
  colour->add_element("RED", 1, 1);
  ASSERT_EQ(scope->add_type(colour), colour);
  boost::optional<const_value> value;
  // The result is the type that holds the element, not the element itself. The file and line
  // outputs may be null when the caller does not need them.
  EXPECT_EQ(scope->find_enum_element(nullptr, "RED", &value, nullptr, nullptr), colour);
  EXPECT_FALSE(scope->find_enum_element(nullptr, "GREEN", &value, nullptr, nullptr));
  EXPECT_TRUE(scope->remove_type(*colour));
  EXPECT_FALSE(scope->find_enum_element(nullptr, "RED", &value, nullptr, nullptr));
}

// The answer of a walk of the whole type list in id order: the first enum
// (or alias of one) that gives the element a value.
DatatypePtr WalkedEnumElement(const ScopePtr& scope, const std::string& name,
                              boost::optional<const_value>* value) {
  for (const auto& entry : scope->get_types()) {
    // For an alias this gives the enum behind it; types that are neither are skipped.
    auto enumeration = entry.second->as_enum();
    if (!enumeration) continue;
    // A fresh optional for each enum means that the caller's value is written only on a hit.
    boost::optional<const_value> found;
    if (!enumeration->get_element_value(nullptr, scope, name, &found)) continue;
    *value = found;
    // Returns the list entry, so an element reached through an alias answers with the alias and
    // not with the enum it stands for.
    return entry.second;
  }
  return nullptr;
}

// The look-up asks only the enums its index names; each change of the
// list or of an enum's elements must leave it answering as the walk does.
TEST(TypeContainer, EnumElementLookupAnswersAsTheWalk) {
  auto global = make_global_scope(kNowhere);
  auto scope = make_type<CScope>(kNowhere, "f", global, kNoContainer);
  auto uchar = global->find_type("unsigned char", false);
  auto first = make_type<CEnumType>(kNowhere, scope, "first", uchar);
  auto second = make_type<CEnumType>(kNowhere, scope, "second", uchar);
  // Never registered in a list: its elements can be reached only through the alias below, so
  // changes to it have to show up there.
  auto outer = make_type<CEnumType>(kNowhere, global, "outer", uchar);
  auto alias = make_type<CAliasType>(kNowhere, scope, "outer_t", outer, false, false, false);
  // An alias of a type that is not an enum, which the look-up has to pass over.
  auto plain = make_type<CAliasType>(kNowhere, scope, "byte", uchar, false, false, false);
  // Traced for C: the alias answers once outer has the element, then first takes over because it
  // has the lower id, the alias answers again while first is removed, and first returns when it is
  // registered again. A is answered by first whenever it is registered with that element, and by
  // second while it is gone.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"empty list", [] {}},
      {"first registered without elements", [&] { scope->register_type(first); }},
      {"element added after registration", [&] { first->add_element("A", 1, 1); }},
      {"second registered", [&] {
         second->add_element("B", 1, 2);
         second->add_element("A", 1, 3);
         scope->register_type(second);
       }},
      {"alias of an enum elsewhere", [&] {
         scope->register_type(plain);
         scope->register_type(alias);
         outer->add_element("C", 1, 4);
         outer->add_element("B", 1, 5);
       }},
      {"later element of an earlier enum", [&] { first->add_element("C", 1, 6); }},
      {"first removed", [&] { scope->remove_type(*first); }},
      {"first back", [&] { scope->register_type(first); }},
      {"alias removed", [&] { scope->remove_type(*alias); }},
  };
  for (const auto& step : steps) {
    step.second();
    // D is never added to an enum, so every step also tests a miss.
    for (const std::string name : {"A", "B", "C", "D"}) {
      boost::optional<const_value> walked, found;
      uint32_t file = 0;
      uint16_t line = 0;
      const DatatypePtr expected = WalkedEnumElement(scope, name, &walked);
      EXPECT_EQ(scope->find_enum_element(nullptr, name, &found, &file, &line), expected)
          << step.first << ": " << name;
      // Two empty optionals compare equal, so a miss must also leave the value unset.
      EXPECT_TRUE(found == walked) << step.first << ": " << name;
      // A miss has no enum to take the expected line from, and going on would dereference an empty
      // pointer.
      if (!expected) continue;
      const auto element = expected->as_enum()->find_element(name);
      EXPECT_EQ(line, element->get_line()) << step.first << ": " << name;
    }
  }
}

// The answer a scan of the type list gives: its first entry equal to the
// type.
DatatypePtr ScannedEqual(const CScope& scope, const IDatatype& type) {
  // The entry is asked whether it equals the type, not the other way round. This scan defines the
  // expected answer, including which of several equal entries comes first.
  for (const auto& entry : scope.get_types())
    if (entry.second->is_equal(type)) return entry.second;
  return nullptr;
}

// An alias or a function-pointer type may be equal to a type of another
// name; the search keeps the list's order through removals.
TEST(TypeContainer, EqualTypeSearchAnswersAsTheTypeList) {
  auto global = make_global_scope(kNowhere);
  auto scope = make_type<CScope>(kNowhere, "f", global, kNoContainer);
  auto uchar = global->find_type("unsigned char", false);
  // Held as DatatypePtr rather than by concrete class, because the brace lists in the loops below
  // need elements of one single type.
  const DatatypePtr byte =
      make_type<CAliasType>(kNowhere, scope, "byte", uchar, false, false, false);
  const DatatypePtr plain =
      make_type<CPlainType>(kNowhere, scope, "unsigned char", false, false, false, 8, false);
  const DatatypePtr handler = make_type<CFPtrType>(kNowhere, scope, "handler", uchar,
                                                   std::vector<std::shared_ptr<CVar>>());
  const DatatypePtr dummy = make_type<CDummyType>(kNowhere, scope, "T");
  // Aliases of another name's type, of an alias, of a function pointer and
  // of nothing, some registered twice under new ids.
  const auto alias = [&scope](const char* name, const DatatypePtr& target) -> DatatypePtr {
    return make_type<CAliasType>(kNowhere, scope, name, target, false, false, false);
  };
  const DatatypePtr of_dummy = alias("TT", dummy);
  const DatatypePtr of_byte = alias("b2", byte);
  const DatatypePtr of_handler = alias("cb", handler);
  // An alias without a target is allowed in the list, so the search has to cope with the null both
  // in an entry and in the type asked for.
  const DatatypePtr of_nothing = alias("none", nullptr);
  const DatatypePtr byte_again = alias("byte", uchar);
  const DatatypePtr dummy_again = alias("TT", dummy);
  // The order differs from the one in which the types were made, so an answer that followed
  // registration instead of the list's order would show up.
  for (const auto& type : {of_byte, dummy, of_nothing, plain, handler, of_dummy, byte, of_handler,
                           byte_again, dummy_again})
    scope->register_type(type);
  // Mixes new objects that are equal to a registered type, objects that are themselves registered,
  // and a dummy of an unregistered name.
  const DatatypePtr asked[] = {
      make_type<CPlainType>(kNowhere, scope, "unsigned char", false, false, false, 8, false),
      make_type<CAliasType>(kNowhere, scope, "u8", uchar, false, false, false),
      make_type<CFPtrType>(kNowhere, scope, "callback", uchar, std::vector<std::shared_ptr<CVar>>()),
      make_type<CDummyType>(kNowhere, scope, "T"),
      dummy,
      make_type<CDummyType>(kNowhere, scope, "V"),
      alias("t", dummy),
      alias("h", handler),
      of_nothing,
      alias("none", nullptr),
      of_byte,
  };
  // The alias byte is found for a plain unsigned char because it is equal to its target and comes
  // before the plain type in the list. In the same way callback finds handler, whatever the names.
  EXPECT_EQ(scope->find_equal_type(*asked[0], false), byte);
  EXPECT_EQ(scope->find_equal_type(*asked[2], false), handler);
  EXPECT_EQ(scope->find_equal_type(*asked[3], false), dummy);
  // Every question is asked before each removal. The plain unsigned char is answered by byte
  // first, then by plain, and by byte_again once both are gone.
  for (const auto& removed : {of_byte, byte, handler, dummy_again, plain, of_dummy, dummy,
                              of_nothing, of_handler, byte_again}) {
    for (const auto& type : asked)
      EXPECT_EQ(scope->find_equal_type(*type, false), ScannedEqual(*scope, *type))
          << type->get_name() << " before " << removed->get_name() << " goes";
    // Has to succeed for each of the types, so removing one must leave its equals registered:
    // byte_again is still there after byte has gone.
    EXPECT_TRUE(scope->remove_registered_type(*removed));
  }
  EXPECT_FALSE(scope->find_equal_type(*asked[0], false));
}

TEST(ConstContainer, ARedeclaredConstantKeepsItsFirstValue) {
  auto global = make_global_scope(kNowhere);
  auto integer = global->find_type("int", false);
  auto first = global->add_constant(kNowhere, "N", integer, const_value(int64_t{1}));
  EXPECT_EQ(global->add_constant(kNowhere, "N", integer, const_value(int64_t{1})), first);
  // A redeclaration without a value does not conflict with the first one and returns it.
  EXPECT_EQ(global->add_constant(kNowhere, "N", integer, boost::none), first);
  // Both streams are captured and joined, so the check does not depend on which one the message
  // goes to.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(global->add_constant(kNowhere, "N", integer, const_value(int64_t{2})), first);
  // Has to come before the captured text is taken, so that the message is part of it.
  flush_thread_messages();
  std::string printed = testing::internal::GetCapturedStdout() +
                        testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("constant 'N' already exists and has different value"),
            std::string::npos)
      << printed;
  // The conflict is reported, but the stored value stays 1. The variant must hold an int64_t here,
  // since boost::get throws for another type.
  EXPECT_EQ(boost::get<int64_t>(*global->find_named_constant("N")->get_value()), 1);
}

TEST(FileNameContainer, NumbersAreObjectIdsAndFoundFromInside) {
  auto global = make_global_scope(kNowhere);
  global->add_file_name("a.c");
  global->add_file_name("a.c");
  auto block = make_type<CScope>(kNowhere, "true", global, kNoContainer);
  uint32_t number = block->find_file_id("a.c");
  // Zero is the answer for an unknown name, so a usable number must differ from it.
  EXPECT_NE(number, 0u);
  EXPECT_EQ(global->get_file_names().size(), 1u);
  EXPECT_STREQ(block->get_file_name(number), "a.c");
  // A failed look-up gives 0 in one direction and a null pointer in the other; a null name counts
  // as unknown.
  EXPECT_EQ(block->find_file_id(nullptr), 0u);
  EXPECT_EQ(block->get_file_name(number + 1000), nullptr);
}

// A scope asked again gives its last answer without searching: that answer
// must follow a name added later, a new owner, a name in a reused buffer
// and an answering scope that is gone.
TEST(FileNameContainer, ARepeatedQuestionFollowsEveryChange) {
  auto first = make_global_scope(kNowhere);
  auto second = make_global_scope(kNowhere);
  first->add_file_name("a.c");
  second->add_file_name("b.c");
  second->add_file_name("a.c");
  auto block = make_type<CScope>(kNowhere, "true", first, kNoContainer);
  const uint32_t in_first = first->find_file_id("a.c");
  EXPECT_EQ(block->find_file_id("a.c"), in_first);
  EXPECT_EQ(block->find_file_id("a.c"), in_first);
  // The miss is asked for on purpose: adding the name to the enclosing scope afterwards must
  // replace a remembered 0.
  EXPECT_EQ(block->find_file_id("b.c"), 0u);
  first->add_file_name("b.c");
  EXPECT_EQ(block->find_file_id("b.c"), first->find_file_id("b.c"));
  EXPECT_NE(block->find_file_id("b.c"), 0u);

  std::string buffer = "a.c";
  EXPECT_EQ(block->find_file_id(buffer.c_str()), in_first);
  // The buffer keeps its address while its text changes from a.c to b.c. Comparing only the
  // pointer with that of the last question would return the old number.
  buffer[0] = 'b';
  EXPECT_EQ(block->find_file_id(buffer.c_str()), first->find_file_id("b.c"));

  block->set_parent(second);
  EXPECT_EQ(block->find_file_id("a.c"), second->find_file_id("a.c"));
  // The two global scopes number a.c differently, so the check above could not pass with the
  // answer of the former parent.
  EXPECT_NE(block->find_file_id("a.c"), in_first);

  auto inner = make_type<CScope>(kNowhere, "true", block, kNoContainer);
  EXPECT_EQ(inner->find_file_id("b.c"), second->find_file_id("b.c"));
  // Drops the references held here to both scopes that inner's answer came through. A parent link
  // must not keep them alive, and inner must neither repeat its old number nor reach into a scope
  // that is gone.
  block.reset();
  second.reset();
  EXPECT_EQ(inner->find_file_id("b.c"), 0u);
}

TEST(Scope, TheGlobalScopeCannotBeCloned) {
  auto global = make_global_scope(kNowhere);
  try {
    global->clone(nullptr);
    // Fails the test if clone returns normally. The handler takes only a std::string, so an
    // exception of another type would not be accepted either.
    FAIL();
  } catch (const std::string& text) {
    EXPECT_EQ(text, "global scope can not be cloned");
  }
  auto record = make_type<CScope>(kNowhere, "s", global, kStructContainer);
  record->set_has_body();
  auto copy = std::static_pointer_cast<CScope>(record->clone(global));
  // A clone is a new object with its own id, while its kind and the body flag are carried over.
  EXPECT_NE(copy->get_id(), record->get_id());
  EXPECT_EQ(copy->get_container_kind(), kStructContainer);
  EXPECT_TRUE(copy->has_body());
  EXPECT_EQ(record->get_text(0), " structs");
}

TEST(Scope, ScopesOfOneNameCompareByKind) {
  auto global = make_global_scope(kNowhere);
  auto first = make_type<CScope>(kNowhere, "s", global, kStructContainer);
  auto second = make_type<CScope>(kNowhere, "s", global, kStructContainer);
  auto as_union = make_type<CScope>(kNowhere, "s", global, kUnionContainer);
  // Two separate objects are equal when name and kind agree; the union of the same name is not.
  EXPECT_TRUE(first->is_equal(*second));
  EXPECT_FALSE(first->is_equal(*as_union));
  EXPECT_FALSE(first->is_equal(*global->find_type("int", false)));
  auto pointer = global->create_pointer_type(first, false, true);
  EXPECT_FALSE(pointer->is_equal(*first));
  EXPECT_EQ(pointer->get_size(), 16);
}

TEST(Scope, AClonedScopeHoldsNewCopiesOfItsTypes) {
  auto global = make_global_scope(kNowhere);
  auto record = make_type<CScope>(kNowhere, "s", global, kStructContainer);
  auto inner = record->add_type(make_type<CDummyType>(kNowhere, record, "T"));
  // Cloning goes into the scope's contents. The copy must own a new T with a new id and itself as
  // parent, while the original T keeps its parent and the original list its single entry.
  auto copy = std::static_pointer_cast<CScope>(record->clone(global));
  auto copied = copy->find_type("T", false);
  ASSERT_TRUE(copied);
  EXPECT_NE(copied->get_id(), inner->get_id());
  EXPECT_EQ(copied->get_parent(), copy);
  EXPECT_EQ(inner->get_parent(), record);
  EXPECT_EQ(record->get_types().size(), 1u);
}

// Equal named types land once, whatever the interleaving; unequal ones all land.
TEST(TypeContainer, ConcurrentAddsRegisterEachNamedTypeOnce) {
  auto shared = make_global_scope(kNowhere);
  // One private scope for each thread takes the same adds as the shared one, which gives a count
  // to compare that no other thread's adds affect.
  std::vector<std::shared_ptr<CGlobal_Scope>> own(8);
  for (auto& scope : own) scope = make_global_scope(kNowhere);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // The thread number is captured by value because the loop goes on changing it while the
    // threads run. The scopes are captured by reference and outlive the threads, which are joined
    // below.
    threads.emplace_back([t, &shared, &own] {
      for (int i = 0; i < 50; ++i) {
        std::string same = "same" + std::to_string(i);
        std::string mine = "t" + std::to_string(t) + "_" + std::to_string(i);
        for (const auto& scope : {shared, own[t]}) {
          scope->add_type(make_type<CDummyType>(kNowhere, scope, same.c_str()));
          scope->add_type(make_type<CDummyType>(kNowhere, scope, mine.c_str()));
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  auto names = TypeNames(*shared);
  // 24 built-in types, 50 names that all eight threads add, and 50 names from each thread alone:
  // 474 in total. A lost add lowers the count and a double registration raises it.
  EXPECT_EQ(names.size(), 24u + 50u + 8u * 50u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  for (const auto& scope : own) EXPECT_EQ(scope->get_types().size(), 24u + 100u);
}

// Deferred units are made on the first call that reads or adds units, by
// one call of the maker, before any unit added afterwards; nested scopes
// among them become the scope's own.
TEST(UnitContainer, DeferredUnitsAreMadeOnceWhenFirstReadOrAdded) {
  class Maker : public IDeferredUnits {
   public:
    // The counter belongs to the test, so it can be read without going through the maker.
    explicit Maker(int* calls) : calls_(calls) {}
    std::vector<SUnit> make_units(const std::shared_ptr<CScope>& copy) override {
      ++*calls_;
      // Made without a parent on purpose: the scope that takes the unit over has to set itself as
      // the parent.
      auto nested = make_type<CScope>(kNowhere, "nested", nullptr, kNoContainer);
      made = copy;
      return {SUnit{kScopeUnit, nullptr, nullptr, nested, nullptr}};
    }
    std::shared_ptr<CScope> made;

   private:
    int* calls_;
  };
  // Runs both ways of triggering the maker: a read before the add, and an add with no read before
  // it.
  for (bool read_first : {true, false}) {
    SCOPED_TRACE(read_first ? "read first" : "added to first");
    auto scope = make_type<CScope>(kNowhere, "block", nullptr, kNoContainer);
    int calls = 0;
    auto maker = std::make_shared<Maker>(&calls);
    scope->defer_units(maker);
    EXPECT_TRUE(scope->has_deferred_units());
    EXPECT_EQ(calls, 0);
    auto later = make_type<CScope>(kNowhere, "later", nullptr, kNoContainer);
    if (read_first) EXPECT_EQ(scope->get_units().size(), 1u);
    // When nothing was read first, this call itself has to make the deferred units before it
    // appends, or later would end up ahead of nested.
    scope->add_unit(SUnit{kScopeUnit, nullptr, nullptr, later, nullptr});
    const std::vector<SUnit> units = scope->get_units();
    EXPECT_FALSE(scope->has_deferred_units());
    // Still one after the add and the further read, so the units are not made a second time.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(maker->made, scope);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].scope->get_name(), "nested");
    EXPECT_EQ(units[0].scope->get_parent(), scope);
    EXPECT_EQ(units[1].scope, later);
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
