// The signal generator plug-in: one pin driven with a DC, sine, square or
// triangle voltage, set up in its window.
#include <cstring>
#include <string>

#include "dialogs/ui_script.h"
#include "messages.h"
#include "module.h"
#include "plugin_exports.h"
#include "signal_source.h"
#include "static_auto_size.h"
#include "wavemaker_view.h"

extern const uilayer::ResourceTable wavemaker_resources;
UILAYER_MODULE(&wavemaker_resources)

namespace {

class CWavemakerApp : public CWinApp {};
CWavemakerApp the_app;

peripherals::PluginServices g_services;
CWavemakerView* g_view = nullptr;
CStaticAutoSize* g_frame = nullptr;
// Never cleared, so the notice appears once for as long as the library stays loaded.
bool g_back_step_told = false;

// After new settings: the window repaints, told without waiting.
void RefreshView() {
  // One read into a local, so the test and the use see the same pointer. ReadSettings calls this
  // with the host's lock held.
  CWavemakerView* view = g_view;
  if (view && view->m_hWnd) SendNotifyMessage(view->m_hWnd, WM_USER, 0);
}

// Must stay below g_services: the constructor builds a table and looks at the services' Lock on
// the way.
wavemaker::CSignalSource g_source(&g_services, &RefreshView);

}  // namespace

PLG_EXPORT int plgVersion() { return kPluginInterfaceVersion; }

PLG_EXPORT const char* plgName() { return "Signal Generator"; }

PLG_EXPORT HWND plgCreate(HWND parent, ServiceLookup lookup) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Bound before any window is made, so a failure leaves nothing to undo. g_source points at the
  // same record and locks from here on.
  if (!peripherals::BindServices(lookup, &g_services)) return nullptr;
  auto* frame = new CStaticAutoSize(CStaticAutoSize::kSignalGenerator);
  CRect area;
  ::GetClientRect(parent, &area);
  if (!frame->Create("", WS_CHILD | WS_VISIBLE, area, CWnd::FromHandle(parent), 65535)) {
    delete frame;
    return nullptr;
  }
  auto* view = new CWavemakerView(&g_source);
  CRect inner;
  frame->GetClientRect(&inner);
  if (!view->Create(nullptr, "WavemakerWindow", WS_CHILD | WS_VISIBLE, inner, frame, 101)) {
    // The view has no window yet and is only deleted; the frame has one, which must go before its
    // object.
    delete view;
    frame->DestroyWindow();
    delete frame;
    return nullptr;
  }
  frame->SetView(view);
  // Published only once both windows stand, so a failed creation leaves nothing for plgFree to
  // take down.
  g_view = view;
  g_frame = frame;
  return frame->m_hWnd;
}

PLG_EXPORT int plgFree() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CWavemakerView* view = nullptr;
  CStaticAutoSize* frame = nullptr;
  // A refresh reads the view under the host's lock; only a made window has
  // bound the services that lock needs.
  if (g_view || g_frame) {
    // The pointers are taken and cleared under the lock, which is given back before the windows
    // are destroyed. A later refresh finds null and does nothing.
    peripherals::ServiceLock lock(g_services);
    view = g_view;
    frame = g_frame;
    g_view = nullptr;
    g_frame = nullptr;
  }
  // The view is a child of the frame, so it goes first; destroying the frame would take the view's
  // window with it.
  if (view) {
    view->DestroyWindow();
    delete view;
  }
  if (frame) {
    frame->DestroyWindow();
    delete frame;
  }
  return 1;
}

// Every setting is made in the window.
PLG_EXPORT void plgConfigure(HWND) {}

PLG_EXPORT void plgReset(HWND) { g_source.Restart(); }

PLG_EXPORT int plgStart(HWND) {
  g_source.Connect();
  return 1;
}

PLG_EXPORT void plgStop(HWND) { g_source.Release(); }

PLG_EXPORT void plgClock(HWND, int ticks) { g_source.OnClock(ticks); }

PLG_EXPORT void plgClockRate(HWND, int ticks_per_second) { g_source.SetClockRate(ticks_per_second); }

PLG_EXPORT void plgStep(HWND, int direction) {
  // Only the low 16 bits carry the direction. The flag is set before the box opens, because a
  // message box runs a message loop and another step could arrive meanwhile.
  if ((direction & 0xFFFF) != 1 || g_back_step_told) return;
  g_back_step_told = true;
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  MessageBox(g_frame ? g_frame->m_hWnd : nullptr, "Does not support back step!", "Signal Generator",
             MB_ICONINFORMATION);
}

PLG_EXPORT void plgInstr(HWND, int32_t, void*) {}

PLG_EXPORT int plgSave(HWND, char* buffer) {
  std::string text = g_source.WriteSettings();
  // A null buffer asks only for the size. The count includes the NUL, so 21 characters of text
  // need 22 bytes.
  if (buffer) memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size() + 1);
}

PLG_EXPORT int plgLoad(HWND, const char* record, int length) {
  // A missing or empty record becomes empty text, which ReadSettings answers with the defaults and
  // false, so the host gets 0.
  std::string text = record && length > 0 ? std::string(record, static_cast<size_t>(length)) : std::string();
  return g_source.ReadSettings(text) ? 1 : 0;
}
