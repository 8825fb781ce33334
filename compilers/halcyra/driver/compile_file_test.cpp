#include "driver/compile_file.h"

#include <gtest/gtest.h>

#include "driver/driver_test_support.h"
#include "driver/preprocessor.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

TEST(HalcyraObjectFileName, Table) {
  struct Case {
    const char* input;
    const char* folder;  // -obj, as the command line keeps it
    const char* name;    // -o
    std::string expected;
  };
  std::string cwd = platform::CurrentFolder();
  const Case cases[] = {
      {"src/main.c", nullptr, nullptr, cwd + "/./src/main.obj"},
      {"src\\main.c", nullptr, nullptr, cwd + "/./src/main.obj"},
      {"src/main.c", "out/", nullptr, cwd + "/out/main.obj"},
      {"src/main.c", nullptr, "x.obj", cwd + "/./x.obj"},
      {"src/main", nullptr, nullptr, cwd + "/./src/main.obj"},
      {"lib.old/main", nullptr, nullptr, cwd + "/./lib.old/main.obj"},
      {"a.b.c", nullptr, nullptr, cwd + "/./a.b.obj"},
      {"/abs/src/main.c", nullptr, nullptr, "/abs/src/main.obj"},
      {"src/main.c", nullptr, "/abs/x.obj", "/abs/x.obj"},
      {"src/main.c", "/abs/out/", nullptr, "/abs/out/main.obj"},
  };
  for (const Case& c : cases) {
    ResetRun();
    if (c.folder) settings().object_folder = std::string(c.folder);
    if (c.name) settings().object_name = std::string(c.name);
    EXPECT_EQ(object_file_name(c.input, ".obj"), c.expected) << c.input;
  }
}

TEST(HalcyraNameParts, Table) {
  EXPECT_EQ(file_name_part("src/main.c"), "main.c");
  EXPECT_EQ(file_name_part("src\\main.c"), "main.c");
  EXPECT_EQ(file_name_part("/main.c"), "/main.c");  // a lone leading separator is not seen
  EXPECT_EQ(strip_extension("a.b.c"), "a.b");
  EXPECT_EQ(strip_extension("main"), "main");
  EXPECT_EQ(strip_extension(".c"), ".c");
}

// Indexes a text as compile_file does and answers the source position of
// each of its lines.
std::vector<std::string> Positions(const std::string& text, int lines) {
  std::string folder = TestFolder();
  WriteFile(folder + "/in.pp", text);
  In job{"in.c", folder + "/in.pp"};
  PosMap map(job.input_path, 1);
  my_position_iterator begin;
  std::string read;
  EXPECT_TRUE(index_input_file(job, &map, &begin, &read));
  std::vector<std::string> positions;
  for (int line = 1; line <= lines; ++line) {
    SourcePosition position = map.find_position(line);
    positions.push_back((position.file ? *position.file : "-") + ":" +
                        std::to_string(position.line));
  }
  return positions;
}

TEST(HalcyraIndexing, FileWithoutMarkersCountsFromOne) {
  ResetRun();
  EXPECT_EQ(Positions("int a;\nint b;\r\nint c;", 3),
            (std::vector<std::string>{"in.c:1", "in.c:2", "in.c:3"}));
}

TEST(HalcyraIndexing, MarkersNameTheHeaderAndItsLines) {
  ResetRun();
  std::vector<std::string> positions = Positions(
      "#line 1 \"main.c\"\nint a;\n#line 7 \"hdr.h\"\nint h;\nint i;\n"
      "#line 3 \"main.c\"\nint b;\n",
      7);
  EXPECT_EQ(positions[1], "main.c:1");
  EXPECT_EQ(positions[3], "hdr.h:7");
  EXPECT_EQ(positions[4], "hdr.h:8");
  EXPECT_EQ(positions[6], "main.c:3");
}

TEST(HalcyraIndexing, MissingFileIsReportedWithTheInputName) {
  ResetRun();
  In job{"gone.c", "/nonexistent/gone.pp"};
  PosMap map(job.input_path, 1);
  my_position_iterator begin;
  std::string text;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(index_input_file(job, &map, &begin, &text));
  flush_all_messages();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "error: could not open input file gone.c\n");
}

TEST(HalcyraPreprocessFile, MissingPpIsAnError) {
  ResetRun();
  environment().program_folder = "/nonexistent/";
  In job{"x.c", ""};
  ::testing::internal::CaptureStderr();
  preprocess_job(&job);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "error: could not find preprocessor /nonexistent/pp\n"
            "error: could not pre-process input file x.c\n");
  EXPECT_EQ(job.path_to_compile, "x.c");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
