// The logic analyser plug-in: the exports over one module-wide state and
// the plug-in window, the settings record and the settings dialog.
#include <cstring>
#include <new>
#include <sstream>

#include "dialogs/dialog.h"
#include "dialogs/ui_script.h"
#include "messages.h"
#include "module.h"
#include "plugin_exports.h"
#include "plugin_wnd.h"

extern const uilayer::ResourceTable stimuli_resources;
UILAYER_MODULE(&stimuli_resources)

namespace {

using stimuli::CPluginWnd;

enum : int { kDialogId = 24000, kPortCombo = 24002, kStartEdit = 24003, kEndEdit = 24004, kFirstRadio = 24005 };

peripherals::PluginServices g_services;
// Lives apart from the window, so the settings outlast plgFree and a later plgCreate starts from
// them.
stimuli::StimulusState g_state;
// Null while there is no window; the exports that use it test it first.
CPluginWnd* g_window = nullptr;

// Holds copies of the settings while the user edits them; plgConfigure fills them in before
// DoModal and takes them over only on OK.
class CSettingsDlg : public CDialog {
 public:
  explicit CSettingsDlg(CWnd* parent) : CDialog(kDialogId, parent) {}
  UINT end = 0;
  UINT start = 0;
  CString port;
  // Index of the chosen button in each pair: 0 stands for a set direction bit, 1 for a clear one,
  // -1 for no choice.
  int line[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

  // The template holds no list data: the ports come from the string table.
  BOOL OnInitDialog() override {
    CString items;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kPortCombo));
    if (items.LoadString(kPortCombo) && combo) {
      std::istringstream lines(items.str());
      std::string item;
      while (std::getline(lines, item, '\n')) combo->AddString(item.c_str());
    }
    // The base call comes last because it copies the members into the controls, and the port can
    // only be selected once the list holds it.
    return CDialog::OnInitDialog();
  }

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, kEndEdit, end);
    // Both numbers must be read before the check below, which would otherwise compare a new end
    // with an old start.
    DDX_Text(dx, kStartEdit, start);
    // A table needs at least one tick.
    if (dx->m_bSaveAndValidate && end <= start) {
      dx->PrepareEditCtrl(kEndEdit);
      dx->Fail("The end must be greater than the start.");
    }
    DDX_CBString(dx, kPortCombo, port);
    for (int i = 0; i < 8; ++i) DDX_Radio(dx, kFirstRadio + 2 * i, line[i]);
  }
};

// Makes this module's state and resources current for the length of an export, so that windows and
// dialog templates are looked up here and not in the host. The destructors undo it on every return
// path.
struct PluginScope {
  uilayer::ModuleStateScope state{AfxGetStaticModuleState()};
  uilayer::ResourceSourceScope resources{uilayer::FindModule("stimuli")};
};

}  // namespace

PLG_EXPORT int plgVersion() { return kPluginInterfaceVersion; }

PLG_EXPORT const char* plgName() { return "Logic Analyzer"; }

PLG_EXPORT HWND plgCreate(HWND parent, ServiceLookup lookup) {
  PluginScope scope;
  const char* window_class = CPluginWnd::RegisterClass();
  if (!peripherals::BindServices(lookup, &g_services)) return nullptr;
  auto* window = new CPluginWnd(&g_state, &g_services);
  if (!window->Create(window_class, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 16, 16), CWnd::FromHandle(parent), 1)) {
    delete window;
    return nullptr;
  }
  // Set only once the window exists, so after a failed creation the other exports don't see the
  // deleted object.
  g_window = window;
  return window->m_hWnd;
}

PLG_EXPORT int plgFree() {
  PluginScope scope;
  // Under the lock: a clock step never meets a window going away.
  stimuli::HostLock lock(&g_services);
  // Deleting null does nothing, so a call without a window still succeeds.
  delete g_window;
  g_window = nullptr;
  return 1;
}

PLG_EXPORT void plgConfigure(HWND parent) {
  PluginScope scope;
  if (!g_window) return;
  CSettingsDlg dialog(CWnd::FromHandle(parent));
  dialog.end = g_state.table_end;
  dialog.start = g_state.table_start;
  dialog.port = g_state.port.c_str();
  for (int i = 0; i < 8; ++i) dialog.line[i] = (g_state.direction >> i) & 1 ? 0 : 1;
  if (dialog.DoModal() != IDOK) return;
  uint8_t direction = 0;
  for (int i = 0; i < 8; ++i)
    if (dialog.line[i] == 0) direction = static_cast<uint8_t>(direction | (1 << i));
  std::string port = dialog.port.str();
  // Taken after the dialog has closed; holding it during DoModal would block every clock step
  // while the user edits.
  stimuli::HostLock lock(&g_services);
  // Compared before g_state.port is overwritten below. This test is exact while the next ignores
  // case: going from "portb" to "PORTB" keeps the pins connected but still stores the new spelling
  // and rebuilds the table.
  bool port_renamed = port != g_state.port;
  if (!uilayer::EqualNoCase(port, g_state.port) || direction != g_state.direction) {
    g_state.direction = direction;
    g_window->SetDirectionMask(direction);
    g_state.port = port;
    g_window->ConnectPortPins();
  }
  if (dialog.start != g_state.table_start || dialog.end != g_state.table_end || port_renamed) {
    g_state.port = port;
    // Read before the resize, which sets up a new view.
    double left = g_window->slider().left(), right = g_window->slider().right();
    try {
      g_window->ResizeTable(dialog.start, dialog.end, 0);
    } catch (const std::bad_alloc&) {
      AfxMessageBox("Not enough memory for the table.", MB_OK | MB_ICONERROR);
      return;
    }
    // The view stays where it was when it still fits.
    if (static_cast<uint32_t>(left) >= dialog.start && static_cast<uint32_t>(right) < dialog.end)
      g_window->RestoreView(left, right);
    g_window->Invalidate();
  }
}

PLG_EXPORT void plgReset(HWND) {
  stimuli::HostLock lock(&g_services);
  if (g_window) g_window->Reset();
}

PLG_EXPORT int plgStart(HWND) {
  if (!g_window) return 1;
  g_window->ConnectPortPins();
  g_window->Reset();
  return 1;
}

PLG_EXPORT void plgStop(HWND) {
  stimuli::HostLock lock(&g_services);
  if (g_window) g_window->ReleasePins();
}

PLG_EXPORT void plgClock(HWND, int ticks) {
  stimuli::HostLock lock(&g_services);
  // The cast lets the time run on past the signed limit: a count that has wrapped to -2147483648
  // becomes 2147483648.
  if (g_window) g_window->ClockStep(static_cast<uint32_t>(ticks));
}

PLG_EXPORT void plgClockRate(HWND, int ticks_per_second) {
  // An unchanged rate returns before the graph is sent anything.
  if (ticks_per_second == g_state.clock_rate) return;
  g_state.clock_rate = ticks_per_second;
  // Posted, so the caller doesn't wait for the window to handle it.
  if (g_window) g_window->graph().PostMessage(WM_USER);
}

// Called with a null buffer it only returns the size; the buffer of the second call must hold at
// least that many bytes.
PLG_EXPORT int plgSave(HWND, char* buffer) {
  stimuli::Settings s;
  s.port = g_state.port;
  s.direction = g_state.direction;
  s.follow = g_state.follow;
  s.start = g_state.table_start;
  s.end = g_state.table_end;
  // Only the width of the visible range is stored, not where it starts.
  s.span = g_window ? g_window->graph().vend() - g_window->graph().vstart() : 0;
  std::string record = stimuli::EncodeSettings(s);
  if (buffer) memcpy(buffer, record.data(), record.size());
  return static_cast<int>(record.size());
}

PLG_EXPORT int plgLoad(HWND, const char* record, int length) {
  PluginScope scope;
  stimuli::Settings s;
  // A record that can't be decoded is refused before any of the state changes.
  if (!stimuli::DecodeSettings(record, length, &s)) return 0;
  stimuli::HostLock lock(&g_services);
  g_state.port = s.port;
  g_state.direction = s.direction;
  // Without a window only the port and direction are taken over; the follow flag, table bounds and
  // span are dropped, yet the call reports success.
  if (!g_window) return 1;
  g_state.follow = s.follow;
  g_window->ShowFollow(s.follow != 0);
  g_window->SetDirectionMask(s.direction);
  try {
    g_window->ResizeTable(s.start, s.end, s.span);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  g_window->Invalidate();
  return 1;
}

// The state is the stored time alone, four bytes whether or not a buffer is given.
PLG_EXPORT int plgSaveState(HWND, char* buffer) {
  if (buffer) {
    std::string record;
    stimuli::PutUint32(&record, g_state.current_time);
    memcpy(buffer, record.data(), record.size());
  }
  return 4;
}

PLG_EXPORT int plgLoadState(HWND, const char* record, int length) {
  if (!record || length < 4) return 0;
  stimuli::HostLock lock(&g_services);
  uint32_t time = stimuli::GetUint32(record);
  // Must come before ClockStep, which works at the stored time: otherwise it would drive and
  // record at the tick from before the load.
  g_state.current_time = time;
  if (g_window) g_window->ClockStep(time);
  return 1;
}
