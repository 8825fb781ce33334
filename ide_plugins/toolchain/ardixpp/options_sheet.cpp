// The plug-in's options: a sheet of compile options, tools and the host's
// own pages, written back on OK only.
#include <string>

#include "cstring.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/dialog.h"
#include "history_combo.h"
#include "ini_file.h"
#include "module.h"
#include "no_apply_sheet.h"
#include "settings.h"
#include "tool_exports.h"
#include "tools_page.h"

namespace {

// The radio fields hold the zero-based position of the chosen button in its group, and
// toolConfigure stores these numbers as they are. Reordering the buttons in the template would
// change the meaning of saved projects.
class CCompileOptionsPage : public CPropertyPage {
 public:
  explicit CCompileOptionsPage(BOOL model_locked = FALSE) : CPropertyPage(145), m_bModelLocked(model_locked) {}

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, 4000, m_strCompilerExtra);
    DDX_Text(dx, 4006, m_strLinkerExtra);
    DDX_Radio(dx, 4001, m_nType);
    DDX_Radio(dx, 4003, m_nWarnings);
    DDX_Radio(dx, 4008, m_nModel);
  }

  BOOL OnInitDialog() override {
    // The base call copies the fields into the controls, so they have to be set before the sheet
    // opens.
    CPropertyPage::OnInitDialog();
    if (m_bModelLocked) {
      for (int id : {4008, 4009})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(FALSE);
    }
    return TRUE;
  }

  CString m_strCompilerExtra;
  CString m_strLinkerExtra;
  int m_nType = 0;
  int m_nWarnings = 1;
  int m_nModel = 0;
  BOOL m_bModelLocked;
};

// The shell's folder browser, starting at `folder`; the current folder is
// left alone.
int BrowseForFolder(CWnd* owner, const char* title, char* folder) {
  // Returns 1 with the choice in `folder`, or 0 on cancel with `folder` unchanged.
  BROWSEINFOA info;
  info.hwndOwner = owner ? owner->m_hWnd : nullptr;
  char display[260] = "";
  info.pszDisplayName = display;
  info.lpszTitle = title;
  LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
  if (!chosen) return 0;
  SHGetPathFromIDListA(chosen, folder);
  // The shell hands over ownership of the item list, so it is released here.
  CoTaskMemFree(chosen);
  return 1;
}

// DDX binds the two combos as controls, not their texts. OnInitDialog puts the strings into them
// and StoreLists takes them back, so toolConfigure sees an edited programmer or folder only after
// StoreLists has run.
class CToolsPage : public CHistoryToolsPage {
 public:
  CToolsPage() : CHistoryToolsPage(147) {}

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, 4004, m_FolderList);
    DDX_Control(dx, 1020, m_ProgrammerList);
    DDX_Text(dx, 4007, m_nProcesses);
    // The check applies to the control exchanged last, so it has to stay right behind the DDX_Text
    // of the same field. 16 is also the highest count toolGenMakeAttr accepts.
    DDV_MinMaxUInt(dx, m_nProcesses, 1, 16);
    DDX_Check(dx, 4010, m_nPrefix);
  }

  BOOL OnInitDialog() override {
    CPropertyPage::OnInitDialog();
    UpdateData(FALSE);
    // The limit and the stored entries come first, so that the current value is added to a loaded
    // list.
    m_ProgrammerList.SetHistoryLimit(8);
    m_ProgrammerList.ReadHistory("Settings", "Programmer", TRUE);
    m_ProgrammerList.AddToHistory(m_strProgrammer);
    m_FolderList.SetHistoryLimit(8);
    m_FolderList.ReadHistory("Settings", "VeskDir", TRUE);
    m_FolderList.AddToHistory(m_strInstallFolder);
    return TRUE;
  }

  BOOL OnCommand(WPARAM wparam, LPARAM lparam) override {
    // The low word is the control's id whatever it reports, so notifications other than clicks are
    // left to the base class.
    if (HIWORD(wparam) != BN_CLICKED) return CPropertyPage::OnCommand(wparam, lparam);
    switch (LOWORD(wparam)) {
      case 1019: OnBrowseFolder(); return TRUE;
      case 1021: BrowseProgram(m_ProgrammerList, false); return TRUE;
      case 1043: OnGetDefaults(); return TRUE;
      case 1044: OnSetDefaults(); return TRUE;
    }
    return CPropertyPage::OnCommand(wparam, lparam);
  }

  CString m_strProject;
  CString m_strProgrammer;
  CString m_strInstallFolder;
  CHistoryCombo m_ProgrammerList{FALSE};
  CHistoryCombo m_FolderList{FALSE};
  UINT m_nProcesses = 1;
  int m_nPrefix = 0;

 private:
  void StoreLists() override {
    m_ProgrammerList.WriteHistory(TRUE);
    m_FolderList.WriteHistory(TRUE);
    m_ProgrammerList.GetWindowText(m_strProgrammer);
    m_FolderList.GetWindowText(m_strInstallFolder);
  }

  void OnBrowseFolder() {
    UpdateData(TRUE);
    char folder[4096];
    snprintf(folder, sizeof folder, "%s", m_strInstallFolder.GetString());
    if (BrowseForFolder(this, ardixpp::LangText(2830).c_str(), folder) == 1) m_FolderList.AddToHistory(folder);
  }

  // Changes the controls only; the project gets these values when the sheet is closed with OK.
  void OnGetDefaults() {
    m_ProgrammerList.AddToHistory(ardixpp::GetDefaultProgrammer().c_str());
    m_FolderList.AddToHistory(ardixpp::GetDefaultInstallFolder().c_str());
    m_nProcesses = static_cast<UINT>(ardixpp::ReadToolsuitInt("Tools", "BuildThreadNum", 1));
    UpdateData(FALSE);
  }

  // Writes to the application's profile at once, so a later Cancel does not take the new defaults
  // back.
  void OnSetDefaults() {
    UpdateData(TRUE);
    CString programmer, folder;
    m_ProgrammerList.GetWindowText(programmer);
    m_FolderList.GetWindowText(folder);
    CWinApp* app = AfxGetApp();
    app->WriteProfileString("Tools", "DefProgrammer", programmer);
    app->WriteProfileString("Tools", "DefVeskDir", folder);
    app->WriteProfileInt("Tools", "BuildThreadNum", static_cast<int>(m_nProcesses));
  }
};

// Names the family a library is built for. PIC16LF1827 skips the 'L' at index 5, finds "F1" and
// gives PIC16F1x; PIC16F84A gives PIC16, as does a target of no known family or an empty one.
std::string LibraryFamily(const std::string& target) {
  if (ardixpp::StartsWithNoCase(target, "pic18")) return "PIC18";
  if (ardixpp::StartsWithNoCase(target, "pic16")) {
    size_t i = 5;
    if (i < target.size() && (target[i] == 'l' || target[i] == 'L')) ++i;
    if (ardixpp::StartsWithNoCase(target.substr(i), "f1")) return "PIC16F1x";
  }
  return "PIC16";
}

int ThreadDefault() { return ardixpp::ReadToolsuitInt("Tools", "BuildThreadNum", 1); }

}  // namespace

// Loads the settings into the pages, runs the sheet and stores them on OK. The Extra options
// belong to the configuration file, the rest to the project file, and the programmer goes to the
// application's profile as well. A null name is read as an empty one.
TOOL_EXPORT int toolConfigure(const char* project, const char* configuration, CWnd* parent,
                              CPropertyPage** extra_pages, int extra_count) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  using namespace ardixpp;
  const char* prj = project ? project : "";
  const char* cfg = configuration ? configuration : "";
  const std::string target = ProjectTarget(prj);
  const bool pic16 = StartsWithNoCase(target, "pic16");

  CNoApplyPropertySheet sheet(LangText(10).c_str(), parent, 0);
  CCompileOptionsPage compile(pic16);
  CToolsPage tools;
  tools.m_strProject = prj;
  sheet.AddPage(&compile);
  sheet.AddPage(&tools);
  AddHostPages(sheet, extra_pages, extra_count);

  compile.m_strCompilerExtra = ProjectString(cfg, "Compiler", "Extra", "").c_str();
  compile.m_strLinkerExtra = ProjectString(cfg, "Linker", "Extra", "").c_str();
  const int type = ProjectInt(prj, "Settings", "Type", 0);
  compile.m_nType = type;
  compile.m_nWarnings = ProjectInt(prj, "Settings", "Warnings", 1);
  // A pic16 target has its model buttons locked, and OK then stores 0 over whatever model the
  // project had.
  compile.m_nModel = pic16 ? 0 : ProjectInt(prj, "Settings", "Model", 0);

  tools.m_strInstallFolder = ProjectString(prj, "Tools", "VeskDir", GetDefaultInstallFolder()).c_str();
  tools.m_strProgrammer = EscapeQuotes(ProgrammerCommand(prj), false).c_str();
  const int threads = ProjectInt(prj, "Tools", "BuildThreadNum", ThreadDefault());
  tools.m_nProcesses = static_cast<UINT>(threads);
  tools.m_nPrefix = ProjectInt(prj, "Tools", "PrefixWithBuildThreadNum",
                               ReadToolsuitInt("Tools", "PrefixWithBuildThreadNum", 0));

  int result = sheet.DoModal();
  if (result != IDOK) return result;

  // Reverses the unescaping done when the page was filled. The two calls have to stay a pair, or
  // the stored command would change with every OK.
  const std::string programmer = EscapeQuotes(tools.m_strProgrammer.str(), true);
  WritePrivateProfileString("Compiler", "Extra", compile.m_strCompilerExtra, cfg);
  WritePrivateProfileString("Linker", "Extra", compile.m_strLinkerExtra, cfg);
  WritePrivateProfileString("Settings", "Type", std::to_string(compile.m_nType).c_str(), prj);
  WritePrivateProfileString("Settings", "Warnings", std::to_string(compile.m_nWarnings).c_str(), prj);
  WritePrivateProfileString("Settings", "Model", std::to_string(compile.m_nModel).c_str(), prj);
  WritePrivateProfileString("Tools", "VeskDir", tools.m_strInstallFolder, prj);
  WritePrivateProfileString("Tools", "Programmer", programmer.c_str(), prj);
  WritePrivateProfileString("Tools", "PrefixWithBuildThreadNum", std::to_string(tools.m_nPrefix).c_str(), prj);
  AfxGetApp()->WriteProfileString("Tools", "Programmer", programmer.c_str());
  // The target is rewritten only when the type changed. Turning a PIC18F452 project into a library
  // stores PIC18; the way back keeps the family name, since the device is no longer known.
  if (compile.m_nType != type)
    WritePrivateProfileString("Settings", "Target", compile.m_nType == 1 ? LibraryFamily(target).c_str() : target.c_str(),
                              prj);
  // The count is stored only when it differs from the one in force, so a project without its own
  // keeps following the suite's default. With a default of 4, leaving 4 writes nothing and
  // choosing 2 writes 2.
  if (static_cast<int>(tools.m_nProcesses) != ProjectInt(prj, "Tools", "BuildThreadNum", ThreadDefault()))
    WritePrivateProfileString("Tools", "BuildThreadNum", std::to_string(tools.m_nProcesses).c_str(), prj);
  return IDOK;
}
