#include "grammar/declaration/grammar_datatype.h"
#include "grammar/declaration/grammar_enum.h"

#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <string>
#include <vector>

#include "grammar/grammar_test_support.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

struct DatatypeFixture {
  lookup_list lookup;
  grammar_enum enums{lookup};
  grammar_datatype datatypes{lookup, enums};
  std::shared_ptr<CGlobal_Scope> global = TestGlobal();

  // A type and its pointer and reference marks, as a declaration reads them.
  RuleRun<DatatypePtr> Run(const std::string& text) {
    ResetRun();
    scope_arg scope = global;
    namespace phx = boost::phoenix;
    return RunRule<DatatypePtr>(datatypes(phx::val(scope)), text);
  }
  RuleRun<DatatypePtr> RunWithMarks(const std::string& text) {
    auto run = Run(text);
    if (!run.ok) return run;
    auto marks = RunRule<DatatypePtr>(
        datatypes.transform(boost::phoenix::val(scope_arg(global)), boost::phoenix::val(run.value)),
        run.rest);
    marks.err = run.err + marks.err;
    return marks;
  }
};

std::vector<std::string> MemberNames(const DatatypePtr& type) {
  std::vector<std::string> names;
  auto scope = type ? type->as_scope() : nullptr;
  if (scope)
    for (const auto& member : scope->get_members()) names.push_back(member->get_name());
  return names;
}

TEST(HalcyraDatatype, WordsAndMarks) {
  DatatypeFixture fixture;
  auto signed_int = fixture.global->find_type("int", false);
  struct Case {
    const char* text;
    const char* rest;
    unsigned pointer_levels;
    bool reference;
  } cases[] = {
      {"int", "", 0, false},
      {"int constant", "constant", 0, false},
      {"int const", "", 0, false},
      {"int * const", "", 1, false},
      {"int * *", "", 2, false},
      {"int *&", "", 1, true},
      {"int &*", "*", 0, true},
  };
  for (const Case& c : cases) {
    auto run = fixture.RunWithMarks(c.text);
    ASSERT_TRUE(run.ok && run.value) << c.text;
    EXPECT_EQ(run.rest, c.rest) << c.text;
    EXPECT_EQ(run.value->get_pointer_levels(false).size(), c.pointer_levels) << c.text;
    EXPECT_EQ(run.value->is_reference(), c.reference) << c.text;
  }
  // The plain type object itself is not made const; the const form is a
  // registered clone, found again the next time.
  auto uchar = fixture.global->find_type("unsigned char", false);
  auto constant = fixture.Run("const unsigned char");
  ASSERT_TRUE(constant.ok && constant.value);
  EXPECT_TRUE(constant.value->is_const());
  EXPECT_FALSE(uchar->is_const());
  EXPECT_EQ(fixture.Run("const unsigned char").value, constant.value);
  // A const typedef name is a new alias whose target carries the const.
  auto alias = fixture.Run("const int");
  ASSERT_TRUE(alias.ok && alias.value);
  EXPECT_EQ(alias.value->get_type_name(), "const int");
  EXPECT_TRUE(std::static_pointer_cast<CAliasType>(alias.value)->get_target()->is_const());
  EXPECT_FALSE(signed_int->is_const());
}

TEST(HalcyraDatatype, StructBodyAndMembers) {
  DatatypeFixture fixture;
  auto run = fixture.Run("struct point { int x, y; char c; } p");
  ASSERT_TRUE(run.ok && run.value);
  EXPECT_EQ(run.rest, "p");
  EXPECT_EQ(MemberNames(run.value), (std::vector<std::string>{"x", "y", "c"}));
  EXPECT_TRUE(run.value->as_scope()->has_body());
  EXPECT_EQ(run.err, "");
}

TEST(HalcyraDatatype, BodyMessages) {
  struct Case {
    const char* text;
    const char* message;
    std::vector<std::string> members;
  } cases[] = {
      {"struct s { int x\nchar c; } v", "t.c(2):  error: missing semicolon", {"x", "c"}},
      {"struct s { int x; ", "error: missing closing curly bracket", {"x"}},
      {"struct s { int x;; char c; } v", "", {"x", "c"}},
  };
  for (const Case& c : cases) {
    DatatypeFixture fixture;
    auto run = fixture.Run(c.text);
    ASSERT_TRUE(run.ok) << c.text;
    EXPECT_EQ(MemberNames(run.value), c.members) << c.text;
    if (*c.message)
      EXPECT_NE(run.err.find(c.message), std::string::npos) << c.text << ": " << run.err;
    else
      EXPECT_EQ(run.err, "") << c.text;
  }
}

TEST(HalcyraDatatype, ContainerRules) {
  DatatypeFixture fixture;
  auto first = fixture.Run("struct s { int x; }");
  ASSERT_TRUE(first.ok && first.value);
  fixture.global->add_type(first.value);  // as the declaration does
  // A use finds the registered struct; a second body is refused.
  auto use = fixture.Run("struct s v");
  EXPECT_EQ(use.value, first.value);
  EXPECT_EQ(use.rest, "v");
  auto second = fixture.Run("struct s { char c; } w");
  EXPECT_NE(second.err.find("error: container s already has a body"), std::string::npos)
      << second.err;
  EXPECT_NE(second.err.find("error: failed to parse container body"), std::string::npos);
  EXPECT_EQ(MemberNames(first.value), (std::vector<std::string>{"x"}));
  // Inside a struct's body a union phrase of its name is a mismatch.
  auto mismatch = fixture.Run("struct t { union t *p; }");
  EXPECT_NE(mismatch.err.find("error: mismatched container type 'union' ('struct' expected)"),
            std::string::npos)
      << mismatch.err;
  auto self = fixture.Run("struct r { struct r *next; struct r inner; }");
  EXPECT_NE(self.err.find("error: can't add member of the same type as parent container"),
            std::string::npos)
      << self.err;
  EXPECT_EQ(MemberNames(self.value), (std::vector<std::string>{"next"}));
  auto bare = fixture.Run("s { int y; }");
  EXPECT_NE(bare.err.find("error: unexpected container body"), std::string::npos) << bare.err;
  auto forward = fixture.Run("struct f;");
  EXPECT_TRUE(forward.ok && forward.value);
  EXPECT_EQ(forward.rest, ";");
  // A forward declaration of a template name gives no type.
  fixture.global->add_template(std::make_shared<CScope>(SourceRange(), "T", fixture.global,
                                                        kStructContainer));
  auto templated = fixture.Run("struct T;");
  EXPECT_NE(templated.err.find("error: template 'T' without body"), std::string::npos)
      << templated.err;
  EXPECT_NE(templated.err.find("error: unexpected container definition"), std::string::npos);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
