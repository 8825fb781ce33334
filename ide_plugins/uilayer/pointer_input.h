// Mouse and keyboard as messages: there is no pointer or keyboard, so a
// test or host sends the messages a window would get; the layer keeps which
// window holds the mouse capture and the keyboard focus, and maps points
// between a window's client area and the screen.
#pragma once

#include "types.h"

enum : UINT {
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_ERASEBKGND = 0x0014,
  WM_GETDLGCODE = 0x0087,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_MOUSEWHEEL = 0x020A,
  WM_CAPTURECHANGED = 0x0215,
};

// Window class styles.
enum : UINT { CS_VREDRAW = 0x1, CS_HREDRAW = 0x2, CS_DBLCLKS = 0x8 };

enum : UINT { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8 };
// DLGC_WANTALLKEYS: the control takes Enter and Escape itself instead of
// its dialog (a combo box whose list is open).
enum : UINT { DLGC_WANTARROWS = 0x1, DLGC_WANTALLKEYS = 0x4 };
enum : int {
  VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_ESCAPE = 0x1B, VK_PRIOR = 0x21, VK_NEXT = 0x22,
  VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28,
  VK_F2 = 0x71, VK_F4 = 0x73
};
// One notch of a mouse wheel; the delta is the high word of wparam, away
// from the user positive.
enum : int { WHEEL_DELTA = 120 };
inline int GET_WHEEL_DELTA_WPARAM(WPARAM w) { return static_cast<short>(HIWORD(static_cast<uint64_t>(w))); }

inline LPARAM MAKELPARAM(int low, int high) {
  return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(low), static_cast<WORD>(high)));
}
// Signed coordinates of a mouse message's point.
inline int GET_X_LPARAM(LPARAM l) { return static_cast<short>(LOWORD(static_cast<uint64_t>(l))); }
inline int GET_Y_LPARAM(LPARAM l) { return static_cast<short>(HIWORD(static_cast<uint64_t>(l))); }

// The capture: the window that gets the mouse; WM_CAPTURECHANGED tells the
// one that loses it.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

// The focus: WM_KILLFOCUS to the one that loses it, WM_SETFOCUS to the new.
HWND SetFocus(HWND window);
HWND GetFocus();

// A window's client origin lies at its rectangle's corner within its parent.
BOOL ClientToScreen(HWND window, POINT* point);
BOOL ScreenToClient(HWND window, POINT* point);
// The cursor's screen position when the last message was taken, x in the
// low and y in the high word.
DWORD GetMessagePos();
