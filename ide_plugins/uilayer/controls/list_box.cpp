/*
 * Implements a list box as a window procedure over a table of list states keyed by window handle.
 * ListProcedure receives the messages, runs Handle on the window's state under g_mutex, and
 * afterwards asks for a repaint or passes unknown messages to DefWindowProc. Paint works on a copy
 * of the state. CListBox at the end registers the class before creating a window and reads item
 * text by sending messages to it.
 */
#include "list_box.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "gdi/canvas.h"
#include "input.h"
#include "messages.h"

namespace uilayer {
namespace {

const int kItemHeight = 10;  // the layer's font cell

struct ListItem {
  std::string text;
  uint64_t data = 0;
  // Used by lists with a multiple-selection style; the others use ListState::selection instead.
  bool selected = false;
};

struct ListState {
  std::vector<ListItem> items;
  int selection = LB_ERR;  // single selection
  int top = 0;
};

// Not recursive: code that holds it must not send a list message to a list box on the same thread,
// since ListProcedure locks it again.
std::mutex g_mutex;
// An entry appears the first time a window's state is looked up and goes with WM_NCDESTROY.
// Without that removal, a later window given the same handle would start with the old items.
std::map<HWND, ListState> g_lists;

bool Multiple(HWND w) { return (GetWindowStyle(w) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0; }

int Count(const ListState& s) { return static_cast<int>(s.items.size()); }

// An empty list gives 0, because the outer max catches the -1. With 3 items, a top of 4 becomes 2.
void KeepTopInside(ListState& s) { s.top = std::max(0, std::min(s.top, Count(s) - 1)); }

int Insert(HWND w, ListState& s, int index, const char* text) {
  std::string t = text ? text : "";
  if (index < 0 || index > Count(s)) {
    // Index -1 means append; other values outside 0 to the count are refused.
    if (index != -1) return LB_ERR;
    index = Count(s);
  }
  if (GetWindowStyle(w) & LBS_SORT) {
    // In a sorted list the position is searched for and the given index is dropped. "b" goes
    // between "a" and "c" at index 1, and an equal text goes after those already there.
    index = 0;
    while (index < Count(s) && s.items[static_cast<size_t>(index)].text <= t) ++index;
  }
  s.items.insert(s.items.begin() + index, ListItem{t, 0, false});
  // Keeps the selection on the same item: with item 1 selected, an insertion at 0 makes it 2.
  // LB_ERR is -1, below any index, so no selection stays no selection.
  if (s.selection >= index) ++s.selection;
  return index;
}

LRESULT Handle(HWND w, ListState& s, UINT message, WPARAM wparam, LPARAM lparam) {
  int index = static_cast<int>(wparam);
  switch (message) {
    case LB_ADDSTRING:
      return Insert(w, s, (GetWindowStyle(w) & LBS_SORT) ? 0 : -1, reinterpret_cast<const char*>(lparam));
    case LB_INSERTSTRING:
      return Insert(w, s, index, reinterpret_cast<const char*>(lparam));
    case LB_DELETESTRING:
      if (index < 0 || index >= Count(s)) return LB_ERR;
      s.items.erase(s.items.begin() + index);
      // Deleting the selected item clears the selection; deleting one before it moves the number
      // down, so 2 becomes 1 when item 0 goes.
      if (s.selection == index)
        s.selection = LB_ERR;
      else if (s.selection > index)
        --s.selection;
      KeepTopInside(s);
      return Count(s);
    case LB_RESETCONTENT:
      s = ListState();
      return 0;
    case LB_GETCOUNT:
      return Count(s);
    case LB_GETTEXT:
      if (index < 0 || index >= Count(s)) return LB_ERR;
      if (lparam) strcpy(reinterpret_cast<char*>(lparam), s.items[static_cast<size_t>(index)].text.c_str());
      return static_cast<LRESULT>(s.items[static_cast<size_t>(index)].text.size());
    case LB_GETTEXTLEN:
      if (index < 0 || index >= Count(s)) return LB_ERR;
      return static_cast<LRESULT>(s.items[static_cast<size_t>(index)].text.size());
    case LB_GETITEMDATA:
      if (index < 0 || index >= Count(s)) return LB_ERR;
      return static_cast<LRESULT>(s.items[static_cast<size_t>(index)].data);
    case LB_SETITEMDATA:
      if (index < 0 || index >= Count(s)) return LB_ERR;
      s.items[static_cast<size_t>(index)].data = static_cast<uint64_t>(lparam);
      return 0;
    case LB_SETCURSEL:
      if (Multiple(w)) return LB_ERR;
      if (index < 0 || index >= Count(s)) {
        // An index outside the list, such as -1, clears the selection and still answers LB_ERR.
        s.selection = LB_ERR;
        return LB_ERR;
      }
      s.selection = index;
      return index;
    case LB_GETCURSEL:
      return Multiple(w) ? LB_ERR : s.selection;
    case LB_SETSEL: {
      if (!Multiple(w)) return LB_ERR;
      // Here lparam names the item and wparam says whether to select it. Item -1 applies the
      // change to the whole list.
      int item = static_cast<int>(lparam);
      if (item == -1) {
        for (auto& i : s.items) i.selected = wparam != 0;
        return 0;
      }
      if (item < 0 || item >= Count(s)) return LB_ERR;
      s.items[static_cast<size_t>(item)].selected = wparam != 0;
      return 0;
    }
    case LB_GETSEL:
      if (index < 0 || index >= Count(s)) return LB_ERR;
      return Multiple(w) ? (s.items[static_cast<size_t>(index)].selected ? 1 : 0) : (s.selection == index ? 1 : 0);
    case LB_GETSELCOUNT:
      if (!Multiple(w)) return LB_ERR;
      return std::count_if(s.items.begin(), s.items.end(), [](const ListItem& i) { return i.selected; });
    case LB_GETSELITEMS: {
      if (!Multiple(w)) return LB_ERR;
      int* out = reinterpret_cast<int*>(lparam);
      int n = 0;
      // For this message wparam is the room in the caller's array. With items 0, 2 and 3 selected
      // and room for 2, it writes 0 and 2 and returns 2.
      for (int i = 0; i < Count(s) && n < index; ++i)
        if (s.items[static_cast<size_t>(i)].selected) out[n++] = i;
      return n;
    }
    case LB_GETTOPINDEX:
      return s.top;
    case LB_SETTOPINDEX:
      // The max lets index 0 through for an empty list.
      if (index < 0 || index >= std::max(1, Count(s))) return LB_ERR;
      s.top = index;
      KeepTopInside(s);
      return 0;
    default:
      // Differs from LB_ERR, so ListProcedure can tell an unknown message from a refused one.
      return -2;  // not a list message
  }
}

void Paint(HWND w) {
  // Copied under the lock and drawn without it, so other threads can go on using lists during the
  // drawing.
  ListState s;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    s = g_lists[w];
  }
  bool multiple = Multiple(w);
  CPaintDC dc(CWnd::FromHandle(w));
  RECT client;
  GetClientRect(w, &client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
  dc.SetBkMode(TRANSPARENT);
  int y = 0;
  // The loop stops at the first row that starts below the client area, so a partly visible last
  // row is still drawn: a height of 25 gives rows at 0, 10 and 20.
  for (int i = s.top; i < Count(s) && y < client.bottom; ++i, y += kItemHeight) {
    const ListItem& item = s.items[static_cast<size_t>(i)];
    bool selected = multiple ? item.selected : s.selection == i;
    CRect row(0, y, client.right, y + kItemHeight);
    if (selected) dc.FillSolidRect(&row, RGB(0, 0, 128));
    dc.SetTextColor(selected ? RGB(255, 255, 255) : GetSysColor(COLOR_WINDOWTEXT));
    dc.DrawText(item.text.c_str(), -1, &row, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  }
}

LRESULT ListProcedure(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCDESTROY) {
    std::lock_guard<std::mutex> g(g_mutex);
    g_lists.erase(w);
    return 0;
  }
  if (message == WM_PAINT) {
    Paint(w);
    return 0;
  }
  LRESULT result;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    result = Handle(w, g_lists[w], message, wparam, lparam);
  }
  if (result == -2) return DefWindowProc(w, message, wparam, lparam);
  // Runs after the lock is released. The queries listed here change nothing, so reading the count
  // or a text causes no repaint.
  if (message >= LB_ADDSTRING && message <= LB_SETITEMDATA && message != LB_GETTEXT && message != LB_GETTEXTLEN &&
      message != LB_GETCOUNT && message != LB_GETSEL && message != LB_GETCURSEL && message != LB_GETTOPINDEX)
    InvalidateRect(w, nullptr, TRUE);
  return result;
}

CWnd* MakeListBox() { return new CListBox; }

}  // namespace

void RegisterListBoxControl() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterWindowClass({"ListBox", &ListProcedure, 0, &MakeListBox}); });
}

}  // namespace uilayer

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  uilayer::RegisterListBoxControl();
  return CWnd::Create("ListBox", "", style, rect, parent, id);
}

void CListBox::GetText(int index, CString& text) const {
  int length = GetTextLen(index);
  // A bad index gives LB_ERR, which is negative, and leaves the caller with an empty text instead
  // of its old one.
  if (length < 0) {
    text.Empty();
    return;
  }
  // The extra character is for the terminating zero that strcpy writes in LB_GETTEXT.
  char* buffer = text.GetBuffer(length + 1);
  ::SendMessage(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
  text.ReleaseBuffer();
}
