/*
 * Carries a plug-in's service calls to the current backend and the host's own calls to the
 * plug-in's exports. The service functions take no host argument, so they find the backend through
 * a process-wide pointer that the constructor sets and the destructor clears; a request for
 * configuration comes back through a flag of the same kind. Load fills the export pointers and has
 * to come first, then Create, which obtains the window that running, settings and state calls
 * depend on: without it they do nothing or report failure. Free ends the plug-in's life, and the
 * destructor calls it too.
 */
#include "peripheral_host.h"

#include <atomic>
#include <cstring>

#include "messages.h"
#include "pointer_input.h"
#include "window.h"

namespace plughost {
namespace {

// Null while no host lives; the services then do nothing. Atomic because services may be called
// from a simulation thread as well as the user-interface thread.
std::atomic<PeripheralBackend*> g_backend{nullptr};

// A service loads the pointer once into a local, so its null check and its call use the same
// backend even if the global changes in between.
PeripheralBackend* Backend() { return g_backend.load(); }

extern "C" {
// An unknown name, a null name or an absent backend leaves *handle as it was, so a caller that
// wants to notice the failure presets it to 0.
void ServiceGetRegHandle(const char* name, int* handle) {
  PeripheralBackend* b = Backend();
  int h = (b && name) ? b->RegisterHandle(name) : 0;
  if (handle && h) *handle = h;
}
// Without a backend *value keeps its old content; there is no error result to tell the caller so.
void ServiceGetRegVal(int handle, int* value) {
  PeripheralBackend* b = Backend();
  if (b && value) *value = b->GetRegister(handle);
}
void ServiceSetRegVal(int handle, int value) {
  if (PeripheralBackend* b = Backend()) b->SetRegister(handle, value);
}
// Offered because every plug-in binds them; none calls them.
void ServiceAddRegChangeCallBack(int, RegChangeCallBack, void*, int) {}
void ServiceRemoveRegChangeCallBack(int, RegChangeCallBack, void*, int) {}
void ServiceMakeConnectionToPin(const char* pin, int* connection) {
  PeripheralBackend* b = Backend();
  int c = (b && pin) ? b->MakeConnection(pin) : 0;
  // 0 is left in place when the pin does not exist.
  if (connection && c) *connection = c;
}
void ServiceReleaseConnection(int connection) {
  if (PeripheralBackend* b = Backend()) b->ReleaseConnection(connection);
}
void ServiceSetConnectionV(int connection, int millivolts) {
  if (PeripheralBackend* b = Backend()) b->SetConnectionV(connection, millivolts);
}
void ServiceSetConnectionR(int connection, int ohms) {
  if (PeripheralBackend* b = Backend()) b->SetConnectionR(connection, ohms);
}
void ServiceGetPinV(int connection, int* millivolts) {
  PeripheralBackend* b = Backend();
  if (b && millivolts) *millivolts = b->GetPinV(connection);
}
void ServiceAddPinVChangeCallBack(int connection, PinVChangeCallBack callback, void* user, int extra) {
  if (PeripheralBackend* b = Backend()) b->AddPinCallback(connection, callback, user, extra);
}
void ServiceRemovePinVChangeCallBack(int connection, PinVChangeCallBack callback, void* user, int extra) {
  if (PeripheralBackend* b = Backend()) b->RemovePinCallback(connection, callback, user, extra);
}
void ServiceGetClk(int* ticks) {
  PeripheralBackend* b = Backend();
  if (b && ticks) *ticks = b->Clock();
}
// The backend's lock must be re-entrant: a plug-in may take it again on a thread that already
// holds it, for instance inside a pin callback made under the lock.
void ServiceLock() {
  if (PeripheralBackend* b = Backend()) b->Lock();
}
void ServiceUnlock() {
  if (PeripheralBackend* b = Backend()) b->Unlock();
}
}

struct ServiceEntry {
  const char* name;
  void* function;
};

// The strings are what Lookup compares. The functions have different signatures, so they are
// stored as void*, and the plug-in has to cast each one back to its exact type before calling it.
const ServiceEntry kServices[] = {
    {"GetRegHandle", reinterpret_cast<void*>(&ServiceGetRegHandle)},
    {"GetRegVal", reinterpret_cast<void*>(&ServiceGetRegVal)},
    {"SetRegVal", reinterpret_cast<void*>(&ServiceSetRegVal)},
    {"AddRegChangeCallBack", reinterpret_cast<void*>(&ServiceAddRegChangeCallBack)},
    {"RemoveRegChangeCallBack", reinterpret_cast<void*>(&ServiceRemoveRegChangeCallBack)},
    {"MakeConnectionToPin", reinterpret_cast<void*>(&ServiceMakeConnectionToPin)},
    {"ReleaseConnection", reinterpret_cast<void*>(&ServiceReleaseConnection)},
    {"SetConnectionV", reinterpret_cast<void*>(&ServiceSetConnectionV)},
    {"SetConnectionR", reinterpret_cast<void*>(&ServiceSetConnectionR)},
    {"GetPinV", reinterpret_cast<void*>(&ServiceGetPinV)},
    {"AddPinVChangeCallBack", reinterpret_cast<void*>(&ServiceAddPinVChangeCallBack)},
    {"RemovePinVChangeCallBack", reinterpret_cast<void*>(&ServiceRemovePinVChangeCallBack)},
    {"GetClk", reinterpret_cast<void*>(&ServiceGetClk)},
    {"Lock", reinterpret_cast<void*>(&ServiceLock)},
    {"Unlock", reinterpret_cast<void*>(&ServiceUnlock)},
};

const char kHostWindowClass[] = "PeripheralHostFrame";

// The host window notes the right-clicks that plug-ins hand on to it (one
// host at a time).
std::atomic<bool> g_configure_asked{false};

// Returning 0 ends the right-click here. The procedure only sets a flag and opens nothing itself,
// so the dialog's own message loop does not start inside message handling; whoever polls
// TakeConfigureRequest decides when to call Configure.
LRESULT HostFrameProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_RBUTTONUP) {
    g_configure_asked = true;
    return 0;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

// A window's text comes before those of its children. A window with empty text adds nothing, but
// its children are still visited.
void CollectTexts(HWND window, std::vector<std::string>* texts) {
  std::string text = WindowText(window);
  if (!text.empty()) texts->push_back(text);
  for (HWND child : uilayer::ChildWindows(window)) CollectTexts(child, texts);
}

}  // namespace

// Exact, case-sensitive match; null for a null or unknown name, which is how a plug-in learns that
// a service is missing.
void* PeripheralHost::Lookup(const char* name) {
  if (!name) return nullptr;
  for (const auto& s : kServices)
    if (strcmp(s.name, name) == 0) return s.function;
  return nullptr;
}

// The backend is published before any plug-in can be loaded, so services work from within
// plgCreate on. Clearing the flag keeps a right-click meant for an earlier host from reaching this
// one.
PeripheralHost::PeripheralHost(PeripheralBackend* backend) : backend_(backend) {
  g_backend = backend;
  g_configure_asked = false;
  uilayer::WindowClass frame;
  frame.name = kHostWindowClass;
  frame.procedure = &HostFrameProcedure;
  uilayer::RegisterWindowClass(frame);
  host_window_ = CreateWindowEx(0, kHostWindowClass, "Peripheral host", WS_VISIBLE, 0, 0, 640, 480, nullptr, 0);
}

// Reads and clears in one step, so a click arriving between the two cannot be lost.
bool PeripheralHost::TakeConfigureRequest() { return g_configure_asked.exchange(false); }

// The order matters: the plug-in is freed while its parent window and the backend still exist, so
// its teardown can still release connections. Pending messages are then pumped before the services
// lose their backend. library_ is a member and outlives this body.
PeripheralHost::~PeripheralHost() {
  Free();
  if (host_window_) DestroyWindow(host_window_);
  uilayer::PumpUntilIdle();
  PeripheralBackend* expected = backend_;
  // Clears the pointer only if it still names this host's backend; one set by another host since
  // then stays.
  g_backend.compare_exchange_strong(expected, nullptr);
}

bool PeripheralHost::Load(const std::string& library_path, std::string* error) {
  if (!library_.Open(library_path, error)) return false;
  version_ = Bind<PlgVersionExport>("plgVersion");
  create_ = Bind<PlgCreateExport>("plgCreate");
  free_ = Bind<PlgFreeExport>("plgFree");
  name_ = Bind<PlgNameExport>("plgName");
  configure_ = Bind<PlgWindowExport>("plgConfigure");
  reset_ = Bind<PlgWindowExport>("plgReset");
  start_ = Bind<PlgStartExport>("plgStart");
  stop_ = Bind<PlgWindowExport>("plgStop");
  clock_ = Bind<PlgIntExport>("plgClock");
  clock_rate_export_ = Bind<PlgIntExport>("plgClockRate");
  step_ = Bind<PlgIntExport>("plgStep");
  instr_ = Bind<PlgInstrExport>("plgInstr");
  save_ = Bind<PlgSaveExport>("plgSave");
  load_ = Bind<PlgLoadExport>("plgLoad");
  save_state_ = Bind<PlgSaveExport>("plgSaveState");
  load_state_ = Bind<PlgLoadExport>("plgLoadState");
  // Only these three are required. The other exports may stay null, and the methods that use them
  // check for that.
  if (!version_ || !create_ || !free_) {
    *error = library_path + " is not a peripheral plug-in (plgVersion, plgCreate and plgFree are needed)";
    library_.Close();
    return false;
  }
  return true;
}

bool PeripheralHost::Offers(const std::string& export_name) const { return library_.Symbol(export_name.c_str()) != nullptr; }

bool PeripheralHost::Create(ServiceLookup lookup) {
  if (!create_ || created_) return false;
  version_();
  // Set before the call, so that Free still calls plgFree when plgCreate returns no window. It
  // also makes a second Create fail until Free has run.
  created_ = true;
  plugin_window_ = create_(host_window_, lookup ? lookup : &PeripheralHost::Lookup);
  return plugin_window_ != nullptr;
}

bool PeripheralHost::LoadSettings(const std::string& record) {
  if (!load_ || !plugin_window_) return false;
  return load_(plugin_window_, record.data(), static_cast<int>(record.size())) != 0;
}

// The first call, with a null buffer, returns the size; the second fills the buffer. If 8 bytes
// were announced and 5 written, the record is cut to 5; a second result of 0 or less gives an
// empty record.
std::string PeripheralHost::SaveSettings() {
  if (!save_ || !plugin_window_) return std::string();
  int size = save_(plugin_window_, nullptr);
  if (size <= 0) return std::string();
  std::string record(static_cast<size_t>(size), '\0');
  int written = save_(plugin_window_, &record[0]);
  if (written != size) record.resize(written > 0 && written < size ? static_cast<size_t>(written) : 0);
  return record;
}

// The rate is kept even when there is no window yet; Start sends it again, so a rate set before
// Create still reaches the plug-in.
void PeripheralHost::SetClockRate(int ticks_per_second) {
  clock_rate_ = ticks_per_second;
  if (clock_rate_export_ && plugin_window_) clock_rate_export_(plugin_window_, ticks_per_second);
}

bool PeripheralHost::Start() {
  if (!plugin_window_) return false;
  if (clock_rate_export_) clock_rate_export_(plugin_window_, clock_rate_);
  // A plug-in without plgStart counts as started.
  return start_ ? start_(plugin_window_) != 0 : true;
}

void PeripheralHost::Clock(int ticks) {
  if (clock_ && plugin_window_) clock_(plugin_window_, ticks);
}

void PeripheralHost::Step(int direction) {
  if (step_ && plugin_window_) step_(plugin_window_, direction);
}

void PeripheralHost::Stop() {
  if (stop_ && plugin_window_) stop_(plugin_window_);
}

void PeripheralHost::Reset() {
  if (reset_ && plugin_window_) reset_(plugin_window_);
}

void PeripheralHost::Configure() {
  // Unlike the other window exports, this one gets the host's window, not the plug-in's, which
  // serves only as the check that Create succeeded.
  if (configure_ && plugin_window_) configure_(host_window_);
}

std::string PeripheralHost::SaveState() {
  if (!save_state_ || !plugin_window_) return std::string();
  int size = save_state_(plugin_window_, nullptr);
  if (size <= 0) return std::string();
  std::string record(static_cast<size_t>(size), '\0');
  save_state_(plugin_window_, &record[0]);
  return record;
}

bool PeripheralHost::LoadState(const std::string& record) {
  if (!load_state_ || !plugin_window_) return false;
  return load_state_(plugin_window_, record.data(), static_cast<int>(record.size())) != 0;
}

// Clearing created_ makes a repeated call harmless: plgFree runs once for each Create, even when
// the destructor follows an explicit Free.
void PeripheralHost::Free() {
  // After a failed plgCreate only plgFree may follow, and it must.
  if (created_ && free_) free_();
  created_ = false;
  plugin_window_ = nullptr;
}

std::string PeripheralHost::name() const { return name_ ? std::string(name_()) : std::string(); }

std::vector<std::string> PeripheralHost::WindowTexts() const {
  std::vector<std::string> texts;
  // The plug-in's window may already have been destroyed, for example along with its parent, so
  // the handle is checked first; the list is then empty.
  if (plugin_window_ && IsWindow(plugin_window_)) CollectTexts(plugin_window_, &texts);
  return texts;
}

}  // namespace plughost
