// What the tool-chain plug-ins' settings sheets share: a page of tool
// programs kept in history lists, and the host's own pages added after the
// plug-in's.
#pragma once

#include "cstring.h"
#include "dialogs/property_sheet.h"
#include "history_combo.h"

// A page whose history lists are stored whenever it is left: by OK, by
// Apply or by a change of page.
class CHistoryToolsPage : public CPropertyPage {
 public:
  explicit CHistoryToolsPage(UINT template_id) : CPropertyPage(template_id) {}

  void OnOK() override {
    StoreLists();
    CPropertyPage::OnOK();
  }
  BOOL OnApply() override {
    StoreLists();
    return CPropertyPage::OnApply();
  }
  BOOL OnKillActive() override {
    StoreLists();
    return CPropertyPage::OnKillActive();
  }

 protected:
  virtual void StoreLists() = 0;

  // Browses for a program from the folder of the combo's command; the one
  // chosen joins the combo's history, put together again by CPath when
  // `rebuild_path`.
  void BrowseProgram(CHistoryCombo& combo, bool rebuild_path);
};

// The host's pages after the plug-in's, taken from the last to the first.
void AddHostPages(CPropertySheet& sheet, CPropertyPage** pages, int count);
