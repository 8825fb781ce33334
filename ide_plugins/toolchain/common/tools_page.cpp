/*
 * Lets the user pick a tool program into a history list, and adds the host's pages to a settings
 * sheet.
 */
#include "tools_page.h"

#include "cpath.h"
#include "dialogs/common_dialogs.h"

void CHistoryToolsPage::BrowseProgram(CHistoryCombo& combo, bool rebuild_path) {
  UpdateData(TRUE);
  CString command;
  combo.GetWindowText(command);
  // Linux programs carry no extension to filter by.
  CFileDialog dialog(TRUE, nullptr, CPath(command).GetDriveAndFolder(),
                     OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER, "Executable Files|*|All Files(*.*)|*.*|");
  // Cancelling leaves the history as it was.
  if (dialog.DoModal() != IDOK) return;
  combo.AddToHistory(rebuild_path ? CPath(dialog.GetPathName()).GetFullPath() : dialog.GetPathName());
}

void AddHostPages(CPropertySheet& sheet, CPropertyPage** pages, int count) {
  // Null entries, or a null array, add nothing.
  for (int i = count - 1; i >= 0; --i)
    if (pages && pages[i]) sheet.AddPage(pages[i]);
}
