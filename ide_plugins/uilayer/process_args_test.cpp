/*
 * Checks the splitting rules on a table of texts, then runs real programs for an exit code and for
 * a time limit.
 */
#include "process_args.h"

#include <gtest/gtest.h>

TEST(ProcessArgsTest, SplitsByTheWindowsRules) {
  // The texts are C++ literals with their own escapes: the last one reads a\"b and must give a"b.
  struct Case {
    const char* text;
    std::vector<std::string> expected;
  } cases[] = {
      {"", {}},
      {"  a\tb  c ", {"a", "b", "c"}},
      {"\"a b\" c", {"a b", "c"}},
      {"-I\"C:\\Program Files\\inc\" -o x", {"-IC:\\Program Files\\inc", "-o", "x"}},
      {"a\\\\b \\\\\\\"c", {"a\\\\b", "\\\"c"}},
      {"\"end\\\\\" next", {"end\\", "next"}},
      {"\"\" x", {"", "x"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"a\\\"b", {"a\"b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, uilayer::SplitParameters(c.text)) << c.text;
}

TEST(ProcessArgsTest, RunsWithoutAShellAndKillsAChildPastItsLimit) {
  // The exit code 3 needs "exit 3" to arrive as one argument; split in two, the shell would run a
  // plain exit.
  auto ok = uilayer::RunWithParameters("/bin/sh", "-c \"exit 3\"", "", 10000);
  EXPECT_EQ(tarvix::platform::ProcessOutcome::Exited, ok.outcome);
  EXPECT_EQ(3, ok.exit_code);
  auto slow = uilayer::RunWithParameters("sleep", "30", "", 200);
  EXPECT_EQ(tarvix::platform::ProcessOutcome::TimedOut, slow.outcome);
}
