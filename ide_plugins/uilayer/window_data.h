// The record behind a window handle, shared by the window, message and timer
// files of the layer. Structure (parent, children, live set) changes under
// the tree lock; a window's own fields under its own lock, so that any
// thread may change them without waiting for the owner.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "types.h"
#include "window.h"

struct HWND__ {
  std::mutex lock;
  HWND parent = nullptr;
  std::vector<HWND> children;
  int id = 0;
  std::string class_name;
  WNDPROC procedure = nullptr;
  CWnd* (*make_object)() = nullptr;  // the class's object type
  DWORD style = 0;
  DWORD ex_style = 0;
  std::string text;
  RECT rect;
  bool visible = false;
  bool enabled = true;
  HFONT font = nullptr;
  std::thread::id owner;
  CWnd* object = nullptr;     // the window's own object
  CWnd* temporary = nullptr;  // made by FromHandle for a window without one
  bool paint_pending = false;
  bool destroying = false;
};

namespace uilayer {
// Held while the tree's structure is read or changed.
std::recursive_mutex& TreeLock();
// True while the handle names a live window (under the tree lock).
bool IsLiveWindow(HWND window);
// Delivers a message on the current thread to the window's object or class.
LRESULT Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Drops the window's timers (when it is destroyed).
void KillWindowTimers(HWND window);
}  // namespace uilayer
