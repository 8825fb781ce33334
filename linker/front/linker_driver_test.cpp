/*
 * Checks the linker from the outside, in two ways. The first three tests call RunLinkerProgram
 * inside the test process with a fake console, so usage, option errors, waits and beeps are
 * checked without delay or sound. The others start the built linker as a child process through a
 * fixture: a test writes object files into its folder, runs the linker there, then judges the
 * captured messages and the files left behind. Inputs are mainly TestObject values changed in one
 * respect and turned into bytes by BuildContainer. The captured output belongs to the latest run,
 * so it must be checked before the next one.
 */
#include "linker/front/linker_driver.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <unistd.h>

#include "linker/front/object_test_writer.h"
#include "platform/platform.h"

namespace tarvix {
namespace linker {
namespace {

// Stands in for the real console: waits are added up instead of slept, and each beep is recorded
// by its frequency, in order, with its duration dropped.
class FakeConsole : public LinkerConsole {
 public:
  void SleepMs(unsigned milliseconds) override { slept += milliseconds; }
  void Beep(unsigned frequency, unsigned) override { beeps.push_back(frequency); }
  unsigned slept = 0;
  std::vector<unsigned> beeps;
};

struct InProcessRun {
  int exit_code;
  std::string out;
  std::string err;
};

InProcessRun RunInProcess(std::vector<std::string> args, FakeConsole& console) {
  args.insert(args.begin(), "lintrel_picmicro");
  // argv borrows the character buffers of the strings in args, so args must not change once this
  // loop has run. The program name goes in first because option parsing starts at index 1 and
  // treats an argument count of 1 as an empty command line.
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  // Both streams are captured until after the call returns. Each capture has to be ended by its
  // matching GetCaptured call before another one can start, so nothing may return between here and
  // the last of them.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  InProcessRun run;
  run.exit_code = RunLinkerProgram(static_cast<int>(argv.size()), argv.data(), console);
  run.out = testing::internal::GetCapturedStdout();
  run.err = testing::internal::GetCapturedStderr();
  return run;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  // The size test must come first: the sizes are unsigned, so a tail longer than the text would
  // make the subtraction wrap round to a huge position.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(LinkerDriver, NoArgumentsShowUsageCountDownAndFail) {
  FakeConsole console;
  InProcessRun run = RunInProcess({}, console);
  // An empty command line sets usage_requested and also makes ParseLinkerOptions return false.
  // That is why this run shows the usage and still ends with the failure word, unlike the -h run
  // in the next test.
  EXPECT_EQ(-2, run.exit_code);
  EXPECT_EQ(0u, run.out.find("Lintrel Optimizing Linker Version 8.01\n"));
  EXPECT_NE(std::string::npos, run.out.find("Usage: lintrel_picmicro [options] files"));
  EXPECT_NE(std::string::npos, run.out.find("Support the developers. Click to donate "));
  EXPECT_NE(std::string::npos, run.out.find("5 4 3 2 1 \n"));
  EXPECT_TRUE(EndsWith(run.out, "\n\nfailure\n"));
  // The fake console adds up the waits, so this checks the total of 5000 ms for the five numbers
  // counted down, not how the time is split between them.
  EXPECT_EQ(5000u, console.slept);
}

TEST(LinkerDriver, HelpShowsUsageWithoutResultWord) {
  FakeConsole console;
  // -beep stands before -h because parsing stops at -h; in the other order the beep option would
  // never be read and the empty beep list below would prove nothing.
  InProcessRun run = RunInProcess({"-beep", "-h"}, console);
  EXPECT_EQ(1, run.exit_code);
  EXPECT_NE(std::string::npos, run.out.find("5 4 3 2 1 \n"));
  // Ending right after the countdown's last number and blank lines shows that neither "success"
  // nor "failure" was printed.
  EXPECT_TRUE(EndsWith(run.out, "1 \n\n\n"));
  EXPECT_TRUE(console.beeps.empty());
}

TEST(LinkerDriver, OptionErrorBeepsForFailure) {
  FakeConsole console;
  // No switch prefix known to the parser matches "frob", so it reaches the final branch, which
  // reports the key as typed. The beep option was set earlier in the same pass and therefore still
  // applies to the failed run.
  InProcessRun run = RunInProcess({"-beep", "-frob"}, console);
  EXPECT_EQ(-2, run.exit_code);
  EXPECT_NE(std::string::npos, run.out.find("\nUnrecognised switch:frob\n"));
  EXPECT_EQ((std::vector<unsigned>{750, 500}), console.beeps);
}

// Runs the real program in a folder of its own.
class LintrelProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ::mkdir(TARVIX_TEST_TMP, 0777);
    // The test name and the process id keep tests, and test runs going on at the same time, out of
    // each other's folders. Results of mkdir are ignored because the parent folder normally exists
    // already. The fixture does not delete the folder afterwards.
    folder_ = std::string(TARVIX_TEST_TMP) + "/lintrel_" + info->name() + "_" + std::to_string(::getpid());
    ::mkdir(folder_.c_str(), 0777);
  }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) {
    // A fatal assertion leaves just the function it stands in. When the write fails, the test is
    // marked as failed, but the calling test body still goes on.
    ASSERT_TRUE(platform::WriteFileAtomically(Path(name), bytes));
  }
  std::string Contents(const std::string& name) {
    std::string bytes;
    // The result of the read is dropped, so an unreadable file shows up in the caller's comparison
    // and not as an error here.
    platform::ReadWholeFile(Path(name), &bytes);
    return bytes;
  }
  // Runs the linker with the test folder as working folder, so file names in args and in the
  // expected messages can stay relative. Both streams go to out.txt in that folder, which is why
  // out.txt appears in each expected file list. The exit code is what the parent process sees, the
  // low eight bits: the -2 of the in-process tests arrives here as 256 - 2 = 254.
  int Run(std::vector<std::string> args) {
    args.insert(args.begin(), std::string(TARVIX_BIN_DIR) + "/lintrel_picmicro");
    platform::ProcessOptions options;
    options.working_folder = folder_;
    options.stdout_path = Path("out.txt");
    options.stderr_to_stdout = true;
    platform::ProcessResult result = platform::RunProgram(args, 60000, options);
    output_ = Contents("out.txt");
    return result.exit_code;
  }
  // With `hidden`, the temporary files of the outputs (".prog.hex.tmp...")
  // count too.
  std::vector<std::string> Files(bool hidden = false) const {
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, which no expected list in these tests
    // equals.
    if (DIR* dir = ::opendir(folder_.c_str())) {
      while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (hidden || name[0] != '.') names.push_back(name);
      }
      ::closedir(dir);
    }
    // readdir gives no fixed order. Sorting lets callers compare with a literal list, which must
    // itself be written in sorted order.
    std::sort(names.begin(), names.end());
    return names;
  }
  bool Has(const std::string& text) const { return output_.find(text) != std::string::npos; }

  std::string folder_;
  std::string output_;
};

// The smallest starting object: one function, main, without parameters. Tests add code, globals or
// types to their own copy.
TestObject MainObject() {
  TestObject object;
  object.functions.push_back({"main", {}});
  return object;
}

// Making a library needs no -t, but with two inputs it does need -p, since a project name is
// derived from a file only when there is exactly one. The inputs here are plain letters, so the
// expected bytes show that the contents are joined in command line order: 4 + 2 bytes first, then
// 6 + 4.
TEST_F(LintrelProgram, LibraryIsTheConcatenationOfItsInputs) {
  Write("a.obj", "AAAA");
  Write("b.lib", "BB");
  EXPECT_EQ(0, Run({"-lib", "-p", "mylib", "a.obj", "b.lib"}));
  EXPECT_TRUE(Has("Creating Library:mylib.lib\n")) << output_;
  EXPECT_TRUE(Has("\n\nsuccess\n"));
  EXPECT_EQ("AAAABB", Contents("mylib.lib"));
  // The library among its own inputs keeps its old content there.
  EXPECT_EQ(0, Run({"-lib", "-p", "mylib", "mylib.lib", "a.obj"}));
  EXPECT_EQ("AAAABBAAAA", Contents("mylib.lib"));
  // The first input can be read and the second cannot. The library must then keep its ten bytes,
  // so a failure part way through may not touch the existing file.
  EXPECT_EQ(254, Run({"-lib", "-p", "mylib", "mylib.lib", "missing.obj"}));
  EXPECT_TRUE(Has("Failed to open input file:missing.obj\n"));
  EXPECT_EQ("AAAABBAAAA", Contents("mylib.lib"));
}

// Every way a link fails leaves none of the outputs, not even those of an
// earlier run, and no temporary file.
TEST_F(LintrelProgram, FailedLinkLeavesNoOutputs) {
  using namespace ardix;
  // functions[0] is helper, the function called in this object. Marking it as a prototype leaves
  // the call without a body to resolve to.
  TestObject unresolved = CallsLabelsScopesObject(container::kCorePic18);
  unresolved.functions[0].prototype = true;

  TestObject ram = MainObject();
  ram.core = container::kCorePic16;
  ram.types = BuiltInTestTypes();
  ram.globals = {{0x2001, "buf", 0xF0000001, 0, container::kNoneId, {120}}};
  // The code stores into variable 0x2001, the id given to buf above, so the global is really used
  // by main.
  ram.functions[0].body.code = {Instr(INSTR_NUM_TO_W, kModeNumber, 1), Instr(INSTR_W_TO_MEM, kModeVar, 0x2001),
                                Instr(INSTR_RETURN)};

  TestObject rom = MainObject();
  // On PIC18 a NOP takes two bytes, so 40 of them need 80 bytes, while the case's "-rt 0x20" ends
  // the ROM at 32.
  for (int i = 0; i < 40; ++i) rom.functions[0].body.code.push_back(Instr(INSTR_NOP));

  TestObject fixed = CallsLabelsScopesObject(container::kCorePic18);
  // Both functions ask for the same address, so whichever is placed second finds it taken.
  fixed.functions[0].fixed_address = 0x100;
  fixed.functions[1].fixed_address = 0x100;

  // A conditional branch over 200 words: no PIC18 branch reaches that far.
  TestObject branch = MainObject();
  branch.functions[0].body.code = {Instr(INSTR_BRANCH_IF_Z, 0, 0x3001)};
  // A PIC18 conditional branch holds a signed 8-bit word offset and reaches at most 127 words
  // forward. These 200 one-word NOPs put label 0x3001 beyond that.
  for (int i = 0; i < 200; ++i) branch.functions[0].body.code.push_back(Instr(INSTR_NOP));
  branch.functions[0].body.code.push_back(Instr(INSTR_LABEL, 0, 0x3001));
  branch.functions[0].body.code.push_back(Instr(INSTR_RETURN));

  // DATA words over the reset vector.
  TestObject overlap = MainObject();
  overlap.user_data = {{0, {0x1234, 0x5678}}};

  TestObject expansion = MainObject();
  expansion.core = container::kCorePic16;
  expansion.types = BuiltInTestTypes();
  expansion.globals = {{0x2001, "g", 0xF0000001}};
  // The instruction is a valid pseudo instruction by name, but the PIC16F877A has no expansion for
  // it. The failure therefore comes from translating the code, not from reading the object.
  expansion.functions[0].body.code = {Instr(INSTR_MEM_SKIP_IF_EQU, kModeVar, 0x2001), Instr(INSTR_RETURN)};

  TestObject mode = MainObject();
  mode.functions[0].body.code = {Instr(INSTR_VAL_OR_W_TO_W, 3, 0), Instr(INSTR_RETURN)};

  TestObject bad = MainObject();
  // Puts the struct section's tag where the reader expects the one for global variables, so this
  // case fails while the object is still being read.
  bad.global_var_tag = container::kTagStructSection;

  // An argument of a function the object does not have: never placed.
  TestObject argument = MainObject();
  argument.types = BuiltInTestTypes();
  argument.functions[0].body.vars = {{0x2001, "t", 0xF0000001, 0, container::kNoneId, {}, 0x77, 0}};
  argument.functions[0].body.code = {Instr(INSTR_W_TO_MEM, kModeVar, 0x2001), Instr(INSTR_RETURN)};

  // Each case pairs one broken object with its options and the message that proves it failed for
  // the intended reason. Without the message check, an unrelated early failure would also give 254
  // and an empty set of outputs. The name is used just to label failed expectations.
  const struct {
    const char* name;
    TestObject object;
    std::vector<std::string> options;
    const char* message;
  } cases[] = {
      {"unresolved call", unresolved, {"-t", "PIC18F452"}, "Error: Unresolved external symbol, function:helper\n"},
      {"RAM overflow", ram, {"-t", "PIC16F877A"}, "Error: No remaining RAM block (on target) big enough for:\n"},
      {"ROM overfill", rom, {"-t", "PIC18F452", "-rt", "0x20"}, "Too much code to fit in ROM, overfilled by:"},
      {"fixed block", fixed, {"-t", "PIC18F452"}, "Error: Failed to reserve fixed address memory for: '"},
      {"branch range", branch, {"-t", "PIC18F452", "-O0"}, "Error: Branch destination out of range at address:"},
      {"overlap", overlap, {"-t", "PIC18F452"}, "Internal Error: Overlapping code at address:0x00000000\n"},
      {"expansion", expansion, {"-t", "PIC16F877A"},
       ".obj file error:Pseudo instruction:INSTR_MEM_SKIP_IF_EQU not available on target! in File: 'prog.obj'"},
      {"operand mode", mode, {"-t", "PIC18F452"},
       ".obj file error:Pseudo instruction mode error:INSTR_VAL_OR_W_TO_W, in source file:'main.c' line:4 in File: "
       "'prog.obj'\n"},
      {"object error", bad, {"-t", "PIC18F452"}, ".obj file error:Expected VAR_SECTION"},
      {"argument of nothing", argument, {"-t", "PIC18F452"}, " of var 't' in File: 'prog.obj'\n"},
  };
  for (const auto& c : cases) {
    Write("prog.obj", BuildContainer(c.object));
    // The stale files have the suffixes of the eight outputs that a successful link leaves, as
    // listed in LabelsAndScopesResolveOnEveryFamily. A new kind of output belongs in both places,
    // or its removal after a failure goes unchecked.
    for (const char* suffix : {".hex", ".asm", ".lst", ".cof", ".tree", ".stat", ".casm", ".map"})
      Write(std::string("prog") + suffix, "stale");
    std::vector<std::string> args = c.options;
    args.push_back("prog.obj");
    EXPECT_EQ(254, Run(args)) << c.name << "\n" << output_;
    EXPECT_TRUE(Has(c.message)) << c.name << "\n" << output_;
    EXPECT_TRUE(Has("\n\nfailure\n")) << c.name;
    // Passing true includes names starting with a dot, so a temporary output left behind fails the
    // comparison too.
    EXPECT_EQ((std::vector<std::string>{"out.txt", "prog.obj"}), Files(true)) << c.name << "\n" << output_;
  }
}

// No generated device has the extended PIC18 core; a description that
// names it, beside a copy of the linker, is refused right after binding.
TEST_F(LintrelProgram, ExtendedPic18CoreIsRefused) {
  const std::string bin = Path("bin");
  ::mkdir(bin.c_str(), 0777);
  ::mkdir((bin + "/config").c_str(), 0777);
  // The copied linker gets its library beside it and, further down, a config folder with one
  // changed device description and a map naming it. The shared build folder stays untouched.
  for (const char* name : {"lintrel_picmicro", "libtgx.so"}) {
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(std::string(TARVIX_BIN_DIR) + "/" + name, &bytes));
    ASSERT_TRUE(platform::WriteFileAtomically(bin + "/" + name, bytes));
  }
  ::chmod((bin + "/lintrel_picmicro").c_str(), 0755);
  std::string description;
  ASSERT_TRUE(platform::ReadWholeFile(std::string(TARVIX_BIN_DIR) + "/config/PIC18F452.tgx", &description));
  const size_t set = description.find("InstructionSet = PIC18;");
  // Must stop the test here: replace with a position of npos would throw.
  ASSERT_NE(std::string::npos, set);
  // 23 is the length of the searched text, "InstructionSet = PIC18;", semicolon included. If that
  // text changes, this count has to change with it.
  description.replace(set, 23, "InstructionSet = PIC18_EXT;");
  Write("bin/config/PIC18X452.tgx", description);
  Write("bin/config/map.txt", "PIC18X452 \"PIC18X452.tgx\"\n");
  Write("prog.obj", BuildContainer(MainObject()));
  Write("prog.hex", "stale");
  // Run cannot be used here because it starts the linker from the build folder. This repeats its
  // steps with the copy in bin and fills output_ by hand, so that Has works as usual.
  platform::ProcessOptions options;
  options.working_folder = folder_;
  options.stdout_path = Path("out.txt");
  options.stderr_to_stdout = true;
  const int code = platform::RunProgram({bin + "/lintrel_picmicro", "-t", "PIC18X452", "prog.obj"}, 60000, options)
                       .exit_code;
  output_ = Contents("out.txt");
  EXPECT_EQ(254, code) << output_;
  EXPECT_TRUE(Has("\nError: target core PIC18_EXT is not supported\n")) << output_;
  // The stale prog.hex is gone even though the link was refused early, and bin remains because it
  // belongs to the test's own setup.
  EXPECT_EQ((std::vector<std::string>{"bin", "out.txt", "prog.obj"}), Files(true)) << output_;
}

TEST_F(LintrelProgram, LabelsAndScopesResolveOnEveryFamily) {
  const struct {
    const char* device;
    uint8_t core;
  } targets[] = {{"PIC18F452", container::kCorePic18},
                 {"PIC16F877A", container::kCorePic16},
                 {"PIC16F1827", container::kCorePic16Enhanced}};
  // The same calls, labels and scopes are built for each core, and the full listing, hidden files
  // included, shows that success leaves the eight outputs and no temporary file.
  for (const auto& target : targets) {
    Write("prog.obj", BuildContainer(CallsLabelsScopesObject(target.core)));
    EXPECT_EQ(0, Run({"-t", target.device, "prog.obj"})) << output_;
    EXPECT_FALSE(Has("resolve label")) << output_;
    EXPECT_TRUE(Has("\n\nsuccess\n"));
    EXPECT_EQ((std::vector<std::string>{"out.txt", "prog.asm", "prog.casm", "prog.cof", "prog.hex", "prog.lst",
                                        "prog.map", "prog.obj", "prog.stat", "prog.tree"}),
              Files(true))
        << output_;
  }
}

// The reports of a successful link, and the final code pass: label numbers
// in the texts, label ids with -dev.
TEST_F(LintrelProgram, ReportsMapFileAndLabelNumbers) {
  Write("prog.obj", BuildContainer(CallsLabelsScopesObject(container::kCorePic18)));
  ASSERT_EQ(0, Run({"-v", "-t", "PIC18F452", "prog.obj"})) << output_;
  EXPECT_TRUE(Has("\nCall Stack Usage Report\n=======================\n main and Task(s): hw used:1, exceeded by:0\n"))
      << output_;
  EXPECT_TRUE(Has("Memory Usage Report\n===================\nRAM available:")) << output_;
  const std::string map = Contents("prog.map");
  // The position of the map heading is passed to the searches below, so the register, memory and
  // ROM parts must come after it.
  const size_t body = map.find("\nMap File\n\nProgram Memory usage\n====================\n\n");
  ASSERT_NE(std::string::npos, body) << map;
  EXPECT_NE(std::string::npos, map.find("\nRegister usage\n==============\n\n", body)) << map;
  EXPECT_NE(std::string::npos, map.find("\n\nMemory Usage Report\n===================\n", body)) << map;
  EXPECT_NE(std::string::npos, map.find("ROM available:", body)) << map;
  const std::string assembly = Contents("prog.asm");
  EXPECT_NE(std::string::npos, assembly.find("\tinclude \"P18F452.inc\"\n")) << assembly;
  EXPECT_NE(std::string::npos, assembly.find("\nlabel1\n")) << assembly;
  // "\tEND\n" is five characters long, so a last match at size - 5 means that the directive ends
  // the file.
  EXPECT_EQ(assembly.size() - 5, assembly.rfind("\tEND\n")) << assembly;

  // In Intel HEX this reads as four data bytes (04) at address 0000 with record type 00, data.
  // Position 0 means that no other record comes before it.
  EXPECT_EQ(0u, Contents("prog.hex").find(":04000000")) << Contents("prog.hex");
  ASSERT_EQ(0, Run({"-hexela", "-t", "PIC18F452", "prog.obj"})) << output_;
  // With -hexela a type 04 record for upper address 0000 comes first. Its checksum makes the bytes
  // sum to zero modulo 256: 02 + 04 = 06, and 0x100 - 0x06 = FA.
  EXPECT_EQ(0u, Contents("prog.hex").find(":020000040000FA\n:04000000")) << Contents("prog.hex");

  ASSERT_EQ(0, Run({"-dev", "-t", "PIC18F452", "prog.obj"})) << output_;
  EXPECT_EQ(std::string::npos, Contents("prog.asm").find("\nlabel1\n"));
  // The text stops after the leading digits of the label id, so the test does not depend on its
  // last digits.
  EXPECT_NE(std::string::npos, Contents("prog.asm").find("\nlabel268435")) << Contents("prog.asm");
}

TEST_F(LintrelProgram, GlobalsBeyondTheRamFailWithTheUsageReport) {
  using namespace ardix;
  // 120 bytes: more than any bank holds, with the common RAM mirrored in.
  TestObject object;
  object.core = container::kCorePic16;
  object.types = BuiltInTestTypes();
  object.globals = {{0x2001, "buf", 0xF0000001, 0, container::kNoneId, {120}}};
  TestFunction main{"main", {}};
  main.id = 0x100;
  main.body.id = 0x100;
  main.body.code = {Instr(INSTR_NUM_TO_W, kModeNumber, 1), Instr(INSTR_W_TO_MEM, kModeVar, 0x2001),
                    Instr(INSTR_RETURN)};
  object.functions = {main};
  Write("prog.obj", BuildContainer(object));
  EXPECT_EQ(254, Run({"-t", "PIC16F877A", "prog.obj"}));
  // The error and the ROM line are searched from this position on, which fixes the order: the
  // usage report starts first and the failed allocation is reported inside or after it.
  const size_t report = output_.find("Memory Usage Report\n===================\n");
  ASSERT_NE(std::string::npos, report) << output_;
  EXPECT_NE(std::string::npos,
            output_.find("Error: No remaining RAM block (on target) big enough for:\n'buf' size:120 bytes\n", report))
      << output_;
  EXPECT_NE(std::string::npos, output_.find("ROM available:", report)) << output_;
  EXPECT_FALSE(Has("FinalCodePass")) << output_;
  EXPECT_TRUE(Has("\n\nfailure\n"));
  EXPECT_EQ((std::vector<std::string>{"out.txt", "prog.obj"}), Files()) << output_;
}

TEST_F(LintrelProgram, UnresolvedCallsAndArgumentsFailWithoutOutputs) {
  TestObject unresolved = CallsLabelsScopesObject(container::kCorePic18);
  unresolved.functions[0].prototype = true;  // helper without body anywhere
  TestObject bad_argument = CallsLabelsScopesObject(container::kCorePic18);
  // The variable now claims to be argument number 3 of helper, which has no such argument. The
  // message repeats the number as 0x03.
  bad_argument.functions[1].body.vars[0].parameter_number = 3;
  const struct {
    TestObject object;
    const char* message;
  } cases[] = {{unresolved, "Error: Unresolved external symbol, function:helper\n"},
               {bad_argument, "Function arg not found:helper arg numb:0x03"}};
  for (const auto& c : cases) {
    Write("prog.obj", BuildContainer(c.object));
    EXPECT_EQ(254, Run({"-t", "PIC18F452", "prog.obj"}));
    EXPECT_TRUE(Has(c.message)) << output_;
    EXPECT_TRUE(Has("\n\nfailure\n"));
    EXPECT_EQ((std::vector<std::string>{"out.txt", "prog.obj"}), Files()) << output_;
  }
}

TEST_F(LintrelProgram, PrototypesUnusedFunctionsAndDuplicateTemplates) {
  using namespace ardix;
  // Both objects bring an instance of template f; main.obj knows helper by
  // its prototype; util.obj also holds a function nobody calls.
  TestFunction f_instance{"f", {}, container::kFunTemplateInstance};
  // Ids tie the two objects together: f is 0x102 and helper is 0x101 in both. main calls both of
  // them and helper calls f as well, so f is needed from each object while one copy has to be
  // enough.
  f_instance.id = 0x102;
  TestObject main_obj;
  main_obj.types = BuiltInTestTypes();
  main_obj.file_name = "main.c";
  TestFunction helper_proto{"helper", {{"value", 0xF0000001}}, 0, true};
  helper_proto.id = 0x101;
  TestFunction main{"main", {}};
  main.id = 0x100;
  main.body.code = {Instr(INSTR_CALL, 0, 0x101), Instr(INSTR_CALL, 0, 0x102), Instr(INSTR_RETURN)};
  main_obj.functions = {helper_proto, f_instance, main};
  TestObject util_obj;
  util_obj.types = BuiltInTestTypes();
  util_obj.file_ids = {0x70};
  util_obj.file_name = "util.c";
  TestFunction helper{"helper", {{"value", 0xF0000001}}};
  helper.id = 0x101;
  helper.body.code = {Instr(INSTR_CALL, 0, 0x102), Instr(INSTR_RETURN)};
  TestFunction unused{"unused", {}};
  // No call in either object uses id 0x103, so this is the function expected in the list of
  // removed ones, together with its source file.
  unused.id = 0x103;
  util_obj.functions = {helper, f_instance, unused};
  Write("main.obj", BuildContainer(main_obj));
  Write("util.obj", BuildContainer(util_obj));
  EXPECT_EQ(0, Run({"-v", "-t", "PIC18F452", "-p", "prog", "main.obj", "util.obj"}));
  EXPECT_TRUE(Has("Available Function List with call count:\n")) << output_;
  EXPECT_TRUE(Has("Message: Template function: 'f' - duplicate eliminated!\n")) << output_;
  EXPECT_TRUE(Has("Warning unreferenced functions removed:\n")) << output_;
  EXPECT_TRUE(Has("\t unused\t in: util.c\n")) << output_;
  EXPECT_TRUE(Has("\n\nsuccess\n")) << output_;
}

TEST_F(LintrelProgram, ReadsWhatTheArdixCompilerWrites) {
  Write("prog.c", "void main(void){}\n");
  platform::ProcessOptions options;
  options.working_folder = folder_;
  options.stdout_path = Path("compiler.txt");
  options.stderr_to_stdout = true;
  ASSERT_EQ(0, platform::RunProgram({std::string(TARVIX_BIN_DIR) + "/ardix++_pic18", "-t", "PIC18F452", "prog.c"},
                                    60000, options)
                   .exit_code);
  // "obj" directly after -dev is the second word of that option and turns on object tracing. It is
  // not taken as an input file; otherwise there would be two inputs and no project name could be
  // derived.
  EXPECT_EQ(0, Run({"-t", "PIC18F452", "-dev", "obj", "prog.obj"}));
  EXPECT_TRUE(Has("\nExtracting header\nExtracting header done\n")) << output_;
  EXPECT_FALSE(Has("Error: Failed")) << output_;
  EXPECT_FALSE(Has("Couldn't find function/label by name:main")) << output_;
  EXPECT_TRUE(Has("\n\nsuccess\n")) << output_;
}

// The linker's own delays: cautions only for those the program calls, and
// a clock no loop shape serves fails the link when the routine is called;
// the routines nobody calls are removed.
TEST_F(LintrelProgram, DelayCautionsAfterTheCallTree) {
  // The four sources combine two questions: whether the delay routine is called and whether the
  // clock can serve it. At 200000000 Hz the link fails when delay_ms is called, yet succeeds when
  // main is empty, as the unusable routine is then removed. In the first case delay_us must be
  // missing from the removed list precisely because it is called. The links field selects both the
  // exit code and the result word.
  const struct {
    const char* source;
    std::vector<const char*> present;
    std::vector<const char*> absent;
    bool links;
  } cases[] = {
      {"void delay_us(unsigned char del);\nvoid main(void){ delay_us(5); }\n",
       {"Caution: argument of 'delay_us' calls must have a value of 1 or more\n",
        "Caution: Delay inaccurrate: 'delay_us', Delay overhead:0.01ms, Unit delay:0.001ms, Delay resolution:4 "
        "units\n",
        // Routines nobody calls go with the unreferenced functions.
        "  Lib function:\t delay_ms\t in: NoSourceFile\n", "  Lib function:\t __rom_get\t in: NoSourceFile\n",
        "  Lib function:\t __fptr\t in: NoSourceFile\n"},
       {"'delay_10us'", "'delay_ms'", "Lib function:\t delay_us\t"},
       true},
      {"void main(void){}\n", {}, {"Caution"}, true},
      {"#pragma CLOCK_FREQ 200000000\nvoid delay_ms(unsigned char del);\nvoid main(void){ delay_ms(5); }\n",
       {"Error: Unable to successfully create 'delay_ms' for target with clock freq 200000000 Hz\n",
        "Error: Unavailable timing functions used!\n"},
       {},
       false},
      {"#pragma CLOCK_FREQ 200000000\nvoid main(void){}\n", {}, {"Unable to successfully create"}, true},
  };
  for (const auto& c : cases) {
    Write("prog.c", c.source);
    platform::ProcessOptions options;
    options.working_folder = folder_;
    options.stdout_path = Path("compiler.txt");
    options.stderr_to_stdout = true;
    // The compiler must succeed before the linker is judged. After a failed compile, prog.obj from
    // the previous case would still be in the folder and would be linked instead.
    ASSERT_EQ(0, platform::RunProgram({std::string(TARVIX_BIN_DIR) + "/ardix++_pic18", "-t", "PIC18F452", "prog.c"},
                                      60000, options)
                     .exit_code)
        << Contents("compiler.txt");
    EXPECT_EQ(c.links ? 0 : 254, Run({"-v", "-t", "PIC18F452", "prog.obj"}));
    for (const char* text : c.present) EXPECT_TRUE(Has(text)) << c.source << output_;
    for (const char* text : c.absent) EXPECT_FALSE(Has(text)) << c.source << output_;
    EXPECT_TRUE(Has(c.links ? "\n\nsuccess\n" : "\n\nfailure\n")) << c.source << output_;
  }
}

// A prototype of a routine the linker makes, its address taken, resolves
// once the routines exist; one nobody knows still fails the link.
TEST_F(LintrelProgram, AddressOfALinkerMadeRoutine) {
  for (const char* name : {"delay_ms", "no_such_routine"}) {
    TestObject object = MainObject();
    object.types = BuiltInTestTypes();
    TestFunction prototype{name, {{"del", 0xF0000001}}, 0, true};
    prototype.id = 0x150;
    // main has no call to the prototype, so this mark is what stands for its address being taken
    // and makes the linker look for a body.
    prototype.root = container::kCallTreeRoot;
    object.functions.push_back(prototype);
    Write("prog.obj", BuildContainer(object));
    // One flag turns all three expectations: delay_ms links without the error, and the unknown
    // name gives the error and exit code 254.
    const bool known = std::string(name) == "delay_ms";
    EXPECT_EQ(known ? 0 : 254, Run({"-t", "PIC18F452", "prog.obj"})) << output_;
    EXPECT_EQ(!known, Has("Error: Unresolved external function:'")) << output_;
    EXPECT_EQ(known, Has("\n\nsuccess\n")) << output_;
  }
}

TEST_F(LintrelProgram, OutputsThatCannotBeCreated) {
  Write("prog.obj", BuildContainer(MainObject()));
  // Option parsing creates one folder level at most and ignores the result. With "no" missing,
  // "no/such" cannot be made, and the problem shows up only when the outputs are opened. The slash
  // in the messages was added by the parser.
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "-d", "no/such", "prog.obj"}));
  EXPECT_TRUE(Has("Failed to open:no/such/prog.asm\nFailed to open:no/such/prog.lst\n")) << output_;
  EXPECT_TRUE(Has("Failed to open:no/such/prog.map\n"));
  EXPECT_FALSE(Has("Reading mapping"));
}

TEST_F(LintrelProgram, ReaderErrorsReachTheConsole) {
  TestObject bad = MainObject();
  bad.global_var_tag = container::kTagStructSection;
  Write("bad.obj", BuildContainer(bad));
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "bad.obj"}));
  EXPECT_TRUE(Has(" Bytes:0x00 ")) << output_;
  EXPECT_TRUE(Has(".obj file error:Expected VAR_SECTION, code:0x05 in File: 'bad.obj'\n")) << output_;

  TestObject wide = MainObject();
  // No -idx is given, so the linker expects its default of one byte, and an object built with two
  // must be refused.
  wide.index_size = 2;
  Write("wide.obj", BuildContainer(wide));
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "wide.obj"}));
  EXPECT_TRUE(Has("Error: Array index size does not match linker '-idx' option. Expected:1 byte(s), while array "
                  "index size of 2 byte(s) used in File: 'wide.obj'\n"))
      << output_;

  Write("empty.obj", "");
  // The explicit length of 8 keeps the final zero byte, which a plain C string would lose. The
  // byte 0x70 is 112, the version V112 that the message below complains about.
  Write("old.obj", std::string("VESKA\x01\x70\x00", 8));
  // gone.obj is never written. Its message must follow the one for old.obj, so a file that is
  // refused does not stop the reader from trying the next.
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "-p", "x", "empty.obj", "old.obj", "gone.obj"}));
  EXPECT_TRUE(Has("Error: .obj or .lib file Incompatible version! (file uses V112, linker requires V113 to V113)\n"
                  "Error: Failed to process:old.obj\nError: Failed to open:gone.obj\n"))
      << output_;
}

TEST_F(LintrelProgram, FunctionRedefinition) {
  TestObject first = MainObject();
  first.file_name = "one.c";
  TestObject second = MainObject();
  second.file_name = "two.c";
  Write("one.obj", BuildContainer(first));
  Write("two.obj", BuildContainer(second));
  // The message names the later file first and the earlier definition second, so the order of the
  // two inputs matters here.
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "-p", "both", "one.obj", "two.obj"}));
  EXPECT_TRUE(Has("two.c function redefinition: main(void) in one.c\n")) << output_;
  // An error that ends the link by an exception leaves no outputs either,
  // nor their temporary files.
  EXPECT_EQ((std::vector<std::string>{"one.obj", "out.txt", "two.obj"}), Files(true));
}

// The dispatch routine is always the linker's own: one an object brings is
// a redefinition.
TEST_F(LintrelProgram, DispatchRoutineFromAnObjectIsARedefinition) {
  TestObject object = MainObject();
  object.types = BuiltInTestTypes();
  TestFunction fptr{"__fptr", {{"data", 0xF0000001}}};
  fptr.id = 0x150;
  object.functions.push_back(fptr);
  Write("prog.obj", BuildContainer(object));
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "prog.obj"}));
  EXPECT_TRUE(Has(" function redefinition: __fptr(")) << output_;
  EXPECT_EQ((std::vector<std::string>{"out.txt", "prog.obj"}), Files());
}

TEST_F(LintrelProgram, LibrariesFromTheLibraryFolder) {
  ::mkdir(Path("libs").c_str(), 0777);
  // clib.lib exists only in the library folder and must be found there without a message. x.obj
  // lies in the same folder but is not looked for there, as its error names a single path. y.lib
  // is in neither place, and its error names both paths tried.
  Write("libs/clib.lib", BuildContainer(MainObject()));
  Write("libs/x.obj", BuildContainer(MainObject()));
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "-ld", "libs", "-p", "p", "clib.lib", "x.obj", "y.lib"}));
  EXPECT_FALSE(Has("clib")) << output_;
  EXPECT_TRUE(Has("Error: Failed to open:x.obj\nError: Failed to open:y.lib or libs/y.lib\n")) << output_;
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
