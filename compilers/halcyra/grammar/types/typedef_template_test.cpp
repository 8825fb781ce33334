/*
 * Runs the typedef and template grammars on short texts and checks the types they give, what they
 * register and the messages they print. Each test has one fixture whose global scope fills up from
 * run to run, so later texts can clash with earlier names or use them, and the order of the cases
 * matters. The typedef grammar registers its names itself, while a template has to be added to the
 * scope by the test before other texts can find it.
 */
#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <list>
#include <string>

#include "grammar/declaration/grammar_enum.h"
#include "grammar/grammar_test_support.h"
#include "grammar/types/grammar_template.h"
#include "grammar/types/grammar_typedef.h"
#include "symbols/template.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;
namespace phx = boost::phoenix;

// The grammars are built from the members above them, so lookup and enums must be declared before
// typedefs.
struct TypedefFixture {
  lookup_list lookup;
  grammar_enum enums{lookup};
  grammar_typedef typedefs{lookup, enums};
  std::shared_ptr<CGlobal_Scope> global = TestGlobal();

  // A list leaves its strings in place when more are added. A vector could move them and leave the
  // kept positions pointing at freed text.
  std::list<std::string> texts;  // types and messages point into them

  // ResetRun is not called here, unlike in the template fixture; the tests call it where they want
  // a fresh start.
  RuleRun<DatatypePtr> Run(const std::string& text) {
    texts.push_back(text);
    return RunRule<DatatypePtr>(typedefs(phx::val(scope_arg(global))), texts.back());
  }
};

TEST(HalcyraTypedef, AliasesAndTheirClashes) {
  TypedefFixture fixture;
  ResetRun();
  auto run = fixture.Run("typedef unsigned char * bytes;");
  ASSERT_TRUE(run.ok && run.value);
  EXPECT_EQ(run.rest, ";");
  EXPECT_EQ(run.value->get_name(), "bytes");
  EXPECT_EQ(fixture.global->find_type("bytes", false), run.value);
  // The alias is named "bytes", and the one star shows as one pointer level on the type it
  // resolves to.
  EXPECT_EQ(run.value->resolve(true)->get_pointer_levels(false).size(), 1u);

  // The cases share one scope: the second "myint" clashes with the first, and the later "h" with
  // the function pointer before it. A failed rule leaves the whole text unread, a leading newline
  // included. "typedef int a, b;" reads one name and stops at the comma, and an array bound is
  // left unread too.
  struct Case {
    const char* text;
    bool ok;
    const char* rest;
    const char* err;
  } cases[] = {
      {"typedef int myint;", true, ";", ""},
      {"typedef int myint;", false, "typedef int myint;",
       "t.c(1):  error: data type 'myint' already exists\n"},
      {"typedef int;", false, "typedef int;", "t.c(1):  error: identifier expected\n"},
      {"typedef int a, b;", true, ", b;", ""},
      {"typedef int arr[4];", true, "[4];", ""},
      {"typedef int (*h)(char, int x);", true, ";", ""},
      {"\ntypedef char (*h)(int);", false, "\ntypedef char (*h)(int);",
       "t.c(2):  error: failed to add data type 'h', data type with this name already declared "
       "on t.c:1\n"},
      {"typedefint x;", false, "typedefint x;", ""},
  };
  for (const Case& c : cases) {
    ResetRun();
    run = fixture.Run(c.text);
    EXPECT_EQ(run.ok, c.ok) << c.text;
    EXPECT_EQ(run.rest, c.rest) << c.text;
    EXPECT_EQ(run.err, c.err) << c.text;
  }
  // The refused second "h" must not have replaced the first, which has two parameters. The name x
  // in "int x" is read and dropped.
  auto handler = std::dynamic_pointer_cast<CFPtrType>(fixture.global->find_type("h", false));
  ASSERT_TRUE(handler);
  ASSERT_EQ(handler->get_params().size(), 2u);
  EXPECT_EQ(handler->get_params()[0]->get_type(), fixture.global->find_type("char", false));
}

TEST(HalcyraTypedef, StructsAndFunctionPointersWithoutParameters) {
  TypedefFixture fixture;
  ResetRun();
  // The typedef name is the struct's own name in the same scope, so no alias is made: the result
  // is the struct itself, and there is no clash to report.
  auto run = fixture.Run("typedef struct s { int a; } s;");
  ASSERT_TRUE(run.ok && run.value);
  ASSERT_TRUE(run.value->as_scope());
  EXPECT_EQ(fixture.global->find_type("s", false), run.value);
  EXPECT_EQ(run.value->as_scope()->get_members().size(), 1u);

  // Here the names differ, so both are registered: "point" as the struct and "point_t" as an alias
  // that resolves to that same object.
  run = fixture.Run("typedef struct point { int x; int y; } point_t;");
  ASSERT_TRUE(run.ok && run.value);
  auto point = fixture.global->find_type("point", false);
  ASSERT_TRUE(point && point->as_scope());
  EXPECT_EQ(run.value->resolve(false), point);

  // Empty parentheses are accepted and give an empty parameter list.
  run = fixture.Run("typedef void (*cb)();");
  ASSERT_TRUE(run.ok);
  auto cb = std::dynamic_pointer_cast<CFPtrType>(run.value);
  ASSERT_TRUE(cb);
  EXPECT_TRUE(cb->get_params().empty());
  EXPECT_EQ(run.err, "");
}

// The template grammar keeps a reference to datatypes, so datatypes must be made before templates
// and outlive it.
struct TemplateFixture {
  lookup_list lookup;
  grammar_enum enums{lookup};
  grammar_datatype datatypes{lookup, enums};
  grammar_template templates{lookup, datatypes};
  std::shared_ptr<CGlobal_Scope> global = TestGlobal();

  std::list<std::string> texts;  // templates and parameters point into them

  RuleRun<DatatypePtr> Run(const std::string& text) {
    ResetRun();
    texts.push_back(text);
    return RunRule<DatatypePtr>(templates(phx::val(scope_arg(global))), texts.back());
  }
  // Runs the head's rule alone, without a definition after it, so the parameter list itself can be
  // checked.
  RuleRun<TemplateParams> Head(const std::string& text) {
    ResetRun();
    texts.push_back(text);
    return RunRule<TemplateParams>(templates.tparams(phx::val(scope_arg(global))), texts.back());
  }
  // Reads a type, not a definition: this is how a test names a template with its arguments.
  RuleRun<DatatypePtr> Use(const std::string& text) {
    ResetRun();
    texts.push_back(text);
    return RunRule<DatatypePtr>(datatypes(phx::val(scope_arg(global))), texts.back());
  }
};

TEST(HalcyraTemplate, HeadsGiveTheirParameters) {
  TemplateFixture fixture;
  auto run = fixture.Head("template <class T, typename U = int, int N = 5, char C> x");
  ASSERT_TRUE(run.ok);
  // The blank before x is left too, because the head's last step is a negative test, which does
  // not move the reading position.
  EXPECT_EQ(run.rest, " x");
  ASSERT_EQ(run.value.size(), 4u);
  // boost::get throws when the variant holds the other kind, so these four lines also check which
  // kind each parameter became.
  auto t = boost::get<std::shared_ptr<template_type_param>>(run.value[0]);
  auto u = boost::get<std::shared_ptr<template_type_param>>(run.value[1]);
  auto n = boost::get<std::shared_ptr<template_val_param>>(run.value[2]);
  auto c = boost::get<std::shared_ptr<template_val_param>>(run.value[3]);
  EXPECT_EQ(t->name, "T");
  EXPECT_FALSE(t->default_type);
  EXPECT_EQ(u->default_type, fixture.global->find_type("int", false));
  // The record's position is that of the default, not of the name: the rule sets it again after
  // the '='.
  EXPECT_EQ(std::string(u->range.begin.position, 3), "int");
  EXPECT_EQ(n->constant->get_type(), fixture.global->find_type("int", false));
  EXPECT_EQ(boost::get<int64_t>(*n->constant->get_value()), 5);
  // A parameter without a default has a constant with a type and no value.
  EXPECT_FALSE(c->constant->get_value());

  // These heads match although most report an error. In "N = 2+3" the default is the literal 2,
  // and the '+' stands where '>' is expected. After "class T," no parameter follows, so the comma
  // is given back and is found in place of the '>'. "class 5" reports the constant, fails as a
  // parameter and leaves an empty list, with the text still at "class".
  struct Case {
    const char* text;
    size_t params;
    const char* err;
  } cases[] = {
      {"template <>", 0, ""},
      {"template <int N = 2+3>", 1, "t.c(1):  error: missing closing angle bracket\n"},
      {"template <class T,>", 1, "t.c(1):  error: missing closing angle bracket\n"},
      {"template <class 5>", 0,
       "t.c(1):  error: unexpected constant 5\nt.c(1):  error: missing closing angle bracket\n"},
  };
  for (const Case& c : cases) {
    auto head = fixture.Head(c.text);
    EXPECT_TRUE(head.ok) << c.text;
    EXPECT_EQ(head.value.size(), c.params) << c.text;
    EXPECT_EQ(head.err, c.err) << c.text;
  }
  EXPECT_FALSE(fixture.Head("templatex <class T>").ok);
  // A parameter type refused with its report fails the head quietly, and
  // says so, so that the template is passed over.
  auto refused = fixture.Head("template <class T, enum F N, int M>");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.err, "t.c(1):  error: unknown enum 'F\n");
  EXPECT_TRUE(fixture.templates.refused_param);
  // The flag belongs to the last head read, so a good head must clear what the refused one left
  // behind.
  EXPECT_TRUE(fixture.Head("template <class T>").ok);
  EXPECT_FALSE(fixture.templates.refused_param);
}

// One name is used for a value parameter and two type parameters: the search keeps the kinds
// apart, and the first of a kind wins. Part of a name or another case does not match.
TEST(HalcyraTemplate, ParametersAreFoundByKindAndExactName) {
  auto value = std::make_shared<template_val_param>(SourceRange(), "N", nullptr);
  auto first = std::make_shared<template_type_param>(SourceRange(), "N", nullptr);
  auto second = std::make_shared<template_type_param>(SourceRange(), "N", nullptr);
  ITemplate templ;
  for (const template_param& param : TemplateParams{value, first, second}) templ.add_param(param);
  EXPECT_EQ(templ.find_type_param("N"), first);
  EXPECT_EQ(templ.find_val_param("N"), value);
  EXPECT_FALSE(templ.find_type_param("NN"));
  EXPECT_FALSE(templ.find_val_param("n"));
}

TEST(HalcyraTemplate, TemplatedStructKeepsItsTextAndParameters) {
  TemplateFixture fixture;
  auto run = fixture.Run("template <class T, int N> /* c */ struct pair { T first; int n; }  rest");
  ASSERT_TRUE(run.ok && run.value);
  EXPECT_EQ(run.rest, "rest");
  EXPECT_EQ(run.err, "");
  auto scope = run.value->as_scope();
  ASSERT_TRUE(scope);
  TemplatePtr templ = scope->get_template();
  ASSERT_TRUE(templ);
  EXPECT_EQ(templ->param_count(), 2u);
  EXPECT_TRUE(templ->find_type_param("T"));
  EXPECT_FALSE(templ->find_val_param("T"));
  EXPECT_TRUE(templ->find_val_param("N"));
  // Both ends are taken after skipping, so the comment before struct is left out and the two
  // blanks after the brace are kept.
  EXPECT_EQ(std::string(templ->get_text_begin().position, templ->get_text_end().position),
            "struct pair { T first; int n; }  ");
  auto members = scope->get_members();
  ASSERT_EQ(members.size(), 2u);
  // While the definition is read, T has no argument yet, so the member's type is a placeholder.
  EXPECT_EQ(members[0]->get_type()->get_kind(), kDummyKind);
}

// What the declaration level does with a template definition: its scope
// goes into the template list of the scope it stands in.
TEST(HalcyraTemplate, ArgumentsSelectTemplatesAndSpecialisations) {
  TemplateFixture fixture;
  // Reading a definition does not make it findable; this adds it to the global scope as well. The
  // primary must go in before a specialisation of it is read.
  auto define = [&](const std::string& text) {
    auto run = fixture.Run(text);
    if (run.ok && run.value) fixture.global->add_template(run.value->as_scope());
    return run;
  };
  auto primary = define("template <class T, int N> struct pair { T a; }");
  ASSERT_TRUE(primary.ok && primary.value);
  TemplatePtr primary_template = primary.value->as_scope()->get_template();

  auto special = define("\n\ntemplate <> struct pair<char, 4> { char c; }");
  ASSERT_TRUE(special.ok && special.value);
  EXPECT_EQ(special.err, "");
  TemplatePtr special_template = special.value->as_scope()->get_template();
  EXPECT_EQ(special_template->get_base(), primary_template);
  // A specialisation's arguments are kept on its template, while the container's own argument list
  // stays empty.
  EXPECT_EQ(special_template->argument_count(), 2u);
  EXPECT_TRUE(special.value->as_scope()->get_template_args().empty());

  // The repeat is reported, but the rule still matches and gives the first definition's type.
  auto again = fixture.Run("\n\n\n\ntemplate <> struct pair<char, 4> { char d; }");
  EXPECT_EQ(again.err,
            "t.c(5):  error: duplicate template specialisation, 'pair<char,4>' has been defined "
            "at t.c:3\n");
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(again.value, special.value);

  // Without a primary of that name the container fails, so there are two messages: the cause and
  // the body that could not be parsed.
  auto orphan = fixture.Run("template <> struct none<int> { int x; }");
  EXPECT_EQ(orphan.err,
            "t.c(1):  error: could not find base template 'none'\n"
            "t.c(1):  error: failed to parse container body\n");

  // A use: the arguments stay on the new container, in source order, and
  // select the template whose types it copies.
  auto use = fixture.Use("pair<int, 3> v");
  ASSERT_TRUE(use.ok && use.value);
  EXPECT_EQ(use.rest, "v");
  EXPECT_EQ(use.err, "");
  auto container = use.value->as_scope();
  ASSERT_TRUE(container);
  TemplateArgs arguments = container->get_template_args();
  ASSERT_EQ(arguments.size(), 2u);
  // A type argument is held as a type and a value argument as a constant, in the order written.
  EXPECT_EQ(boost::get<DatatypePtr>(arguments[0]), fixture.global->find_type("int", false));
  EXPECT_EQ(boost::get<int64_t>(*boost::get<ConstantPtr>(arguments[1])->get_value()), 3);
  EXPECT_EQ(container->get_template(), primary_template);

  // The arguments equal those of the specialisation, so it is chosen over the primary, which the
  // <int, 3> above selected.
  auto chosen = fixture.Use("pair<char, 4> w");
  ASSERT_TRUE(chosen.ok && chosen.value);
  EXPECT_EQ(chosen.value->as_scope()->get_template(), special_template);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
