/*
 * Keeps one capture window and one focus window for the whole process and maps points by adding up
 * window corners. The setters swap the handle under the mutex but send their messages after
 * letting go of it, because a window procedure may call back into these functions and the mutex is
 * not recursive. The getters forget a window that no longer exists.
 */
#include "pointer_input.h"

#include <mutex>

#include "input.h"
#include "messages.h"
#include "window.h"

namespace {

std::mutex g_mutex;
HWND g_capture = nullptr;
HWND g_focus = nullptr;

// Sums the corners of the window and its parents.
bool ClientOrigin(HWND window, POINT* origin) {
  origin->x = origin->y = 0;
  if (!IsWindow(window)) return false;
  // A button at (5, 7) in a panel at (10, 20) in a frame at (100, 50) gives the origin (115, 77).
  for (HWND w = window; w; w = GetParent(w)) {
    RECT r;
    if (!GetWindowRect(w, &r)) return false;
    origin->x += r.left;
    origin->y += r.top;
  }
  return true;
}

}  // namespace

HWND SetCapture(HWND window) {
  HWND previous;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    previous = g_capture;
    // A handle that is no window clears the capture.
    g_capture = IsWindow(window) ? window : nullptr;
  }
  // Capturing again for the same window sends nothing.
  if (previous && previous != window && IsWindow(previous)) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
  return previous;
}

BOOL ReleaseCapture() {
  HWND previous;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    previous = g_capture;
    g_capture = nullptr;
  }
  if (previous && IsWindow(previous)) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  std::lock_guard<std::mutex> g(g_mutex);
  if (g_capture && !IsWindow(g_capture)) g_capture = nullptr;
  return g_capture;
}

HWND SetFocus(HWND window) {
  HWND previous;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    previous = g_focus;
    // Setting the focus where it already is sends no messages.
    if (previous == window) return previous;
    g_focus = IsWindow(window) ? window : nullptr;
  }
  // The loser is told first and gets the new window's handle; the winner then gets the loser's.
  // The new window is checked after this message, since handling it may have destroyed the window.
  if (previous && IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  if (window && IsWindow(window)) SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND GetFocus() {
  std::lock_guard<std::mutex> g(g_mutex);
  if (g_focus && !IsWindow(g_focus)) g_focus = nullptr;
  return g_focus;
}

BOOL ClientToScreen(HWND window, POINT* point) {
  POINT origin;
  if (!point || !ClientOrigin(window, &origin)) return FALSE;
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point) {
  POINT origin;
  if (!point || !ClientOrigin(window, &origin)) return FALSE;
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

DWORD GetMessagePos() {
  POINT p;
  GetCursorPos(&p);
  // Each coordinate keeps its low 16 bits: -2 is stored as 0xFFFE, so a reader must cast the word
  // back to short.
  return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}
