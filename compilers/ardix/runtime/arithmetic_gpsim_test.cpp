// The multiply, divide and remainder routines of the run-time library, run
// in gpsim: called directly, and through the code that '/' and '%'
// generate for unsigned and signed operands. Each program folds its results
// into two running sums (s1 += result; s2 += s1), compared with the same
// sums over the PIC-width reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/arithmetic_reference.h"
#include "runtime/runtime_program.h"

namespace tarvix {
namespace ardix {
namespace runtime_test {
namespace {

struct Operation {
  const char* name;
  // The statement computing `q` (8x8) or `z` (16 and 32 bits) from the
  // operands; signed forms read the operands' signed copies.
  const char* statement;
  Reference reference;
};

// Every pair of bytes, a and b from 0 to 255.
const Operation kByteOperations[] = {
    {"mul_8_8", "q = __mul_8_8(a, b);", kMul},
    {"div_8_8", "q = __div_8_8(a, b);", kDiv},
    {"rem_8_8", "q = __rem_8_8(a, b);", kRem},
    {"unsigned_div", "q = a / b;", kDiv},
    {"unsigned_rem", "q = a % b;", kRem},
    {"signed_div", "sa = a; sb = b; sq = sa / sb; q = sq;", kSignedDiv},
    {"signed_rem", "sa = a; sb = b; sq = sa % sb; q = sq;", kSignedRem},
};

void PrintTo(const Operation& op, std::ostream* out) { *out << op.name; }

class EveryBytePair : public ::testing::TestWithParam<Operation> {};

TEST_P(EveryBytePair, GivesTheReference) {
  const Operation& op = GetParam();
  std::string source = std::string(
                           "unsigned char a, b, q, done;\n"
                           "signed char sa, sb, sq;\n"
                           "unsigned short s1, s2;\n"
                           "void main(void)\n{\n"
                           "    a = 0;\n    do {\n        b = 0;\n        do {\n            ") +
                       op.statement +
                       "\n            s1 = s1 + q;\n            s2 = s2 + s1;\n"
                       "            b++;\n        } while (b != 0);\n"
                       "        asm clrwdt\n        a++;\n    } while (a != 0);\n"
                       "    done = 1;\n}\n";
  source = LibraryText("runtime/mul.c") + LibraryText("runtime/div.c") + LibraryText("runtime/rem.c") + source;
  Sums want;
  for (uint64_t a = 0; a < 256; ++a)
    for (uint64_t b = 0; b < 256; ++b) want.Add(op.reference(a, b, 8), 0xFFFF);
  ProgramResult run = RunProgram(source, {"done", "s1", "s2"}, 40000000, std::string("byte_pairs_") + op.name);
  ASSERT_TRUE(run.ok) << run.error;
  ASSERT_EQ(run.values["done"], 1u) << "the program did not finish";
  EXPECT_EQ(run.values["s1"], want.s1);
  EXPECT_EQ(run.values["s2"], want.s2);
}

INSTANTIATE_TEST_SUITE_P(Routines, EveryBytePair, ::testing::ValuesIn(kByteOperations),
                         [](const ::testing::TestParamInfo<Operation>& info) { return info.param.name; });

struct WideCase {
  const char* name;
  int bits;
  const char* statement;
  Reference reference;
};

const WideCase kWideCases[] = {
    {"mul_16_16", 16, "z = __mul_16_16(x, y);", kMul},
    {"div_16_16", 16, "z = __div_16_16(x, y);", kDiv},
    {"rem_16_16", 16, "z = __rem_16_16(x, y);", kRem},
    {"unsigned_div_16", 16, "z = x / y;", kDiv},
    {"unsigned_rem_16", 16, "z = x % y;", kRem},
    {"signed_div_16", 16, "sx = x; sy = y; sz = sx / sy; z = sz;", kSignedDiv},
    {"signed_rem_16", 16, "sx = x; sy = y; sz = sx % sy; z = sz;", kSignedRem},
    {"mul_32_32", 32, "z = __mul_32_32(x, y);", kMul},
    {"div_32_32", 32, "z = __div_32_32(x, y);", kDiv},
    {"rem_32_32", 32, "z = __rem_32_32(x, y);", kRem},
    {"unsigned_div_32", 32, "z = x / y;", kDiv},
    {"unsigned_rem_32", 32, "z = x % y;", kRem},
    {"signed_div_32", 32, "sx = x; sy = y; sz = sx / sy; z = sz;", kSignedDiv},
    {"signed_rem_32", 32, "sx = x; sy = y; sz = sx % sy; z = sz;", kSignedRem},
};

void PrintTo(const WideCase& c, std::ostream* out) { *out << c.name; }

class WidePairsTest : public ::testing::TestWithParam<WideCase> {};

// One call site per routine (each call has argument variables of its own):
// the operands come from a function that answers value number k.
TEST_P(WidePairsTest, GiveTheReference) {
  const WideCase& c = GetParam();
  const std::string type = c.bits == 16 ? "short" : "long";
  std::ostringstream source;
  source << LibraryText("runtime/mul.c") << LibraryText("runtime/div.c") << LibraryText("runtime/rem.c");
  source << "unsigned " << type << " x, y, z;\nsigned " << type << " sx, sy, sz;\n"
         << "unsigned long s1, s2;\nunsigned char done;\n"
         << "void check(void)\n{\n    " << c.statement << "\n    s1 = s1 + z;\n    s2 = s2 + s1;\n}\n";
  Sums want;
  source << WidePairsSource(MakeWideValues(c.bits), "unsigned " + type, c.reference, c.bits, &want)
         << "void main(void)\n{\n    run_pairs();\n    done = 1;\n}\n";
  ProgramResult run = RunProgram(source.str(), {"done", "s1", "s2"}, 4000000, std::string("wide_") + c.name);
  ASSERT_TRUE(run.ok) << run.error;
  ASSERT_EQ(run.values["done"], 1u) << "the program did not finish";
  EXPECT_EQ(run.values["s1"], want.s1);
  EXPECT_EQ(run.values["s2"], want.s2);
}

INSTANTIATE_TEST_SUITE_P(Routines, WidePairsTest, ::testing::ValuesIn(kWideCases),
                         [](const ::testing::TestParamInfo<WideCase>& info) { return info.param.name; });

// Division by zero is answered, never a hang: the quotient all ones, the
// remainder the dividend, at every width.
struct ZeroCase {
  const char* type;
  const char* suffix;
  uint64_t dividend;
  uint64_t all_ones;
};

void PrintTo(const ZeroCase& c, std::ostream* out) { *out << c.suffix; }

class DivisionByZero : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(DivisionByZero, GivesAllOnesAndTheDividend) {
  const ZeroCase& c = GetParam();
  std::ostringstream source;
  source << LibraryText("runtime/div.c") << LibraryText("runtime/rem.c") << c.type << " n, zero, q, r;\n"
         << "unsigned char done;\nvoid main(void)\n{\n    n = 0x" << std::hex << c.dividend << std::dec
         << ";\n    q = __div_" << c.suffix << "(n, zero);\n    r = __rem_" << c.suffix << "(n, zero);\n"
         << "    done = 1;\n}\n";
  ProgramResult run = RunProgram(source.str(), {"done", "q", "r"}, 100000, std::string("division_by_zero_") + c.suffix);
  ASSERT_TRUE(run.ok) << run.error;
  ASSERT_EQ(run.values["done"], 1u) << "the program did not finish";
  EXPECT_EQ(run.values["q"], c.all_ones);
  EXPECT_EQ(run.values["r"], c.dividend);
}

INSTANTIATE_TEST_SUITE_P(Routines, DivisionByZero,
                         ::testing::Values(ZeroCase{"unsigned char", "8_8", 0x5A, 0xFF},
                                           ZeroCase{"unsigned short", "16_16", 0x1234, 0xFFFF},
                                           ZeroCase{"unsigned long", "32_32", 0x89ABCDEF, 0xFFFFFFFF}),
                         [](const ::testing::TestParamInfo<ZeroCase>& info) {
                           return std::string("width_") + info.param.suffix;
                         });

}  // namespace
}  // namespace runtime_test
}  // namespace ardix
}  // namespace tarvix
