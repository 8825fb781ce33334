/*
 * Keeps simulated system settings and input state in process-wide variables, written by the
 * uilayer setters and read back through the platform-style calls below. Setters and getters take
 * the same mutex, so a host or test thread may change a value while another thread reads it.
 * Values never set have defaults: zero for metrics, the classic scheme for colours, and key up for
 * keys.
 */
#include "input.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

namespace uilayer {
namespace {
// Guards the mutable state below. It is not recursive, so code holding it must not call a setter
// or getter of this file.
std::mutex g_mutex;
std::map<int, int> g_metrics;
std::map<int, COLORREF> g_colours;
int g_keyboard_speed = 31;
int g_keyboard_delay = 1;

LOGFONT ClassicMessageFont() {
  LOGFONT font;
  // A negative height asks for the character height rather than the cell height, by the platform's
  // font convention.
  font.lfHeight = -11;
  font.lfWeight = 400;
  std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "MS Sans Serif");
  return font;
}
LOGFONT g_message_font = ClassicMessageFont();

struct SchemeColour {
  int index;
  COLORREF colour;
};
// The classic scheme; any other index answers the face colour.
const SchemeColour kClassicScheme[] = {
    {COLOR_WINDOW, RGB(255, 255, 255)},     {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
    {COLOR_3DFACE, RGB(192, 192, 192)},     {COLOR_3DSHADOW, RGB(128, 128, 128)},
    {COLOR_GRAYTEXT, RGB(128, 128, 128)},   {COLOR_BTNTEXT, RGB(0, 0, 0)},
    {COLOR_3DHIGHLIGHT, RGB(255, 255, 255)}, {COLOR_3DDKSHADOW, RGB(0, 0, 0)},
    {COLOR_3DLIGHT, RGB(192, 192, 192)},
};

// Linear search of the table. Alias names such as COLOR_BTNFACE and COLOR_3DFACE share a number,
// so one entry serves both.
COLORREF ClassicColour(int index) {
  for (const SchemeColour& c : kClassicScheme)
    if (c.index == index) return c.colour;
  return RGB(192, 192, 192);
}
std::map<int, bool> g_keys;
POINT g_cursor;
}  // namespace

void SetSystemMetric(int index, int value) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_metrics[index] = value;
}

void SetSysColor(int index, COLORREF colour) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_colours[index] = colour;
}

void SetKeyboardSpeed(int speed) {
  std::lock_guard<std::mutex> g(g_mutex);
  // Clamping on entry keeps the later cast to DWORD from seeing a negative: -1 is stored as 0 and
  // 40 as 31.
  g_keyboard_speed = std::min(std::max(speed, 0), 31);
}

void SetKeyboardDelay(int delay) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_keyboard_delay = std::min(std::max(delay, 0), 3);
}

void SetMessageFont(const LOGFONT& font) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_message_font = font;
}

void SetKeyDown(int virtual_key, bool down) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_keys[virtual_key] = down;
}

void SetCursorPosition(int x, int y) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_cursor.x = x;
  g_cursor.y = y;
}

}  // namespace uilayer

int GetSystemMetrics(int index) {
  std::lock_guard<std::mutex> g(uilayer::g_mutex);
  auto it = uilayer::g_metrics.find(index);
  return it == uilayer::g_metrics.end() ? 0 : it->second;
}

COLORREF GetSysColor(int index) {
  std::lock_guard<std::mutex> g(uilayer::g_mutex);
  auto it = uilayer::g_colours.find(index);
  // A colour that was set wins; the scheme is consulted only when the index has no entry.
  return it == uilayer::g_colours.end() ? uilayer::ClassicColour(index) : it->second;
}

// The action decides what value must point to: a DWORD for the speed, an int for the delay, a
// NONCLIENTMETRICS for the metrics. The two unnamed parameters are ignored.
BOOL SystemParametersInfo(UINT action, UINT, void* value, UINT) {
  if (!value) return FALSE;
  std::lock_guard<std::mutex> g(uilayer::g_mutex);
  switch (action) {
    case SPI_GETKEYBOARDSPEED:
      *static_cast<DWORD*>(value) = static_cast<DWORD>(uilayer::g_keyboard_speed);
      return TRUE;
    case SPI_GETKEYBOARDDELAY:
      *static_cast<int*>(value) = uilayer::g_keyboard_delay;
      return TRUE;
    case SPI_GETNONCLIENTMETRICS: {
      auto* metrics = static_cast<NONCLIENTMETRICS*>(value);
      // The caller fills in cbSize beforehand. On a mismatch nothing is written.
      if (metrics->cbSize != sizeof(NONCLIENTMETRICS)) return FALSE;
      metrics->lfMessageFont = uilayer::g_message_font;
      return TRUE;
    }
    default:
      return FALSE;
  }
}

short GetKeyState(int virtual_key) {
  std::lock_guard<std::mutex> g(uilayer::g_mutex);
  auto it = uilayer::g_keys.find(virtual_key);
  // Down is reported in the high bit, which makes the short negative. The low toggle bit is never
  // set.
  return (it != uilayer::g_keys.end() && it->second) ? static_cast<short>(0x8000) : 0;
}

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  std::lock_guard<std::mutex> g(uilayer::g_mutex);
  *point = uilayer::g_cursor;
  return TRUE;
}
