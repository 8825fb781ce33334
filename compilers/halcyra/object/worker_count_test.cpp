// The objects a compiler run writes do not depend on how many files it
// compiles at once, once the ids are renumbered by first appearance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <vector>

#include "object/image_decoder.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace halcyra {
namespace {

// Reads one object file and returns its text with the ids renumbered, so objects of two runs can
// be compared as strings. The check is an EXPECT because gtest's ASSERT macros cannot stand in a
// function that returns a value; after a failed read the failure is recorded and the text of
// whatever was decoded still goes back to the caller.
std::string Renumbered(const std::string& path) {
  SDecodedImage decoded;
  std::string error;
  EXPECT_TRUE(ReadObjectFile(path, &decoded, &error)) << error;
  return RenumberedText(decoded);
}

// Compiles six one-line files, a.c holding "int a;" and so on, first with -s1 and then with -s8,
// and compares the objects file by file.
TEST(WorkerCount, OneWorkerAndEightWriteEqualObjects) {
  const char* names[] = {"a", "b", "c", "d", "e", "f"};
  std::map<std::string, std::string> objects[2];
  const char* counts[] = {"-s1", "-s8"};
  for (int run = 0; run < 2; ++run) {
    // The count is part of the folder's name (halcyra-objects-s1, halcyra-objects-s8), so the
    // second run neither finds nor overwrites the objects of the first.
    std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, std::string("halcyra-objects") + counts[run]);
    std::vector<std::string> command = {std::string(TARVIX_BIN_DIR) + "/halcyra_pic18",
                                        counts[run]};
    for (const char* name : names) {
      ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + name + ".c",
                                                std::string("int ") + name + ";\n"));
      // A bare file name is enough, because the compiler is started with the folder as its working
      // folder.
      command.push_back(std::string(name) + ".c");
    }
    platform::ProcessOptions options;
    options.working_folder = folder;
    options.stdout_path = folder + "/out.txt";
    options.stderr_to_stdout = true;
    platform::ProcessResult result = platform::RunProgram(command, 120000, options);
    std::string text;
    // The result of this read is not checked: the text only explains a bad exit code in the
    // message below.
    platform::ReadWholeFile(folder + "/out.txt", &text);
    // Fatal, and before the objects are read, so a failed compile shows its own output rather than
    // a row of unreadable objects.
    ASSERT_EQ(result.exit_code, 0) << text;
    for (const char* name : names) objects[run][name] = Renumbered(folder + "/" + name + ".obj");
  }
  for (const char* name : names) EXPECT_EQ(objects[0][name], objects[1][name]) << name;
}

// Files with real code: programs of the shared corpus the compiler takes,
// and our own with overloads, a function template, pragmas, initialisers,
// interrupts, bit fields, statics, recursion and rom strings (global
// initialisers among them, which the link numbers by their ids).
const char* const kCorpus[] = {
    "arithmetic",  "bits",          "bytes",  "call_arguments", "compound",
    "enums",       "initialisers",  "loops",  "muldiv",         "operand_expressions",
    "ptrdiff_div", "ptrdiff_paths", "switch", "wide_index",     "words",
};
// A name may stand in only one of the two lists: all the sources go into one folder and the
// objects into one map by name, so a second use would overwrite the first.
const char* const kOwn[] = {"overloads", "interrupts", "fields", "locals", "recursion",
                            "rom_strings"};

// Looks in the object tests' own testdata first, so a file there hides one of the same name in the
// shared folders.
std::string SourceText(const std::string& name) {
  const std::string own =
      std::string(TARVIX_SOURCE_DIR) + "/compilers/halcyra/object/testdata/" + name + ".c";
  std::string text;
  if (platform::ReadWholeFile(own, &text)) return text;
  const char* folders[] = {"/tests/programs/", "/tests/results/"};
  for (const char* folder : folders)
    if (platform::ReadWholeFile(std::string(TARVIX_SOURCE_DIR) + folder + name + ".c", &text))
      return text;
  // Not fatal, since the function returns a value: the failure is recorded and the caller goes on
  // with the text as it is.
  ADD_FAILURE() << "no source " << name;
  return text;
}

// Each file's dump, its ids renumbered by first appearance.
std::vector<std::string> CanonicalDumps(const std::string& output) {
  std::vector<std::string> dumps;
  const std::string start = "--- DUMP START ---";
  const std::string end = "--- DUMP END ---";
  // The next search starts at the end marker just passed, so each dump is taken once and text
  // between dumps is skipped.
  for (size_t at = output.find(start); at != std::string::npos; at = output.find(start, at)) {
    const size_t stop = output.find(end, at);
    // A dump without its end marker is dropped, which leaves fewer dumps than files and fails the
    // size check in the test.
    if (stop == std::string::npos) break;
    const std::string dump = output.substr(at, stop - at);
    // A fresh map for each dump: the numbering starts again at #1, so it does not depend on which
    // dumps were printed before.
    std::map<std::string, std::string> numbers;
    std::string canonical;
    for (size_t i = 0; i < dump.size();) {
      // Only 0x followed by a hex digit counts as an id; any other text is copied character by
      // character. The cast matters because isxdigit is undefined for a negative char.
      if (dump.compare(i, 2, "0x") == 0 && i + 2 < dump.size() &&
          std::isxdigit(static_cast<unsigned char>(dump[i + 2]))) {
        size_t j = i + 2;
        while (j < dump.size() && std::isxdigit(static_cast<unsigned char>(dump[j]))) ++j;
        // emplace keeps an entry that is already there. With 0x1F, 0x2A, 0x1F in the dump, the
        // first becomes #1, the second #2, and the third finds the first entry and becomes #1
        // again. The key is the spelling, so the same number written differently would count as
        // another id.
        auto found =
            numbers.emplace(dump.substr(i, j - i), "#" + std::to_string(numbers.size() + 1)).first;
        canonical += found->second;
        i = j;
      } else {
        canonical += dump[i++];
      }
    }
    dumps.push_back(canonical);
    at = stop;
  }
  // Sorting takes away the order in which the files' dumps were printed, which may differ between
  // the runs.
  std::sort(dumps.begin(), dumps.end());
  return dumps;
}

// The lines in this order, others between them allowed.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    // The newlines on both sides make this a match of a whole line, so "f" is not found inside a
    // longer one. A line at the very start of the text, with no newline before it, would not
    // match.
    const size_t found = text.find("\n" + line + "\n", at);
    // ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << line << "\n"
                                        << text;
    // Moves just past the leading newline, not past the line: its closing newline may be the
    // leading one of the next match. A line listed twice still has to occur twice.
    at = found + 1;
  }
}

// Runs both lists through the compiler with -dump under each worker count, compares objects and
// dumps, and then checks the content of one dump, as two equal but wrong runs would pass the
// comparison.
TEST(WorkerCount, TwentyFilesWithCodeGiveEqualObjectsAndDumps) {
  std::vector<std::string> names(std::begin(kCorpus), std::end(kCorpus));
  names.insert(names.end(), std::begin(kOwn), std::end(kOwn));
  std::map<std::string, std::string> objects[2];
  std::vector<std::string> dumps[2];
  const char* counts[] = {"-s1", "-s8"};
  for (int run = 0; run < 2; ++run) {
    std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, std::string("halcyra-corpus") + counts[run]);
    std::vector<std::string> command = {std::string(TARVIX_BIN_DIR) + "/halcyra_pic18", "-t",
                                        "PIC18F452", "-dump", counts[run]};
    for (const std::string& name : names) {
      ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + name + ".c", SourceText(name)));
      command.push_back(name + ".c");
    }
    platform::ProcessOptions options;
    options.working_folder = folder;
    options.stdout_path = folder + "/out.txt";
    options.stderr_to_stdout = true;
    platform::ProcessResult result = platform::RunProgram(command, 300000, options);
    std::string text;
    platform::ReadWholeFile(folder + "/out.txt", &text);
    ASSERT_EQ(result.exit_code, 0) << text;
    for (const std::string& name : names)
      objects[run][name] = Renumbered(folder + "/" + name + ".obj");
    dumps[run] = CanonicalDumps(text);
  }
  for (const std::string& name : names) EXPECT_EQ(objects[0][name], objects[1][name]) << name;
  // Without this count two empty lists of dumps would compare equal and prove nothing.
  ASSERT_EQ(dumps[0].size(), names.size());
  EXPECT_EQ(dumps[0], dumps[1]);

  // The overloads, the two instances of the template, each function's own
  // $ret as wide as its return type, the guarded static and the
  // initialisers' element stores.
  const std::string* overloads = nullptr;
  // The dumps are sorted and carry no file name here, so the one wanted is known by a line that is
  // just "wide". The pointer leads into dumps[1], which must not change from here on.
  for (const std::string& dump : dumps[1])
    if (dump.find("\nwide\n") != std::string::npos) overloads = &dump;
  ASSERT_TRUE(overloads);
  const std::string id = R"(#\d+)";
  // Drops the numbers as well, turning "g #3" into "g #", so the expected lines hold whatever
  // number an id received.
  std::string text = std::regex_replace(*overloads, std::regex(id), "#");
  // The two "f" and two "id" entries are told apart by the parameter lines after them, as each
  // search starts behind the previous match.
  ExpectInOrder(text, {
                          "  var: g # (type: signed int #, ptr level: 0, size: 48)",
                          "  var: pt # (type:  structP #, ptr level: 0, size: 24)",
                          "f",
                          "  par: a # (type: char #)",
                          "  var: $ret # (type: unsigned char #, ptr level: 0, size: 8)",
                          "f",
                          "  par: a # (type: int #)",
                          "  var: $ret # (type: signed int #, ptr level: 0, size: 16)",
                          "id",
                          "  par: x # (type: int #)",
                          "  var: $ret # (type: signed int #, ptr level: 0, size: 16)",
                          "y = x",
                          "id",
                          "  par: x # (type: char #)",
                          "  var: $ret # (type: unsigned char #, ptr level: 0, size: 8)",
                          "main",
                          "once = 7",
                          "c = 3",
                          "i = 4",
                          "wide",
                          "  var: $ret # (type: signed long #, ptr level: 0, size: 32)",
                          "g = 1",
                          "g = 2",
                          "g = 3",
                          "pt = 4",
                          "pt = 5",
                      });
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
