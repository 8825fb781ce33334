// A compile stopped by SIGTERM or Ctrl+C (SIGINT) ends within moments, not
// after the function it is in: the real compiler on a large function, the
// signal sent while it parses or generates code, then the exit code and
// what is left of the object.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "driver/driver_test_support.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

// One function with a switch of `cases` cases: each case compares with a
// constant of its own, which takes the compiler tens of seconds.
std::string LargeSwitch(int cases) {
  std::string text = "int x;\nint y;\nvoid f(void) {\n  switch (x) {\n";
  for (int k = 0; k < cases; ++k)
    text += "  case " + std::to_string(k) + ": y = " + std::to_string(k * 3 + 1) + "; break;\n";
  return text + "  default: y = -1;\n  }\n}\n";
}

// One function with an else-if chain of `arms` arms, as long as a
// generated decoder's.
std::string LongElseIfChain(int arms) {
  std::string text = "int x;\nint y;\nvoid main(void) {\n";
  for (int k = 0; k < arms; ++k)
    text += std::string(k ? "  else if" : "  if") + " (x == " + std::to_string(k) + ") y = " +
            std::to_string(k * 3 + 1) + ";\n";
  return text + "}\n";
}

struct StopCase {
  const char* name;
  const char* compiler;
  int signal;
  int delay_ms;       // from the start to the signal
  bool stale_object;  // an object of an earlier compile lies there
  bool two_files;     // a second file after the large one
  bool else_if_chain;  // the long else-if chain instead of the switch
};

// The "Threads:" count of /proc/PID/status, or -1.
int ThreadCount(int pid) {
  const std::string status = ReadFile("/proc/" + std::to_string(pid) + "/status");
  const size_t at = status.find("\nThreads:");
  return at == std::string::npos ? -1 : std::atoi(status.c_str() + at + 9);
}

TEST(StopSignal, CompileEndsSoonWithoutObject) {
  const StopCase cases[] = {
      // Early: the source is being preprocessed or read with the system
      // header.
      {"term_early", "halcyra_pic18", SIGTERM, 1200, true, false, false},
      // Inside the one large function's code generation.
      {"term_in_code_generation", "halcyra_pic18", SIGTERM, 4000, true, false, false},
      {"interrupt_in_code_generation", "halcyra_pic16", SIGINT, 4000, false, false, false},
      // An else-if chain of 1,100 arms once ran on for minutes after the
      // signal; the chain is longer now, as 1,100 arms compile in less
      // than the delay.
      {"term_in_else_if_chain", "halcyra_pic18", SIGTERM, 3000, true, false, true},
      {"term_in_else_if_chain_pic16", "halcyra_pic16", SIGTERM, 3000, true, false, true},
      // A run of several files takes the signal on a thread of its own.
      {"interrupt_with_two_files", "halcyra_pic18", SIGINT, 4000, true, true, false},
  };
  const std::string large_switch = LargeSwitch(8000);
  const std::string else_if_chain = LongElseIfChain(4000);
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = MakeFolder(std::string("stop_signal/") + c.name);
    WriteFile(folder + "/big.c", c.else_if_chain ? else_if_chain : large_switch);
    const std::string object = folder + "/big.obj";
    if (c.stale_object) WriteFile(object, "an object of an earlier compile");

    platform::ProcessOptions options;
    options.working_folder = folder;
    options.stdout_path = folder + "/out.txt";
    options.stderr_to_stdout = true;
    platform::Process compiler;
    std::string error;
    std::vector<std::string> command = {kBin + "/" + c.compiler, "-s1", "big.c"};
    if (c.two_files) {
      WriteFile(folder + "/small.c", "int z;\n");
      command.push_back("small.c");
    }
    ASSERT_TRUE(compiler.Start(command, options, &error)) << error;
    std::this_thread::sleep_for(std::chrono::milliseconds(c.delay_ms));
    int code = -1;
    // The whole compile takes far longer than the delay even on an idle
    // machine: a compiler that is done already tells nothing.
    ASSERT_FALSE(compiler.Wait(0, &code)) << "finished before the signal, exit code " << code;
    // A run of one file starts no thread: the run-time's shared pointers
    // and malloc go without atomic operations (under a sanitizer it runs on
    // a worker as a run of several files does).
    if (c.two_files)
      EXPECT_GT(ThreadCount(compiler.pid()), 1);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    else
      EXPECT_EQ(ThreadCount(compiler.pid()), 1);
#endif
    ASSERT_EQ(kill(compiler.pid(), c.signal), 0);
    const auto sent = std::chrono::steady_clock::now();
    // Generous for a loaded machine; before, the compile ran on for
    // minutes.
    const bool ended = compiler.Wait(10000, &code);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    ASSERT_TRUE(ended) << "still running 10 s after the signal";
    // It ends by itself (a death by the signal would read 128 + signal)
    // and fails, so that make takes nothing as built.
    EXPECT_EQ(code, 1) << "after " << seconds << " s";
    const std::string output = ReadFile(options.stdout_path);
    EXPECT_TRUE(Contains(output, "aborting...")) << output;
    EXPECT_TRUE(Contains(output, " s: compilation aborted (")) << output;
    EXPECT_FALSE(Contains(output, "error: ")) << output;
    struct stat left;
    EXPECT_NE(stat(object.c_str(), &left), 0) << "an object is left";
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
