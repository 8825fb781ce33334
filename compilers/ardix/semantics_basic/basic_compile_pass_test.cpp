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

// The text after `from` up to the next "Function end", or the global code.
std::string CodeOf(const std::string& dump, const std::string& from) {
  size_t start = dump.find(from);
  if (start == std::string::npos) return std::string();
  size_t end = dump.find("Function end", start);
  return dump.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

// A static local is initialised once, behind a guard that the start-up
// code clears; a global static needs no guard; -Su leaves statics alone.
TEST(BasicCompilePass, StaticsAreInitialisedOnceBehindAGuard) {
  struct Case {
    const char* source;
    std::vector<std::string> options;
    const char* code_of;
    size_t guards;  // "skip if" tests of a guard bit
    size_t zero_stores;
    size_t five_loads;
  };
  const Case cases[] = {
      {"sub main()\n static n as byte\n n = 1\nend sub\n", {"-dev"}, "main: -----", 1, 1, 0},
      {"sub main()\n static n as byte = 5\n n = 1\nend sub\n", {"-dev"}, "main: -----", 1, 1, 1},
      {"sub main()\n static n as byte\n n = 1\nend sub\n", {"-dev", "-Su"}, "main: -----", 0, 0,
       0},
      // Without the zero initialisation there is no guard: the
      // initialiser is plain code.
      {"sub main()\n static n as byte = 5\n n = 1\nend sub\n", {"-dev", "-Su"}, "main: -----", 0, 0,
       1},
      {"static n as byte\nsub main()\nend sub\n", {"-dev"}, "code:", 0, 1, 0},
      // Arrays without an address are cleared element by element too.
      {"sub main()\n static a(3) as byte\n a(0) = 1\nend sub\n", {"-dev"}, "main: -----", 1, 3, 0},
  };
  int index = 0;
  for (const Case& c : cases) {
    std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, "basic_pass_static" + std::to_string(index++));
    ToolRun run = CompileBasic(folder, c.source, c.options);
    ASSERT_EQ(run.exit_code, 0) << c.source << run.out << run.err;
    std::string code = CodeOf(run.out, c.code_of);
    EXPECT_EQ(Count(code, "Slave code start"), c.guards) << c.source << code;
    EXPECT_EQ(Count(code, "skip if V("), c.guards) << c.source << code;
    EXPECT_EQ(Count(code, "0 -> V("), c.zero_stores) << c.source << code;
    EXPECT_EQ(Count(code, "N(0x5)[0] -> W"), c.five_loads) << c.source << code;
  }
}

// A rom string variable holds the address of its text's constant object,
// one object for every variable with the same text.
TEST(BasicCompilePass, RomStringsShareOneConstantObject) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "basic_pass_rom");
  ToolRun run = CompileBasic(
      folder, "dim r as rom string = \"abc\"\ndim q as rom string = \"abc\"\nsub main()\nend sub\n",
      {"-dev"});
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  size_t first = run.out.find("Rom obj(0x");
  ASSERT_NE(first, std::string::npos) << run.out;
  std::string object = run.out.substr(first, run.out.find('\n', first) - first);
  EXPECT_EQ(Count(run.out, object), 2u) << run.out;
  EXPECT_EQ(Count(run.out, "Rom obj(0x"), 2u) << run.out;
}

struct Refusal {
  const char* source;
  const char* message;
};

// Declaration, type and header errors are reported at their node: exit 1
// and no object, never a silent success.
TEST(BasicCompilePass, DeclarationAndHeaderErrorsFailAtTheirNode) {
  const Refusal cases[] = {
      // An unknown header type stops the object write.
      {"extern sub f(a as Foo)\nsub main()\nend sub\n",
       "t.bas(1:19): error: unknown data type 'Foo'"},
      {"dim p as Point\n", "t.bas(1:10): error: unknown data type 'Point'"},
      {"dim w as rom word\n",
       "t.bas(1:10): error: only 8 bits long data types with 'rom' storage type are supported"},
      // No rom form of float or bit: refused, never made in RAM instead.
      {"dim f as rom float\n",
       "t.bas(1:10): error: only 8 bits long data types with 'rom' storage type are supported"},
      {"dim f as rom bit\n",
       "t.bas(1:10): error: only 8 bits long data types with 'rom' storage type are supported"},
      {"dim flags(8) as bit\n",
       "t.bas(1:5): error: arrays of 'bit' data types are not supported"},
      {"dim g(0) @ $20 as byte\n",
       "t.bas(1:5): error: array with undefined or zero dimension"},
      {"dim x as byte\ndim x as byte\n", "t.bas(2:5): error: variable 'x' already exists"},
      {"function f() as byte\n dim f as byte\n dim f as byte\nend function\n",
       "t.bas(3:6): error: variable name can't match name of the current function"},
      {"dim a(2) as byte = {1, 2, 3}\n", "t.bas(1:27): error: too many initializers"},
      {"dim a(2) as byte = {1, 2, 3}\n", "t.bas(1:18): error: failed to initialize variable 'a'"},
      {"dim x as byte = {7, 8}\n", "t.bas(1:21): error: too many initializers"},
      // A float is never an address, nor is a bit number past 7.
      {"dim y @ 1.5 + 1 as byte\n", "t.bas(1:7): error: failed to set fixed address for variable 'y'"},
      {"dim f @ 32.8 as bit\n", "t.bas(1:7): error: failed to set fixed address for variable 'f'"},
      {"dim m(2)(0) as byte = {1, 2}\n",
       "error: can't initialize multy dimensional array with empty dimension"},
      // A rom table takes constants only, as many as it has room for.
      {"dim x as byte\ndim t(3) as rom byte = x\n",
       "t.bas(2:24): error: error in rom object initialization"},
      {"dim t(3) as rom byte = {1, 2, 3, 4}\n", "t.bas(1:24): error: too many initializers"},
      {"type Point\n x as byte\n f as bit\nend type\ndim p as Point\n",
       "t.bas(4:1): error: struct/union can't have 'bit' data members"},
      {"type Point\n x as byte\n f as bit\nend type\ndim p as Point\n",
       "t.bas(5:10): error: unknown data type 'Point'"},
      {"type Point\n x as byte\n f as boolean\nend type\n",
       "t.bas(4:1): error: struct/union can't have 'bit' data members"},
      {"type Point\n x as byte\nend type\ntype Point\n x as byte\nend type\n",
       "t.bas(4:1): error: redefinition of 'struct Point' data type"},
      {"sub f(a as rom byte)\nend sub\n",
       "t.bas(1:7): error: (temporarily) only pointers can have 'rom' storage type"},
      {"sub f(a as void, b as byte)\nend sub\n",
       "t.bas(1:7): error: unexpected 'void' parameter in function 'f'"},
      // The function is still declared: main's call finds it.
      {"sub f(b() as bit)\nend sub\nsub main()\n call f(0)\nend sub\n",
       "t.bas(1:7): error: invalid argument 'b', function arguments can't be a pointer to data "
       "type of one bit long"},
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
