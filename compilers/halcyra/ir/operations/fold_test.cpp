/*
 * Tests the constant folds in two ways. Hand-written cases pin down the edges: wrapping, masked
 * shift counts, mixed integer and double operands, NaN and the thrown texts. The last test draws
 * random integer samples, writes a C program that computes the same operators, compiles and runs
 * it, and compares its printed results with the folds one by one. It therefore needs a working cc
 * on the host and a folder it can write to.
 */
#include "ir/operations/fold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace halcyra {
namespace {

using Fold = const_value (*)(const const_value&, const const_value&);
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

const_value I(int64_t v) { return const_value(v); }
const_value D(double v) { return const_value(v); }

// The kind is part of the text, so an integer 3 and a double 3 do not compare equal; a fold that
// returns the right number in the wrong kind fails.
std::string Text(const const_value& v) {
  std::ostringstream out;
  if (const int64_t* i = boost::get<int64_t>(&v))
    out << "int " << *i;
  else
    out << "double " << boost::get<double>(v);
  return out.str();
}

// Catches only std::string, the type the folds throw for a refusal. Another exception type would
// pass through and fail the test.
std::string Thrown(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::string& text) {
    return text;
  }
  // Returned when the call ends normally, so a missing refusal shows up as a mismatch instead of
  // an empty text.
  return "<nothing thrown>";
}

TEST(Fold, Values) {
  // The product overflows to infinity, and infinity minus infinity is a NaN.
  const double nan = (1e308 * 10) - (1e308 * 10);
  struct Case {
    Fold fold;
    const_value a, b, expected;
  } const cases[] = {
      {fold_div, I(7), I(2), I(3)},
      {fold_div, I(-7), I(2), I(-3)},
      {fold_rem, I(-7), I(2), I(-1)},
      {fold_rem, I(7), I(-2), I(1)},
      {fold_div, I(kMin), I(-1), I(kMin)},
      {fold_rem, I(kMin), I(-1), I(0)},
      {fold_add, I(kMax), I(1), I(kMin)},
      {fold_sub, I(kMin), I(1), I(kMax)},
      {fold_mul, I(kMax), I(2), I(-2)},
      {fold_leftshift, I(1), I(63), I(kMin)},
      {fold_leftshift, I(1), I(64), I(1)},
      {fold_leftshift, I(1), I(65), I(2)},
      {fold_leftshift, I(1), I(-1), I(kMin)},
      {fold_rightshift, I(-8), I(1), I(-4)},
      {fold_rightshift, I(-1), I(63), I(-1)},
      {fold_rightshift, I(8), I(64), I(8)},
      {fold_add, I(1), D(0.5), D(1.5)},
      {fold_mul, I(3), D(2.0), D(6.0)},
      {fold_div, I(7), D(2.0), D(3.5)},
      {fold_equ, I(3), D(3.0), I(1)},
      {fold_less, I(2), D(2.5), I(1)},
      {fold_moreequ, D(2.5), I(3), I(0)},
      {fold_logicaland, D(0.5), I(2), I(1)},
      {fold_logicalor, D(0.0), I(0), I(0)},
      {fold_logicaland, I(0), I(5), I(0)},
      {fold_equ, D(nan), D(nan), I(0)},
      {fold_nequ, D(nan), D(nan), I(1)},
      {fold_less, D(nan), I(1), I(0)},
      {fold_logicaland, D(nan), I(1), I(1)},
      {fold_bitwisexor, I(6), I(3), I(5)},
  };
  // The operands are streamed into the message because the table rows carry no names.
  for (const Case& c : cases)
    EXPECT_EQ(Text(c.fold(c.a, c.b)), Text(c.expected)) << Text(c.a) << ", " << Text(c.b);
}

TEST(Fold, OneOperandFolds) {
  // Negating the most negative value wraps back to itself.
  EXPECT_EQ(Text(fold_negation(I(kMin))), Text(I(kMin)));
  EXPECT_EQ(Text(fold_negation(D(2.5))), Text(D(-2.5)));
  EXPECT_EQ(Text(fold_bitwisenot(I(0))), Text(I(-1)));
  EXPECT_EQ(Text(fold_scale(I(3), 2)), Text(I(6)));
  EXPECT_EQ(Text(fold_scale(D(1.5), 2)), Text(D(3.0)));
  EXPECT_EQ(Text(fold_shift_left_by(I(5), 3)), Text(I(40)));
}

TEST(Fold, RefusedOnDoubles) {
  const char* binary = "binary operations on floating types are not valid";
  const char* shift = "shift operations on floating types are not valid";
  EXPECT_EQ(Thrown([] { fold_bitwiseand(D(1.5), I(1)); }), binary);
  EXPECT_EQ(Thrown([] { fold_bitwiseor(I(1), D(2.0)); }), binary);
  EXPECT_EQ(Thrown([] { fold_bitwisexor(D(2.0), D(2.0)); }), binary);
  EXPECT_EQ(Thrown([] { fold_rem(D(5.0), I(2)); }),
            "remainder operation on floating types is not valid");
  EXPECT_EQ(Thrown([] { fold_leftshift(D(1.0), I(2)); }), shift);
  EXPECT_EQ(Thrown([] { fold_rightshift(I(4), D(1.0)); }), shift);
  EXPECT_EQ(Thrown([] { fold_shift_left_by(D(1.0), 3); }), shift);
  EXPECT_EQ(Thrown([] { fold_bitwisenot(D(1.0)); }),
            "complement operation on floating types is not valid");
  // The lowering refuses zero divisors first; a fold still never traps.
  EXPECT_EQ(Thrown([] { fold_div(I(1), I(0)); }), "division by zero");
  // The integer folds throw before reaching the host's division, which is undefined for a zero
  // divisor.
  EXPECT_EQ(Thrown([] { fold_rem(I(1), I(0)); }), "division by zero");
}

// A seeded sample of integer folds against the same computations compiled
// by the host C compiler: uint64_t arithmetic for the wrapping operators, C
// division, shift counts 0..63.
TEST(Fold, IntegerFoldsAgreeWithHostC) {
  // The position in this table links three things: the number in the generated function's name,
  // Sample::op and the fold that is called. The C text must compute the same thing as the fold
  // beside it. For "a >> b" that relies on the host compiler shifting negative values
  // arithmetically.
  struct Operator {
    const char* c_expression;  // over int64_t a, b
    Fold fold;
    // These flags limit the operands drawn below to those for which the C expression is defined.
    bool divides, shifts;
  } const operators[] = {
      {"(int64_t)((uint64_t)a + (uint64_t)b)", fold_add, false, false},
      {"(int64_t)((uint64_t)a - (uint64_t)b)", fold_sub, false, false},
      {"(int64_t)((uint64_t)a * (uint64_t)b)", fold_mul, false, false},
      {"a / b", fold_div, true, false},
      {"a % b", fold_rem, true, false},
      {"a & b", fold_bitwiseand, false, false},
      {"a | b", fold_bitwiseor, false, false},
      {"a ^ b", fold_bitwisexor, false, false},
      {"(int64_t)((uint64_t)a << b)", fold_leftshift, false, true},
      {"a >> b", fold_rightshift, false, true},
      {"(int64_t)(a == b)", fold_equ, false, false},
      {"(int64_t)(a != b)", fold_nequ, false, false},
      {"(int64_t)(a < b)", fold_less, false, false},
      {"(int64_t)(a <= b)", fold_lessequ, false, false},
      {"(int64_t)(a > b)", fold_more, false, false},
      {"(int64_t)(a >= b)", fold_moreequ, false, false},
      {"(int64_t)(a && b)", fold_logicaland, false, false},
      {"(int64_t)(a || b)", fold_logicalor, false, false},
  };
  // A fixed seed, and an engine whose sequence the standard defines, give the same stream of
  // numbers on each run, so a failure can be repeated.
  std::mt19937_64 random(20261217);
  const int64_t edges[] = {0, 1, -1, 2, -2, 7, -7, 255, 256, 65535, kMax, kMin, kMin + 1};
  // Mixes three ranges: listed edge values, small numbers from -1000 to 1000, and whole 64-bit
  // words. Random words alone would almost never hit equal operands, zero or the limits.
  auto draw = [&]() -> int64_t {
    switch (random() % 3) {
      case 0: return edges[random() % (sizeof(edges) / sizeof(edges[0]))];
      case 1: return int64_t(random() % 2001) - 1000;
      default: return int64_t(random());
    }
  };
  struct Sample {
    size_t op;
    int64_t a, b;
  };
  std::vector<Sample> samples;
  while (samples.size() < 3000) {
    // A braced list is evaluated left to right, so the operator, a and b are drawn in a fixed
    // order.
    Sample s{size_t(random() % (sizeof(operators) / sizeof(operators[0]))), draw(), draw()};
    const Operator& op = operators[s.op];
    // C leaves a shift by 64 or more, or by a negative count, undefined. The masking of such
    // counts is checked in the Values test instead.
    if (op.shifts) s.b = int64_t(random() % 64);
    // Both pairs are undefined in C and could stop the generated program. The sample is dropped
    // and another drawn, so the total still reaches 3000.
    if (op.divides && (s.b == 0 || (s.a == kMin && s.b == -1))) continue;
    samples.push_back(s);
  }
  std::ostringstream program;
  // The cast to long long matches %lld whatever type the host uses for int64_t.
  program << "#include <stdint.h>\n#include <stdio.h>\n"
          << "static void put(int64_t v) { printf(\"%lld\\n\", (long long)v); }\n";
  // Each operator becomes a function over int64_t, so its expression is computed on 64-bit
  // operands whatever type the literals have.
  for (size_t i = 0; i < sizeof(operators) / sizeof(operators[0]); ++i)
    program << "static int64_t op" << i << "(int64_t a, int64_t b) { return "
            << operators[i].c_expression << "; }\n";
  program << "int main(void) {\n";
  // The most negative value has no literal of its own.
  auto literal = [](int64_t v) {
    // In C, -9223372036854775808 is a minus applied to a number too large for int64_t, hence the
    // macro for this one value.
    return v == kMin ? std::string("INT64_MIN") : "INT64_C(" + std::to_string(v) + ")";
  };
  // Prints one line per sample, in the order of the vector; the reading loop at the end depends on
  // that order.
  for (const Sample& s : samples)
    program << "  put(op" << s.op << "(" << literal(s.a) << ", " << literal(s.b) << "));\n";
  program << "  return 0;\n}\n";
  const std::string source_text = program.str();

  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "halcyra_fold_oracle");
  const std::string c_file = folder + "/folds.c", exe = folder + "/folds", out = folder + "/folds.txt";
  ASSERT_TRUE(platform::WriteFileAtomically(c_file, source_text));
  platform::ProcessOptions options;
  options.search_path = true;
  platform::ProcessResult compiled =
      platform::RunProgram({"cc", "-O0", "-o", exe, c_file}, 120000, options);
  // Stops here with the compiler's error text, since there would be no program to run.
  ASSERT_EQ(compiled.exit_code, 0) << compiled.error;
  platform::ProcessOptions run;
  // The results go to a file, which is read back below.
  run.stdout_path = out;
  ASSERT_EQ(platform::RunProgram({exe}, 60000, run).exit_code, 0);
  std::ifstream lines(out);
  for (const Sample& s : samples) {
    long long expected = 0;
    // Fails if the program printed fewer lines than there are samples, rather than comparing
    // against a stale number.
    ASSERT_TRUE(lines >> expected);
    const_value got = operators[s.op].fold(I(s.a), I(s.b));
    EXPECT_EQ(Text(got), Text(I(expected)))
        << operators[s.op].c_expression << " with a=" << s.a << " b=" << s.b;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
