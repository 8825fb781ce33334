// The two compilers as programs, with fake pp and drovex_client programs
// beside them or the real pp, and the usage path in-process.
#include "driver/compiler_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "driver/driver_test_support.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

const char kWriteOutput[] = "printf 'int x;\\n' > \"$out\"";

// The argument lists the fake pp was started with, one per run.
std::vector<std::vector<std::string>> PpRuns(const std::string& folder) {
  std::vector<std::vector<std::string>> runs(1);
  std::string text = ReadFile(folder + "/pp.log");
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    if (line == "--")
      runs.emplace_back();
    else
      runs.back().push_back(line);
  }
  runs.pop_back();
  return runs;
}

std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (size_t i = 1; i < args.size(); ++i) text += (i > 1 ? " " : "") + args[i];
  return text;
}

TEST(HalcyraCompilerMain, UsageCountsDownWithoutWaiting) {
  for (std::vector<std::string> args : {std::vector<std::string>{"halcyra_pic18"},
                                        std::vector<std::string>{"halcyra_pic18", "-?"}}) {
    ResetRun();
    unsigned slept = 0;
    environment().sleep_ms = [&](unsigned ms) { slept += ms; };
    ::testing::internal::CaptureStdout();
    int code = compiler_main(Pic18Variant(), args);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(slept, 5000u);
    EXPECT_TRUE(
        Contains(out, "Halcyra Optimizing C Compiler Version 8.01 (for PIC18 architecture)\n"));
    EXPECT_TRUE(Contains(out,
                         "Useage: halcyra_pic18 [options] files\n\nOptions:\n"
                         "-t target       target device (default PIC18F8720)\n"
                         "-pp ip:port     enable remote build"));
    EXPECT_TRUE(Contains(out, "-v              verbose output\n\n"));
    EXPECT_TRUE(Contains(out, "Support the developers. Click to donate "));
    EXPECT_TRUE(Contains(out, "\n5 4 3 2 1 \n"));
    EXPECT_FALSE(Contains(out, " s: compilation"));
  }
}

TEST(HalcyraCompilerMain, ResultLineUsesTheRunClock) {
  std::string folder = TestFolder();
  WriteFile(folder + "/a.c", "int a;\n");
  ResetRun();
  int calls = 0;
  environment().now_ms = [&]() -> uint64_t { return calls++ == 0 ? 1000 : 13345; };
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  int code = compiler_main(Pic18Variant(),
                           {"halcyra_pic18", "-npp", "-O0", "-Ox", "-Oy", folder + "/a.c"});
  std::string out = ::testing::internal::GetCapturedStdout();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(Contains(
      out, folder + "/a.c\n\n12.345 s: compilation succeeded (0 error(s), 2 warning(s))\n"))
      << out;
  EXPECT_FALSE(Contains(out, "Optimisation:"));
}

struct PpCase {
  const char* program;
  std::vector<std::string> options;
  std::string expected;  // after pp's path; <bin> for the program folder
};

TEST(HalcyraPreprocessing, ArgumentVectors) {
  const PpCase cases[] = {
      {"halcyra_pic18",
       {},
       "system.h src/main.c -i <bin>/include -d _PIC18F8720 -la -c2 -o main.pp -v -d _HALCYRA "
       "-d _PIC18 -d _CHAR_INDEX"},
      {"halcyra_pic18",
       {"-idx", "2", "-Op", "-m", "-di", "-d", "A=1", "-dB", "-I", "inc;x y"},
       "src/main.c -i <bin>/include -i inc -i x y -d _PIC18F8720 -la -c2 -o main.pp -v "
       "-d _HALCYRA -d _PIC18 -d _SHORT_INDEX -d _LONG_PROMOTION -d A=1 -d B -m"},
      {"halcyra_pic18",
       {"-t", "PIC18F452", "-objout"},
       "system.h src/main.c -i <bin>/include -d _PIC18F452 -la -c2 -o out/main.pp -v "
       "-d _HALCYRA -d _PIC18 -d _CHAR_INDEX"},
      {"halcyra_pic16",
       {"-t", "PIC16F877A"},
       "system.h src/main.c -i <bin>/include -d _PIC16F877A -la -c2 -o main.pp -v -d _HALCYRA "
       "-d _PIC16 -d _CHAR_INDEX"},
      {"halcyra_pic16",
       {"-16x"},
       "system.h src/main.c -i <bin>/include -d _PIC16F690 -la -c2 -o main.pp -v -d _HALCYRA "
       "-d _PIC16 -d _PIC16x -d _CHAR_INDEX"},
      {"halcyra_pic16",
       {"-t", "PIC16F1827"},
       "system.h src/main.c -i <bin>/include -d _PIC16F1827 -la -c2 -o main.pp -v -d _HALCYRA "
       "-d _PIC16 -d _PIC16x -d _CHAR_INDEX"},
  };
  for (const PpCase& c : cases) {
    std::string folder = TestFolder();
    std::string program = CopyCompiler(folder, c.program);
    WriteFakePp(folder, kWriteOutput);
    platform::RunProgram({"/bin/mkdir", "-p", folder + "/src"}, 5000);
    WriteFile(folder + "/src/main.c", "int main;\n");
    std::vector<std::string> args = c.options;
    args.push_back("src/main.c");
    CompilerRun run = RunCompiler(program, args, folder);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    auto runs = PpRuns(folder);
    ASSERT_EQ(runs.size(), 1u) << c.expected;
    std::string expected = c.expected;
    expected.replace(expected.find("<bin>"), 5, folder + "/bin");
    EXPECT_EQ(Joined(runs[0]), expected);
    EXPECT_EQ(runs[0][0], folder + "/bin/pp");
    EXPECT_FALSE(platform::FileExists(folder + "/main.pp"));  // removed after the run
  }
}

TEST(HalcyraPreprocessing, SameFileNamesGetTheirOwnPpFiles) {
  std::string folder = TestFolder();
  std::string program = CopyCompiler(folder, "halcyra_pic18");
  WriteFakePp(folder, kWriteOutput);
  platform::RunProgram({"/bin/mkdir", "-p", folder + "/a", folder + "/b"}, 5000);
  WriteFile(folder + "/a/x.c", "int a;\n");
  WriteFile(folder + "/b/x.c", "int b;\n");
  CompilerRun run = RunCompiler(program, {"-dev", "a/x.c", "b/x.c"}, folder);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  auto runs = PpRuns(folder);
  ASSERT_EQ(runs.size(), 2u);
  std::set<std::string> outputs;
  for (const auto& args : runs)
    for (size_t i = 0; i + 1 < args.size(); ++i)
      if (args[i] == "-o") outputs.insert(args[i + 1]);
  EXPECT_EQ(outputs, (std::set<std::string>{"x.pp", "x~1.pp"}));
  // -dev keeps them.
  EXPECT_TRUE(platform::FileExists(folder + "/x.pp"));
  EXPECT_TRUE(platform::FileExists(folder + "/x~1.pp"));
}

TEST(HalcyraPreprocessing, FailingPpIsAnError) {
  std::string folder = TestFolder();
  std::string program = CopyCompiler(folder, "halcyra_pic18");
  WriteFakePp(folder, "exit 3");
  WriteFile(folder + "/x.c", "int a;\n");
  CompilerRun run = RunCompiler(program, {"x.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(Contains(run.err,
                       "error: preprocessing error\n"
                       "error: could not pre-process input file x.c\n"))
      << run.err;
  EXPECT_FALSE(platform::FileExists(folder + "/x.pp"));
  EXPECT_TRUE(Contains(run.out, "\nx.c\n"));  // the input itself is compiled

  platform::DeleteFile(folder + "/bin/pp");
  run = RunCompiler(program, {"x.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(Contains(run.err, "error: could not find preprocessor " + folder + "/bin/pp\n"));

  // pp there but not startable.
  WriteFile(folder + "/bin/pp", "not a program");
  run = RunCompiler(program, {"x.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(Contains(run.err,
                       "error: could not start preprocessor\n"
                       "error: could not pre-process input file x.c\n"))
      << run.err;
  EXPECT_FALSE(Contains(run.out, "\nx.c\n"));  // the raw source is not compiled
  EXPECT_TRUE(Contains(run.out, " s: compilation failed (2 error(s), 0 warning(s))\n"));
}

TEST(HalcyraPreprocessing, PpInputsAreKeptOthersGoUnlessDev) {
  std::string folder = TestFolder();
  std::string program = CopyCompiler(folder, "halcyra_pic18");
  WriteFakePp(folder, kWriteOutput);
  WriteFile(folder + "/main.pp", "int a;\n");
  WriteFile(folder + "/y.c", "int y;\n");
  CompilerRun run = RunCompiler(program, {"-v", "main.pp", "y.c"}, folder);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, "warning: preprocessing skipped for .pp input file 'main.pp'\n"));
  EXPECT_TRUE(platform::FileExists(folder + "/main.pp"));
  EXPECT_FALSE(platform::FileExists(folder + "/y.pp"));
  EXPECT_EQ(PpRuns(folder).size(), 1u);
  run = RunCompiler(program, {"-dev", "y.c"}, folder);
  EXPECT_TRUE(platform::FileExists(folder + "/y.pp"));
}

// Where the system C preprocessor's own line markers place the first
// occurrence of a character: "file(line)".
std::string CppPlaceOf(char c, const std::string& folder, const std::string& source) {
  std::string text;
  platform::RunProgramWithOutput(
      {"/usr/bin/cpp", source}, [&](const char* data, size_t n) { text.append(data, n); },
      [&] {
        platform::ProcessOptions options;
        options.working_folder = folder;
        return options;
      }());
  std::string file = source;
  int line = 1;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string row = text.substr(start, end - start);
    if (row.size() > 2 && row[0] == '#' && row[1] == ' ') {
      line = std::stoi(row.substr(2));
      size_t quote = row.find('"');
      file = row.substr(quote + 1, row.find('"', quote + 1) - quote - 1);
      continue;
    }
    if (row.find(c) != std::string::npos) return file + "(" + std::to_string(line) + ")";
    ++line;
  }
  return "not found";
}

TEST(HalcyraRealPp, ErrorInAHeaderNamesTheHeaderLine) {
  std::string folder = TestFolder();
  WriteFile(folder + "/hdr.h", "int h1;\n\n/* a comment */\nint h2 @;\n");
  WriteFile(folder + "/main.c", "int a;\n#include \"hdr.h\"\nint b;\n");
  CompilerRun run = RunCompiler(kBin + "/halcyra_pic18", {"main.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(Contains(
      run.err, CppPlaceOf('@', folder, "main.c") + ":  error: failed to parse input file main.c\n"))
      << run.err;
  EXPECT_TRUE(Contains(run.out, " s: compilation failed (1 error(s), 0 warning(s))\n"));
  EXPECT_FALSE(platform::FileExists(folder + "/main.pp"));
}

TEST(HalcyraCompilerMain, ObjectNameWithSeveralInputsIsAnError) {
  std::string folder = TestFolder();
  std::string program = CopyCompiler(folder, "halcyra_pic18");
  WriteFakePp(folder, kWriteOutput);
  WriteFile(folder + "/a.c", "int a;\n");
  WriteFile(folder + "/b.c", "int b;\n");
  CompilerRun run = RunCompiler(program, {"-o", "x.obj", "a.c", "b.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(Contains(run.err, "error: -o names one object file, but 2 input files were given\n"));
  EXPECT_TRUE(PpRuns(folder).empty());
}

TEST(HalcyraCompilerMain, Pic16WithoutTgxLibraryIsAnErrorUnless16x) {
  std::string folder = TestFolder();
  std::string program = CopyCompiler(folder, "halcyra_pic16");
  platform::DeleteFile(folder + "/bin/libtgx.so");
  WriteFakePp(folder, kWriteOutput);
  WriteFile(folder + "/a.c", "int a;\n");
  CompilerRun run = RunCompiler(program, {"a.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(Contains(run.err, "error: missing or corrupted libtgx.so file (error "));
  EXPECT_TRUE(Contains(run.err, ", current directory '" + folder + "')\n"));
  run = RunCompiler(program, {"-16x", "a.c"}, folder);
  EXPECT_EQ(run.exit_code, 0) << run.err;
}

// Small files, some with errors in themselves or in a header.
std::vector<std::string> WriteManyFiles(const std::string& folder, int count) {
  WriteFile(folder + "/ok.h", "int shared;\n");
  WriteFile(folder + "/bad.h", "int b1;\nint b2 @;\n");
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string name = "f" + std::to_string(i) + ".c";
    std::string text;
    if (i % 3 == 0) text += "#include \"ok.h\"\n";
    if (i % 8 == 1) text += "#include \"bad.h\"\n";
    for (int line = 0; line < 5; ++line) text += "int v" + std::to_string(line) + ";\n";
    if (i % 4 == 0) text += "int broken $;\n";
    WriteFile(folder + "/" + name, text);
    names.push_back(name);
  }
  return names;
}

// The messages of a -log file, one block per file (from the line that
// names it), in name order; the summary without its time.
std::vector<std::string> Blocks(const std::string& log, const std::vector<std::string>& names,
                                std::string* result) {
  std::vector<std::string> blocks;
  bool in_summary = false;
  size_t start = 0;
  for (size_t end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = log.substr(start, end - start);
    if (std::find(names.begin(), names.end(), line) != names.end()) blocks.emplace_back();
    if (line.empty()) in_summary = true;
    if (Contains(line, " s: compilation ")) *result = line.substr(line.find(" s: "));
    if (!blocks.empty() && !in_summary) blocks.back() += line + "\n";
  }
  std::sort(blocks.begin(), blocks.end());
  return blocks;
}

TEST(HalcyraRealPp, OneWorkerAndEightGiveTheSameMessageBlocks) {
  std::string folder = TestFolder();
  std::vector<std::string> args = WriteManyFiles(folder, 32);
  std::vector<std::string> results;
  std::vector<std::vector<std::string>> blocks;
  for (const char* workers : {"-s1", "-s8"}) {
    std::vector<std::string> run_args = {workers, "-log", "run.log"};
    run_args.insert(run_args.end(), args.begin(), args.end());
    CompilerRun run = RunCompiler(kBin + "/halcyra_pic18", run_args, folder);
    EXPECT_EQ(run.exit_code, 1);
    std::string result;
    blocks.push_back(Blocks(ReadFile(folder + "/run.log"), args, &result));
    results.push_back(result);
  }
  EXPECT_EQ(blocks[0].size(), 32u);
  EXPECT_EQ(blocks[0], blocks[1]);
  EXPECT_EQ(results[0], " s: compilation failed (12 error(s), 0 warning(s))");
  EXPECT_EQ(results[0], results[1]);
  EXPECT_TRUE(Contains(ReadFile(folder + "/run.log"),
                       "f1.c\nbad.h(2):  error: failed to parse input file f1.c\n"));
  EXPECT_TRUE(Contains(ReadFile(folder + "/run.log"),
                       "f4.c\nf4.c(6):  error: failed to parse input file f4.c\n"));
  for (const std::string& name : args)
    EXPECT_FALSE(platform::FileExists(folder + "/" + name.substr(0, name.size() - 1) + "pp"));
}

TEST(HalcyraCompilerMain, InterruptAbortsAndLeavesNoPpFile) {
  struct Case {
    const char* workers;
    int files;
    size_t pp_runs;  // those already running when Ctrl+C came
  };
  for (const Case& c : {Case{"-s1", 3, 1}, Case{"-s8", 32, 8}}) {
    std::string folder = TestFolder();
    std::string program = CopyCompiler(folder, "halcyra_pic18");
    WriteFakePp(folder, "sleep 2\n" + std::string(kWriteOutput));
    std::vector<std::string> argv = {
        "/usr/bin/timeout", "--preserve-status", "-s", "INT", "1", program, c.workers};
    for (int i = 0; i < c.files; ++i) {
      std::string name = "f" + std::to_string(i) + ".c";
      WriteFile(folder + "/" + name, "int a;\n");
      argv.push_back(name);
    }
    CompilerRun run = RunProgramIn(argv, folder);
    EXPECT_EQ(run.exit_code, 1) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, "aborting...\n"));
    EXPECT_TRUE(Contains(run.out, " s: compilation aborted (0 error(s), 0 warning(s))\n"))
        << run.out;
    EXPECT_EQ(PpRuns(folder).size(), c.pp_runs);  // nothing handed out after the abort
    for (int i = 0; i < c.files; ++i)
      EXPECT_FALSE(platform::FileExists(folder + "/f" + std::to_string(i) + ".pp")) << i;
  }
}

TEST(HalcyraRemoteBuild, FakeClient) {
  std::string folder = TestFolder();
  std::string program = CopyCompiler(folder, "halcyra_pic18");
  WriteFakePp(folder, kWriteOutput);
  WriteFile(folder + "/a.c", "int a;\n");
  WriteScript(folder + "/bin/drovex_client",
              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + folder +
                  "/client.log'; done\n"
                  "printf 'OBJECT' > \"$5\"\n"
                  "printf 'a.c\\n\\twarning: w\\r\\nlast' > \"$6\"\n");
  CompilerRun run = RunCompiler(program, {"-pp", "10.0.0.5", "-O1", "a.c"}, folder);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  std::vector<std::string> args;
  std::string text = ReadFile(folder + "/client.log");
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    args.push_back(text.substr(start, end - start));
  ASSERT_EQ(args.size(), 7u) << text;
  EXPECT_EQ(args[0], "7.40");
  EXPECT_EQ(args[1], "10.0.0.5");
  EXPECT_EQ(args[2], "5584");
  EXPECT_EQ(args[3], "a.pp");
  EXPECT_EQ(args[4], ".obj");
  EXPECT_EQ(args[5], ".log");
  EXPECT_EQ(args[6], "halcyra_pic18 -npp -O1");
  EXPECT_TRUE(Contains(run.out, "a.c\n    warning: w\nlast\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, " s: remote compilation succeeded (0 error(s), 0 warning(s))\n"));
  EXPECT_FALSE(Contains(run.out, "Optimisation:"));
  EXPECT_EQ(ReadFile(folder + "/a.obj"), "OBJECT");
  EXPECT_FALSE(platform::FileExists(folder + "/.obj"));
  EXPECT_FALSE(platform::FileExists(folder + "/.log"));

  WriteScript(folder + "/bin/drovex_client", "exit 1");
  run = RunCompiler(program, {"-pp", "10.0.0.5", "a.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(Contains(run.err, "error: remote build failed\n"));
  EXPECT_TRUE(Contains(run.out, " s: remote compilation failed (1 error(s), 0 warning(s))\n"));

  platform::DeleteFile(folder + "/bin/drovex_client");
  run = RunCompiler(program, {"-pp", "10.0.0.5", "a.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(Contains(run.err, "error: can't start build client\n"));
}

// Every compile reads the system header through the real pp: its operator
// functions are templates and specialisations the front end takes without a
// message, for both families and both 14-bit cores; a function using them
// assembles their bodies (the pointer forms differ between the cores).
TEST(HalcyraSystemHeader, EachCompilerReadsItWithoutAMessage) {
  std::string folder = TestFolder();
  WriteFile(folder + "/x.c", "unsigned char c;\nint i;\nlong l;\nbit b;\n");
  WriteFile(folder + "/y.c",
            "unsigned char c;\nint i;\nlong l;\nint *p;\n"
            "void main(void)\n{\n  p = &i;\n  *p = i + 3;\n  l = l * i / c;\n  ++*p;\n"
            "  c = i < l;\n  i = *p;\n}\n");
  const std::vector<std::vector<std::string>> kRuns = {
      {"halcyra_pic18"},
      {"halcyra_pic16"},
      {"halcyra_pic16", "-t", "PIC16F877A"},
      {"halcyra_pic16", "-16x", "-t", "PIC16F1823"},
  };
  for (const std::vector<std::string>& line : kRuns) {
    for (const char* file : {"x.c", "y.c"}) {
      std::vector<std::string> args(line.begin() + 1, line.end());
      args.push_back(file);
      CompilerRun run = RunCompiler(kBin + "/" + line[0], args, folder);
      const std::string what = line[0] + " " + (line.size() > 1 ? line.back() + " " : "") + file;
      EXPECT_EQ(run.exit_code, 0) << what << "\n" << run.out << run.err;
      EXPECT_TRUE(Contains(run.out, "compilation succeeded (0 error(s), 0 warning(s))"))
          << what << "\n" << run.out << run.err;
    }
  }
}

// The Halcyra part of the system header is a header of its own beside it:
// every Halcyra compile depends on it, and an Ardix compile never opens it.
TEST(HalcyraSystemHeader, OnlyAHalcyraCompileOpensItsPart) {
  std::string folder = TestFolder();
  WriteFile(folder + "/main.c", "#include <system.h>\nint x;\n");
  const struct {
    const char* compiler;
    bool opens;
  } kCases[] = {{"halcyra_pic18", true}, {"halcyra_pic16", true}, {"ardix_pic18", false},
                {"ardix_pic16", false}};
  for (const auto& c : kCases) {
    platform::DeleteFile(folder + "/main.pp.dep");
    CompilerRun run = RunCompiler(kBin + "/" + c.compiler, {"-m", "main.c"}, folder);
    EXPECT_EQ(run.exit_code, 0) << c.compiler << "\n" << run.out << run.err;
    std::string listed = ReadFile(folder + "/main.pp.dep");
    EXPECT_TRUE(Contains(listed, kBin + "/include/system.h")) << c.compiler << ": " << listed;
    EXPECT_EQ(Contains(listed, kBin + "/include/halcyra.h"), c.opens) << c.compiler << ": " << listed;
  }
}

// A makefile includes the dependency list of the last run: a failed run
// leaves none, not the list of an earlier one.
TEST(DependencyList, FailedPreprocessLeavesNoList) {
  std::string folder = TestFolder();
  WriteFile(folder + "/main.c", "#include <system.h>\n#include \"missing.h\"\nint x;\n");
  for (const char* compiler :
       {"halcyra_pic18", "halcyra_pic16", "ardix_pic18", "ardix_pic16", "ardix++_pic18"}) {
    WriteFile(folder + "/main.pp.dep", "main.c old.h\n");
    CompilerRun run = RunCompiler(kBin + "/" + compiler, {"-m", "main.c"}, folder);
    EXPECT_NE(run.exit_code, 0) << compiler << "\n" << run.out << run.err;
    EXPECT_TRUE(Contains(run.err, "preprocessing error")) << compiler << "\n" << run.err;
    EXPECT_FALSE(platform::FileExists(folder + "/main.pp.dep")) << compiler;
    EXPECT_FALSE(platform::FileExists(folder + "/main.pp")) << compiler;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
