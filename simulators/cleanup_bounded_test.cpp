// Closing a simulator library while another host thread holds the simulator
// lock and does not let it go: the closed simulator's loop still leaves, and
// the simulator is freed, within a bounded time; the late unlock by that
// thread harms nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "core/sim_binding.h"
#include "platform/platform.h"
#include "returns_within_test_support.h"

using namespace tarvix;

namespace {

struct Case {
  const char* file;
  const char* device;
  uint16_t loop_word;  // a jump to itself at address 0
};

const Case kCases[] = {
    {"libemulon16.so", "PIC18F452", 0xD7FF},   // bra $
    {"libemulon14x.so", "PIC16F1823", 0x2800},  // goto 0
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.file; }

std::mutex g_status_mutex;
std::condition_variable g_status_cv;
int g_resets = 0;

void OnStatus(int status, int) {
  if (status != 5) return;  // power-on reset done: the loop runs
  std::lock_guard<std::mutex> g(g_status_mutex);
  ++g_resets;
  g_status_cv.notify_all();
}

class CleanupWhileHeldForever : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lib_.Open(std::string(TARVIX_BIN_DIR) + "/" + GetParam().file));
    std::string missing;
    ASSERT_TRUE(sim_.Bind(lib_, &missing)) << missing;
  }

  void Start(std::thread* thread, std::atomic<bool>* left) {
    void* proc = nullptr;
    void* context = nullptr;
    ASSERT_EQ(sim_.init(&proc, &context), 0);
    *thread = std::thread([proc, context, left] {
      EXPECT_EQ(reinterpret_cast<SimLoopProc>(proc)(context), 0);
      *left = true;
    });
    sim_.set_status_callback(&OnStatus, 0);
    std::string tgx = std::string(TARVIX_BIN_DIR) + "/config/" + GetParam().device + ".tgx";
    ASSERT_EQ(sim_.set_target(tgx.c_str()), 0);
    sim_.set_prog_mem(0, GetParam().loop_word);
    std::unique_lock<std::mutex> g(g_status_mutex);
    const int resets = g_resets;
    sim_.power_on_reset();
    ASSERT_TRUE(g_status_cv.wait_for(g, std::chrono::seconds(30), [resets] { return g_resets > resets; }))
        << "the loop runs";
    g.unlock();
    sim_.run();
  }

  platform::SharedLibrary lib_;
  SimFunctions sim_;
};

TEST_P(CleanupWhileHeldForever, TheClosedLoopLeavesWithoutTheHolder) {
  std::thread loop;
  std::atomic<bool> left{false};
  Start(&loop, &left);

  std::promise<void> held, go;
  std::shared_future<void> go_signal = go.get_future().share();
  std::atomic<int> unlock_results[2] = {{-1}, {-1}};
  // Held twice, as nested host calls do; let go only when told, after the
  // closed loop has left.
  std::thread holder([&] {
    EXPECT_EQ(sim_.wait_for_lock(), 0);
    EXPECT_EQ(sim_.wait_for_lock(), 0);
    held.set_value();
    go_signal.wait();
    unlock_results[0] = sim_.unlock();
    unlock_results[1] = sim_.unlock();
  });
  held.get_future().wait();

  simtest::MustReturnWithin([this] { EXPECT_EQ(sim_.cleanup(), 0); }, std::chrono::seconds(30),
                            "SimDLLCleanup");
  // The holder still holds the lock: the loop leaves all the same.
  simtest::MustReturnWithin([&] { loop.join(); }, std::chrono::seconds(30), "the closed simulator's loop");
  EXPECT_TRUE(left);

  go.set_value();
  simtest::MustReturnWithin([&] { holder.join(); }, std::chrono::seconds(30), "the holder");
  EXPECT_EQ(unlock_results[0], 1) << "no simulator is left to unlock";
  EXPECT_EQ(unlock_results[1], 1);

  // The library starts again, with a lock of its own that nobody holds.
  std::thread second_loop;
  std::atomic<bool> second_left{false};
  Start(&second_loop, &second_left);
  simtest::MustReturnWithin(
      [this] {
        EXPECT_EQ(sim_.wait_for_lock(), 0);
        EXPECT_EQ(sim_.unlock(), 0);
      },
      std::chrono::seconds(30), "the new simulator's lock");
  EXPECT_EQ(sim_.cleanup(), 0);
  simtest::MustReturnWithin([&] { second_loop.join(); }, std::chrono::seconds(30), "the new loop");
  EXPECT_TRUE(second_left);
}

INSTANTIATE_TEST_SUITE_P(BothCores, CleanupWhileHeldForever, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.device);
                         });

}  // namespace
