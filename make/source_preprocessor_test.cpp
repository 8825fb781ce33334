#include "source_preprocessor.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <cstdlib>
#include <fstream>

#include "include_scan.h"

namespace tarvix {
namespace make {
namespace {

// The ordinary lines of a source that lie in active blocks.
std::vector<std::string> ActiveLines(const std::string& text, SDefineManager defines = {}) {
  ConditionStack conditions;
  defines.Reset();
  std::vector<std::string> lines, active;
  EXPECT_TRUE(SplitSourceLines(RemoveComments(text), &lines));
  for (const std::string& line : lines) {
    if (ApplyDirective(line, defines, conditions)) continue;
    if (conditions.IsActive()) active.push_back(line);
  }
  return active;
}

using Lines = std::vector<std::string>;

TEST(SourcePreprocessor, DirectiveTable) {
  struct Case {
    const char* source;
    Lines active;
  };
  const Case cases[] = {
      {"#if 0\nin\n#endif\nout", {"out"}},
      {"#if 1\nin\n#endif", {"in"}},
      {"#if 0x10\nin\n#endif", {"in"}},
      {"#if -1\nin\n#endif", {"in"}},
      {"#define X 5\n#if X\nin\n#endif", {"in"}},
      {"#define X 0\n#if X\nin\n#endif", {}},
      {"#define X\n#if X\nin\n#endif", {"in"}},
      {"#define X Y\n#if X\nin\n#endif", {"in"}},
      {"#if U\nin\n#endif", {}},
      {"#if defined(CMD)\nin\n#endif", {"in"}},
      {"#define X\n#if defined X\nin\n#endif", {}},
      {"#define A\n#define B\n#ifdef A\na\n#elif B\nb\n#else\nc\n#endif", {"a", "b"}},
      {"#define A\n#ifdef A\na\n#elif B\nb\n#else\nc\n#endif", {"a", "c"}},
      {"#if 1\n#elif 1\nin\n#endif", {}},
      {"#define X\n#define X\n#undef X\n#ifdef X\nin\n#endif", {}},
      {"# define X\n#  ifdef   X\nin\n#endif", {"in"}},
      {"#if 0\n#define X\n#endif\n#ifdef X\nin\n#endif", {"in"}},
      {"#ifndef GUARD_H\n#define GUARD_H\nbody\n#endif\nafter", {"#ifndef GUARD_H", "body", "after"}},
      {"#endif\n#else\n#elif X\nstill", {"still"}},
      {"#if 0 /* c */\nin\n#endif // c\nout", {"out"}},
  };
  SDefineManager defines;
  defines.Define("CMD");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(ActiveLines(c.source, defines), c.active);
  }
}

TEST(SourcePreprocessor, CommentsAndLines) {
  EXPECT_EQ(RemoveComments("a // x\nb /* y\n z */c"), "a \nb c");
  EXPECT_EQ(RemoveComments("a /* open"), "a /* open");
  EXPECT_EQ(RemoveComments("\"//\" x"), "\"");
  Lines lines;
  ASSERT_TRUE(SplitSourceLines("a\r\nb\rc\n\nd", &lines));
  EXPECT_EQ(lines, (Lines{"a", "b", "c", "", "d"}));
  // A byte above 127 is cut like any other byte.
  ASSERT_TRUE(SplitSourceLines("/* \xc3\xa4 */\n#include \"x.h\"", &lines));
}

TEST(SourcePreprocessor, IncludeLines) {
  struct Case {
    const char* line;
    const char* name;  // null: no include line
  };
  const Case cases[] = {
      {"#include \"a.h\"", "a.h"},
      {"  #  include <sys/a.h>  ", "sys/a.h"},
      {"#include\"a.h\"", "a.h"},
      {"#include<a.h>", "a.h"},
      {"#include \"my a.h\"", nullptr},
      {"#include \"a.h\" x", nullptr},
      {"#include a.h", nullptr},
      {"#includes \"a.h\"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string name;
    EXPECT_EQ(ParseIncludeLine(c.line, &name), c.name != nullptr);
    if (c.name) {
      EXPECT_EQ(name, c.name);
    }
  }
  // A quoted name holding // loses its end to the comment removal.
  Lines lines;
  ASSERT_TRUE(SplitSourceLines(RemoveComments("#include \"a//b.h\"\n/* #include \"c.h\" */"), &lines));
  std::string name;
  for (const std::string& line : lines) EXPECT_FALSE(ParseIncludeLine(line, &name)) << line;
}

TEST(IncludeScan, FileExtension) {
  EXPECT_EQ(FileExtension("main.C"), "c");
  EXPECT_EQ(FileExtension("dir/x.CPP"), "cpp");
  EXPECT_EQ(FileExtension(".c"), "c");
  EXPECT_EQ(FileExtension("dir.x/file"), "");
  EXPECT_EQ(FileExtension("file."), "");
  EXPECT_EQ(FileExtension("Makefile"), "");
}

class IncludeScanFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::string(TARVIX_TEST_TMP) + "/make_scan_" + info->name();
    ASSERT_EQ(std::system(("rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "/inc'").c_str()), 0);
  }
  // Writes a file with the given modification time.
  std::string Write(const std::string& name, const std::string& text, std::time_t time) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    struct utimbuf times = {time, time};
    utime(path.c_str(), &times);
    return path;
  }
  std::string dir_;
  ScanContext context_;
  const std::time_t t0_ = 1000000000;
};

TEST_F(IncludeScanFiles, NewerHeaderTwoLevelsDown) {
  std::string main = Write("main.c", "#include \"" + dir_ + "/a.h\"\n", t0_);
  Write("a.h", "#ifndef A_H\n#define A_H\n#include \"" + dir_ + "/b.h\"\n#endif\n", t0_);
  Write("b.h", "int b;\n", t0_ + 100);
  EXPECT_TRUE(ScanIncludes(context_, main, t0_ + 50, kScanDepth));
  EXPECT_FALSE(ScanIncludes(context_, main, t0_ + 100, kScanDepth));
  EXPECT_FALSE(ScanIncludes(context_, dir_ + "/main.obj", t0_, kScanDepth));
}

TEST_F(IncludeScanFiles, HighBytesInCommentsAndInactiveIncludes) {
  Write("new.h", "", t0_ + 100);
  std::string utf8 = Write("u.c", "// Jos\xc3\xa9\n#include \"" + dir_ + "/new.h\"\n", t0_);
  EXPECT_TRUE(ScanIncludes(context_, utf8, t0_, kScanDepth));
  std::string off = Write("off.c", "#if 0\n#include \"" + dir_ + "/new.h\"\n#endif\n", t0_);
  EXPECT_FALSE(ScanIncludes(context_, off, t0_, kScanDepth));
  std::string commented = Write("cm.c", "// #include \"" + dir_ + "/new.h\"\n", t0_);
  EXPECT_FALSE(ScanIncludes(context_, commented, t0_, kScanDepth));
}

TEST_F(IncludeScanFiles, IncludeFoldersAndSelfInclusion) {
  Write("inc/found.h", "", t0_ + 100);
  std::string main = Write("m.c", "#include <found.h>\n", t0_);
  EXPECT_FALSE(ScanIncludes(context_, main, t0_, kScanDepth));
  context_.include_dirs = {dir_ + "/inc"};
  EXPECT_TRUE(ScanIncludes(context_, main, t0_, kScanDepth));
  context_.include_dirs = {dir_ + "/inc/"};
  EXPECT_TRUE(ScanIncludes(context_, main, t0_, kScanDepth));

  // '\\' serves as a separator too.
  std::string slashed = Write("bs.c", "#include \"" + dir_ + "\\inc\\found.h\"\n", t0_);
  EXPECT_TRUE(ScanIncludes(context_, slashed, t0_, kScanDepth));

  std::string self = Write("self.h", "#include \"" + dir_ + "/self.h\"\n", t0_);
  EXPECT_FALSE(ScanIncludes(context_, self, t0_, kScanDepth));
}

TEST_F(IncludeScanFiles, OpenBlockAppliesAfterNestedInclude) {
  Write("inner.h", "int inner;\n", t0_);
  Write("new.h", "", t0_ + 100);
  std::string main = Write("o.c",
                           "#if 1\n#include \"" + dir_ + "/inner.h\"\n#else\n#include \"" + dir_ +
                               "/new.h\"\n#endif\n",
                           t0_);
  EXPECT_FALSE(ScanIncludes(context_, main, t0_, kScanDepth));
}

}  // namespace
}  // namespace make
}  // namespace tarvix
