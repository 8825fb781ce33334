/*
 * Checks the exact text, order and stream of messages, and the counts that go with them, by
 * running small groups of report calls and then flushing. Capture turns stdout and stderr into
 * strings, while some tests collect the output in a log stream instead. The position tests call
 * the prefix functions directly, partly through a PosMap whose lines they number by hand. The last
 * test covers the two formats for run times.
 */
#include "driver/print_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "driver/compile_file.h"
#include "driver/compiler_main.h"
#include "driver/driver_test_support.h"
#include "driver/position_map.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

struct Printed {
  std::string out;
  std::string err;
};

// The flush must come before the captured text is fetched, as queued messages would otherwise be
// missing from it. It covers all threads, so a body may leave messages queued on a thread it
// started.
template <typename Body>
Printed Capture(Body body) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  body();
  flush_all_messages();
  Printed printed;
  printed.out = ::testing::internal::GetCapturedStdout();
  printed.err = ::testing::internal::GetCapturedStderr();
  return printed;
}

// Sets no line map, so the line given here is taken as the source line itself.
my_position_iterator At(const char* file, uint32_t line) {
  my_position_iterator it;
  it.file_name = file;
  it.line = line;
  return it;
}

TEST(HalcyraPrintManager, WarningUnderWerrIsAnError) {
  ResetRun();
  settings().warnings_are_errors = true;
  Printed printed = Capture([] { report_warning("", "x"); });
  EXPECT_EQ(printed.err, "error: x\n");
  EXPECT_EQ(error_count.load(), 1u);
  EXPECT_EQ(warning_count.load(), 0u);
}

TEST(HalcyraPrintManager, RepeatOnOneThreadPrintsOnceCountsTwice) {
  ResetRun();
  Printed printed = Capture([] {
    report_warning("", "same");
    report_warning("", "same");
    report_info("note");
  });
  EXPECT_EQ(printed.err, "warning: same\n");
  EXPECT_EQ(printed.out, "note\n");
  // Both calls count, because counting happens when the text is composed and the repeat is found
  // only afterwards, in the queue.
  EXPECT_EQ(warning_count.load(), 2u);
}

TEST(HalcyraPrintManager, EarlierLineOfSameFileAfterLaterOneIsDroppedOnOneThreadOnly) {
  ResetRun();
  Printed one_thread = Capture([] {
    report_error_at(At("a.c", 20), "late");
    report_error_at(At("a.c", 12), "early");
    report_error_at(At("b.c", 12), "other file");
    report_error_at(At("a.c", 20), "same line");
  });
  EXPECT_EQ(one_thread.err,
            "a.c(20):  error: late\nb.c(12):  error: other file\na.c(20):  error: same line\n");
  EXPECT_EQ(error_count.load(), 4u);

  ResetRun();
  // The same two lines on separate threads both print, since each thread compares with its own
  // queue only. Joining the first before starting the second fixes the order of the output.
  Printed two_threads = Capture([] {
    std::thread first([] {
      report_error_at(At("a.c", 20), "late");
      flush_thread_messages();
    });
    first.join();
    std::thread second([] {
      report_error_at(At("a.c", 12), "early");
      flush_thread_messages();
    });
    second.join();
  });
  EXPECT_EQ(two_threads.err, "a.c(20):  error: late\na.c(12):  error: early\n");
}

TEST(HalcyraPrintManager, SourcePositions) {
  EXPECT_EQ(format_source_position(nullptr, 12), "??\?(12):  ");
  EXPECT_EQ(format_source_position("a.c", 7), "a.c(7):  ");
  // Lines are cut to 16 bits: 65537 - 65536 = 1.
  EXPECT_EQ(iterator_position_text(At("a.c", 65537)), "a.c(1):  ");
  EXPECT_EQ(iterator_position_text(At(nullptr, 3)), "??\?(3):  ");

  // Through the position map: the marker's file and line.
  PosMap map("main.c", 1);
  map.count_line(1);
  map.set_file("hdr.h");  // a marker on line 2
  map.set_line(3, 40);
  map.count_line(3);
  map.count_line(4);
  my_position_iterator it = At("main.c", 4);
  it.map = &map;
  EXPECT_EQ(iterator_position_text(it), "hdr.h(41):  ");
  it.line = 9;  // never recorded
  EXPECT_EQ(iterator_position_text(it), "??\?(0):  ");
}

// A thread's last answer is given again only by the map it came from, and
// only while that map's lines are as they were.
TEST(HalcyraPrintManager, ALastAnswerStandsOnlyForItsMapUnchanged) {
  std::optional<PosMap> map;
  map.emplace("first.c", 1);
  map->count_line(1);
  map->count_line(2);
  my_position_iterator it = At("main.c", 1);
  it.map = &*map;
  // This question also fills the thread's last answer, which the following steps must not get back
  // wrongly.
  EXPECT_EQ(iterator_position_text(it), "first.c(1):  ");
  // Another map in the same place.
  map.reset();
  map.emplace("second.c", 7);
  map->count_line(1);
  map->count_line(2);
  EXPECT_EQ(iterator_position_text(it), "second.c(7):  ");
  // Another thread asks for line 2, then line 1 is numbered anew.
  std::thread([&map] { EXPECT_EQ(map->find_position(2).line, 8u); }).join();
  map->set_line(1, 50);
  EXPECT_EQ(iterator_position_text(it), "second.c(50):  ");
}

TEST(HalcyraPrintManager, PrintInfoIsImmediateReportInfoWaitsForTheFlush) {
  ResetRun();
  ::testing::internal::CaptureStdout();
  report_info("queued");
  print_info("at once");
  std::string before = ::testing::internal::GetCapturedStdout();
  // The line queued first is still missing here: print_info does not flush what waits.
  EXPECT_EQ(before, "at once\n");
  ::testing::internal::CaptureStdout();
  flush_thread_messages();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "queued\n");
}

// A job run on the thread itself: its messages and counts start empty, as
// a worker's would, and what the thread had queued waits for the end.
TEST(HalcyraPrintManager, SetAsideMessagesWaitWhileAJobRunsOnTheThread) {
  ResetRun();
  auto log = std::make_shared<std::ostringstream>();
  settings().log_stream = log;
  report_error("", "before");
  report_info("same");
  // Noted rather than assumed to be 0, because the counts of a thread run on from earlier tests.
  const uint32_t errors = errors_on_this_thread();
  const uint32_t messages = messages_on_this_thread();
  {
    const ThreadMessagesSetAside job;
    EXPECT_EQ(errors_on_this_thread(), 0u);
    EXPECT_EQ(messages_on_this_thread(), 0u);
    report_info("same");  // not taken for a repeat of the waiting one
    report_warning("", "in the job");
    // Prints the job's queue only; the two earlier messages were taken out of the map and cannot
    // appear yet.
    flush_thread_messages();
    EXPECT_EQ(log->str(), "same\nwarning: in the job\n");
    report_info("left by the job");
  }
  EXPECT_EQ(errors_on_this_thread(), errors);
  EXPECT_EQ(messages_on_this_thread(), messages);
  flush_thread_messages();
  // The second "same" is the one queued before the job. The line the job left unflushed comes
  // last, after the messages that were put back.
  EXPECT_EQ(log->str(), "same\nwarning: in the job\nerror: before\nsame\nleft by the job\n");
  // The job raised a warning but no error, so the shared total holds just the one from before it.
  EXPECT_EQ(error_count.load(), 1u);
}

TEST(HalcyraPrintManager, LogStreamTakesEveryMessage) {
  ResetRun();
  auto log = std::make_shared<std::ostringstream>();
  settings().log_stream = log;
  Printed printed = Capture([] {
    report_error("", "bad");
    report_info("note");
    print_info("now");
  });
  EXPECT_EQ(printed.out, "");
  EXPECT_EQ(printed.err, "");
  // The line from print_info comes first although it was raised last, as the other two wait for
  // the flush in Capture.
  EXPECT_EQ(log->str(), "now\nerror: bad\nnote\n");
}

TEST(HalcyraRunTimes, ElapsedAndDuration) {
  struct Case {
    uint32_t ms;
    const char* elapsed;
    const char* duration;
  };
  // 61005 ms is 1 minute, 1 second and 5 ms. The elapsed form pads only the milliseconds,
  // "1:1.005", and omits the minutes below one minute; the duration form pads seconds to two
  // digits, and minutes too when it shows them, "01:01.005".
  const Case cases[] = {
      {5, "0.005", "00.005"},          {950, "0.950", "00.950"},
      {1234, "1.234", "01.234"},       {60000, "1:0.000", "01:00.000"},
      {61005, "1:1.005", "01:01.005"}, {600000, "10:0.000", "10:00.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format_elapsed(c.ms), c.elapsed) << c.ms;
    EXPECT_EQ(format_duration(c.ms), c.duration) << c.ms;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
