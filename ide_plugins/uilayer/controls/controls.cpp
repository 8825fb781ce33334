/*
 * Implements the static, button, edit and combo box controls as window procedures, together with
 * the methods that create them. What a control remembers is kept in g_states under its window
 * handle: procedures read a copy, alter the state through Change, and do the messages and window
 * text outside the function given to Change. Messages a procedure does not handle go to Common,
 * which drops the state when the window goes. User actions on a combo box pass through ComboInput
 * and Choose, and parents hear of changes through WM_COMMAND.
 */
#include "controls.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "controls/drop_list.h"
#include "controls/track_bar.h"
#include "controls/window_states.h"
#include "cstring.h"
#include "gdi/canvas.h"
#include "module.h"
#include "messages.h"
#include "list_box.h"
#include "pointer_input.h"

namespace uilayer {
namespace {

struct ComboItem {
  std::string text;
  uint64_t data = 0;
};

// One record serves the different control classes; each uses the fields that concern it and leaves
// the rest at their defaults.
struct ControlState {
  int check = BST_UNCHECKED;
  int limit = 0;  // edit: most characters, 0 without limit
  std::vector<ComboItem> items;
  // Either CB_ERR or an index into items, so inserting and deleting items must move it along.
  int selection = CB_ERR;
  // May name a list window that is already gone; users of it test IsWindow first.
  HWND dropped = nullptr;  // combo box: its open list
  std::shared_ptr<CBitmap> picture;  // static: its bitmap
};

WindowStates<ControlState> g_states;

ControlState Copy(HWND w) { return g_states.Copy(w); }

// Runs f on the state of w and passes f's result back, so a handler can return its answer straight
// from the change.
template <typename F>
LRESULT Change(HWND w, F f) {
  return g_states.Change(w, f);
}

// Tells the parent with the control's id in the low word and the code in the high word; a control
// without a parent tells no one.
void Notify(HWND control, UINT code) {
  HWND parent = GetParent(control);
  if (parent)
    SendMessage(parent, WM_COMMAND, MAKELONG(static_cast<WORD>(GetDlgCtrlID(control)), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(control));
}

LRESULT Common(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCDESTROY) {
    // The state's bitmap goes after the lock: its release takes the
    // canvas's own.
    ControlState gone = g_states.Take(w);
    return 0;
  }
  return DefWindowProc(w, message, wparam, lparam);
}

LRESULT StaticProcedure(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  bool picture = (GetWindowStyle(w) & SS_TYPEMASK) == SS_BITMAP;
  if (picture && message == WM_CREATE) {
    std::string name = WindowText(w);
    // The window text names the bitmap's resource: "#120" and "120" both give 120.
    UINT id = static_cast<UINT>(atoi(name.c_str() + (name.compare(0, 1, "#") == 0 ? 1 : 0)));
    auto bitmap = std::make_shared<CBitmap>();
    // A bitmap that does not load leaves the picture null, and painting then draws nothing.
    if (!bitmap->LoadBitmap(id)) bitmap.reset();
    Change(w, [&](ControlState& s) {
      s.picture = bitmap;
      return 0;
    });
    return 0;
  }
  if (picture && message == WM_PAINT) {
    // The copied pointer keeps the bitmap alive until the drawing is done, even if the state is
    // dropped meanwhile.
    std::shared_ptr<CBitmap> bitmap = Copy(w).picture;
    // Made before the test for a picture, so that the paint request is completed even when there
    // is nothing to draw.
    CPaintDC dc(CWnd::FromHandle(w));
    if (!bitmap) return 0;
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* before = source.SelectObject(bitmap.get());
    CSize size = bitmap->GetBitmapDimension();
    dc.BitBlt(0, 0, size.cx, size.cy, &source, 0, 0, SRCCOPY);
    // The bitmap is taken out of the memory context before either of them is released.
    source.SelectObject(before);
    return 0;
  }
  return Common(w, message, wparam, lparam);
}

LRESULT ButtonProcedure(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  DWORD type = GetWindowStyle(w) & BS_TYPEMASK;
  switch (message) {
    case BM_GETCHECK:
      return Copy(w).check;
    case BM_SETCHECK:
      return Change(w, [&](ControlState& s) {
        s.check = static_cast<int>(wparam);
        return 0;
      });
    case BM_CLICK:
      if (!IsWindowEnabled(w)) return 0;
      if (type == BS_AUTOCHECKBOX) {
        Change(w, [](ControlState& s) {
          // A box in any state other than checked becomes checked, the third state included.
          s.check = s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
          return 0;
        });
      } else if (type == BS_AUTORADIOBUTTON) {
        // Unchecks the other radio buttons of its group.
        HWND parent = GetParent(w);
        std::vector<HWND> siblings = ChildWindows(parent);
        size_t at = 0;
        while (at < siblings.size() && siblings[at] != w) ++at;
        // Walks back to the control that starts the group. With A (group), B, C, D (group) and a
        // click on C, at is 2, first becomes 0, and the loop below covers A to C and ends at D.
        size_t first = at;
        while (first > 0 && !(GetWindowStyle(siblings[first]) & WS_GROUP)) --first;
        for (size_t i = first; i < siblings.size(); ++i) {
          // The control at first carries the group style itself, so only a later one ends the
          // group.
          if (i > first && (GetWindowStyle(siblings[i]) & WS_GROUP)) break;
          if ((GetWindowStyle(siblings[i]) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            SendMessage(siblings[i], BM_SETCHECK, siblings[i] == w ? BST_CHECKED : BST_UNCHECKED);
        }
      }
      // Sent after the check marks have changed, so a parent that asks for them now gets the new
      // ones. Other button types come here with their state untouched.
      Notify(w, BN_CLICKED);
      return 0;
    case WM_PAINT:
      if (type == BS_OWNERDRAW) {
        CWnd* self = CWnd::FromHandle(w);
        CPaintDC dc(self);
        // Lives on the stack, so the parent may use it only while it handles the message.
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(w));
        item.itemAction = ODA_DRAWENTIRE;
        // A checked button is reported as selected, which lets the parent draw it as pressed.
        item.itemState = (IsWindowEnabled(w) ? 0u : static_cast<UINT>(ODS_DISABLED)) |
                         (Copy(w).check == BST_CHECKED ? static_cast<UINT>(ODS_SELECTED) : 0u);
        item.hwndItem = w;
        item.hDC = dc.GetSafeHdc();
        GetClientRect(w, &item.rcItem);
        if (HWND parent = GetParent(w))
          SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
      }
      return 0;
    default:
      return Common(w, message, wparam, lparam);
  }
}

LRESULT EditProcedure(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case EM_LIMITTEXT:
      // The limit is merely stored; text already in the field is not shortened until text is next
      // set.
      return Change(w, [&](ControlState& s) {
        s.limit = static_cast<int>(wparam);
        return 0;
      });
    case WM_SETTEXT: {
      std::string text = lparam ? reinterpret_cast<const char*>(lparam) : "";
      int limit = Copy(w).limit;
      // The limit counts bytes: with a limit of 4, "abcdef" becomes "abcd". Zero or less means no
      // cut.
      if (limit > 0 && static_cast<int>(text.size()) > limit) text.resize(static_cast<size_t>(limit));
      SetWindowText(w, text.c_str());
      Notify(w, EN_CHANGE);
      return TRUE;
    }
    default:
      return Common(w, message, wparam, lparam);
  }
}

// Searches without regard to case, beginning after start, wrapping round and ending with start
// itself. With three items, start 1 tries 2, 0, 1, and start -1 tries 0, 1, 2. Without items the
// loop does not run, so there is no division by zero.
int FindExact(const ControlState& s, int start, const std::string& text) {
  int n = static_cast<int>(s.items.size());
  for (int k = 1; k <= n; ++k) {
    int i = ((start < 0 ? -1 : start) + k) % n;
    if (EqualNoCase(s.items[static_cast<size_t>(i)].text, text)) return i;
  }
  return CB_ERR;
}

bool IsDropDownList(HWND w) { return (GetWindowStyle(w) & 0x3) == CBS_DROPDOWNLIST; }

// The user's choice of item `index`: selected and told to the parent, when
// it changes the selection.
void Choose(HWND w, int index) {
  // An index out of range is ignored, and callers rely on that: they may pass the selection plus
  // one at the end of the items, or -1 for no choice.
  ControlState s = Copy(w);
  if (index < 0 || index >= static_cast<int>(s.items.size()) || index == s.selection) return;
  // Setting the selection by message does not notify the parent by itself; the notification below
  // is what marks a choice by the user.
  SendMessage(w, CB_SETCURSEL, static_cast<WPARAM>(index));
  Notify(w, CBN_SELCHANGE);
}

void DropDown(HWND w) {
  ControlState s = Copy(w);
  // An open list is not opened twice, and an empty combo box has nothing to show.
  if (s.dropped || s.items.empty()) return;
  std::vector<std::string> texts;
  for (const ComboItem& item : s.items) texts.push_back(item.text);
  RECT client;
  GetClientRect(w, &client);
  // The list opens directly below the line, or below the whole control when that is lower than a
  // line.
  int line = std::min(static_cast<int>(client.bottom), kComboLineHeight);
  // A combo box made no higher than its line still shows a few items.
  int rows = std::max(8, static_cast<int>((client.bottom - line) / kDropListRowHeight));
  HWND list = OpenDropList(w, texts, s.selection, POINT{0, line}, client.right, rows);
  Change(w, [&](ControlState& state) {
    state.dropped = list;
    return 0;
  });
}

// Closes the list as the Escape key would. The stored handle is not cleared here; that happens
// when kDropListDone arrives.
void CloseUp(HWND w) {
  HWND list = Copy(w).dropped;
  if (list && IsWindow(list)) DropListKey(list, VK_ESCAPE);
}

// Handles the messages that concern the user and the open list. The result -1 marks a message it
// does not know, so a new case in ComboProcedure's first switch needs one here too.
LRESULT ComboInput(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  HWND list = Copy(w).dropped;
  // A stale handle counts as a closed list.
  if (list && !IsWindow(list)) list = nullptr;
  switch (message) {
    case WM_LBUTTONDOWN: {
      SetFocus(w);
      RECT client;
      GetClientRect(w, &client);
      // A drop-down list opens on a click anywhere, the other kinds only on the arrow at the right
      // edge. A click while the list is open closes it.
      bool on_arrow = GET_X_LPARAM(lparam) >= client.right - kComboArrowWidth;
      if (list) CloseUp(w);
      else if (IsDropDownList(w) || on_arrow) DropDown(w);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      // Whole notches only: a delta of 120 gives 1, a delta of 60 gives 0 and does nothing.
      int notches = GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA;
      if (list) {
        DropListWheel(list, notches);
      } else if (notches != 0) {
        int at = Copy(w).selection;
        // Turning up gives positive notches and moves towards the first item. From item 2, one
        // notch down (-1) gives 3; a step beyond the last item is ignored by Choose.
        Choose(w, std::max(0, at - notches));
      }
      return 0;
    }
    case WM_KEYDOWN: {
      int key = static_cast<int>(wparam);
      // While the list is open it receives the keys, so the selection here does not move behind
      // it.
      if (list) {
        DropListKey(list, key);
        return 0;
      }
      ControlState s = Copy(w);
      int last = static_cast<int>(s.items.size()) - 1;
      std::vector<std::string> texts;
      for (const ComboItem& item : s.items) texts.push_back(item.text);
      switch (key) {
        case VK_F4: DropDown(w); break;
        case VK_UP: case VK_LEFT: Choose(w, std::max(0, s.selection - 1)); break;
        // With nothing selected the selection is -1, so this picks the first item.
        case VK_DOWN: case VK_RIGHT: Choose(w, s.selection + 1); break;
        case VK_HOME: Choose(w, 0); break;
        // Without items last is -1, which Choose ignores.
        case VK_END: Choose(w, last); break;
        // Letter and digit keys have the codes of the capital letters and digits, so the key
        // itself serves as the character to look for.
        default:
          // An editable one takes typed text into its field instead.
          if (IsDropDownList(w) && ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')))
            Choose(w, NextItemStartingWith(texts, s.selection, static_cast<char>(key)));
          break;
      }
      return 0;
    }
    case WM_GETDLGCODE:
      // An open list also needs Enter and Escape, which a dialog would otherwise take for its own
      // buttons.
      return list ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : DLGC_WANTARROWS;
    case kDropListDone:
      // Cleared before the choice is announced, so a parent that asks during CBN_SELCHANGE finds
      // the list closed.
      Change(w, [](ControlState& s) {
        s.dropped = nullptr;
        return 0;
      });
      Choose(w, static_cast<int>(wparam));
      InvalidateRect(w, nullptr, TRUE);
      return 0;
    case CB_SHOWDROPDOWN:
      if (wparam && !list) DropDown(w);
      if (!wparam && list) CloseUp(w);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return list ? TRUE : FALSE;
    case WM_DESTROY:
      // The list is a window of its own and must not stay behind when its combo box goes.
      if (list) CloseUp(w);
      return 0;
    default:
      return -1;
  }
}

LRESULT ComboProcedure(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
      // A disabled control ignores mouse, wheel and keys, but the messages below still work, so an
      // open list can finish and close.
      if (!IsWindowEnabled(w)) return 0;
      return ComboInput(w, message, wparam, lparam);
    case WM_GETDLGCODE:
    case kDropListDone:
    case CB_SHOWDROPDOWN:
    case CB_GETDROPPEDSTATE:
    case WM_DESTROY:
      return ComboInput(w, message, wparam, lparam);
    default:
      break;
  }
  bool sorted = (GetWindowStyle(w) & CBS_SORT) != 0;
  const char* text = reinterpret_cast<const char*>(lparam);
  int index = static_cast<int>(wparam);
  switch (message) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
      return Change(w, [&](ControlState& s) -> LRESULT {
        std::string t = text ? text : "";
        size_t at = s.items.size();
        if (message == CB_ADDSTRING && sorted) {
          // Goes behind items that compare equal: adding "Beta" to "alpha", "beta" puts it at 2.
          at = 0;
          while (at < s.items.size() && CompareNoCase(s.items[at].text.c_str(), t.c_str()) <= 0) ++at;
        } else if (message == CB_INSERTSTRING && index >= 0) {
          // An index equal to the count appends, and so does a negative one, which skips this
          // branch. Inserting by index takes no account of sorting.
          if (static_cast<size_t>(index) > s.items.size()) return CB_ERR;
          at = static_cast<size_t>(index);
        }
        s.items.insert(s.items.begin() + static_cast<long>(at), ComboItem{t, 0});
        // Keeps the same item selected: with item 2 selected, an insertion at 1 makes it 3. CB_ERR
        // is negative and stays as it is.
        if (s.selection >= static_cast<int>(at)) ++s.selection;
        return static_cast<LRESULT>(at);
      });
    case CB_DELETESTRING:
      return Change(w, [&](ControlState& s) -> LRESULT {
        if (index < 0 || index >= static_cast<int>(s.items.size())) return CB_ERR;
        s.items.erase(s.items.begin() + index);
        // Deleting the selected item leaves none selected; deleting one before it moves the index
        // down by one.
        if (s.selection == index) s.selection = CB_ERR;
        else if (s.selection > index) --s.selection;
        return static_cast<LRESULT>(s.items.size());
      });
    case CB_RESETCONTENT:
      Change(w, [](ControlState& s) {
        s.items.clear();
        s.selection = CB_ERR;
        return 0;
      });
      SetWindowText(w, "");
      return 0;
    case CB_GETCOUNT:
      return static_cast<LRESULT>(Copy(w).items.size());
    case CB_GETCURSEL:
      return Copy(w).selection;
    case CB_GETLBTEXTLEN:
    case CB_GETLBTEXT: {
      ControlState s = Copy(w);
      if (index < 0 || index >= static_cast<int>(s.items.size())) return CB_ERR;
      const std::string& t = s.items[static_cast<size_t>(index)].text;
      // The closing NUL is copied too, so the caller's buffer needs one byte more than the length
      // returned.
      if (message == CB_GETLBTEXT && lparam) memcpy(reinterpret_cast<char*>(lparam), t.c_str(), t.size() + 1);
      return static_cast<LRESULT>(t.size());
    }
    case CB_SETCURSEL: {
      // Stays empty when the index is out of range, so the field is cleared along with the
      // selection.
      std::string shown;
      LRESULT r = Change(w, [&](ControlState& s) -> LRESULT {
        if (index < 0 || index >= static_cast<int>(s.items.size())) {
          s.selection = CB_ERR;
          return CB_ERR;
        }
        s.selection = index;
        shown = s.items[static_cast<size_t>(index)].text;
        return index;
      });
      SetWindowText(w, shown.c_str());
      return r;
    }
    case CB_FINDSTRINGEXACT:
      return FindExact(Copy(w), index, text ? text : "");
    case CB_SELECTSTRING: {
      int found = FindExact(Copy(w), index, text ? text : "");
      // Goes through CB_SETCURSEL so that the selection and the shown text change together; the
      // parent is not notified.
      if (found != CB_ERR) SendMessage(w, CB_SETCURSEL, static_cast<WPARAM>(found));
      return found;
    }
    case CB_GETITEMDATA:
      // Reads through Change to avoid copying the whole item list for one value.
      return Change(w, [&](ControlState& s) -> LRESULT {
        if (index < 0 || index >= static_cast<int>(s.items.size())) return CB_ERR;
        return static_cast<LRESULT>(s.items[static_cast<size_t>(index)].data);
      });
    case CB_SETITEMDATA:
      return Change(w, [&](ControlState& s) -> LRESULT {
        if (index < 0 || index >= static_cast<int>(s.items.size())) return CB_ERR;
        s.items[static_cast<size_t>(index)].data = static_cast<uint64_t>(lparam);
        return 0;
      });
    case WM_SETTEXT: {
      // A drop-down list shows only its items; a drop-down takes any text.
      if ((GetWindowStyle(w) & 0x3) == CBS_DROPDOWNLIST) {
        int found = FindExact(Copy(w), -1, text ? text : "");
        // Text that matches no item is refused, and the selection and shown text stay as they
        // were.
        if (found == CB_ERR) return FALSE;
        SendMessage(w, CB_SETCURSEL, static_cast<WPARAM>(found));
        return TRUE;
      }
      SetWindowText(w, text);
      Change(w, [&](ControlState& s) {
        // Text equal to an item, case aside, selects it; other text leaves nothing selected.
        s.selection = FindExact(s, -1, text ? text : "");
        return 0;
      });
      return TRUE;
    }
    default:
      return Common(w, message, wparam, lparam);
  }
}

// Gives the control classes creation functions of one signature, so that a window class can hold a
// pointer to its own.
template <typename Control>
CWnd* MakeControl() {
  return new Control;
}

}  // namespace

void RegisterStandardControls() {
  // The Create methods call this each time; the flag makes the registration happen once, even with
  // several threads.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterWindowClass({"Static", &StaticProcedure, 0, &MakeControl<CStatic>});
    RegisterWindowClass({"Button", &ButtonProcedure, 0, &MakeControl<CButton>});
    RegisterWindowClass({"Edit", &EditProcedure, 0, &MakeControl<CEdit>});
    RegisterWindowClass({"ComboBox", &ComboProcedure, 0, &MakeControl<CComboBox>});
    RegisterTrackBarControl();
    RegisterListBoxControl();
  });
}

}  // namespace uilayer

// Registers the classes first, so that the class name is known when the window is made; the other
// Create methods do the same.
BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  uilayer::RegisterStandardControls();
  return CWnd::Create("Static", text, style, rect, parent, id);
}

BOOL CButton::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  uilayer::RegisterStandardControls();
  return CWnd::Create("Button", text, style, rect, parent, id);
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  uilayer::RegisterStandardControls();
  return CWnd::Create("Edit", "", style, rect, parent, id);
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  uilayer::RegisterStandardControls();
  return CWnd::Create("ComboBox", "", style, rect, parent, id);
}

// Asks for the length first to size the buffer, with one byte for the NUL. A negative length means
// there is no such item, and the text comes back empty.
void CComboBox::GetLBText(int index, CString& text) const {
  int length = GetLBTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  char* buffer = text.GetBuffer(length + 1);
  ::SendMessage(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
  // Sets the string's length from the NUL that the message wrote; the string must not be used
  // before this.
  text.ReleaseBuffer();
}
