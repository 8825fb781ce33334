#include "preprocessed/left_directive.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace preprocessed {
namespace {

TEST(LeftDirective, NamesTheDirectiveAfterBlanksAndComments) {
  struct Case {
    const char* text;
    bool basic;
    const char* directive;
  };
  const Case cases[] = {
      {"#include <system.h>\n", false, "#include"},
      {"  /* a\n  comment */ // and one more\n\t#  define N 1\n", false, "#define"},
      {"' a comment\n#ifdef X\n", true, "#ifdef"},
      // A ' is no comment in C, nor // in BASIC.
      {"'x'\n#include <a.h>\n", false, ""},
      {"// x\n#include <a.h>\n", true, ""},
      // What the grammars read themselves.
      {"#line 7 \"a.c\"\nint b = ;\n", false, ""},
      {"# 7 \"a.c\"\n", false, ""},
      {"#pragma config WDTE = OFF\n", false, ""},
      {"int a;\n", false, ""},
      {"/* never closed #include\n", false, ""},
      {"#", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    const char* end = c.text + std::char_traits<char>::length(c.text);
    EXPECT_EQ(LeftDirective(c.text, end, c.basic), c.directive) << c.text;
  }
  EXPECT_EQ(LeftDirective(nullptr, nullptr, false), "");
}

}  // namespace
}  // namespace preprocessed
}  // namespace tarvix
