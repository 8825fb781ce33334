#include "input.h"

#include <map>
#include <mutex>

namespace uilayer {
namespace {
std::mutex g_mutex;
std::map<int, int> g_metrics;
std::map<int, COLORREF> g_colours;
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
  // Without a setting, the light grey of a dialog face.
  return it == uilayer::g_colours.end() ? RGB(192, 192, 192) : it->second;
}

short GetKeyState(int virtual_key) {
  std::lock_guard<std::mutex> g(uilayer::g_mutex);
  auto it = uilayer::g_keys.find(virtual_key);
  return (it != uilayer::g_keys.end() && it->second) ? static_cast<short>(0x8000) : 0;
}

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  std::lock_guard<std::mutex> g(uilayer::g_mutex);
  *point = uilayer::g_cursor;
  return TRUE;
}
