// Test helpers: the compilers as programs in folders of their own, where a
// test decides what pp and drovex_client are, and in-process runs with the
// console captured.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <sstream>
#include <vector>

#include "grammar/parse_unit.h"
#include "driver/job.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "platform/platform.h"

namespace tarvix {
namespace halcyra {
namespace testing_support {

const std::string kBin = TARVIX_BIN_DIR;

inline std::string MakeFolder(const std::string& name) {
  std::string dir = std::string(TARVIX_TEST_TMP) + "/halcyra_driver/" + name;
  platform::RunProgram({"/bin/rm", "-rf", dir}, 5000);
  platform::RunProgram({"/bin/mkdir", "-p", dir}, 5000);
  return dir;
}

inline std::string TestFolder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return MakeFolder(name);
}

inline void WriteFile(const std::string& path, const std::string& text) {
  ASSERT_TRUE(platform::WriteFileAtomically(path, text)) << path;
}

inline void WriteScript(const std::string& path, const std::string& body) {
  WriteFile(path, "#!/bin/sh\n" + body + "\n");
  chmod(path.c_str(), 0755);
}

inline std::string ReadFile(const std::string& path) {
  std::string text;
  platform::ReadWholeFile(path, &text);
  return text;
}

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The error and warning lines of a compiler's output, in order.
inline std::vector<std::string> MessageLines(const std::string& output) {
  std::vector<std::string> messages;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (Contains(line, "error: ") || Contains(line, "warning: ")) messages.push_back(line);
  return messages;
}

// A copy of a compiler in folder/bin, with the build's device data, its
// library and include folder beside it, and pp only when the test makes one.
inline std::string CopyCompiler(const std::string& folder, const std::string& name) {
  std::string bin = folder + "/bin";
  platform::RunProgram({"/bin/mkdir", "-p", bin}, 5000);
  platform::RunProgram({"/bin/cp", kBin + "/" + name, bin + "/" + name}, 5000);
  for (const char* shared : {"config", "libtgx.so", "include"})
    platform::RunProgram({"/bin/ln", "-s", kBin + "/" + shared, bin + "/" + shared}, 5000);
  return bin + "/" + name;
}

// A fake pp: logs its arguments, one a line and "--" after each run, to
// folder/pp.log, then runs body (with $out the -o file).
inline void WriteFakePp(const std::string& folder, const std::string& body) {
  // The whole record goes to the log in one write: workers run pp side by
  // side, and line-by-line appends would interleave their records.
  WriteScript(folder + "/bin/pp",
              "record=$(printf '%s\\n' \"$0\" \"$@\"; printf -- '--')\n"
              "printf '%s\\n' \"$record\" >> '" + folder + "/pp.log'\n"
              "out=''; prev=''\n"
              "for a in \"$@\"; do [ \"$prev\" = -o ] && out=\"$a\"; prev=\"$a\"; done\n" +
                  body);
}

struct CompilerRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

inline CompilerRun RunProgramIn(const std::vector<std::string>& argv, const std::string& folder) {
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/stdout.txt";
  options.stderr_path = folder + "/stderr.txt";
  // The limit only catches a compiler that hangs: under the whole suite's
  // load a long compile takes many times its time on an idle machine.
  platform::ProcessResult result = platform::RunProgram(argv, 600000, options);
  CompilerRun run;
  EXPECT_EQ(result.outcome, platform::ProcessOutcome::Exited) << result.error;
  run.exit_code = result.exit_code;
  run.out = ReadFile(options.stdout_path);
  run.err = ReadFile(options.stderr_path);
  platform::DeleteFile(options.stdout_path);
  platform::DeleteFile(options.stderr_path);
  return run;
}

inline CompilerRun RunCompiler(const std::string& program, const std::vector<std::string>& args,
                               const std::string& folder) {
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgramIn(argv, folder);
}

// A fresh in-process run: default settings, no messages, the build's
// program folder.
inline void ResetRun(const ProgramVariant& program = Pic18Variant()) {
  reset_settings(program);
  reset_messages();
  abort_flag = false;
  environment() = DriverEnvironment();
  environment().program_folder = kBin;
  forget_target_map();
}

}  // namespace testing_support
}  // namespace halcyra
}  // namespace tarvix
