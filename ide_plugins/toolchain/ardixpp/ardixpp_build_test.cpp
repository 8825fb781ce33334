// The plug-in's builds on the suite's own programs: pp as the makefile's
// dependency scan starts it, the makefile run by the suite's make with the
// real compiler and linker, and an object folder of the user's own.
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "module.h"
#include "platform/platform.h"
#include "registry.h"
#include "support/gputils_oracle.h"
#include "toolchain_host.h"

UILAYER_MODULE(nullptr)

namespace {

namespace platform = tarvix::platform;

const std::string kBin = TARVIX_BIN_DIR;

void Write(const std::string& path, const std::string& text) {
  platform::RunProgram({"/bin/mkdir", "-p", path.substr(0, path.rfind('/'))}, 10000);
  std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const std::string& path) {
  std::string text;
  platform::ReadWholeFile(path, &text);
  return text;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The rule line of a makefile that makes `target`.
std::string RuleOf(const std::string& makefile, const std::string& target) {
  size_t at = makefile.find("\n" + target + ": ");
  if (at == std::string::npos) return std::string();
  return makefile.substr(at + 1, makefile.find('\n', at + 1) - at - 1);
}

// Moves a file's time on, past the resolution of any file system.
void TouchLater(const std::string& path, int seconds) {
  struct utimbuf later{time(nullptr) + seconds, time(nullptr) + seconds};
  ASSERT_EQ(0, utime(path.c_str(), &later)) << path;
}

time_t ModifiedAt(const std::string& path) {
  struct stat info{};
  return stat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

const char kMain[] =
    "#include <system.h>\n#include \"shared.h\"\nunsigned char seen;\n"
    "void main(void)\n{\n    seen = N;\n    while (1)\n        ;\n}\n";
const char kUtil[] = "#include <system.h>\nunsigned char util_seen;\nvoid util(void)\n{\n    util_seen = 3;\n}\n";

class ArdixppBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/ardixpp_build_test",
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    dir_ = root_ + "/proj";
    uilayer::SetUserSettingsFolder(root_ + "/user");
    uilayer::SetMachineRegistryPath(root_ + "/machine/registry.ini");
    // The dependency scan starts the pp beside the host program.
    uilayer::SetHostProgramPath(kBin + "/plughost");
    Write(dir_ + "/shared.h", "#define N 5\n");
    Write(dir_ + "/main.c", kMain);
    Write(dir_ + "/util.c", kUtil);
  }

  // demo.prj, a PIC18F452 application built with the suite's own tools.
  plughost::ToolProject Project(const std::string& compiler_extra) {
    Write(dir_ + "/demo.prj", "[Settings]\nTarget=PIC18F452\n[Tools]\nVeskDir=" + kBin + "/\n");
    Write(dir_ + "/demo.Debug.cfg", "[Compiler]\nExtra=" + compiler_extra + "\n[Linker]\nExtra=\n");
    return {dir_ + "/demo.prj", dir_ + "/demo.Debug.cfg", "Debug", "PIC18F452"};
  }

  platform::ProcessResult Make(const std::string& target, std::string* output) {
    platform::ProcessOptions options;
    options.working_folder = dir_;
    options.stdout_path = root_ + "/make.out";
    options.stderr_to_stdout = true;
    platform::ProcessResult r = platform::RunProgram({kBin + "/make", target}, 120000, options);
    *output = Read(root_ + "/make.out");
    return r;
  }

  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(host_.Load(kBin + "/libArdixpp.so", &error)) << error;
  }

  std::string root_, dir_;
  static plughost::ToolchainHost host_;
};

plughost::ToolchainHost ArdixppBuildTest::host_;

// The scan names no include folder: pp looks in the include folder beside
// it, where the compilers' headers are.
TEST_F(ArdixppBuildTest, PpFindsTheSystemHeaderWithoutAnIncludeFolder) {
  platform::ProcessOptions options;
  options.working_folder = dir_;
  options.stdout_path = root_ + "/pp.out";
  options.stderr_to_stdout = true;
  platform::ProcessResult r =
      platform::RunProgram({kBin + "/pp", "main.c", "-d", "_PIC18F452", "-la", "-c2", "-o", ".pp", "-v", "-d", "_ARDIX",
                            "-d", "_ARDIXPP", "-d", "_PIC18", "-m"},
                           30000, options);
  ASSERT_EQ(0, r.exit_code) << Read(root_ + "/pp.out");
  std::string listed = Read(dir_ + "/.pp.dep");
  EXPECT_EQ(0u, listed.rfind("main.c ", 0)) << listed;
  EXPECT_TRUE(Contains(listed, kBin + "/include/system.h")) << listed;
  EXPECT_TRUE(Contains(listed, " shared.h")) << listed;
  EXPECT_TRUE(Contains(Read(dir_ + "/.pp"), "seen = 5;"));
}

// After a full build, editing a header rebuilds the objects that include
// it, and only those, and the program image.
TEST_F(ArdixppBuildTest, EditingAHeaderRebuildsTheObjectsThatIncludeIt) {
  plughost::ToolProject project = Project("-O1");
  std::string message, out;
  ASSERT_TRUE(host_.GenerateMakefile(project, {"main.c", "util.c"}, dir_ + "/Makefile", &message)) << message;
  std::string makefile = Read(dir_ + "/Makefile");
  std::string main_rule = RuleOf(makefile, "Debug/main.obj");
  EXPECT_TRUE(Contains(main_rule, " shared.h")) << makefile;
  EXPECT_TRUE(Contains(main_rule, kBin + "/include/system.h")) << makefile;
  EXPECT_FALSE(Contains(RuleOf(makefile, "Debug/util.obj"), "shared.h")) << makefile;

  // Sources written well before the build, outputs made well before the
  // edit: no two times fall in the same second.
  for (const char* input : {"/main.c", "/util.c", "/shared.h", "/demo.Debug.cfg"}) TouchLater(dir_ + input, -100);
  ASSERT_EQ(0, Make("all", &out).exit_code) << out;
  ASSERT_TRUE(platform::FileExists(dir_ + "/Debug/demo.hex")) << out;
  ASSERT_EQ(0, Make("all", &out).exit_code) << out;
  EXPECT_EQ("", out);

  for (const char* made : {"/Debug/main.obj", "/Debug/util.obj", "/Debug/demo.hex"}) TouchLater(dir_ + made, -50);
  Write(dir_ + "/shared.h", "#define N 7\n");
  ASSERT_EQ(0, Make("all", &out).exit_code) << out;
  EXPECT_TRUE(Contains(out, "ardix++_pic18 main.c")) << out;
  EXPECT_FALSE(Contains(out, "ardix++_pic18 util.c")) << out;
  EXPECT_GT(ModifiedAt(dir_ + "/Debug/main.obj"), ModifiedAt(dir_ + "/Debug/util.obj"));
  EXPECT_GT(ModifiedAt(dir_ + "/Debug/demo.hex"), ModifiedAt(dir_ + "/Debug/util.obj"));
}

// An object folder in the compiler's Extra options: the folder the
// plug-in reports, the one the makefile names and the one the compiler
// writes are the same, so linking finds the objects.
TEST_F(ArdixppBuildTest, AnObjectFolderOfTheUsersOwnIsWhereTheObjectsGo) {
  plughost::ToolProject project = Project("-obj out");
  const std::vector<std::string> objects{"out/main.obj", "out/util.obj"};
  EXPECT_EQ(objects, host_.OutputFiles(0, project, {"main.c", "util.c"}));

  Write(dir_ + "/out/keep", "");
  plughost::ToolCommand compile = host_.CommandFor(0, project, {"main.c", "util.c"}, 60);
  ASSERT_TRUE(compile.made) << compile.message;
  EXPECT_EQ(objects, compile.outputs);
  EXPECT_TRUE(Contains(compile.command, " -obj out ")) << compile.command;
  EXPECT_FALSE(Contains(compile.command, "-obj Debug")) << compile.command;
  EXPECT_TRUE(Contains(compile.command, " -d _DEBUG")) << compile.command;
  for (const std::string& object : objects) {
    plughost::ToolCommand one = host_.CommandFor(0, project, {object.substr(4, object.size() - 8) + ".c"}, 60);
    plughost::ToolRunResult run = host_.Run(one.command, project, one.time_limit);
    ASSERT_TRUE(run.ok) << run.error << "\n" << one.command;
    EXPECT_TRUE(platform::FileExists(dir_ + "/" + object)) << object;
  }
  EXPECT_FALSE(platform::FileExists(dir_ + "/Debug/main.obj"));
  plughost::ToolCommand link = host_.CommandFor(1, project, compile.outputs, 60);
  plughost::ToolRunResult linked = host_.Run(link.command, project, link.time_limit);
  ASSERT_TRUE(linked.ok) << linked.error << "\n" << link.command;
  EXPECT_TRUE(platform::FileExists(dir_ + "/Debug/demo.hex"));

  // The same through the makefile, from a clean folder.
  platform::RunProgram({"/bin/rm", "-rf", dir_ + "/out", dir_ + "/Debug"}, 10000);
  std::string message, out;
  ASSERT_TRUE(host_.GenerateMakefile(project, {"main.c", "util.c"}, dir_ + "/Makefile", &message)) << message;
  std::string makefile = Read(dir_ + "/Makefile");
  EXPECT_TRUE(Contains(RuleOf(makefile, "out/main.obj"), "main.c")) << makefile;
  EXPECT_EQ(0u, RuleOf(makefile, "Debug/demo.hex").rfind("Debug/demo.hex: out/main.obj out/util.obj", 0)) << makefile;
  ASSERT_EQ(0, Make("all", &out).exit_code) << out;
  for (const std::string& object : objects) EXPECT_TRUE(platform::FileExists(dir_ + "/" + object)) << object;
  EXPECT_FALSE(platform::FileExists(dir_ + "/Debug/main.obj"));
  EXPECT_TRUE(platform::FileExists(dir_ + "/Debug/demo.hex")) << out;
}

}  // namespace
