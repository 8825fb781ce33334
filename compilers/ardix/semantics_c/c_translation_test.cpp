#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace tarvix {
namespace ardix {
namespace {

struct Case {
  const char* source;
  int exit_code;
  std::vector<std::string> expected;  // in the program's output, in any order
};

// The output and exit code of `ardix_pic18 -npp -dev [option] t.c` on a
// source.
int CompileWithDump(const std::string& source, std::string* output,
                    const std::string& option = "") {
  // A folder per test: ctest runs the tests side by side.
  const std::string folder = std::string(TARVIX_TEST_TMP) + "/c_translation_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
  platform::RunProgram({"/bin/rm", "-rf", folder}, 5000);
  platform::RunProgram({"/bin/mkdir", "-p", folder}, 5000);
  if (!platform::WriteFileAtomically(folder + "/t.c", source)) return -1;
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/out.txt";
  options.stderr_path = folder + "/out.txt";
  std::vector<std::string> argv = {std::string(TARVIX_BIN_DIR) + "/ardix_pic18", "-obj", folder,
                                   "-npp", "-dev"};
  if (!option.empty()) argv.push_back(option);
  argv.push_back("t.c");
  platform::ProcessResult result = platform::RunProgram(argv, 60000, options);
  platform::ReadWholeFile(folder + "/out.txt", output);
  return result.outcome == platform::ProcessOutcome::Exited ? result.exit_code : -1;
}

// The code dump of one function (or of the global code for ""), each
// number and id written as '#', so that shapes compare without the ids.
std::string CodeOf(const std::string& output, const std::string& function) {
  const std::string head = function.empty() ? "\nvars:\n" : "\n" + function + ": -----\n";
  size_t at = output.find(head);
  if (at == std::string::npos) return "";
  at = output.find("code:\n", at);
  if (at == std::string::npos) return "";
  at += 6;
  static const std::regex end_of_code("\n([A-Za-z_$][A-Za-z0-9_$]*: -----|success|failure)");
  std::smatch m;
  std::string rest = output.substr(at);
  std::string code = std::regex_search(rest, m, end_of_code) ? rest.substr(0, m.position(0) + 1)
                                                             : rest;
  while (code.size() > 1 && code[code.size() - 2] == '\n') code.pop_back();
  static const std::regex number("0x[0-9A-Fa-f]+|(label:? )[0-9]+");
  return std::regex_replace(code, number, "$1#");
}

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string output;
    EXPECT_EQ(CompileWithDump(c.source, &output), c.exit_code) << c.source << output;
    for (const std::string& text : c.expected)
      EXPECT_NE(output.find(text), std::string::npos) << c.source << "\nwants: " << text << "\n"
                                                     << output;
  }
}

// Enumerations count on from the last value; escapes are octal (up to
// three digits, the low byte kept) or hexadecimal (the last two digits).
TEST(CTranslation, ValuesOfEnumerationsAndEscapes) {
  Check({
      {"enum { A, B = 5, C };\nenum E { X = -1, Y };\nunsigned char r;\nint s;\n"
       "void main(void) { r = B; r = C; s = X; r = Y; }\n",
       0,
       {"\tN(0x5)[0] -> W\n", "\tN(0x6)[0] -> W\n", "\tFF -> V(", "\t0 -> V("}},
      {"unsigned char *p;\nvoid main(void) { p = \"\\101\\300\\x4142\\033\"; }\n",
       0,
       {"\tN(0x41)[0] -> W\n\tW -> V(0x21)[0]\n\tN(0xC0)[0] -> W\n\tW -> V(0x21)[1]\n"
        "\tN(0x42)[0] -> W\n\tW -> V(0x21)[2]\n\tN(0x1B)[0] -> W\n\tW -> V(0x21)[3]\n"
        "\t0 -> V(0x21)[4]\n"}},
      {"unsigned char *p;\nvoid main(void) { p = \"\\q\"; }\n",
       0,
       {"t.c(2:23): warning: unrecognized character escape sequence 'q'"}},
  });
}

// The messages of declarations, functions, calls and assignments, each at
// its place.
TEST(CTranslation, MessagesStandAtTheirNode) {
  Check({
      {"rom int x;\n", 1,
       {"t.c(1:1): error: only 8 bits long data types with 'rom' storage type are supported"}},
      {"char s[2] = \"ab\";\n", 1, {"t.c(1:13): error: too many initializers"}},
      {"int m[][2] = {{1,2},{3,4}};\n", 1,
       {"t.c(1:14): error: can't initialize multy dimensional array with empty dimension"}},
      {"int a[];\n", 1, {"t.c(1:1): error: array with undefined or zero dimension"}},
      {"bit b @ 0x20.9;\n", 1, {"t.c(1:5): error: failed to set fixed address for variable 'b'"}},
      {"char c @ 0x20.3;\n", 0,
       {"t.c(1:6): warning: bit offset of fixed address used for non-bit variable (ignored)"}},
      {"typedef int A[4];\n", 1, {"t.c(1:1): error: arrays can't be used inside typedefs"}},
      {"struct S { bit b; int a; };\n", 1,
       {"t.c(1:1): error: struct/union can't have 'bit' data members"}},
      {"struct S { int b; };\nunion S { int x; } u;\n", 1,
       {"t.c(2:1): error: invalid data type of 'union S'"}},
      {"void f(void) { L: ; L: ; }\n", 1, {"t.c(1:21): error: label 'L' redefined"}},
      {"void f(void) {}\nvoid f(void) {}\n", 1,
       {"t.c(2:6): error: Function 'f' already has a body"}},
      {"inline void f(void);\n", 1,
       {"t.c(1:13): error: Declared inline function 'f' without a body"}},
      {"void f(void) { return 1; }\n", 0,
       {"t.c(1:16): warning: function 'f' has return type 'void'"}},
      {"char x;\nvoid f(void) { x.8 = 1; }\n", 1, {"t.c(2:18): error: bit offset is too big"}},
      {"void f(int a) {}\nvoid g(void) { f(); }\n", 1,
       {"t.c(2:16): error: invalid number of arguments in call to 'f'"}},
      {"void f(int a) {}\nvoid g(void) { f(1, 2); }\n", 1,
       {"t.c(2:16): error: too many arguments in function call"}},
      {"struct S { int a; } s;\nvoid g(void) { s->a = 1; }\n", 0,
       {"t.c(2:19): warning: '->' is used with a non-pointer (use '.' instead)"}},
      {"const int c = 1;\nvoid g(void) { c = 2; }\n", 1,
       {"t.c(2:18): error: l-value specifies const object"}},
      {"struct M { int x; } m;\nint wide(void) { return 1; }\nvoid g(void) { m.wide(); }\n", 1,
       {"t.c(3:18): error: unexpected identifier 'wide'"}},
      {"int a[3] = {1, 2 3};\n", 1, {"t.c(1:18): error: unexpected token '3'"}},
      {"int x;\nint x;\n", 1, {"t.c(2:5): error: variable 'x' already exists"}},
      {"static int y;\nextern int y;\n", 1,
       {"t.c(2:12): error: 'extern' variable 'y' was earlier declared as 'static'"}},
      {"void (*f)(int, void);\n", 1,
       {"t.c(1:8): error: unexpected 'void' parameter in function pointer 'f' declaration"}},
      {"void interrupt(unsigned char a) {}\n", 1,
       {"t.c(1:6): error: interrupt handler must have 'void' argument list"}},
      {"unsigned char *interrupt(void) {}\n", 1,
       {"t.c(1:16): error: interrupt handler must have 'void' return type"}},
      {"void f(void);\nvoid g(void) { f(); }\ninline void f(void);\nvoid f(void) {}\n", 0,
       {"t.c(3:13): warning: inline function 'f' was called before its body was defined, "
        "keyword 'inline' ignored"}},
      {"void f(unsigned char &r) {}\nvoid g(void) { f(1 + 2); }\n", 1,
       {"t.c(2:20): error: error in function argument 0 (only variables can be used as reference "
        "function arguments)"}},
  });
}

// A bit has no address, whether it is a bit variable or one bit of a byte,
// and a cast around the '&' changes nothing.
TEST(CTranslation, AddressOfABitIsRefused) {
  const char* const bodies[] = {"q = &b;", "p = (unsigned short)&b;", "q = &x.3;",
                                "p = (unsigned short)&x.3;"};
  for (const char* body : bodies) {
    std::string output;
    EXPECT_EQ(CompileWithDump(std::string("bit b;\nunsigned char x, *q;\nunsigned short p;\n"
                                          "void f(void) { ") +
                                  body + " }\n",
                              &output),
              1)
        << body << output;
    EXPECT_NE(output.find("t.c(4): error: can not get address of a 'bit' variable"),
              std::string::npos)
        << body << output;
  }
}

// '::x' stores into the global while a local of the same name hides it.
TEST(CTranslation, ColonsNameTheGlobalPastALocal) {
  Check({{"int x;\nvoid g(void) { int x; x = 3; ::x = 1; }\n",
          0,
          {"x(0x19, sc: 0x1, type: 0xa)", "x(0x20, sc: 0x1c, type: 0xa)",
           "\tN(0x3)[0] -> W\n\tW -> V(0x20)[0]\n", "\tN(0x1)[0] -> W\n\tW -> V(0x19)[0]\n"}}});
}

// Constants stored into pointers and narrower variables: the checks warn at
// level 2, and only where the value does not fit.
TEST(CTranslation, AssignedConstantsWarnOnlyWhenTheyDoNotFit) {
  const char* const declarations = "char *p;\nunsigned char uc;\n";
  std::string output;
  EXPECT_EQ(CompileWithDump(std::string(declarations) + "void g(void) { p = 0; uc = 200; }\n",
                            &output, "-W2"),
            0);
  EXPECT_EQ(output.find("warning"), std::string::npos) << output;
  EXPECT_EQ(CompileWithDump(std::string(declarations) + "void g(void) { p = 5; uc = 300; }\n",
                            &output, "-W2"),
            0);
  EXPECT_NE(output.find("t.c(3:18): warning: assignment of constant to pointer"), std::string::npos)
      << output;
  EXPECT_NE(output.find("t.c(3:26): warning: conversion from 'unsigned short' to 'unsigned char', "
                        "possible loss of data"),
            std::string::npos)
      << output;
}

// The code the declarations and bodies compile to, by shape.
TEST(CTranslation, CodeShapes) {
  struct Shape {
    const char* source;
    const char* function;  // "" for the global code
    const char* code;
    const char* option;
  };
  const Shape shapes[] = {
      // A string fills its array, the terminating zero in the last element.
      {"char s[] = \"ab\";\n", "",
       "\tN(#)[0] -> W\n\tW -> V(#)[0]\n\tN(#)[0] -> W\n\tW -> V(#)[1]\n\t0 -> V(#)[2]\n", ""},
      // A pointer gets a hidden array of its own and its address.
      {"char *p = \"ab\";\n", "",
       "\tN(#)[0] -> W\n\tW -> V(#)[0]\n\tN(#)[0] -> W\n\tW -> V(#)[1]\n\t0 -> V(#)[2]\n"
       "\t&V(high)(#)[0][0] -> W\n\tW -> V(#)[0]\n\t&V(#)[0][0] -> W\n\tW -> V(#)[0]\n"
       "\tV(#)[0] -> W\n\tW -> V(#)[1]\n",
       ""},
      // A rom table or string is a constant object the variable points at.
      {"enum { E0, E1 = 0x1234 };\nrom char t[] = {1, 0x1FF, E1};\n", "",
       "\tRom obj(#) -> W\n\tW -> V(#)[0]\n", ""},
      {"rom char s[] = \"abc\";\n", "", "\tRom obj(#) -> W\n\tW -> V(#)[0]\n", ""},
      // Both address bytes with 16-bit data pointers, the low one alone with
      // 8-bit ones; a member's byte index is its offset.
      {"struct S { int a; unsigned char b; unsigned char c; } s;\nunsigned char *p;\n"
       "void f(void) { p = &s.c; }\n",
       "f",
       "\tFunction start (#)\n\tScope start (#)\n\t&V(high)(#)[3][0] -> W\n\tW -> V(#)[1]\n"
       "\t&V(#)[3][0] -> W\n\tW -> V(#)[0]\n\tV(#)[1] -> W\n\tScope end (#)\n\tRETURN\n"
       "\tFunction end (#)\n",
       ""},
      {"unsigned char v, *p;\nvoid f(void) { p = &v; }\n", "f",
       "\tFunction start (#)\n\tScope start (#)\n\t&V(#)[0][0] -> W\n\tW -> V(#)[0]\n"
       "\tScope end (#)\n\tRETURN\n\tFunction end (#)\n",
       "-sp"},
      // Empty bodies: the scope records stand where the code would.
      {"void f(void) {}\n", "f",
       "\tFunction start (#)\n\tScope start (#)\n\tRETURN\n\tScope end (#)\n\tFunction end (#)\n",
       ""},
      {"void interrupt(void) {}\n", "interrupt",
       "\tFunction start (#)\n\tContext save\n\tScope start (#)\n\tContext restore\n"
       "\tRETFIE 1\n\tScope end (#)\n\tFunction end (#)\n",
       ""},
      // A static local's initial value runs once, under its guard bit.
      {"void f(void) { static int n = 3; }\n", "f",
       "\tFunction start (#)\n\tSlave code start (#)\n\tskip if V(#)[0].0) clear\n"
       "\tGOTO label #\n\tN(#)[0] -> W\n\tW -> V(#)[0]\n\t0 -> V(#)[1]\n\tset V(#)[0].0\n"
       "\tlabel: #\n\tSlave code end (#)\n\tRETURN\n\tFunction end (#)\n",
       ""},
      {"void f(void) { static int z; }\n", "f",
       "\tFunction start (#)\n\tSlave code start (#)\n\tskip if V(#)[0].0) clear\n"
       "\tGOTO label #\n\t0 -> V(#)[0]\n\t0 -> V(#)[1]\n\tset V(#)[0].0\n"
       "\tlabel: #\n\tSlave code end (#)\n\tRETURN\n\tFunction end (#)\n",
       ""},
      {"void f(void) { static int z; }\n", "f",
       "\tFunction start (#)\n\tRETURN\n\tFunction end (#)\n", "-Su"},
      // A static array is cleared element by element, within its bytes.
      {"void f(void) { static unsigned char a[3]; }\n", "f",
       "\tFunction start (#)\n\tSlave code start (#)\n\tskip if V(#)[0].0) clear\n"
       "\tGOTO label #\n\t0 -> V(#)[0]\n\t0 -> V(#)[1]\n\t0 -> V(#)[2]\n\tset V(#)[0].0\n"
       "\tlabel: #\n\tSlave code end (#)\n\tRETURN\n\tFunction end (#)\n",
       ""},
      // A value returned from a void function leaves no code.
      {"void f(void) { return 1; }\n", "f", "\tFunction start (#)\n\tRETURN\n\tFunction end (#)\n",
       ""},
      // A string returned as a rom pointer: the constant object into $ret.
      {"rom char *s(void) { return \"ab\"; }\n", "s",
       "\tFunction start (#)\n\tRom obj(#) -> W\n\tW -> V(#)[0]\n\tRETURN\n"
       "\tFunction end (#)\n",
       ""},
  };
  for (const Shape& shape : shapes) {
    std::string output;
    EXPECT_EQ(CompileWithDump(shape.source, &output, shape.option), 0) << shape.source << output;
    EXPECT_EQ(CodeOf(output, shape.function), shape.code) << shape.source << output;
  }
}

// 'a > b' is 'b < a'; a '#pragma OPTIMIZE' level holds for the next
// function (or prototype) only.
TEST(CTranslation, SameCodeForSameMeaning) {
  std::string output;
  ASSERT_EQ(CompileWithDump("unsigned char a, b, r;\nvoid f(void) { if (a > b) r = 1; }\n"
                            "void g(void) { if (b < a) r = 1; }\n",
                            &output),
            0)
      << output;
  EXPECT_NE(CodeOf(output, "f"), "");
  EXPECT_EQ(CodeOf(output, "f"), CodeOf(output, "g"));

  const std::string callee =
      "unsigned char a, b;\nunsigned char f(unsigned char x) { return x; }\n";
  const std::string body = "{ b = f(a) + 1; }\n";
  ASSERT_EQ(CompileWithDump(callee + "#pragma OPTIMIZE \"a\"\nvoid g(void) " + body +
                                "void h(void) " + body,
                            &output, "-O0"),
            0)
      << output;
  std::string optimized = CodeOf(output, "g");
  std::string plain = CodeOf(output, "h");
  ASSERT_EQ(CompileWithDump(callee + "void g(void) " + body, &output, "-Oa"), 0) << output;
  EXPECT_EQ(optimized, CodeOf(output, "g"));
  ASSERT_EQ(CompileWithDump(callee + "void g(void) " + body, &output, "-O0"), 0) << output;
  EXPECT_EQ(plain, CodeOf(output, "g"));
  EXPECT_NE(optimized, plain);
  // A prototype in between takes the level with it.
  ASSERT_EQ(CompileWithDump(callee + "#pragma OPTIMIZE \"a\"\nvoid p(void);\nvoid g(void) " + body,
                            &output, "-O0"),
            0)
      << output;
  EXPECT_EQ(plain, CodeOf(output, "g"));
}

// The name of a variable's type, from the dump's lists of types and
// variables.
std::string TypeNameOf(const std::string& output, const std::string& var) {
  std::smatch m;
  if (!std::regex_search(output, m,
                         std::regex("\n" + var + "\\(0x[0-9a-f]+, sc: 0x[0-9a-f]+, type: (0x[0-9a-f]+)\\)")))
    return "";
  const std::string id = m[1];
  if (!std::regex_search(output, m, std::regex("\n([^\n(]*)\\(" + id + ", sc: 0x1\\)\n")))
    return "";
  return m[1];
}

// The type words without a size or sign name the types of the target's
// widths: 'unsigned' is 16 bits, a plain char is unsigned, double is float.
TEST(CTranslation, TypeWordsNameTheBuiltInTypes) {
  std::string output;
  ASSERT_EQ(CompileWithDump("unsigned u;\nchar c;\ndouble d;\nsigned s;\nlong l;\nshort h;\n",
                            &output),
            0)
      << output;
  const std::pair<const char*, const char*> expected[] = {
      {"u", "unsigned int"}, {"c", "unsigned char"}, {"d", "float"},
      {"s", "signed int"},   {"l", "signed long"},   {"h", "signed short"}};
  for (const auto& e : expected) EXPECT_EQ(TypeNameOf(output, e.first), e.second) << output;
}

// A struct refused for its bit member takes its tag with it: the tag is
// free for a union afterwards.
TEST(CTranslation, RefusedStructLeavesNoTag) {
  std::string output;
  EXPECT_EQ(CompileWithDump("struct S { bit b; int a; };\nunion S { int x; } u;\n", &output), 1);
  EXPECT_NE(output.find("t.c(1:1): error: struct/union can't have 'bit' data members"),
            std::string::npos)
      << output;
  EXPECT_EQ(output.find("invalid data type"), std::string::npos) << output;
}

// A typedef's rom type is made once, in the typedef's scope.
TEST(CTranslation, RomTypedefTypeIsMadeOnce) {
  std::string output;
  ASSERT_EQ(CompileWithDump("typedef unsigned char T;\nrom T x;\nrom T y;\n"
                            "void f(void) { rom T z; }\n",
                            &output),
            0)
      << output;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(output, m, std::regex("\nrom T\\((0x[0-9a-f]+), sc: 0x1\\)\n")))
      << output;
  const std::string type = m[1];
  EXPECT_EQ(output.find("\nrom T(", m.position(0) + 1), std::string::npos) << output;
  for (const char* name : {"x", "y", "z"})
    EXPECT_TRUE(std::regex_search(output, std::regex(std::string("\n") + name +
                                                     "\\(0x[0-9a-f]+, sc: 0x[0-9a-f]+, type: " +
                                                     type + "\\)")))
        << name << output;
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
