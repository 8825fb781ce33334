/*
 * Feeds short texts to the constant expression grammar and checks the 64-bit value, the text left
 * unparsed and the messages. The tests share one fixture, whose Run starts the rule with the
 * global scope, so a type added to that scope by one test stays visible to later ones. Fixed
 * tables cover grouping, wrap-around, casts and queries. The last test instead builds random
 * expressions in two spellings, has the system C compiler evaluate one, and compares the results
 * with what the grammar gives for the other.
 */
#include "grammar/expression/grammar_expression_num.h"
#include "grammar/declaration/grammar_enum.h"

#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "grammar/grammar_test_support.h"
#include "platform/platform.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

// Members are initialised in the order declared, and the grammars are handed members above them,
// so this order must stay.
struct NumFixture {
  lookup_list lookup;
  grammar_enum enums{lookup};
  grammar_datatype datatypes{lookup, enums};
  grammar_expression_num num{lookup, datatypes};
  std::shared_ptr<CGlobal_Scope> global = TestGlobal();

  RuleRun<int64_t> Run(const std::string& text) {
    ResetRun();
    scope_arg scope = global;
    return RunRule<int64_t>(num.start(boost::phoenix::val(scope)), text);
  }
};

// Built on the first call and deliberately kept for the rest of the process, so no destructor runs
// at exit.
NumFixture& Fixture() {
  static NumFixture* fixture = new NumFixture;
  return *fixture;
}

struct NumCase {
  const char* text;
  int64_t value;
  const char* rest;      // left unparsed
  const char* message;   // expected in the messages; "" for none
};

TEST(HalcyraExpressionNum, ValuesGroupingAndEdges) {
  // Some groupings differ from C: "1 | 2 & 4" is (1 | 2) & 4 = 0 where C gives 1, and "3 == 3 < 2"
  // is (3 == 3) < 2 = 1 where C gives 0. Shift counts are taken modulo 64, so 1 << 64 is 1 and a
  // count of -1 acts as 63. Casts keep the low bits: 300 - 256 = 44, 70000 - 65536 = 4464. An
  // operand that cannot affect the value still reports its error, as in "0 ? 1 / 0 : 2".
  const NumCase cases[] = {
      {"10 - 3 - 2", 5, "", ""},
      {"8 / 4 / 2", 1, "", ""},
      {"2 * 3 % 4", 2, "", ""},
      {"1 << 2 << 3", 32, "", ""},
      {"1 | 2 & 4", 0, "", ""},
      {"3 == 3 < 2", 1, "", ""},
      {"1 || 0 && 0", 0, "", ""},
      {"0 ? 1 : 0 ? 2 : 3", 3, "", ""},
      {"(1 ? 2 : 3) * 2", 4, "", ""},
      {"-5 >> 1", -3, "", ""},
      {"1 << 64", 1, "", ""},
      {"1 << 63", INT64_MIN, "", ""},
      {"1 << -1", INT64_MIN, "", ""},
      {"9223372036854775807 + 1", INT64_MIN, "", ""},
      {"-(-9223372036854775807 - 1)", INT64_MIN, "", ""},
      {"2 <= 3", 1, "", ""},
      {"-1 < 0", 1, "", ""},
      {"!5", 0, "", ""},
      {"~0", -1, "", ""},
      {"- -3", 3, "", ""},
      {"+ +3", 3, "", ""},
      {"nullptr + 1", 1, "", ""},
      {"(nullptr)", 0, "", ""},
      {"5 > = 3", 5, " > = 3", ""},
      {"1 + x", 1, " + x", ""},
      {"sizeof(int)", 2, "", ""},
      {"_sizeof(unsigned char)", 8, "", ""},
      {"sizeof(bit)", 0, "", ""},
      {"sizeof(long *)", 2, "", ""},
      {"(unsigned char)-1", 255, "", ""},
      {"(unsigned char)300", 44, "", ""},
      {"(signed char)200", -56, "", ""},
      {"(bool)5", 1, "", ""},
      {"(signed short)70000", 4464, "", ""},
      {"(signed short)40000", -25536, "", ""},
      {"(unsigned int24)8573157376", 0xFF000000, "", ""},
      {"unsigned char(300)", 44, "", ""},
      {"(char*)1", 1, "", "error: invalid cast"},
      {"0 && (char*)1", 0, "", "error: invalid cast"},
      {"7 / 0", 0, "", "error: division by zero"},
      {"0 ? 1 / 0 : 2", 2, "", "error: division by zero"},
      {"7 % 0", 0, "", "error: division by zero"},
      {"(-9223372036854775807 - 1) / -1", INT64_MIN, "", ""},
      {"(-9223372036854775807 - 1) % -1", 0, "", ""},
      {"isclass(int) + isenum(long) + isunion(char) + isfptr(int)", 0, "", ""},
  };
  for (const NumCase& c : cases) {
    auto run = Fixture().Run(c.text);
    // A reported error does not fail the parse: "7 / 0" is still ok, with value 0 and a message.
    ASSERT_TRUE(run.ok) << c.text;
    EXPECT_EQ(run.value, c.value) << c.text;
    EXPECT_EQ(run.rest, c.rest) << c.text;
    // An empty message demands that nothing at all was reported; otherwise a matching part is
    // enough.
    if (*c.message)
      EXPECT_NE(run.err.find(c.message), std::string::npos) << c.text << ": " << run.err;
    else
      EXPECT_EQ(run.err, "") << c.text;
  }
}

TEST(HalcyraExpressionNum, TextsThatAreNoConstantExpression) {
  // A failed parse must consume nothing, so the rest is the whole text. "--3" is refused here,
  // while "- -3" with a space is accepted and gives 3.
  for (const char* text : {"x + 1", "--3", "++3", "sizeof x"}) {
    auto run = Fixture().Run(text);
    EXPECT_FALSE(run.ok) << text;
    EXPECT_EQ(run.rest, text) << text;
  }
}

TEST(HalcyraExpressionNum, ContainerQueries) {
  NumFixture& fixture = Fixture();
  for (uint32_t kind : {kStructContainer, kUnionContainer}) {
    auto container = std::make_shared<CScope>(SourceRange(),
                                              kind == kStructContainer ? "s" : "u",
                                              fixture.global, kind);
    // The containers must be in the global scope before the queries run, since the texts refer to
    // them by name, with the keyword or, for s, without it.
    fixture.global->add_type(container);
  }
  const NumCase cases[] = {
      {"isclass(struct s)", 1, "", ""},
      {"isclass(union u)", 0, "", ""},
      {"isunion(union u)", 1, "", ""},
      {"isclass(s)", 1, "", ""},
  };
  for (const NumCase& c : cases) {
    auto run = fixture.Run(c.text);
    ASSERT_TRUE(run.ok) << c.text << run.err;
    EXPECT_EQ(run.value, c.value) << c.text;
    EXPECT_EQ(run.rest, c.rest) << c.text;
  }
}

// A fully parenthesised expression in this grammar's text and in C, whose
// wrapping operators go through unsigned arithmetic. Divisors are positive
// constants and shift counts lie in 0..63.
struct Generated {
  std::string ours, c;
};

// Returns one expression in both spellings. A literal is produced at depth 0 and otherwise one
// time in four, which ends the recursion. Literals are never negative, and the LL suffix makes C
// compute in 64 bits as well.
Generated Generate(std::mt19937_64* random, int depth) {
  auto pick = [&](int n) { return static_cast<int>((*random)() % n); };
  if (depth == 0 || pick(4) == 0) {
    std::string text = std::to_string((*random)() % (pick(3) == 0 ? 100000000000ull : 1000));
    return {text, text + "LL"};
  }
  static const char* const kBinary[] = {"+", "-", "*", "&", "|", "^", "<", "<=", ">",
                                        ">=", "==", "!=", "&&", "||", "/", "%", "<<", ">>"};
  int choice = pick(22);
  if (choice < 18) {
    std::string op = kBinary[choice];
    Generated left = Generate(random, depth - 1);
    Generated right;
    // The right side is a plain constant here because a random subexpression could be zero or an
    // oversized count, for which C defines no result.
    if (op == "/" || op == "%") {
      std::string divisor = std::to_string(1 + (*random)() % 50);
      right = {divisor, divisor + "LL"};
    } else if (op == "<<" || op == ">>") {
      std::string count = std::to_string((*random)() % 64);
      right = {count, count + "LL"};
    } else {
      right = Generate(random, depth - 1);
    }
    std::string ours = "(" + left.ours + " " + op + " " + right.ours + ")";
    // These four can overflow a signed value, so the C side calls the macros of the generated
    // program: (3 + 5) becomes ADD(3LL, 5LL).
    if (op == "+" || op == "-" || op == "*" || op == "<<") {
      const char* name = op == "+" ? "ADD" : op == "-" ? "SUB" : op == "*" ? "MUL" : "SHL";
      return {ours, std::string(name) + "(" + left.c + ", " + right.c + ")"};
    }
    // Comparisons and logical operators yield int in C; the cast restores 64 bits for the
    // enclosing operation and for the %lld that prints the result.
    return {ours, "((long long)(" + left.c + " " + op + " " + right.c + "))"};
  }
  Generated inner = Generate(random, depth - 1);
  switch (choice) {
    case 18:
      // Subtracting from zero through the macro lets the most negative value wrap to itself.
      return {"(-" + inner.ours + ")", "SUB(0LL, " + inner.c + ")"};
    case 19:
      return {"(~" + inner.ours + ")", "(~" + inner.c + ")"};
    case 20:
      return {"(!" + inner.ours + ")", "((long long)!" + inner.c + ")"};
    default: {
      Generated second = Generate(random, depth - 1), third = Generate(random, depth - 1);
      return {"(" + inner.ours + " ? " + second.ours + " : " + third.ours + ")",
              "(" + inner.c + " ? " + second.c + " : " + third.c + ")"};
    }
  }
}

TEST(HalcyraExpressionNumOracle, RandomExpressionsAgreeWithTheCCompiler) {
  std::string folder = TestFolder();
  // The constant seed makes a failing expression come up again on the next run.
  std::mt19937_64 random(20261218);
  std::vector<Generated> sample;
  for (int i = 0; i < 300; ++i) sample.push_back(Generate(&random, 5));
  std::string program =
      "#include <stdio.h>\n#include <stdint.h>\n"
      "#define U(x) ((unsigned long long)(x))\n"
      "#define ADD(a, b) ((long long)(U(a) + U(b)))\n"
      "#define SUB(a, b) ((long long)(U(a) - U(b)))\n"
      "#define MUL(a, b) ((long long)(U(a) * U(b)))\n"
      "#define SHL(a, b) ((long long)(U(a) << (b)))\n"
      "int main(void) {\n";
  // One line is printed per expression, in sample order, which is the only link between a result
  // and its text.
  for (const Generated& g : sample) program += "  printf(\"%lld\\n\", " + g.c + ");\n";
  // These four casts must stay in the same order as the list read back at the end of the test.
  program +=
      "  printf(\"%d %d %d %d\\n\", (uint8_t)-1, (uint8_t)300, (int16_t)70000, "
      "(int16_t)40000);\n  return 0;\n}\n";
  WriteFile(folder + "/oracle.c", program);
  // With -fwrapv signed overflow wraps in the compiled program instead of being undefined.
  ASSERT_EQ(platform::RunProgram({"/usr/bin/cc", "-w", "-fwrapv", "-o", folder + "/oracle",
                                  folder + "/oracle.c"},
                                 60000)
                .exit_code,
            0);
  std::string output;
  // Output may arrive in several pieces, so the callback appends until the program ends.
  ASSERT_EQ(platform::RunProgramWithOutput({folder + "/oracle"},
                                           [&](const char* p, size_t n) { output.append(p, n); })
                .exit_code,
            0);
  std::istringstream expected(output);
  for (const Generated& g : sample) {
    long long want = 0;
    // Extraction skips both spaces and newlines, so the four casts on the last line are read just
    // like the lines before.
    ASSERT_TRUE(expected >> want);
    auto run = Fixture().Run(g.ours);
    ASSERT_TRUE(run.ok) << g.ours;
    EXPECT_EQ(run.rest, "") << g.ours;
    EXPECT_EQ(run.value, want) << g.ours;
  }
  for (const char* cast : {"(unsigned char)-1", "(unsigned char)300", "(signed short)70000",
                           "(signed short)40000"}) {
    long long want = 0;
    ASSERT_TRUE(expected >> want);
    EXPECT_EQ(Fixture().Run(cast).value, want) << cast;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
