// The PIC-width reference of the run-time library's arithmetic and the
// operand values of the tests, shared by the tests that run the routines
// alone and those that run linked programs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tarvix {
namespace ardix {
namespace runtime_test {

inline uint64_t Mask(int bits) { return bits >= 64 ? ~0ULL : (1ULL << bits) - 1; }

// The routines as documented: unsigned operands; a divisor of 0 gives the
// quotient all ones and the remainder the dividend.
inline uint64_t Quotient(uint64_t n, uint64_t d, int bits) { return d == 0 ? Mask(bits) : n / d; }
inline uint64_t Remainder(uint64_t n, uint64_t d) { return d == 0 ? n : n % d; }

inline bool Negative(uint64_t v, int bits) { return (v >> (bits - 1)) & 1; }
inline uint64_t Negate(uint64_t v, int bits) { return (0 - v) & Mask(bits); }
inline uint64_t Magnitude(uint64_t v, int bits) { return Negative(v, bits) ? Negate(v, bits) : v; }

// What the generated code makes of a signed '/' and '%': magnitudes to the
// routine, the quotient negated when exactly one operand was negative, the
// remainder given the dividend's sign. For a divisor other than 0 this is
// C's division at the PIC width.
inline uint64_t SignedQuotient(uint64_t n, uint64_t d, int bits) {
  uint64_t q = Quotient(Magnitude(n, bits), Magnitude(d, bits), bits);
  return Negative(n, bits) != Negative(d, bits) ? Negate(q, bits) : q;
}
inline uint64_t SignedRemainder(uint64_t n, uint64_t d, int bits) {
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

inline const Reference kMul = [](uint64_t a, uint64_t b, int bits) { return (a * b) & Mask(bits); };
inline const Reference kDiv = [](uint64_t a, uint64_t b, int bits) { return Quotient(a, b, bits); };
inline const Reference kRem = [](uint64_t a, uint64_t b, int) { return Remainder(a, b); };
inline const Reference kSignedDiv = SignedQuotient;
inline const Reference kSignedRem = [](uint64_t a, uint64_t b, int bits) { return SignedRemainder(a, b, bits); };


// The edge values at the routine's width, every pair of them, then a seeded
// random sample of pairs.
struct WideValues {
  std::vector<uint64_t> edges;
  std::vector<std::pair<uint64_t, uint64_t>> sample;
};

inline WideValues MakeWideValues(int bits) {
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

// C text of a function `pick` returning value number k of the edges, then
// of the sample's first operands, then of their second operands, and of a
// function `run_pairs` that calls `check` for every edge pair and every
// sampled pair with the operands in x and y; the sums of `reference` over
// the same pairs, in the order `run_pairs` takes them.
inline std::string WidePairsSource(const WideValues& values, const std::string& type, const Reference& reference,
                                   int bits, Sums* want) {
  const size_t n = values.edges.size(), m = values.sample.size();
  std::vector<uint64_t> table = values.edges;
  for (const auto& pair : values.sample) table.push_back(pair.first);
  for (const auto& pair : values.sample) table.push_back(pair.second);
  std::ostringstream source;
  source << type << " pick(unsigned char number)\n{\n";
  for (size_t v = 0; v < table.size(); ++v)
    source << "    if (number == " << v << ")\n        return 0x" << std::hex << table[v] << std::dec << ";\n";
  source << "    return 0;\n}\n"
         << "void run_pairs(void)\n{\n    unsigned char i, j, k;\n"
         << "    i = 0;\n    do {\n        j = 0;\n        do {\n"
         << "            x = pick(i);\n            y = pick(j);\n            check();\n"
         << "            j++;\n        } while (j != " << n << ");\n        i++;\n    } while (i != " << n << ");\n"
         << "    i = 0;\n    do {\n        j = i + " << n << ";\n        k = j + " << m << ";\n"
         << "        x = pick(j);\n        y = pick(k);\n        check();\n"
         << "        i++;\n    } while (i != " << m << ");\n}\n";
  for (uint64_t a : values.edges)
    for (uint64_t b : values.edges) want->Add(reference(a, b, bits), 0xFFFFFFFF);
  for (const auto& pair : values.sample) want->Add(reference(pair.first, pair.second, bits), 0xFFFFFFFF);
  return source.str();
}

}  // namespace runtime_test
}  // namespace ardix
}  // namespace tarvix
