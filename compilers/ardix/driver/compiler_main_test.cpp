// Runs the six compilers as programs (with the real pp, or a fake one in a
// folder of their own) and the usage path in-process.
#include "driver/compiler_main.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iostream>
#include <sstream>

#include "driver/compile_file.h"
#include "driver/compiler_settings.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "driver/driver_environment.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {
namespace {

using platform::FileExists;
using platform::ReadWholeFile;
using platform::WriteFileAtomically;

// The real pp and its include folder are expected beside the compilers, so messages that show
// their paths begin with this folder.
const std::string kBin = TARVIX_BIN_DIR;
const std::string kTestData = std::string(TARVIX_SOURCE_DIR) + "/compilers/ardix/testdata";

// Deletes the folder before making it, since several tests check that a file is absent and one
// left from an earlier run would spoil them.
std::string MakeFolder(const std::string& name) {
  std::string dir = std::string(TARVIX_TEST_TMP) + "/ardix_main/" + name;
  platform::RunProgram({"/bin/rm", "-rf", dir}, 5000);
  platform::RunProgram({"/bin/mkdir", "-p", dir}, 5000);
  return dir;
}

// Names the folder after the running test. Names of parameterised tests contain '/', which becomes
// '_' so that the folder stays one level deep. A second call in the same test empties the same
// folder.
std::string TestFolder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return MakeFolder(name);
}

struct CompilerRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs the program inside the folder, so relative names in the arguments resolve there and appear
// unchanged in messages. Both streams go to files that are read and then deleted, which keeps the
// folder free of anything but the compiler's own output.
CompilerRun RunCompiler(const std::string& program, const std::vector<std::string>& args,
                const std::string& folder) {
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/stdout.txt";
  options.stderr_path = folder + "/stderr.txt";
  platform::ProcessResult result = platform::RunProgram(argv, 30000, options);
  CompilerRun run;
  // Any other outcome, such as running past the 30 seconds, marks the test as failed but does not
  // end it; the caller still gets whatever was printed.
  EXPECT_EQ(result.outcome, platform::ProcessOutcome::Exited) << result.error;
  run.exit_code = result.exit_code;
  ReadWholeFile(options.stdout_path, &run.out);
  ReadWholeFile(options.stderr_path, &run.err);
  platform::DeleteFile(options.stdout_path);
  platform::DeleteFile(options.stderr_path);
  return run;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A copy of a compiler in a folder of its own, where the test decides what
// pp is. The device data and their library are the build's.
std::string CopyCompiler(const std::string& folder, const std::string& name) {
  // The copy looks for pp and the build client in this folder, so a script written here under
  // their name takes their place. Until a test writes one, there is no pp at all.
  std::string bin = folder + "/bin";
  platform::RunProgram({"/bin/mkdir", "-p", bin}, 5000);
  platform::RunProgram({"/bin/cp", kBin + "/" + name, bin + "/" + name}, 5000);
  for (const char* shared : {"config", "libtgx.so"})
    platform::RunProgram({"/bin/ln", "-s", kBin + "/" + shared, bin + "/" + shared}, 5000);
  return bin + "/" + name;
}

void WriteScript(const std::string& path, const std::string& body) {
  // A failed write leaves only this helper; the calling test goes on. The mode is set afterwards
  // so that the compiler can start the script like a program.
  ASSERT_TRUE(WriteFileAtomically(path, "#!/bin/sh\n" + body + "\n"));
  chmod(path.c_str(), 0755);
}

// One compiler with a source it accepts and one it refuses. The expected syntax errors are stored
// without the file's path, which the test puts before each line, and error_line is the line of the
// closing failure message.
struct ProgramCase {
  const char* name;
  const char* banner;
  const char* ok_file;
  const char* error_file;
  int error_line;
  // The syntax errors the grammar reports before the file's failure.
  const char* syntax_errors;
};

// `counter = 1 +;` misses its semicolon; the body then ends the function
// short and the head is tried as a declaration, whose ';' is missing.
const char* const kCppSyntaxErrors = "(4): error: missing semicolon\n(3): error: general error\n";

// `counter = 1 + * 2` ends the sub's body after `1`, where "end" is
// missing.
const char* const kBasicSyntaxErrors = "(4): error: general error\n";

const ProgramCase kPrograms[] = {
    {"ardix++_pic18", "Ardix++ Optimizing C++ Compiler Version 8.01 (for PIC18 architecture)",
     "ok_decl.c", "syntax_error.c", 4, kCppSyntaxErrors},
    {"ardix++_pic16", "Ardix++ Optimizing C++ Compiler Version 8.01 (for PIC16 architecture)",
     "ok_decl.c", "syntax_error.c", 4, kCppSyntaxErrors},
    {"ardix_pic18", "Ardix Optimizing C Compiler Version 8.01 (for PIC18 architecture)", "ok.c",
     "syntax_error.c", 4, kCppSyntaxErrors},
    {"ardix_pic16", "Ardix Optimizing C Compiler Version 8.01 (for PIC16 architecture)", "ok.c",
     "syntax_error.c", 4, kCppSyntaxErrors},
    {"zorbel_pic18", "Zorbel Optimizing Basic Compiler Version 8.01 (for PIC18 architecture)",
     "ok.bas", "syntax_error.bas", 4, kBasicSyntaxErrors},
    {"zorbel_pic16", "Zorbel Optimizing Basic Compiler Version 8.01 (for PIC16 architecture)",
     "ok.bas", "syntax_error.bas", 4, kBasicSyntaxErrors},
};

class ProgramTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramTest, CompilesThroughPpAndReportsAtTheSourceLine) {
  const ProgramCase& c = GetParam();
  std::string folder = TestFolder();
  std::string program = kBin + "/" + c.name;

  platform::RunProgram({"/bin/mkdir", "-p", folder + "/out"}, 5000);
  // The relative "out" resolves in the test's folder, so the object lands there and not beside the
  // source in the test data.
  CompilerRun ok = RunCompiler(
      program, {"-dCOUNT=2", "-v", "-obj", "out", kTestData + "/" + c.ok_file}, folder);
  EXPECT_EQ(ok.exit_code, 0) << ok.out << ok.err;
  EXPECT_EQ(ok.out.substr(0, ok.out.find('\n')), c.banner);
  EXPECT_TRUE(Contains(ok.out, "Starting preprocessor: " + kBin + "/pp " + kTestData + "/" +
                                   c.ok_file + " -i " + kBin + "/include -d _PIC"))
      << ok.out;
  EXPECT_TRUE(Contains(ok.out, "\nsuccess\n")) << ok.out;
  EXPECT_EQ(ok.err, "");
  // The stem is the name up to the first dot: "ok_decl.c" gives "ok_decl", and the object is
  // expected at out/ok_decl.obj.
  std::string stem = std::string(c.ok_file).substr(0, std::string(c.ok_file).find('.'));
  EXPECT_FALSE(FileExists(folder + "/out/" + stem + ".pp"));
  std::string object;
  ASSERT_TRUE(ReadWholeFile(folder + "/out/" + stem + ".obj", &object));
  // Compares only the five bytes the object starts with, so the check does not depend on the
  // generated code.
  EXPECT_EQ(object.substr(0, 5), "VESKA");

  // A failed compile leaves no object file, not even an older one.
  std::string error_stem = std::string(c.error_file).substr(0, std::string(c.error_file).find('.'));
  // Without -obj the object belongs in the working folder, so the planted file stands exactly
  // where the compiler has to delete it.
  ASSERT_TRUE(WriteFileAtomically(folder + "/" + error_stem + ".obj", "old"));

  CompilerRun bad = RunCompiler(program, {kTestData + "/" + c.error_file}, folder);
  EXPECT_EQ(bad.exit_code, 1);
  std::string messages;
  // Takes one message at a time and puts the source path before it, so "(4): error: general error"
  // becomes a full message line. Each stored message must end in a line break: without one, find
  // returns npos, adding 1 gives 0, and the rest would never get shorter.
  for (std::string rest = c.syntax_errors; !rest.empty();) {
    size_t end = rest.find('\n') + 1;
    messages += kTestData + "/" + c.error_file + rest.substr(0, end);
    rest = rest.substr(end);
  }
  // The whole error text is compared, so an extra message fails the test as well. The two spaces
  // before "failure" arise because that message text itself begins with one.
  EXPECT_EQ(bad.err, messages + kTestData + "/" + c.error_file + "(" +
                         std::to_string(c.error_line) + "): error:  failure\n");
  EXPECT_TRUE(Contains(bad.out, "\nfailure\n")) << bad.out;
  EXPECT_FALSE(FileExists(folder + "/" + error_stem + ".obj"));
}

INSTANTIATE_TEST_SUITE_P(SixCompilers, ProgramTest, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "ardix++_pic18" becomes "ardixpp_pic18".
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '+') ch = 'p';
                           return name;
                         });

TEST(CompilerProgram, ErrorInAnIncludedFileNamesThatFile) {
  std::string folder = TestFolder();
  CompilerRun run = RunCompiler(kBin + "/ardix++_pic18", {kTestData + "/error_in_header.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  // The parse recovers from the error in the header and reaches the end. The closing line
  // therefore comes from the ErrorCount check in CompileFile, which names the source without a
  // line number.
  EXPECT_EQ(run.err, kTestData + "/bad_header.h(2): error: missing right paren\n" + kTestData +
                         "/error_in_header.c failure\n");
}

TEST(CompilerProgram, PpFailures) {
  std::string folder = TestFolder();
  std::string program = CopyCompiler(folder, "ardix_pic18");
  ASSERT_TRUE(WriteFileAtomically(folder + "/plain.c", "int x;\n"));

  // No pp at all: a warning, and the source is compiled as it is.
  CompilerRun missing = RunCompiler(program, {"plain.c"}, folder);
  EXPECT_EQ(missing.exit_code, 0) << missing.err;
  // The warning shows the full command, and later scripts rely on the order of its arguments: the
  // source is the first and the output file after -o is the ninth.
  EXPECT_EQ(missing.err, "Warning: can't start preprocessor (current directory '" + folder +
                             "', preprocessor command '" + folder + "/bin/pp plain.c -i " +
                             folder +
                             "/bin/include -d _PIC18F8720 -la -c2 -o plain.pp -v -d _ARDIX "
                             "-d _PIC18 -d _CHAR_INDEX ')\n");

  // Writes a partial output file, the ninth argument, and then fails. The last check of the test
  // shows that such a remainder is removed.
  WriteScript(folder + "/bin/pp", "echo partial > \"$9\"; exit 3");
  // The same source is given twice because a preprocessing error does not stop the run: the
  // message has to appear once for each input.
  CompilerRun failed = RunCompiler(program, {"plain.c", "plain.c"}, folder);
  EXPECT_EQ(failed.exit_code, 1);
  EXPECT_EQ(failed.err, "Error: preprocessing error\nError: preprocessing error\n");
  EXPECT_FALSE(FileExists(folder + "/plain.pp"));
}

TEST(CompilerProgram, UserFilesNamedLikeOutputsSurvive) {
  std::string folder = TestFolder();
  // Two ways to collide with a pp file: x.pp is itself an input, and main.pp is an unrelated file
  // where the output for main.c would normally go. Both must keep their text, and the substitute
  // names with "~1" must be gone after the run.
  ASSERT_TRUE(WriteFileAtomically(folder + "/x.pp", "int x;\n"));
  ASSERT_TRUE(WriteFileAtomically(folder + "/main.c", "int y;\n"));
  ASSERT_TRUE(WriteFileAtomically(folder + "/main.pp", "user text"));
  CompilerRun run = RunCompiler(kBin + "/ardix++_pic18", {"x.pp", "main.c"}, folder);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  std::string text;
  ASSERT_TRUE(ReadWholeFile(folder + "/x.pp", &text));
  EXPECT_EQ(text, "int x;\n");
  ASSERT_TRUE(ReadWholeFile(folder + "/main.pp", &text));
  EXPECT_EQ(text, "user text");
  EXPECT_FALSE(FileExists(folder + "/x~1.pp"));
  EXPECT_FALSE(FileExists(folder + "/main~1.pp"));

  // An object name that is the source itself.
  CompilerRun clash = RunCompiler(kBin + "/ardix++_pic18", {"-o", "main.c", "main.c"}, folder);
  EXPECT_EQ(clash.exit_code, 1);
  EXPECT_EQ(clash.err, "error: object file 'main.c' would overwrite the input file\n");
  // On a clash neither the delete before the build nor the one after it may run, so the source has
  // to read back unchanged.
  ASSERT_TRUE(ReadWholeFile(folder + "/main.c", &text));
  EXPECT_EQ(text, "int y;\n");
}

TEST(CompilerProgram, LogOptionTakesBothStreams) {
  std::string folder = TestFolder();
  ASSERT_TRUE(WriteFileAtomically(folder + "/bad.c", "register int x;\n"));
  // The unknown level -O3 causes a warning while the options are parsed, which shows that the log
  // is already open at that point.
  CompilerRun run = RunCompiler(kBin + "/ardix_pic18", {"-log", "run.log", "-O3", "bad.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  // Joined so that one check covers both streams: nothing may get past the log.
  EXPECT_EQ(run.out + run.err, "");
  std::string log;
  ASSERT_TRUE(ReadWholeFile(folder + "/run.log", &log));
  EXPECT_TRUE(Contains(log, "warning: unrecognized command line agrument '-O3', skipped\n"));
  EXPECT_TRUE(Contains(log, "bad.c(1): error:  failure\n")) << log;
  // The order inside the log matters, not just the content: the banner precedes the warning and
  // the parse failure precedes the closing word, although they come from different streams.
  EXPECT_LT(log.find("Ardix Optimizing C Compiler"), log.find("warning:"));
  EXPECT_LT(log.find("error:  failure"), log.find("\nfailure\n"));
}

TEST(CompilerProgram, RemoteBuildOutcomes) {
  std::string folder = TestFolder();
  std::string program = CopyCompiler(folder, "ardix++_pic18");
  // Stands in for pp by copying the source, the first argument, to the output file, the ninth.
  WriteScript(folder + "/bin/pp", "cp \"$1\" \"$9\"");
  ASSERT_TRUE(WriteFileAtomically(folder + "/main.c", "int x;\n"));
  // Occupies the plain log name, so the compiler has to reserve another one, .log~1, and must not
  // delete this file.
  ASSERT_TRUE(WriteFileAtomically(folder + "/.log", "user log"));
  // The fake client records its arguments, writes a log and exits with the
  // code the test put in the file "code".
  WriteScript(folder + "/bin/drovex_client",
              "for a in \"$@\"; do echo \"[$a]\"; done > args.txt\n"
              "printf 'remote:\\tline\\r\\nlast' > \"$6\"\n"
              "exit $(cat code)");
  // Code 5 represents the codes other than 0 and 2. The fake client writes no object, yet code 0
  // counts as success, since the exit code alone decides. Its log, the sixth argument, has a tab,
  // a carriage return and no final line break, so the first case covers each conversion made when
  // it is printed.
  struct Case {
    const char* code;
    int exit_code;
    const char* out_part;
    const char* err;
  } cases[] = {
      {"0", 0, "\n\nremote:    line\nlast\n", ""},
      {"2", 0, "warning: remote build failed, trying local build\n", ""},
      {"5", 1, "\nfailure\n", "error: remote build failed\n"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileAtomically(folder + "/code", c.code));
    CompilerRun run =
        RunCompiler(program, {"-pp", "localhost:6000", "-v", "-t18f452", "main.c"}, folder);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.code;
    EXPECT_TRUE(Contains(run.out, c.out_part)) << run.out;
    // The fallback warning for code 2 goes to standard output, which is why that case expects no
    // error text.
    EXPECT_EQ(run.err, c.err);
  }
  std::string args;
  ASSERT_TRUE(ReadWholeFile(folder + "/args.txt", &args));
  // Each argument stands in its own brackets, so the command for the server is seen to arrive as
  // one argument despite its spaces. It carries neither the server option nor the input name. The
  // file is rewritten by each run and shows the last case.
  EXPECT_EQ(args,
            "[8.01]\n[localhost]\n[6000]\n[main.pp]\n[main.obj]\n[.log~1]\n"
            "[ardix++_pic18 -v -t18f452]\n");
  std::string log;
  ASSERT_TRUE(ReadWholeFile(folder + "/.log", &log));
  EXPECT_EQ(log, "user log");
  EXPECT_FALSE(FileExists(folder + "/.log~1"));
  EXPECT_FALSE(FileExists(folder + "/main.pp"));
}

TEST(CompilerProgram, DependenciesOnlyAndLongNames) {
  std::string folder = TestFolder();
  std::string program = CopyCompiler(folder, "ardix_pic16");
  // Records the arguments and writes a single '@' as output. With -m nothing is compiled, so that
  // text never reaches a parser.
  WriteScript(folder + "/bin/pp", "echo \"$@\" > pp_args.txt; echo '@' > \"$9\"");
  ASSERT_TRUE(WriteFileAtomically(folder + "/main.c", "int x;\n"));
  CompilerRun deps = RunCompiler(program, {"-m", "-16x", "main.c"}, folder);
  EXPECT_EQ(deps.exit_code, 0) << deps.err;
  std::string pp_args;
  ASSERT_TRUE(ReadWholeFile(folder + "/pp_args.txt", &pp_args));
  // Starting at "-v " skips the part with paths and target. What remains shows -16x turned into a
  // define and -m handed on to pp.
  EXPECT_EQ(pp_args.substr(pp_args.find("-v ")),
            "-v -d _ARDIX -d _PIC16 -d _PIC16x -d _CHAR_INDEX -m\n");
  EXPECT_FALSE(FileExists(folder + "/main.pp"));

  std::string long_name(256, 'a');
  CompilerRun long_run = RunCompiler(program, {long_name, "main.c"}, folder);
  EXPECT_EQ(long_run.exit_code, 1);
  // A length of 256 is the first one refused. The run stops there, so main.c is named as not
  // compiled.
  EXPECT_EQ(long_run.err, "Error: input file name too long '" + long_name +
                              "'\nError: not compiled: 'main.c'\n");
  // Each input is printed when the loop takes it up with preprocessing on, so the missing name
  // shows that main.c was never started.
  EXPECT_FALSE(Contains(long_run.out, "main.c"));
}

TEST(CompilerProgram, ObjectFileThatCannotBeWrittenFailsTheRun) {
  std::string folder = TestFolder();
  ASSERT_TRUE(WriteFileAtomically(folder + "/main.c", "int x;\n"));
  // With -npp no pp file is needed, so the missing folder is first noticed when the object is
  // written.
  CompilerRun run = RunCompiler(kBin + "/ardix_pic18", {"-npp", "-obj", "missing", "main.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "Error: can't write object file 'missing/main.obj'\n");
  EXPECT_TRUE(Contains(run.out, "\nfailure\n"));

  // A name longer than a file name may be.
  std::string long_name(300, 'o');
  // At 300 characters the name is beyond the 255 that common file systems allow. The limit on
  // input names does not apply here, so the failure again comes from the write.
  CompilerRun too_long = RunCompiler(kBin + "/ardix_pic18", {"-npp", "-o", long_name, "main.c"}, folder);
  EXPECT_EQ(too_long.exit_code, 1);
  EXPECT_EQ(too_long.err, "Error: can't write object file '" + long_name + "'\n");
}

// -obj naming a folder that does not exist: pp's output file cannot be made.
TEST(CompilerProgram, MissingObjectFolderIsAPreprocessingError) {
  std::string folder = TestFolder();
  ASSERT_TRUE(WriteFileAtomically(folder + "/m.c", "int x;\n"));
  // Here preprocessing is on, so the same kind of missing folder already fails at the pp output
  // and no compile is tried.
  CompilerRun run = RunCompiler(kBin + "/ardix++_pic18", {"-obj", "nodir", "m.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err,
            "Error: preprocessing error\ncan't create preprocessor output file 'nodir/m.pp'\n");
  EXPECT_TRUE(Contains(run.out, "\nfailure\n"));
}

// A run stops after the first file that fails and the next one compiled;
// the pp files of the run go, and the files never compiled are named.
TEST(CompilerProgram, RunStoppedByAFailureNamesTheFilesLeftAndKeepsNoPpFile) {
  std::string folder = TestFolder();
  ASSERT_TRUE(WriteFileAtomically(folder + "/bad.c", "int x\n"));
  for (const char* good : {"good.c", "good2.c", "good 3.c"})
    ASSERT_TRUE(WriteFileAtomically(folder + "/" + good, "int y;\n"));
  // The last name contains a space, which shows why the list of files left puts each name in
  // quotes.
  CompilerRun run = RunCompiler(kBin + "/ardix++_pic18",
                                {"-t", "PIC18F452", "bad.c", "good.c", "good2.c", "good 3.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  // good.c is not in the list: a file that fails to parse does not stop the loop, and the stop
  // comes only after the next file has been compiled.
  EXPECT_EQ(run.err,
            "bad.c(1): error: general error\nbad.c failure\n"
            "Error: not compiled: 'good2.c', 'good 3.c'\n");
  for (const char* pp : {"bad.pp", "good.pp", "good2.pp", "good 3.pp"})
    EXPECT_FALSE(FileExists(folder + "/" + pp)) << pp;
  // The message alone would not prove that the file was skipped; the missing object does.
  EXPECT_FALSE(FileExists(folder + "/good2.obj"));

  // The same when the run stops at a name too long to be a file's.
  std::string long_name(256, 'a');
  CompilerRun long_run = RunCompiler(kBin + "/ardix++_pic18", {"good.c", long_name, "good2.c"}, folder);
  EXPECT_EQ(long_run.exit_code, 1);
  // good.c was finished before the long name was met, so only good2.c is left to be named.
  EXPECT_EQ(long_run.err, "Error: input file name too long '" + long_name +
                              "'\nError: not compiled: 'good2.c'\n");
  EXPECT_FALSE(FileExists(folder + "/good.pp"));
}

// Only devices of the map, and of the compiler's own family, are targets.
TEST(CompilerProgram, UnknownOrOtherFamilyTargetIsRefusedBeforeCompiling) {
  std::string folder = TestFolder();
  ASSERT_TRUE(WriteFileAtomically(folder + "/m.c", "int x;\n"));
  // The messages show how a target name is completed before the lookup: "NOSUCH" becomes
  // "PICNOSUCH" and "pic16f877a" is raised to upper case. The other cases name real devices of the
  // wrong family.
  struct Case {
    const char* program;
    const char* target;
    const char* err;
  } cases[] = {
      {"ardix++_pic18", "NOSUCH",
       "Error: unknown target 'PICNOSUCH'\nfailed to find mapping for 'PICNOSUCH'\n"},
      {"ardix++_pic18", "PIC16F1827",
       "Error: target 'PIC16F1827' is no device of the PIC18 architecture\n"},
      {"zorbel_pic18", "pic16f877a",
       "Error: target 'PIC16F877A' is no device of the PIC18 architecture\n"},
      {"ardix_pic16", "PIC18F452",
       "Error: target 'PIC18F452' is no device of the PIC12/16 architecture\n"},
  };
  for (const Case& c : cases) {
    CompilerRun run = RunCompiler(kBin + "/" + c.program, {"-t", c.target, "m.c"}, folder);
    EXPECT_EQ(run.exit_code, 1) << c.target;
    EXPECT_EQ(run.err, c.err);
    EXPECT_TRUE(Contains(run.out, "\nfailure\n")) << run.out;
    // Input names are printed inside the compile loop, so their absence shows that the loop was
    // never entered.
    EXPECT_FALSE(Contains(run.out, "m.c")) << "nothing compiled: " << run.out;
    EXPECT_FALSE(FileExists(folder + "/m.obj")) << c.target;
    EXPECT_FALSE(FileExists(folder + "/m.pp")) << c.target;
  }
  // Counterpart to the refusals: the same compiler accepts its own devices, in either case of
  // letters.
  for (const char* good : {"pic18f452", "PIC18F8720"}) {
    CompilerRun run = RunCompiler(kBin + "/ardix++_pic18", {"-t", good, "m.c"}, folder);
    EXPECT_EQ(run.exit_code, 0) << run.err;
  }
  CompilerRun pic16 = RunCompiler(kBin + "/ardix++_pic16", {"-t", "PIC16F1827", "m.c"}, folder);
  EXPECT_EQ(pic16.exit_code, 0) << pic16.err;
}

// The text of a file ends at its first zero byte.
TEST(CompilerProgram, WithoutPreprocessingAZeroByteEndsTheText) {
  std::string folder = TestFolder();
  // The explicit length keeps the zero and the text behind it in the file; built from the literal
  // alone, the string would end after 13 characters. Those 13 are also all that CompileFile
  // parses, so the open parenthesis behind them must cause no error.
  ASSERT_TRUE(WriteFileAtomically(folder + "/n.c", std::string("int a;\nint b;\0 garbage(", 24)));
  CompilerRun run = RunCompiler(kBin + "/ardix++_pic18", {"-npp", "n.c"}, folder);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
}

// A source handed over unpreprocessed (-npp, or as it stands to a build
// server) stops at its first directive: the message names it; a line marker
// before a syntax error is no directive.
TEST(CompilerProgram, WithoutPreprocessingADirectiveIsNamed) {
  struct Case {
    const char* compiler;
    const char* file;
    const char* text;
    const char* message;  // empty: no directive named
  };
  const Case cases[] = {
      {"ardix_pic18", "a.c", "/* start */\n// more\n#include <system.h>\nint a;\n",
       "a.c(3): error: preprocessor directive '#include' in a file that was not preprocessed\n"},
      {"ardix++_pic16", "b.c", "int a;\n  #  define N 1\n",
       "b.c(2): error: preprocessor directive '#define' in a file that was not preprocessed\n"},
      {"zorbel_pic18", "c.bas", "' start\n#include <system.h>\nDim a As Byte\n",
       "c.bas(2): error: preprocessor directive '#include' in a file that was not preprocessed\n"},
      {"ardix_pic18", "d.c", "#line 1 \"d.c\"\nint a;\n#line 7 \"d.c\"\nint b = ;\n", ""},
  };
  for (const Case& c : cases) {
    // Called for each case, which empties the folder, so no file of the previous case can
    // influence the next.
    std::string folder = TestFolder();
    ASSERT_TRUE(WriteFileAtomically(folder + "/" + c.file, c.text));
    CompilerRun run = RunCompiler(kBin + "/" + c.compiler, {"-npp", c.file}, folder);
    EXPECT_EQ(run.exit_code, 1) << c.file;
    // An empty expected message turns the check round: then no directive may be mentioned.
    if (*c.message)
      EXPECT_TRUE(Contains(run.err, c.message)) << c.file << ": " << run.err;
    else
      EXPECT_FALSE(Contains(run.err, "preprocessor directive")) << c.file << ": " << run.err;
    // The directive message comes in addition to the closing failure, never in its place, so this
    // holds for each case.
    EXPECT_TRUE(Contains(run.err, "error:  failure")) << c.file << ": " << run.err;
    std::string stem = std::string(c.file).substr(0, std::string(c.file).find('.'));
    EXPECT_FALSE(FileExists(folder + "/" + stem + ".obj")) << c.file;
  }
}

// Folder names with characters the system preprocessor quotes in its line
// markers, or outside ASCII: the file compiles, and an error in an included
// header names the header and its line.
TEST(CompilerProgram, SourcesInFoldersWithAnyNameCompile) {
  std::string folder = TestFolder();
  // The third name is a single UTF-8 letter made of two bytes. The fourth has both a quote and a
  // space, so it also tests that no shell splits the name on the way to pp.
  for (std::string sub : {"a,b", "[x]", "\xC3\xA9", "q\"uo te", "<x>"}) {
    std::string dir = folder + "/" + sub;
    platform::RunProgram({"/bin/mkdir", "-p", dir}, 5000);
    ASSERT_TRUE(WriteFileAtomically(dir + "/t.c", "int ok;\n"));
    ASSERT_TRUE(WriteFileAtomically(dir + "/h.h", "int fine;\nint broken(;\n"));
    ASSERT_TRUE(WriteFileAtomically(dir + "/e.c", "#include \"h.h\"\nint main(void) { return 0; }\n"));
    CompilerRun ok = RunCompiler(kBin + "/ardix++_pic18", {"-t", "PIC18F452", sub + "/t.c"}, folder);
    EXPECT_EQ(ok.exit_code, 0) << sub << ": " << ok.err;
    EXPECT_EQ(ok.err, "") << sub;
    CompilerRun bad = RunCompiler(kBin + "/ardix++_pic18", {"-t", "PIC18F452", sub + "/e.c"}, folder);
    EXPECT_EQ(bad.exit_code, 1) << sub;
    // The folder must appear exactly as it was given on the command line, without the escapes that
    // a line marker may have added.
    EXPECT_EQ(bad.err, sub + "/h.h(2): error: missing right paren\n" + sub + "/e.c failure\n");
  }
}

TEST(CompilerProgram, DeepNestingIsASyntaxErrorNotACrash) {
  std::string folder = TestFolder();
  // With 100000 levels of parentheses in one function and as many braces in the next, a parser
  // that simply recursed could run out of stack. The expected result is an ordinary failure with
  // exit code 1.
  std::string depth(100000, '(');
  std::string close(100000, ')');
  ASSERT_TRUE(WriteFileAtomically(folder + "/deep.c",
                                  "int f() {\n  return " + depth + "1" + close + ";\n}\n" +
                                      "int g() " + std::string(100000, '{') +
                                      std::string(100000, '}') + "\n"));
  CompilerRun run = RunCompiler(kBin + "/ardix_pic18", {"-npp", "deep.c"}, folder);
  EXPECT_EQ(run.exit_code, 1);
  // The rules around the nesting report what they miss before the parse
  // stops; the stop itself stands last.
  const std::string stop = "deep.c(2): error:  failure\n";
  // Only the end of the error text is fixed, since the number of messages before it is left open.
  // The size is tested first because with a shorter text the subtraction would wrap and compare
  // would throw.
  EXPECT_TRUE(run.err.size() >= stop.size() &&
              run.err.compare(run.err.size() - stop.size(), stop.size(), stop) == 0)
      << run.err;
}

TEST(CompilerProgram, DevModePhasesInOrderAndKeepsThePpFile) {
  std::string folder = TestFolder();
  ASSERT_TRUE(WriteFileAtomically(folder + "/main.c", "int x;\n"));
  CompilerRun run = RunCompiler(kBin + "/ardix++_pic18", {"-dev", "-v", "main.c"}, folder);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // Measured times are left out between the pieces, as they differ from run to run. The compile
  // time is cut after "0:0", so any run shorter than ten seconds matches.
  const char* phases[] = {"\nmain.c\n",
                          "preprocessing...",
                          "done\n",
                          "filtering...done (",
                          "ms)\nparsing...done (",
                          "ms)\n107 (declaration_ID)\n    204 (int)\n    1 (x)\ngenerating...done (",
                          "ms)\nGlobal code --------------------------------------\n"
                          "Function code ------------------------------------\ntypes:\n",
                          "\nvars:\n$STATUS(0xff000001, sc: 0x1, type: 0x",
                          "main.c success\n",
                          "\nCompile time: 0:0",
                          "\nsuccess\n"};
  size_t at = 0;
  for (const char* phase : phases) {
    // Each search starts where the previous piece was found, so the pieces must begin in this
    // order and not merely occur somewhere.
    size_t found = run.out.find(phase, at);
    ASSERT_NE(found, std::string::npos) << phase << "\n" << run.out;
    at = found;
  }
  // Dev mode is the exception to the cleanup of pp files that the other tests check.
  EXPECT_TRUE(FileExists(folder + "/main.pp"));
}

// The usage path waits five seconds for a click; here the wait is counted,
// not slept.
class UsageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Replaces the sleep with a sum, so the countdown finishes at once and its length can still be
    // checked.
    Environment().sleep_ms = [this](unsigned ms) { slept_ += ms; };
    // The old buffer is kept because std::cout outlives the fixture and must not be left pointing
    // into out_.
    saved_ = std::cout.rdbuf(out_.rdbuf());
  }
  void TearDown() override {
    std::cout.rdbuf(saved_);
    // The environment is shared by the whole process, and the sleep function holds a pointer to
    // this fixture; left in place, it would be called after the fixture is gone.
    Environment() = DriverEnvironment();
  }
  // Passes only a program name, which leaves the list of inputs empty and leads to the usage path.
  // The array ends in null, as the arguments of a real main do.
  int Main(const BuildVariant& variant) {
    char name[] = "prog";
    char* argv[] = {name, nullptr};
    return CompilerMain(1, argv, variant);
  }
  std::ostringstream out_;
  std::streambuf* saved_ = nullptr;
  unsigned slept_ = 0;
};

TEST_F(UsageTest, FullTextOfArdixPlusPlusPic18) {
  EXPECT_EQ(Main(GetBuildVariant(FrontEnd::Cpp, false)), 0);
  std::string out = out_.str();
  std::string usage =
      "\n\nUseage: ardix++_pic18 [options] files\n"
      "Options:\n"
      "  -t name         target processor (default name=PIC18F8720)\n"
      "  -T name         configuration (.tgx) file directory\n"
      "  -On             optimization level (default n=2)\n"
      "    n=0           - optimization turned off\n"
      "    n=1           - optimization turned on\n"
      "    n=2           - global optimization turned on\n"
      "    n=a           - aggressive optimization turned on\n"
      "    n=p           - 32 bit long promotion turned on\n"
      "  -Wn             warning level (default n=1)\n"
      "    n=0           - no warnings\n"
      "    n=1           - some warnings\n"
      "    n=2           - all warnings\n"
      "  -Werr           treat warnings as errors (default off)\n"
      "  -i              debug inline code (default off)\n"
      "  -Su             disable initialization of uninitialized static variables\n"
      "  -d name         define 'name'\n"
      "  -m              generate dependencies file (default off)\n"
      "  -idx n          index size in bytes (1 or 2) (default n=1)\n"
      "  -obj path       object file output directory\n"
      "  -o name         specify name for generated object file\n"
      "  -v              verbose mode turned on (default off)\n"
      "  -I path1;path2  additional include directories\n"
      "  -beep           issue sound at the end of compilation (default off)\n"
      "\nSupport the developers. Click to donate ";
  EXPECT_TRUE(Contains(out, usage)) << out;
  // The last 14 characters are a blank, two line breaks, the ten characters "5 4 3 2 1 " and a
  // final break.
  EXPECT_EQ(out.substr(out.size() - 14), " \n\n5 4 3 2 1 \n");
  // Fifty steps of 100 ms, provided that no click cuts the countdown short.
  EXPECT_EQ(slept_, 5000u);
}

TEST_F(UsageTest, EveryBuildHasItsUsageLine) {
  struct Case {
    FrontEnd front_end;
    bool pic16;
    const char* line;
    const char* target;
  } cases[] = {
      {FrontEnd::Cpp, true, "Useage: ardix++_pic16 [options] files\n", "PIC16F690"},
      {FrontEnd::C, false, "Useage: ardix_pic18 [options] files\n", "PIC18F8720"},
      {FrontEnd::C, true, "Useage: ardix_pic16 [options] files\n", "PIC16F690"},
      {FrontEnd::Basic, false, "Usage: zorbel_pic18 [options] files\n", "PIC18F8720"},
      {FrontEnd::Basic, true, "Usage: zorbel_pic16 [options] files\n", "PIC16F690"},
  };
  for (const Case& c : cases) {
    // The stream lasts for the whole test, so the usage of the previous build has to be cleared or
    // its lines could satisfy this case.
    out_.str("");
    EXPECT_EQ(Main(GetBuildVariant(c.front_end, c.pic16)), 0);
    std::string out = out_.str();
    EXPECT_TRUE(Contains(out, c.line)) << out;
    EXPECT_TRUE(Contains(out, std::string("(default name=") + c.target + ")"));
    // Compares two truth values, so the option must be listed for the PIC16 builds and must be
    // missing for the others.
    EXPECT_EQ(Contains(out, "  -16x            use PIC16 extended instructions (PIC16F193x and "
                            "alike, default off)\n"),
              c.pic16);
  }
}

// What the translator seam saw of the model while the unit was compiled.
struct ModelSeen {
  // The defaults describe a translator that never ran, so the test fails if the call does not
  // happen.
  bool had_global_scope = false;
  uint32_t global_scope_id = 0;
  std::string target;
  int pointer_size = 0;
};
// Kept outside the test because the translator is a plain function pointer and cannot carry
// captured variables.
ModelSeen model_seen;

// Runs inside CompileFile and copies what it finds, since the global scope no longer exists when
// the test makes its checks. The error it reports at the first node needs a tree with at least one
// node.
void TranslateWithModelReport(UnitParse& unit) {
  model_seen.had_global_scope = GlobalScope() != nullptr && CurrentScope() == GlobalScope();
  model_seen.global_scope_id = GlobalScope() ? GlobalScope()->id : 0;
  model_seen.target = GetModelSettings().TargetName;
  model_seen.pointer_size = GetModelSettings().PointerSize;
  Reporter().ReportErrorAt(unit.nodes.at(0).start.file, unit.nodes.at(0).start.line,
                           "from the model");
}

TEST(CompilerMainInProcess, EachFileGetsAGlobalScopeAndModelMessagesCount) {
  std::string folder = TestFolder();
  std::string source = folder + "/unit.c";
  ASSERT_TRUE(WriteFileAtomically(source, "\nint x;\n"));
  SetUnitTranslator(TranslateWithModelReport);
  std::ostringstream out, err;
  std::streambuf* saved_out = std::cout.rdbuf(out.rdbuf());
  std::streambuf* saved_err = std::cerr.rdbuf(err.rdbuf());
  std::vector<std::string> args = {"ardix++_pic18", "-npp", "-sp", "-t18F452", source};
  std::vector<char*> argv;
  // Taken only after args is complete, because the pointers lead into its strings and a growing
  // vector could move them.
  for (std::string& arg : args) argv.push_back(&arg[0]);
  Environment().program_folder = kBin;  // the device data
  int code = CompilerMain(static_cast<int>(argv.size()), argv.data(),
                          GetBuildVariant(FrontEnd::Cpp, false));
  // The shared state and both streams are put back before the first check, so that a failed check
  // prints to the real console and later tests start clean.
  Environment().program_folder.clear();
  std::cout.rdbuf(saved_out);
  std::cerr.rdbuf(saved_err);
  SetUnitTranslator(nullptr);
  // The parse succeeds here. The exit code comes from the error the translator reported, which
  // reaches ErrorCount and from there the total of the run.
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(model_seen.had_global_scope);
  EXPECT_EQ(model_seen.global_scope_id, 1u);
  EXPECT_EQ(model_seen.target, "PIC18F452");
  EXPECT_EQ(model_seen.pointer_size, 1);
  // The scope existed during translation and is gone now, since it ends together with the unit
  // made for that file.
  EXPECT_EQ(GlobalScope(), nullptr);
  // No closing failure line follows, because CompileFile itself returned true.
  EXPECT_EQ(err.str(), source + "(2): error: from the model\n");
  EXPECT_TRUE(Contains(out.str(), "\nfailure\n"));
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
