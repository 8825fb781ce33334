/*
 * Checks command expansion on hand-built rules, and whole builds run in process with a fake
 * command starter. A build goes from makefile text through ParseMakefile into a rule list, then
 * through MakeTree, RunTree and CollectRule. Jobs still run on their own threads, but pass their
 * argument vectors to the starter instead of the system. The tests then compare the result with
 * what the starter recorded or counted.
 */
#include "build_graph.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>

#include "makefile_grammar.h"

namespace tarvix {
namespace make {
namespace {

// $@ joins the targets with single spaces, while $< takes the first name of each dependency list
// and $+ takes every name, each followed by a space. The empty second list adds nothing, so three
// lists give "x.c z.c " for $<.
TEST(ExpandCommand, AutomaticVariablesAndEnvironment) {
  SRule rule;
  rule.targets = {"a", "b"};
  rule.dependency_lists = {{"x.c", "y.h"}, {}, {"z.c"}};
  EXPECT_EQ(ExpandCommand(rule, "$@|$<|$+"), "a b|x.c z.c |x.c y.h z.c ");
  SRule bare;
  bare.targets = {"t"};
  bare.dependency_lists = {{}};
  EXPECT_EQ(ExpandCommand(bare, "cc $< -o $@"), "cc  -o t");

  // A value put in place is expanded in its turn: $(MAKE_TEST_CC) becomes cc $(MAKE_TEST_FLAGS),
  // then cc -O2.
  setenv("MAKE_TEST_CC", "cc $(MAKE_TEST_FLAGS)", 1);
  setenv("MAKE_TEST_FLAGS", "-O2", 1);
  unsetenv("MAKE_TEST_UNSET");
  EXPECT_EQ(ExpandCommand(bare, "$(MAKE_TEST_CC) x"), "cc -O2 x");
  // An unset name ends the expansion: its reference stays as written, and so does the later one,
  // although that variable is set.
  EXPECT_EQ(ExpandCommand(bare, "$(MAKE_TEST_UNSET) $(MAKE_TEST_CC)"),
            "$(MAKE_TEST_UNSET) $(MAKE_TEST_CC)");
  EXPECT_EQ(ExpandCommand(bare, "$(MAKE_TEST_CC"), "$(MAKE_TEST_CC");
  // Names holding the very sequence, and a variable naming itself, end.
  SRule odd;
  odd.targets = {"x$@"};
  EXPECT_EQ(ExpandCommand(odd, "$@"), "x$@");
  setenv("MAKE_TEST_SELF", "a$(MAKE_TEST_SELF)", 1);
  EXPECT_FALSE(ExpandCommand(bare, "$(MAKE_TEST_SELF)").empty());
}

// Runs a makefile's target in process, with a fake command starter.
class GraphRun {
 public:
  explicit GraphRun(const std::string& makefile, int jobs = 1, bool combine = false) {
    MakefileReader reader;
    reader.rules = &rules_;
    reader.set_variable = [](const std::string&, const std::string&) { return true; };
    EXPECT_TRUE(ParseMakefile(makefile, reader));
    pool_.SetJobCount(jobs);
    settings_.program_path = "make";
    context_.rules = &rules_;
    context_.pool = &pool_;
    context_.job_settings = &settings_;
    context_.scan = &scan_;
    context_.combine = combine;
    context_.wait_for_slot = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
  }
  void SetStarter(CommandStarter starter) { settings_.starter = std::move(starter); }

  // Also true when MakeTree returns false, in which case no command is run. RunTree's result alone
  // is not enough, since the root rule's own outcome comes from CollectRule.
  bool Build(const std::string& target) {
    SBuildNode root;
    if (!MakeTree(context_, target, std::time(nullptr), root)) return true;
    bool ok = RunTree(context_, root) && CollectRule(*root.rule);
    // Needed after a failure too: a job may still be using the starter, whose captures belong to
    // the test, and the tests read their logs without a lock once Build returns.
    rules_.JoinAll();
    return ok;
  }

 private:
  SJobPool pool_;
  RuleList rules_;
  JobSettings settings_;
  ScanContext scan_;
  BuildContext context_;
};

struct CommandLog {
  std::mutex lock;
  std::vector<std::string> lines;
  CommandStarter Starter(int failing_code = 0, const std::string& failing = "") {
    // The starter keeps a pointer to this log, so the log must outlive the jobs. They call it from
    // several threads, hence the lock around the append.
    return [this, failing_code, failing](const std::vector<std::string>& argv,
                                         const std::function<void(const char*, size_t)>&) {
      std::string line;
      for (const std::string& argument : argv) line += (line.empty() ? "" : " ") + argument;
      std::lock_guard<std::mutex> guard(lock);
      lines.push_back(line);
      // An empty failing text is ruled out first, because find would match it in every line.
      return !failing.empty() && line.find(failing) != std::string::npos ? failing_code : 0;
    };
  }
  int Count(const std::string& text) {
    int n = 0;
    for (const std::string& l : lines)
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }
};

// gdt_a is needed twice, directly by gdt_all and through gdt_b, so the only valid order is gdt_a,
// gdt_b, gdt_all.
const char* const kDiamond =
    "gdt_all: gdt_a gdt_b\n\techo all\n\n"
    "gdt_b: gdt_a\n\techo made $@\n\n"
    "gdt_a:\n\techo made $@\n";

TEST(BuildGraph, DiamondRunsTheSharedRuleOnce) {
  for (bool combine : {false, true}) {
    for (int jobs : {1, 2}) {
      SCOPED_TRACE(std::string(combine ? "-c " : "") + "-j" + std::to_string(jobs));
      GraphRun run(kDiamond, jobs, combine);
      CommandLog log;
      run.SetStarter(log.Starter());
      EXPECT_TRUE(run.Build("gdt_all"));
      // gdt_b waits for gdt_a even under -c: the two are never combined
      // into jobs that could run side by side.
      ASSERT_EQ(log.lines.size(), 3u);
      EXPECT_EQ(log.lines[0], "make # echo made gdt_a");
      EXPECT_EQ(log.lines[1], "make # echo made gdt_b");
      EXPECT_EQ(log.lines[2], "make # echo all");
    }
  }
}

// With one slot, gft_y can only start after gft_x has failed and freed it. The later success must
// not hide that failure: gft_y still runs, but the parent's command does not.
TEST(BuildGraph, FailedFirstSiblingFailsTheParentWithOneSlot) {
  GraphRun run("gft_all: gft_x gft_y\n\techo all\n\ngft_x:\n\tfalse x\n\ngft_y:\n\ttrue y\n");
  CommandLog log;
  run.SetStarter(log.Starter(2, "false"));
  EXPECT_FALSE(run.Build("gft_all"));
  EXPECT_EQ(log.Count("true y"), 1);
  EXPECT_EQ(log.Count("echo all"), 0);
}

// Four rules with the same command text on two slots become two jobs of two rules, with $< listing
// the sources of both. The gct_N.c rules without commands let the sources be targets without files
// on disk.
TEST(BuildGraph, CombinesAlikeRules) {
  GraphRun run(
      "gct_all: gct_1.o gct_2.o gct_3.o gct_4.o\n\n"
      "gct_1.o: gct_1.c\n\tcc $< -c\n\ngct_2.o: gct_2.c\n\tcc $< -c\n\n"
      "gct_3.o: gct_3.c\n\tcc $< -c\n\ngct_4.o: gct_4.c\n\tcc $< -c\n\n"
      "gct_1.c:\n\ngct_2.c:\n\ngct_3.c:\n\ngct_4.c:\n",
      2, true);
  CommandLog log;
  run.SetStarter(log.Starter());
  EXPECT_TRUE(run.Build("gct_all"));
  // The two jobs may log in either order.
  std::sort(log.lines.begin(), log.lines.end());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"make # cc gct_1.c gct_2.c -c",
                                                 "make # cc gct_3.c gct_4.c -c"}));

  // The command texts differ here, so even with combining on each rule keeps its own job.
  GraphRun differ("gcd_all: gcd_1 gcd_2\n\ngcd_1:\n\tcc -a\n\ngcd_2:\n\tcc -b\n", 2, true);
  CommandLog separate;
  differ.SetStarter(separate.Starter());
  EXPECT_TRUE(differ.Build("gcd_all"));
  EXPECT_EQ(separate.lines.size(), 2u);
}

TEST(BuildGraph, NeverMoreJobsThanSlots) {
  for (int jobs : {1, 2, 3}) {
    SCOPED_TRACE(jobs);
    GraphRun run(
        "gjt_all: gjt_1 gjt_2 gjt_3 gjt_4 gjt_5 gjt_6\n\n"
        "gjt_1:\n\tr 1\n\ngjt_2:\n\tr 2\n\ngjt_3:\n\tr 3\n\n"
        "gjt_4:\n\tr 4\n\ngjt_5:\n\tr 5\n\ngjt_6:\n\tr 6\n",
        jobs);
    std::mutex lock;
    std::condition_variable changed;
    int running = 0, most = 0;
    // Each job waits (boundedly) until the slots are full, so the count
    // reaches the limit whenever the walk really runs jobs side by side.
    run.SetStarter([&](const std::vector<std::string>&,
                       const std::function<void(const char*, size_t)>&) {
      std::unique_lock<std::mutex> guard(lock);
      most = std::max(most, ++running);
      changed.notify_all();
      // The time limit makes a walk that never fills the slots fail on the count below instead of
      // hanging.
      changed.wait_for(guard, std::chrono::seconds(2), [&] { return running >= jobs; });
      --running;
      return 0;
    });
    EXPECT_TRUE(run.Build("gjt_all"));
    EXPECT_EQ(most, jobs);
  }
}

// Both errors come out of Build as exceptions, not as a false result. The second makefile names a
// dependency that has neither a rule nor a file.
TEST(BuildGraph, CycleIsABuildError) {
  GraphRun run("gcy_a: gcy_b\n\ngcy_b: gcy_a\n");
  EXPECT_THROW(run.Build("gcy_a"), BuildError);
  GraphRun missing("gmr_a: gmr_nothing\n");
  try {
    missing.Build("gmr_a");
    FAIL();
  } catch (const BuildError& e) {
    EXPECT_STREQ(e.what(), "no rule for target 'gmr_nothing'");
  }
}

}  // namespace
}  // namespace make
}  // namespace tarvix
