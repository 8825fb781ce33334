// The track bar (slider) control: a position within a range whose state
// lives with the window. Positions grow downward on a vertical bar, so its
// top is the range's minimum. The user moves it with the mouse (drag the
// thumb, click in the track for a page, the wheel for a line), the arrow
// keys (a line), Page Up and Down (a fifth of the range) and Home and End;
// each move tells the parent with WM_VSCROLL (vertical) or WM_HSCROLL, the
// scroll code and position in wparam, the control's handle as lparam, and
// TB_ENDTRACK when the move is over.
#pragma once

#include "messages.h"
#include "window.h"

#define TRACKBAR_CLASS "msctls_trackbar32"

enum : DWORD { TBS_HORZ = 0x0, TBS_VERT = 0x2, TBS_BOTH = 0x8, TBS_NOTICKS = 0x10 };
enum : UINT {
  TBM_GETPOS = 0x0400,
  TBM_GETRANGEMIN = 0x0401,
  TBM_GETRANGEMAX = 0x0402,
  TBM_SETPOS = 0x0405,
  TBM_SETRANGE = 0x0406,
  TBM_SETRANGEMIN = 0x0407,
  TBM_SETRANGEMAX = 0x0408,
};
// The scroll codes a track bar sends.
enum : WORD {
  TB_LINEUP = 0, TB_LINEDOWN = 1, TB_PAGEUP = 2, TB_PAGEDOWN = 3, TB_THUMBPOSITION = 4, TB_THUMBTRACK = 5,
  TB_TOP = 6, TB_BOTTOM = 7, TB_ENDTRACK = 8
};

namespace uilayer {
// Registers the track bar's window class (part of the standard controls).
void RegisterTrackBarControl();
// As a user dragging the thumb to `position` and letting go.
void DragTrackBar(HWND track_bar, int position);
}  // namespace uilayer

class CSliderCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetPos() const { return Int(TBM_GETPOS, 0, 0); }
  // Kept within the range.
  void SetPos(int position) { ::SendMessage(m_hWnd, TBM_SETPOS, TRUE, position); }
  int GetRangeMin() const { return Int(TBM_GETRANGEMIN, 0, 0); }
  int GetRangeMax() const { return Int(TBM_GETRANGEMAX, 0, 0); }
  void GetRange(int& min, int& max) const {
    min = GetRangeMin();
    max = GetRangeMax();
  }
  void SetRange(int min, int max, BOOL redraw = FALSE) {
    ::SendMessage(m_hWnd, TBM_SETRANGEMIN, FALSE, min);
    ::SendMessage(m_hWnd, TBM_SETRANGEMAX, redraw, max);
  }
  void SetRangeMin(int min, BOOL redraw = FALSE) { ::SendMessage(m_hWnd, TBM_SETRANGEMIN, redraw, min); }
  void SetRangeMax(int max, BOOL redraw = FALSE) { ::SendMessage(m_hWnd, TBM_SETRANGEMAX, redraw, max); }

 private:
  int Int(UINT message, WPARAM wparam, LPARAM lparam) const {
    return static_cast<int>(::SendMessage(m_hWnd, message, wparam, lparam));
  }
};
