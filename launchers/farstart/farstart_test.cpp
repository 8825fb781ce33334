/*
 * Tests the launcher at three levels: as a process among stub compilers, as a process beside the
 * real compilers, and through its helper functions. For the stub runs, Prepare builds a folder
 * with the launcher and the stubs, and Run starts the launcher there and gathers its exit code,
 * its output and the log the stubs write. That log shows which compilers ran, in what order and
 * with which arguments. Prepare has to come before Run, since both work on the folder kept in
 * dir_.
 */
#include "farstart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace {

namespace fs = std::filesystem;
namespace platform = tarvix::platform;
using tarvix::oracle::ReadText;

// The eight names the launcher can choose from, four languages times two processor families. A new
// compiler in its table needs a stub here too.
const char* const kCompilers[] = {"ardix_pic18",  "ardix_pic16",   "ardix++_pic18", "ardix++_pic16",
                                  "zorbel_pic18", "zorbel_pic16",  "halcyra_pic18", "halcyra_pic16"};

// What one launcher run left behind; runs is the stubs' log and stays empty when no compiler was
// started.
struct LauncherRun {
  int code = -1;
  std::string out, err, runs;
};

// A folder holding a copy of the launcher and stub compilers under every
// compiler name but the missing ones; a stub named in `codes` ends with
// that code.
class FarstartTest : public ::testing::Test {
 protected:
  // Each call moves the fixture to another folder, so one test can prepare several in turn.
  void Prepare(const std::string& folder_name, const std::set<std::string>& missing = {},
               const std::map<std::string, int>& codes = {}) {
    dir_ = tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/farstart_test", folder_name);
    // The launcher is copied, not run in place, because it looks for compilers in its own folder
    // and must find the stubs there.
    fs::copy_file(std::string(TARVIX_BIN_DIR) + "/farstart", dir_ + "/farstart");
    for (const char* name : kCompilers)
      if (!missing.count(name))
        fs::copy_file(Stub(), dir_ + "/" + name);
    // The wanted exit code goes into a file named after the compiler, beside it; a compiler
    // without such a file is expected to end with 0.
    for (const auto& code : codes) std::ofstream(dir_ + "/" + code.first + ".exit") << code.second;
  }
  static std::string Stub() { return fs::path(TARVIX_BIN_DIR).parent_path().string() + "/tests/launcher_stub"; }

  LauncherRun Run(const std::vector<std::string>& arguments) {
    // The first element is the program itself, and the test's arguments follow it.
    std::vector<std::string> argv{dir_ + "/farstart"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    platform::ProcessOptions options;
    options.working_folder = dir_;
    options.stdout_path = dir_ + "/out.txt";
    options.stderr_path = dir_ + "/err.txt";
    platform::ProcessResult result = platform::RunProgram(argv, 60000, options);
    // Keeps a launcher that never started or didn't exit normally from being mistaken for one that
    // returned a code.
    EXPECT_EQ(platform::ProcessOutcome::Exited, result.outcome) << result.error;
    return {result.exit_code, ReadText(dir_ + "/out.txt"), ReadText(dir_ + "/err.txt"), ReadText(dir_ + "/runs.log")};
  }

  std::string dir_;
};

TEST_F(FarstartTest, UsageScreenWithoutArguments) {
  Prepare("usage");
  LauncherRun run = Run({});
  EXPECT_EQ(0, run.code);
  EXPECT_EQ(
      "Tarvix compiler launcher v7.41\n"
      "\n"
      "https://tarvix.example.org\n"
      "Copyright (c) the Tarvix developers\n"
      "Starts the Ardix, Ardix++, Zorbel and Halcyra compilers of the Tarvix tool-chain\n"
      "Usage: farstart <compiler command line arguments> <launcher specific arguments>\n"
      "\n"
      "Launcher specific arguments:\n"
      "  -force_halcyra   for all input files use Halcyra C compiler\n"
      "  -force_cpp         handle all input files as C++ code\n"
      "  -force_c           handle all input files as C code\n"
      "  -force_basic       handle all input files as Basic code\n"
      "  -debug             output debug information\n"
      "\n"
      "File type associations:\n"
      "  .cpp;.c++;.cxx;.cc;.cp   C++ code\n"
      "  .c;.i;.m                 C code\n"
      "  .bas                     Basic code\n"
      "\n",
      run.out);
  EXPECT_EQ("", run.err);
  EXPECT_EQ("", run.runs);
}

TEST_F(FarstartTest, NoInputFilesIsOnlyAWarning) {
  Prepare("no_input");
  LauncherRun run = Run({"-debug", "-t", "PIC18F452"});
  EXPECT_EQ(0, run.code);
  EXPECT_EQ("warning: no input files to process\n", run.err);
  // Even with -debug nothing is printed, because the launcher returns before it reaches any group.
  EXPECT_EQ("", run.out);
  EXPECT_EQ("", run.runs);
}

// Each line of the stubs' log: the program, then its arguments, tab-separated.
TEST_F(FarstartTest, GroupsCompilersAndExitCodes) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::map<std::string, int> codes;
    std::set<std::string> missing;
    // The whole expected log, so an extra, absent or reordered compiler run fails the case.
    const char* runs;
    int code;
  } cases[] = {
      {"three_groups", {"-t", "PIC18F452", "a.c", "b.cpp", "c.bas"}, {}, {},
       "ardix_pic18\t-t\tPIC18F452\ta.c\n"
       "ardix++_pic18\t-t\tPIC18F452\tb.cpp\n"
       "zorbel_pic18\t-t\tPIC18F452\tc.bas\n",
       0},
      {"force_cpp", {"-t", "PIC18F452", "a.c", "b.cpp", "c.bas", "-force_cpp"}, {}, {},
       "ardix++_pic18\t-t\tPIC18F452\tb.cpp\ta.c\tc.bas\n", 0},
      {"force_halcyra", {"-force_halcyra", "-t", "PIC18F452", "a.c", "b.cpp", "c.bas"}, {}, {},
       "halcyra_pic18\t-t\tPIC18F452\ta.c\tb.cpp\tc.bas\n", 0},
      {"force_basic", {"a.c", "b.cpp", "-force_basic", "c.bas"}, {}, {}, "zorbel_pic16\tc.bas\tb.cpp\ta.c\n", 0},
      {"later_force_wins", {"-force_cpp", "-force_c", "b.cpp", "a.c"}, {}, {}, "ardix_pic16\ta.c\tb.cpp\n", 0},
      {"other_case_passes", {"-Force_c", "-DEBUG", "b.cpp"}, {}, {}, "ardix++_pic16\t-Force_c\t-DEBUG\tb.cpp\n", 0},
      {"glued_target", {"-tpic18f2550", "a.c"}, {}, {}, "ardix_pic18\t-tpic18f2550\ta.c\n", 0},
      {"not_a_family_name", {"-t", "18F452", "a.c"}, {}, {}, "ardix_pic16\t-t\t18F452\ta.c\n", 0},
      {"no_target", {"a.c"}, {}, {}, "ardix_pic16\ta.c\n", 0},
      {"later_target_wins", {"-t", "PIC16F84", "-t", "PIC18F452", "a.c"}, {}, {},
       "ardix_pic18\t-t\tPIC16F84\t-t\tPIC18F452\ta.c\n", 0},
      {"extensions", {"x.bas", "X.CPP", "x.h", "MAIN.C", "y.CXX", "z.i", ".cpp"}, {}, {},
       "ardix_pic16\tx.h\tMAIN.C\tz.i\n"
       "ardix++_pic16\tx.h\tX.CPP\ty.CXX\t.cpp\n"
       "zorbel_pic16\tx.h\tx.bas\n",
       0},
      {"blank_in_name", {"my file.c"}, {}, {}, "ardix_pic16\tmy file.c\n", 0},
      // An absolute path is a file, not a "/t" target option.
      {"absolute_path", {"/tmp/pic18.c"}, {}, {}, "ardix_pic16\t/tmp/pic18.c\n", 0},
      {"c_fails", {"a.c", "b.cpp", "c.bas"}, {{"ardix_pic16", 1}}, {}, "ardix_pic16\ta.c\n", 1},
      {"last_status", {"a.c", "b.cpp", "c.bas"}, {{"ardix++_pic16", 3}}, {},
       "ardix_pic16\ta.c\nardix++_pic16\tb.cpp\n", 3},
      {"missing_compiler", {"a.c", "b.cpp", "c.bas"}, {}, {"ardix++_pic16"}, "ardix_pic16\ta.c\n", 255},
  };
  // Some cases rest on less obvious rules. In "extensions", x.h belongs to no language and is
  // therefore passed to all three compilers. In "later_force_wins" a.c moves ahead of b.cpp
  // because the C group keeps its own files in front. In "missing_compiler" the C compiler
  // succeeds, the C++ one can't be started and gives -1, which the system reports as 255, and
  // Basic is never tried.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder named after the case keeps the log and exit code files of one case away from the
    // next.
    Prepare(c.name, c.missing, c.codes);
    LauncherRun run = Run(c.arguments);
    EXPECT_EQ(c.code, run.code);
    EXPECT_EQ(c.runs, run.runs);
    // Without -debug the launcher adds nothing of its own to the output.
    EXPECT_EQ("", run.out);
  }
}

TEST_F(FarstartTest, DebugLinesQuoteBlanks) {
  // The blank in the folder name makes the compiler paths themselves need quotes.
  Prepare("with blank");
  LauncherRun run = Run({"-debug", "my file.c", "-W2", "b.cpp"});
  EXPECT_EQ(0, run.code);
  std::string c = dir_ + "/ardix_pic16", cpp = dir_ + "/ardix++_pic16";
  // Each command line shows the path bare and then quoted, and ends with a blank. -W2 stands
  // before the file although it was given after it, since files come last.
  EXPECT_EQ(c + " \"" + c + "\" -W2 \"my file.c\" \nexit code 0\n" + cpp + " \"" + cpp + "\" -W2 b.cpp \nexit code 0\n",
            run.out);
  // The file name reaches the stub as one argument without quotes; the quotes belong to the debug
  // line only.
  EXPECT_EQ("ardix_pic16\t-W2\tmy file.c\nardix++_pic16\t-W2\tb.cpp\n", run.runs);

  // This path needs no quotes only while the test's base folder holds no blank, unlike the folder
  // before it.
  Prepare("debug_missing", {"ardix_pic16"});
  run = Run({"-debug", "a.c"});
  EXPECT_EQ(255, run.code);
  // The debug line shows the launcher's own value -1, while the process status above is its low
  // eight bits, 255.
  EXPECT_EQ(dir_ + "/ardix_pic16 " + dir_ + "/ardix_pic16 a.c \nexit code -1\n", run.out);
}

// The launcher of the build tree before the compilers beside it.
TEST(FarstartCompilers, RunsTheRealCompilersInOrder) {
  // The second source has an assignment without a value, so the C compiler must reject it and the
  // C++ file must stay uncompiled.
  const struct {
    const char* name;
    const char* c_source;
    int code;
    bool cpp_compiled;
  } cases[] = {
      {"real_both_compile", "void main(void) {}\n", 0, true},
      {"real_c_fails", "void main(void) { x = ; }\n", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/farstart_test", c.name);
    // The stream is a temporary that closes at the end of the statement, so the source is
    // completely written before the launcher reads it.
    std::ofstream(dir + "/a.c") << c.c_source;
    std::ofstream(dir + "/b.cpp") << "char f(char x) { return x + 1; }\n";
    tarvix::oracle::ToolRun run =
        tarvix::oracle::RunIn(dir, {std::string(TARVIX_BIN_DIR) + "/farstart", "-t", "PIC18F452", "a.c", "b.cpp"});
    EXPECT_EQ(c.code, run.code) << run.output;
    // The object file has to agree with the exit code: present after success, absent after a
    // failed compile.
    EXPECT_EQ(c.code == 0, fs::exists(dir + "/a.obj")) << run.output;
    // b.cpp is valid in both cases, so a missing b.obj means its compiler wasn't run.
    EXPECT_EQ(c.cpp_compiled, fs::exists(dir + "/b.obj")) << run.output;
  }
}

TEST(FarstartFunctions, FamilyFileTypesAndQuoting) {
  // "Pic18" shows that nothing need follow the digits, while "rfPIC18" and " PIC18" show that the
  // name must begin with the family.
  const struct {
    const char* target;
    bool pic18;
  } targets[] = {{"PIC18F452", true}, {"pic18f2550", true}, {"Pic18", true}, {"PIC18x", true},
                 {"PIC1", false},     {"PIC16F84", false},  {"18F452", false}, {"", false},
                 {"rfPIC18", false},  {" PIC18", false}};
  for (const auto& t : targets) EXPECT_EQ(t.pic18, farstart::is_pic18_target(t.target)) << t.target;

  // The last argument is a LanguageCode value, 1 for C++ here. The blank in the folder stays as it
  // is, because quoting isn't part of building the path.
  EXPECT_EQ("/opt/t x/ardix++_pic18", farstart::compiler_path_for("/opt/t x/farstart", "PIC18F452", 1));
  // A path that ends in a separator is taken whole as the folder.
  EXPECT_EQ("/opt/zorbel_pic16", farstart::compiler_path_for("/opt/", "PIC16F84", 3));
  // Backslashes separate folders on any platform, and an empty target falls to the non-PIC18
  // compiler.
  EXPECT_EQ("c:\\t\\halcyra_pic16", farstart::compiler_path_for("c:\\t\\farstart", "", 4));
  EXPECT_EQ("ardix_pic18", farstart::compiler_path_for("farstart", "pic18f452", 2));

  EXPECT_TRUE(farstart::is_cpp_file("A.C++"));
  // A name that is nothing but the extension still counts as a source file.
  EXPECT_TRUE(farstart::is_cpp_file(".cp"));
  EXPECT_FALSE(farstart::is_cpp_file("a.cpp.txt"));
  EXPECT_TRUE(farstart::is_c_file("a.M"));
  // The letter alone isn't enough; the dot is part of the ending.
  EXPECT_FALSE(farstart::is_c_file("c"));
  EXPECT_TRUE(farstart::is_basic_file("X.Bas"));

  EXPECT_EQ("\"a b\"", farstart::quote_if_blank("a b"));
  // A tab isn't a blank here, so the text comes back without quotes.
  EXPECT_EQ("a\tb", farstart::quote_if_blank("a\tb"));
}

}  // namespace
