/*
 * Shows a list of strings in a pop-up window and sends its owner the index picked, or -1 for none.
 * OpenDropList places and creates the window, fills its state in g_lists and only then captures
 * the mouse. Input reaches that state through the window's own procedure, or through DropListKey
 * and DropListWheel when the owner keeps the keyboard focus. Moves of the highlight or the scroll
 * position ask for a repaint, and Paint draws from the stored state. Picking, cancelling and
 * losing the capture all end in Finish, which closes the window and reports once.
 */
#include "controls/drop_list.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "controls/window_states.h"
#include "gdi/canvas.h"
#include "input.h"
#include "pointer_input.h"

namespace uilayer {
namespace {

const char kDropListClass[] = "ComboLBox";
// Also the height of each arrow box, so the thumb's track is the client height less twice this.
const int kScrollWidth = 12;

struct DropListState {
  HWND owner = nullptr;
  std::vector<std::string> items;
  int hot = -1;  // the highlighted item
  int top = 0;   // the first item shown
  // How many rows the window was made to hold; it is fixed on opening, and paging, scrolling and
  // the thumb all count by it.
  int rows = 1;
  // Set by the first Finish, so that later ones do nothing.
  bool done = false;
};

// Keyed by window handle, which is all that the procedure and the key and wheel functions are
// given.
WindowStates<DropListState> g_lists;

DropListState Copy(HWND w) { return g_lists.Copy(w); }

// A change that shows.
template <typename F>
void Change(HWND w, F f) {
  g_lists.Change(w, f);
  InvalidateRect(w, nullptr, TRUE);
}

int Count(const DropListState& s) { return static_cast<int>(s.items.size()); }
bool Scrolls(const DropListState& s) { return Count(s) > s.rows; }

// The outer max must come last: with fewer items than rows the difference is negative, and top has
// to be 0. With 25 items and 10 rows top stays within 0 to 15.
void KeepTopInside(DropListState& s) { s.top = std::max(0, std::min(s.top, Count(s) - s.rows)); }

// The highlight moves to `item` (kept among the items) and into sight.
void Highlight(DropListState& s, int item) {
  if (Count(s) == 0) return;
  s.hot = std::max(0, std::min(item, Count(s) - 1));
  if (s.hot < s.top) s.top = s.hot;
  // Scrolls just far enough to make the item the last row: with 10 rows and top 0, item 12 gives
  // top 3.
  if (s.hot >= s.top + s.rows) s.top = s.hot - s.rows + 1;
  KeepTopInside(s);
}

// Ends the list once: the owner hears which item was picked.
void Finish(HWND w, int picked) {
  // Marking the list done comes first because releasing the capture or destroying the window can
  // bring WM_CAPTURECHANGED, which calls Finish again with -1. The owner is fetched here too, as
  // the state is given up while the window is destroyed.
  HWND owner = g_lists.Change(w, [](DropListState& s) -> HWND {
    if (s.done) return nullptr;
    s.done = true;
    return s.owner;
  });
  if (!owner) return;
  if (GetCapture() == w) ReleaseCapture();
  DestroyWindow(w);
  // Sent after the window is destroyed, so the owner must not use the list's handle when it hears
  // this.
  if (owner && IsWindow(owner)) SendMessage(owner, kDropListDone, static_cast<WPARAM>(picked));
}

void Paint(HWND w) {
  DropListState s = Copy(w);
  CPaintDC dc(CWnd::FromHandle(w));
  CRect client;
  GetClientRect(w, &client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
  int right = client.right - (Scrolls(s) ? kScrollWidth : 0);
  dc.SetBkMode(TRANSPARENT);
  for (int row = 0; row < s.rows && s.top + row < Count(s); ++row) {
    int item = s.top + row;
    CRect line(0, row * kDropListRowHeight, right, (row + 1) * kDropListRowHeight);
    if (item == s.hot) dc.FillSolidRect(&line, RGB(0, 0, 128));
    dc.SetTextColor(item == s.hot ? RGB(255, 255, 255) : GetSysColor(COLOR_WINDOWTEXT));
    CRect text(line.left + 2, line.top + 1, line.right, line.bottom);
    dc.DrawText(s.items[static_cast<size_t>(item)].c_str(), -1, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  }
  if (!Scrolls(s)) return;
  // The scroll bar: an arrow box at each end, the thumb between them at
  // the place of the first item shown.
  const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_3DHIGHLIGHT);
  const COLORREF shadow = GetSysColor(COLOR_3DSHADOW), ink = GetSysColor(COLOR_BTNTEXT);
  CRect bar(right, 0, client.right, client.bottom);
  dc.FillSolidRect(&bar, RGB(224, 224, 224));
  CRect up(right, 0, client.right, kScrollWidth), down(right, client.bottom - kScrollWidth, client.right, client.bottom);
  for (const CRect* box : {&up, &down}) {
    dc.FillSolidRect(box, face);
    dc.Draw3dRect(box, light, shadow);
  }
  int mid = right + kScrollWidth / 2;
  for (int i = 0; i < 3; ++i) {
    CRect tip_up(mid - i, 4 + i, mid + i + 1, 5 + i);
    CRect tip_down(mid - i, client.bottom - 5 - i, mid + i + 1, client.bottom - 4 - i);
    dc.FillSolidRect(&tip_up, ink);
    dc.FillSolidRect(&tip_down, ink);
  }
  int track = std::max(1, static_cast<int>(client.bottom) - 2 * kScrollWidth);
  // With a client height of 120, 25 items and 10 rows, the track is 96, the thumb 38 and its
  // travel 58. Top 15, the last possible, puts the thumb at 70 to 108, flush with the lower arrow
  // box. The minimum of 8 keeps it visible in a long list.
  int length = std::max(8, track * s.rows / std::max(1, Count(s)));
  int travel = std::max(0, track - length);
  int range = std::max(1, Count(s) - s.rows);
  CRect thumb(right, kScrollWidth + travel * s.top / range, client.right,
              kScrollWidth + travel * s.top / range + length);
  dc.FillSolidRect(&thumb, face);
  dc.Draw3dRect(&thumb, light, shadow);
}

// A press in the scroll bar: the arrows move a line, the track beside the
// thumb a page.
void ScrollBarPress(HWND w, int y) {
  CRect client;
  GetClientRect(w, &client);
  Change(w, [&](DropListState& s) {
    // The same sums as in Paint; the two must change together, or presses would not match the
    // thumb that is drawn. A press on the thumb itself moves nothing.
    int track = std::max(1, static_cast<int>(client.bottom) - 2 * kScrollWidth);
    int length = std::max(8, track * s.rows / std::max(1, Count(s)));
    int range = std::max(1, Count(s) - s.rows);
    int thumb = kScrollWidth + std::max(0, track - length) * s.top / range;
    if (y < kScrollWidth) s.top -= 1;
    else if (y >= client.bottom - kScrollWidth) s.top += 1;
    else if (y < thumb) s.top -= s.rows;
    else if (y >= thumb + length) s.top += s.rows;
    KeepTopInside(s);
  });
}

LRESULT DropListProcedure(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint(w);
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: {
      CRect client;
      GetClientRect(w, &client);
      int x = GET_X_LPARAM(lparam), y = GET_Y_LPARAM(lparam);
      // With the mouse captured, points outside the window arrive here too, and their coordinates
      // can be negative.
      bool inside = x >= 0 && y >= 0 && x < client.right && y < client.bottom;
      DropListState s = Copy(w);
      bool on_bar = inside && Scrolls(s) && x >= client.right - kScrollWidth;
      if (!inside) {
        // Only a press outside cancels. The release of the click that opened the list may also
        // fall outside, and it must leave the list open.
        if (message == WM_LBUTTONDOWN) Finish(w, -1);
        return 0;
      }
      if (on_bar) {
        if (message == WM_LBUTTONDOWN) ScrollBarPress(w, y);
        return 0;
      }
      // With top 6, a y of 40 is in row 3 and so means item 9.
      int item = s.top + y / kDropListRowHeight;
      if (item >= Count(s)) return 0;
      // The row under the pointer is already in sight, so the highlight is set without scrolling,
      // and nothing is redrawn while it stays the same.
      if (item != s.hot) Change(w, [&](DropListState& state) { state.hot = item; });
      if (message == WM_LBUTTONUP) Finish(w, item);
      return 0;
    }
    case WM_RBUTTONDOWN: {
      CRect client;
      GetClientRect(w, &client);
      int x = GET_X_LPARAM(lparam), y = GET_Y_LPARAM(lparam);
      if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) Finish(w, -1);
      return 0;
    }
    case WM_MOUSEWHEEL:
      DropListWheel(w, GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA);
      return 0;
    case WM_KEYDOWN:
      DropListKey(w, static_cast<int>(wparam));
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    case WM_CAPTURECHANGED:
      // Another window took the mouse: the list is no longer in use.
      Finish(w, -1);
      return 0;
    case WM_NCDESTROY:
      g_lists.Take(w);
      return 0;
    default:
      return DefWindowProc(w, message, wparam, lparam);
  }
}

// The top-level window that holds the window: the list lies on it, over
// any dialog, so that it may reach past a small dialog's edge.
HWND TopOf(HWND window) {
  HWND top = window;
  while (top && GetParent(top)) top = GetParent(top);
  return top;
}

}  // namespace

int NextItemStartingWith(const std::vector<std::string>& items, int from, char c) {
  int n = static_cast<int>(items.size());
  // Starts one past `from` and tries `from` itself last, so a sole match finds itself again. A
  // `from` of -1 starts at item 0, and an empty list skips the loop and its division by zero.
  for (int k = 1; k <= n; ++k) {
    int i = ((from < 0 ? -1 : from) + k) % n;
    const std::string& text = items[static_cast<size_t>(i)];
    if (!text.empty() && tolower(static_cast<unsigned char>(text[0])) == tolower(static_cast<unsigned char>(c)))
      return i;
  }
  return -1;
}

void DropListKey(HWND list, int key) {
  DropListState s = Copy(list);
  switch (key) {
    case VK_RETURN:
      // With nothing highlighted hot is -1, which the owner hears as no pick.
      Finish(list, s.hot);
      return;
    case VK_ESCAPE:
    case VK_F4:
      Finish(list, -1);
      return;
    case VK_UP:
    case VK_LEFT:
      Change(list, [](DropListState& state) { Highlight(state, state.hot - 1); });
      return;
    case VK_DOWN:
    case VK_RIGHT:
      Change(list, [](DropListState& state) { Highlight(state, state.hot + 1); });
      return;
    case VK_PRIOR:
      // One row less than a page, so a row of the old page stays in view: with 10 rows, Page Down
      // takes item 2 to 11. Highlight stops the move at either end.
      Change(list, [](DropListState& state) { Highlight(state, state.hot - (state.rows - 1)); });
      return;
    case VK_NEXT:
      Change(list, [](DropListState& state) { Highlight(state, state.hot + (state.rows - 1)); });
      return;
    case VK_HOME:
      Change(list, [](DropListState& state) { Highlight(state, 0); });
      return;
    case VK_END:
      Change(list, [](DropListState& state) { Highlight(state, Count(state) - 1); });
      return;
    default:
      // The virtual key codes of letters and digits equal their upper-case ASCII characters, so
      // the key can be searched for as a character.
      if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        int found = NextItemStartingWith(s.items, s.hot, static_cast<char>(key));
        if (found >= 0) Change(list, [&](DropListState& state) { Highlight(state, found); });
      }
      return;
  }
}

void DropListWheel(HWND list, int notches) {
  if (notches == 0) return;
  // Three lines a notch, as lists scroll elsewhere; away from the user
  // shows the items above.
  Change(list, [&](DropListState& s) {
    // Two notches toward the user are -2 and move top down by 6. The highlight stays on its item,
    // perhaps out of sight, until a key moves it and Highlight scrolls back.
    s.top -= notches * 3;
    KeepTopInside(s);
  });
}

HWND OpenDropList(HWND owner, const std::vector<std::string>& items, int current, POINT at, int width, int rows) {
  if (!owner || items.empty()) return nullptr;
  static std::once_flag once;
  std::call_once(once, [] { RegisterWindowClass({kDropListClass, &DropListProcedure, 0, nullptr}); });
  HWND top = TopOf(owner);
  if (!top) return nullptr;
  // From the owner's client coordinates to the top-level window's.
  POINT corner = at, origin = {0, 0};
  ClientToScreen(owner, &corner);
  ClientToScreen(top, &origin);
  int x = corner.x - origin.x, y = corner.y - origin.y;
  POINT owner_top = {0, 0};
  ClientToScreen(owner, &owner_top);
  int above_limit = owner_top.y - origin.y;  // the list may end here when it opens above
  RECT area;
  GetClientRect(top, &area);
  int count = static_cast<int>(items.size());
  rows = std::max(1, std::min(rows, count));
  // The 2 is the border's height, added again when the window is made. With area.bottom 300, y 281
  // and above_limit 260, there is room for 1 row below and 21 above; a list of 10 rows then opens
  // above at y 138 and ends at 260.
  int below = (area.bottom - y - 2) / kDropListRowHeight, above = (above_limit - 2) / kDropListRowHeight;
  if (rows > below && above > below) {
    rows = std::min(rows, above);
    y = above_limit - rows * kDropListRowHeight - 2;
  } else {
    rows = std::max(1, std::min(rows, below));
  }
  width = std::max(width, 24);
  // Tested after rows is settled, since a list cut to fit may need a scroll bar that it would not
  // have needed at full height.
  if (count > rows) width = std::max(width, 24 + kScrollWidth);
  if (x + width > area.right) x = std::max(0, static_cast<int>(area.right) - width);
  HWND list = CreateWindowEx(0, kDropListClass, "", WS_POPUP | WS_VISIBLE | WS_BORDER, x, y, width,
                             rows * kDropListRowHeight + 2, top, 0);
  if (!list) return nullptr;
  g_lists.Change(list, [&](DropListState& s) {
    s.owner = owner;
    s.items = items;
    s.rows = rows;
    s.hot = -1;
    // Needs items and rows set first, because Highlight clamps by the one and scrolls by the
    // other.
    if (current >= 0 && current < count) Highlight(s, current);
  });
  // Follows the filling of the state, so that a Finish caused by losing the capture finds the
  // owner to tell.
  SetCapture(list);
  InvalidateRect(list, nullptr, TRUE);
  return list;
}

}  // namespace uilayer
