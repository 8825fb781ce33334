// The assembler plug-in's settings of one project: a sheet of assembler
// switches, tool programs and the host's pages, written back on OK only.
#include <string>

#include "asm_commands.h"
#include "cstring.h"
#include "dialogs/dialog.h"
#include "history_combo.h"
#include "ini_file.h"
#include "module.h"
#include "no_apply_sheet.h"
#include "tool_exports.h"
#include "tools_page.h"

namespace {

// Values are cut to 259 characters. The project is handed on untested; toolConfigure has already
// replaced null by an empty name.
CString ProjectString(const char* project, const char* section, const char* key, const std::string& def) {
  char buffer[260];
  GetPrivateProfileString(section, key, def.c_str(), buffer, sizeof buffer, project);
  return buffer;
}

int ProjectInt(const char* project, const char* section, const char* key, int def) {
  return static_cast<int>(GetPrivateProfileInt(section, key, def, project));
}

void WriteInt(const char* project, const char* section, const char* key, int value) {
  WritePrivateProfileString(section, key, std::to_string(value).c_str(), project);
}

// Holds the switches as plain members: toolConfigure fills them before the sheet opens, the
// exchange moves them to and from the controls, and toolConfigure reads them again after OK.
class AsmOptionsPage : public CPropertyPage {
 public:
  AsmOptionsPage() : CPropertyPage(146) {}

  // The order of the first three lists is part of the file format: an entry's position is what the
  // project stores and what BuildAssembleCommand compares. INHX32 is entry 2, for example, and
  // yields /aINHX32. Inserting an entry anywhere but at the end would change the meaning of
  // existing projects.
  BOOL OnInitDialog() override {
    // The lists are filled before the exchange selects their entries.
    const struct {
      int id;
      std::vector<const char*> entries;
    } lists[] = {{26005, {"HEX", "DEC", "OCT"}},
                 {26006, {"All messages", "Errors and warnings", "Errors only"}},
                 {26007, {"INHX8M", "INHX8S", "INHX32"}},
                 {26011, {"1", "2", "3", "4", "5", "6", "7", "8"}}};
    for (const auto& list : lists) {
      auto* box = static_cast<CComboBox*>(GetDlgItem(list.id));
      // A template without this control is tolerated, and its list is skipped.
      if (box)
        for (const char* entry : list.entries) box->AddString(entry);
    }
    return CPropertyPage::OnInitDialog();
  }

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Check(dx, 26008, m_nCase);
    DDX_Check(dx, 26009, m_nMacro);
    DDX_Check(dx, 26010, m_nQuiet);
    DDX_CBIndex(dx, 26007, m_nFormat);
    DDX_CBIndex(dx, 26006, m_nMessages);
    DDX_CBIndex(dx, 26005, m_nRadix);
    // Entry i stands for the width i + 1; no entry is the width 0.
    int tab = m_nTabSize >= 1 && m_nTabSize <= 8 ? m_nTabSize - 1 : -1;
    // Width 4 selects entry 3 on loading, and entry 3 is turned back into 4 on saving.
    DDX_CBIndex(dx, 26011, tab);
    // Only a save may change the member. Without the test, merely showing the page would turn a
    // stored width outside 1..8 into 0.
    if (dx->m_bSaveAndValidate) m_nTabSize = tab + 1;
    DDX_Text(dx, 26012, m_strExtra);
  }

  CString m_strProject;
  // These values only hold until toolConfigure loads the project's own, before the sheet opens.
  int m_nCase = 0, m_nMacro = 0, m_nQuiet = 1;
  int m_nFormat = -1, m_nMessages = -1, m_nRadix = -1, m_nTabSize = -1;
  CString m_strExtra;
};

// The output-file settings: kept and written back, never shown.
struct AsmOutputSettings {
  CString ref_file, obj_file, lst_file, err_file;
  int err_enabled = 0, lst_enabled = 0, obj_enabled = 1, ref_enabled = 0;
};

// Keeps the three tool commands in combos that remember earlier entries. The exchange only ties
// the combos to their controls; the texts travel separately, into the combos in OnInitDialog and
// back to the members in StoreLists.
class CToolsPage : public CHistoryToolsPage {
 public:
  CToolsPage() : CHistoryToolsPage(147) {}

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, 1018, m_Assembler);
    DDX_Control(dx, 1020, m_Programmer);
    DDX_Control(dx, 1022, m_Simulator);
  }

  BOOL OnInitDialog() override {
    CPropertyPage::OnInitDialog();
    // The combos must be tied to their controls before Each can fill them.
    UpdateData(FALSE);
    Each([](CHistoryCombo& combo, CString& text, const char* key) {
      // The limit is set before the history is read, and the project's own command is added last,
      // to a list that already holds the earlier ones.
      combo.SetHistoryLimit(8);
      combo.ReadHistory("Settings", key, TRUE);
      combo.AddToHistory(text);
    });
    return TRUE;
  }

  BOOL OnCommand(WPARAM wparam, LPARAM lparam) override {
    // Only button clicks are handled here; other notifications, such as those of the combos, go on
    // to the base class.
    if (HIWORD(wparam) != BN_CLICKED) return CPropertyPage::OnCommand(wparam, lparam);
    switch (LOWORD(wparam)) {
      case 1019: BrowseProgram(m_Assembler, true); return TRUE;
      case 1021: BrowseProgram(m_Programmer, true); return TRUE;
      case 1023: BrowseProgram(m_Simulator, true); return TRUE;
      case 1043:
        // Puts the user's defaults into the combos only. The project is not written until the
        // sheet is closed with OK.
        m_Assembler.AddToHistory(asmtool::GetDefaultAssembler(m_strProject).c_str());
        m_Programmer.AddToHistory(asmtool::GetDefaultProgrammer().c_str());
        m_Simulator.AddToHistory(asmtool::GetDefaultSimulator().c_str());
        UpdateData(FALSE);
        return TRUE;
      case 1044: {
        // Stores the texts now shown as the user's defaults at once, so they remain even if the
        // sheet is cancelled later. The prefix gives DefAssembler, DefProgrammer and DefSimulator,
        // the names under which the asmtool defaults are read.
        UpdateData(TRUE);
        CWinApp* app = AfxGetApp();
        Each([app](CHistoryCombo& combo, CString&, const char* key) {
          CString text;
          combo.GetWindowText(text);
          app->WriteProfileString("Tools", (std::string("Def") + key).c_str(), text);
        });
        return TRUE;
      }
    }
    return CPropertyPage::OnCommand(wparam, lparam);
  }

  CString m_strProject;
  CString m_strAssembler, m_strProgrammer, m_strSimulator;
  CHistoryCombo m_Assembler{FALSE}, m_Programmer{FALSE}, m_Simulator{FALSE};

 private:
  // Binds each combo to its text and key in one place, so that loading, storing and saving
  // defaults cannot pair them differently. A further tool has to be added here and to tool_values
  // in toolConfigure.
  template <typename F>
  void Each(F f) {
    f(m_Assembler, m_strAssembler, "Assembler");
    f(m_Programmer, m_strProgrammer, "Programmer");
    f(m_Simulator, m_strSimulator, "Simulator");
  }

  void StoreLists() override {
    // The texts are copied while the controls exist; toolConfigure reads the members after the
    // sheet's windows are gone.
    Each([](CHistoryCombo& combo, CString& text, const char*) {
      combo.WriteHistory(TRUE);
      combo.GetWindowText(text);
    });
  }
};

}  // namespace

// Loads every value into the page objects, runs the sheet and writes the values back. The pages
// are locals of this function, so their members can still be read after DoModal returns. The
// host's extra pages follow the plug-in's own two.
TOOL_EXPORT int toolConfigure(const char* project, const char*, CWnd* parent, CPropertyPage** extra_pages,
                              int extra_count) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // The plug-in carries its own templates, so its own resources serve.
  const char* prj = project ? project : "";
  CNoApplyPropertySheet sheet("Assembler options", parent, 0);
  AsmOptionsPage options;
  AsmOutputSettings output;
  CToolsPage tools;
  options.m_strProject = prj;
  tools.m_strProject = prj;
  sheet.AddPage(&options);
  sheet.AddPage(&tools);
  AddHostPages(sheet, extra_pages, extra_count);

  // These defaults have to match those in BuildAssembleCommand, so that a project without the keys
  // shows the switches it is really built with.
  options.m_nCase = ProjectInt(prj, "Assembler", "Case", 1);
  options.m_nMacro = ProjectInt(prj, "Assembler", "Macro", 1);
  options.m_nQuiet = ProjectInt(prj, "Assembler", "Quiet", 1);
  options.m_nFormat = ProjectInt(prj, "Assembler", "Format", 0);
  options.m_nMessages = ProjectInt(prj, "Assembler", "Messages", 0);
  options.m_nRadix = ProjectInt(prj, "Assembler", "Radix", 0);
  options.m_nTabSize = ProjectInt(prj, "Assembler", "TabSize", 8);
  options.m_strExtra = ProjectString(prj, "Assembler", "Extra", "");
  output.err_enabled = ProjectInt(prj, "Assembler", "ErrFileEn", 1);
  output.lst_enabled = ProjectInt(prj, "Assembler", "LstFileEn", 1);
  // The object file is always enabled: its flag is set here without reading the project, and
  // written back as 1.
  output.obj_enabled = 1;
  output.ref_enabled = ProjectInt(prj, "Assembler", "RefFileEn", 0);
  output.ref_file = ProjectString(prj, "Assembler", "RefFile", "");
  output.obj_file = ProjectString(prj, "Assembler", "ObjFile", "");
  output.lst_file = ProjectString(prj, "Assembler", "LstFile", "");
  output.err_file = ProjectString(prj, "Assembler", "ErrFile", "");
  // The fallback depends on the project's target, as GetDefaultAssembler offers its built-in
  // command only for some targets.
  tools.m_strAssembler = ProjectString(prj, "Tools", "Assembler", asmtool::GetDefaultAssembler(prj));
  tools.m_strProgrammer = ProjectString(prj, "Tools", "Programmer", asmtool::GetDefaultProgrammer());
  tools.m_strSimulator = ProjectString(prj, "Tools", "Simulator", asmtool::GetDefaultSimulator());

  int result = sheet.DoModal();
  if (result != IDOK) return result;

  WriteInt(prj, "Assembler", "Case", options.m_nCase);
  WriteInt(prj, "Assembler", "Macro", options.m_nMacro);
  WriteInt(prj, "Assembler", "Quiet", options.m_nQuiet);
  WriteInt(prj, "Assembler", "Format", options.m_nFormat);
  WriteInt(prj, "Assembler", "Messages", options.m_nMessages);
  WriteInt(prj, "Assembler", "Radix", options.m_nRadix);
  WriteInt(prj, "Assembler", "TabSize", options.m_nTabSize);
  WritePrivateProfileString("Assembler", "Extra", options.m_strExtra, prj);
  WriteInt(prj, "Assembler", "ErrFileEn", output.err_enabled);
  WriteInt(prj, "Assembler", "LstFileEn", output.lst_enabled);
  WriteInt(prj, "Assembler", "ObjFileEn", output.obj_enabled);
  WriteInt(prj, "Assembler", "RefFileEn", output.ref_enabled);
  WritePrivateProfileString("Assembler", "RefFile", output.ref_file, prj);
  WritePrivateProfileString("Assembler", "ObjFile", output.obj_file, prj);
  WritePrivateProfileString("Assembler", "LstFile", output.lst_file, prj);
  WritePrivateProfileString("Assembler", "ErrFile", output.err_file, prj);
  CWinApp* app = AfxGetApp();
  const std::pair<const char*, CString*> tool_values[] = {
      {"Assembler", &tools.m_strAssembler}, {"Programmer", &tools.m_strProgrammer}, {"Simulator", &tools.m_strSimulator}};
  // Writes the texts even where they came from the defaults. From then on the project has its own
  // commands and no longer follows changes to the user's defaults.
  for (const auto& t : tool_values) WritePrivateProfileString("Tools", t.first, *t.second, prj);
  // The registry copy uses the plain key names. The defaults are read under names beginning with
  // Def, so pressing OK does not alter them.
  for (const auto& t : tool_values) app->WriteProfileString("Tools", t.first, *t.second);
  return IDOK;
}
