/*
 * Checks output prefixing, word splitting, argument decoding, slot handling and job execution by
 * calling the job and runner code directly. One job test swaps the process starter for a lambda
 * that records the argument list and picks an exit code; the other goes through the built make
 * program. A job runs on the thread that StartJob returns, and the tests join that thread before
 * they read the job's status or the recorded lines.
 */
#include "job_pool.h"

#include <gtest/gtest.h>

#include "runner_mode.h"

namespace tarvix {
namespace make {
namespace {

// Passes every chunk in its own Add call, so the tests decide where the input is cut. Finish must
// come before the return: text without a closing line end is still held back until then.
std::vector<std::string> Copy(const std::string& prefix, const std::vector<std::string>& chunks) {
  std::vector<std::string> blocks;
  OutputCopier copier(prefix, [&](const std::string& block) { blocks.push_back(block); });
  for (const std::string& chunk : chunks) copier.Add(chunk.data(), chunk.size());
  copier.Finish();
  return blocks;
}

using Blocks = std::vector<std::string>;

TEST(OutputCopier, PrefixesEachLineBlock) {
  EXPECT_EQ(Copy("2> ", {"a\nb\nc\n"}), (Blocks{"2> a\n", "2> b\n", "2> c\n"}));
  // The first block stays open across the cut, so the two line ends that start the second chunk
  // join "a" instead of getting prefixes of their own.
  EXPECT_EQ(Copy("2> ", {"a\n", "\n\nb"}), (Blocks{"2> a\n\n\n", "2> b"}));
  EXPECT_EQ(Copy("1> ", {"a\r\n\r", "\rb\r\n"}), (Blocks{"1> a\r\n\r\r", "1> b\r\n"}));
  EXPECT_EQ(Copy("", {"x", "y\n"}), (Blocks{"xy\n"}));
  EXPECT_EQ(Copy("1> ", {}), Blocks{});
}

TEST(WordGrammar, SplitsAndEncodes) {
  struct Case {
    const char* text;
    bool splits;
    std::vector<std::string> words;
  };
  // Double quotes stay part of the word, and an unclosed one runs to the end of the text. A tab
  // separates words like a blank, while another control character makes the whole text fail, as
  // does text without a word.
  const Case cases[] = {
      {"cc \"my file.c\" -o x", true, {"cc", "\"my file.c\"", "-o", "x"}},
      {"cc\tx.c  ", true, {"cc", "x.c"}},
      {"echo \"open", true, {"echo", "\"open"}},
      {"cp /tmp/\xc3\xa4.c b", true, {"cp", "/tmp/\xc3\xa4.c", "b"}},
      {"", false, {}},
      {"   ", false, {}},
      {"echo \x01", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> words;
    EXPECT_EQ(SplitWords(c.text, &words), c.splits);
    // Nothing is required of the word list after a refusal, so it is compared only for accepted
    // text.
    if (c.splits) {
      EXPECT_EQ(words, c.words);
    }
  }
}

TEST(RunnerMode, DecodesOnlyBlankAndQuote) {
  EXPECT_EQ(DecodeArgument("%22a%20b%22"), "\"a b\"");
  EXPECT_EQ(DecodeArgument("%CD%%1%2"), "%CD%%1%2");
  // "%25" is not one of the two decoded sequences, and the "20" behind it has no percent sign of
  // its own, so the text stays whole.
  EXPECT_EQ(DecodeArgument("%2520"), "%2520");
  EXPECT_TRUE(IsInterpreterCommand("MKDIR"));
  EXPECT_TRUE(IsInterpreterCommand("if"));
  EXPECT_FALSE(IsInterpreterCommand("gcc"));
}

TEST(JobPool, SlotsAndPrefixes) {
  SJobPool pool;
  EXPECT_EQ(pool.count(), 1);
  EXPECT_EQ(pool.slot(0)->prefix, "");
  EXPECT_FALSE(pool.SetJobCount(0));
  EXPECT_FALSE(pool.SetJobCount(-3));
  // A refused count leaves the pool as it was, here with its single unprefixed slot.
  EXPECT_EQ(pool.count(), 1);
  ASSERT_TRUE(pool.SetJobCount(3));
  // Prefixes count from 1 while slot() counts from 0.
  EXPECT_EQ(pool.slot(1)->prefix, "2> ");
  SJobSlot* first = pool.TryAcquireSlot();
  SJobSlot* second = pool.TryAcquireSlot();
  EXPECT_EQ(first, pool.slot(0));
  EXPECT_EQ(second, pool.slot(1));
  EXPECT_EQ(pool.TryAcquireSlot(), pool.slot(2));
  // A full pool answers with null at once instead of blocking, so waiting is left to the caller.
  EXPECT_EQ(pool.TryAcquireSlot(), nullptr);
  SJobPool::ReleaseSlot(second);
  EXPECT_EQ(pool.TryAcquireSlot(), pool.slot(1));
}

struct Recorded {
  std::vector<std::string> lines;
};

// Runs the commands as one job on a fresh pool and returns the job's status. The pool, settings
// and job are locals that the thread uses, so the join has to come before the return.
int RunJob(const std::vector<std::string>& commands, const std::function<int(const std::string&)>& exit_code,
           Recorded* recorded) {
  SJobPool pool;
  JobSettings settings;
  settings.program_path = "make";
  settings.starter = [&](const std::vector<std::string>& argv,
                         const std::function<void(const char*, size_t)>&) {
    std::string line;
    for (const std::string& argument : argv) line += (line.empty() ? "" : " ") + argument;
    recorded->lines.push_back(line);
    return exit_code(line);
  };
  callable job;
  job.commands = commands;
  std::thread thread = StartJob(pool.TryAcquireSlot(), job, settings);
  thread.join();
  // Nothing here releases the slot: the job's thread must have done so itself by the time it ends.
  EXPECT_FALSE(pool.slot(0)->busy.load());
  return job.status;
}

TEST(Callable, PrefixCharactersAndStatus) {
  Recorded r;
  auto fails = [](const std::string& line) { return line.find("bad") != std::string::npos ? 3 : 0; };
  // The prefix characters work in any order; '+' selects "make +", otherwise "make #" is used. The
  // lone "-" starts nothing, which leaves five recorded lines for six commands. "-bad" exits with
  // 3, but its '-' drops that code, so "ok" still runs and the status is 0.
  EXPECT_EQ(RunJob({"+-@echo hi", "@-+echo hi", "@gcc -c x.c", "-", "-bad", "ok"}, fails, &r), 0);
  EXPECT_EQ(r.lines, (std::vector<std::string>{"make + echo hi", "make + echo hi",
                                               "make # gcc -c x.c", "make # bad", "make # ok"}));
  Recorded stop;
  // "a" gives 0 and "bad" gives 3, so "c" is never started and two lines are recorded.
  EXPECT_EQ(RunJob({"a", "bad", "c"}, fails, &stop), 3);
  EXPECT_EQ(stop.lines.size(), 2u);
  // A control character cannot be handed on: the job fails, not passes.
  Recorded control;
  EXPECT_NE(RunJob({"echo \x01"}, fails, &control), 0);
  EXPECT_TRUE(control.lines.empty());
}

// Through the real runner: the failing command's own code is the job's status.
TEST(Callable, StatusOfAFailingCommandThroughTheRunner) {
  SJobPool pool;
  JobSettings settings;
  settings.program_path = std::string(TARVIX_BIN_DIR) + "/make";
  callable job;
  // The second command would give 4, so a status of 3 also shows that the job stopped at the first
  // failure.
  job.commands = {"@sh -c \"exit 3\"", "@sh -c \"exit 4\""};
  std::thread thread = StartJob(pool.TryAcquireSlot(), job, settings);
  thread.join();
  EXPECT_EQ(job.status, 3);
}

}  // namespace
}  // namespace make
}  // namespace tarvix
