// The BASIC compile pass through the real compiler: what it translates
// reaches the object and runs; what it does not translate yet fails at its
// node, with no object written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

struct ToolRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

ToolRun RunIn(const std::string& folder, const std::vector<std::string>& argv) {
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/stdout.txt";
  options.stderr_path = folder + "/stderr.txt";
  platform::ProcessResult result = platform::RunProgram(argv, 60000, options);
  ToolRun run;
  run.exit_code = result.exit_code;
  platform::ReadWholeFile(options.stdout_path, &run.out);
  platform::ReadWholeFile(options.stderr_path, &run.err);
  return run;
}

ToolRun CompileBasic(const std::string& folder, const std::string& source,
                 std::vector<std::string> options = {}) {
  EXPECT_TRUE(platform::WriteFileAtomically(folder + "/t.bas", source));
  std::vector<std::string> argv = {kBin + "/zorbel_pic18"};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back("t.bas");
  return RunIn(folder, argv);
}

const char kAssignProgram[] =
    "' a global set by the main sub\n"
    "dim x as byte\n"
    "\n"
    "sub main()\n"
    "  x = 42\n"
    "end sub\n";

TEST(BasicCompilePass, GlobalAssignedInMainReachesTheObject) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "basic_pass_assign");
  ToolRun run = CompileBasic(folder, kAssignProgram, {"-dev"});
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_TRUE(platform::FileExists(folder + "/t.obj"));
  size_t generating = run.out.find("generating...done (");
  size_t main_code = run.out.find("main: -----");
  ASSERT_NE(generating, std::string::npos) << run.out;
  ASSERT_NE(main_code, std::string::npos) << run.out;
  // The global is declared once although the unit is walked twice.
  EXPECT_EQ(run.out.find("x(0x"), run.out.rfind("x(0x")) << run.out;
  EXPECT_NE(run.out.find("N(0x2A)[0] -> W", main_code), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Function end", main_code), std::string::npos) << run.out;
}

// Bodies with labels, a goto to a label further down and Exit Sub; the
// sub after main is translated as well.
TEST(BasicCompilePass, SubsDeclaredBeforeBodiesAreTranslated) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "basic_pass_order");
  ToolRun run = CompileBasic(folder,
                         "dim x as word\nsub main()\n  x = 1000\n  goto done\n  x = 1\n"
                         "done:\nend sub\nsub later()\n  exit sub\nend sub\n",
                         {"-dev"});
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("later: -----"), std::string::npos) << run.out;
}

// Both walks meet the top-level assembly block; its code is in the global
// code once, also when it is the unit's only element.
TEST(BasicCompilePass, TopLevelAssemblyIsEmittedOnce) {
  const char* sources[] = {
      "dim x as byte\nasm\n{\n movlw 7\n}\nsub main()\n x = 1\nend sub\n",
      "asm\n{\n movlw 7\n}\n",
  };
  int index = 0;
  for (const char* source : sources) {
    std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, "basic_pass_asm" + std::to_string(index++));
    ToolRun run = CompileBasic(folder, source, {"-dev"});
    ASSERT_EQ(run.exit_code, 0) << source << run.out << run.err;
    size_t function_code = run.out.find("Function code ---");
    size_t first = run.out.find("N(0x7)[0] -> W");
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_GT(first, function_code);
    EXPECT_LT(first, run.out.find("main: -----")) << run.out;
    EXPECT_EQ(run.out.find("N(0x7)[0] -> W", first + 1), std::string::npos) << run.out;
  }
}

// Parameters of the built-in scalar types are the sub's variables; a
// declaration without a body registers the sub too.
TEST(BasicCompilePass, ScalarParametersAndDeclarations) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "basic_pass_params");
  ToolRun run = CompileBasic(folder,
                             "dim x as byte\nextern sub g(a as byte)\n"
                             "sub f(a as byte, byval b as word)\n  x = a\nend sub\n"
                             "sub main()\nend sub\n",
                             {"-dev"});
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("f: -----"), std::string::npos) << run.out;
  EXPECT_TRUE(platform::FileExists(folder + "/t.obj"));
}

// Exit Sub leaves a handler through its interrupt exit label, which ends
// with the context restore; the high-priority handler returns with RETFIE 1.
TEST(BasicCompilePass, ExitSubOfAHandlerJumpsToItsExit) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "basic_pass_exit");
  ToolRun run = CompileBasic(folder,
                             "dim x as byte\nsub interrupt_low()\n  exit sub\n  x = 1\nend sub\n"
                             "sub interrupt()\n  x = 2\nend sub\nsub main()\nend sub\n",
                             {"-dev"});
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  size_t low = run.out.find("interrupt_low: -----");
  ASSERT_NE(low, std::string::npos) << run.out;
  size_t jump = run.out.find("GOTO label ", low);
  ASSERT_NE(jump, std::string::npos) << run.out;
  std::string label = run.out.substr(jump + 11, run.out.find('\n', jump) - jump - 11);
  EXPECT_NE(run.out.find("label: " + label + "\n\tContext restore\n\tRETFIE\n", jump),
            std::string::npos)
      << run.out;
  size_t high = run.out.find("interrupt: -----");
  ASSERT_NE(high, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("RETFIE 1", high), std::string::npos) << run.out;
}

struct Refusal {
  const char* source;
  const char* message;
};

// Every form not translated yet is reported at its node, as are the
// header and label errors: exit 1 and no object, never a silent success.
TEST(BasicCompilePass, UntranslatedFormsFailAtTheirNode) {
  const Refusal cases[] = {
      {"dim s as string\nsub main()\nend sub\n",
       "t.bas(1:10): error: the data type 'string' is not translated yet"},
      {"dim b(4) as byte\nsub main()\nend sub\n",
       "t.bas(1:5): error: this declaration is not translated yet"},
      {"sub f(byref a as byte)\nend sub\nsub main()\nend sub\n",
       "t.bas(1:7): error: a 'byref' parameter is not translated yet"},
      {"sub f(a() as byte)\nend sub\n", "t.bas(1:7): error: this parameter is not translated yet"},
      {"function f() as string\nend function\n",
       "t.bas(1:14): error: this return type is not translated yet"},
      {"sub interrupt(a as byte)\nend sub\n",
       "t.bas(1:5): error: interrupt handler must have 'void' argument list"},
      {"function interrupt() as byte\nend function\n",
       "t.bas(1:10): error: interrupt handler must have 'void' return type"},
      {"function f() as byte\nend function\nsub f()\nend sub\n",
       "t.bas(3:5): error: function with the same name 'f' but different return type already "
       "exists"},
      {"sub main()\nl:\nl:\nend sub\n", "t.bas(3:1): error: label 'l' redefined"},
      {"sub main()\n  goto nowhere\nend sub\n", "t.bas(2): error: undefined label 'nowhere'"},
      {"sub main()\n  dim y as float\n  y = 1\nend sub\nsub main()\nend sub\n",
       "t.bas(5:5): error: Function 'main' already has a body"},
  };
  int index = 0;
  for (const Refusal& c : cases) {
    std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, "basic_pass_refusal" + std::to_string(index++));
    ToolRun run = CompileBasic(folder, c.source);
    EXPECT_EQ(run.exit_code, 1) << c.source << run.out << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.source << run.err;
    EXPECT_FALSE(platform::FileExists(folder + "/t.obj")) << c.source;
  }
}

// The address of a global from the linker's map: "AAAAAAAA:SSSSSSSS gbl_x x".
unsigned GlobalAddress(const std::string& map, const std::string& symbol) {
  std::istringstream in(map);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string place, name;
    if (fields >> place >> name && name == symbol && place.size() > 8)
      return unsigned(std::stoul(place.substr(0, 8), nullptr, 16));
  }
  return ~0u;
}

// The BASIC build selects from the templates of the 14-bit cores: a 32-bit
// sum carries by an increment that skips the add on a wrap, not by addwfc.
TEST(BasicCompilePass, SelectsFromTheTemplatesOfTheFourteenBitCores) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "basic_pass_set_b");
  ToolRun run = CompileBasic(folder,
                             "dim x as long\n"
                             "dim y as long\n"
                             "\n"
                             "sub main()\n"
                             "  x = x + y\n"
                             "end sub\n",
                             {"-dev"});
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  size_t main_code = run.out.find("main: -----");
  ASSERT_NE(main_code, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("skip if ++V(", main_code), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("+= W + C", main_code), std::string::npos) << run.out;
}

TEST(BasicCompilePass, LinkedProgramSetsTheGlobalInGpsim) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "basic_pass_gpsim");
  ToolRun compiled = CompileBasic(folder, kAssignProgram, {"-t", "PIC18F452"});
  ASSERT_EQ(compiled.exit_code, 0) << compiled.out << compiled.err;
  ToolRun linked = RunIn(folder, {kBin + "/lintrel_picmicro", "-t", "PIC18F452", "t.obj"});
  ASSERT_EQ(linked.exit_code, 0) << linked.out << linked.err;
  std::string map;
  ASSERT_TRUE(platform::ReadWholeFile(folder + "/t.map", &map));
  unsigned address = GlobalAddress(map, "gbl_x");
  ASSERT_NE(address, ~0u) << map;
  oracle::SimulationResult sim = oracle::Simulate(folder + "/t.hex", "p18f452", 20, {address});
  ASSERT_TRUE(sim.ok) << sim.error << sim.log;
  EXPECT_EQ(sim.memory[address], 42u) << sim.log;
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
