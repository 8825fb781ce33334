// Closing a simulator library while another host thread holds the simulator
// lock: SimDLLCleanup returns within its wait, the library starts again at
// once, and the closed simulator's loop leaves as soon as that thread lets
// the lock go, or, when it never does, once no host call is inside it.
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

struct Library {
  const char* file;
  const char* device;
  uint16_t loop_word;  // a jump to itself at address 0
};

const Library kLibraries[] = {
    {"libemulon16.so", "PIC18F452", 0xD7FF},   // bra $
    {"libemulon14x.so", "PIC16F1823", 0x2800},  // goto 0
};

void PrintTo(const Library& library, std::ostream* os) { *os << library.file; }

// Power-on resets the loops have reported: a loop that reported one is
// running.
std::mutex g_status_mutex;
std::condition_variable g_status_cv;
int g_resets = 0;

void OnStatus(int status, int) {
  if (status != 5) return;
  std::lock_guard<std::mutex> g(g_status_mutex);
  ++g_resets;
  g_status_cv.notify_all();
}

class CleanupWhileHeld : public ::testing::TestWithParam<Library> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lib_.Open(std::string(TARVIX_BIN_DIR) + "/" + GetParam().file));
    std::string missing;
    ASSERT_TRUE(sim_.Bind(lib_, &missing)) << missing;
  }

  // A simulator running the loop program, its loop on `thread`; `left` is
  // set when the loop procedure has returned.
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

TEST_P(CleanupWhileHeld, ReturnsAndTheLoopLeavesOnceTheHolderLetsGo) {
  std::thread first_loop;
  std::atomic<bool> first_left{false};
  Start(&first_loop, &first_left);

  // The holder takes the lock twice, as nested host calls do, and lets go
  // only when told.
  std::promise<void> held, go;
  std::shared_future<void> go_signal = go.get_future().share();
  std::atomic<int> unlock_results[2] = {{-1}, {-1}};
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
  // (The loop may still have left by itself: the run flag is cleared at once
  // and a loop that was between two iterations sees it without the lock.)

  // The library is usable again while the old simulator waits for its lock.
  std::thread second_loop;
  std::atomic<bool> second_left{false};
  Start(&second_loop, &second_left);
  simtest::MustReturnWithin(
      [this] {
        EXPECT_EQ(sim_.wait_for_lock(), 0);
        EXPECT_EQ(sim_.unlock(), 0);
      },
      std::chrono::seconds(30), "the new simulator's lock");

  go.set_value();
  simtest::MustReturnWithin([&] { holder.join(); }, std::chrono::seconds(30), "the holder");
  EXPECT_EQ(unlock_results[0], 0);
  EXPECT_EQ(unlock_results[1], 0);
  simtest::MustReturnWithin([&] { first_loop.join(); }, std::chrono::seconds(30),
                            "the closed simulator's loop");
  EXPECT_TRUE(first_left);
  EXPECT_FALSE(second_left) << "the new simulator runs on";

  EXPECT_EQ(sim_.cleanup(), 0);
  simtest::MustReturnWithin([&] { second_loop.join(); }, std::chrono::seconds(30), "the new loop");
}

// With no simulator left at all, the holder's unlock answers 1 as every
// export does, and still lets the closed simulator's loop leave.
TEST_P(CleanupWhileHeld, UnlockWithNoSimulatorStillLetsTheLoopLeave) {
  std::thread loop;
  std::atomic<bool> left{false};
  Start(&loop, &left);
  std::promise<void> held, go;
  std::shared_future<void> go_signal = go.get_future().share();
  std::atomic<int> unlock_result{-1};
  std::thread holder([&] {
    EXPECT_EQ(sim_.wait_for_lock(), 0);
    held.set_value();
    go_signal.wait();
    unlock_result = sim_.unlock();
  });
  held.get_future().wait();
  simtest::MustReturnWithin([this] { EXPECT_EQ(sim_.cleanup(), 0); }, std::chrono::seconds(30),
                            "SimDLLCleanup");
  go.set_value();
  simtest::MustReturnWithin([&] { holder.join(); }, std::chrono::seconds(30), "the holder");
  EXPECT_EQ(unlock_result, 1);
  simtest::MustReturnWithin([&] { loop.join(); }, std::chrono::seconds(30), "the closed simulator's loop");
  EXPECT_TRUE(left);
}

// A holder that never lets go: the closed loop leaves all the same, within a
// bounded time, and the holder's late unlocks harm nothing.
TEST_P(CleanupWhileHeld, TheClosedLoopLeavesWithoutTheHolder) {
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

INSTANTIATE_TEST_SUITE_P(BothCores, CleanupWhileHeld, ::testing::ValuesIn(kLibraries),
                         [](const ::testing::TestParamInfo<Library>& info) {
                           return std::string(info.param.device);
                         });

}  // namespace
