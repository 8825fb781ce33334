// A push button that repeats its command while held: once at the press,
// again after the keyboard delay, then at the keyboard repeat rate while
// the cursor stays on it. Owner-drawn, yellow while repeating.
#pragma once

#include "controls/controls.h"

namespace stimuli {

class CRepeatButton : public CButton {
 public:
  // Adds the owner-draw style.
  BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int state() const { return state_; }

  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void DrawItem(const DRAWITEMSTRUCT* item);

 private:
  enum : UINT_PTR { kFirstTimer = 99, kRepeatTimer = 100 };
  void Press();
  void Tick();
  void Release();
  void PostCommand();
  void StopTimer();
  void Paint();

  UINT_PTR timer_ = 0;
  int state_ = 0;  // 0 idle, 1 waiting for the first repeat, 2 repeating
  bool pressed_ = false;
  int id_ = 0;
  HWND window_ = nullptr;
};

}  // namespace stimuli
