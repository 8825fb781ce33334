// Modules and module state. Each plug-in registers at load under its module
// name (its file name less "lib" and ".so") and folder. An export makes its
// module current for its duration by pushing a frame on a thread-local
// stack; the frame also names the source that resources load from. With no
// frame pushed, the host program serves.
#pragma once

#include <mutex>
#include <string>

#include "cstring.h"
#include "resources.h"
#include "types.h"

class CWinApp;

namespace uilayer {

class Module {
 public:
  Module(std::string name, std::string folder, std::string path)
      : name_(std::move(name)), folder_(std::move(folder)), path_(std::move(path)) {}

  const std::string& name() const { return name_; }
  const std::string& folder() const { return folder_; }
  const std::string& path() const { return path_; }
  HINSTANCE handle() { return reinterpret_cast<HINSTANCE>(this); }

  const ResourceTable* resources() const { return resources_; }
  void set_resources(const ResourceTable* table) { resources_ = table; }
  CWinApp* app() const { return app_; }
  // A new application object (the library loaded again) is initialised
  // afresh at its first frame.
  void set_app(CWinApp* app);
  // Runs the application object's InitInstance the first time only.
  void InitialiseOnce();

 private:
  std::string name_;
  std::string folder_;
  std::string path_;
  const ResourceTable* resources_ = nullptr;
  CWinApp* app_ = nullptr;
  // Held while InitInstance runs: other threads wait, the running one may
  // push frames of its own module again.
  std::recursive_mutex init_lock_;
  bool initialised_ = false;
};

// The module whose file holds the address (a function or object of the
// module), registered on first use.
Module* ModuleOfAddress(const void* address);
// A registered module by name, without regard to case; null when none.
Module* FindModule(const std::string& name);
Module* ModuleFromHandle(HINSTANCE handle);
// The host program: the fallback when no module state is current. Its path
// defaults to the running program and may be set (tests, a host elsewhere).
Module* HostModule();
void SetHostProgramPath(const std::string& path);

// The module that is current on this thread and the one resources load from.
Module* CurrentModule();
Module* CurrentResourceSource();
void SetCurrentResourceSource(Module* module);

// Resource lookups in the current source, falling back to the current
// module's own tables.
const char* FindStringResource(UINT id);
const DialogResource* FindDialogResource(UINT id);
const BitmapResource* FindBitmapResource(UINT id);

// A frame of the module-state stack: pushed on construction, popped on
// destruction, on every return path.
class ModuleStateScope {
 public:
  explicit ModuleStateScope(Module* module);
  ~ModuleStateScope();
  ModuleStateScope(const ModuleStateScope&) = delete;
  ModuleStateScope& operator=(const ModuleStateScope&) = delete;
};

// Makes a module the source of resources for the scope's duration.
class ResourceSourceScope {
 public:
  explicit ResourceSourceScope(Module* module);
  ~ResourceSourceScope();
  ResourceSourceScope(const ResourceSourceScope&) = delete;
  ResourceSourceScope& operator=(const ResourceSourceScope&) = delete;

 private:
  Module* previous_;
};

}  // namespace uilayer

typedef uilayer::Module AFX_MODULE_STATE;

// Each plug-in defines its own (UILAYER_MODULE), hidden from other modules.
__attribute__((visibility("hidden"))) AFX_MODULE_STATE* AfxGetStaticModuleState();

// Put once in one source file of a plug-in; `resources` is its table or null.
#define UILAYER_MODULE(resources)                                                       \
  __attribute__((visibility("hidden"))) AFX_MODULE_STATE* AfxGetStaticModuleState() {   \
    static AFX_MODULE_STATE* module = [] {                                              \
      AFX_MODULE_STATE* m = uilayer::ModuleOfAddress(                                   \
          reinterpret_cast<const void*>(&AfxGetStaticModuleState));                      \
      if (resources) m->set_resources(resources);                                       \
      return m;                                                                         \
    }();                                                                                \
    return module;                                                                      \
  }                                                                                     \
  /* Registered when the library is loaded, not first at its first export. */           \
  __attribute__((unused)) static AFX_MODULE_STATE* const uilayer_module_at_load_ = AfxGetStaticModuleState();

#define AFX_MANAGE_STATE(state) uilayer::ModuleStateScope uilayer_module_scope_(state)

HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE handle);
CWinApp* AfxGetApp();
// The module registered under the name ("bcd"), or null.
HMODULE GetModuleHandle(const char* name);
// Folder and file of a module, as the module's file name.
DWORD GetModuleFileName(HMODULE module, char* buffer, DWORD size);

// The application object of a module: a global object of the plug-in.
class CWinApp {
 public:
  explicit CWinApp(const char* app_name = nullptr);
  virtual ~CWinApp();
  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }

  // The settings key: profile values live under
  // HKEY_CURRENT_USER\Software\<key>\<application name>\<section>.
  void SetRegistryKey(const char* key);
  UINT GetProfileInt(const char* section, const char* entry, int default_value);
  CString GetProfileString(const char* section, const char* entry, const char* default_value = nullptr);
  BOOL WriteProfileInt(const char* section, const char* entry, int value);
  BOOL WriteProfileString(const char* section, const char* entry, const char* value);

  CString m_strAppName;       // the module name unless given
  CString m_strRegistryKey;
  const char* m_pszAppName = nullptr;
  const char* m_pszRegistryKey = nullptr;
  HINSTANCE m_hInstance = nullptr;

 private:
  std::string SectionKey(const char* section) const;
};
