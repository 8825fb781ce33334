// + - * & | ^ between variables of every pair of the 8, 16 and 32-bit
// signed and unsigned types, as a user writes them: compiled by
// halcyra_pic18 for the PIC18F452 and by halcyra_pic16 for the PIC16F877A
// and the enhanced-core PIC16F1825, at -O0 and at the default level, linked
// by lintrel_picmicro with the core's library and run in gpsim. Each value
// goes into a long, which shows the width and signedness of C's type of the
// operation, and into a test against 0. The host's C compiler gives the
// expected bytes: the host text converts the operands to C's type at the
// PIC widths (int 16 bits, unsigned winning at one width, the wider type
// winning), which its own 32-bit int would not. A second program takes
// chars, literals and cast constants through the same operators and /.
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

struct SType {
  const char* pic;
  const char* host;
  int bits;
  bool is_signed;
};

const SType kTypes[] = {
    {"unsigned char", "uint8_t", 8, false},     {"signed char", "int8_t", 8, true},
    {"unsigned int", "uint16_t", 16, false},    {"int", "int16_t", 16, true},
    {"unsigned long", "uint32_t", 32, false},   {"long", "int32_t", 32, true},
};

// C's type of the two operands once promoted.
const SType& Usual(const SType& a, const SType& b) {
  const SType& int_type = kTypes[3];
  const SType& x = a.bits < 16 ? int_type : a;
  const SType& y = b.bits < 16 ? int_type : b;
  if (x.bits == y.bits) return x.is_signed ? y : x;
  return x.bits > y.bits ? x : y;
}

// Values with the top bit set and clear, so that a wrong widening shows.
const unsigned long kValues[][4] = {
    {0xC3, 0x35, 0x80, 0xFE},
    {0x8F1E, 0x3579, 0xFFFF, 0x8000},
    {0x8F1E2D3CUL, 0x3579BDF1UL, 0xFFFFFFFFUL, 0x80000000UL},
};

unsigned long ValueOf(const SType& type, unsigned pick) {
  return kValues[type.bits == 8 ? 0 : type.bits == 16 ? 1 : 2][pick % 4];
}

struct SCase {
  const char* op;
  const SType* left;
  const SType* right;
  unsigned long a, b;
};

std::vector<SCase> Cases() {
  std::vector<SCase> cases;
  unsigned walk = 0;
  for (const char* op : {"+", "-", "*", "&", "|", "^"})
    for (const SType& left : kTypes)
      for (const SType& right : kTypes) {
        cases.push_back({op, &left, &right, ValueOf(left, walk), ValueOf(right, walk / 4 + 1)});
        ++walk;
      }
  return cases;
}

std::string Hex(unsigned long value) {
  std::ostringstream text;
  text << "0x" << std::hex << value;
  return text.str();
}

// Each case leaves a long and the truth of "value < 0" in five bytes.
const unsigned kCaseBytes = 5;

std::vector<unsigned> HostBytes(const std::string& stem, const std::vector<SCase>& cases) {
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "usual_host_" + stem);
  std::ostringstream text;
  text << "#include <stdio.h>\n#include <stdint.h>\nint main(void) {\n";
  for (size_t k = 0; k < cases.size(); ++k) {
    const SCase& c = cases[k];
    const char* common = Usual(*c.left, *c.right).host;
    text << "  { " << c.left->host << " a = (" << c.left->host << ")" << Hex(c.a) << "UL; "
         << c.right->host << " b = (" << c.right->host << ")" << Hex(c.b) << "UL;\n    "
         << common << " v = (" << common << ")((" << common << ")a " << c.op << " (" << common
         << ")b);\n    int32_t w = v; unsigned i;\n"
         << "    for (i = 0; i < 4; ++i) printf(\"%u \", (unsigned)((uint32_t)w >> (8 * i)) & 0xFF);\n"
         << "    printf(\"%u \", v < 0 ? 1u : 0u); }\n";
  }
  text << "  return 0;\n}\n";
  std::string error;
  std::vector<unsigned> bytes = HostProgramNumbers(folder, text.str(), &error);
  EXPECT_TRUE(error.empty()) << error;
  return bytes;
}

class UsualConversionsInGpsim : public ::testing::TestWithParam<SBankedTarget> {};

TEST_P(UsualConversionsInGpsim, EveryPairOfTypesGivesCsValue) {
  const SBankedTarget& target = GetParam();
  const std::vector<SCase> all = Cases();
  const size_t per_program = ResultSlots(target, all.size(), kCaseBytes).size();
  for (size_t first = 0; first < all.size(); first += per_program) {
    const std::vector<SCase> cases(all.begin() + first,
                                   all.begin() + std::min(all.size(), first + per_program));
    const std::string part = std::string(target.name) + "_" + std::to_string(first);
    const std::vector<unsigned> expected = HostBytes(part, cases);
    ASSERT_EQ(expected.size(), cases.size() * kCaseBytes);
    const std::vector<unsigned> slots = ResultSlots(target, cases.size(), kCaseBytes);
    std::ostringstream text;
    text << target.prelude;
    for (const SType& type : kTypes) {
      std::string name = type.pic;
      std::replace(name.begin(), name.end(), ' ', '_');
      text << type.pic << " a_" << name << ";\n" << type.pic << " b_" << name << ";\n";
    }
    for (size_t k = 0; k < cases.size(); ++k)
      text << "long w" << k << " @ 0x" << std::hex << slots[k] << ";\nunsigned char n" << std::dec
           << k << " @ 0x" << std::hex << slots[k] + 4 << std::dec << ";\n";
    text << "unsigned char done @ 0x" << std::hex << target.done << std::dec
         << ";\nvoid main(void)\n{\n";
    for (size_t k = 0; k < cases.size(); ++k) {
      const SCase& c = cases[k];
      std::string left = std::string("a_") + c.left->pic, right = std::string("b_") + c.right->pic;
      std::replace(left.begin(), left.end(), ' ', '_');
      std::replace(right.begin(), right.end(), ' ', '_');
      const std::string expression = left + " " + c.op + " " + right;
      text << "  " << left << " = " << Hex(c.a) << ";\n  " << right << " = " << Hex(c.b)
           << ";\n  w" << k << " = " << expression << ";\n  if ((" << expression << ") < 0) n" << k
           << " = 1; else n" << k << " = 0;\n";
    }
    text << "  done = 1;\n  while (1) {\n  }\n}\n";
    ExpectSlotBytes(target, "usual_" + part, text.str(), slots, kCaseBytes, expected,
                    [&](size_t k) {
                      const SCase& c = cases[k];
                      std::ostringstream what;
                      what << "(" << c.left->pic << ")" << Hex(c.a) << " " << c.op << " ("
                           << c.right->pic << ")" << Hex(c.b) << " into a long, then < 0";
                      return what.str();
                    });
  }
}

// Chars, literals and cast constants in + - * & | ^ and /, each value
// into a long. The host's 32-bit int gives C's value at 16 bits for each
// of these, so the one text serves both sides.
const char* const kPromotions[] = {
    "u - 1",           "(u - 1) < 0",     "u - v",          "(u - v) < 0",
    "(u + v) / c",     "(u + v) < i",     "u * v",          "(v & c) < 0",
    "(v ^ c) / 3",     "u + 300",         "c * 100",        "(unsigned long)6 ^ i",
    "(u | -2) / 2",    "i - u",
};

TEST_P(UsualConversionsInGpsim, CharsAndConstantsPromoteAsInC) {
  const SBankedTarget& target = GetParam();
  const size_t count = sizeof kPromotions / sizeof kPromotions[0];
  std::ostringstream body;
  body << "void compute(void) {\n  u = 3; v = 200; c = -5; i = -2;\n";
  for (size_t k = 0; k < count; ++k) body << "  w" << k << " = " << kPromotions[k] << ";\n";
  body << "}\n";
  const std::string host_folder =
      oracle::FreshFolder(TARVIX_TEST_TMP, std::string("usual_promotions_host_") + target.name);
  std::ostringstream host;
  host << "#include <stdio.h>\n#include <stdint.h>\nuint8_t u, v; int8_t c; int16_t i;\n";
  for (size_t k = 0; k < count; ++k) host << "int32_t w" << k << ";\n";
  std::string host_body = body.str();
  for (std::string::size_type at; (at = host_body.find("unsigned long")) != std::string::npos;)
    host_body.replace(at, 13, "uint32_t");
  host << host_body << "int main(void) {\n  compute();\n";
  for (size_t k = 0; k < count; ++k)
    host << "  for (unsigned n = 0; n < 4; ++n) printf(\"%u \", (unsigned)((uint32_t)w" << k
         << " >> (8 * n)) & 0xFF);\n";
  host << "  return 0;\n}\n";
  std::string error;
  const std::vector<unsigned> expected = HostProgramNumbers(host_folder, host.str(), &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_EQ(expected.size(), 4 * count);
  const std::vector<unsigned> slots = ResultSlots(target, count, 4);
  std::ostringstream text;
  text << target.prelude << "unsigned char u;\nunsigned char v;\nsigned char c;\nint i;\n";
  for (size_t k = 0; k < count; ++k)
    text << "long w" << k << " @ 0x" << std::hex << slots[k] << std::dec << ";\n";
  text << "unsigned char done @ 0x" << std::hex << target.done << std::dec << ";\n"
       << body.str() << "void main(void) {\n  compute();\n  done = 1;\n  while (1) {\n  }\n}\n";
  ExpectSlotBytes(target, std::string("usual_promotions_") + target.name, text.str(), slots, 4,
                  expected, [](size_t k) { return kPromotions[k]; });
}

INSTANTIATE_TEST_SUITE_P(Families, UsualConversionsInGpsim, ::testing::ValuesIn(BankedTargets()),
                         BankedTargetName);

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
