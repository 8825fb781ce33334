/*
 * Writes byte strings to a temporary file, reads them back through ReadInputText and compares the
 * text it returns.
 */
#include "tgx/input_file.h"

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

namespace tarvix {
namespace tgx {
namespace {

TEST(InputFileTest, OnlyACarriageReturnBeforeALineFeedDropsOut) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // "\r\r\n" keeps its first CR, because a pair formed by the removal is not collapsed again. The
  // explicit length of 7 carries the last case past its zero byte.
  const Case cases[] = {
      {"", ""},
      {"plain\ntext", "plain\ntext"},
      {"a\r\nb\r\n", "a\nb\n"},
      {"a\rb", "a\rb"},
      {"\r", "\r"},
      {"end\r", "end\r"},
      {"\r\r\n", "\r\n"},
      {"\n\r", "\n\r"},
      {"\r\n\r\n\r", "\n\n\r"},
      {std::string("nul\0\r\nx", 7), std::string("nul\0\nx", 6)},
  };
  const std::string path = ::testing::TempDir() + "tgx_input_file_test.txt";
  for (const Case& c : cases) {
    {
      // The inner block closes the stream, so the bytes are in the file before it is read.
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << c.bytes;
    }
    // Old content must be replaced, even by an empty file.
    std::string text = "stale";
    ASSERT_TRUE(ReadInputText(path, &text));
    EXPECT_EQ(text, c.text) << c.bytes;
  }
  std::remove(path.c_str());
  std::string text;
  EXPECT_FALSE(ReadInputText(path, &text));
}

}  // namespace
}  // namespace tgx
}  // namespace tarvix
