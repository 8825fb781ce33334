// Per-thread message queues. A window's messages are handled on the thread
// that made it: SendMessage from that thread calls straight through, from
// another it is marshalled to the owner and waited for (while waiting, the
// sender handles messages sent to its own windows); PostMessage queues;
// SendNotifyMessage calls straight through on the owner thread and queues
// from others without waiting. A thread handles its queue in PumpUntilIdle.
#pragma once

#include <cstddef>
#include <string>
#include <thread>

#include "types.h"

LRESULT SendMessage(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
BOOL PostMessage(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
BOOL SendNotifyMessage(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
// One number per name (without regard to case), from 0xC000 up.
UINT RegisterWindowMessage(const char* name);

namespace uilayer {

// Handles every message queued for the calling thread, due timers included,
// until none is left; returns how many were handled.
size_t PumpUntilIdle();
// Waits up to timeout_ms for a message for the calling thread and handles
// what is there; returns how many were handled.
size_t PumpFor(int timeout_ms);
// Drops what is queued for a window that is going away; waiting senders get 0.
void ForgetWindowMessages(HWND window);
// Wakes the thread's pump (timers due after the clock moved).
void WakeThread(std::thread::id thread);

}  // namespace uilayer
