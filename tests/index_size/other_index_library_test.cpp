// A program compiled for one array index size and linked against the
// run-time library built for the other: the linker leaves that library's
// members out, so the routines the program calls stay unresolved; each such
// error is followed by a note naming the library that defines the routine
// for the other index size. A routine no library defines gets no note, and
// the library of the right index size links without one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

const std::string kBin = TARVIX_BIN_DIR;
const std::string kUnresolved = "Error: Unresolved external symbol, function:";

// A signed char times an unsigned char and a division of chars: calls of
// run-time routines on the 14-bit core; `missing` is defined nowhere.
const char kProgram[] =
    "#include <system.h>\n"
    "unsigned char res[16] @ 0x100;\n"
    "signed char a = -3;\nunsigned char b = 7;\n"
    "void missing(void);\n"
    "void main(void)\n{\n    res[0] = a * b;\n    res[1] = b / (unsigned char)(a + 5);\n"
    "    MISSING\n}\n";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

struct Link {
  int code;
  std::string output;
};

// Compiles the program with -idx `object_index` and links it with -idx
// `object_index` against the library folder `library_folder`.
Link CompileAndLink(const std::string& name, int object_index, const std::string& library_folder,
                    bool call_missing) {
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, "other_index_" + name + "_" + std::to_string(::getpid()));
  std::string source = kProgram;
  source.replace(source.find("MISSING"), 7, call_missing ? "missing();" : "");
  EXPECT_TRUE(platform::WriteFileAtomically(folder + "/main.c", source));
  const std::string idx = std::to_string(object_index);
  oracle::ToolRun compiled = oracle::RunIn(
      folder, {kBin + "/ardix_pic16", "-t", "PIC16F877A", "-idx", idx, "main.c"}, "compile.txt");
  EXPECT_EQ(compiled.code, 0) << compiled.output;
  oracle::ToolRun linked = oracle::RunIn(folder, {kBin + "/lintrel_picmicro", "-t", "PIC16F877A", "-idx", idx,
                                                  "-ld", library_folder, "libc.pic16.lib", "main.obj", "-p",
                                                  "main"},
                                         "link.txt");
  return {linked.code, linked.output};
}

// Every unresolved routine of the run-time library is followed by its note;
// returns how many were.
int ExpectNotesAfterUnresolved(const std::string& output, int library_index, int link_index,
                               const std::string& unnoted) {
  const std::vector<std::string> lines = Lines(output);
  int noted = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].compare(0, kUnresolved.size(), kUnresolved) != 0) continue;
    const std::string name = lines[i].substr(kUnresolved.size());
    const std::string next = i + 1 < lines.size() ? lines[i + 1] : "";
    if (name == unnoted) {
      EXPECT_NE(next.compare(0, 5, "note:"), 0) << output;
      continue;
    }
    EXPECT_EQ(next, "note: 'libc.pic16.lib' defines '" + name + "' for index size " +
                        std::to_string(library_index) + "; this link uses index size " +
                        std::to_string(link_index))
        << output;
    ++noted;
  }
  // Once per routine, however many calls it has.
  size_t notes = 0;
  for (const std::string& line : lines)
    if (line.compare(0, 5, "note:") == 0) ++notes;
  EXPECT_EQ(notes, size_t(noted)) << output;
  return noted;
}

TEST(OtherIndexLibrary, WideIndexObjectAgainstTheNarrowLibraryIsExplained) {
  const Link link = CompileAndLink("wide", 2, kBin + "/lib", true);
  EXPECT_NE(link.code, 0) << link.output;
  EXPECT_GE(ExpectNotesAfterUnresolved(link.output, 1, 2, "missing"), 2);
  EXPECT_NE(link.output.find(kUnresolved + "missing\n"), std::string::npos) << link.output;
}

TEST(OtherIndexLibrary, NarrowIndexObjectAgainstTheWideLibraryIsExplained) {
  const Link link = CompileAndLink("narrow", 1, kBin + "/lib/large", false);
  EXPECT_NE(link.code, 0) << link.output;
  EXPECT_GE(ExpectNotesAfterUnresolved(link.output, 2, 1, ""), 2);
}

TEST(OtherIndexLibrary, TheLibraryOfTheRightIndexSizeLinksWithoutANote) {
  for (int index : {1, 2}) {
    SCOPED_TRACE(index);
    const Link link = CompileAndLink("right" + std::to_string(index), index,
                                     kBin + (index == 2 ? "/lib/large" : "/lib"), false);
    EXPECT_EQ(link.code, 0) << link.output;
    EXPECT_EQ(link.output.find("note:"), std::string::npos) << link.output;
  }
}

}  // namespace
}  // namespace tarvix
