// Window timers on an injectable clock. By default the clock is the
// system's; a test that calls AdvanceClock moves to a clock of its own and
// timers then fire only as that clock moves. A timer fires once for every
// period that has run out, on the window's owner thread, when it pumps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "types.h"

typedef void (*TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse_ms, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);
DWORD GetTickCount();

namespace uilayer {

uint64_t ClockNow();
// Switches to the manual clock (first call) and moves it on.
void AdvanceClock(uint64_t milliseconds);
// Back to the system clock; drops nothing.
void UseSystemClock();

// Fires the calling thread's due timers; returns how many fired.
size_t FireDueTimers();

}  // namespace uilayer
