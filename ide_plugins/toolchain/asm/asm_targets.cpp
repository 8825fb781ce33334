// The devices the outside tool-chain builds for and the dialog that picks
// one of them.
#include <cstdint>
#include <string>

#include "asm_commands.h"
#include "controls/controls.h"
#include "cstring.h"
#include "dialogs/dialog.h"
#include "dialogs/ui_script.h"
#include "ini_file.h"
#include "module.h"
#include "tool_exports.h"

namespace asmtool {
extern const char* const kDevices[];
extern const int16_t kDeviceCount;
}  // namespace asmtool

namespace {

const int kTargetList = 1020;

class CTargetDlg : public CDialog {
 public:
  explicit CTargetDlg(CWnd* parent) : CDialog(148, parent) {}

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    auto* box = static_cast<CComboBox*>(GetDlgItem(kTargetList));
    for (int i = 0; i < asmtool::kDeviceCount; ++i) box->AddString(asmtool::kDevices[i]);
    // The sorted list finds without regard to case; the selection must
    // match exactly.
    for (int i = 0; i < box->GetCount(); ++i) {
      CString text;
      box->GetLBText(i, text);
      if (text == m_strTarget) box->SetCurSel(i);
    }
    return TRUE;
  }

  void OnOK() override {
    auto* box = static_cast<CComboBox*>(GetDlgItem(kTargetList));
    int selected = box->GetCurSel();
    if (selected < 0) {
      AfxMessageBox("No target selected", MB_ICONERROR | MB_OK);
      return;
    }
    box->GetLBText(selected, m_strTarget);
    EndDialog(IDOK);
  }

  CString m_strTarget;
};

}  // namespace

TOOL_EXPORT int toolIsValidTarget(const char*, const char* target) {
  for (int i = 0; i < asmtool::kDeviceCount; ++i)
    if (uilayer::CompareNoCase(asmtool::kDevices[i], target ? target : "") == 0) return 1;
  return 0;
}

TOOL_EXPORT int toolTarget(const char* project, CString* target, CWnd* parent) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // The plug-in carries its own template 148, so its own resources serve.
  const CString current = asmtool::ProjectTarget(project, 48).c_str();
  CTargetDlg dialog(parent);
  dialog.m_strTarget = current;
  int result = dialog.DoModal();
  if (result != IDOK) return result;
  if (dialog.m_strTarget == current) return IDCANCEL;
  *target = dialog.m_strTarget;
  WritePrivateProfileString("Settings", "Target", *target, project ? project : "");
  return IDOK;
}
