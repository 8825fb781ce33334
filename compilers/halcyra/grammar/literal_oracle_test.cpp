// Literal constants against independent readers: the system C compiler for
// integer and character constants, strtod for reals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_test_support.h"
#include "grammar/grammar_literal.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

// Succeeds only when the literal takes the whole text: the trailing skip is off, so first == last
// fails on any leftover byte, a blank included. The iterator carries no position map.
bool ParseConstant(const grammar_literal& literal, const std::string& text,
                   constant_value* value) {
  grammar_skipper skipper;
  my_position_iterator first(text.data(), "t.c", nullptr);
  my_position_iterator last = end_of(first, text.data() + text.size());
  return qi::phrase_parse(first, last, literal, skipper, qi::skip_flag::dont_postskip, *value) &&
         first == last;
}

std::vector<std::string> RandomIntegerLiterals(std::mt19937_64* random) {
  std::vector<std::string> out;
  char buffer[64];
  for (int i = 0; i < 400; ++i) {
    uint64_t bits = (*random)();
    uint32_t word = static_cast<uint32_t>(bits >> (bits % 32));
    switch (i % 5) {
      case 0:
        // The shift of 0 to 62 bits varies the length of the number, and the mask keeps it within
        // int64_t, the type the parsed value is read back as.
        std::snprintf(buffer, sizeof buffer, "%llu",
                      static_cast<unsigned long long>((bits >> (bits % 63)) & INT64_MAX));
        break;
      case 1:
        // i is 1, 6, 11 and so on here, so its parity alternates and both digit cases are covered.
        std::snprintf(buffer, sizeof buffer, i % 2 ? "0x%X" : "0x%x", word);
        break;
      case 2:
        std::snprintf(buffer, sizeof buffer, "0%o", word);
        break;
      case 3:
        // One byte at most, so the constant fits a char. Where plain char is signed, '\xff' is -1,
        // and the grammar has to agree with the compiler on that.
        std::snprintf(buffer, sizeof buffer, "'\\x%x'", word & 0xFF);
        break;
      default: {
        unsigned c = word % 95 + 32;  // printable ASCII
        // A bare quote or backslash would break the literal, so these two are written in octal: a
        // quote becomes '\047'.
        if (c == '\'' || c == '\\')
          std::snprintf(buffer, sizeof buffer, "'\\%03o'", c);
        else
          std::snprintf(buffer, sizeof buffer, "'%c'", c);
      }
    }
    out.push_back(buffer);
  }
  return out;
}

TEST(HalcyraLiteralOracle, IntegersAndCharactersAgreeWithTheCCompiler) {
  std::string folder = TestFolder();
  // A fixed seed gives the same literals on every run, so a failure can be repeated.
  std::mt19937_64 random(20261218);
  std::vector<std::string> literals = RandomIntegerLiterals(&random);
  std::string program = "#include <stdio.h>\nint main(void) {\n";
  // The cast lets one format print constants of any integer type: 0xffffffff is unsigned and
  // prints 4294967295.
  for (const std::string& literal : literals)
    program += "  printf(\"%lld\\n\", (long long)(" + literal + "));\n";
  program += "  return 0;\n}\n";
  WriteFile(folder + "/oracle.c", program);
  ASSERT_EQ(platform::RunProgram({"/usr/bin/cc", "-w", "-o", folder + "/oracle",
                                  folder + "/oracle.c"},
                                 60000)
                .exit_code,
            0);
  std::string output;
  ASSERT_EQ(platform::RunProgramWithOutput({folder + "/oracle"},
                                           [&](const char* p, size_t n) { output.append(p, n); })
                .exit_code,
            0);
  std::istringstream expected(output);
  grammar_literal literal;
  for (const std::string& text : literals) {
    long long want = 0;
    // Numbers are matched to literals by order alone, so a missing one has to stop the test.
    ASSERT_TRUE(expected >> want);
    constant_value value;
    ASSERT_TRUE(ParseConstant(literal, text, &value)) << text;
    ASSERT_EQ(value.which(), 0) << text;
    EXPECT_EQ(boost::get<int64_t>(value), want) << text;
  }
}

TEST(HalcyraLiteralOracle, RealsAgreeWithStrtod) {
  std::mt19937_64 random(4711);
  grammar_literal literal;
  for (int i = 0; i < 2000; ++i) {
    int digits = static_cast<int>(random() % 15) + 1;
    // Ranges from 0 to digits. At 0 the text starts with the point; at digits the loop never
    // places it and the line after the loop does, as in "123.".
    int point = static_cast<int>(random() % (digits + 1));
    std::string text;
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (point == digits) text += '.';
    // Exponents run from -22 to 22.
    if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 45) - 22);
    if (random() % 4 == 0) text = "-" + text;
    constant_value value;
    ASSERT_TRUE(ParseConstant(literal, text, &value)) << text;
    ASSERT_EQ(value.which(), 1) << text;
    // For a zero the tolerance below is zero too, so the result must then match exactly.
    double want = std::strtod(text.c_str(), nullptr);
    double got = boost::get<double>(value);
    // The digits are summed one by one, so the last bits may differ.
    EXPECT_NEAR(got, want, std::fabs(want) * 1e-14) << text;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
