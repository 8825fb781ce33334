#include "controls/track_bar.h"

#include <algorithm>
#include <functional>

#include "controls/window_states.h"
#include "gdi/canvas.h"
#include "input.h"
#include "messages.h"
#include "pointer_input.h"

namespace uilayer {
namespace {

struct TrackBarState {
  int min = 0;
  int max = 100;
  int position = 0;
  bool dragging = false;
  int grab = 0;  // the pointer's distance from the thumb's start while dragged
};

const int kThumb = 8;

// A message of the layer's own: the user's drag.
const UINT kDrag = WM_USER + 0x3F0;

WindowStates<TrackBarState> g_states;

template <typename F>
LRESULT Change(HWND w, F f) {
  return g_states.Change(w, f);
}

TrackBarState Copy(HWND w) { return g_states.Copy(w); }

int Clamp(const TrackBarState& s, int position) { return std::max(s.min, std::min(s.max, position)); }

bool Vertical(HWND w) { return (GetWindowStyle(w) & TBS_VERT) != 0; }

// Pixels the thumb's start can travel along the bar.
int Span(HWND w) {
  CRect client;
  GetClientRect(w, &client);
  return std::max(1, static_cast<int>(Vertical(w) ? client.Height() : client.Width()) - kThumb);
}

int ThumbAt(const TrackBarState& s, int span) {
  return s.max > s.min ? static_cast<int>(static_cast<int64_t>(s.position - s.min) * span / (s.max - s.min)) : 0;
}

// The position whose thumb starts nearest to `at` pixels.
int PositionAt(const TrackBarState& s, int at, int span) {
  int64_t range = static_cast<int64_t>(s.max) - s.min;
  return Clamp(s, s.min + static_cast<int>((static_cast<int64_t>(at) * range + span / 2) / span));
}

int PageSize(const TrackBarState& s) { return std::max(1, (s.max - s.min) / 5); }

void Paint(HWND w) {
  TrackBarState s;
  Change(w, [&](TrackBarState& state) {
    s = state;
    return 0;
  });
  CPaintDC dc(CWnd::FromHandle(w));
  CRect client;
  GetClientRect(w, &client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
  bool vertical = Vertical(w);
  int length = vertical ? client.Height() : client.Width();
  int across = vertical ? client.Width() : client.Height();
  const int thumb = kThumb;
  int at = ThumbAt(s, Span(w));
  CRect channel = vertical ? CRect(across / 2 - 2, thumb / 2, across / 2 + 2, length - thumb / 2)
                           : CRect(thumb / 2, across / 2 - 2, length - thumb / 2, across / 2 + 2);
  dc.Draw3dRect(&channel, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
  CRect knob = vertical ? CRect(2, at, across - 2, at + thumb) : CRect(at, 2, at + thumb, across - 2);
  dc.FillSolidRect(&knob, GetSysColor(COLOR_BTNFACE));
  dc.Draw3dRect(&knob, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
}

// Tells the parent of a move by the user, as the code says, then that the
// move has ended (unless it goes on: a thumb still held).
void Tell(HWND w, WORD code, int position, bool ended) {
  HWND parent = GetParent(w);
  if (!parent) return;
  UINT scroll = Vertical(w) ? WM_VSCROLL : WM_HSCROLL;
  SendMessage(parent, scroll, MAKEWPARAM(code, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(w));
  if (ended) SendMessage(parent, scroll, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(w));
}

// Moves the thumb to `position` (kept in range) for the user and tells the
// parent when it moved.
void MoveBy(HWND w, WORD code, const std::function<int(const TrackBarState&)>& target, bool ended) {
  int before = 0;
  int after = static_cast<int>(Change(w, [&](TrackBarState& s) {
    before = s.position;
    return s.position = Clamp(s, target(s));
  }));
  if (after != before) InvalidateRect(w, nullptr, TRUE);
  Tell(w, code, after, ended);
}

LRESULT Key(HWND w, int key) {
  switch (key) {
    case VK_LEFT:
    case VK_UP:
      MoveBy(w, TB_LINEUP, [](const TrackBarState& s) { return s.position - 1; }, true);
      return 0;
    case VK_RIGHT:
    case VK_DOWN:
      MoveBy(w, TB_LINEDOWN, [](const TrackBarState& s) { return s.position + 1; }, true);
      return 0;
    case VK_PRIOR:
      MoveBy(w, TB_PAGEUP, [](const TrackBarState& s) { return s.position - PageSize(s); }, true);
      return 0;
    case VK_NEXT:
      MoveBy(w, TB_PAGEDOWN, [](const TrackBarState& s) { return s.position + PageSize(s); }, true);
      return 0;
    case VK_HOME:
      MoveBy(w, TB_TOP, [](const TrackBarState& s) { return s.min; }, true);
      return 0;
    case VK_END:
      MoveBy(w, TB_BOTTOM, [](const TrackBarState& s) { return s.max; }, true);
      return 0;
    default:
      return 0;
  }
}

LRESULT Press(HWND w, LPARAM where) {
  SetFocus(w);
  int along = Vertical(w) ? GET_Y_LPARAM(where) : GET_X_LPARAM(where);
  int span = Span(w);
  TrackBarState s = Copy(w);
  int at = ThumbAt(s, span);
  if (along >= at && along < at + kThumb) {
    Change(w, [&](TrackBarState& state) {
      state.dragging = true;
      state.grab = along - at;
      return 0;
    });
    SetCapture(w);
    return 0;
  }
  // A click in the track beside the thumb moves it a page that way.
  bool before = along < at;
  MoveBy(w, before ? TB_PAGEUP : TB_PAGEDOWN,
         [&](const TrackBarState& state) { return state.position + (before ? -PageSize(state) : PageSize(state)); },
         true);
  return 0;
}

LRESULT TrackBarProcedure(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  int value = static_cast<int>(lparam);
  switch (message) {
    case TBM_GETPOS:
      return Change(w, [](TrackBarState& s) { return s.position; });
    case TBM_GETRANGEMIN:
      return Change(w, [](TrackBarState& s) { return s.min; });
    case TBM_GETRANGEMAX:
      return Change(w, [](TrackBarState& s) { return s.max; });
    case TBM_SETPOS:
      Change(w, [&](TrackBarState& s) { return s.position = Clamp(s, value); });
      if (wparam) InvalidateRect(w, nullptr, TRUE);
      return 0;
    case TBM_SETRANGE:
      Change(w, [&](TrackBarState& s) {
        s.min = static_cast<short>(LOWORD(static_cast<uint64_t>(lparam)));
        s.max = static_cast<short>(HIWORD(static_cast<uint64_t>(lparam)));
        return s.position = Clamp(s, s.position);
      });
      if (wparam) InvalidateRect(w, nullptr, TRUE);
      return 0;
    case TBM_SETRANGEMIN:
    case TBM_SETRANGEMAX:
      Change(w, [&](TrackBarState& s) {
        (message == TBM_SETRANGEMIN ? s.min : s.max) = value;
        return s.position = Clamp(s, s.position);
      });
      if (wparam) InvalidateRect(w, nullptr, TRUE);
      return 0;
    case kDrag: {
      if (!IsWindowEnabled(w)) return 0;
      int position = static_cast<int>(Change(w, [&](TrackBarState& s) { return s.position = Clamp(s, value); }));
      InvalidateRect(w, nullptr, TRUE);
      Tell(w, TB_THUMBPOSITION, position, true);
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
      return IsWindowEnabled(w) ? Press(w, lparam) : 0;
    case WM_MOUSEMOVE: {
      TrackBarState s = Copy(w);
      if (!s.dragging || GetCapture() != w) return 0;
      int along = Vertical(w) ? GET_Y_LPARAM(lparam) : GET_X_LPARAM(lparam);
      int span = Span(w);
      MoveBy(w, TB_THUMBTRACK, [&](const TrackBarState& state) { return PositionAt(state, along - s.grab, span); },
             false);
      return 0;
    }
    case WM_LBUTTONUP: {
      bool dragging = false;
      Change(w, [&](TrackBarState& s) {
        dragging = s.dragging;
        s.dragging = false;
        return 0;
      });
      if (GetCapture() == w) ReleaseCapture();
      if (dragging) Tell(w, TB_THUMBPOSITION, Copy(w).position, true);
      return 0;
    }
    case WM_CAPTURECHANGED:
      Change(w, [](TrackBarState& s) { return s.dragging = false; });
      return 0;
    case WM_KEYDOWN:
      return IsWindowEnabled(w) ? Key(w, static_cast<int>(wparam)) : 0;
    case WM_MOUSEWHEEL: {
      if (!IsWindowEnabled(w)) return 0;
      // A notch away from the user moves toward the range's minimum, as
      // the up arrow does.
      int notches = GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA;
      if (notches == 0) return 0;
      MoveBy(w, notches > 0 ? TB_LINEUP : TB_LINEDOWN,
             [&](const TrackBarState& s) { return s.position - notches; }, true);
      return 0;
    }
    case WM_PAINT:
      Paint(w);
      return 0;
    case WM_NCDESTROY:
      g_states.Take(w);
      return 0;
    default:
      return DefWindowProc(w, message, wparam, lparam);
  }
}

CWnd* MakeTrackBar() { return new CSliderCtrl; }

}  // namespace

void RegisterTrackBarControl() { RegisterWindowClass({TRACKBAR_CLASS, &TrackBarProcedure, 0, &MakeTrackBar}); }

void DragTrackBar(HWND track_bar, int position) { SendMessage(track_bar, kDrag, 0, position); }

}  // namespace uilayer

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  uilayer::RegisterTrackBarControl();
  return CWnd::Create(TRACKBAR_CLASS, "", style, rect, parent, id);
}
