/*
 * Tracks which plug-in library or host program is the current one, so that app objects, resources
 * and instance handles resolve to the right module. Modules are registered once by file path, and
 * a CWinApp attaches itself to the module whose image contains it. Entry points push a frame with
 * ModuleStateScope, which also runs the app's InitInstance the first time; lookups then consult
 * the top frame of the calling thread, or the host when there is none. The frames are per thread,
 * while the module table is shared under a mutex.
 */
#include "module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "registry.h"

namespace uilayer {
namespace {

std::mutex g_modules_mutex;
// Entries are never removed and each Module sits behind its own pointer, so a Module* or handle
// stays valid as the table grows.
std::map<std::string, std::unique_ptr<Module>>& Modules() {  // by file path
  static auto* modules = new std::map<std::string, std::unique_ptr<Module>>;
  return *modules;
}
std::string g_host_path;
Module* g_host = nullptr;

// The resource source is kept apart from the module, so it can be switched without changing which
// app or instance is current.
struct Frame {
  Module* module;
  Module* resources;
};
thread_local std::vector<Frame> t_frames;
// Resource source chosen while no frame is pushed.
thread_local Module* t_base_resources = nullptr;

std::string BaseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The result keeps its trailing slash, so a file name can be appended directly; a bare name gives
// "./".
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// "libbcd.so" -> "bcd"; a program keeps its own name.
std::string ModuleName(const std::string& file) {
  std::string name = file;
  // The size test leaves a file named just ".so" unchanged. The lib prefix is cut only after the
  // suffix matched, so a program called "libtool" keeps its full name.
  if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0) {
    name.resize(name.size() - 3);
    if (name.compare(0, 3, "lib") == 0) name.erase(0, 3);
  }
  return name;
}

// Returns the existing module for a known path. It takes the table mutex itself, so callers must
// not hold it.
Module* RegisterPath(const std::string& path) {
  std::lock_guard<std::mutex> g(g_modules_mutex);
  auto& slot = Modules()[path];
  if (!slot) slot.reset(new Module(ModuleName(BaseName(path)), FolderOf(path), path));
  return slot.get();
}

}  // namespace

void Module::set_app(CWinApp* app) {
  std::lock_guard<std::recursive_mutex> g(init_lock_);
  app_ = app;
  // A newly attached app gets its own InitInstance. It is not run from here, because this is
  // called in the CWinApp constructor, before any derived part exists.
  initialised_ = false;
}

void Module::InitialiseOnce() {
  std::lock_guard<std::recursive_mutex> g(init_lock_);
  if (initialised_) return;
  // Set before the call: InitInstance may open a ModuleStateScope on the same module and come back
  // here, which the recursive lock permits and this flag ends. Other threads wait on the lock
  // until initialisation is over.
  initialised_ = true;
  if (app_) app_->InitInstance();
}

// Asks the dynamic linker which image holds the address. An address in no image, such as one on
// the heap, falls back to the host.
Module* ModuleOfAddress(const void* address) {
  Dl_info info;
  std::string path;
  if (dladdr(address, &info) && info.dli_fname && *info.dli_fname)
    path = tarvix::platform::FullPath(info.dli_fname);
  if (path.empty()) return HostModule();
  // Objects of the main program belong to the host.
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  // readlink adds no terminator, so the string is built from the returned length.
  if (n > 0 && path == std::string(exe, static_cast<size_t>(n))) return HostModule();
  return RegisterPath(path);
}

// Matches the short name. If two paths share one, the first in path order wins.
Module* FindModule(const std::string& name) {
  std::lock_guard<std::mutex> g(g_modules_mutex);
  for (auto& entry : Modules())
    if (EqualNoCase(entry.second->name(), name)) return entry.second.get();
  return nullptr;
}

// A handle is the Module pointer itself, so no lookup or validity check takes place.
Module* ModuleFromHandle(HINSTANCE handle) { return reinterpret_cast<Module*>(handle); }

// Finds or creates the host module on first use. The lock is dropped in the middle because
// RegisterPath takes the same non-recursive mutex.
Module* HostModule() {
  std::string path;
  {
    std::lock_guard<std::mutex> g(g_modules_mutex);
    if (g_host) return g_host;
    path = g_host_path;
  }
  if (path.empty()) {
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    path = n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string("host");
  }
  Module* host = RegisterPath(path);
  std::lock_guard<std::mutex> g(g_modules_mutex);
  // Another thread may have set the host while the lock was free; its choice stands.
  if (!g_host) g_host = host;
  return g_host;
}

// Replaces an earlier host as well, including one derived from the running executable.
void SetHostProgramPath(const std::string& path) {
  std::string full = tarvix::platform::FullPath(path);
  Module* host = RegisterPath(full);
  std::lock_guard<std::mutex> g(g_modules_mutex);
  g_host_path = full;
  g_host = host;
}

Module* CurrentModule() { return t_frames.empty() ? HostModule() : t_frames.back().module; }

Module* CurrentResourceSource() {
  if (!t_frames.empty()) return t_frames.back().resources;
  return t_base_resources ? t_base_resources : HostModule();
}

// Changes the top frame if there is one, so the choice ends with that frame; otherwise it becomes
// the thread's base choice.
void SetCurrentResourceSource(Module* module) {
  if (t_frames.empty())
    t_base_resources = module;
  else
    t_frames.back().resources = module;
}

namespace {
template <typename T>
const T* FindIn(const T* table, size_t count, UINT id) {
  for (size_t i = 0; i < count; ++i)
    if (table[i].id == id) return &table[i];
  return nullptr;
}

// Looks in the current resource source first, then in the current module, so a plug-in that
// switched sources still finds resources it alone has. Null means neither had the id.
template <typename Lookup>
auto FindWithFallback(Lookup lookup) -> decltype(lookup(static_cast<const ResourceTable*>(nullptr))) {
  Module* source = CurrentResourceSource();
  if (source && source->resources())
    if (auto found = lookup(source->resources())) return found;
  Module* own = CurrentModule();
  // Skips the second search when both are the same module.
  if (own && own != source && own->resources()) return lookup(own->resources());
  return nullptr;
}
}  // namespace

const char* FindStringResource(UINT id) {
  const StringResource* s = FindWithFallback(
      [id](const ResourceTable* t) { return FindIn(t->strings, t->string_count, id); });
  return s ? s->text : nullptr;
}

const DialogResource* FindDialogResource(UINT id) {
  return FindWithFallback([id](const ResourceTable* t) { return FindIn(t->dialogs, t->dialog_count, id); });
}

const BitmapResource* FindBitmapResource(UINT id) {
  return FindWithFallback([id](const ResourceTable* t) { return FindIn(t->bitmaps, t->bitmap_count, id); });
}

ModuleStateScope::ModuleStateScope(Module* module) {
  if (!module) module = HostModule();
  // Pushed before initialising, so that AfxGetApp and resource lookups inside InitInstance already
  // see this module.
  t_frames.push_back({module, module});
  module->InitialiseOnce();
}

// Pops whatever frame is on top, so scopes must end in reverse order on the thread that opened
// them.
ModuleStateScope::~ModuleStateScope() { t_frames.pop_back(); }

// The old source is read in the initialiser list, before the body replaces it.
ResourceSourceScope::ResourceSourceScope(Module* module) : previous_(CurrentResourceSource()) {
  SetCurrentResourceSource(module);
}

ResourceSourceScope::~ResourceSourceScope() { SetCurrentResourceSource(previous_); }

}  // namespace uilayer

HINSTANCE AfxGetInstanceHandle() { return uilayer::CurrentModule()->handle(); }
HINSTANCE AfxGetResourceHandle() { return uilayer::CurrentResourceSource()->handle(); }
void AfxSetResourceHandle(HINSTANCE handle) {
  uilayer::SetCurrentResourceSource(handle ? uilayer::ModuleFromHandle(handle) : nullptr);
}
CWinApp* AfxGetApp() { return uilayer::CurrentModule()->app(); }

HMODULE GetModuleHandle(const char* name) {
  // No name means the host program, not the module making the call.
  if (!name) return uilayer::HostModule()->handle();
  std::string n = name;
  // "bcd", "libbcd.so" and "bcd.so" all name the same module.
  size_t slash = n.rfind('/');
  if (slash != std::string::npos) n.erase(0, slash + 1);
  if (n.size() > 3 && n.compare(n.size() - 3, 3, ".so") == 0) {
    n.resize(n.size() - 3);
    if (n.compare(0, 3, "lib") == 0) n.erase(0, 3);
  }
  uilayer::Module* m = uilayer::FindModule(n);
  return m ? m->handle() : nullptr;
}

DWORD GetModuleFileName(HMODULE module, char* buffer, DWORD size) {
  uilayer::Module* m = module ? uilayer::ModuleFromHandle(module) : uilayer::HostModule();
  if (!buffer || size == 0) return 0;
  // One byte is reserved for the terminator. A longer path is cut: size 4 with "/opt/x" stores
  // "/op" and returns 3.
  size_t n = std::min<size_t>(m->path().size(), size - 1);
  memcpy(buffer, m->path().data(), n);
  buffer[n] = '\0';
  return static_cast<DWORD>(n);
}

// ---- CWinApp -------------------------------------------------------------------

CWinApp::CWinApp(const char* app_name) {
  // The object's own address identifies its module, so an app defined as a global in a plug-in
  // library attaches to that library without naming it.
  uilayer::Module* m = uilayer::ModuleOfAddress(this);
  m->set_app(this);
  m_hInstance = m->handle();
  m_strAppName = app_name ? app_name : m->name().c_str();
  m_pszAppName = m_strAppName;
}

CWinApp::~CWinApp() {
  uilayer::Module* m = uilayer::ModuleFromHandle(m_hInstance);
  // Detaches only if this app is still the registered one; a later app in the same module keeps
  // its place.
  if (m && m->app() == this) m->set_app(nullptr);
}

void CWinApp::SetRegistryKey(const char* key) {
  m_strRegistryKey = key ? key : "";
  m_pszRegistryKey = m_strRegistryKey;
}

std::string CWinApp::SectionKey(const char* section) const {
  // With registry key "Key", app "bcd" and section "Tools" this gives Software\Key\bcd\Tools. A
  // null section leaves the path ending in a backslash.
  return "Software\\" + m_strRegistryKey.str() + "\\" + m_strAppName.str() + "\\" + (section ? section : "");
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int default_value) {
  DWORD value = 0;
  // A null entry is read under the empty name.
  if (uilayer::ReadRegistryDword(HKEY_CURRENT_USER, SectionKey(section), entry ? entry : "", &value))
    return value;
  return static_cast<UINT>(default_value);
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* default_value) {
  std::string value;
  if (uilayer::ReadRegistryString(HKEY_CURRENT_USER, SectionKey(section), entry ? entry : "", &value))
    return CString(value);
  return CString(default_value);
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
  // A negative number is stored as its unsigned bit pattern: -1 becomes 0xFFFFFFFF, and casting
  // GetProfileInt's result to int restores it.
  return uilayer::WriteRegistryDword(HKEY_CURRENT_USER, SectionKey(section), entry ? entry : "",
                                     static_cast<DWORD>(value));
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
  // No value: the entry goes.
  if (!value) return uilayer::DeleteRegistryValue(HKEY_CURRENT_USER, SectionKey(section), entry ? entry : "");
  return uilayer::WriteRegistryString(HKEY_CURRENT_USER, SectionKey(section), entry ? entry : "",
                                      value);
}
