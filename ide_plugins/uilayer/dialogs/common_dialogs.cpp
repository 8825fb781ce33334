#include "dialogs/common_dialogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/ui_script.h"
#include "messages.h"

CFileDialog::CFileDialog(BOOL open, const char* default_extension, const char* file_name, DWORD, const char* filter,
                         CWnd*)
    : open_(open != FALSE), default_extension_(default_extension), path_(file_name), filter_(filter) {}

int CFileDialog::DoModal() {
  uilayer::LogUi(std::string(open_ ? "open" : "save") + " file dialog: " + path_.str() + " [" + filter_.str() + "]");
  std::string chosen;
  if (!uilayer::AnswerText(open_ ? "Open" : "Save As", path_.str(), &chosen)) return IDCANCEL;
  // A name without an extension takes the default one, as the dialog adds it.
  size_t slash = chosen.find_last_of('/');
  std::string name = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
  if (!default_extension_.IsEmpty() && name.find('.') == std::string::npos)
    chosen += "." + default_extension_.str();
  path_ = chosen;
  return IDOK;
}

CString CFileDialog::GetFileName() const {
  int slash = path_.ReverseFind('/');
  return path_.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CColorDialog::CColorDialog(COLORREF initial, DWORD, CWnd*) : colour_(initial) {}

int CColorDialog::DoModal() {
  char initial[16];
  snprintf(initial, sizeof initial, "%02X%02X%02X", GetRValue(colour_), GetGValue(colour_), GetBValue(colour_));
  uilayer::LogUi(std::string("colour dialog: ") + initial);
  std::string chosen;
  if (!uilayer::AnswerText("Colour (RRGGBB)", initial, &chosen) || chosen.size() != 6) return IDCANCEL;
  long rgb = strtol(chosen.c_str(), nullptr, 16);
  colour_ = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  return IDOK;
}

struct _ITEMIDLIST {
  std::string path;
};

LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* info) {
  uilayer::LogUi(std::string("folder dialog: ") + (info && info->lpszTitle ? info->lpszTitle : ""));
  std::string chosen;
  if (!uilayer::AnswerText(info && info->lpszTitle ? info->lpszTitle : "Folder", "", &chosen)) return nullptr;
  if (info && info->pszDisplayName) {
    size_t slash = chosen.find_last_of('/');
    std::string name = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    snprintf(info->pszDisplayName, 260, "%s", name.c_str());
  }
  return new _ITEMIDLIST{chosen};
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, char* path) {
  if (!list || !path || list->path.size() >= 260) return FALSE;
  memcpy(path, list->path.c_str(), list->path.size() + 1);
  return TRUE;
}

void CoTaskMemFree(void* memory) { delete static_cast<_ITEMIDLIST*>(memory); }

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
  items_.push_back({flags, id, text ? text : ""});
  return TRUE;
}

BOOL CMenu::CheckMenuItem(UINT id, UINT check) {
  for (auto& item : items_)
    if (item.id == id) {
      item.flags = (item.flags & ~MF_CHECKED) | (check & MF_CHECKED);
      return TRUE;
    }
  return FALSE;
}

BOOL CMenu::EnableMenuItem(UINT id, UINT enable) {
  for (auto& item : items_)
    if (item.id == id) {
      item.flags = (item.flags & ~MF_GRAYED) | (enable & MF_GRAYED);
      return TRUE;
    }
  return FALSE;
}

BOOL CMenu::SetMenuItemBitmaps(UINT item, UINT flags, const CBitmap* unchecked, const CBitmap* checked) {
  for (size_t i = 0; i < items_.size(); ++i)
    if ((flags & MF_BYPOSITION) ? i == item : items_[i].id == item) {
      items_[i].pictured = unchecked || checked;
      return TRUE;
    }
  return FALSE;
}

std::string CMenu::Shown() const {
  std::string shown;
  for (const auto& item : items_) {
    if (item.flags & MF_SEPARATOR) {
      shown += " |";
      continue;
    }
    if (item.flags & MF_POPUP) {
      shown += " " + item.text + ">[" + reinterpret_cast<const CMenu*>(item.id)->Shown() + " ]";
      continue;
    }
    shown += " " + std::to_string(item.id) + "=" + item.text;
    if (item.flags & MF_CHECKED) shown += "*";
    if (item.flags & MF_GRAYED) shown += "(grayed)";
    if (item.pictured) shown += "[bitmap]";
  }
  return shown;
}

// Only an item that is there and enabled can be chosen.
bool CMenu::Offers(int command) const {
  for (const auto& item : items_) {
    if (item.flags & (MF_GRAYED | MF_SEPARATOR)) continue;
    if ((item.flags & MF_POPUP) ? reinterpret_cast<const CMenu*>(item.id)->Offers(command)
                                : static_cast<int>(item.id) == command)
      return true;
  }
  return false;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int, int, CWnd* window, const RECT*) {
  uilayer::LogUi("popup menu:" + Shown());
  int chosen = 0;
  if (!uilayer::NextAnswer(&chosen, nullptr)) return 0;
  if (!Offers(chosen)) return 0;
  if (flags & TPM_RETURNCMD) return chosen;
  if (window) ::SendMessage(window->m_hWnd, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
  return TRUE;
}

BOOL WinHelp(HWND, const char* help_file, UINT command, uint64_t data) {
  uilayer::LogUi(std::string("help: ") + (help_file ? help_file : "") + " " + std::to_string(command) + " " +
                 std::to_string(data));
  return TRUE;
}
