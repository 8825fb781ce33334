/*
 * Keeps window timers in one process-wide list and fires them on the thread that owns the window.
 * SetTimer records the owner and the due time, FireDueTimers runs what is due for the calling
 * thread, and KillTimer or KillWindowTimers drops entries. Time is the system tick count or, once
 * AdvanceClock has been called, a clock moved by hand until UseSystemClock. g_mutex guards both
 * the list and the clock.
 */
#include "timers.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "messages.h"
#include "platform/platform.h"
#include "window_data.h"

namespace uilayer {
namespace {

// Windows' own smallest period: a 0 ms timer must not fire without end.
const UINT kMinimumPeriod = 10;

struct Timer {
  HWND window;
  UINT_PTR id;
  uint64_t period;
  uint64_t due;
  TIMERPROC procedure;
  std::thread::id owner;
};

std::mutex g_mutex;
std::vector<Timer> g_timers;
bool g_manual = false;
uint64_t g_manual_now = 0;

}  // namespace

uint64_t ClockNow() {
  std::lock_guard<std::mutex> g(g_mutex);
  return g_manual ? g_manual_now : tarvix::platform::TickCount();
}

void AdvanceClock(uint64_t milliseconds) {
  std::set<std::thread::id> owners;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    if (!g_manual) {
      g_manual = true;
      g_manual_now = tarvix::platform::TickCount();
      // Timers set on the system clock keep their remaining time.
    }
    g_manual_now += milliseconds;
    for (const Timer& t : g_timers) owners.insert(t.owner);
  }
  // Waking waits until g_mutex is released, and the set wakes a thread once however many timers it
  // owns.
  for (const auto& owner : owners) WakeThread(owner);
}

void UseSystemClock() {
  std::lock_guard<std::mutex> g(g_mutex);
  g_manual = false;
}

size_t FireDueTimers() {
  size_t fired = 0;
  std::thread::id self = std::this_thread::get_id();
  for (;;) {
    Timer due{};
    bool found = false;
    {
      std::lock_guard<std::mutex> g(g_mutex);
      uint64_t now = g_manual ? g_manual_now : tarvix::platform::TickCount();
      // The earliest due timer first, so that two timers keep their order.
      for (Timer& t : g_timers)
        if (t.owner == self && t.due <= now && (!found || t.due < due.due)) {
          due = t;
          found = true;
        }
      if (!found) break;
      // The due time moves on by one period, not to now plus a period, so missed ticks are made
      // up: due 100, period 10 and now 125 fires for 100, 110 and 120 and leaves 130. Moving it
      // before the callback lets a callback that resets the timer have the last word.
      for (Timer& t : g_timers)
        if (t.window == due.window && t.id == due.id) t.due += t.period;
    }
    // Works on the copy with g_mutex released, so the callback can itself call SetTimer or
    // KillTimer without deadlock.
    if (due.procedure)
      due.procedure(due.window, WM_TIMER, due.id, static_cast<DWORD>(due.due));
    else
      Dispatch(due.window, WM_TIMER, due.id, 0);
    ++fired;
  }
  return fired;
}

void KillWindowTimers(HWND window) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_timers.erase(std::remove_if(g_timers.begin(), g_timers.end(), [&](const Timer& t) { return t.window == window; }),
                 g_timers.end());
}

}  // namespace uilayer

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse_ms, TIMERPROC procedure) {
  std::thread::id owner;
  {
    std::lock_guard<std::recursive_mutex> g(uilayer::TreeLock());
    if (!uilayer::IsLiveWindow(window)) return 0;
    owner = window->owner;
  }
  uint64_t period = std::max<UINT>(elapse_ms, uilayer::kMinimumPeriod);
  // ClockNow locks g_mutex itself and std::mutex is not recursive, so the clock is read before the
  // lock below.
  uint64_t now = uilayer::ClockNow();
  std::lock_guard<std::mutex> g(uilayer::g_mutex);
  for (auto& t : uilayer::g_timers)
    if (t.window == window && t.id == id) {
      t.period = period;
      t.due = now + period;
      t.procedure = procedure;
      return id ? id : 1;
    }
  uilayer::g_timers.push_back({window, id, period, now + period, procedure, owner});
  return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  std::lock_guard<std::mutex> g(uilayer::g_mutex);
  auto& timers = uilayer::g_timers;
  auto it = std::find_if(timers.begin(), timers.end(), [&](const uilayer::Timer& t) {
    return t.window == window && t.id == id;
  });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  return TRUE;
}

// Keeps the low 32 bits, so the count wraps to 0 about every 49.7 days.
DWORD GetTickCount() { return static_cast<DWORD>(uilayer::ClockNow()); }

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse_ms, void (*procedure)(HWND, UINT, UINT_PTR, DWORD)) {
  return ::SetTimer(m_hWnd, id, elapse_ms, procedure);
}

BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
