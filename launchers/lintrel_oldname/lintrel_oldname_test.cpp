/*
 * Runs the built forwarder as a real process and checks its exit code, its output and the command
 * line that reaches the linker. Each case works in a folder of its own, where RunProgramIn sends
 * both output streams to files and reads them back into a ProgramRun. One test puts a stub linker
 * beside a copy of the forwarder and reads the stub's runs.log; the other compares a direct run of
 * the built linker with a forwarded one.
 */
#include "lintrel_oldname.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace {

namespace fs = std::filesystem;
namespace platform = tarvix::platform;
using tarvix::oracle::ReadText;

// The last newline comes from the std::endl in run_renamed_linker; the comparison is exact, so
// both texts have to change together.
const char kNotice[] =
    "Linker executable was renamed to lintrel_picmicro\n"
    "If you see this dialog this means that you still\n"
    "try to use the old linker name.\n";

struct ProgramRun {
  int code = -1;
  std::string out, err;
};

ProgramRun RunProgramIn(const std::string& folder, const std::vector<std::string>& argv) {
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/out.txt";
  options.stderr_path = folder + "/err.txt";
  platform::ProcessResult result = platform::RunProgram(argv, 120000, options);
  EXPECT_EQ(platform::ProcessOutcome::Exited, result.outcome) << result.error;
  return {result.exit_code, ReadText(folder + "/out.txt"), ReadText(folder + "/err.txt")};
}

std::string Folder(const char* name) {
  return tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/lintrel_oldname_test", name);
}

std::string Stub() { return fs::path(TARVIX_BIN_DIR).parent_path().string() + "/tests/launcher_stub"; }

TEST(LintrelOldname, ForwardsToTheStubLinkerBesideIt) {
  const struct {
    const char* name;
    bool linker_there;
    const char* exit_file;  // what the stub linker is told to end with
    std::vector<std::string> arguments;
    const char* runs;
    // An empty `runs` means that the stub never ran: without arguments the forwarder stops after
    // the notice, and without a linker it ends with 156. The empty argument in "forwarded" has to
    // survive as two tabs in a row.
    int code;
  } cases[] = {
      {"no_arguments", true, nullptr, {}, "", 0},
      {"forwarded", true, "0", {"/ld", "lib dir", "-t", "PIC18F452", "", "a.obj"},
       "lintrel_picmicro\t/ld\tlib dir\t-t\tPIC18F452\t\ta.obj\n", 0},
      {"status", true, "7", {"a.obj"}, "lintrel_picmicro\ta.obj\n", 7},
      {"status_254", true, "254", {"a.obj"}, "lintrel_picmicro\ta.obj\n", 254},
      {"no_linker", false, nullptr, {"a.obj"}, "", lintrel_oldname::kNotStartedCode},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = Folder(c.name);
    // The forwarder looks for the linker in its own folder, so a copy is run here; in the build
    // folder the real linker would answer.
    fs::copy_file(std::string(TARVIX_BIN_DIR) + "/lintrel_oldname", dir + "/lintrel_oldname");
    if (c.linker_there) fs::copy_file(Stub(), dir + "/lintrel_picmicro");
    // The stub adds ".exit" to its own path, so the file carries the name of the copy. Without it
    // the stub ends with 0.
    if (c.exit_file) std::ofstream(dir + "/lintrel_picmicro.exit") << c.exit_file;
    std::vector<std::string> argv{dir + "/lintrel_oldname"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    ProgramRun run = RunProgramIn(dir, argv);
    EXPECT_EQ(c.code, run.code);
    EXPECT_EQ(kNotice, run.err);
    EXPECT_EQ(c.runs, ReadText(dir + "/runs.log"));
  }
}

// The linker of the build tree answers through the forwarder exactly as it
// answers a direct run.
TEST(LintrelOldname, StatusOfTheRealLinker) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int code;
  } cases[] = {
      {"usage", {"-h"}, 1},
      {"malformed_object", {"-t", "PIC18F452", "bad.obj"}, 254},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = Folder(c.name);
    std::ofstream(dir + "/bad.obj") << "this is not an object file\n";
    std::vector<std::string> direct{std::string(TARVIX_BIN_DIR) + "/lintrel_picmicro"};
    std::vector<std::string> forwarded{std::string(TARVIX_BIN_DIR) + "/lintrel_oldname"};
    direct.insert(direct.end(), c.arguments.begin(), c.arguments.end());
    forwarded.insert(forwarded.end(), c.arguments.begin(), c.arguments.end());
    ProgramRun expected = RunProgramIn(dir, direct);
    ProgramRun run = RunProgramIn(dir, forwarded);
    // The direct run is held to a fixed code first, so that two equally wrong runs cannot pass.
    EXPECT_EQ(c.code, expected.code);
    EXPECT_EQ(expected.code, run.code);
    EXPECT_EQ(expected.out, run.out);
    // The notice is written before the linker starts, so it precedes the linker's own messages.
    EXPECT_EQ(kNotice + expected.err, run.err);
  }
}

}  // namespace
