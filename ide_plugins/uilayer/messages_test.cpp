/*
 * Checks on which thread and in which order window messages arrive, and when timers fire under a
 * hand-driven clock. The test thread creates a Counter window and so owns it; other threads send
 * or post to it, and nothing queued is handled until the test thread pumps. Counter records what
 * reached it for the checks afterwards.
 */
#include "messages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "timers.h"
#include "window.h"

namespace {

// Counts messages and notes the thread they arrive on.
class Counter : public CWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    // Application messages stop here and return twice wparam, so a sender can prove that the
    // result travelled back. Other messages go on to the base class.
    if (message >= WM_USER) {
      std::lock_guard<std::mutex> g(mutex);
      last_thread = std::this_thread::get_id();
      received.push_back(message);
      return static_cast<LRESULT>(wparam) * 2;
    }
    if (message == WM_PAINT) ++paints;
    if (message == WM_TIMER) timer_ids.push_back(wparam);
    return CWnd::WindowProc(message, wparam, lparam);
  }
  std::mutex mutex;
  std::thread::id last_thread;
  std::vector<UINT> received;
  std::atomic<int> paints{0};
  std::vector<WPARAM> timer_ids;
};

RECT Small() {
  RECT rc;
  rc.right = rc.bottom = 10;
  return rc;
}

}  // namespace

TEST(MessagesTest, SendFromAnotherThreadRunsOnTheOwnerAndReturnsItsResult) {
  Counter window;
  ASSERT_TRUE(window.Create(nullptr, "", 0, Small(), nullptr, 0));
  // Clears whatever creation left queued, so later counts start from a quiet window.
  uilayer::PumpUntilIdle();
  // This send blocks until the owner pumps, so the test must keep pumping while it polls the
  // future; waiting on it directly would hang.
  auto result = std::async(std::launch::async, [&] { return SendMessage(window.m_hWnd, WM_USER + 1, 21); });
  while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) uilayer::PumpFor(50);
  // 21 doubled by WindowProc.
  EXPECT_EQ(42, result.get());
  EXPECT_EQ(std::this_thread::get_id(), window.last_thread);
}

TEST(MessagesTest, NotifyFromAnotherThreadReturnsWhileTheOwnerIsBlocked) {
  Counter window;
  ASSERT_TRUE(window.Create(nullptr, "", 0, Small(), nullptr, 0));
  uilayer::PumpUntilIdle();
  // The owner (this thread) does not pump until the other thread is done.
  std::thread other([&] {
    EXPECT_TRUE(SendNotifyMessage(window.m_hWnd, WM_USER + 2));
    EXPECT_TRUE(PostMessage(window.m_hWnd, WM_USER + 3));
    // A changed text updates at once and queues the repaint.
    window.SetWindowText("from the other thread");
  });
  // Finishing the join proves that none of the three calls waited for this thread to pump.
  other.join();
  EXPECT_EQ("from the other thread", WindowText(window.m_hWnd));
  EXPECT_TRUE(window.received.empty());
  EXPECT_EQ(0, window.paints);
  uilayer::PumpUntilIdle();
  // The notify message comes first because it is queued with the sent ones.
  EXPECT_EQ((std::vector<UINT>{WM_USER + 2, WM_USER + 3}), window.received);
  EXPECT_EQ(1, window.paints);
  // On the owner thread a notify message is handled at once.
  SendNotifyMessage(window.m_hWnd, WM_USER + 4);
  // The third message is counted without another pump.
  EXPECT_EQ(3u, window.received.size());
}

TEST(MessagesTest, RegisteredMessagesShareOneNumberPerName) {
  UINT a = RegisterWindowMessage("Tarvix.Refresh");
  EXPECT_GE(a, 0xC000u);
  EXPECT_EQ(a, RegisterWindowMessage("TARVIX.REFRESH"));
  EXPECT_NE(a, RegisterWindowMessage("Tarvix.Other"));
}

TEST(TimersTest, HalfSecondTimerFiresTwiceInASecondOfFakeTime) {
  Counter window;
  ASSERT_TRUE(window.Create(nullptr, "", 0, Small(), nullptr, 0));
  uilayer::AdvanceClock(0);
  window.SetTimer(5, 500);
  uilayer::AdvanceClock(499);
  uilayer::PumpUntilIdle();
  EXPECT_TRUE(window.timer_ids.empty());
  // 499 + 501 makes 1000 ms, so the periods ending at 500 and 1000 are both due in a single pump.
  uilayer::AdvanceClock(501);
  uilayer::PumpUntilIdle();
  EXPECT_EQ((std::vector<WPARAM>{5, 5}), window.timer_ids);
  window.KillTimer(5);
  // Ten more periods pass, but the killed timer adds nothing.
  uilayer::AdvanceClock(5000);
  uilayer::PumpUntilIdle();
  EXPECT_EQ(2u, window.timer_ids.size());
}
