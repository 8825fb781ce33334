#include "platform/platform.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <stdexcept>

using namespace tarvix::platform;

namespace {

std::string TempDir() {
  std::string dir = std::string(TARVIX_TEST_TMP) + "/platform";
  RunProgram({"/bin/mkdir", "-p", dir}, 5000);
  return dir;
}

}  // namespace

TEST(Process, ExitCodeIsReported) {
  ProcessResult r = RunProgram({"/bin/sh", "-c", "exit 3"}, 5000);
  EXPECT_EQ(r.outcome, ProcessOutcome::Exited);
  EXPECT_EQ(r.exit_code, 3);
}

TEST(Process, ChildPastItsLimitIsKilledAtTheLimit) {
  uint64_t start = TickCount();
  ProcessResult r = RunProgram({"/bin/sleep", "10"}, 300);
  uint64_t took = TickCount() - start;
  EXPECT_EQ(r.outcome, ProcessOutcome::TimedOut);
  EXPECT_EQ(r.exit_code, kStillRunningCode);
  EXPECT_GE(took, 290u);
  EXPECT_LT(took, 5000u);
}

TEST(Process, MissingProgramIsNotStarted) {
  ProcessResult r = RunProgram({"/nonexistent/program"}, 1000);
  EXPECT_EQ(r.outcome, ProcessOutcome::NotStarted);
  EXPECT_FALSE(r.error.empty());
}

TEST(Process, ArgumentsAreNotInterpretedByAShell) {
  std::string dir = TempDir();
  std::string out = dir + "/args.txt";
  ProcessOptions options;
  options.stdout_path = out;
  ProcessResult r = RunProgram({"/bin/echo", "a b", "$(x);`y`"}, 5000, options);
  ASSERT_EQ(r.exit_code, 0);
  std::string text;
  ASSERT_TRUE(ReadWholeFile(out, &text));
  EXPECT_EQ(text, "a b $(x);`y`\n");
}

TEST(Process, WorkingFolderAndStderrRedirection) {
  std::string dir = TempDir();
  ProcessOptions options;
  options.working_folder = dir;
  options.stdout_path = dir + "/pwd.txt";
  options.stderr_to_stdout = true;
  ProcessResult r = RunShellCommand("pwd; echo oops >&2", 5000, options);
  ASSERT_EQ(r.exit_code, 0);
  std::string text;
  ASSERT_TRUE(ReadWholeFile(dir + "/pwd.txt", &text));
  EXPECT_EQ(text, FullPath(dir) + "\noops\n");
}

TEST(Folders, ProgramFolderEndsWithSlash) {
  std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_EQ(folder[0], '/');
  EXPECT_TRUE(FileExists(folder + "platform_test"));
}

TEST(Folders, FullPathNormalises) {
  EXPECT_EQ(FullPath("/a/b/../c/./d"), "/a/c/d");
  EXPECT_EQ(FullPath("/a\\b"), "/a/b");
  EXPECT_EQ(FullPath("x"), CurrentFolder() + "/x");
}

TEST(Files, AtomicFileAppearsOnlyOnCommit) {
  std::string dir = TempDir();
  std::string path = dir + "/atomic.txt";
  DeleteFile(path);
  {
    AtomicFile f(path);
    ASSERT_TRUE(f.Open());
    f.Write("half");
    EXPECT_FALSE(FileExists(path));
  }  // abandoned
  EXPECT_FALSE(FileExists(path));
  ASSERT_TRUE(WriteFileAtomically(path, "whole"));
  std::string text;
  ASSERT_TRUE(ReadWholeFile(path, &text));
  EXPECT_EQ(text, "whole");
  EXPECT_TRUE(DeleteFile(path));
  EXPECT_FALSE(DeleteFile(path));
}

TEST(Console, AnsiSequencesFollowTheAttributeBits) {
  EXPECT_EQ(AnsiSequence(kForeRed | kForeIntensity), "\x1b[0;91m");
  EXPECT_EQ(AnsiSequence(kForeGreen), "\x1b[0;32m");
  EXPECT_EQ(AnsiSequence(kForeBlue | kBackRed), "\x1b[0;34;41m");
}

TEST(Signals, StopSignalReachesTheWatcherThread) {
  std::atomic<int> seen{0};
  {
    StopSignalWatcher watcher([&](int sig) { seen = sig; });
    kill(getpid(), SIGTERM);
    for (int i = 0; i < 200 && seen == 0; ++i) SleepMs(5);
  }
  EXPECT_EQ(seen.load(), SIGTERM);
}

TEST(Signals, StopSignalLatchSetsTheFlagOnceAndRestoresTheAction) {
  std::atomic<bool> flag{false};
  {
    StopSignalLatch latch(&flag);
    EXPECT_EQ(latch.TakeSignal(), 0);
    ASSERT_EQ(raise(SIGTERM), 0);  // delivered before raise returns
    EXPECT_TRUE(flag.load());
    EXPECT_EQ(latch.TakeSignal(), SIGTERM);
    EXPECT_EQ(latch.TakeSignal(), 0);
    flag = false;
    ASSERT_EQ(raise(SIGINT), 0);
    EXPECT_TRUE(flag.load());
    EXPECT_EQ(latch.TakeSignal(), SIGINT);
  }
  for (int sig : {SIGINT, SIGTERM}) {
    struct sigaction now;
    ASSERT_EQ(sigaction(sig, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << sig;
  }
}

namespace {

// Takes about `levels` KB of stack.
size_t Descend(size_t levels) {
  volatile char frame[1000];
  frame[0] = static_cast<char>(levels);
  return levels == 0 ? frame[0] : Descend(levels - 1) + frame[0] % 2;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SKIP_WITHOUT_OWN_STACKS() GTEST_SKIP() << "no own stacks under a sanitizer"
#else
#define SKIP_WITHOUT_OWN_STACKS() (void)0
#endif

TEST(Stacks, OwnStackTakesWhatTheThreadStackCouldNot) {
  SKIP_WITHOUT_OWN_STACKS();
  uintptr_t outer_low = 0;
  size_t outer_size = 0;
  CurrentStackBounds(&outer_low, &outer_size);
  ASSERT_GT(outer_size, 0u);
  const size_t size = 64u << 20;
  size_t depth_done = 0;
  uintptr_t low = 0, inner_low = 0;
  size_t inner_size = 0;
  // Far deeper than the 8 MB a process's first thread has by default.
  ASSERT_TRUE(RunOnOwnStack(size, [&] {
    char here = 0;
    low = reinterpret_cast<uintptr_t>(&here);
    CurrentStackBounds(&inner_low, &inner_size);
    depth_done = Descend(40000) + 1;
  }));
  EXPECT_GT(depth_done, 0u);
  EXPECT_EQ(inner_size, size);
  EXPECT_GT(low, inner_low);
  EXPECT_LT(low - inner_low, size);
  uintptr_t after_low = 0;
  size_t after_size = 0;
  CurrentStackBounds(&after_low, &after_size);
  EXPECT_EQ(after_low, outer_low);
  EXPECT_EQ(after_size, outer_size);
}

TEST(Stacks, ExceptionOfTheWorkIsThrownOnTheCallersStack) {
  SKIP_WITHOUT_OWN_STACKS();
  try {
    RunOnOwnStack(1u << 20, [] { throw std::runtime_error("from the own stack"); });
    FAIL() << "nothing thrown";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "from the own stack");
  }
  // Nested runs each come back to their caller.
  int order = 0;
  ASSERT_TRUE(RunOnOwnStack(1u << 20, [&] {
    ASSERT_TRUE(RunOnOwnStack(1u << 20, [&] { order = order * 10 + 1; }));
    order = order * 10 + 2;
  }));
  EXPECT_EQ(order, 12);
}

TEST(Library, LoadsByAbsolutePathAndBindsByName) {
  SharedLibrary lib;
  std::string error;
  EXPECT_FALSE(lib.Open("/nonexistent/libnothing.so", &error));
  EXPECT_FALSE(error.empty());
  // The C library is always there; bind a function from it by name.
  ASSERT_TRUE(lib.Open("libc.so.6", &error)) << error;
  using StrlenFn = size_t (*)(const char*);
  auto fn = lib.Function<StrlenFn>("strlen");
  ASSERT_NE(fn, nullptr);
  EXPECT_EQ(fn("abc"), 3u);
}

TEST(Process, OutputComesBackThroughAPipeInPieces) {
  std::string collected;
  size_t largest = 0;
  ProcessResult r = RunProgramWithOutput(
      {"/bin/sh", "-c", "printf '%0300d' 0; exit 4"},
      [&](const char* data, size_t n) {
        collected.append(data, n);
        largest = std::max(largest, n);
      },
      {}, 127);
  EXPECT_EQ(r.outcome, ProcessOutcome::Exited);
  EXPECT_EQ(r.exit_code, 4);
  EXPECT_EQ(collected, std::string(300, '0'));
  EXPECT_LE(largest, 127u);
  EXPECT_EQ(RunProgramWithOutput({"/nonexistent"}, [](const char*, size_t) {}).outcome,
            ProcessOutcome::NotStarted);
}

TEST(Process, OwnProcessGroupKeepsTheTerminalsInterruptAway) {
  auto group_of_child = [](bool own) {
    std::string out;
    ProcessOptions options;
    options.own_process_group = own;
    RunProgramWithOutput({"/bin/sh", "-c", "cut -d' ' -f5 /proc/$$/stat"},
                         [&](const char* data, size_t n) { out.append(data, n); }, options);
    return std::stol(out);
  };
  EXPECT_EQ(group_of_child(false), static_cast<long>(getpgrp()));
  EXPECT_NE(group_of_child(true), static_cast<long>(getpgrp()));
}

TEST(Files, ReservedNamesAreNeverHandedOutTwice) {
  std::string stem = TempDir() + "/reserved";
  for (const char* name : {"", "~1", "~2"}) DeleteFile(stem + name + ".pp");
  EXPECT_EQ(ReserveFreeFileName(stem, ".pp"), stem + ".pp");
  EXPECT_EQ(ReserveFreeFileName(stem, ".pp"), stem + "~1.pp");
  EXPECT_EQ(ReserveFreeFileName(stem, ".pp"), stem + "~2.pp");
  EXPECT_TRUE(FileExists(stem + "~1.pp"));
  EXPECT_EQ(ReserveFreeFileName(TempDir() + "/no/such/folder/x", ".pp"), "");
}

TEST(Files, TextReadDropsOnlyACarriageReturnBeforeALineFeed) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"", ""},
      {"plain\ntext", "plain\ntext"},
      {"a\r\nb\r\n", "a\nb\n"},
      {"a\rb", "a\rb"},
      {"\r", "\r"},
      {"end\r", "end\r"},
      {"\r\r\n", "\r\n"},
      {"\n\r", "\n\r"},
      {"\r\n\r\n\r", "\n\n\r"},
      {std::string("nul\0\r\nx", 7), std::string("nul\0\nx", 6)},
  };
  const std::string path = TempDir() + "/text_file.txt";
  for (const Case& c : cases) {
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << c.bytes;
    }
    std::string text = "stale";
    ASSERT_TRUE(ReadTextFile(path, &text));
    EXPECT_EQ(text, c.text) << c.bytes;
  }
  std::remove(path.c_str());
  std::string text;
  EXPECT_FALSE(ReadTextFile(path, &text));
}
