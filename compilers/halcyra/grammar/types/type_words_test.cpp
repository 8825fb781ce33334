/*
 * Checks the rules for plain types, qualifier words and storage words by running each on short
 * texts and comparing the result, the unread rest and the messages. The plain-type tests share a
 * fixture that resolves names in a global scope unless a test passes its own. Most cases stand in
 * tables, where an empty or null expectation means that the rule must fail and leave the text
 * unread.
 */
#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <string>
#include <vector>

#include "grammar/grammar_test_support.h"
#include "grammar/types/grammar_memory_qualifier.h"
#include "grammar/types/grammar_plaintype.h"
#include "grammar/types/grammar_storage_class.h"
#include "symbols/template.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;
namespace phx = boost::phoenix;

// The grammar keeps a reference to lookup, and members are made in the order they are declared, so
// lookup has to stay in front of plaintype.
struct PlainTypeFixture {
  lookup_list lookup;
  grammar_plaintype plaintype{lookup};
  std::shared_ptr<CGlobal_Scope> global = TestGlobal();

  // A null scope stands for the global one, so the case of a missing scope cannot be tested
  // through this method.
  RuleRun<DatatypePtr> Run(const std::string& text, const qualifier_words& words,
                           scope_arg scope = nullptr) {
    ResetRun();
    if (!scope) scope = global;
    return RunRule<DatatypePtr>(plaintype(phx::val(scope), phx::val(words)), text);
  }
};

// At most one sign word and one type word are taken: "long long" gives "long" and leaves the
// second "long" for the caller. Words end at identifier boundaries, so "int24x" is not int24
// followed by x. With {"rom", "volatile"} the joined name is not registered and the plain "char"
// answers.
TEST(HalcyraPlainType, WordsResolveToRegisteredTypes) {
  PlainTypeFixture fixture;
  struct Case {
    const char* text;
    qualifier_words words;
    const char* type;  // null: the rule fails
    const char* rest;
  } cases[] = {
      {"unsigned char", {}, "unsigned char", ""},
      {"char", {}, "char", ""},
      {"unsigned", {}, "unsigned", ""},
      {"signed", {}, "signed", ""},
      {"unsigned x", {}, "unsigned", "x"},
      {"long long", {}, "long", "long"},
      {"short int", {}, "short", "int"},
      {"int24", {}, "int24", ""},
      {"int24x", {}, nullptr, "int24x"},
      {"integer", {}, nullptr, "integer"},
      {"char", {"rom"}, "rom char", ""},
      {"char", {"rom", "volatile"}, "char", ""},
      {"int", {"static", "const"}, "int", ""},
      {"int+", {}, "int", "+"},
  };
  for (const Case& c : cases) {
    auto run = fixture.Run(c.text, c.words);
    EXPECT_EQ(run.rest, c.rest) << c.text;
    if (!c.type) {
      EXPECT_FALSE(run.ok) << c.text;
      continue;
    }
    ASSERT_TRUE(run.ok) << c.text;
    // The pointers are compared: the rule must give the registered type itself, not an equal copy.
    EXPECT_EQ(run.value, fixture.global->find_type(c.type, false)) << c.text;
    EXPECT_EQ(run.err, "") << c.text;
  }
}

// A type keyword after a sign word is read even when the pair means nothing, so "signed float"
// gets as far as the lookup and is reported there. A name is read when it names a type, which is
// why a lone "x" fails without a message.
TEST(HalcyraPlainType, NamesThatNameNoTypeAreReported) {
  PlainTypeFixture fixture;
  auto run = fixture.Run("signed float", {});
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.err, "t.c(1):  error: invalid data type 'signed float'\n");

  run = fixture.Run("\n  unsigned bit", {"rom"});
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.err, "t.c(2):  error: invalid data type 'rom unsigned bit'\n");

  // A name that is no type is no plain type and is not reported.
  run = fixture.Run("x", {});
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.err, "");
}

TEST(HalcyraPlainType, TypedefNamesAndTemplateParameters) {
  PlainTypeFixture fixture;
  auto target = fixture.global->find_type("unsigned char", false);
  auto alias = fixture.global->add_type(fixture.global->make_typedef(
      SourceRange(), "byte", target, PointerLevels(), false, false));
  ASSERT_TRUE(alias);
  auto run = fixture.Run("byte", {});
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(run.value, alias);
  // "unsigned byte" is no type, so the sign word stands alone and "byte" is left unread, although
  // it is a registered alias.
  run = fixture.Run("unsigned byte", {});
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(run.value, fixture.global->find_type("unsigned", false));
  EXPECT_EQ(run.rest, "byte");

  TemplateParams params{std::make_shared<template_type_param>(SourceRange(), "T", nullptr)};
  auto templ = create_template_scope(SourceRange(), fixture.global, "", params);
  // T is looked up from a scope inside the template's scope, as it would be for a member of a
  // templated struct.
  auto inner = make_type<CScope>(SourceRange(), "", templ, kNoContainer);
  auto first = fixture.Run("T", {}, inner);
  auto second = fixture.Run("T", {}, inner);
  ASSERT_TRUE(first.ok && second.ok);
  // The placeholder has the parameter's name and size 0. Two readings give two objects, so
  // placeholders must not be compared by pointer to tell whether they stand for the same
  // parameter.
  EXPECT_EQ(first.value->get_kind(), kDummyKind);
  EXPECT_EQ(first.value->get_size(), 0u);
  EXPECT_EQ(first.value->get_name(), "T");
  EXPECT_NE(first.value, second.value);
}

// Qualifier words keep their order and their repeats, so "const const" gives two entries, and
// comments and newlines between them are skipped. Upper case does not match, and "registers" ends
// the list after "static" instead of giving "register" and an s.
TEST(HalcyraTypeWords, QualifierAndStorageWordsAreWholeWords) {
  grammar_memory_qualifier qualifiers;
  grammar_storage_class storage;
  struct Case {
    const char* text;
    std::vector<std::string> words;  // empty: the rule fails
    const char* rest;
  } cases[] = {
      {"static volatile rom", {"static", "volatile", "rom"}, ""},
      {"register auto", {"register", "auto"}, ""},
      {"const /* c */\n const int", {"const", "const"}, "int"},
      {"extern x", {"extern"}, "x"},
      {"Volatile", {}, "Volatile"},
      {"constx", {}, "constx"},
      {"romdata", {}, "romdata"},
      {"static registers", {"static"}, "registers"},
      {"int", {}, "int"},
  };
  for (const Case& c : cases) {
    auto run = RunRule<qualifier_words>(qualifiers, c.text);
    // The qualifier rule needs at least one word: with none it fails instead of giving an empty
    // list.
    EXPECT_EQ(run.ok, !c.words.empty()) << c.text;
    if (run.ok) EXPECT_EQ(run.value, c.words) << c.text;
    EXPECT_EQ(run.rest, c.rest) << c.text;
  }
  struct StorageCase {
    const char* text;
    const char* word;  // empty: the rule fails
  } storage_cases[] = {
      {" static int", "static"}, {"extern", "extern"}, {"staticx", ""},
      {"externx", ""},           {"Static", ""},       {"register", ""},
  };
  for (const StorageCase& c : storage_cases) {
    auto run = RunRule<std::string>(storage, c.text);
    EXPECT_EQ(run.ok, *c.word != 0) << c.text;
    if (run.ok) EXPECT_EQ(run.value, c.word) << c.text;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
