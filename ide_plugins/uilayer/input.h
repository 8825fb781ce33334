// System settings, keyboard and mouse state: there is no display, so tests
// and hosts set what the plug-ins read.
#pragma once

#include "types.h"

int GetSystemMetrics(int index);
COLORREF GetSysColor(int index);
short GetKeyState(int virtual_key);
BOOL GetCursorPos(POINT* point);

namespace uilayer {
void SetSystemMetric(int index, int value);
void SetSysColor(int index, COLORREF colour);
void SetKeyDown(int virtual_key, bool down);
void SetCursorPosition(int x, int y);
}  // namespace uilayer
