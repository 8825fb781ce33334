/*
 * Runs the host against a real plug-in library, libtooltest.so, and real child processes. The
 * first test follows a command from the plug-in through macro expansion to the file it writes and
 * the step that fails. The second checks that a time limit set by the plug-in ends a long step.
 */
#include "toolchain_host.h"

#include <gtest/gtest.h>

#include "support/gputils_oracle.h"

namespace {

const std::string kPlugin = std::string(TARVIX_BIN_DIR) + "/libtooltest.so";

}  // namespace

TEST(ToolchainHostTest, RunsCommandsInTheProjectFolderStepByStep) {
  std::string dir = tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/toolchain_host_test", "run");
  plughost::ToolchainHost host;
  std::string error;
  ASSERT_TRUE(host.Load(kPlugin, &error)) << error;
  EXPECT_EQ("Test tools", host.ToolName());
  EXPECT_EQ("Wait", host.ActionName(1));
  EXPECT_EQ("", host.ActionName(2));
  EXPECT_FALSE(host.Offers("toolGenMake"));
  std::string message;
  // Empty arguments suffice, because the missing export is noticed before the project or the
  // makefile is touched.
  EXPECT_FALSE(host.GenerateMakefile({}, {}, dir + "/makefile", &message));
  EXPECT_FALSE(tarvix::platform::FileExists(dir + "/makefile"));

  plughost::ToolProject project{dir + "/blink.prj", dir + "/blink.Debug.cfg", "Debug", "PIC18F452"};
  std::string before = tarvix::platform::CurrentFolder();
  plughost::ToolCommand c = host.CommandFor(0, project, {"a.c", "b.c"}, 600);
  ASSERT_TRUE(c.made);
  EXPECT_EQ(dir, c.message);  // the export ran in the project's folder
  EXPECT_EQ(before, tarvix::platform::CurrentFolder());
  // The "Record" action leaves the limit alone, so the host's default comes back.
  EXPECT_EQ(600, c.time_limit);
  ASSERT_EQ(1u, c.outputs.size());
  EXPECT_EQ("blink.Debug.out", host.ExpandMacros(c.outputs[0], project));

  plughost::ToolRunResult run = host.Run(c.command, project, c.time_limit);
  EXPECT_FALSE(run.ok);
  // Of three steps, the first writes the file, the second exits with 3 and the third, which would
  // create "never", is not started.
  EXPECT_EQ(2u, run.steps_run);
  EXPECT_EQ(3, run.last.exit_code);
  EXPECT_FALSE(tarvix::platform::FileExists(dir + "/never"));
  std::string out;
  ASSERT_TRUE(tarvix::platform::ReadWholeFile(dir + "/blink.Debug.out", &out));
  // The first line comes from pwd, the second from echo with the inputs in order and the short
  // target.
  EXPECT_EQ(dir + "\na.c b.c 18F452\n", out);
}

TEST(ToolchainHostTest, AStepPastItsTimeLimitIsKilledAndFails) {
  std::string dir = tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/toolchain_host_test", "limit");
  plughost::ToolchainHost host;
  std::string error;
  ASSERT_TRUE(host.Load(kPlugin, &error)) << error;
  plughost::ToolProject project{dir + "/p.prj", dir + "/p.cfg", "Debug", "PIC16F877A"};
  plughost::ToolCommand c = host.CommandFor(1, project, {}, 600);
  ASSERT_TRUE(c.made);
  // The plug-in replaced the default of 600 with 1 second, far below its "sleep 30".
  EXPECT_EQ(1, c.time_limit);
  plughost::ToolRunResult run = host.Run(c.command, project, c.time_limit);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(tarvix::platform::ProcessOutcome::TimedOut, run.last.outcome);
  // The plug-in has two actions, so 5 is refused by the host itself.
  EXPECT_FALSE(host.CommandFor(5, project, {}, 600).made);
}
