// Initialisers translated in-process with the fake generator: messages,
// sizes, rom objects and the assignments element by element.
#include <gtest/gtest.h>

#include <algorithm>

#include "semantics/translation_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Codes;
using testing_support::kMarkerCode;
using testing_support::Translate;

// One source text with the complete message text it must give. The texts are compared whole, so
// the order of the messages and their line and column numbers are part of the expectation.
struct MessageCase {
  const char* source;
  const char* messages;
};

// The cases all give two errors: the first at the value or initialiser that doesn't fit, the
// second at the declared name. In "int a[2] = {1, 2, 3};" column 19 is the 3, the first value
// beyond the two elements, and column 5 is the a.
TEST(Initializer, MessagesAtTheirPositions) {
  const MessageCase cases[] = {
      {"int a[2] = {1, 2, 3};",
       "t.c(1:19): error: too many initializers\n"
       "t.c(1:5): error: failed to initialize variable 'a'\n"},
      {"int x = {1, 2};",
       "t.c(1:13): error: too many initializers\n"
       "t.c(1:5): error: failed to initialize variable 'x'\n"},
      {"char s[2] = \"abc\";",
       "t.c(1:13): error: too many initializers\n"
       "t.c(1:6): error: failed to initialize variable 's'\n"},
      {"rom char t[2][2] = {{1,2},{3,4}};",
       "t.c(1:20): error: only 8 bit pointers or one-dimensional arrays can have 'rom' storage "
       "type\n"
       "t.c(1:10): error: failed to initialize variable 't'\n"},
      {"int v;\nrom char t[] = {1, v};",
       "t.c(2:16): error: error in rom object initialization\n"
       "t.c(2:10): error: failed to initialize variable 't'\n"},
      // A union's members share offset 0; still one value per member.
      {"union U {char a; int b;} u = {1, 2, 3};",
       "t.c(1:37): error: too many initializers\n"
       "t.c(1:26): error: failed to initialize variable 'u'\n"},
      {"struct S {int a;} s = \"ab\";",
       "t.c(1:23): error: can't assign string to 'struct' variable\n"
       "t.c(1:19): error: failed to initialize variable 's'\n"},
      // Every value is checked against its target as a store would be.
      {"struct S {int a;} s;\nint x = s;",
       "t.c(2:9): error: incompatible types 'struct S' and 'signed int'\n"
       "t.c(2:5): error: failed to initialize variable 'x'\n"},
      {"char c;\nint *p = c;",
       "t.c(2:10): error: can't convert 'unsigned char' to 'signed int*'\n"
       "t.c(2:6): error: failed to initialize variable 'p'\n"},
      {"struct S {int a; char *p;};\nchar c;\nstruct S t = {1, c};",
       "t.c(3:18): error: can't convert 'unsigned char' to 'unsigned char*'\n"
       "t.c(3:10): error: failed to initialize variable 't'\n"},
  };
  for (const MessageCase& c : cases) {
    auto t = Translate(c.source);
    // The sources must parse, so that the messages compared next come from the translation of the
    // initialiser and not from a syntax error.
    ASSERT_TRUE(t->parsed) << c.source << t->messages;
    EXPECT_EQ(t->messages, c.messages) << c.source;
    // The error count must rise too; printing the text alone would not be enough.
    EXPECT_GT(t->errors, 0) << c.source;
  }
}

TEST(Initializer, StringSizesAnOpenDimensionByItsBytes) {
  auto t = Translate("char s[] = \"abc\"; char u[4] = \"AB\";");
  ASSERT_EQ(t->errors, 0) << t->messages;
  // The open dimension counts the closing zero: "abc" gives 4.
  EXPECT_EQ(t->Var("s")->GetDimensions(), (DimensionList{4}));
  std::vector<uint32_t> codes = Codes(t->global()->code);
  // One assignment per byte, the closing zeros included: 4 + 3.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), kMarkerCode), 7);
}

TEST(Initializer, BraceListsAssignElementByElement) {
  auto t = Translate(
      "unsigned char t[4] = {1, 2, 3};\nstruct P {char a; int b;} p = {1, 2};\n"
      "char m[2][3] = {{1, 2}, {3}};\nint n[] = {5, 6, 7};");
  ASSERT_EQ(t->errors, 0) << t->messages;
  std::vector<uint32_t> codes = Codes(t->global()->code);
  // Elements without a value get no assignment: t has 3 values for 4 elements, p has 2, m has 2 +
  // 1 for its 6 elements, and n has 3, which makes 11.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), kMarkerCode), 3 + 2 + 3 + 3);
  EXPECT_EQ(t->Var("n")->GetDimensions(), (DimensionList{3}));
}

TEST(Initializer, RomArrayRefersToAConstantObject) {
  auto t = Translate("rom char msg[] = \"hi\"; rom char t[] = {1, 2, 0x1234};");
  ASSERT_EQ(t->errors, 0) << t->messages;
  std::vector<uint32_t> codes = Codes(t->global()->code);
  const std::vector<uint32_t> handle = {174, 102};
  // The two codes must stand side by side in this order; finding both somewhere in the code would
  // not do.
  EXPECT_NE(std::search(codes.begin(), codes.end(), handle.begin(), handle.end()), codes.end());
  // One such record for each of the two rom arrays.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 174u), 2);
  EXPECT_EQ(t->Var("t")->GetDimensions(), (DimensionList{3}));
  // The loop keeps the last matching record. As t is declared after msg, that is the one for t,
  // and its operand is the id of the constant object looked up below.
  const SInstr* load = nullptr;
  for (const SInstr& r : t->global()->code)
    if (r.code == 174) load = &r;
  ASSERT_NE(load, nullptr);
  bool found = false;
  for (CConstObj* object : t->global()->const_objects)
    if (object->id == load->operand) {
      found = true;
      // The elements are chars, so 0x1234 keeps its low byte, 0x34.
      EXPECT_EQ(object->bytes, (std::vector<uint8_t>{1, 2, 0x34}));
    }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
