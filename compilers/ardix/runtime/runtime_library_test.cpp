// The installed library files and headers: what the linker reads from each
// library, and the headers the IDE lists for a PIC18 project, used by a
// program through system.h.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "container/object_key.h"
#include "linker/front/object_reader.h"
#include "linker/model/file_path.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

const char* const kRoutines[] = {"__mul_8_8",  "__mul_16_16",    "__mul_32_32",      "__div_8_8",
                                 "__div_16_16", "__div_32_32",    "__rem_8_8",        "__rem_16_16",
                                 "__rem_32_32", "___heap_init",   "alloc",            "free",
                                 "___heap_compact", "___get_heap_info"};

class LibraryFile : public linker::LinkTest {
 protected:
  // The functions the linker takes from a library when it links with
  // `index_size` (with `bodies_only`, those with a body); members of
  // another index size are skipped.
  std::set<std::string> FunctionsRead(const std::string& library, int index_size,
                                      int core = linker::kPic18, bool bodies_only = false) {
    Reset(core);
    linker::Settings().array_index_size = uint16_t(index_size);
    std::string key, error;
    EXPECT_TRUE(container::ReadObjectKey(&key, &error)) << error;
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(library, &bytes)) << library;
    linker::CObjProgram program;
    linker::CObjReader reader(program, key);
    EXPECT_TRUE(reader.ReadObjectContainer(bytes, linker::MakeFilePath(library), true)) << library;
    std::set<std::string> names;
    for (const linker::CObjFunction* f : program.functions)
      if (!bodies_only || !f->no_body) names.insert(f->name);
    return names;
  }
};

TEST_F(LibraryFile, EachIndexSizeHasEveryRoutine) {
  const struct {
    std::string path;
    int index_size;
  } kLibraries[] = {{kBin + "/lib/libc.pic18.lib", 1}, {kBin + "/lib/large/libc.pic18.lib", 2}};
  for (const auto& library : kLibraries) {
    std::set<std::string> names = FunctionsRead(library.path, library.index_size);
    for (const char* routine : kRoutines) EXPECT_EQ(names.count(routine), 1u) << library.path << ": " << routine;
    // Linked with the other index size, the linker takes nothing from it.
    EXPECT_TRUE(FunctionsRead(library.path, 3 - library.index_size).empty()) << library.path;
  }
}

// The 14-bit libraries of both cores and index sizes hold the products of
// every width and sign, division and remainder, and the heap.
TEST_F(LibraryFile, The14BitLibrariesHaveEveryRoutine) {
  const char* const kRoutines14[] = {
      "__mul_8_8__8",  "__mul_8s_8s",   "__mul_8s_8u",   "__mul_8u_8u",   "__mul_16s_16s__16",
      "__mul_16s_16u__16", "__mul_16u_16u__16", "__mul_16s_16s", "__mul_16s_16u", "__mul_16u_16u",
      "__mul_32s_32s", "__mul_32u_32u", "__div_8_8", "__div_16_16", "__div_32_32", "__rem_8_8",
      "__rem_16_16",   "__rem_32_32",   "___heap_init",  "alloc",         "free",
      "___heap_compact", "___get_heap_info"};
  const struct {
    std::string path;
    int index_size;
    int core;
  } kLibraries[] = {{kBin + "/lib/libc.pic16.lib", 1, linker::kPic16},
                    {kBin + "/lib/large/libc.pic16.lib", 2, linker::kPic16},
                    {kBin + "/lib/libc.pic16x.lib", 1, linker::kPic16Ext},
                    {kBin + "/lib/large/libc.pic16x.lib", 2, linker::kPic16Ext}};
  for (const auto& library : kLibraries) {
    std::set<std::string> names = FunctionsRead(library.path, library.index_size, library.core);
    for (const char* routine : kRoutines14)
      EXPECT_EQ(names.count(routine), 1u) << library.path << ": " << routine;
    EXPECT_TRUE(FunctionsRead(library.path, 3 - library.index_size, library.core).empty()) << library.path;
  }
}

// The IDE lists system.h, the device header, ardix.h and the family header
// of a PIC18 target from the include folder.
TEST(RuntimeHeaders, ThePic18F452CandidatesExist) {
  for (const char* header : {"system.h", "pic18F452.h", "ardix.h", "ardixpic18.h", "ardixpic16.h"})
    EXPECT_TRUE(platform::FileExists(kBin + "/include/" + header)) << header;
}

// A program that begins as the IDE's new source does sees the library's
// declarations and the target's registers, for both families.
TEST(RuntimeHeaders, SystemHeaderDeclaresTheLibraryAndTheDevice) {
  const struct {
    const char* compiler;
    const char* target;
  } kCases[] = {{"ardix++_pic18", "PIC18F452"}, {"ardix++_pic16", "PIC16F877A"}};
  for (const auto& c : kCases) {
    std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, std::string("system_header_") + c.target);
    platform::WriteFileAtomically(folder + "/main.c",
                                  "#include <system.h>\n"
                                  "unsigned short a, b, q;\nvoid *p;\n"
                                  "void main()\n{\n    TRISB = 0;\n    PORTB = 1;\n    q = a / b;\n"
                                  "    p = alloc(4);\n    free(p);\n    delay_ms(10);\n}\n");
    platform::ProcessOptions options;
    options.working_folder = folder;
    options.stdout_path = folder + "/out.txt";
    options.stderr_to_stdout = true;
    platform::ProcessResult result =
        platform::RunProgram({kBin + "/" + c.compiler, "-t", c.target, "main.c"}, 60000, options);
    std::string output;
    platform::ReadWholeFile(folder + "/out.txt", &output);
    EXPECT_EQ(result.exit_code, 0) << c.compiler << "\n" << output;
    EXPECT_EQ(output.find("error"), std::string::npos) << c.compiler << "\n" << output;
  }
}

// The "__mul_", "__div_" and "__rem_" routines ardix.h declares for the
// 14-bit cores (`pic16`) or for PIC18: the lines under "#ifdef _PIC16", or
// under its "#else", and those outside it.
std::set<std::string> DeclaredRoutines(bool pic16) {
  std::string header;
  EXPECT_TRUE(platform::ReadWholeFile(kBin + "/include/ardix.h", &header));
  std::set<std::string> names;
  enum { kBoth, kPic16, kPic18 } part = kBoth;
  std::istringstream lines(header);
  const std::regex routine("\\b(__(mul|div|rem)_[0-9a-z_]+)\\s*\\(");
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("#ifdef _PIC16", 0) == 0) {
      part = kPic16;
      continue;
    }
    if (part != kBoth && line.rfind("#else", 0) == 0) {
      part = part == kPic16 ? kPic18 : kPic16;
      continue;
    }
    if (part != kBoth && line.rfind("#endif", 0) == 0) {
      part = kBoth;
      continue;
    }
    std::smatch m;
    if ((part == kBoth || (part == kPic16) == pic16) && std::regex_search(line, m, routine)) names.insert(m[1]);
  }
  return names;
}

// The arithmetic routines the compilers call are the ones ardix.h declares
// for the core (the generated code finds its routine among the unit's
// declarations by name and parameter types), so each of them must have its
// body in the core's library of both index sizes: an -idx 2 program links
// with bin/lib/large, an -idx 1 one with bin/lib.
TEST_F(LibraryFile, EveryDeclaredRoutineHasItsBodyInEachLibrary) {
  const std::set<std::string> pic16 = DeclaredRoutines(true), pic18 = DeclaredRoutines(false);
  // The header as the compilers read it: twelve products on the 14-bit
  // cores, three on PIC18, and division and remainder on both.
  EXPECT_EQ(pic16.size(), 18u);
  EXPECT_EQ(pic18.size(), 9u);
  EXPECT_EQ(pic16.count("__mul_8s_8u"), 1u);
  EXPECT_EQ(pic18.count("__mul_16_16"), 1u);
  const struct {
    const char* name;
    int core;
    const std::set<std::string>& routines;
  } kCores[] = {{"libc.pic18.lib", linker::kPic18, pic18},
                {"libc.pic16.lib", linker::kPic16, pic16},
                {"libc.pic16x.lib", linker::kPic16Ext, pic16}};
  for (const auto& core : kCores) {
    for (int index_size : {1, 2}) {
      const std::string path = kBin + (index_size == 2 ? "/lib/large/" : "/lib/") + core.name;
      const std::set<std::string> defined = FunctionsRead(path, index_size, core.core, true);
      for (const std::string& routine : core.routines)
        EXPECT_EQ(defined.count(routine), 1u) << path << ": " << routine;
    }
  }
}

}  // namespace
}  // namespace tarvix
