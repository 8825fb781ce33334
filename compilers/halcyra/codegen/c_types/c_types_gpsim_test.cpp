// The types C gives expressions whose operands are chars, literals with a
// radix or a suffix, and cast constants: ~ of an unsigned char, shifts of
// chars, (unsigned int)7 and (long)-1 as operands of / % and comparisons,
// 0x8000, 40000, 5u, 1L and 10UL. Each value goes into a long, where a
// wrong width or signedness shows, as a user writes it: compiled by
// halcyra_pic18 for the PIC18F452 and by halcyra_pic16 for the PIC16F877A
// and the enhanced-core PIC16F1825, at -O0 and at the default level,
// linked by lintrel_picmicro with the core's library and run in gpsim.
// The host's C compiler gives the expected bytes from a text of its own
// for each case that spells out C's types at the PIC widths (int 16 bits,
// long 32), which its own 32-bit int would not give.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "gpsim_program_run.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace halcyra {
namespace {

// uc = 5, ub = 200, sc = -3, s = -7, u = 5, x = 1000, n = 3; a
// compound assignment is a statement of its own on t = -7 or v = 5, and
// the case's value is then t's or v's.
const std::vector<SExpressionCase> kCases = {
    // ~ of an unsigned char is an int.
    {"(unsigned int)~uc", "(uint16_t)~uc"},
    {"~uc == 250", "(int16_t)~uc == 250"},
    {"~uc", "(int16_t)~uc"},
    {"~ub / 2", "(int16_t)~ub / 2"},
    {"~uc < 0", "(int16_t)~uc < 0"},
    {"(long)~ub", "(int32_t)(int16_t)~ub"},
    {"~(ub >> 1)", "(int16_t)~(ub >> 1)"},
    {"~sc", "(int16_t)~sc"},
    // A char shifts as an int; an unsigned int stays one.
    {"(uc << 1) / -2", "(int16_t)(uc << 1) / -2"},
    {"(ub << 8) > 0", "(int16_t)(ub << 8) > 0"},
    {"(ub << 8) / 3", "(int16_t)(ub << 8) / 3"},
    {"(ub << n) / -2", "(int16_t)(ub << n) / -2"},
    {"(sc << 1) / 2", "(int16_t)(sc * 2) / 2"},
    {"(ub >> 1) / -2", "(ub >> 1) / -2"},
    {"(ub >> n) - 30 < 0", "(ub >> n) - 30 < 0"},
    {"(x << 7) / 3", "(uint16_t)(x << 7) / 3"},
    {"(1u << 15) > 0", "1"},
    // A cast constant has the cast's type.
    {"s / (unsigned int)7", "(uint16_t)s / 7"},
    {"s % (unsigned int)7", "(uint16_t)s % 7"},
    {"s < (unsigned int)5", "(uint16_t)s < 5"},
    {"s > (unsigned int)0", "(uint16_t)s > 0"},
    {"sc / (unsigned int)3", "(uint16_t)sc / 3"},
    {"s / (unsigned long)7", "(uint32_t)(int32_t)s / 7u"},
    {"s < (unsigned long)1", "(uint32_t)(int32_t)s < 1u"},
    {"u < (long)-1", "0"},
    {"u < (unsigned int)-1", "1"},
    {"-1 < (unsigned int)1", "0"},
    {"x / (unsigned char)3", "x / 3"},
    {"s % (signed char)-3", "s % -3"},
    {"x >> (unsigned char)2", "x >> 2"},
    // A literal's radix and suffix give its type.
    {"s < 0x8000", "(uint16_t)s < 0x8000"},
    {"s / 0x8000", "(uint16_t)s / 0x8000"},
    {"s < 0100000", "(uint16_t)s < 0100000"},
    {"-1 < 0x8000", "0"},
    {"-1 < 40000", "1"},
    {"s < 40000", "s < 40000L"},
    {"u + 40000", "(int32_t)u + 40000"},
    {"s < 5u", "(uint16_t)s < 5u"},
    {"s / 7u", "(uint16_t)s / 7u"},
    {"s % 7u", "(uint16_t)s % 7u"},
    {"(s + 1u) > 0", "(uint16_t)(s + 1u) > 0"},
    {"-1 < 5u", "0"},
    {"-5u", "(uint16_t)-5u"},
    {"~0u", "(uint16_t)~0u"},
    {"0xFFFF + 1", "(uint16_t)(0xFFFF + 1)"},
    {"65535u + 1", "(uint16_t)(65535u + 1)"},
    {"x + 65535u", "(uint16_t)(x + 65535u)"},
    {"x * 100L", "(int32_t)x * 100"},
    {"u < -1L", "0"},
    {"1L << 20", "(int32_t)1 << 20"},
    {"s < 10UL", "(uint32_t)(int32_t)s < 10u"},
    {"s / 10UL", "(uint32_t)(int32_t)s / 10u"},
    // Beyond a long's range a literal is an unsigned long.
    {"u < 0x80000000", "1"},
    {"0x80000000 > x", "1"},
    {"ub <= 0xFFFFFFFF", "1"},
    {"s < 3000000000", "(uint32_t)(int32_t)s < 3000000000u"},
    {"x / 3000000000", "0"},
    // A compound assignment computes as its operator does.
    {"t /= 7u", "(int16_t)((uint16_t)-7 / 7u)"},
    {"t %= (unsigned int)7", "(int16_t)((uint16_t)-7 % 7u)"},
    {"t /= 0x8000", "(int16_t)((uint16_t)-7 / 0x8000u)"},
    {"v /= -1L", "(uint16_t)(5L / -1L)"},
};

// The variable a compound assignment of a case writes, or none.
const char* Assigned(const SExpressionCase& c) {
  const std::string text = c.pic;
  if (text.find("/=") == std::string::npos && text.find("%=") == std::string::npos) return nullptr;
  return text[0] == 't' ? "t" : "v";
}

const char kSetUp[] = "  uc = 5; ub = 200; sc = -3; s = -7; u = 5; x = 1000; n = 3;\n";

class CTypesInGpsim : public ::testing::TestWithParam<SBankedTarget> {};

TEST_P(CTypesInGpsim, OperandsTakeCsTypes) {
  const SBankedTarget& target = GetParam();
  const std::vector<unsigned> expected = HostCaseBytes(
      std::string("c_types_") + target.name,
      "uint8_t uc, ub, n; int8_t sc; int16_t s; uint16_t u, x;\n", kSetUp, kCases);
  ExpectCaseLongs(target, "c_types",
                  "unsigned char uc;\nunsigned char ub;\nunsigned char n;\nsigned char sc;\nint s;\n"
                  "unsigned int u;\nunsigned int x;\nint t;\nunsigned int v;\n",
                  kSetUp, kCases, expected, [](size_t k, const std::string& w) {
                    if (const char* assigned = Assigned(kCases[k]))
                      return "  t = -7;\n  v = 5;\n  " + std::string(kCases[k].pic) + ";\n  " + w +
                             " = " + assigned + ";\n";
                    return "  " + w + " = " + kCases[k].pic + ";\n";
                  });
}

INSTANTIATE_TEST_SUITE_P(Families, CTypesInGpsim, ::testing::ValuesIn(BankedTargets()),
                         BankedTargetName);

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
