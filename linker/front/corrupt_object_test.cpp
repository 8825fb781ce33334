// Corrupted objects on the user's road: the object of a real compile, its
// image changed in a few bytes (or cut short) from a seed, linked with the
// core's run-time library. Whatever the damage, the linker ends by itself,
// blames the input and not itself, names the file once, and leaves no
// output of its own or of an earlier run behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "container/object_envelope.h"
#include "container/object_key.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

using oracle::RunIn;
using oracle::ToolRun;

const std::string kBin = TARVIX_BIN_DIR;

// Variables, members, arrays, a string in ROM, calls, loops, labels and a
// jump: every kind of reference an object holds.
const char kProgram[] =
    "#include <system.h>\n"
    "struct pair { unsigned char lo; int hi; };\n"
    "struct pair table[3];\n"
    "rom char *text = \"corrupt\";\n"
    "unsigned char res[4] @ 0x100;\n"
    "int twice(int v) { return v + v; }\n"
    "unsigned char pick(unsigned char n)\n"
    "{\n"
    "    if (n > 2) goto out;\n"
    "    return table[n].lo;\n"
    "out:\n"
    "    return text[n & 3];\n"
    "}\n"
    "void main(void)\n"
    "{\n"
    "    unsigned char i;\n"
    "    for (i = 0; i < 3; i++) { table[i].lo = i; table[i].hi = twice(i); }\n"
    "    res[0] = pick(1);\n"
    "    res[1] = pick(5);\n"
    "    switch (res[0]) { case 1: res[2] = 7; break; case 2: res[2] = 9; break; default: res[2] = 0; }\n"
    "    while (1) {\n"
    "        asm clrwdt\n"
    "    }\n"
    "}\n";

const char* const kOutputs[] = {".hex", ".asm", ".lst", ".cof", ".tree", ".stat", ".casm", ".map"};

// What a damaged name, address, size or parameter number of a record that
// still reads well gives: the link fails on the program, not on the file.
const char* const kProgramFaults[] = {
    "Error: Duplicate global var:",
    "Error: Unresolved external",
    "Error: Failed to resolve external:",
    "Error: Failed to reserve fixed address memory for:",
    "Error: function and prototype differ in return type:",
    "Error: No remaining RAM block",
    "Function arg not found:",
    "Couldn't find function/label by name:",
    "Error: Memory allocation failed",
    "crosses RAM banks",
};

// One damage of the image, drawn from the seed alone.
std::string Mutated(const std::string& image, uint32_t seed) {
  std::mt19937 random(seed);
  std::string bytes = image;
  // The magic stays, so that the damage reaches the sections.
  auto at = [&]() { return 5 + random() % (bytes.size() - 5); };
  switch (random() % 6) {
    case 0: bytes[at()] = static_cast<char>(random()); break;
    case 1: bytes[at()] = static_cast<char>(random() % 20); break;  // tags, modes, small counts
    case 2: bytes[at()] ^= static_cast<char>(1u << (random() % 8)); break;
    case 3:  // an id or a count
      for (size_t n = 0, first = at(); n < 4 && first + n < bytes.size(); ++n)
        bytes[first + n] = static_cast<char>(random());
      break;
    case 4: bytes.resize(at()); break;
    default:
      for (int n = 0; n < 3; ++n) bytes[at()] = static_cast<char>(random());
      break;
  }
  return bytes;
}

// A compiler, its core and the core's library; each writes other records.
struct Core {
  const char* compiler;
  const char* device;
  const char* library;
};

class CorruptObject : public ::testing::TestWithParam<Core> {};

TEST_P(CorruptObject, IsReportedAsABadInputFile) {
  const Core& core = GetParam();
  // The object names its source and the system header by their paths, the
  // header's in the compiler's folder: compiled in one place for every
  // build tree, by a copy of the compiler that reads this tree's headers
  // there, the object is the same in every checkout, wherever it lies, and
  // so is the damage a seed makes. Runs from other trees wait their turn.
  const int lock = open("/tmp/tarvix-corrupt-object.lock", O_CREAT | O_RDWR, 0666);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(0, flock(lock, LOCK_EX));
  struct Unlock {
    int fd;
    ~Unlock() { close(fd); }
  } unlock{lock};
  const std::string stage = oracle::FreshFolder("/tmp", "tarvix-corrupt-object");
  const std::string folder = stage + "/work";
  namespace fs = std::filesystem;
  fs::create_directories(stage + "/bin");
  fs::create_directories(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(kBin)) {
    const std::string name = entry.path().filename().string();
    const fs::path to = fs::path(stage) / "bin" / name;
    if (name == core.compiler || name == "pp")
      fs::copy_file(entry.path(), to);
    else if (name == "include" || name == "config" || name == "lib" || entry.path().extension() == ".so")
      fs::create_symlink(entry.path(), to);
  }
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/prog.c", kProgram));
  const ToolRun compiled = RunIn(folder, {stage + "/bin/" + core.compiler, "-t", core.device, "prog.c"}, "compile.txt");
  ASSERT_EQ(0, compiled.code) << compiled.output;
  std::string file, key, error, image;
  ASSERT_TRUE(platform::ReadWholeFile(folder + "/prog.obj", &file));
  ASSERT_TRUE(container::ReadObjectKey(&key, &error)) << error;
  size_t offset = 0;
  uint16_t version = 0;
  ASSERT_EQ(container::EnvelopeStatus::kImage, container::ReadNextContainer(file, &offset, key, &image, &version));

  const std::vector<std::string> link = {kBin + "/lintrel_picmicro", "-t", core.device, "-ld", kBin + "/lib/",
                                         core.library, "bad.obj", "-p", "bad"};
  // The object as compiled links.
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/bad.obj", file));
  const ToolRun good = RunIn(folder, link, "link.txt");
  ASSERT_EQ(0, good.code) << good.output;

  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    // A few containers cut short as they lie in the file; the rest damaged
    // inside the image and enciphered again.
    const std::string object = seed % 50 == 0 ? file.substr(0, 12 + (seed * 7) % (file.size() - 12))
                                              : container::EncodeContainer(Mutated(image, seed), key);
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/bad.obj", object));
    for (const char* suffix : kOutputs) ASSERT_TRUE(platform::WriteFileAtomically(folder + "/bad" + suffix, "stale"));
    const ToolRun run = RunIn(folder, link, "link.txt");
    const std::string& out = run.output;
    SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + out);
    ASSERT_TRUE(run.code == 0 || run.code == 254);
    for (const char* text : {"Internal Error", "Unexpected program termination", "Sanitizer", "runtime error:"})
      EXPECT_EQ(std::string::npos, out.find(text)) << text;
    if (run.code == 0) continue;
    for (const char* suffix : kOutputs) EXPECT_FALSE(platform::FileExists(folder + "/bad" + suffix)) << suffix;
    const size_t named = out.find("bad.obj");
    if (named != std::string::npos) {
      EXPECT_EQ(std::string::npos, out.find("bad.obj", named + 1)) << "named more than once";
    } else {
      bool program_fault = false;
      for (const char* text : kProgramFaults) program_fault = program_fault || out.find(text) != std::string::npos;
      EXPECT_TRUE(program_fault) << "the file is not named";
    }
    if (::testing::Test::HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cores, CorruptObject,
                         ::testing::Values(Core{"ardix++_pic18", "PIC18F452", "libc.pic18.lib"},
                                           Core{"ardix_pic16", "PIC16F877A", "libc.pic16.lib"},
                                           Core{"ardix_pic16", "PIC16F1825", "libc.pic16x.lib"}),
                         [](const ::testing::TestParamInfo<Core>& info) {
                           std::string name = std::string(info.param.compiler) + "_" + info.param.device;
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace tarvix
