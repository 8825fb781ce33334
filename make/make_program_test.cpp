// Runs the real make program on small makefiles in a folder of each test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/platform.h"

namespace tarvix {
namespace make {
namespace {

namespace platform = tarvix::platform;

// What one run of make left behind: its exit code and both output streams.
struct Outcome {
  int code = -1;
  std::string out, err;
};

// The result of the read is dropped. A file that cannot be read shows up only through the text
// that the caller compares.
std::string Read(const std::string& path) {
  std::string text;
  platform::ReadWholeFile(path, &text);
  return text;
}

// The search moves on by one character, so overlapping finds count too: "aa" is found twice in
// "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Gives each test a folder named after it, in which make and the helper commands run. The captured
// output goes to a sibling folder ending in ".out", so that it never appears among the files a
// command has made.
class MakeProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::string(TARVIX_TEST_TMP) + "/make_program_" + info->name();
    // Both folders are removed first: files left from an earlier run could make a target look up
    // to date.
    ASSERT_EQ(platform::RunShellCommand("rm -rf '" + dir_ + "' '" + dir_ + ".out' && mkdir -p '" + dir_ + ".out' '" +
                    dir_ + "'", 60000).exit_code,
              0);
  }
  int Shell(const std::string& line) {
    platform::ProcessOptions options;
    options.working_folder = dir_;
    return platform::RunShellCommand(line, 60000, options).exit_code;
  }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before make starts.
    std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
  }
  bool Exists(const std::string& name) { return platform::FileExists(dir_ + "/" + name); }
  Outcome Make(const std::vector<std::string>& args) {
    // The arguments are handed over as a list and not as a shell line, so words such as "#" and
    // "%22" need no quoting in the tests.
    std::vector<std::string> argv = {std::string(TARVIX_BIN_DIR) + "/make"};
    argv.insert(argv.end(), args.begin(), args.end());
    platform::ProcessOptions options;
    options.working_folder = dir_;
    options.stdout_path = dir_ + ".out/stdout";
    options.stderr_path = dir_ + ".out/stderr";
    platform::ProcessResult result = platform::RunProgram(argv, 120000, options);
    Outcome run;
    run.code = result.exit_code;
    run.out = Read(options.stdout_path);
    run.err = Read(options.stderr_path);
    return run;
  }
  std::string dir_;
};

// A second copy of the program's usage text, compared in full: a change to one has to be made in
// the other.
const char* const kUsage =
    "Tarvix make utility v1.6\n\nmake [options] [targets]\n"
    "  -?      this help\n  -a      forced build\n  -d id   define\n"
    "  -f name makefile name (default 'Makefile')\n  -i dir  include directory\n"
    "  -j num  number of parallel processes (default 1)\n"
    "  -n      prefix lines with build processes number\n"
    "          (enabled if more than one parallel process is used)\n"
    "  -c      combine similar rules\n\n"
    "special variables that can be used inside commands\n"
    "  $@  will be replaced with target name\n"
    "  $<  will be replaced with the name of the first dependency\n"
    "  $+  will be replaced with the names of all dependencies with\n"
    "      spaces between them\n\n"
    "special characters at the beginning of commands used in makefile\n"
    "  +   use command processor to execute this command\n"
    "  -   ignore any non zero return code\n"
    "  @   don't echo the command\n\n";

TEST_F(MakeProgram, UsageAndOptionWarnings) {
  Outcome none = Make({});
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(none.out, kUsage);
  // The -? ends the reading of options before "-q" is reached, so there is no warning about it.
  Outcome help = Make({"-a", "-?", "-q"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out, kUsage);
  EXPECT_EQ(help.err, "");

  Write("Makefile", "all:\n");
  // The refused counts and the unknown -q warn, "-j3x" passes as 3, and the bad definition is
  // dropped silently. The last -f has no value left to take, so the default makefile is used,
  // whose "all" has no commands.
  Outcome warned = Make({"-j0", "-j", "0", "-q", "-v", "-j3x", "-dDEBUG", "-dX=abc", "-i", "", "-f"});
  EXPECT_EQ(warned.code, 0);
  EXPECT_EQ(warned.err,
            "warning: invalid command line argument -j0, ignored\n"
            "warning: invalid command line argument 0, ignored\n"
            "warning: unrecognised command line argument -q, ignored\n"
            "warning: missing file name in -f command line argument, ignored\n");
  Outcome missing_number = Make({"-j"});
  EXPECT_EQ(missing_number.err,
            "warning: missing number in -j command line argument, ignored\n");
}

TEST_F(MakeProgram, MakefileAndTargetErrors) {
  Outcome no_file = Make({"x"});
  EXPECT_EQ(no_file.code, 1);
  EXPECT_EQ(no_file.err, "error: could not open input file Makefile\n");

  Write("bad.mak", "x: y\na:b\n");
  Outcome bad = Make({"-f", "bad.mak"});
  EXPECT_EQ(bad.code, 1);
  EXPECT_EQ(bad.err, "FAILURE: don't know how to parse the line 'a:b'\n");
  // The parser's own message is on standard error and this summary on standard output, so both
  // streams are checked.
  EXPECT_EQ(bad.out, "error: failed to parse input file bad.mak\n");

  Write("Makefile", "all: x\n\tcp x all\n");
  Outcome no_rule = Make({});
  EXPECT_EQ(no_rule.code, 0);  // no arguments: the usage
  // No file "x" exists and no rule makes it. The error names that dependency, not the requested
  // target.
  no_rule = Make({"all"});
  EXPECT_EQ(no_rule.code, 1);
  EXPECT_EQ(no_rule.err, "error: no rule for target 'x'\n");

  // The "%20" keeps "exit 3" together as one word for sh -c.
  Write("Makefile", "all: one two\n\none:\n\tsh -c exit%203\n\ntwo:\n\techo two\n");
  Outcome failed = Make({"-j1", "one", "two"});
  EXPECT_EQ(failed.code, 1);
  EXPECT_EQ(failed.err, "error: failed\n");
  // The command has no '@', so it would be echoed if its rule ran. A count of 0 shows that the
  // target after the failed one was not started.
  EXPECT_EQ(Count(failed.out, "echo two"), 0);
}

TEST_F(MakeProgram, OutOfDateMatrix) {
  Write("Makefile", "out: in\n\t@echo built $@\n\t@cp in out\n");
  Write("in", "x");
  EXPECT_EQ(Make({"out"}).out, "built out\n");  // missing target
  // Times set hours apart keep the result independent of how fast the test runs and how finely the
  // file system stores times.
  ASSERT_EQ(Shell("touch -d '2 hours ago' in && touch -d '1 hour ago' out"), 0);
  EXPECT_EQ(Make({"out"}).out, "");  // up to date
  EXPECT_EQ(Make({"-a", "out"}).out, "built out\n");
  ASSERT_EQ(Shell("touch -d '2 hours ago' out && touch -d '1 hour ago' in"), 0);
  EXPECT_EQ(Make({"out"}).out, "built out\n");  // newer dependency
  // The target is newer than its dependency here, so only the comparison with the current time can
  // cause this build.
  ASSERT_EQ(Shell("touch -d '2 hours ago' in && touch -d 'tomorrow' out"), 0);
  EXPECT_EQ(Make({"out"}).out, "built out\n");  // target in the future
  // A file without a rule that exists is no work, even forced.
  Outcome plain = Make({"-a", "in"});
  EXPECT_EQ(plain.code, 0);
  EXPECT_EQ(plain.out, "");
}

// "all" needs a and b, and b needs a as well, so a is reached by two paths but may be made only
// once.
TEST_F(MakeProgram, DiamondRunsSharedRuleOnce) {
  Write("Makefile",
        "all: a b\n\nb: a\n\t@echo made $@\n\t@touch $@\n\na:\n\t@echo made $@\n\t@touch $@\n");
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"-j1"}, {"-j2"}, {"-c", "-j1"}, {"-c", "-j2"}}) {
    // Without this the files from the previous round would be up to date and nothing would be
    // printed.
    ASSERT_EQ(Shell("rm -f a b"), 0);
    std::vector<std::string> args = options;
    args.push_back("all");
    Outcome run = Make(args);
    EXPECT_EQ(run.code, 0) << options[0];
    // Alike rules combined under -c print "made a b" as one line.
    EXPECT_EQ(Count(run.out, "made a"), 1) << run.out;
    // This text ends both "made b" and "made a b", so the check holds for separate and for
    // combined rules.
    EXPECT_EQ(Count(run.out, "b\n"), 1) << run.out;
  }
}

TEST_F(MakeProgram, ParallelJobsStayWithinTheSlotCount) {
  // Each job notes how many jobs it sees running, waiting (boundedly) for
  // the slots to fill so that side-by-side jobs are always seen.
  Write("probe.sh",
        "mkdir -p running; touch running/$1; i=0\n"
        "while [ $i -lt 100 ]; do n=$(ls running | wc -l); [ $n -ge $2 ] && break; "
        "sleep 0.01; i=$((i+1)); done\n"
        "echo $n >> counts.$1; rm running/$1\n");
  // A probe creates its marker before it counts, so it counts itself as well. It gives up after
  // 100 rounds of about 10 ms and notes the last number it saw, which keeps the test from hanging
  // if the slots never fill.
  for (int jobs : {2, 3}) {
    std::string j = std::to_string(jobs);
    std::string makefile = "all: t1 t2 t3 t4 t5 t6\n";
    // Six independent rules are more than either slot count, so some have to wait for a slot.
    for (int t = 1; t <= 6; ++t)
      makefile += "\nt" + std::to_string(t) + ":\n\t@sh probe.sh $@ " + j + "\n";
    Write("Makefile", makefile);
    // The probes append to their files, so counts from the previous round would be read again.
    ASSERT_EQ(Shell("rm -rf running counts.*"), 0);
    Outcome run = Make({"-j" + j, "all"});
    EXPECT_EQ(run.code, 0) << run.err;
    std::string counts = Read(dir_ + "/counts.t1") + Read(dir_ + "/counts.t2") +
                         Read(dir_ + "/counts.t3") + Read(dir_ + "/counts.t4") +
                         Read(dir_ + "/counts.t5") + Read(dir_ + "/counts.t6");
    // Every probe writes one number to a file of its own, so six numbers mean that each rule ran
    // once.
    std::istringstream in(counts);
    int most = 0, n = 0, lines = 0;
    while (in >> n) {
      most = std::max(most, n);
      ++lines;
    }
    EXPECT_EQ(lines, 6);
    // A higher number would mean that the slot limit was broken, a lower one that the slots were
    // never filled together.
    EXPECT_EQ(most, jobs) << counts;
  }
}

TEST_F(MakeProgram, PrefixesAndCommandPrefixes) {
  Write("Makefile",
        "all: p1 p2\n\np1:\n\t@printf a\\nb\\nc\n\np2:\n\t-@sh -c exit%201\n"
        "\t+-@echo   spaced\n\t-\n");
  // The build succeeds although sh exits with 1, because the '-' before that command drops the
  // code. The printf ends without a line end after "c", which is why "c" is searched for without
  // one below.
  Outcome prefixed = Make({"-j2", "-n", "all"});
  EXPECT_EQ(prefixed.code, 0) << prefixed.err;
  // Which slot a rule gets depends on when the other one finishes, and the
  // other job's lines may come in between: each line keeps its own prefix.
  bool slot1 = prefixed.out.find("1> a\n") != std::string::npos;
  const std::string p = slot1 ? "1> " : "2> ";
  size_t a = prefixed.out.find(p + "a\n");
  size_t b = prefixed.out.find(p + "b\n");
  size_t c = prefixed.out.find(p + "c");
  EXPECT_TRUE(a != std::string::npos && b != std::string::npos && c != std::string::npos && a < b &&
              b < c)
      << prefixed.out;
  // The run of blanks between echo and its word is gone, so the text follows the prefix directly.
  EXPECT_TRUE(prefixed.out.find("1> spaced\n") != std::string::npos ||
              prefixed.out.find("2> spaced\n") != std::string::npos)
      << prefixed.out;
  // '-' alone echoes an empty line: a fourth line end beside a, b and spaced
  // (c has none). Where it lands depends on the other job, as above.
  EXPECT_EQ(Count(prefixed.out, "\n"), 4) << prefixed.out;
  // Several slots alone do not turn the prefixes on; -n is needed too.
  Outcome plain = Make({"-j3", "all"});
  EXPECT_EQ(Count(plain.out, "> "), 0) << plain.out;
  // With a single slot the prefix is empty, so -n changes nothing.
  Outcome one = Make({"-j1", "-n", "all"});
  EXPECT_EQ(Count(one.out, "> "), 0) << one.out;
}

TEST_F(MakeProgram, CommandWithUtf8PathIsRun) {
  // One name is quoted and holds a blank, the other is bare, so multi-byte characters are checked
  // in both kinds of word.
  Write("Makefile", "all:\n\t@touch \"d\xc3\xa4 x.txt\" \xc3\xa9.txt\n");
  Outcome run = Make({"all"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(Exists("d\xc3\xa4 x.txt"));
  EXPECT_TRUE(Exists("\xc3\xa9.txt"));
}

TEST_F(MakeProgram, CommandRunnerMode) {
  // printf repeats its format for each argument, so every '|' marks the end of one. "%22a%20b%22"
  // becomes a quoted word that arrives as a b without its quotes, while "%CD%" is left alone.
  Outcome direct = Make({"#", "printf", "%s|", "-x", "%22a%20b%22", "%CD%"});
  EXPECT_EQ(direct.code, 0);
  EXPECT_EQ(direct.out, "-x|a b|%CD%|");
  // In runner mode the command's own exit code is passed on, while a failed build gives 1.
  EXPECT_EQ(Make({"#", "sh", "-c", "exit%207"}).code, 7);
  EXPECT_EQ(Make({"+", "exit", "5"}).code, 5);
  EXPECT_EQ(Make({"#", "echo", "hello"}).out, "hello\n");
  // One word is one literal word, also through the shell: "echo hello" names
  // no program.
  Outcome one_word = Make({"#", "echo%20hello"});
  EXPECT_NE(one_word.code, 0);
  EXPECT_EQ(one_word.out, "");
  EXPECT_NE(Make({"#", "no-such-program-here", "x"}).code, 0);
  // The interpreter forms the IDE's makefiles use.
  EXPECT_EQ(Make({"#", "if", "not", "exist", "sub", "mkdir", "sub"}).code, 0);
  EXPECT_TRUE(Exists("sub"));
  // The file is made first so that the condition holds and del really has something to delete.
  Write("f.obj", "x");
  EXPECT_EQ(Make({"#", "if", "exist", "f.obj", "del", "f.obj"}).code, 0);
  EXPECT_FALSE(Exists("f.obj"));
  // A lone '#' is a target name, not the runner.
  Write("Makefile", "all:\n");
  EXPECT_EQ(Make({"#"}).err, "error: no rule for target '#'\n");
}

// The directory is listed in no fixed order; the sorted set makes two listings comparable.
// Subfolders are named but not entered.
std::set<std::string> FilesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

// What the programs of a command receive: every word as written (a word in
// double quotes without its quotes), only unquoted separators and
// redirections acting on the command; no stray file from encoded names.
TEST_F(MakeProgram, CommandWordsReachTheProgramLiterally) {
  // Prints each argument in angle brackets, which makes the word borders visible: "a b" as one
  // word gives <a b>, as two words <a><b>.
  Write("show-args", "#!/bin/sh\nfor a in \"$@\"; do printf '<%s>' \"$a\"; done\necho\n");
  ASSERT_EQ(Shell("chmod +x show-args"), 0);
  Write("in.txt", "low\n");
  // One case expects $(MAKE_TEST_UNSET) to stay as written, so the name must not happen to be set
  // in the caller's environment.
  unsetenv("MAKE_TEST_UNSET");
  struct Case {
    const char* command;
    const char* out;
    std::map<std::string, std::string> files;  // made by the command
  };
  // Other shell features do nothing: $$HOME, backquotes, '*', '~' and single quotes are printed as
  // written. A redirection works with or without a blank before its file name. After "exit 1" the
  // command behind "||" runs, and its success becomes the result.
  const Case cases[] = {
      {"sh -c \"echo z > o1\"", "", {{"o1", "z\n"}}},
      {"sh -c \"echo + >> c; true; echo - >> c\"", "", {{"c", "+\n-\n"}}},
      {"echo \"a  b;c\" > o2", "", {{"o2", "a  b;c\n"}}},
      {"./show-args #x y", "<#x><y>\n", {}},
      {"./show-args a $$HOME `id -u` * ~ 'q' \\ (p) ?",
       "<a><$$HOME><`id><-u`><*><~><'q'><\\><(p)><?>\n", {}},
      {"echo $(MAKE_TEST_UNSET) $(HOME)", "$(MAKE_TEST_UNSET) $(HOME)\n", {}},
      // Text that holds %20 or %22 has a blank or a double quote in its place.
      {"./show-args \">\" \"|\" \"&&\" a%20b a%22b %22q%22", "<>><|><&&><a b><a\"b><q>\n", {}},
      {"./show-args p q | tr a-z A-Z", "<P><Q>\n", {}},
      {"./show-args 1 && ./show-args 2 ; ./show-args 3", "<1>\n<2>\n<3>\n", {}},
      {"sh -c \"exit 1\" || ./show-args alt", "<alt>\n", {}},
      {"sh -c \"echo e >&2\" 2> e1 && sh -c \"echo f >&2\" 2>e2", "",
       {{"e1", "e\n"}, {"e2", "f\n"}}},
      {"tr a-z A-Z <in.txt >o3 && ./show-args x >>o3", "", {{"o3", "LOW\n<x>\n"}}},
      {"./show-args \"sp ace\" > \"o 4\"", "", {{"o 4", "<sp ace>\n"}}},
  };
  // Taken before the first Makefile is written, so it holds just the script and in.txt. That is
  // why the Makefile is removed with the other files in each round and added to the expected names
  // by hand.
  const std::set<std::string> base = FilesIn(dir_);
  for (const char* jobs : {"-j1", "-j2"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(jobs) + " " + c.command);
      // The names are a finished copy, so deleting files inside the loop cannot disturb the
      // listing.
      for (const std::string& name : FilesIn(dir_))
        if (!base.count(name)) std::filesystem::remove(dir_ + "/" + name);
      Write("Makefile", std::string("all:\n\t@") + c.command + "\n");
      std::set<std::string> expected = base;
      expected.insert("Makefile");
      for (const auto& file : c.files) expected.insert(file.first);
      Outcome run = Make({jobs, "all"});
      EXPECT_EQ(run.code, 0) << run.err;
      EXPECT_EQ(run.out, c.out);
      // Comparing the whole listing also catches a file that nobody asked for, such as one made by
      // a quoted ">" taken as a redirection.
      EXPECT_EQ(FilesIn(dir_), expected);
      for (const auto& file : c.files) EXPECT_EQ(Read(dir_ + "/" + file.first), file.second);
    }
  }
}

TEST_F(MakeProgram, FailingCommandsAndTheLoneHash) {
  // A command made of the single '#' is run as that one word: it names no
  // program, and no make is started for a target '#'.
  Write("Makefile", "all:\n\t#\n");
  for (const char* jobs : {"-j1", "-j2"}) {
    Outcome hash = Make({jobs, "all"});
    EXPECT_EQ(hash.code, 1);
    EXPECT_EQ(hash.err.find("no rule for target"), std::string::npos) << hash.err;
    // Searched for rather than compared, so that other messages about the unknown program may
    // stand beside it.
    EXPECT_NE(hash.err.find("error: failed\n"), std::string::npos) << hash.err;
  }
  Write("Makefile", "all:\n\t@sh -c \"exit 3\"\n\t@echo not reached\n");
  Outcome three = Make({"all"});
  // A failed build always ends with 1 here, whatever code the command gave; the runner call below
  // returns the 3 itself.
  EXPECT_EQ(three.code, 1);
  EXPECT_EQ(three.out, "");
  EXPECT_EQ(Make({"#", "sh", "-c", "%22exit%203%22"}).code, 3);
  // A redirection without its file is not run and fails the rule.
  Write("Makefile", "all:\n\t@echo x >\n");
  Outcome dangling = Make({"all"});
  EXPECT_EQ(dangling.code, 1);
  EXPECT_NE(dangling.err.find("redirection '>' without a file name"), std::string::npos)
      << dangling.err;
}

TEST_F(MakeProgram, QuotedNamesInInterpreterBuiltIns) {
  Write("q1.tmp", "x");
  Write("q2.tmp", "x");
  Write("sp ace.tmp", "x");
  Write("Makefile",
        "all:\n\t@if exist \"q1.tmp\" del \"q1.tmp\"\n\t@del \"sp ace.tmp\"\n"
        "\t@if not exist \"new dir\" mkdir \"new dir\"\n\t@erase gone.tmp\n");
  // The last command erases a file that does not exist. The build still has to succeed, so a
  // missing file is no error for it.
  Outcome run = Make({"all"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_FALSE(Exists("q1.tmp"));
  EXPECT_FALSE(Exists("sp ace.tmp"));
  EXPECT_TRUE(Exists("new dir"));
  // The encoded quotes are taken off the name as well, so q2.tmp is deleted and not a file with
  // quotes in its name.
  EXPECT_EQ(Make({"#", "del", "%22q2.tmp%22"}).code, 0);
  EXPECT_FALSE(Exists("q2.tmp"));
  // What a built-in cannot do fails with a message.
  Outcome folder = Make({"#", "del", "%22new%20dir%22"});
  EXPECT_NE(folder.code, 0);
  EXPECT_NE(folder.err.find("cannot delete 'new dir'"), std::string::npos) << folder.err;
  Outcome bare = Make({"#", "del", "/f"});
  EXPECT_EQ(bare.code, 0);  // "/f" is a path, and no such file is there
  Outcome no_name = Make({"+", "erase"});
  EXPECT_NE(no_name.code, 0);
  EXPECT_NE(no_name.err, "");
  // An unsupported condition has to fail with a message instead of passing silently.
  Outcome other_if = Make({"#", "if", "errorlevel", "1", "echo", "x"});
  EXPECT_NE(other_if.code, 0);
  EXPECT_NE(other_if.err, "");
}

TEST_F(MakeProgram, HugeJobCountsRunAtTheSlotsTheyNeed) {
  Write("Makefile", "all: a b\n\na:\n\t@echo a\n\nb:\n\t@echo b\n");
  // The first two counts fit in an int. The third does not and is cut to INT_MAX, so it behaves
  // like the second.
  for (const char* jobs : {"-j99999999", "-j2147483647", "-j99999999999"}) {
    Outcome run = Make({jobs, "-n", "all"});
    EXPECT_EQ(run.code, 0) << jobs << run.err;
    // The slot number is left out of the search, because it is not fixed which slot a rule gets.
    EXPECT_TRUE(run.out.find("> a\n") != std::string::npos) << run.out;
    EXPECT_TRUE(run.out.find("> b\n") != std::string::npos) << run.out;
  }
}

TEST_F(MakeProgram, FolderAsMakefileCannotBeOpened) {
  Outcome run = Make({"-f", ".", "all"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, "error: could not open input file .\n");
  EXPECT_EQ(run.out, "");
}

// A two-file project in the shape the IDE tool-chain plug-in writes.
TEST_F(MakeProgram, IdeProjectBuildsAndRebuildsOnlyWhatAHeaderAffects) {
  // The rule for main.obj names only main.c. That it depends on inc.h, and through it on deep.h,
  // can be learned only by scanning the sources for includes. The util.h is named in its rule as
  // well.
  Write("Makefile",
        "\nDebug:\n\t@if not exist $@ mkdir $@\n\n"
        "CC = cc\n\n"
        "Debug/main.obj: main.c\n\t$(CC) $< -c -o $@\n\n"
        "main.c:\n\n"
        "Debug/util.obj: util.c util.h\n\t$(CC) $< -c -o $@\n\n"
        "LD = cc\n\n"
        "Debug/demo.hex: Debug/main.obj Debug/util.obj \n\t$(LD) -o $@ $+\n"
        "\nall: Debug Debug/demo.hex\n"
        "\nclean:\n\t@if exist Debug/main.obj del Debug/main.obj\n"
        "\t@if exist Debug/util.obj del Debug/util.obj\n"
        "\t@if exist Debug/demo.hex del Debug/demo.hex\n");
  Write("main.c", "#include \"inc.h\"\nint main(void) { return util(); }\n");
  Write("inc.h", "#ifndef INC_H\n#define INC_H\n#include \"deep.h\"\n#endif\n");
  Write("deep.h", "int util(void);\n");
  Write("util.c", "#include \"util.h\"\nint util(void) { return 0; }\n");
  Write("util.h", "int util(void);\n");

  // Nothing orders the folder's rule before the compiles of the same `all`,
  // so the first build, which makes the folder, runs one job at a time.
  Outcome first = Make({"-j1", "all"});
  ASSERT_EQ(first.code, 0) << first.out << first.err;
  EXPECT_TRUE(Exists("Debug/demo.hex"));
  // The two blanks after main.c are expected: the text put in for $< ends with a blank, and the
  // makefile has another one behind it.
  EXPECT_EQ(Count(first.out, "cc main.c  -c -o Debug/main.obj"), 1) << first.out;
  EXPECT_EQ(Count(first.out, "cc util.c  -c -o Debug/util.obj"), 1) << first.out;

  // The first touch sets sources and products to one hour ago, the second moves only the sources
  // back to two hours. Every product is then newer than its sources, and nothing may run.
  ASSERT_EQ(Shell("touch -d '1 hour ago' *.c *.h Debug/* && touch -d '2 hours ago' *.c *.h"), 0);
  Outcome second = Make({"-j2", "all"});
  EXPECT_EQ(second.code, 0);
  EXPECT_EQ(second.out, "");

  // Now deep.h is newer than main.obj, so main.c is compiled once and the program linked again,
  // while util.obj does not depend on that header and stays.
  ASSERT_EQ(Shell("touch deep.h"), 0);
  Outcome third = Make({"-j2", "all"});
  EXPECT_EQ(third.code, 0) << third.err;
  EXPECT_EQ(Count(third.out, "main.c"), 1) << third.out;
  EXPECT_EQ(Count(third.out, "util.c"), 0) << third.out;
  EXPECT_EQ(Count(third.out, "-o Debug/demo.hex"), 1) << third.out;

  // The third build left fresh products, so the times are set back again before util.h alone is
  // made new.
  ASSERT_EQ(Shell("touch -d '1 hour ago' *.c *.h Debug/* && touch -d '2 hours ago' *.c *.h && "
                  "touch util.h"),
            0);
  Outcome fourth = Make({"-j2", "all"});
  EXPECT_EQ(Count(fourth.out, "main.c"), 0) << fourth.out;
  EXPECT_EQ(Count(fourth.out, "util.c"), 1) << fourth.out;

  // No file is called "clean", so the target counts as missing and its commands run.
  EXPECT_EQ(Make({"clean"}).code, 0);
  EXPECT_FALSE(Exists("Debug/main.obj"));
  EXPECT_FALSE(Exists("Debug/demo.hex"));
}

}  // namespace
}  // namespace make
}  // namespace tarvix
