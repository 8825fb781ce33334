// The line buffer of the text writers: the bytes a stream would have had.
#include "linker/model/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

namespace tarvix {
namespace linker {
namespace {

TEST(TextLineTest, NumbersAsHexTextAndTheStreamWriteThem) {
  struct HexCase {
    uint32_t value;
    int digits;
    bool prefix;
  } hex_cases[] = {{0, 2, false}, {0xA, 1, true}, {0x1F, 4, false}, {0xFFFFFFFF, 8, true}, {0x12345, 2, false},
                   {0xBEEF, 0, true}, {7, 12, true}};
  for (const HexCase& c : hex_cases) {
    std::ostringstream out;
    CTextLine(out).Hex(c.value, c.digits, c.prefix);
    EXPECT_EQ(out.str(), HexText(c.value, c.digits, c.prefix)) << c.value << " " << c.digits;
  }
  for (long long value : {0LL, 1LL, -1LL, 255LL, -32768LL, 4294967295LL, LLONG_MIN, LLONG_MAX}) {
    std::ostringstream out, expected;
    CTextLine(out).Decimal(value);
    expected << value;
    EXPECT_EQ(out.str(), expected.str());
  }
}

// Text longer than the buffer, in runs of every length around its size,
// arrives whole and in order.
TEST(TextLineTest, LongTextArrivesWholeAndInOrder) {
  std::string expected;
  std::ostringstream out;
  {
    CTextLine line(out);
    for (size_t length : {1u, 255u, 256u, 257u, 600u, 3u}) {
      const std::string text(length, static_cast<char>('a' + length % 26));
      line << text << ':';
      expected += text + ":";
    }
    line.Repeat('-', 300).Hex(0xAB, 2, true);
    expected += std::string(300, '-') + "0xAB";
  }
  EXPECT_EQ(out.str(), expected);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
