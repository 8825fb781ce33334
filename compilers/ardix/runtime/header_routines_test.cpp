// The arithmetic routines the compilers call are the ones ardix.h declares
// for the core (the generated code finds its routine among the unit's
// declarations by name and parameter types), so each of them must have its
// body in the core's library of both index sizes: an -idx 2 program links
// with bin/lib/large, an -idx 1 one with bin/lib.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "container/object_key.h"
#include "linker/front/object_reader.h"
#include "linker/model/file_path.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "platform/platform.h"

namespace tarvix {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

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

class HeaderRoutines : public linker::LinkTest {
 protected:
  // The functions with a body the linker takes from the library when it
  // links with `index_size`.
  std::set<std::string> DefinedIn(const std::string& library, int index_size, int core) {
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
      if (!f->no_body) names.insert(f->name);
    return names;
  }
};

TEST_F(HeaderRoutines, EveryDeclaredRoutineHasItsBodyInEachLibrary) {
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
      const std::set<std::string> defined = DefinedIn(path, index_size, core.core);
      for (const std::string& routine : core.routines)
        EXPECT_EQ(defined.count(routine), 1u) << path << ": " << routine;
    }
  }
}

}  // namespace
}  // namespace tarvix
