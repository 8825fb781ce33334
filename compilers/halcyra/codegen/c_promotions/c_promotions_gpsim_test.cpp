// C's types where the operands alone decide them: two constants folded in
// the type C gives the operation (1 << 15 is the int -32768, 1 - 2u the
// unsigned int 65535), the negation of a char (an int) and of an unsigned
// int or long (unsigned), and an int shifted left by a constant (an int,
// which then wraps with an unsigned int). Each value goes into a long,
// where a wrong width or signedness shows, as a user writes it: compiled
// by halcyra_pic18 for the PIC18F452 and by halcyra_pic16 for the
// PIC16F877A and the enhanced-core PIC16F1825, at -O0 and at the default
// level, linked by lintrel_picmicro with the core's library and run in
// gpsim. The host's C compiler gives the expected bytes from a text that
// spells out C's types at the PIC widths (int 16 bits, long 32).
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

// c = -128, uc = 200, u = 5, ul = 7, x = 1000.
const std::vector<SExpressionCase> kCases = {
    // Two constants fold in C's type of the operation.
    {"(1 << 15) < 0", "1"},
    {"(1 << 15) / 2", "-16384"},
    {"1 << 15", "(int16_t)(1 << 15)"},
    {"(1 << 15) == -32768", "1"},
    {"(1 << 15) + 0L", "(int32_t)(int16_t)(1 << 15)"},
    {"(unsigned int)(1 << 15) / 2", "16384"},
    {"(unsigned int)0 - 1", "(uint16_t)((uint16_t)0 - 1)"},
    {"1 - 2u", "(uint16_t)(1 - 2u)"},
    {"(3 - 5) / 2u", "(uint16_t)(3 - 5) / 2u"},
    {"65535u * 2", "(uint16_t)(65535u * 2)"},
    {"-1 < 0u", "0"},
    {"(0 - 1) < 0u", "0"},
    {"1u << 15", "32768"},
    {"-32768 - 1", "-32769"},
    {"40000 + 40000", "80000"},
    {"2 * 3 - 10", "-4"},
    // - of a char is an int; of an unsigned int or long it is unsigned.
    {"-c", "(int16_t)-c"},
    {"-c / 2", "(int16_t)-c / 2"},
    {"(-c) > 0", "1"},
    {"-(signed char)-128 / 2", "64"},
    {"-uc", "-200"},
    {"-u", "(uint16_t)-u"},
    {"-u / 2", "(uint16_t)-u / 2"},
    {"-u > 0", "1"},
    {"-ul > 0", "1"},
    {"-ul / 2", "(uint32_t)-ul / 2"},
    // An int shifted left by a constant stays an int.
    {"(x << 3) + 65535u", "(uint16_t)((int16_t)(x << 3) + 65535u)"},
    {"(x << 3) - 9000u", "(uint16_t)((int16_t)(x << 3) - 9000u)"},
    {"(x << 1) * 65535u", "(uint16_t)((int16_t)(x << 1) * 65535u)"},
    {"(x << 3) / 3", "(int16_t)(x << 3) / 3"},
    {"(x << 3) > -1", "1"},
    {"(c << 7) + 65535u", "(uint16_t)((int16_t)(c * 128) + 65535u)"},
};

const char kSetUp[] = "  c = -128; uc = 200; u = 5; ul = 7; x = 1000;\n";

class CPromotionsInGpsim : public ::testing::TestWithParam<SBankedTarget> {};

TEST_P(CPromotionsInGpsim, ValuesTakeCsTypes) {
  const SBankedTarget& target = GetParam();
  const std::vector<unsigned> expected = HostCaseBytes(
      std::string("c_promotions_") + target.name,
      "int8_t c; uint8_t uc; uint16_t u; uint32_t ul; int16_t x;\n", kSetUp, kCases);
  ExpectCaseLongs(target, "c_promotions",
                  "signed char c;\nunsigned char uc;\nunsigned int u;\nunsigned long ul;\nint x;\n",
                  kSetUp, kCases, expected, [](size_t k, const std::string& w) {
                    return "  " + w + " = " + kCases[k].pic + ";\n";
                  });
}

// A local the system header's operator* sets in assembly (x = *p with x
// wider than *p) holds the value read; a local the user never sets is
// still reported where the user reads it.
TEST_P(CPromotionsInGpsim, OnlyUnsetLocalsAreReported) {
  const SBankedTarget& target = GetParam();
  const std::string folder =
      oracle::FreshFolder(TARVIX_TEST_TMP, std::string("asm_written_locals_") + target.name);
  std::ostringstream text;
  text << target.prelude << "unsigned int r;\nunsigned int s;\nunsigned char done @ 0x"
       << std::hex << target.done << std::dec << ";\nvoid main(void) {\n"
       << "  unsigned char c = 5;\n  unsigned char *p = &c;\n  unsigned int x;\n"
       << "  unsigned int y;\n  x = *p;\n  r = x;\n  s = y + 1;\n  done = 1;\n"
       << "  while (1) {\n  }\n}\n";
  platform::WriteFileAtomically(folder + "/main.c", text.str());
  std::vector<std::string> compile{std::string(TARVIX_BIN_DIR) + "/" + target.compiler};
  compile.insert(compile.end(), target.flags.begin(), target.flags.end());
  compile.insert(compile.end(), {"-t", target.device, "main.c"});
  const oracle::ToolRun compiled = oracle::RunIn(folder, compile);
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  std::vector<std::string> warnings;
  std::istringstream lines(compiled.output);
  for (std::string line; std::getline(lines, line);)
    if (line.find("warning:") != std::string::npos) warnings.push_back(line);
  const std::string prelude = target.prelude;
  const long line = 11 + std::count(prelude.begin(), prelude.end(), '\n');
  EXPECT_EQ(warnings, std::vector<std::string>{"main.c(" + std::to_string(line) +
                                               "):  warning: variable 'y' may be used un-initialised"})
      << compiled.output;
}

INSTANTIATE_TEST_SUITE_P(Families, CPromotionsInGpsim, ::testing::ValuesIn(BankedTargets()),
                         BankedTargetName);

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
