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

#include "runtime/runtime_program.h"

namespace tarvix {
namespace ardix {
namespace runtime_test {
namespace {

uint64_t Mask(int bits) { return bits >= 64 ? ~0ULL : (1ULL << bits) - 1; }

// The routines as documented: unsigned operands; a divisor of 0 gives the
// quotient all ones and the remainder the dividend.
uint64_t Quotient(uint64_t n, uint64_t d, int bits) { return d == 0 ? Mask(bits) : n / d; }
uint64_t Remainder(uint64_t n, uint64_t d) { return d == 0 ? n : n % d; }

bool Negative(uint64_t v, int bits) { return (v >> (bits - 1)) & 1; }
uint64_t Negate(uint64_t v, int bits) { return (0 - v) & Mask(bits); }
uint64_t Magnitude(uint64_t v, int bits) { return Negative(v, bits) ? Negate(v, bits) : v; }

// What the generated code makes of a signed '/' and '%': magnitudes to the
// routine, the quotient negated when exactly one operand was negative, the
// remainder given the dividend's sign. For a divisor other than 0 this is
// C's division at the PIC width.
uint64_t SignedQuotient(uint64_t n, uint64_t d, int bits) {
  uint64_t q = Quotient(Magnitude(n, bits), Magnitude(d, bits), bits);
  return Negative(n, bits) != Negative(d, bits) ? Negate(q, bits) : q;
}
uint64_t SignedRemainder(uint64_t n, uint64_t d, int bits) {
  uint64_t r = Remainder(Magnitude(n, bits), Magnitude(d, bits));
  return Negative(n, bits) ? Negate(r, bits) : r;
}

struct Sums {
  uint64_t s1 = 0, s2 = 0;
  void Add(uint64_t value, uint64_t mask) {
    s1 = (s1 + value) & mask;
    s2 = (s2 + s1) & mask;
  }
};

using Reference = std::function<uint64_t(uint64_t, uint64_t, int)>;

struct Operation {
  const char* name;
  // The statement computing `q` (8x8) or `z` (16 and 32 bits) from the
  // operands; signed forms read the operands' signed copies.
  const char* statement;
  Reference reference;
};

const Reference kMul = [](uint64_t a, uint64_t b, int bits) { return (a * b) & Mask(bits); };
const Reference kDiv = [](uint64_t a, uint64_t b, int bits) { return Quotient(a, b, bits); };
const Reference kRem = [](uint64_t a, uint64_t b, int) { return Remainder(a, b); };
const Reference kSignedDiv = SignedQuotient;
const Reference kSignedRem = [](uint64_t a, uint64_t b, int bits) { return SignedRemainder(a, b, bits); };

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

// The edge values at the routine's width, every pair of them, then a seeded
// random sample of pairs.
struct WideValues {
  std::vector<uint64_t> edges;
  std::vector<std::pair<uint64_t, uint64_t>> sample;
};

WideValues MakeWideValues(int bits) {
  const uint64_t edges[] = {0,      1,      0x7F,       0x80,       0xFF,      0x100,
                            0x7FFF, 0x8000, 0xFFFF,     0x80000000, 0xFFFFFFFF};
  WideValues values;
  for (uint64_t e : edges)
    if (std::find(values.edges.begin(), values.edges.end(), e & Mask(bits)) == values.edges.end())
      values.edges.push_back(e & Mask(bits));
  std::mt19937 random(20261218u + unsigned(bits));
  for (int i = 0; i < 32; ++i) {
    uint64_t a = random() & Mask(bits);
    // Small divisors too, where the quotient has many bits.
    uint64_t b = (i % 3 == 0 ? random() & 0xFF : random()) & Mask(bits);
    values.sample.push_back({a, b});
  }
  return values;
}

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
  const WideValues values = MakeWideValues(c.bits);
  const size_t n = values.edges.size(), m = values.sample.size();
  std::vector<uint64_t> table = values.edges;
  for (const auto& pair : values.sample) table.push_back(pair.first);
  for (const auto& pair : values.sample) table.push_back(pair.second);
  std::ostringstream source;
  source << LibraryText("runtime/mul.c") << LibraryText("runtime/div.c") << LibraryText("runtime/rem.c");
  source << "unsigned " << type << " x, y, z;\nsigned " << type << " sx, sy, sz;\n"
         << "unsigned long s1, s2;\nunsigned char i, j, k, done;\n"
         << "unsigned " << type << " pick(unsigned char number)\n{\n";
  for (size_t v = 0; v < table.size(); ++v)
    source << "    if (number == " << v << ")\n        return 0x" << std::hex << table[v] << std::dec << ";\n";
  source << "    return 0;\n}\n"
         << "void check(void)\n{\n    " << c.statement << "\n    s1 = s1 + z;\n    s2 = s2 + s1;\n}\n"
         << "void main(void)\n{\n"
         << "    i = 0;\n    do {\n        j = 0;\n        do {\n"
         << "            x = pick(i);\n            y = pick(j);\n            check();\n"
         << "            j++;\n        } while (j != " << n << ");\n        i++;\n    } while (i != " << n << ");\n"
         << "    i = 0;\n    do {\n        j = i + " << n << ";\n        k = j + " << m << ";\n"
         << "        x = pick(j);\n        y = pick(k);\n        check();\n"
         << "        i++;\n    } while (i != " << m << ");\n"
         << "    done = 1;\n}\n";
  Sums want;
  for (uint64_t a : values.edges)
    for (uint64_t b : values.edges) want.Add(c.reference(a, b, c.bits), 0xFFFFFFFF);
  for (const auto& pair : values.sample) want.Add(c.reference(pair.first, pair.second, c.bits), 0xFFFFFFFF);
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
