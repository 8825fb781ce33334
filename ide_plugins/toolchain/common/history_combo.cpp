/*
 * Keeps the list in the order of use and mirrors it to numbered profile values: prefix
 * "Programmer" gives Programmer0, Programmer1 and so on. ReadHistory has to come first, because it
 * sets the section and prefix that WriteHistory uses; without a section WriteHistory does nothing.
 * The current text is stored apart from the list, under CurrentKey.
 */
#include "history_combo.h"

#include "module.h"

// Trims spaces only: "  prog -x  " is cut from index 2 to 8. Returns -1 for blank text and leaves
// the list alone.
int CHistoryCombo::AddToHistory(const CString& text) {
  std::string entry = text.str();
  size_t first = entry.find_first_not_of(' ');
  if (first == std::string::npos) return -1;
  entry = entry.substr(first, entry.find_last_not_of(' ') - first + 1);
  InsertString(0, entry.c_str());
  // The search ignores letter case, so MAIN.EXE replaces main.exe.
  int other = FindStringExact(0, entry.c_str());
  // The search starts after entry 0 and wraps round, so 0 means that only the new entry matched.
  if (other > 0) DeleteString(other);
  while (GetCount() > limit_) DeleteString(limit_);
  SetCurSel(0);
  return 0;
}

void CHistoryCombo::AddCurrentText(BOOL only_if_not_empty) {
  CString text;
  GetWindowText(text);
  if (text.IsEmpty() && only_if_not_empty) return;
  AddToHistory(text);
}

void CHistoryCombo::SetHistoryLimit(int limit) {
  limit_ = limit;
  while (GetCount() > limit_ && limit_ >= 0) DeleteString(limit_);
}

CString CHistoryCombo::CurrentKey() const {
  if (!current_key_.IsEmpty()) return current_key_;
  return key_prefix_.IsEmpty() ? CString("Last") : key_prefix_;
}

CString CHistoryCombo::ReadHistory(const char* section, const char* key_prefix, BOOL restore_last,
                                   const char* current_key) {
  if (!section || !key_prefix || !*key_prefix) return CString();
  // Must precede the filling, or AddString would sort the entries and lose their order.
  if (!allow_sort_ && (GetStyle() & CBS_SORT)) ModifyStyle(CBS_SORT, 0);
  ResetContent();
  section_ = section;
  key_prefix_ = key_prefix;
  restore_last_ = restore_last;
  current_key_ = current_key ? current_key : "";
  CWinApp* app = AfxGetApp();
  CString text;
  for (int i = 0; i < limit_; ++i) {
    CString key;
    key.Format("%s%d", key_prefix_.GetString(), i);
    text = app->GetProfileString(section_, key, "");
    if (text.IsEmpty()) break;
    AddString(text);
  }
  if (restore_last_) {
    text = app->GetProfileString(section_, CurrentKey(), "");
    if (!text.IsEmpty()) {
      int found = FindStringExact(-1, text);
      if (found >= 0)
        SetCurSel(found);
      else if (GetStyle() & CBS_DROPDOWN)  // a drop-down list has the bit too
        SetWindowText(text);
    }
  }
  return text;
}

void CHistoryCombo::WriteHistory(BOOL add_current_text) {
  if (section_.IsEmpty()) return;
  if (add_current_text) AddCurrentText(TRUE);
  CWinApp* app = AfxGetApp();
  int i = 0;
  for (; i < GetCount() && i <= limit_; ++i) {
    CString key, text;
    key.Format("%s%d", key_prefix_.GetString(), i);
    GetLBText(i, text);
    app->WriteProfileString(section_, key, text);
  }
  // Deletes values left from a longer list, stopping at the first empty one.
  for (; i < 1000; ++i) {
    CString key;
    key.Format("%s%d", key_prefix_.GetString(), i);
    if (app->GetProfileString(section_, key, "").IsEmpty()) break;
    app->WriteProfileString(section_, key, nullptr);
  }
  if (restore_last_) {
    CString text;
    GetWindowText(text);
    app->WriteProfileString(section_, CurrentKey(), text);
  }
}
