// A combo box that remembers the texts entered into it, the most recent
// first, without duplicates and up to a limit, in the application profile
// of the module it belongs to, with the text that was current last.
#pragma once

#include "controls/controls.h"
#include "cstring.h"

class CHistoryCombo : public CComboBox {
 public:
  explicit CHistoryCombo(BOOL allow_sort = FALSE) : allow_sort_(allow_sort) {}
  ~CHistoryCombo() override = default;

  int AddToHistory(const CString& text);
  void AddCurrentText(BOOL only_if_not_empty = TRUE);
  void SetHistoryLimit(int limit);
  CString ReadHistory(const char* section, const char* key_prefix, BOOL restore_last = TRUE,
                      const char* current_key = nullptr);
  void WriteHistory(BOOL add_current_text = TRUE);

 private:
  CString CurrentKey() const;

  CString section_;
  CString key_prefix_;
  CString current_key_;
  BOOL restore_last_ = TRUE;
  int limit_ = 10;
  BOOL allow_sort_;
};
