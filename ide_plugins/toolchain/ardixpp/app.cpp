// The plug-in's application object and its small exports: name, actions
// and their on/off state, the default target.
#include <dlfcn.h>

#include "cpath.h"
#include "cstring.h"
#include "ini_file.h"
#include "module.h"
#include "settings.h"
#include "tool_exports.h"
#include "tool_state.h"

UILAYER_MODULE(nullptr)

namespace {

class CArdixApp : public CWinApp {
 public:
  CArdixApp() : CWinApp(nullptr) {}
  ~CArdixApp() override {
    if (!language_) return;
    // The texts live in the library about to go.
    AfxGetStaticModuleState()->set_resources(nullptr);
    dlclose(language_);
  }

  BOOL InitInstance() override {
    // By absolute path beside the plug-in, never through a library search.
    std::string path = ardixpp::PluginFolder() + "libardix.lang.so";
    language_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (language_) {
      uilayer::Module* texts = uilayer::FindModule("ardix.lang");
      if (texts && texts->resources()) AfxGetStaticModuleState()->set_resources(texts->resources());
    }
    SetRegistryKey(ardixpp::kRegistryKey);
    return CWinApp::InitInstance();
  }

 private:
  void* language_ = nullptr;
};

CArdixApp the_app;

CString g_action_name;
CString g_target;

const UINT kActionTexts[] = {2825, 2827, 2828};

}  // namespace

TOOL_EXPORT const char* toolGetToolName(CString* name) {
  if (name) *name = "Ardix++";
  return "Ardix++";
}

TOOL_EXPORT int toolGetToolsNumber() { return 3; }

TOOL_EXPORT const char* toolGetToolActionName(int action) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Only 0..2 name an action; a number cut to 16 bits would let 65536 pass.
  g_action_name = action >= 0 && action <= 2 ? ardixpp::LangText(kActionTexts[action]).c_str() : "";
  return g_action_name;
}

TOOL_EXPORT int toolGetActive(int action, const char* project) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  std::string name = toolGetToolActionName(action);
  int def = ardixpp::ReadToolsuitInt("Tool State", name.c_str(), action == 0 || action == 1 ? 1 : 0) != 0;
  return ProjectToolState(project, name, def);
}

TOOL_EXPORT void toolSetActive(int action, int active, int as_default, const char* project) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  WriteToolState(project, toolGetToolActionName(action), active, as_default != 0);
}

TOOL_EXPORT const char* toolGetDefTarget(const char* project, CString* target) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  *target = ardixpp::DefaultTarget(project).c_str();
  return *target;
}

TOOL_EXPORT const char* toolSetDefTarget(const char* project, CString* target) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  *target = ardixpp::DefaultTarget(project).c_str();
  WritePrivateProfileString("Settings", "Target", *target, project ? project : "");
  return *target;
}
