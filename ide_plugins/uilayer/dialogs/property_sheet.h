// Property sheets and their pages, driven by scripts as dialogs are: a
// Page step makes another page active (the active one must give up its
// values first), OK validates the active page and then tells every page that
// was shown, Cancel tells them too.
#pragma once

#include <vector>

#include "dialogs/dialog.h"

enum : DWORD { PSH_NOAPPLYNOW = 0x80 };

class CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(UINT template_id, UINT caption_id = 0);
  virtual BOOL OnSetActive() { return TRUE; }
  virtual BOOL OnKillActive() { return UpdateData(TRUE); }
  void OnOK() override {}
  void OnCancel() override {}
  virtual BOOL OnApply() {
    OnOK();
    return TRUE;
  }
  void SetModified(BOOL modified = TRUE) { modified_ = modified != FALSE; }
  bool IsModified() const { return modified_; }
  CString caption() const { return caption_; }

 private:
  friend class CPropertySheet;
  CString caption_;
  bool shown_ = false;
  bool modified_ = false;
};

class CPropertySheet : public CWnd {
 public:
  explicit CPropertySheet(const char* caption, CWnd* parent = nullptr, UINT select_page = 0);
  void AddPage(CPropertyPage* page) { pages_.push_back(page); }
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  CPropertyPage* GetPage(int index) const;
  CPropertyPage* GetActivePage() const { return GetPage(active_); }
  int GetActiveIndex() const { return active_; }
  BOOL SetActivePage(int index);
  virtual int DoModal();
  virtual BOOL OnInitDialog() { return TRUE; }

  struct {
    DWORD dwFlags = 0;
  } m_psh;

 private:
  bool ShowPage(int index);

  CString caption_;
  CWnd* parent_;
  std::vector<CPropertyPage*> pages_;
  int active_ = 0;
  bool running_ = false;
};
