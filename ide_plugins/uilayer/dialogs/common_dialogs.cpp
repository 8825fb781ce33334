/*
 * Stands in for the system's file, colour and folder dialogs, popup menus and help. Calls are
 * written to the UI log first, and apart from help they then ask the script helpers for an answer.
 * A popup menu without a queued answer opens as a drop list under a hidden anchor window, whose
 * procedure passes the picked row back through g_menu_answer. Sub-menu handles are plain CMenu
 * pointers, which the recursive walks over the items cast back.
 */
#include "dialogs/common_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controls/drop_list.h"
#include "dialogs/ui_script.h"
#include "messages.h"
#include "pointer_input.h"

CFileDialog::CFileDialog(BOOL open, const char* default_extension, const char* file_name, DWORD, const char* filter,
                         CWnd*)
    : open_(open != FALSE), default_extension_(default_extension), path_(file_name), filter_(filter) {}

int CFileDialog::DoModal() {
  uilayer::LogUi(std::string(open_ ? "open" : "save") + " file dialog: " + path_.str() + " [" + filter_.str() + "]");
  std::string chosen;
  if (!uilayer::AnswerText(open_ ? "Open" : "Save As", path_.str(), &chosen)) return IDCANCEL;
  // A name without an extension takes the default one, as the dialog adds it.
  size_t slash = chosen.find_last_of('/');
  // The dot is looked for in the name alone, so a folder with a dot does not count as an
  // extension: "/a.b/memory" with "csv" becomes "/a.b/memory.csv".
  std::string name = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
  if (!default_extension_.IsEmpty() && name.find('.') == std::string::npos)
    chosen += "." + default_extension_.str();
  path_ = chosen;
  return IDOK;
}

CString CFileDialog::GetFileName() const {
  // Without a slash ReverseFind gives -1, so Mid(0) returns the whole path.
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
  // An answer that is not six characters long counts as cancelled and leaves colour_ as it was.
  if (!uilayer::AnswerText("Colour (RRGGBB)", initial, &chosen) || chosen.size() != 6) return IDCANCEL;
  long rgb = strtol(chosen.c_str(), nullptr, 16);
  // "00FF80" parses to 0x00FF80, giving red 0, green 255 and blue 128. RGB repacks them because a
  // COLORREF keeps red in its lowest byte.
  colour_ = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  return IDOK;
}

// Opaque to callers; it carries the whole chosen path from SHBrowseForFolderA to
// SHGetPathFromIDListA.
struct _ITEMIDLIST {
  std::string path;
};

// The caller owns the returned list and releases it with CoTaskMemFree.
LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* info) {
  uilayer::LogUi(std::string("folder dialog: ") + (info && info->lpszTitle ? info->lpszTitle : ""));
  std::string chosen;
  if (!uilayer::AnswerText(info && info->lpszTitle ? info->lpszTitle : "Folder", "", &chosen)) return nullptr;
  if (info && info->pszDisplayName) {
    size_t slash = chosen.find_last_of('/');
    std::string name = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    // 260 is the buffer size the caller must provide; a longer name is cut and still terminated.
    snprintf(info->pszDisplayName, 260, "%s", name.c_str());
  }
  return new _ITEMIDLIST{chosen};
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, char* path) {
  // At most 259 characters fit with the closing NUL; on failure the caller's buffer is left
  // untouched.
  if (!list || !path || list->path.size() >= 260) return FALSE;
  memcpy(path, list->path.c_str(), list->path.size() + 1);
  return TRUE;
}

// Deletes its argument as an _ITEMIDLIST, so it may be given only a result of SHBrowseForFolderA;
// null does nothing.
void CoTaskMemFree(void* memory) { delete static_cast<_ITEMIDLIST*>(memory); }

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
  items_.push_back({flags, id, text ? text : ""});
  return TRUE;
}

BOOL CMenu::CheckMenuItem(UINT id, UINT check) {
  for (auto& item : items_)
    if (item.id == id) {
      // Only the checked bit is replaced, so a grayed item stays grayed. The search covers this
      // menu's own items, not those of its sub-menus.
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
  // Positions count from 0 and include separators; without MF_BYPOSITION the number is matched as
  // a command.
  for (size_t i = 0; i < items_.size(); ++i)
    if ((flags & MF_BYPOSITION) ? i == item : items_[i].id == item) {
      // Only the presence of a picture is kept, not the bitmap; passing two nulls removes the
      // mark.
      items_[i].pictured = unchecked || checked;
      return TRUE;
    }
  return FALSE;
}

// Entries bring their own leading space, so the log reads "popup menu: 40=Settings... | 41=Clear
// log(grayed)".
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
    // Skipping a grayed sub-menu before the recursion makes everything below it unavailable too.
    if (item.flags & (MF_GRAYED | MF_SEPARATOR)) continue;
    if ((item.flags & MF_POPUP) ? reinterpret_cast<const CMenu*>(item.id)->Offers(command)
                                : static_cast<int>(item.id) == command)
      return true;
  }
  return false;
}

// Uses the same filter as Offers, so what is listed can also be accepted. The prefix grows by one
// name per level, and a checked item reads "Name > * item".
void CMenu::Choices(const std::string& prefix, std::vector<std::pair<std::string, int>>* choices) const {
  for (const auto& item : items_) {
    if (item.flags & (MF_GRAYED | MF_SEPARATOR)) continue;
    if (item.flags & MF_POPUP) {
      reinterpret_cast<const CMenu*>(item.id)->Choices(prefix + item.text + " > ", choices);
      continue;
    }
    choices->emplace_back(prefix + ((item.flags & MF_CHECKED) ? "* " : "") + item.text, static_cast<int>(item.id));
  }
}

namespace {

// Where the menu's list reports the choice: an unseen window at the
// menu's corner.
const char kMenuAnchorClass[] = "PopupMenuAnchor";
struct MenuAnswer {
  bool done = false;
  int picked = -1;
};
// Points at a local of ChooseOnScreen; being non-null also keeps a second menu from opening
// meanwhile.
MenuAnswer* g_menu_answer = nullptr;  // the open menu's, on the windows' thread

LRESULT MenuAnchorProcedure(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == uilayer::kDropListDone && g_menu_answer) {
    g_menu_answer->done = true;
    g_menu_answer->picked = static_cast<int>(wparam);
    return 0;
  }
  return DefWindowProc(w, message, wparam, lparam);
}

// The menu on the screen, run until a person picks a choice or closes it;
// false when no host shows the windows.
bool ChooseOnScreen(const std::vector<std::pair<std::string, int>>& choices, int x, int y, HWND window,
                    int* command) {
  if (!window || choices.empty() || g_menu_answer) return false;
  static bool registered = false;
  if (!registered) {
    uilayer::RegisterWindowClass({kMenuAnchorClass, &MenuAnchorProcedure, 0, nullptr});
    registered = true;
  }
  POINT at = {x, y};
  // The anchor is a child of the window, so its position must be in client coordinates.
  ScreenToClient(window, &at);
  HWND anchor = CreateWindowEx(0, kMenuAnchorClass, "", WS_CHILD, at.x, at.y, 0, 0, window, 0);
  if (!anchor) return false;
  std::vector<std::string> texts;
  size_t widest = 0;
  for (const auto& choice : choices) {
    texts.push_back(choice.first);
    widest = std::max(widest, choice.first.size());
  }
  MenuAnswer answer;
  g_menu_answer = &answer;
  // The width allows 6 pixels per character of the longest text plus 8: "Settings..." has 11
  // characters and gets 74.
  HWND list = uilayer::OpenDropList(anchor, texts, -1, POINT{0, 0}, static_cast<int>(widest) * 6 + 8,
                                    static_cast<int>(texts.size()));
  bool shown = list && uilayer::RunModalLoop([&] { return answer.done; });
  // A list still open here, as when no host ran the loop, is closed with Escape.
  if (list && IsWindow(list)) uilayer::DropListKey(list, VK_ESCAPE);
  // The answer dies with this function, so the pointer must not outlive it.
  g_menu_answer = nullptr;
  DestroyWindow(anchor);
  if (!shown || answer.picked < 0 || answer.picked >= static_cast<int>(choices.size())) return false;
  *command = choices[static_cast<size_t>(answer.picked)].second;
  return true;
}

}  // namespace

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* window, const RECT*) {
  uilayer::LogUi("popup menu:" + Shown());
  int chosen = 0;
  if (!uilayer::NextAnswer(&chosen, nullptr)) {
    std::vector<std::pair<std::string, int>> choices;
    Choices("", &choices);
    if (!ChooseOnScreen(choices, x, y, window ? window->m_hWnd : nullptr, &chosen)) return 0;
  }
  // A queued answer can be any number, so it is checked against the menu: a grayed, unknown or
  // separator entry counts as no choice.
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
