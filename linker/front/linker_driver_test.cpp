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
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  InProcessRun run;
  run.exit_code = RunLinkerProgram(static_cast<int>(argv.size()), argv.data(), console);
  run.out = testing::internal::GetCapturedStdout();
  run.err = testing::internal::GetCapturedStderr();
  return run;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(LinkerDriver, NoArgumentsShowUsageCountDownAndFail) {
  FakeConsole console;
  InProcessRun run = RunInProcess({}, console);
  EXPECT_EQ(-2, run.exit_code);
  EXPECT_EQ(0u, run.out.find("Lintrel Optimizing Linker Version 8.01\n"));
  EXPECT_NE(std::string::npos, run.out.find("Usage: lintrel_picmicro [options] files"));
  EXPECT_NE(std::string::npos, run.out.find("Support the developers. Click to donate "));
  EXPECT_NE(std::string::npos, run.out.find("5 4 3 2 1 \n"));
  EXPECT_TRUE(EndsWith(run.out, "\n\nfailure\n"));
  EXPECT_EQ(5000u, console.slept);
}

TEST(LinkerDriver, HelpShowsUsageWithoutResultWord) {
  FakeConsole console;
  InProcessRun run = RunInProcess({"-beep", "-h"}, console);
  EXPECT_EQ(1, run.exit_code);
  EXPECT_NE(std::string::npos, run.out.find("5 4 3 2 1 \n"));
  EXPECT_TRUE(EndsWith(run.out, "1 \n\n\n"));
  EXPECT_TRUE(console.beeps.empty());
}

TEST(LinkerDriver, OptionErrorBeepsForFailure) {
  FakeConsole console;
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
    folder_ = std::string(TARVIX_TEST_TMP) + "/lintrel_" + info->name() + "_" + std::to_string(::getpid());
    ::mkdir(folder_.c_str(), 0777);
  }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileAtomically(Path(name), bytes));
  }
  std::string Contents(const std::string& name) {
    std::string bytes;
    platform::ReadWholeFile(Path(name), &bytes);
    return bytes;
  }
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
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder_.c_str())) {
      while (dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.') names.push_back(entry->d_name);
      ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  bool Has(const std::string& text) const { return output_.find(text) != std::string::npos; }

  std::string folder_;
  std::string output_;
};

TestObject MainObject() {
  TestObject object;
  object.functions.push_back({"main", {}});
  return object;
}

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
  EXPECT_EQ(254, Run({"-lib", "-p", "mylib", "mylib.lib", "missing.obj"}));
  EXPECT_TRUE(Has("Failed to open input file:missing.obj\n"));
  EXPECT_EQ("AAAABBAAAA", Contents("mylib.lib"));
}

TEST_F(LintrelProgram, FailedLinkLeavesNoOutputs) {
  Write("prog.obj", BuildContainer(MainObject()));
  Write("prog.hex", "stale");
  Write("prog.asm", "stale");
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "prog.obj"}));
  EXPECT_TRUE(Has("is not available in this linker yet\n")) << output_;
  EXPECT_TRUE(Has("\n\nfailure\n"));
  for (const char* suffix : {".hex", ".asm", ".lst", ".cof", ".tree", ".stat", ".casm", ".map"})
    EXPECT_FALSE(platform::FileExists(Path(std::string("prog") + suffix))) << suffix;
}

TEST_F(LintrelProgram, LabelsAndScopesResolveOnEveryFamily) {
  const struct {
    const char* device;
    uint8_t core;
  } targets[] = {{"PIC18F452", container::kCorePic18},
                 {"PIC16F877A", container::kCorePic16},
                 {"PIC16F1827", container::kCorePic16Enhanced}};
  for (const auto& target : targets) {
    Write("prog.obj", BuildContainer(CallsLabelsScopesObject(target.core)));
    EXPECT_EQ(254, Run({"-t", target.device, "prog.obj"})) << output_;
    // Through resolution, call tree, clean-up, vectors and priorities,
    // RAM placement and code finishing, stopped at the final code pass.
    EXPECT_TRUE(Has("the step 'FinalCodePass' is not available in this linker yet\n")) << output_;
    EXPECT_FALSE(Has("resolve label")) << output_;
    EXPECT_TRUE(Has("\n\nfailure\n"));
    EXPECT_FALSE(platform::FileExists(Path("prog.hex")));
  }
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
  unused.id = 0x103;
  util_obj.functions = {helper, f_instance, unused};
  Write("main.obj", BuildContainer(main_obj));
  Write("util.obj", BuildContainer(util_obj));
  EXPECT_EQ(254, Run({"-v", "-t", "PIC18F452", "-p", "prog", "main.obj", "util.obj"}));
  EXPECT_TRUE(Has("Available Function List with call count:\n")) << output_;
  EXPECT_TRUE(Has("Message: Template function: 'f' - duplicate eliminated!\n")) << output_;
  EXPECT_TRUE(Has("Warning unreferenced functions removed:\n")) << output_;
  EXPECT_TRUE(Has("\t unused\t in: util.c\n")) << output_;
  EXPECT_TRUE(Has("the step 'FinalCodePass' is not available")) << output_;
  EXPECT_EQ((std::vector<std::string>{"main.obj", "out.txt", "util.obj"}), Files()) << output_;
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
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "-dev", "obj", "prog.obj"}));
  EXPECT_TRUE(Has("\nExtracting header\nExtracting header done\n")) << output_;
  EXPECT_FALSE(Has("Error: Failed")) << output_;
  // The compiler's main resolves: the link goes on to the first step this
  // linker does not have yet.
  EXPECT_FALSE(Has("Couldn't find function/label by name:main")) << output_;
  EXPECT_TRUE(Has("Error: Link stopped: the step ")) << output_;
}

// The linker's own delays: cautions only for those the program calls, and
// a clock no loop shape serves fails the link when the routine is called;
// the routines nobody calls are removed.
TEST_F(LintrelProgram, DelayCautionsAfterTheCallTree) {
  const struct {
    const char* source;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  } cases[] = {
      {"void delay_us(unsigned char del);\nvoid main(void){ delay_us(5); }\n",
       {"Caution: argument of 'delay_us' calls must have a value of 1 or more\n",
        "Caution: Delay inaccurrate: 'delay_us', Delay overhead:0.01ms, Unit delay:0.001ms, Delay resolution:4 "
        "units\n",
        "the step 'FinalCodePass' is not available",
        // Routines nobody calls go with the unreferenced functions.
        "  Lib function:\t delay_ms\t in: NoSourceFile\n", "  Lib function:\t __rom_get\t in: NoSourceFile\n",
        "  Lib function:\t __fptr\t in: NoSourceFile\n"},
       {"'delay_10us'", "'delay_ms'", "Lib function:\t delay_us\t"}},
      {"void main(void){}\n", {"the step 'FinalCodePass' is not available"}, {"Caution"}},
      {"#pragma CLOCK_FREQ 200000000\nvoid delay_ms(unsigned char del);\nvoid main(void){ delay_ms(5); }\n",
       {"Error: Unable to successfully create 'delay_ms' for target with clock freq 200000000 Hz\n",
        "Error: Unavailable timing functions used!\n"},
       {"FinalCodePass"}},
      {"#pragma CLOCK_FREQ 200000000\nvoid main(void){}\n", {"the step 'FinalCodePass' is not available"},
       {"Unable to successfully create"}},
  };
  for (const auto& c : cases) {
    Write("prog.c", c.source);
    platform::ProcessOptions options;
    options.working_folder = folder_;
    options.stdout_path = Path("compiler.txt");
    options.stderr_to_stdout = true;
    ASSERT_EQ(0, platform::RunProgram({std::string(TARVIX_BIN_DIR) + "/ardix++_pic18", "-t", "PIC18F452", "prog.c"},
                                      60000, options)
                     .exit_code)
        << Contents("compiler.txt");
    EXPECT_EQ(254, Run({"-v", "-t", "PIC18F452", "prog.obj"}));
    for (const char* text : c.present) EXPECT_TRUE(Has(text)) << c.source << output_;
    for (const char* text : c.absent) EXPECT_FALSE(Has(text)) << c.source << output_;
    EXPECT_TRUE(Has("\n\nfailure\n"));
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
    prototype.root = container::kCallTreeRoot;
    object.functions.push_back(prototype);
    Write("prog.obj", BuildContainer(object));
    EXPECT_EQ(254, Run({"-t", "PIC18F452", "prog.obj"}));
    const bool known = std::string(name) == "delay_ms";
    EXPECT_EQ(!known, Has("Error: Unresolved external function:'")) << output_;
    EXPECT_EQ(known, Has("the step 'FinalCodePass' is not available")) << output_;
  }
}

TEST_F(LintrelProgram, OutputsThatCannotBeCreated) {
  Write("prog.obj", BuildContainer(MainObject()));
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
  EXPECT_TRUE(Has(".obj file error:Expected VAR_SECTION, code:0x05")) << output_;

  TestObject wide = MainObject();
  wide.index_size = 2;
  Write("wide.obj", BuildContainer(wide));
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "wide.obj"}));
  EXPECT_TRUE(Has("Error: Array index size does not match linker '-idx' option. Expected:1 byte(s), while array "
                  "index size of 2 byte(s) used in File: 'wide.obj'\n"))
      << output_;

  Write("empty.obj", "");
  Write("old.obj", std::string("VESKA\x01\x70\x00", 8));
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
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "-p", "both", "one.obj", "two.obj"}));
  EXPECT_TRUE(Has("two.c function redefinition: main(void) in one.c\n")) << output_;
  // An error that ends the link by an exception leaves no outputs either.
  EXPECT_EQ((std::vector<std::string>{"one.obj", "out.txt", "two.obj"}), Files());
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
  Write("libs/clib.lib", BuildContainer(MainObject()));
  Write("libs/x.obj", BuildContainer(MainObject()));
  EXPECT_EQ(254, Run({"-t", "PIC18F452", "-ld", "libs", "-p", "p", "clib.lib", "x.obj", "y.lib"}));
  EXPECT_FALSE(Has("clib")) << output_;
  EXPECT_TRUE(Has("Error: Failed to open:x.obj\nError: Failed to open:y.lib or libs/y.lib\n")) << output_;
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
