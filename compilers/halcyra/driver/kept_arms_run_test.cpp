// The real compilers with the arm records of earlier compiles: the first
// compile writes them, a later one passes the system header's untaken arms
// over on them, and the object is the same bytes as without any record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver_test_support.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

// Products, quotients and shifts of several widths, signed and not: the
// operator templates with most arms.
const char kProgram[] =
    "unsigned char a;\nsigned char c;\nunsigned int x;\nint i;\nunsigned long l;\nlong s;\n"
    "void main(void) {\n"
    "  a = a * 7; x = x * a; i = i / c; l = l * x; s = s / i;\n"
    "  x = x % 10; l = l >> 3; i = i << 2; a = a / 3; s = s * 1000;\n"
    "}\n";

// The errors and warnings of a compile.
std::string Said(const std::string& output) {
  std::string said;
  for (const std::string& line : MessageLines(output)) said += line + "\n";
  return said;
}

struct Compiled {
  int exit_code = -1;
  std::string object;
  std::string messages;
};

// One compile of the program in `folder`, with the records under `cache`
// (none at all for an empty cache: no cache folder can be had).
Compiled Compile(const std::string& compiler, const std::string& device, const std::string& folder,
                 const std::string& cache) {
  platform::DeleteFile(folder + "/prog.obj");
  CompilerRun run = RunProgramIn(
      {"/usr/bin/env", "XDG_CACHE_HOME=" + cache, cache.empty() ? "HOME=" : "HOME=" + cache,
       kBin + "/" + compiler, "-t", device, "prog.c"},
      folder);
  return {run.exit_code, ReadFile(folder + "/prog.obj"), Said(run.out + run.err)};
}

TEST(KeptArmRecords, LaterCompilesGiveTheSameObject) {
  const struct {
    const char* compiler;
    const char* device;
  } targets[] = {{"halcyra_pic18", "PIC18F452"}, {"halcyra_pic16", "PIC16F877A"}};
  for (const auto& target : targets) {
    SCOPED_TRACE(target.compiler);
    const std::string folder = MakeFolder(std::string("kept_arms/") + target.compiler);
    const std::string cache = folder + "/cache";
    WriteFile(folder + "/prog.c", kProgram);
    const Compiled plain = Compile(target.compiler, target.device, folder, "");
    ASSERT_EQ(plain.exit_code, 0) << plain.messages;
    ASSERT_FALSE(plain.object.empty());
    const Compiled first = Compile(target.compiler, target.device, folder, cache);
    const CompilerRun kept =
        RunProgramIn({"/bin/sh", "-c", "cat cache/tarvix/halcyra/*.arms"}, folder);
    EXPECT_TRUE(Contains(kept.out, "tarvix halcyra arm records 1\n")) << kept.out;
    EXPECT_FALSE(Contains(kept.out, "\nend 0 ")) << "no arm was kept";
    const Compiled later = Compile(target.compiler, target.device, folder, cache);
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(later.exit_code, 0);
    EXPECT_TRUE(first.object == plain.object) << "the first compile's object differs";
    EXPECT_TRUE(later.object == plain.object) << "a later compile's object differs";
    EXPECT_EQ(later.messages, plain.messages);
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
