// System settings, keyboard and mouse state: there is no display, so tests
// and hosts set what the plug-ins read.
#pragma once

#include "types.h"

// The system colours. Unset, each has its colour of the classic scheme; the
// canvas draws 3-D edges and greyed text in them.
enum : int {
  COLOR_WINDOW = 5, COLOR_WINDOWTEXT = 8, COLOR_BTNFACE = 15, COLOR_3DFACE = 15, COLOR_BTNSHADOW = 16,
  COLOR_3DSHADOW = 16, COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18, COLOR_BTNHIGHLIGHT = 20, COLOR_3DHIGHLIGHT = 20,
  COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22
};

// The system parameters the plug-ins read.
enum : UINT { SPI_GETKEYBOARDSPEED = 0x000A, SPI_GETKEYBOARDDELAY = 0x0016, SPI_GETNONCLIENTMETRICS = 0x0029 };

// Of the non-client metrics, the font of message boxes; cbSize must be the
// structure's size.
struct NONCLIENTMETRICS {
  UINT cbSize = 0;
  LOGFONT lfMessageFont;
};

int GetSystemMetrics(int index);
COLORREF GetSysColor(int index);
// Keyboard speed: a DWORD, 0 (slowest) to 31; keyboard delay: an int, 0 to
// 3; non-client metrics: the structure. FALSE for anything else.
BOOL SystemParametersInfo(UINT action, UINT param, void* value, UINT update);
short GetKeyState(int virtual_key);
BOOL GetCursorPos(POINT* point);

namespace uilayer {
void SetSystemMetric(int index, int value);
void SetSysColor(int index, COLORREF colour);
// Speed 0 to 31, delay 0 to 3; out-of-range values are clamped.
void SetKeyboardSpeed(int speed);
void SetKeyboardDelay(int delay);
void SetMessageFont(const LOGFONT& font);
void SetKeyDown(int virtual_key, bool down);
void SetCursorPosition(int x, int y);
}  // namespace uilayer
