// The targets a project may choose from and the dialog that chooses one.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "controls/controls.h"
#include "cstring.h"
#include "dialogs/dialog.h"
#include "dialogs/ui_script.h"
#include "ini_file.h"
#include "map_grammar.h"
#include "module.h"
#include "settings.h"
#include "tool_exports.h"

namespace {

const int kTargetList = 1020;

// Fills the list; false when it is incomplete (a text then says why).
bool LoadTargetList(CStringArray* list, const char* project) {
  // A library is built for a family and not for one device, so the map file is not opened for it.
  if (project && *project && ardixpp::IsLibraryProject(project)) {
    for (const char* family : {"PIC16", "PIC16F1x", "PIC18"}) list->Add(family);
    return true;
  }
  std::ifstream in(ardixpp::PluginFolder() + "config/map.txt", std::ios::binary);
  if (!in) {
    list->Add(ardixpp::LangText(2831).c_str());
    return false;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty()) return false;
  std::vector<std::string> names;
  bool whole = ardixpp::ParseTargetMap(text, &names);
  // Names the parser delivered before it gave up are still offered; the text added after them
  // tells the user that the list is cut short.
  for (const std::string& name : names) list->Add(name.c_str());
  if (!whole) list->Add(ardixpp::LangText(2832).c_str());
  return whole;
}

class CTargetDlg : public CDialog {
 public:
  CTargetDlg(const char* project, CWnd* parent) : CDialog(148, parent), m_strProject(project ? project : "") {}

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    auto* box = static_cast<CComboBox*>(GetDlgItem(kTargetList));
    CStringArray list;
    LoadTargetList(&list, m_strProject);
    for (int i = 0; i < list.GetSize(); ++i) {
      // The index AddString returns is used instead of i, because a sorted box may put the entry
      // in another place.
      int at = box->AddString(list[i]);
      if (list[i] == m_strTarget) box->SetCurSel(at);
    }
    UpdateData(FALSE);
    return TRUE;
  }

  void OnOK() override {
    auto* box = static_cast<CComboBox*>(GetDlgItem(kTargetList));
    int selected = box->GetCurSel();
    // Without a selection the index is negative; the dialog then stays open and m_strTarget keeps
    // its value.
    if (selected < 0) {
      AfxMessageBox("No target selected", MB_ICONERROR);
      return;
    }
    // The text is fetched while the box still exists, as toolTarget reads m_strTarget only after
    // the dialog has closed.
    box->GetLBText(selected, m_strTarget);
    EndDialog(IDOK);
  }

  CString m_strProject;
  CString m_strTarget;
};

}  // namespace

// Checks against the same list the dialog offers, ignoring letter case; a null target is compared
// as an empty text.
TOOL_EXPORT int toolIsValidTarget(const char* project, const char* target) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CStringArray list;
  LoadTargetList(&list, project);
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i].CompareNoCase(target ? target : "") == 0) return 1;
  return 0;
}

TOOL_EXPORT int toolTarget(const char* project, CString* target, CWnd* parent) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  std::string current = ardixpp::ProjectTarget(project);
  CTargetDlg dialog(project, parent);
  dialog.m_strTarget = current.c_str();
  int result = dialog.DoModal();
  if (result != IDOK) return result;
  // Choosing the current target again is reported as a cancel, and neither *target nor the file is
  // touched. This also holds for a default target: confirming it does not write it into a project
  // that lacks the key.
  if (dialog.m_strTarget.str() == current) return IDCANCEL;
  *target = dialog.m_strTarget;
  WritePrivateProfileString("Settings", "Target", dialog.m_strTarget, project ? project : "");
  return IDOK;
}
