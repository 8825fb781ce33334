// The common dialogs, popup menus and help as logged stand-ins: each logs
// what it would show and takes the next queued answer (QueueAnswer); without
// one it is cancelled.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cstring.h"
#include "window.h"

enum : DWORD { OFN_READONLY = 0x1, OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4, OFN_NOCHANGEDIR = 0x8,
               OFN_PATHMUSTEXIST = 0x800, OFN_FILEMUSTEXIST = 0x1000, OFN_EXPLORER = 0x80000 };
enum : DWORD { CC_RGBINIT = 0x1, CC_FULLOPEN = 0x2 };

class CFileDialog {
 public:
  CFileDialog(BOOL open, const char* default_extension = nullptr, const char* file_name = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
              CWnd* parent = nullptr);
  // The answer's text is the chosen path.
  int DoModal();
  CString GetPathName() const { return path_; }
  CString GetFileName() const;
  CString GetFileExt() const;

 private:
  bool open_;
  CString default_extension_;
  CString path_;
  CString filter_;
};

class CColorDialog {
 public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
  // The answer's text is the chosen colour as RRGGBB.
  int DoModal();
  COLORREF GetColor() const { return colour_; }

 private:
  COLORREF colour_;
};

// The shell's folder browser.
struct _ITEMIDLIST;
typedef _ITEMIDLIST* LPITEMIDLIST;
typedef const _ITEMIDLIST* LPCITEMIDLIST;
struct BROWSEINFOA {
  HWND hwndOwner = nullptr;
  LPCITEMIDLIST pidlRoot = nullptr;
  char* pszDisplayName = nullptr;  // at least 260 characters
  const char* lpszTitle = nullptr;
  UINT ulFlags = 0;
  void* lpfn = nullptr;
  LPARAM lParam = 0;
  int iImage = 0;
};
// The answer's text is the chosen folder; null when cancelled.
LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* info);
BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, char* path);  // path: at least 260 characters
void CoTaskMemFree(void* memory);

enum : UINT { MF_STRING = 0x0, MF_GRAYED = 0x1, MF_CHECKED = 0x8, MF_POPUP = 0x10, MF_BYPOSITION = 0x400,
              MF_SEPARATOR = 0x800 };
class CBitmap;
struct HMENU__;
typedef HMENU__* HMENU;
enum : UINT { TPM_LEFTALIGN = 0x0, TPM_RIGHTBUTTON = 0x2, TPM_RETURNCMD = 0x100 };

class CMenu {
 public:
  BOOL CreatePopupMenu() { return TRUE; }
  // With MF_POPUP the id is a sub-menu's GetSafeHmenu(); the sub-menu must
  // live while the menu is shown.
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
  HMENU GetSafeHmenu() const { return reinterpret_cast<HMENU>(const_cast<CMenu*>(this)); }
  BOOL CheckMenuItem(UINT id, UINT check);
  BOOL EnableMenuItem(UINT id, UINT enable);
  // Pictures for an item's unchecked and checked state, by position (with
  // MF_BYPOSITION) or by command; the shown menu marks the item "[bitmap]".
  BOOL SetMenuItemBitmaps(UINT item, UINT flags, const CBitmap* unchecked, const CBitmap* checked);
  // The answer is the chosen command: sent to the window as WM_COMMAND, or
  // returned with TPM_RETURNCMD; 0 when none was chosen. A sub-menu shows as
  // "text>[items]". Without a queued answer, where a host shows the windows
  // (it runs the modal loop), the menu opens at (x, y) on the screen as a
  // list of its choices, a sub-menu's as "Name > item".
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* window, const RECT* rect = nullptr);
  BOOL DestroyMenu() {
    items_.clear();
    return TRUE;
  }
  int GetMenuItemCount() const { return static_cast<int>(items_.size()); }

 private:
  struct Item {
    UINT flags;
    UINT_PTR id;
    std::string text;
    bool pictured = false;
  };
  std::string Shown() const;
  bool Offers(int command) const;
  // The items a person can choose, sub-menus' items under their names.
  void Choices(const std::string& prefix, std::vector<std::pair<std::string, int>>* choices) const;
  std::vector<Item> items_;
};

enum : UINT { HELP_CONTEXT = 0x1, HELP_QUIT = 0x2, HELP_INDEX = 0x3, HELP_FINDER = 0xB };
BOOL WinHelp(HWND window, const char* help_file, UINT command, uint64_t data);
