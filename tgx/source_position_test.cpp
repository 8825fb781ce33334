/*
 * Runs PositionAt at the end of short texts, so the expected place is the one just after the last
 * byte.
 */
#include "tgx/source_position.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace tgx {
namespace {

TEST(SourcePositionTest, LinesColumnsAndTabStops) {
  struct Case {
    const char* text;
    int line;
    int column;
  };
  // "\n\r\n\r" holds three line ends: LF, CR LF and CR. In "\n\t\tx" the column runs 1, 5, 9, 10.
  const Case cases[] = {
      {"", 1, 1},         {"ab", 1, 3},       {"\t", 1, 5},        {"a\t", 1, 5},
      {"abcd\t", 1, 9},   {"a\n", 2, 1},      {"a\r\n", 2, 1},     {"a\r", 2, 1},
      {"\n\r\n\r", 4, 1}, {"\xC3\xA9", 1, 3}, {"\n\t\tx", 2, 10},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    SourcePosition pos = PositionAt(text, text.size());
    EXPECT_EQ(pos.line, c.line) << text;
    EXPECT_EQ(pos.column, c.column) << text;
  }
}

}  // namespace
}  // namespace tgx
}  // namespace tarvix
