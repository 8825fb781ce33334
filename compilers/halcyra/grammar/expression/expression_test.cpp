/*
 * Runs short texts through the expression grammar and compares the printed operand tree, the
 * unread rest and the messages. A single fixture, built on first use, holds the grammar and a
 * global scope with the names the texts refer to, so the tests share both. Table tests go through
 * Check, which calls Run for each text, while the others call Run themselves. Further tests count
 * action calls, nest parentheses deeply on a thread with a set stack size, and start the probe as
 * a separate process.
 */
#include "grammar/expression/grammar_expression.h"
#include "grammar/declaration/grammar_enum.h"

#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <string>
#include <thread>
#include <vector>

#include <boost/thread.hpp>

#include "driver/thread_pool.h"
#include "grammar/expression/operand_sexpr.h"
#include "grammar/grammar_test_support.h"
#include "platform/platform.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

// The declared names decide the expected trees: g has dimensions 3 and 4, p is a pointer, f is a
// template, N is a constant of value 7, and U is a union where A and B are structs. Changing one
// of them changes results in several tables.
struct ExpressionFixture {
  lookup_list lookup;
  grammar_enum enums{lookup};
  grammar_expression expression{lookup, enums};
  // Declared after the grammars because nothing in them needs the scope until a parse, when Run
  // passes it as the rule's argument.
  std::shared_ptr<CGlobal_Scope> global = TestGlobal();

  ExpressionFixture() {
    auto type = global->find_type("int", false);
    for (const char* name : {"a", "b", "c", "d", "e", "x", "i", "j", "k", "s", "v0", "v1"})
      global->add_var(std::make_shared<CVar>(SourceRange(), name, type));
    auto grid = std::make_shared<CVar>(SourceRange(), "g", type);
    grid->add_dimension(3);
    grid->add_dimension(4);
    global->add_var(grid);
    global->add_var(std::make_shared<CVar>(SourceRange(), "p",
                                           global->create_pointer_type(type, false, true)));
    global->add_template(
        std::make_shared<CScope>(SourceRange(), "f", global, kNoContainer));
    global->add_constant(SourceRange(), "N", type, const_value(int64_t{7}));
    for (const char* name : {"A", "B"})
      global->add_type(std::make_shared<CScope>(SourceRange(), name, global, kStructContainer));
    global->add_type(std::make_shared<CScope>(SourceRange(), "U", global, kUnionContainer));
  }

  // ResetRun comes before each parse because err is compared as a whole, so messages of an earlier
  // text must not show up in it.
  RuleRun<OperandPtr> Run(const std::string& text) {
    ResetRun();
    scope_arg scope = global;
    return RunRule<OperandPtr>(expression(boost::phoenix::val(scope)), text);
  }
};

// The object is never deleted, so no destructor of the grammar or scope runs at exit.
ExpressionFixture& Fixture() {
  static ExpressionFixture* fixture = new ExpressionFixture;
  return *fixture;
}

// rest is the text the rule left unread; an empty one means the whole text was matched.
struct Case {
  const char* text;
  const char* tree;
  const char* rest;
};

// A text that does not match ends the table there, as ASSERT_TRUE returns from this function; a
// wrong tree, rest or message is reported and the loop goes on.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    auto run = Fixture().Run(c.text);
    ASSERT_TRUE(run.ok) << c.text << run.err;
    EXPECT_EQ(operand_sexpr(run.value), c.tree) << c.text;
    EXPECT_EQ(run.rest, c.rest) << c.text;
    EXPECT_EQ(run.err, "") << c.text;
  }
}

// Precedence differs from C: || and && share one level, as do | and &, and == and <, each grouping
// from the left. A postfix ++ is taken once, so the second one in "x++ ++" stays unread, as does a
// subscript after a call.
TEST(HalcyraExpression, Grouping) {
  Check({
      {"a || b && c", "(operator&& (operator|| a b) c)", ""},
      {"a | b & c", "(operator& (operator| a b) c)", ""},
      {"a == b < c", "(operator< (operator== a b) c)", ""},
      {"a - b - c", "(operator- (operator- a b) c)", ""},
      {"a = b += c", "(operator= a (operator+= b c))", ""},
      {"a ? b : c ? d : e", "(ternary a b (ternary c d e))", ""},
      {"a ? b : c = d", "(operator= (ternary a b c) d)", ""},
      {"a & &b", "(operator& a (operator& b))", ""},
      {"-1", "(operator- 1)", ""},
      {"- -x", "(operator- (operator- x))", ""},
      {"--x", "(operator-- x)", ""},
      {"+x", "x", ""},
      {"x++ ++", "(postfix++ x)", "++"},
      {"++x", "(operator++ x)", ""},
      {"f(x)[2]", "(call f x)", "[2]"},
      {"PORTB.3", "PORTB.3", ""},
      {"s.f", "(member s f)", ""},
      {"p->m", "(member-> p m)", ""},
      {"sizeofx(y)", "(call sizeofx y)", ""},
      {"x < (LO) || x > (HI)", "(operator|| (operator< x LO) (operator> x HI))", ""},
      {"a < b > (c)", "(operator> (operator< a b) c)", ""},
      {"\"hi\"", "\"hi\"", ""},
      {"(int)x", "((cast) int x)", ""},
  });
}

// Explicit template arguments print constants by value, so N appears as 7. In "f<a > (b)>(c)" the
// first '>' stands before '(' and closes the list, which leaves f<a>(b) compared with c. A bit
// number keeps its low 16 bits: 65539 is 65536 + 3 and gives bit 3.
TEST(HalcyraExpression, CallsNamesAndBits) {
  Check({
      {"f<int, 3>(x)", "(call f <int 3> x)", ""},
      {"f<N>()", "(call f <7>)", ""},
      {"f<x>()", "(call f <x>)", ""},
      {"f<>(x)", "(call f x)", ""},
      {"f<a > (b)>(c)", "(operator> (call f <a> b) c)", ""},
      {"g2(a, b, c)", "(call g2 a b c)", ""},
      {"h(x)(y)", "(call (call h x) y)", ""},
      {"A::B::x", "(namespace A (namespace B x))", ""},
      {"PORTB.0x10", "PORTB.16", ""},
      {"PORTB.65539", "PORTB.3", ""},
  });
}

// A variable's dimensions decide how many subscripts one operation takes: g has two, so k starts a
// second one, while p takes one at a time. Parenthesized operands and members keep the whole chain
// together. The size of g is 3 * 4 elements of 2 bytes, 24 bytes or 192 bits.
TEST(HalcyraExpression, IndexingAndQueries) {
  Check({
      {"g[i][j][k]", "(operator[] (operator[] g i j) k)", ""},
      {"g[i]", "(operator[] g i)", ""},
      {"p[i][j]", "(operator[] (operator[] p i) j)", ""},
      {"(a + b)[i][j]", "(operator[] (operator+ a b) i j)", ""},
      {"s.m[i][j]", "(operator[] (member s m) i j)", ""},
      {"sizeof(g)", "24", ""},
      {"_sizeof(g)", "192", ""},
      {"sizeof(int)", "2", ""},
      {"isclass(A)", "1", ""},
      {"isclass(U)", "0", ""},
      {"isunion(union U)", "1", ""},
      {"isclass(a + b)", "(isclass (operator+ a b))", ""},
  });
}

TEST(HalcyraExpression, Messages) {
  struct MessageCase {
    const char* text;
    bool ok;
    const char* rest;
    const char* message;
  } cases[] = {
      {"sizeof()", false, "sizeof()", "t.c(1):  error: invalid operand\n"},
      {"a + 4294967296", true, "", "error: integer constant '4294967296'"},
  };
  // Here err is only searched for the message, since the text around it may differ, and a match is
  // possible despite an error, as the oversized constant shows.
  for (const auto& c : cases) {
    auto run = Fixture().Run(c.text);
    EXPECT_EQ(run.ok, c.ok) << c.text;
    EXPECT_EQ(run.rest, c.rest) << c.text;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.text << ": " << run.err;
  }
  // Finding the same position from both ends shows that the message was printed once, even though
  // several alternatives try the operand.
  auto once = Fixture().Run("sizeof()");
  EXPECT_EQ(once.err.find("invalid operand"), once.err.rfind("invalid operand"));
  // An empty operand leaves the whole expression without a value, silently.
  auto empty = Fixture().Run("(a + 4294967296)(x)++");
  EXPECT_TRUE(empty.ok);
  EXPECT_EQ(operand_sexpr(empty.value), "<null>");
}

// Every term holds a '<' that could begin template arguments, so repeated readings would show up
// as a growing number of action calls.
TEST(HalcyraExpression, ComparisonChainsStayLinear) {
  auto chain = [](int count) {
    std::string text = "v0 < 1";
    for (int i = 1; i < count; ++i) text += " && v" + std::to_string(i % 2) + " < " + std::to_string(i);
    return text;
  };
  auto calls = [&](int count) {
    expression_action_calls() = 0;
    auto run = Fixture().Run(chain(count));
    EXPECT_TRUE(run.ok && run.rest.empty()) << count;
    return expression_action_calls();
  };
  uint64_t twenty = calls(20), forty = calls(40);
  // Twice the terms may cost at most twice the calls plus 4; retries that multiply from term to
  // term would go far beyond that.
  EXPECT_LE(forty, 2 * twenty + 4) << twenty << " " << forty;
}

TEST(HalcyraExpression, DeepNestingOnAPoolThread) {
  std::string text = std::string(500, '(') + "a" + std::string(500, ')');
  bool ok = false;
  std::string rest = "?";
  boost::thread::attributes attributes;
  // Each parenthesis recurses through all the levels, so the 500 are tried with the stack size
  // pool threads get by default, not the main thread's.
  attributes.set_stack_size(CMyThreadPool::kDefaultStackSize);
  boost::thread worker(attributes, [&] {
    auto run = Fixture().Run(text);
    ok = run.ok;
    rest = run.rest;
  });
  // ok and rest are written by the worker through references, so they are read only after the
  // join.
  worker.join();
  EXPECT_TRUE(ok);
  EXPECT_EQ(rest, "");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix

namespace tarvix {
namespace halcyra {
namespace {

// In the num case the cast binds tighter than the addition: 300 becomes 44 as an unsigned char,
// and adding 1 gives 45. The datatype case matches and prints its result, yet exits with 1.
TEST(HalcyraExpressionProbe, PrintsTreeValueTypeAndWhatWasConsumed) {
  std::string folder = testing_support::TestFolder();
  struct Case {
    const char* rule;
    const char* text;
    int exit_code;
    const char* output;
  } cases[] = {
      {"expression", "a = b[2] + sizeof(int) * 3;",
       0, "result: (operator= a (operator+ (operator[] b 2) (operator* 2 3)))\n"
          "consumed: a = b[2] + sizeof(int) * 3\n"},
      {"expression", "sizeof()", 1, "no match\nconsumed: \n"},
      {"num", "(unsigned char)300 + 1 x", 0, "result: 45\nconsumed: (unsigned char)300 + 1\n"},
      {"datatype", "struct s { int x\nchar c; } v", 1, "result: s\nconsumed: struct s { int x\nchar c; } "},
  };
  for (const Case& c : cases) {
    testing_support::WriteFile(folder + "/e.c", c.text);
    std::string output;
    platform::ProcessResult run = platform::RunProgramWithOutput(
        {TARVIX_TEST_BIN_DIR_EXPRESSION_PROBE, c.rule, folder + "/e.c"},
        [&](const char* p, size_t n) { output.append(p, n); });
    EXPECT_EQ(run.exit_code, c.exit_code) << c.text;
    // Only the beginning of the output is compared, so text printed after the expected lines does
    // not matter.
    EXPECT_EQ(output.substr(0, std::string(c.output).size()), c.output) << c.text;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
