// Statements, calls and strings of BASIC units through the real compiler:
// the messages at their lines and the shapes of the -dev code listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

struct Compiled {
  int exit_code = -1;
  std::string out;  // stdout and stderr
};

Compiled Compile(const std::string& name, const std::string& source,
                 const std::vector<std::string>& options,
                 const std::string& program = "zorbel_pic18") {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "basic_statement_" + name);
  EXPECT_TRUE(platform::WriteFileAtomically(folder + "/t.bas", source));
  std::vector<std::string> argv = {kBin + "/" + program};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back("t.bas");
  platform::ProcessOptions process;
  process.working_folder = folder;
  process.stdout_path = folder + "/stdout.txt";
  process.stderr_path = folder + "/stderr.txt";
  Compiled run;
  run.exit_code = platform::RunProgram(argv, 60000, process).exit_code;
  std::string err;
  platform::ReadWholeFile(process.stdout_path, &run.out);
  platform::ReadWholeFile(process.stderr_path, &err);
  run.out += err;
  return run;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

struct Refusal {
  const char* source;
  const char* message;
};

TEST(BasicStatements, ErrorsAtTheirLines) {
  const Refusal cases[] = {
      {"dim x as byte\ndim b as bit\nsub main()\n b = x.8\nend sub\n",
       "t.bas(4:8): error: bit offset is too big"},
      {"dim x as byte\ndim y as byte\ndim b as bit\nsub main()\n b = x.y\nend sub\n",
       "t.bas(5:7): error: unexpected '.' operator"},
      {"dim v as byte\nsub main()\n call v(1)\nend sub\n",
       "t.bas(3:7): error: variable 'v' is not a function pointer"},
      {"sub f(a as byte)\nend sub\nsub main()\n call f(1, 2)\nend sub\n",
       "error: too many arguments in function call"},
      {"sub f(a as byte, b as byte)\nend sub\nsub main()\n call f(1)\nend sub\n",
       "error: invalid number of arguments in call to 'f'"},
      {"sub f(byref a as byte)\nend sub\nsub main()\n call f(1)\nend sub\n",
       "error: error in function argument 0 (only variables can be used as reference function "
       "arguments)"},
      {"dim k as byte\nsub main()\n select case k\n case 1 to 3\n  k = 0\n case 2\n  k = 1\n"
       " end select\nend sub\n",
       "t.bas(6:7): error: case value '2' already used"},
      // The first used value of the new range, in the order it was used.
      {"dim k as byte\nsub main()\n select case k\n case 7\n  k = 0\n case 4 to 9\n  k = 1\n"
       " end select\nend sub\n",
       "t.bas(6:7): error: case value '7' already used"},
      {"dim k as byte\nsub main()\n select case k\n case else\n  k = 0\n case 1\n  k = 1\n"
       " case else\n  k = 2\n end select\nend sub\n",
       "t.bas(8:7): error: multiple 'default' statements"},
      // Without the run-time routine's declaration there is nothing to call.
      {"dim a as byte\ndim w as word\nsub main()\n w = w / a\nend sub\n",
       "error: failed to generate expression"},
  };
  int index = 0;
  for (const Refusal& c : cases) {
    Compiled run = Compile("refusal" + std::to_string(index++), c.source, {});
    EXPECT_EQ(run.exit_code, 1) << c.source << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << c.source << run.out;
  }
}

struct Listing {
  const char* source;
  std::vector<std::string> options;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

TEST(BasicStatements, ListingShapes) {
  const Listing cases[] = {
      // A loop that never runs keeps only its labels.
      {"dim x as byte\nsub main()\n do while 0\n  x = 1\n loop\nend sub\n",
       {"-dev", "-W2"},
       {"warning: expression is always false", "warning: 'while' body was optimised out"},
       {"N(0x1)[0] -> W"}},
      // A sub named as a statement is no call.
      {"sub f()\nend sub\nsub main()\n f\nend sub\n",
       {"-dev", "-W1"},
       {"warning: expression has no effect, optimized out"},
       {"CALL"}},
      // An enumerator 0 as a condition is known to be false.
      {"enum e\n red\nend enum\ndim x as byte\nsub main()\n if red then\n  x = 1\n end if\nend sub\n",
       {"-dev", "-W2"},
       {"warning: expression is always false", "warning: 'if' body was optimised out"},
       {}},
      // Declared, the run-time routine does an 8-by-16 division.
      {"extern function __div_16_16(a as word, b as word) as word\ndim a as byte\ndim w as word\n"
       "sub main()\n w = w / a\nend sub\n",
       {"-dev"},
       {"CALL __div_16_16 ("},
       {}},
      // Two consecutive values are two equality tests, a longer range two
      // '<=' tests.
      {"dim k as byte\ndim x as byte\nsub main()\n select case k\n case 3 to 4\n  x = 1\n"
       " end select\nend sub\n",
       {"-dev", "-O0"},
       {"N(0x3)[0] -> W\n\tskip if V(0x19)[0] == W", "N(0x4)[0] -> W\n\tskip if V(0x19)[0] == W"},
       {"< W"}},
      {"dim k as byte\ndim x as byte\nsub main()\n select case k\n case 5 to 3\n  x = 1\n"
       " end select\nend sub\n",
       {"-dev", "-O0"},
       {"N(0x3)[0] -> W\n\tskip if V(0x19)[0] < W", "N(0x5)[0] - W -> W"},
       {"== W"}},
      // With a constant selector only a clause none of whose values can
      // match is dropped.
      {"dim x as byte\nsub main()\n select case 2\n case 1, 2\n  x = 5\n case 3\n  x = 6\n"
       " end select\nend sub\n",
       {"-dev", "-W2"},
       {"N(0x5)[0] -> W", "warning: expression is always false, 'case' body was optimised out"},
       {"N(0x6)[0] -> W"}},
      // A literal as long as the variable is unequal without reading past
      // the variable's last byte.
      {"dim s as string(2)\ndim x as byte\nsub main()\n if s = \"abc\" then\n  x = 1\n end if\n"
       "end sub\n",
       {"-dev"},
       {"main: -----"},
       {"[3]", "N(0x63)"}},
      // Any value other than a text or a byte pointer is a number: it goes
      // into the string's first byte alone.
      {"dim s as string(3)\ndim wa(2) as word\nsub main()\n s = wa\nend sub\n",
       {"-dev"},
       {"W -> V(0x19)[0]"},
       {"V(0x19)[1]"}},
      // A bit number on a byte's fixed address is dropped, with a word.
      {"dim b @ 32.3 as byte\nsub main()\n b = 1\nend sub\n",
       {"-dev"},
       {"t.bas(1:7): warning: bit offset of fixed address used for non-bit variable (ignored)"},
       {}},
      // A range as wide as the values go is kept as one interval.
      {"dim k as long\nsub main()\n select case k\n case 0 to 2147483647\n  k = 1\n end select\n"
       "end sub\n",
       {"-dev"},
       {"success"},
       {}},
  };
  int index = 0;
  for (const Listing& c : cases) {
    Compiled run = Compile("listing" + std::to_string(index++), c.source, c.options);
    EXPECT_EQ(run.exit_code, 0) << c.source << run.out;
    for (const std::string& text : c.present)
      EXPECT_NE(run.out.find(text), std::string::npos) << c.source << text << run.out;
    size_t code = run.out.find("main: -----");
    for (const std::string& text : c.absent)
      EXPECT_EQ(run.out.find(text, code == std::string::npos ? 0 : code), std::string::npos)
          << c.source << text << run.out;
  }
}

// A literal longer than the String(3) keeps three characters and the
// terminator in the variable's last byte.
TEST(BasicStatements, StringLiteralIsCutToTheVariable) {
  Compiled run = Compile("cut", "dim s as string(3)\nsub main()\n s = \"abcdef\"\nend sub\n", {"-dev"});
  ASSERT_EQ(run.exit_code, 0) << run.out;
  size_t main_code = run.out.find("main: -----");
  ASSERT_NE(main_code, std::string::npos) << run.out;
  std::string code = run.out.substr(main_code);
  EXPECT_EQ(Count(code, "[0] -> W\n\tW -> V(0x"), 3u) << code;
  EXPECT_NE(code.find("N(0x63)[0] -> W\n\tW -> V(0x19)[2]\n\t0 -> V(0x19)[3]"), std::string::npos)
      << code;
  EXPECT_EQ(code.find("N(0x64)"), std::string::npos) << code;
}

// The code of every loop kind, as translated (-O0): the shape pinned
// record by record.
TEST(BasicStatements, LoopShapes) {
  const struct {
    const char* body;
    const char* code;
  } cases[] = {
      // Condition at the top: tested before every pass.
      {" do while x < 3\n  x = x + 1\n loop",
       R"(	Function start (0x1E)
	label: 34
	N(0x3)[0] -> W
	skip if V(0x19)[0] < W
	GOTO label 35
	Scope start (0x25)
	V(0x19)[0]+1 -> W
	W -> V(0x26)[0]
	V(0x26)[0] -> W
	W -> V(0x19)[0]
	Scope end (0x25)
	GOTO label 34
	label: 35
	RETURN
)"},
      // Until at the top: the condition as a value, the loop goes on while it is 0.
      {" do until x = 3\n  x = x + 1\n loop",
       R"(	Function start (0x1E)
	label: 34
	0 -> V(0x26)[0]
	N(0x3)[0] -> W
	skip if V(0x19)[0] == W
	GOTO label 37
	++V(0x26)[0]
	label: 37
	set Z if V(0x26)[0] == 0
	if !Z goto label 35
	Scope start (0x27)
	V(0x19)[0]+1 -> W
	W -> V(0x28)[0]
	V(0x28)[0] -> W
	W -> V(0x19)[0]
	Scope end (0x27)
	GOTO label 34
	label: 35
	RETURN
)"},
      // Condition at the bottom.
      {" do\n  x = x + 1\n loop while x < 3",
       R"(	Function start (0x1E)
	label: 34
	Scope start (0x26)
	V(0x19)[0]+1 -> W
	W -> V(0x27)[0]
	V(0x27)[0] -> W
	W -> V(0x19)[0]
	Scope end (0x26)
	N(0x3)[0] -> W
	skip if V(0x19)[0] < W
	GOTO label 35
	GOTO label 34
	label: 35
	RETURN
)"},
      // Until at the bottom.
      {" do\n  x = x + 1\n loop until x = 3",
       R"(	Function start (0x1E)
	label: 34
	Scope start (0x26)
	V(0x19)[0]+1 -> W
	W -> V(0x27)[0]
	V(0x27)[0] -> W
	W -> V(0x19)[0]
	Scope end (0x26)
	0 -> V(0x29)[0]
	N(0x3)[0] -> W
	skip if V(0x19)[0] == W
	GOTO label 40
	++V(0x29)[0]
	label: 40
	set Z if V(0x29)[0] == 0
	if !Z goto label 35
	GOTO label 34
	label: 35
	RETURN
)"},
      // Counting up by 1: limit - counter, leaving on a borrow.
      {" for i = 1 to 5\n  x = x + i\n next i",
       R"(	Function start (0x1E)
	Scope start (0x22)
	N(0x1)[0] -> W
	W -> V(0x1B)[0]
	label: 35
	Scope start (0x27)
	Scope end (0x27)
	V(0x1B)[0] -> W
	N(0x5)[0] - W -> W
	if !C goto label 36
	Scope start (0x28)
	V(0x1B)[0] -> W
	V(0x19)[0] + W -> W
	W -> V(0x29)[0]
	V(0x29)[0] -> W
	W -> V(0x19)[0]
	Scope end (0x28)
	++V(0x1B)[0]
	GOTO label 35
	label: 36
	Scope end (0x22)
	Scope start (0x2A)
	Scope end (0x2A)
	RETURN
)"},
      // Counting down: leaving when the counter is below the limit.
      {" for i = 10 to 1 step -1\n  x = x + 1\n next",
       R"(	Function start (0x1E)
	Scope start (0x22)
	N(0xA)[0] -> W
	W -> V(0x1B)[0]
	label: 35
	Scope start (0x27)
	Scope end (0x27)
	N(0x1)[0] -> W
	skip if V(0x1B)[0] < W
	GOTO label 37
	GOTO label 36
	label: 37
	Scope start (0x29)
	V(0x19)[0]+1 -> W
	W -> V(0x2A)[0]
	V(0x2A)[0] -> W
	W -> V(0x19)[0]
	Scope end (0x29)
	Scope start (0x28)
	Scope end (0x28)
	N(0xFFFFFFFF)[0] -> W
	V(0x1B)[0] += W
	GOTO label 35
	label: 36
	Scope end (0x22)
	RETURN
)"},
      // A step known at run time: limit and step in temporaries, the sign picks the test.
      {" for i = 1 to n step k\n  x = x + 1\n next",
       R"(	Function start (0x1E)
	Scope start (0x22)
	N(0x1)[0] -> W
	W -> V(0x1B)[0]
	label: 35
	Scope start (0x2A)
	Scope start (0x27)
	Scope end (0x27)
	V(0x1C)[0] -> W
	W -> V(0x29)[0]
	Scope end (0x2A)
	Scope start (0x2C)
	Scope start (0x28)
	Scope end (0x28)
	V(0x1D)[0] -> W
	W -> V(0x2B)[0]
	Scope end (0x2C)
	N(0x0)[0] -> W
	skip if V(0x2B)[0] < W
	skip if V(0x2B)[0].7) clear
	GOTO label 46
	V(0x29)[0] -> W
	skip if V(0x1B)[0] > W
	GOTO label 37
	GOTO label 36
	GOTO label 47
	label: 46
	V(0x1B)[0] -> W
	skip if V(0x29)[0] > W
	GOTO label 37
	GOTO label 36
	label: 47
	label: 37
	Scope start (0x31)
	V(0x19)[0]+1 -> W
	W -> V(0x32)[0]
	V(0x32)[0] -> W
	W -> V(0x19)[0]
	Scope end (0x31)
	V(0x2B)[0] -> W
	V(0x1B)[0] += W
	GOTO label 35
	label: 36
	Scope end (0x22)
	RETURN
)"},
  };
  int index = 0;
  for (const auto& c : cases) {
    std::string source = std::string("dim x as byte\ndim i as byte\ndim n as byte\ndim k as char\n"
                                     "sub main()\n") + c.body + "\nend sub\n";
    Compiled run = Compile("loop" + std::to_string(index++), source, {"-dev", "-O0"});
    ASSERT_EQ(run.exit_code, 0) << source << run.out;
    size_t main_code = run.out.find("main: -----");
    ASSERT_NE(main_code, std::string::npos) << run.out;
    size_t begin = run.out.find("code:\n", main_code);
    size_t end = run.out.find("\tFunction end", begin);
    ASSERT_NE(end, std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(begin + 6, end - begin - 6), c.code) << c.body;
  }
}

// A String variable is an operand of its own: its bytes are copied. A Byte
// array stands for its address: the copy goes through FSR, every byte of
// the String(7)'s eight. Two literals joined make a 5-byte temporary.
TEST(BasicStatements, StringVariableStaysAnOperandWhileAByteArrayDecays) {
  Compiled run = Compile("operands",
                         "dim s as string(7)\ndim t as string(3)\ndim a(4) as byte\nsub main()\n"
                         " s = t\n s = a\n s = \"ab\" + \"cd\"\nend sub\n",
                         {"-dev", "-O0"});
  ASSERT_EQ(run.exit_code, 0) << run.out;
  size_t main_code = run.out.find("main: -----");
  ASSERT_NE(main_code, std::string::npos) << run.out;
  std::string code = run.out.substr(main_code);
  // s = t: t's four bytes, straight.
  EXPECT_NE(code.find("V(0x1B)[0] -> W\n\tW -> V(0x19)[0]\n\tV(0x1B)[1] -> W\n\tW -> V(0x19)[1]\n"
                      "\tV(0x1B)[2] -> W\n\tW -> V(0x19)[2]\n\tV(0x1B)[3] -> W\n\tW -> V(0x19)[3]\n"
                      "\tScope end"),
            std::string::npos)
      << code;
  // s = a: the address of a into a pointer, the pointer into FSR.
  EXPECT_NE(code.find("&V(0x1C)[0][0] -> W"), std::string::npos) << code;
  EXPECT_NE(code.find("W -> FSRH[0]"), std::string::npos) << code;
  EXPECT_NE(code.find("W -> FSR[0]"), std::string::npos) << code;
  EXPECT_EQ(Count(code, "POSTINC[0] -> W\n\tW -> V(0x19)["), 8u) << code;
  EXPECT_EQ(code.find("V(0x1C)[0] -> W"), std::string::npos) << code;
  // "ab" + "cd": four characters and the terminator at byte 4.
  EXPECT_NE(code.find("N(0x64)[0] -> W\n\tW -> V(0x27)[3]\n\t0 -> V(0x27)[4]"), std::string::npos)
      << code;
  EXPECT_EQ(code.find("V(0x27)[5]"), std::string::npos) << code;
}

// The 14-bit cores multiply through the routine whose name tells the
// result's width and the factors' widths and signs, declared in
// zorbel.bas and found by that name alone.
TEST(BasicStatements, FourteenBitProductsCallTheRoutineOfTheirName) {
  const struct {
    const char* statement;
    const char* call;
  } cases[] = {
      {"w = b * c", "CALL __mul_8s_8u ("},
      {"w = c * b", "CALL __mul_8s_8u ("},
      {"w = c * c", "CALL __mul_8s_8s ("},
      {"u = b * b", "CALL __mul_8u_8u ("},
      {"x = b * x", "CALL __mul_8_8__8 ("},
      {"l = w * w", "CALL __mul_16s_16s ("},
  };
  int index = 0;
  for (const auto& c : cases) {
    std::string source = std::string("#include \"zorbel.bas\"\ndim b as byte\ndim c as char\n"
                                     "dim w as integer\ndim u as word\ndim x as byte\n"
                                     "dim l as long\nsub main()\n ") +
                         c.statement + "\nend sub\n";
    Compiled run = Compile("product" + std::to_string(index++), source,
                           {"-t", "PIC16F877A", "-dev"}, "zorbel_pic16");
    ASSERT_EQ(run.exit_code, 0) << source << run.out;
    EXPECT_NE(run.out.find(c.call), std::string::npos) << c.statement << run.out;
  }
}

// Without zorbel.bas a product or quotient has no routine to call: the
// message names the one the build looks for, the 14-bit cores' own for a
// product there.
TEST(BasicStatements, MissingRunTimeRoutineIsTheBuildsOwn) {
  const struct {
    const char* program;
    const char* target;
    const char* statement;
    const char* routine;
  } cases[] = {
      {"zorbel_pic16", "PIC16F877A", "w = w * w", "__mul_16s_16s__16"},
      {"zorbel_pic16", "PIC16F877A", "l = w * w", "__mul_16s_16s"},
      {"zorbel_pic16", "PIC16F877A", "u = b * b", "__mul_8u_8u"},
      {"zorbel_pic16", "PIC16F1825", "x = b * x", "__mul_8_8__8"},
      {"zorbel_pic16", "PIC16F877A", "l = l * l", "__mul_32s_32s"},
      {"zorbel_pic16", "PIC16F877A", "u = u / b", "__div_16_16"},
      {"zorbel_pic18", "PIC18F452", "l = l * l", "__mul_32_32"},
  };
  int index = 0;
  for (const auto& c : cases) {
    std::string source = std::string("dim b as byte\ndim c as char\ndim w as integer\ndim u as word\n"
                                     "dim x as byte\ndim l as long\nsub main()\n ") +
                         c.statement + "\nend sub\n";
    Compiled run = Compile("missing" + std::to_string(index++), source, {"-t", c.target}, c.program);
    EXPECT_EQ(run.exit_code, 1) << c.statement << run.out;
    EXPECT_NE(run.out.find("t.bas(8:8): error: failed to find run-time routine '" + std::string(c.routine) +
                           "' (declared in zorbel.bas)"),
              std::string::npos)
        << c.program << " " << c.statement << run.out;
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
