// The standard controls as window classes whose state lives with the
// window (so any window object of the handle sees it), and the thin window
// objects that talk to them by message: static, push/check/radio/owner-draw
// buttons, combo box (sorted or not, drop-down or list, case-blind exact
// search) and edit.
//
// A combo box takes the user's mouse and keys: a click (on a drop-down
// with an edit field, a click on its arrow) or F4 drops its list down to
// pick from (the list is that of controls/drop_list.h, as high as the
// combo box's rectangle below its edit line allows); closed, the arrow
// keys, Home, End, the wheel and a typed letter or digit step the
// selection. Each change the user makes tells the parent CBN_SELCHANGE.
#pragma once

#include "messages.h"
#include "window.h"

enum : DWORD {
  BS_PUSHBUTTON = 0x0,
  BS_DEFPUSHBUTTON = 0x1,
  BS_CHECKBOX = 0x2,
  BS_AUTOCHECKBOX = 0x3,
  BS_RADIOBUTTON = 0x4,
  BS_GROUPBOX = 0x7,
  BS_AUTORADIOBUTTON = 0x9,
  BS_OWNERDRAW = 0xB,
  BS_TYPEMASK = 0xF,
  CBS_SIMPLE = 0x1,
  CBS_DROPDOWN = 0x2,
  CBS_DROPDOWNLIST = 0x3,
  CBS_SORT = 0x100,
  SS_BITMAP = 0xE,
  SS_TYPEMASK = 0x1F,
};

enum : UINT {
  BM_GETCHECK = 0x00F0,
  BM_SETCHECK = 0x00F1,
  BM_CLICK = 0x00F5,
  EM_LIMITTEXT = 0x00C5,
  CB_ADDSTRING = 0x0143,
  CB_DELETESTRING = 0x0144,
  CB_GETCOUNT = 0x0146,
  CB_GETCURSEL = 0x0147,
  CB_GETLBTEXT = 0x0148,
  CB_GETLBTEXTLEN = 0x0149,
  CB_INSERTSTRING = 0x014A,
  CB_RESETCONTENT = 0x014B,
  CB_SELECTSTRING = 0x014D,
  CB_SETCURSEL = 0x014E,
  CB_SHOWDROPDOWN = 0x014F,
  CB_GETITEMDATA = 0x0150,
  CB_SETITEMDATA = 0x0151,
  CB_GETDROPPEDSTATE = 0x0157,
  CB_FINDSTRINGEXACT = 0x0158,
};

enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, CB_ERR = -1 };
enum : UINT { WM_DRAWITEM = 0x002B, ODT_BUTTON = 4, ODA_DRAWENTIRE = 1, ODS_SELECTED = 1, ODS_DISABLED = 4 };

// What an owner-draw button hands its parent with WM_DRAWITEM: the parent
// draws the button into hDC (CDC::FromHandle gives its object), a canvas of
// the button's size.
struct DRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  uint64_t itemData;
};
enum : UINT { BN_CLICKED = 0, CBN_SELCHANGE = 1, EN_CHANGE = 0x0300 };

namespace uilayer {
// The height of a combo box's edit line: the rest of the rectangle it is
// made with is room for its dropped-down list, and closed it shows only
// the line.
const int kComboLineHeight = 21;
// The width of the arrow at the line's right end; on a drop-down with an
// edit field a click there drops the list.
const int kComboArrowWidth = 16;

// Registers "Static", "Button", "Edit", "ComboBox" and the track bar (once).
// A static of style SS_BITMAP shows the bitmap its text names ("#2001"),
// taken from the resources current when it is made.
void RegisterStandardControls();
}  // namespace uilayer

class CStatic : public CWnd {
 public:
  BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};

class CButton : public CWnd {
 public:
  BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const { return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK)); }
  void SetCheck(int check) { ::SendMessage(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check)); }
  // As a user's click: auto buttons change their check, the parent hears of it.
  void Click() { ::SendMessage(m_hWnd, BM_CLICK); }
};

class CEdit : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void LimitText(int chars) { ::SendMessage(m_hWnd, EM_LIMITTEXT, static_cast<WPARAM>(chars)); }
};

class CComboBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddString(const char* text) { return Int(CB_ADDSTRING, 0, Text(text)); }
  int InsertString(int index, const char* text) { return Int(CB_INSERTSTRING, static_cast<WPARAM>(index), Text(text)); }
  int DeleteString(int index) { return Int(CB_DELETESTRING, static_cast<WPARAM>(index), 0); }
  void ResetContent() { ::SendMessage(m_hWnd, CB_RESETCONTENT); }
  int GetCount() const { return Int(CB_GETCOUNT, 0, 0); }
  int GetCurSel() const { return Int(CB_GETCURSEL, 0, 0); }
  int SetCurSel(int index) { return Int(CB_SETCURSEL, static_cast<WPARAM>(index), 0); }
  void GetLBText(int index, CString& text) const;
  void ShowDropDown(BOOL show = TRUE) { ::SendMessage(m_hWnd, CB_SHOWDROPDOWN, static_cast<WPARAM>(show)); }
  BOOL GetDroppedState() const { return Int(CB_GETDROPPEDSTATE, 0, 0); }
  int GetLBTextLen(int index) const { return Int(CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0); }
  // Case-blind whole-text search after `start` (-1: from the top), wrapping.
  int FindStringExact(int start, const char* text) const {
    return Int(CB_FINDSTRINGEXACT, static_cast<WPARAM>(start), Text(text));
  }
  int SelectString(int start, const char* text) { return Int(CB_SELECTSTRING, static_cast<WPARAM>(start), Text(text)); }
  uint64_t GetItemData(int index) const { return static_cast<uint64_t>(::SendMessage(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(index))); }
  int SetItemData(int index, uint64_t data) {
    return Int(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
  }

 private:
  static LPARAM Text(const char* text) { return reinterpret_cast<LPARAM>(text); }
  int Int(UINT message, WPARAM wparam, LPARAM lparam) const {
    return static_cast<int>(::SendMessage(m_hWnd, message, wparam, lparam));
  }
};
