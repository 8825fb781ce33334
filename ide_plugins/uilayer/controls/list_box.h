// The list box control: items with data, one selection or many. With
// LBS_EXTENDEDSEL or LBS_MULTIPLESEL each item has its own selected state
// (LB_SETSEL, LB_GETSEL, LB_GETSELCOUNT, LB_GETSELITEMS) and LB_SETCURSEL is
// refused; otherwise one item at most is the selection. The top index is
// the first item shown, kept within the items. State lives with the window.
#pragma once

#include "cstring.h"
#include "messages.h"
#include "window.h"

enum : DWORD {
  LBS_NOTIFY = 0x0001,
  LBS_SORT = 0x0002,
  LBS_MULTIPLESEL = 0x0008,
  LBS_NOINTEGRALHEIGHT = 0x0100,
  LBS_EXTENDEDSEL = 0x0800,
};

enum : UINT {
  LB_ADDSTRING = 0x0180,
  LB_INSERTSTRING = 0x0181,
  LB_DELETESTRING = 0x0182,
  LB_RESETCONTENT = 0x0184,
  LB_SETSEL = 0x0185,
  LB_SETCURSEL = 0x0186,
  LB_GETSEL = 0x0187,
  LB_GETCURSEL = 0x0188,
  LB_GETTEXT = 0x0189,
  LB_GETTEXTLEN = 0x018A,
  LB_GETCOUNT = 0x018B,
  LB_GETTOPINDEX = 0x018E,
  LB_GETSELCOUNT = 0x0190,
  LB_GETSELITEMS = 0x0191,
  LB_SETTOPINDEX = 0x0197,
  LB_GETITEMDATA = 0x0199,
  LB_SETITEMDATA = 0x019A,
};

enum : int { LB_ERR = -1 };
enum : UINT { LBN_SELCHANGE = 1, LBN_DBLCLK = 2 };

namespace uilayer {
// Registers "ListBox" (once); the standard controls include it.
void RegisterListBoxControl();
}  // namespace uilayer

class CListBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddString(const char* text) { return Int(LB_ADDSTRING, 0, Text(text)); }
  int InsertString(int index, const char* text) { return Int(LB_INSERTSTRING, static_cast<WPARAM>(index), Text(text)); }
  int DeleteString(int index) { return Int(LB_DELETESTRING, static_cast<WPARAM>(index), 0); }
  void ResetContent() { ::SendMessage(m_hWnd, LB_RESETCONTENT); }
  int GetCount() const { return Int(LB_GETCOUNT, 0, 0); }
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const { return Int(LB_GETTEXTLEN, static_cast<WPARAM>(index), 0); }
  // Single selection only.
  int GetCurSel() const { return Int(LB_GETCURSEL, 0, 0); }
  int SetCurSel(int index) { return Int(LB_SETCURSEL, static_cast<WPARAM>(index), 0); }
  // Many selections: index -1 selects or deselects every item.
  int SetSel(int index, BOOL select = TRUE) { return Int(LB_SETSEL, static_cast<WPARAM>(select), index); }
  int GetSel(int index) const { return Int(LB_GETSEL, static_cast<WPARAM>(index), 0); }
  int GetSelCount() const { return Int(LB_GETSELCOUNT, 0, 0); }
  int GetSelItems(int max_items, int* items) const {
    return Int(LB_GETSELITEMS, static_cast<WPARAM>(max_items), reinterpret_cast<LPARAM>(items));
  }
  int GetTopIndex() const { return Int(LB_GETTOPINDEX, 0, 0); }
  int SetTopIndex(int index) { return Int(LB_SETTOPINDEX, static_cast<WPARAM>(index), 0); }
  uint64_t GetItemData(int index) const {
    return static_cast<uint64_t>(::SendMessage(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(index)));
  }
  int SetItemData(int index, uint64_t data) {
    return Int(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
  }

 private:
  static LPARAM Text(const char* text) { return reinterpret_cast<LPARAM>(text); }
  int Int(UINT message, WPARAM wparam, LPARAM lparam) const {
    return static_cast<int>(::SendMessage(m_hWnd, message, wparam, lparam));
  }
};
