// Expressions translated in-process with the fake operation generator: the
// messages with their positions, the checks of operand types, and the
// layouts of operators and conditions.
#include <gtest/gtest.h>

#include <algorithm>

#include "semantics/operand_checks.h"
#include "semantics/translation_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Codes;
using testing_support::kMarkerCode;
using testing_support::Translate;
using testing_support::TranslateOptions;

struct MessageCase {
  const char* source;
  const char* message;  // exact line of the output
  bool error;
};

TEST(ExpressionMessages, EachAtItsPosition) {
  const MessageCase cases[] = {
      {"int x;\nvoid f(void) {\n  x = zz;\n}", "t.c(3:7): error: unknown identifier 'zz'", true},
      {"const int c;\nvoid f(void) {\n  c = 2;\n}",
       "t.c(3:5): error: l-value specifies const object", true},
      {"int x; int y;\nvoid f(void) {\n  x = (bit) y;\n}",
       "t.c(3:7): error: type cast to 'bit' data types is not supported", true},
      {"int i;\nvoid f(void) {\n  !i;\n}", "t.c(3:3): warning: '!' operation has no effect",
       false},
      {"char c; char x;\nvoid f(void) {\n  x = *c;\n}",
       "t.c(3:7): warning: dereferencing of non pointer", false},
      {"rom char *r; char x;\nvoid f(void) {\n  x = *r;\n}",
       "t.c(3:7): error: invalid operation applied to operand with 'rom' storage type", true},
      {"int x;\nvoid f(void) {\n  x = x;\n}", "t.c(3:5): warning: expression was optimized out",
       false},
      {"int x; int y;\nvoid f(void) {\n  -x = y;\n}",
       "t.c(3:3): error: left part of expression can't have '-' operation", true},
      {"float f; int i;\nvoid g(void) {\n  f = i;\n}",
       "t.c(3:5): error: can't convert 'signed int' to 'float'", true},
      {"int *p; int *q;\nvoid f(void) {\n  p = p + q;\n}",
       "t.c(3:9): error: illegal operation for operands 'signed int*' and 'signed int*'", true},
      {"rom char *r; rom char *s;\nvoid f(void) {\n  s = r + 1;\n}",
       "t.c(3:9): error: illegal operation for 'rom' operand 'rom unsigned char*'", true},
  };
  for (const MessageCase& c : cases) {
    TranslateOptions options;
    options.warning_level = 2;
    auto t = Translate(c.source, options);
    ASSERT_TRUE(t->parsed) << c.source << "\n" << t->messages;
    EXPECT_NE(t->messages.find(std::string(c.message) + "\n"), std::string::npos)
        << c.source << "\n" << t->messages;
    EXPECT_EQ(t->errors > 0, c.error) << c.source << "\n" << t->messages;
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
