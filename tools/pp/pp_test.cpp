#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/platform.h"
#include "pp_image.h"
#include "pp_output.h"
#include "pp_plain.h"

using namespace tarvix;

namespace {

std::string Folder(const std::string& name) {
  std::string dir = std::string(TARVIX_TEST_TMP) + "/pp/" + name;
  platform::RunProgram({"/bin/rm", "-rf", dir}, 5000);
  platform::RunProgram({"/bin/mkdir", "-p", dir + "/inc"}, 5000);
  return dir;
}

void Put(const std::string& path, const std::string& text) {
  ASSERT_TRUE(platform::WriteFileAtomically(path, text));
}

std::string Read(const std::string& path) {
  std::string text;
  platform::ReadWholeFile(path, &text);
  return text;
}

platform::ProcessResult RunPp(const std::vector<std::string>& args, const std::string& cwd,
                              const std::string& errors_to, const std::string& output_to = "") {
  std::vector<std::string> argv = {std::string(TARVIX_BIN_DIR) + "/pp"};
  argv.insert(argv.end(), args.begin(), args.end());
  platform::ProcessOptions options;
  options.working_folder = cwd;
  options.stderr_path = errors_to;
  options.stdout_path = output_to;
  return platform::RunProgram(argv, 30000, options);
}

// Follows the markers of a .pp text the way the compilers do and tells, for
// each text line, the file and line it came from.
std::map<std::string, std::pair<std::string, int>> Origins(const std::string& text) {
  std::map<std::string, std::pair<std::string, int>> origin;
  std::string file = "?";
  int line = 1;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string l = text.substr(pos, end - pos);
    pos = end + 1;
    if (l.rfind("#line ", 0) == 0) {
      size_t q = l.find('"');
      line = std::stoi(l.substr(6));
      if (q != std::string::npos) file = l.substr(q + 1, l.rfind('"') - q - 1);
      continue;
    }
    if (!l.empty()) origin[l] = {file, line};
    ++line;
  }
  return origin;
}

}  // namespace

TEST(PpOutput, MarkersAreRewritten) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"# 1 \"m.c\"\nx\n", "#line 1 \"m.c\"\nx\n"},
      {"# 12 \"inc/h.h\" 1 3\n", "#line 12 \"inc/h.h\"\n"},
      {"# 0 \"m.c\"\n# 0 \"<built-in>\"\n# 1 \"<command-line>\"\n", ""},
      {"# 7\r\n", "#line 7\n"},
      {"#pragma x\n#define\n", "#pragma x\n#define\n"},
      {"a # 3 \"b\"\n", "a # 3 \"b\"\n"},
      // Names stay as the system preprocessor escaped them; the compilers'
      // marker reader undoes the escapes.
      {"# 4 \"<x>/m.c\"\n", "#line 4 \"<x>/m.c\"\n"},
      {"# 2 \"a,b/[x]/q\\\"u\\\\o\\nl/\xC3\xA9.c\" 2\n",
       "#line 2 \"a,b/[x]/q\\\"u\\\\o\\nl/\xC3\xA9.c\"\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(pp::RewriteLineMarkers(c.in), c.out) << c.in;
}

TEST(PpOutput, MakeRulesBecomeNameLists) {
  EXPECT_EQ(pp::ParseMakeRulePrerequisites("pp: main.c inc/h.h \\\n /x/y\\ z.h\n"),
            (std::vector<std::string>{"main.c", "inc/h.h", "/x/y z.h"}));
  EXPECT_EQ(pp::FormatDependencyList({"main.c", "/x/y z.h"}), "main.c \"/x/y z.h\"\n");
}

TEST(Pp, TwoFileExampleKeepsSourcePositions) {
  std::string dir = Folder("two");
  Put(dir + "/inc/h.h", "int from_header;\n\n#define VALUE 5\nint header_last;\n");
  Put(dir + "/main.c", "#include \"h.h\"\nint x = VALUE;\n\n\n\n\n\n\n\n\n\nint far_below = TARGET;\n");
  platform::ProcessResult r =
      RunPp({"main.c", "-i", "inc", "-d", "TARGET=7", "-la", "-c2", "-o", "main.pp", "-v"}, dir,
            dir + "/err.txt");
  ASSERT_EQ(r.exit_code, 0) << Read(dir + "/err.txt");
  std::string text = Read(dir + "/main.pp");
  EXPECT_EQ(text.find("# "), std::string::npos) << text;
  EXPECT_EQ(text.find("<built-in>"), std::string::npos);
  auto origin = Origins(text);
  EXPECT_EQ(origin["int from_header;"], std::make_pair(std::string("inc/h.h"), 1));
  EXPECT_EQ(origin["int header_last;"], std::make_pair(std::string("inc/h.h"), 4));
  EXPECT_EQ(origin["int x = 5;"], std::make_pair(std::string("main.c"), 2));
  EXPECT_EQ(origin["int far_below = 7;"], std::make_pair(std::string("main.c"), 12));
}

TEST(Pp, PreIncludedFileAndDependencyList) {
  std::string dir = Folder("deps");
  Put(dir + "/inc/system.h", "#define SYS 1\n");
  Put(dir + "/inc/h.h", "int h;\n");
  Put(dir + "/main.c", "#include <h.h>\nint s = SYS;\n");
  platform::ProcessResult r =
      RunPp({"system.h", "main.c", "-i", dir + "/inc", "-o", "out.pp", "-m"}, dir, dir + "/err.txt");
  ASSERT_EQ(r.exit_code, 0) << Read(dir + "/err.txt");
  EXPECT_NE(Read(dir + "/out.pp").find("int s = 1;"), std::string::npos);
  EXPECT_EQ(Read(dir + "/out.pp.dep"), "main.c " + dir + "/inc/system.h " + dir + "/inc/h.h\n");
}

TEST(Pp, FailureLeavesNoOutputAndReportsTheCause) {
  std::string dir = Folder("fail");
  Put(dir + "/main.pp", "stale");
  Put(dir + "/main.c", "#include \"missing.h\"\n");
  platform::ProcessResult r = RunPp({"main.c", "-o", "main.pp"}, dir, dir + "/err.txt");
  EXPECT_NE(r.exit_code, 0);
  EXPECT_FALSE(platform::FileExists(dir + "/main.pp"));
  EXPECT_NE(Read(dir + "/err.txt").find("missing.h"), std::string::npos);
}

TEST(Pp, FailedDependencyRunLeavesNoList) {
  std::string dir = Folder("faildeps");
  Put(dir + "/main.c", "#include \"missing.h\"\n");
  // Named output, and the list named after the source.
  const std::vector<std::string> kRuns[] = {{"main.c", "-o", "main.pp", "-m"}, {"main.c", "-m"}};
  for (const std::vector<std::string>& args : kRuns) {
    Put(dir + "/main.pp.dep", "main.c old.h\n");
    EXPECT_NE(RunPp(args, dir, dir + "/err.txt").exit_code, 0);
    EXPECT_FALSE(platform::FileExists(dir + "/main.pp.dep")) << args.size();
    EXPECT_FALSE(platform::FileExists(dir + "/main.pp"));
  }
}

TEST(Pp, BadCommandLinesAreRefused) {
  std::string dir = Folder("bad");
  EXPECT_NE(RunPp({}, dir, dir + "/e1").exit_code, 0);
  EXPECT_NE(RunPp({"-o"}, dir, dir + "/e2").exit_code, 0);
  EXPECT_NE(RunPp({"main.c", "-q"}, dir, dir + "/e3").exit_code, 0);
  EXPECT_NE(Read(dir + "/e3").find("unknown option '-q'"), std::string::npos);
}

// The system preprocessor drops the pragma lines of assembler text; a
// BASIC source keeps them as written, no macro applied, at their lines,
// and its quoted includes are still found beside it.
TEST(Pp, BasicSourceKeepsItsPragmas) {
  std::string dir = Folder("basic");
  platform::RunProgram({"/bin/mkdir", "-p", dir + "/src"}, 5000);
  Put(dir + "/src/part.bas", "dim y as byte\n");
  Put(dir + "/src/main.bas",
      "#define OFF 0\n#pragma config WDTE = OFF\n  # pragma DATA 1, \"a\\\"b\"\n"
      "' it's a comment\n#include \"part.bas\"\ndim x as byte\n");
  platform::ProcessResult r = RunPp({"src/main.bas", "-o", "main.pp", "-m"}, dir, dir + "/err.txt");
  ASSERT_EQ(r.exit_code, 0) << Read(dir + "/err.txt");
  std::string text = Read(dir + "/main.pp");
  EXPECT_EQ(text.find("tarvix-pp"), std::string::npos) << text;
  auto origin = Origins(text);
  EXPECT_EQ(origin["#pragma config WDTE = OFF"], std::make_pair(std::string("src/main.bas"), 2)) << text;
  EXPECT_EQ(origin["#pragma DATA 1, \"a\\\"b\""], std::make_pair(std::string("src/main.bas"), 3)) << text;
  EXPECT_EQ(origin["dim y as byte"], std::make_pair(std::string("src/part.bas"), 1)) << text;
  EXPECT_EQ(origin["dim x as byte"], std::make_pair(std::string("src/main.bas"), 6)) << text;
  EXPECT_EQ(Read(dir + "/main.pp.dep"), "src/main.bas src/part.bas\n");
}

// The copy of a BASIC source names it in a marker: a quote in the folder's
// name must not end the marker's string.
TEST(Pp, BasicSourceInAFolderWithQuotes) {
  std::string dir = Folder("basic_quotes");
  platform::RunProgram({"/bin/mkdir", "-p", dir + "/q\"b"}, 5000);
  Put(dir + "/q\"b/main.bas", "#pragma DATA 1\ndim x as byte\n");
  platform::ProcessResult r =
      RunPp({"q\"b/main.bas", "-o", "main.pp"}, dir, dir + "/err.txt");
  ASSERT_EQ(r.exit_code, 0) << Read(dir + "/err.txt");
  std::string text = Read(dir + "/main.pp");
  auto origin = Origins(text);
  EXPECT_EQ(origin["#pragma DATA 1"], std::make_pair(std::string("q\\\"b/main.bas"), 1)) << text;
  EXPECT_EQ(origin["dim x as byte"], std::make_pair(std::string("q\\\"b/main.bas"), 2)) << text;
}

namespace {

// Runs pp with the kept images of leading files in `cache` (empty: none).
struct PpRun {
  int exit_code;
  std::string text;
  std::string said;
};

// Without "-o" among `args` the text is what pp writes to its output.
PpRun RunWithImages(const std::vector<std::string>& args, const std::string& dir,
                    const std::string& cache) {
  const char* home = getenv("HOME");
  const std::string saved_home = home ? home : "";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  if (cache.empty()) setenv("HOME", "", 1);
  const bool to_file = std::find(args.begin(), args.end(), "-o") != args.end();
  const std::string text_file = dir + (to_file ? "/main.pp" : "/stdout.txt");
  platform::DeleteFile(text_file);
  platform::ProcessResult r = RunPp(args, dir, dir + "/err.txt", to_file ? "" : text_file);
  unsetenv("XDG_CACHE_HOME");
  setenv("HOME", saved_home.c_str(), 1);
  return {r.exit_code, platform::FileExists(text_file) ? Read(text_file) : "(none)",
          Read(dir + "/err.txt")};
}

const char kLeadingHeader[] =
    "#ifndef LEAD_H\n#define LEAD_H\n#define LEAD_VALUE 5\n#define TWICE(x) ((x) * 2)\n"
    "#undef GONE\nint lead_declared;\n#include <more.h>\n#endif\n";

// The kept file of that kind (an image, a plan) in the cache.
std::string KeptFile(const std::string& cache, const std::string& extension = "ppimage") {
  std::string list = cache + "/list.txt";
  platform::ProcessOptions options;
  options.stdout_path = list;
  platform::RunProgram({"/bin/sh", "-c", "ls " + cache + "/tarvix/pp/*." + extension}, 5000,
                       options);
  std::string name = Read(list);
  while (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

// A folder with the leading header and a source behind it, the source's
// full run and a first run that keeps the image.
struct KeptRuns {
  std::string dir, cache;
  std::vector<std::string> args;
  PpRun full, first;
};

KeptRuns RunTwice(const std::string& name, const std::string& source) {
  KeptRuns runs;
  runs.dir = Folder(name);
  runs.cache = runs.dir + "/cache";
  Put(runs.dir + "/inc/lead.h", kLeadingHeader);
  Put(runs.dir + "/inc/more.h", "int more_declared;\n#define KEPT 7\n");
  Put(runs.dir + "/main.c", source);
  runs.args = {"lead.h", "main.c", "-i", "inc", "-o", "main.pp"};
  runs.full = RunWithImages(runs.args, runs.dir, "");
  runs.first = RunWithImages(runs.args, runs.dir, runs.cache);
  return runs;
}

}  // namespace

// A source behind a file included ahead reads the same from the kept image
// of that file as in a full run: text, messages and exit status, for the
// header's macros (function-like, #undef of a defined name), a source that
// includes the header again (itself or through a header of its own), one
// that redefines its macro, and one that fails.
TEST(Pp, LeadingImageGivesTheFullRunsOutput) {
  const char* sources[] = {
      "int a = LEAD_VALUE;\nint b = TWICE(3);\nint line = __LINE__;\nconst char *f = __FILE__;\n",
      "#include <lead.h>\nint c = LEAD_VALUE;\n#include \"inc/more.h\"\n",
      "#include \"wrap.h\"\nint w = LEAD_VALUE;\n",
      "#define LEAD_VALUE 9\nint d = LEAD_VALUE;\n",
      "#ifdef GONE\nint gone;\n#endif\nint e = KEPT;\n",
      "#include \"missing.h\"\n",
      // Sources with nothing to preprocess, laid out without the system
      // preprocessor: blanks, comments, literals, gaps of lines.
      "",
      "/* only a comment */\n",
      "\n\n\n\n\n\n\n\nint late;\n",
      "\n\n\n\n\n\n\nint early;\n",
      "int a;\n\n\n\n\n\n\nint b;\n\n\n\n\n\n\n\nint c;\n\n\n\n\n\n\n\n\nint d;",
      "\tint  t ;/* a\n b */ x\n  y/**/z // end\nchar *s = \"a  /* b */ \\\" c\"; char q = '\\'';\n",
      "int a; /* one\n\n\n\n\n\n\n\n\n\n */ int b;\n   \t \n   int lead_value;\n",
      // The leading header included again: read as nothing.
      "#include <lead.h>\nint c = 1;\n",
      "/* head\n */\n  #  include \"lead.h\"  \n\nint c;\n",
      "#include<lead.h>\n#include <lead.h>\nint twice;\n",
      "#include <lead.h>\n#undef LEAD_H\n#include <lead.h>\nint again;\n",
      // ... and the rest read by the preprocessor from a copy.
      "#include <lead.h>\n#define LOCAL 3\nint l = LOCAL + LEAD_VALUE;\n#line 40\nint at = __LINE__;\n",
      "#include <lead.h>\nint c = LEAD_VALUE;\nconst char *f = __FILE__;\n",
      "#include \"lead.h\"\n#include \"wrap.h\"\nint w = TWICE(2);\n",
      "#include <lead.h>\n#include \"own.h\"\nint o = OWN;\n",
  };
  for (const char* source : sources) {
    std::string dir = Folder("image_same");
    Put(dir + "/inc/lead.h", kLeadingHeader);
    Put(dir + "/inc/more.h", "int more_declared;\n#define KEPT 7\n");
    Put(dir + "/wrap.h", "#include <lead.h>\n");
    Put(dir + "/own.h", "#define OWN 4\n");
    Put(dir + "/inc/own.h", "#define OWN 5\n");
    const std::vector<std::string> args = {"lead.h", "main.c", "-i", "inc", "-d", "GONE", "-o", "main.pp"};
    // Another source leaves the image.
    Put(dir + "/main.c", "int before;\n");
    ASSERT_EQ(RunWithImages(args, dir, dir + "/cache").exit_code, 0);
    ASSERT_FALSE(KeptFile(dir + "/cache").empty());
    Put(dir + "/main.c", source);
    PpRun full = RunWithImages(args, dir, "");
    for (int round = 0; round < 2; ++round) {
      PpRun kept = RunWithImages(args, dir, dir + "/cache");
      EXPECT_EQ(kept.exit_code, full.exit_code) << source;
      EXPECT_EQ(kept.text, full.text) << source;
      EXPECT_EQ(kept.said, full.said) << source;
    }
  }
}

// A source that includes the leading header itself leaves an image for
// the sources that do not, and once that image is there, its runs leave it
// as it is.
TEST(Pp, SourceThatIncludesTheHeaderLeavesTheImage) {
  KeptRuns kept = RunTwice("image_from_including", "#include <lead.h>\nint c = LEAD_VALUE;\n");
  EXPECT_EQ(kept.first.exit_code, 0) << kept.first.said;
  EXPECT_EQ(kept.first.text, kept.full.text);
  const std::string image = KeptFile(kept.cache);
  ASSERT_FALSE(image.empty());
  struct stat before, after;
  ASSERT_EQ(stat(image.c_str(), &before), 0);
  PpRun again = RunWithImages(kept.args, kept.dir, kept.cache);
  EXPECT_EQ(again.text, kept.full.text);
  ASSERT_EQ(stat(image.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  Put(kept.dir + "/main.c", "int d = TWICE(LEAD_VALUE);\n");
  PpRun other = RunWithImages(kept.args, kept.dir, kept.cache);
  EXPECT_EQ(other.text, RunWithImages(kept.args, kept.dir, "").text);
  EXPECT_EQ(other.said, "");
}

// The image is what the next run reads, until a header it was made of
// changes or a file of a header's name appears in a folder searched ahead
// of the one it was found in (the current folder, for a file included
// ahead).
TEST(Pp, LeadingImageFollowsTheHeaders) {
  std::string dir = Folder("image_follows");
  platform::RunProgram({"/bin/mkdir", "-p", dir + "/first"}, 5000);
  Put(dir + "/inc/lead.h", kLeadingHeader);
  Put(dir + "/inc/more.h", "int more_declared;\n#define KEPT 7\n");
  Put(dir + "/main.c", "int x = KEPT;\n");
  const std::string cache = dir + "/cache";
  const std::vector<std::string> args = {"lead.h", "main.c", "-i", "first", "-i", "inc", "-o", "main.pp"};
  ASSERT_NE(RunWithImages(args, dir, cache).text.find("int more_declared;"), std::string::npos);
  // Marked by hand, the image shows that it is read.
  std::string image = KeptFile(dir + "/cache");
  std::string data = Read(image);
  size_t at = data.rfind("more_declared");
  ASSERT_NE(at, std::string::npos) << image;
  data.replace(at, 4, "MORE");
  Put(image, data);
  EXPECT_NE(RunWithImages(args, dir, cache).text.find("int MORE_declared;"), std::string::npos);

  Put(dir + "/inc/more.h", "int more_declared;\n#define KEPT 8\n");
  PpRun changed = RunWithImages(args, dir, cache);
  EXPECT_NE(changed.text.find("int x = 8;"), std::string::npos) << changed.text;
  EXPECT_EQ(changed.text.find("MORE"), std::string::npos) << changed.text;

  ASSERT_NE(RunWithImages(args, dir, cache).text.find("int x = 8;"), std::string::npos);
  Put(dir + "/first/more.h", "int shadowed;\n#define KEPT 9\n");
  PpRun shadowed = RunWithImages(args, dir, cache);
  EXPECT_NE(shadowed.text.find("int shadowed;"), std::string::npos) << shadowed.text;
  EXPECT_NE(shadowed.text.find("int x = 9;"), std::string::npos) << shadowed.text;
  // A file included ahead is looked for in the current folder first.
  Put(dir + "/lead.h", "int here_instead;\n#define KEPT 10\n");
  PpRun here = RunWithImages(args, dir, cache);
  EXPECT_NE(here.text.find("int x = 10;"), std::string::npos) << here.text;
}

// An image whose file is not as it was written (its text cut short or
// run on, its text's length unreadable) is passed over for a full run; a
// sound one gives the same text to the standard output as to a file.
TEST(Pp, DamagedImageIsPassedOver) {
  const KeptRuns kept = RunTwice("image_damaged", "int x = KEPT + LEAD_VALUE;\n");
  ASSERT_EQ(kept.full.exit_code, 0) << kept.full.said;
  ASSERT_EQ(kept.first.text, kept.full.text);
  const std::string image = KeptFile(kept.cache);
  const std::string data = Read(image);
  const size_t text_line = data.rfind("\ntext ");
  ASSERT_NE(text_line, std::string::npos);
  const std::string damaged[] = {
      data.substr(0, data.size() - 5),
      data + "int extra;\n",
      data.substr(0, text_line) + "\ntext x" + data.substr(data.find('\n', text_line + 1)),
      data.substr(0, text_line),
  };
  for (const std::string& bytes : damaged) {
    Put(image, bytes);
    PpRun run = RunWithImages(kept.args, kept.dir, kept.cache);
    EXPECT_EQ(run.exit_code, 0) << run.said;
    EXPECT_EQ(run.text, kept.full.text);
  }
  std::vector<std::string> to_output(kept.args.begin(), kept.args.end() - 2);
  PpRun printed = RunWithImages(to_output, kept.dir, kept.cache);
  EXPECT_EQ(printed.exit_code, 0) << printed.said;
  EXPECT_EQ(printed.text, kept.full.text);
}

// Only a source with nothing for the preprocessor to do is laid out
// without it; anything it would act on or say something about is its own.
TEST(PpPlain, OnlyPlainSourcesAreLaidOutWithoutThePreprocessor) {
  const std::set<std::string> macros = {"LEAD_VALUE", "TWICE"};
  const struct {
    const char* source;
    bool plain;
  } cases[] = {
      {"int a = 1;\n", true},
      {"int lead_value = 'x' + \"LEAD_VALUE\"[0]; // LEAD_VALUE\n", true},
      {"int a = LEAD_VALUE;\n", false},
      {"int b = TWICE (2);\n", false},
      {"int l = __LINE__;\n", false},
      {"_Pragma(\"x\") int p;\n", false},
      {"#define X 1\n", false},
      {"  # if 0\n", false},
      {"%:define X\n", false},
      {"int s = 1 \\\n + 2;\n", false},
      {"char *t = \"a?\?/\";\n", false},
      {"char *u = \"open;\n", false},
      {"char c = 'x;\n", false},
      {"/* open\n", false},
      {"// joined \\\nint j;\n", false},
      {"char *r = R\"(a\" /* b */ \")\";\n", false},
      {"char *e = \"\\u00e9\";\n", false},
      {"int k;\r\n", false},
      {"/* \xc3\xa9 */ int n;\n", false},
  };
  for (const auto& c : cases) {
    std::string text;
    EXPECT_EQ(pp::PlainSourceText(c.source, "main.c", macros, &text), c.plain) << c.source;
  }
  std::string text;
  EXPECT_FALSE(pp::PlainSourceText("int a;\n", "a \"b\".c", macros, &text));
}

// Where a source includes a file of the leading header's name that is
// not that header (one of the source's own folder, found first for a name
// in quotes), or the leading header has no guard, the include is read: the
// output is the full run's.
TEST(Pp, IncludeOfTheLeadingHeaderIsReadWhereItIsNotNothing) {
  const struct {
    const char* header;  // inc/lead.h
    const char* shadow;  // src/lead.h, or none
    const char* source;
    const char* read;    // a line of the included text
    int times;           // how often the output holds it
  } cases[] = {
      {kLeadingHeader, "int shadow;\n", "#include \"lead.h\"\nint c;\n", "int shadow;", 1},
      {"int opened;\n", nullptr, "#include <lead.h>\nint c;\n", "int opened;", 2},
      // Read from a copy: its quoted includes found beside the source.
      {kLeadingHeader, nullptr, "#include <lead.h>\n#include \"own.h\"\nint o = OWN;\n", "int o = 4;", 1},
  };
  for (const auto& c : cases) {
    std::string dir = Folder("image_include_read");
    platform::RunProgram({"/bin/mkdir", "-p", dir + "/src"}, 5000);
    Put(dir + "/inc/lead.h", c.header);
    Put(dir + "/inc/more.h", "int more_declared;\n");
    Put(dir + "/inc/own.h", "#define OWN 5\n");
    Put(dir + "/src/own.h", "#define OWN 4\n");
    const std::vector<std::string> args = {"lead.h", "src/main.c", "-i", "inc", "-o", "main.pp"};
    Put(dir + "/src/main.c", "int before;\n");
    ASSERT_EQ(RunWithImages(args, dir, dir + "/cache").exit_code, 0);
    ASSERT_FALSE(KeptFile(dir + "/cache").empty());
    if (c.shadow) Put(dir + "/src/lead.h", c.shadow);
    Put(dir + "/src/main.c", c.source);
    PpRun run = RunWithImages(args, dir, dir + "/cache");
    EXPECT_EQ(run.text, RunWithImages(args, dir, "").text) << c.source;
    int times = 0;
    for (size_t at = run.text.find(c.read); at != std::string::npos; at = run.text.find(c.read, at + 1))
      ++times;
    EXPECT_EQ(times, c.times) << run.text;
  }
}

// The include lines a source begins with, and the guard that makes a
// header read as nothing when it is included again.
TEST(PpPlain, LeadingIncludesAndIncludeGuards) {
  const struct {
    const char* source;
    std::vector<std::string> names;
  } sources[] = {
      {"#include <a.h>\n#include \"b.h\"\nint x;\n#include <c.h>\n", {"a.h", "b.h"}},
      {"// c\n/* d\n e */\n\t# include<a.h>\t\n", {"a.h"}},
      {"int x;\n#include <a.h>\n", {}},
      {"#include <a.h> // c\n", {}},
      {"/* c */ #include <a.h>\n", {}},
      {"// c \\\n#include <a.h>\n", {}},
      {"#include_next <a.h>\n", {}},
      {"#include A_H\n", {}},
  };
  for (const auto& c : sources) {
    std::vector<std::string> names;
    for (const pp::LeadingInclude& include : pp::LeadingIncludes(c.source)) names.push_back(include.name);
    EXPECT_EQ(names, c.names) << c.source;
  }
  const struct {
    const char* header;
    const char* guard;
  } headers[] = {
      {"/* h */\n#ifndef H\n#define H\n#ifdef X\nint x;\n#else\nint y;\n#endif\n#endif /* H */\n", "H"},
      {"#ifndef H\n#define H\n/* #endif */\nint z;\n  #  endif\n\n", "H"},
      {"int a;\n#ifndef H\n#define H\n#endif\n", ""},
      {"#ifndef H\n#define H\n#endif\nint after;\n", ""},
      {"#ifndef H\n#define H\n#else\nint e;\n#endif\n", ""},
      {"#ifndef H\n#define H\n/**/ #endif\nint z;\n#endif\n", ""},
      {"#if !defined(H)\n#define H\n#endif\n", ""},
      {"#ifndef H\n#define H\n", ""},
  };
  for (const auto& c : headers) EXPECT_EQ(pp::IncludeGuard(c.header), c.guard) << c.header;
}

TEST(PpImage, MacroChangesDefineWhatIsNewAndDropWhatWent) {
  EXPECT_EQ(pp::MacroChanges("#define A 1\n#define B 2\n#define C(x) x\n",
                             "#define A 1\n#define B 3\n#define D(y) (y)\n"),
            "#undef B\n#define B 3\n#define D(y) (y)\n#undef C\n");
}

// A replay starts the system preprocessor's compiler proper itself, with
// the command line its driver gave for these options and that was kept; a
// kept line that is not as it was written, or whose program changed, is
// asked of the driver again, and the output stays that of a full run.
TEST(Pp, ReplayStartsThePreprocessorProperFromItsKeptLine) {
  const KeptRuns kept = RunTwice("plan_kept", "int x = KEPT + LEAD_VALUE;\nint y = TWICE(x);\n");
  ASSERT_EQ(kept.full.exit_code, 0) << kept.full.said;
  ASSERT_EQ(kept.first.text, kept.full.text);
  const std::string plan = KeptFile(kept.cache, "ppplan");
  const std::string sound = Read(plan);
  const size_t stamp_line = sound.find("\ncc1 ");
  const size_t program_line = sound.find("\nword ");
  ASSERT_NE(stamp_line, std::string::npos) << sound;
  ASSERT_NE(program_line, std::string::npos) << sound;
  const size_t program_end = sound.find('\n', program_line + 1);
  const std::string program = sound.substr(program_line + 6, program_end - program_line - 6);
  ASSERT_EQ(program[0], '/') << sound;

  // A program of the test's own in the kept line notes that it is started.
  const std::string noting = kept.dir + "/noting-cc1";
  Put(noting, "#!/bin/sh\necho started >> '" + kept.dir + "/started.txt'\nexec '" + program +
                  "' \"$@\"\n");
  ASSERT_EQ(chmod(noting.c_str(), 0755), 0);
  struct stat st;
  ASSERT_EQ(stat(noting.c_str(), &st), 0);
  const std::string noting_stamp = std::to_string(st.st_size) + ":" +
                                   std::to_string(st.st_mtim.tv_sec) + "." +
                                   std::to_string(st.st_mtim.tv_nsec) + ":" +
                                   std::to_string(st.st_ino);
  const std::string stamp_end = sound.substr(sound.find('\n', stamp_line + 1));
  const std::string head = sound.substr(0, stamp_line) + "\ncc1 ";
  const std::string words = sound.substr(program_end);
  Put(plan, head + noting_stamp + "\nword " + noting + words);
  PpRun noted = RunWithImages(kept.args, kept.dir, kept.cache);
  EXPECT_EQ(noted.text, kept.full.text);
  EXPECT_EQ(Read(kept.dir + "/started.txt"), "started\n");
  // Not from a folder that others may enter.
  const std::string folder = kept.cache + "/tarvix/pp";
  ASSERT_EQ(chmod(folder.c_str(), 0750), 0);
  platform::DeleteFile(kept.dir + "/started.txt");
  EXPECT_EQ(RunWithImages(kept.args, kept.dir, kept.cache).text, kept.full.text);
  EXPECT_FALSE(platform::FileExists(kept.dir + "/started.txt"));
  ASSERT_EQ(chmod(folder.c_str(), 0700), 0);

  // A kept refusal (the driver's answer did not fit) is not asked again.
  Put(plan, sound.substr(0, stamp_line + 1) + "none\n");
  EXPECT_EQ(RunWithImages(kept.args, kept.dir, kept.cache).text, kept.full.text);
  EXPECT_EQ(Read(plan), sound.substr(0, stamp_line + 1) + "none\n");

  std::string stray = sound;
  const size_t quiet = stray.find("\nword -quiet\n");
  ASSERT_NE(quiet, std::string::npos) << sound;
  stray.replace(quiet, 13, "\nword -dumpbase=/tarvix-pp-plan-s.d/other\n");
  const std::string damaged[] = {
      head + noting_stamp + "x\nword " + noting + words,  // the program changed since
      sound.substr(0, sound.size() - 4),                      // cut short
      sound + "word -DEXTRA\n",                             // run on
      sound.substr(0, program_end) + "\nother line" + sound.substr(program_end),
      stray,  // a stand-in name where no name of the run can go
  };
  for (const std::string& bytes : damaged) {
    platform::DeleteFile(kept.dir + "/started.txt");
    Put(plan, bytes);
    PpRun run = RunWithImages(kept.args, kept.dir, kept.cache);
    EXPECT_EQ(run.exit_code, 0) << run.said;
    EXPECT_EQ(run.text, kept.full.text) << bytes;
    EXPECT_FALSE(platform::FileExists(kept.dir + "/started.txt")) << bytes;
    EXPECT_EQ(Read(plan), sound) << bytes;
  }
}
