#include "controls/track_bar.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "gdi/canvas.h"
#include "input.h"
#include "messages.h"

namespace uilayer {
namespace {

struct TrackBarState {
  int min = 0;
  int max = 100;
  int position = 0;
};

// A message of the layer's own: the user's drag.
const UINT kDrag = WM_USER + 0x3F0;

std::mutex g_mutex;
std::map<HWND, TrackBarState> g_states;

template <typename F>
LRESULT Change(HWND w, F f) {
  std::lock_guard<std::mutex> g(g_mutex);
  return f(g_states[w]);
}

int Clamp(const TrackBarState& s, int position) { return std::max(s.min, std::min(s.max, position)); }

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
  bool vertical = (GetWindowStyle(w) & TBS_VERT) != 0;
  int length = vertical ? client.Height() : client.Width();
  int across = vertical ? client.Width() : client.Height();
  const int thumb = 8;
  int span = std::max(1, length - thumb);
  int at = s.max > s.min ? static_cast<int>(static_cast<int64_t>(s.position - s.min) * span / (s.max - s.min)) : 0;
  CRect channel = vertical ? CRect(across / 2 - 2, thumb / 2, across / 2 + 2, length - thumb / 2)
                           : CRect(thumb / 2, across / 2 - 2, length - thumb / 2, across / 2 + 2);
  dc.Draw3dRect(&channel, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
  CRect knob = vertical ? CRect(2, at, across - 2, at + thumb) : CRect(at, 2, at + thumb, across - 2);
  dc.FillSolidRect(&knob, GetSysColor(COLOR_BTNFACE));
  dc.Draw3dRect(&knob, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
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
      HWND parent = GetParent(w);
      UINT scroll = (GetWindowStyle(w) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
      if (parent) {
        SendMessage(parent, scroll, MAKEWPARAM(TB_THUMBPOSITION, static_cast<WORD>(position)),
                    reinterpret_cast<LPARAM>(w));
        SendMessage(parent, scroll, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(w));
      }
      return 0;
    }
    case WM_PAINT:
      Paint(w);
      return 0;
    case WM_NCDESTROY: {
      std::lock_guard<std::mutex> g(g_mutex);
      g_states.erase(w);
      return 0;
    }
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
