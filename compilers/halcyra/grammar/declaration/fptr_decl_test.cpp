/*
 * Feeds short declarations to the function-pointer grammar and checks the variable left in the
 * global scope, the text left unread and the messages printed. The scope lives as long as its
 * fixture, so a second declaration meets what the first one left, which the redeclaration cases
 * rely on.
 */
#include "grammar/declaration/grammar_fptr_decl.h"

#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <string>
#include <vector>

#include "grammar/declaration/declaration_parser.h"
#include "grammar/declaration/grammar_enum.h"
#include "grammar/grammar_test_support.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

// Members are constructed in the order written and the grammars take earlier members as arguments,
// so lookup, enums and expression must stay ahead of fptr.
struct FptrFixture {
  lookup_list lookup;
  grammar_enum enums{lookup};
  grammar_expression expression{lookup, enums};
  grammar_fptr_decl fptr{lookup, expression};
  std::shared_ptr<CGlobal_Scope> global = TestGlobal();

  struct Run {
    bool ok = false;
    std::string rest, err;
  };

  // One declaration after its storage words, the return type read first as
  // the declaration grammar does.
  Run Declare(const qualifier_words& storage, const std::string& text) {
    ResetRun();
    namespace phx = boost::phoenix;
    grammar_skipper skipper;
    scope_arg scope = global;
    my_position_iterator first(text.data(), "t.c", nullptr);
    my_position_iterator last = end_of(first, text.data() + text.size());
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    DatatypePtr type;
    Run run;
    // Both parses advance the same iterator, so the declarator starts where the return type ended.
    // phx::val copies type when the second grammar call is built, which && delays until the first
    // parse has filled it.
    run.ok = qi::phrase_parse(first, last, expression.datatypes(phx::val(scope)), skipper,
                              qi::skip_flag::dont_postskip, type) &&
             qi::phrase_parse(first, last, fptr(phx::val(scope), phx::val(type), phx::val(storage)),
                              skipper, qi::skip_flag::dont_postskip);
    // Flushed while the capture is still active, so that pending messages reach err. Both streams
    // are joined, so a test needn't know which one a message went to.
    flush_all_messages();
    run.err = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
    run.rest = std::string(first.position, last.position);
    return run;
  }
};

TEST(HalcyraFptrDecl, ParametersAndInitializer) {
  FptrFixture fixture;
  register_declaration_parser();
  // The initialiser is parsed again to generate the assignment: g must exist.
  fixture.global->add_var(std::make_shared<CVar>(SourceRange(), "g",
                                                 fixture.global->find_type("int", false)));
  // A named string, because the initializer range read back below points into its buffer.
  std::string text = "int (*fp)(int a, char) = g;";
  auto run = fixture.Declare({}, text);
  ASSERT_TRUE(run.ok) << run.err;
  EXPECT_EQ(run.rest, "");
  EXPECT_EQ(run.err, "");
  auto variable = fixture.global->find_var("fp", false);
  ASSERT_TRUE(variable);
  auto type = std::dynamic_pointer_cast<CFPtrType>(variable->get_type());
  ASSERT_TRUE(type);
  std::vector<std::string> parameters;
  for (const auto& parameter : type->get_params())
    parameters.push_back(parameter->get_type()->get_name());
  // Parameter names are optional and leave no trace in the type: "int a" and "char" give just the
  // two types.
  EXPECT_EQ(parameters, (std::vector<std::string>{"int", "char"}));
  auto initializer = variable->get_initialiser_text();
  ASSERT_TRUE(initializer);
  EXPECT_EQ(std::string(initializer->begin.position, initializer->end.position), "g");
  EXPECT_TRUE(variable->is_initialised());
}

TEST(HalcyraFptrDecl, FormsThatDoNotMatch) {
  FptrFixture fixture;
  // In turn: an empty parameter list, a missing semicolon and a missing star. None may leave a
  // variable behind, so they can share one fixture with the valid form below.
  for (const char* text : {"int (*fp)();", "int (*fp)(int)", "int (fp)(int);"}) {
    auto run = fixture.Declare({}, text);
    EXPECT_FALSE(run.ok) << text;
    EXPECT_FALSE(fixture.global->find_var("fp", false)) << text;
  }
  EXPECT_TRUE(fixture.Declare({}, "int (*fp)(void);").ok);
  auto type = std::dynamic_pointer_cast<CFPtrType>(fixture.global->find_var("fp", false)->get_type());
  ASSERT_TRUE(type);
  // A lone void counts as no parameters, though empty parentheses are refused above.
  EXPECT_TRUE(type->get_params().empty());
}

TEST(HalcyraFptrDecl, Redeclarations) {
  struct Case {
    qualifier_words first, second;
    const char* message;  // "" when the second declaration is accepted
    // The flag expected on the first variable once both declarations have been read.
    bool extern_after;
  } cases[] = {
      {{}, {}, "failed to add variable 'fp', variable with this name already declared on t.c:1",
       false},
      {{"extern"}, {"static"},
       "mismatch in variable 'fp' storage, variable with this name already declared on t.c:1 as "
       "'extern'",
       true},
      {{"extern"}, {"volatile", "static"}, " as 'extern'", true},
      {{"static"}, {"extern"}, "failed to add variable 'fp'", false},
      {{"extern"}, {}, "", false},
      {{"extern"}, {"extern"}, "", true},
      {{"extern"}, {"register"}, "", false},
  };
  for (const Case& c : cases) {
    FptrFixture fixture;
    ASSERT_TRUE(fixture.Declare(c.first, "int (*fp)(int);").ok);
    auto first = fixture.global->find_var("fp", false);
    auto run = fixture.Declare(c.second, "\nint (*fp)(int);");
    // A refused redeclaration still matches the grammar; the refusal shows only in the messages.
    EXPECT_TRUE(run.ok);
    if (*c.message)
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    else
      EXPECT_EQ(run.err, "");
    // Accepted or refused, the second declaration must not replace the variable object.
    EXPECT_EQ(fixture.global->find_var("fp", false), first);
    // For "extern" then "volatile static", the static word is refused and the function returns
    // before the step that clears extern, so the flag stays true. For "extern" then nothing, that
    // step runs and it becomes false.
    EXPECT_EQ(first->is_extern(), c.extern_after) << run.err;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
