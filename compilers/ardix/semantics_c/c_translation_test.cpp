#include <gtest/gtest.h>

#include <string>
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

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string output;
    EXPECT_EQ(CompileWithDump(c.source, &output), c.exit_code) << c.source << output;
    for (const std::string& text : c.expected)
      EXPECT_NE(output.find(text), std::string::npos) << c.source << "\nwants: " << text << "\n"
                                                     << output;
  }
}

// Enumerations count on from the last value; escapes are decimal (three
// digits, the low byte kept) or hexadecimal (the last two digits).
TEST(CTranslation, ValuesOfEnumerationsAndEscapes) {
  Check({
      {"enum { A, B = 5, C };\nenum E { X = -1, Y };\nunsigned char r;\nint s;\n"
       "void main(void) { r = B; r = C; s = X; r = Y; }\n",
       0,
       {"\tN(0x5)[0] -> W\n", "\tN(0x6)[0] -> W\n", "\tFF -> V(", "\t0 -> V("}},
      {"unsigned char *p;\nvoid main(void) { p = \"\\101\\300\\x4142\\033\"; }\n",
       0,
       {"\tN(0x65)[0] -> W\n\tW -> V(0x21)[0]\n\tN(0x2C)[0] -> W\n\tW -> V(0x21)[1]\n"
        "\tN(0x42)[0] -> W\n\tW -> V(0x21)[2]\n\tN(0x21)[0] -> W\n\tW -> V(0x21)[3]\n"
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
  });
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

}  // namespace
}  // namespace ardix
}  // namespace tarvix
