// A run's objects are the same bytes whatever the number of workers and
// from one run to the next: each file takes its ids from a range of its
// own, whichever worker compiles it and whatever the others do meanwhile.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace halcyra {
namespace {

// Programs with overloads, a template, statics, interrupts, recursion, rom
// strings, a switch and initialisers.
const char* const kNames[] = {"overloads", "interrupts", "recursion", "rom_strings", "switch",
                              "initialisers"};

std::string SourceText(const std::string& name) {
  const char* folders[] = {"/compilers/halcyra/object/testdata/", "/tests/programs/",
                           "/tests/results/"};
  std::string text;
  for (const char* folder : folders)
    if (platform::ReadWholeFile(std::string(TARVIX_SOURCE_DIR) + folder + name + ".c", &text))
      return text;
  ADD_FAILURE() << "no source " << name;
  return text;
}

// The raw bytes of each object of one run over every file.
std::map<std::string, std::string> RunObjects(const char* workers, int run) {
  std::map<std::string, std::string> objects;
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, std::string("halcyra-bytes") + workers + "-" + std::to_string(run));
  std::vector<std::string> command = {std::string(TARVIX_BIN_DIR) + "/halcyra_pic18", "-t",
                                      "PIC18F452", workers};
  for (const char* name : kNames) {
    EXPECT_TRUE(platform::WriteFileAtomically(folder + "/" + name + ".c", SourceText(name)));
    command.push_back(std::string(name) + ".c");
  }
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/out.txt";
  options.stderr_to_stdout = true;
  const platform::ProcessResult result = platform::RunProgram(command, 300000, options);
  std::string text;
  platform::ReadWholeFile(folder + "/out.txt", &text);
  EXPECT_EQ(result.exit_code, 0) << text;
  for (const char* name : kNames) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(folder + "/" + name + ".obj", &bytes)) << name;
    objects[name] = bytes;
  }
  return objects;
}

TEST(WorkerBytes, OneWorkerAndEightWriteTheSameBytesRunAfterRun) {
  const std::map<std::string, std::string> first = RunObjects("-s1", 1);
  const struct {
    const char* workers;
    int run;
  } others[] = {{"-s1", 2}, {"-s8", 1}, {"-s8", 2}};
  for (const auto& other : others) {
    const std::map<std::string, std::string> objects = RunObjects(other.workers, other.run);
    for (const char* name : kNames) {
      ASSERT_FALSE(first.at(name).empty()) << name;
      EXPECT_TRUE(objects.at(name) == first.at(name))
          << name << ".obj differs between -s1 and " << other.workers << " (run " << other.run
          << ")";
    }
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
