// The assembler tool-chain plug-in: its application object and the exports
// through which the IDE builds, programs and simulates a project.
#include <cstring>
#include <string>
#include <vector>

#include "asm_commands.h"
#include "cpath.h"
#include "cstring.h"
#include "ini_file.h"
#include "module.h"
#include "tool_exports.h"
#include "tool_state.h"

extern const uilayer::ResourceTable asm_plugin_resources;
UILAYER_MODULE(&asm_plugin_resources)

namespace {

class CPexaApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    // This is the same key that the asmtool readers use, so that what WriteProfileString stores is
    // found by them again.
    SetRegistryKey(asmtool::kRegistryKey);
    return CWinApp::InitInstance();
  }
};

CPexaApp the_app;

// These two keep a returned text alive after its export has ended. The next call overwrites it, so
// a caller that needs it longer must copy it. toolGetActive and toolSetActive also replace the
// action name, as they call toolGetToolActionName.
CString g_action_name;
CString g_source_text;

// Both tables are indexed by the action: 0 assembles, 1 programs, 2 simulates. Their length must
// agree with toolGetToolsNumber and with the range tests in the exports.
const UINT kActionNames[] = {2626, 2627, 2628};
const UINT kStatusTexts[] = {4, 5, 6};

std::string Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text.str();
}

std::string ProjectString(const char* project, const char* section, const char* key, const std::string& def) {
  char buffer[260];
  GetPrivateProfileString(section, key, def.c_str(), buffer, sizeof buffer, project ? project : "");
  return buffer;
}

// A null list gives an empty vector. GetNext returns the current entry and moves p on, and p is
// null after the last one.
std::vector<std::string> ToVector(const CStringList* list) {
  std::vector<std::string> out;
  if (list)
    for (POSITION p = list->GetHeadPosition(); p;) out.push_back(list->GetNext(p).str());
  return out;
}

// The pieces are joined into a single text, so each piece but the last must end in a blank;
// otherwise btfss and btfsc would merge into one word.
const char kKeywords[] =
    "addwf andwf clrf clrw comf decf decfsz incf incfsz iorwf movf movwf nop rlf rrf subwf swapf xorwf bcf bsf btfss "
    "btfsc addlw andlw call clrwdt goto iorlw movlw retfie retlw return sleep sublw xorlw org end equ and not or xor "
    "add clr dec decsz inc incsz rl rr sub swap clrb sb setb snb mov movsz test jmp ret retp reti retiw retw bank "
    "iread page sleep";

}  // namespace

// The name may be null; the returned literal stays valid in either case.
TOOL_EXPORT const char* toolGetToolName(CString* name) {
  if (name) *name = "Assembler";
  return "Assembler";
}

TOOL_EXPORT int toolGetToolsNumber() { return 3; }

TOOL_EXPORT const char* toolGetToolActionName(int action) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Only 0..2 name an action; a number cut to 16 bits would let 65536 pass.
  g_action_name = action >= 0 && action <= 2 ? Text(kActionNames[action]).c_str() : "";
  return g_action_name;
}

TOOL_EXPORT int toolGetActive(int action, const char* project) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  std::string name = toolGetToolActionName(action);
  // Without a stored default, assembling and programming are active and simulating is not. States
  // are stored under the action's text, not its number, so changing a text makes the reader look
  // for a different key. The project's own state is then asked with this default.
  int def = asmtool::ReadProfileInt("Tool State", name.c_str(), action == 0 || action == 1 ? 1 : 0) != 0;
  return ProjectToolState(project, name, def);
}

TOOL_EXPORT void toolSetActive(int action, int active, int as_default, const char* project) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  WriteToolState(project, toolGetToolActionName(action), active, as_default != 0);
}

// The returned pointer leads into the caller's *target and holds only as long as that string is
// unchanged. The target is cut to 46 characters.
TOOL_EXPORT const char* toolGetDefTarget(const char* project, CString* target) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  *target = asmtool::ProjectTarget(project, 47).c_str();
  return *target;
}

// Whatever *target holds on entry is replaced by the project's current target. Writing that back
// puts the default into a project that had no such key.
TOOL_EXPORT const char* toolSetDefTarget(const char* project, CString* target) {
  toolGetDefTarget(project, target);
  WritePrivateProfileString("Settings", "Target", *target, project ? project : "");
  return *target;
}

// An unknown action returns 0 before any result is touched. Only assembling fills outputs, which
// are appended to the list, and aux, which receives the error file's path. The other two actions
// set just the command, which is empty when neither the project nor the user has one. The input
// list may be null, but the strings and time_limit may not.
TOOL_EXPORT int toolGetToolCmdLine(int action, CString* command, CString* aux, CString* message, CStringList* inputs,
                                   CStringList* outputs, CStringList*, int* time_limit, const char* project,
                                   const char* configuration) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (action < 0 || action > 2) return 0;
  *message = Text(kStatusTexts[action]).c_str();
  *time_limit = -1;
  if (action == 0) {
    asmtool::AssembleCommand built = asmtool::BuildAssembleCommand(project, configuration, ToVector(inputs));
    *command = built.command.c_str();
    for (const std::string& output : built.outputs) outputs->AddTail(output.c_str());
    *aux = built.error_file.c_str();
  } else if (action == 1) {
    *command = ProjectString(project, "Tools", "Programmer", asmtool::GetDefaultProgrammer()).c_str();
  } else {
    *command = ProjectString(project, "Tools", "Simulator", asmtool::GetDefaultSimulator()).c_str();
  }
  return 1;
}

TOOL_EXPORT int toolGetOutputFiles(int action, CStringList* files, const char* project, const char*) {
  // The list is emptied for every action, so programming and simulating report no files. For the
  // project /w/demo.prj, assembling reports demo.hex and demo.lst.
  files->RemoveAll();
  if (action == 0) {
    // Beside the project file, and so relative to its folder, the bare name.
    std::string title = CPath(project ? project : "").GetTitle().str();
    files->AddTail((title + ".hex").c_str());
    files->AddTail((title + ".lst").c_str());
  }
  return 1;
}

TOOL_EXPORT int toolPreProcess() { return 1; }
TOOL_EXPORT int toolPostProcess() { return 1; }
TOOL_EXPORT int toolWizardSupport(char*) { return 0; }
TOOL_EXPORT const char* toolEmptyHdrContent(const char*) { return nullptr; }

// Builds the first text of a new source file. The name P16F84 gives a line including p16f84.inc,
// followed by blank lines and the end directive; a null or empty name leaves out the include line.
// The result lives in g_source_text until the next call.
TOOL_EXPORT const char* toolEmptySrcContent(const char* header_name) {
  std::string text;
  if (header_name && *header_name) {
    std::string lower = header_name;
    for (char& c : lower) c = uilayer::AsciiLower(c);
    text = "\tinclude \"" + lower + ".inc\"\n";
  }
  text += "\n\n\tend\n";
  g_source_text = text.c_str();
  return g_source_text;
}

TOOL_EXPORT const char* toolGetFilterExt() { return ".asm"; }
TOOL_EXPORT const char* toolGetHeaderExt() { return ".inc"; }
TOOL_EXPORT const char* toolGetFilterName() { return "Asm Files (*.asm)"; }

TOOL_EXPORT const char* toolGetFileOpenFilter() {
  // Labels and patterns alternate between the bars, and semicolons separate the patterns of one
  // entry, so a new entry needs both halves.
  return "Source Files|*.asm;*.inc;*.lst;*.lib|Asm Files(*.asm)|*.asm|Inc Files(*.inc)|*.inc|Lst "
         "Files(*.lst)|*.lst|Lib Files(*.lib)|*.lib|All Files(*.*)|*.*|";
}

TOOL_EXPORT const char* toolGetQuickProjectFilter() {
  return "Source Files|*.asm;*.lib|Assembly Files(*.asm)|*.asm|Lib Files(*.lib)|*.lib|All Files(*.*)|*.*|";
}

TOOL_EXPORT const char* toolGetKeywords(int window_type, CString* keywords) {
  // For any other window type the result is null and *keywords stays as it was.
  if (window_type != 2) return nullptr;
  *keywords = kKeywords;
  return *keywords;
}

TOOL_EXPORT void toolGetDefOutputFilter(char* buffer, const char*) {
  // No length is passed in, so the caller's buffer must have room for at least 60 bytes, closing
  // zero included.
  strcpy(buffer, "%config%/%name%.err;%config%/%name%.lst;%config%/%name%.hex");
}
